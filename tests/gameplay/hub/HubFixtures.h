/*
 * Drives the real hub from outside and records what it asks of its neighbours. A test builds a
 * level with MakeLevel, hands it to the hub through Play, and then either fires wheel events with
 * Type or calls the hub directly. The hub answers by calling the fake grid, which marks cells open
 * at once but holds the callbacks in a queue that its Update counts down, so tests step the world
 * to let an opening finish. Crossings and openFrames are fixture fields copied into a grid when
 * its prefab is built, so they have to be set before Play.
 */
#pragma once
// A small gameplay scene for the level-play hub: the hub with a fake grid made from a prefab per
// table style, the real connection line, a recording current-word panel, the info message strip,
// a recording sound manager, and levels in a Simple location.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/testing/World.h"
#include "engine/ui/Text.h"
#include "foundation/PlayerPrefsManager.h"
#include "gameplay/BaseLetterCellItem.h"
#include "foundation/GameRecorders.h"
#include "foundation/LocalizationManager.h"
#include "foundation/SoundManager.h"
#include "gameplay/SelectorLettersController.h"
#include "gameplay/UIBaseWordsGrid.h"
#include "gameplay/UILetterCell.h"
#include "gameplay/screen/UIGameInfoMessageContainer.h"
#include "gameplay/wheel/LetterConnectionController.h"
#include "gameplay/wheel/UICurrentWordController.h"
#include "puzzle/LevelItem.h"
#include "puzzle/LevelsManager.h"
#include "puzzle/LocationItem.h"
#include "puzzle/modes/ClassicGameModeController.h"
#include "services/RemoteConfig.h"
#include "shell/ApplicationController.h"

namespace Vantor::Words::testing {

// A grid whose cells open when told; opening callbacks come `openFrames` frames later (0: at once).
class FakeGrid : public UIBaseWordsGrid {
public:
    using Crossing = std::tuple<std::u32string, int, std::u32string, int>;

    ELevelType style = ELevelType::Plain;
    bool layoutFails = false;
    bool refusesWords = false;  // SetWordInCells answers false
    int openFrames = 1;
    std::vector<Crossing> crossings;  // (word, index) shares the cell of (other word, index)
    std::map<std::u32string, EWordDirection> directions;

    std::vector<std::u32string> alreadyShown;
    std::vector<std::u32string> wordsSet;  // SetWordInCells, with their items
    std::vector<EInventoryItem> wordItems;
    std::vector<std::pair<UILetterCell*, char32_t>> pulsed;
    // The states last passed to SetCellsWithState, kept whole so a test can compare them.
    std::map<std::u32string, std::u32string> restored;
    // Plain call counters. The calls behind them do nothing else, except ActivateLetterSelect,
    // which also keeps its callback.
    int hidesAtOnce = 0, hideSweeps = 0, showSweeps = 0, updateViews = 0, deactivations = 0, selectOffers = 0,
        selectWithdrawals = 0;
    // Kept from the last ActivateLetterSelect, so a test can play the player's tap by calling it
    // with the words and indexes through the tapped cell.
    LetterSelectCallback selectCallback;

    // Lays the words out in the given order, one cell per letter, reusing a cell where a crossing
    // names one. A crossing works one way: the word named first borrows from the other, which
    // therefore has to come earlier in the list. With {TAP, 1, CAT, 1} and the words CAT, TAP, CAT
    // makes three cells, and TAP makes two and takes CAT's middle one.
    bool GenerateField(const LevelItemPtr&, const std::vector<std::u32string>& words) override {
        // Fails before a word is added, so a failed layout leaves no cells behind.
        if (layoutFails) return false;
        for (const auto& word : words) {
            Cells& cells = AddWord(word);
            for (int k = 0; k < static_cast<int>(word.size()); ++k) {
                UILetterCell* shared = nullptr;
                for (const auto& [a, i, b, j] : crossings)
                    if (a == word && i == k) shared = GetLetterCell(b, j);
                // Reached when no crossing matches or the lookup found no cell, so each position
                // ends up with a cell.
                if (!shared) shared = engine::GameObject::Create("Cell")->AddComponent<UILetterCell>();
                // Runs for borrowed cells too, so a shared cell is told about both words that pass
                // through it.
                shared->AddWord(word);
                cells.push_back(shared);
            }
        }
        return true;
    }
    ELevelType GetTableStyle() const override { return style; }
    // Words without an entry in the directions map count as horizontal, so a test lists only the
    // exceptions.
    EWordDirection GetWordDirection(const std::u32string& word) const override {
        const auto found = directions.find(word);
        return found == directions.end() ? EWordDirection::Horizontal : found->second;
    }

    // Opens the cells of (word, index) pairs at once, as a restored or crossing word would.
    void OpenCells(const std::u32string& word, std::vector<int> indexes) {
        // Touches the cells alone: no callback is queued and the hub is not told, so its word
        // states can lag behind the grid. Each index must exist in the word, as the cell is used
        // without a null check.
        for (int k : indexes) GetLetterCell(word, k)->SetIsOpened(true);
    }
    bool IsOpen(const std::u32string& word, int k) const { return GetLetterCell(word, k)->IsOpened(); }

    // The cell is open as soon as this returns; only the callback waits. A null or already open
    // cell gives false, and then the callback does not run at all.
    bool OpenLetterCell(UILetterCell* cell, char32_t, int, EInventoryItem, bool, bool, CellCallback callback) override {
        if (!cell || cell->IsOpened()) return false;
        cell->SetIsOpened(true);
        Later([cell, callback] {
            if (callback) callback(cell);
        });
        return true;
    }
    bool SetWordInCells(const std::u32string& word, EInventoryItem item, CellsCallback callback) override {
        const Cells* cells = GetLetterCells(word);
        // Checked before anything is recorded, so an unknown or refused word leaves wordsSet,
        // wordItems and the cells untouched.
        if (!cells || refusesWords) return false;
        wordsSet.push_back(word);
        wordItems.push_back(item);
        for (UILetterCell* cell : *cells) cell->SetIsOpened(true);
        // The queued action owns its own list, so it does not depend on the grid's word list
        // staying in place until the callback runs.
        Cells copy = *cells;
        Later([copy, callback] {
            if (callback) callback(copy);
        });
        return true;
    }
    void ShowWordAlreadyExist(const std::u32string& word) override { alreadyShown.push_back(word); }
    // Opens the cells whose state character is not '*'. For CAT with the state C*T, cells 0 and 2
    // open. A word without a state, or letters past the end of a short state, are left as they
    // are, and no open cell is closed.
    void SetCellsWithState(const LevelItemPtr&, const std::map<std::u32string, std::u32string>& states) override {
        restored = states;
        for (const auto& [word, cells] : CurrentWords()) {
            const auto state = states.find(word);
            for (size_t k = 0; k < cells.size(); ++k)
                if (state != states.end() && k < state->second.size() && state->second[k] != U'*')
                    cells[k]->SetIsOpened(true);
        }
    }
    void HideCells(engine::Vector2) override { ++hidesAtOnce; }
    // The completion function is dropped here and in ShowCells, so work handed over to follow a
    // sweep does not run in this scene.
    void HideCells(bool, engine::Vector2, float, std::function<void()>) override { ++hideSweeps; }
    void ShowCells(bool, std::function<void()>) override { ++showSweeps; }
    void UpdateView() override { ++updateViews; }
    void DeactivateSpecialCells() override { ++deactivations; }
    void ActivateLetterSelect(EInventoryItem, LetterSelectCallback callback) override {
        ++selectOffers;
        selectCallback = std::move(callback);
    }
    void DeactivateLetterSelect() override { ++selectWithdrawals; }
    // Unlike an opening, a pulse calls both callbacks before returning, whatever openFrames says,
    // and leaves the cell closed.
    bool HintLetterCell(UILetterCell* cell, char32_t letter, CellCallback hintCallback,
                        std::function<void()> finishCallback) override {
        if (!cell || cell->IsOpened()) return false;
        pulsed.emplace_back(cell, letter);
        if (hintCallback) hintCallback(cell);
        if (finishCallback) finishCallback();
        return true;
    }

protected:
    // Counts each queued action down by one and runs those that reach zero. With openFrames 2, the
    // first Update puts the action back with 1 left and the second runs it.
    void Update() override {
        // The queue is taken out first because an action may open more cells and so append to
        // _due. Appending to the list being walked would invalidate the loop, and this way new
        // entries also wait for the next Update.
        auto due = std::move(_due);
        _due.clear();
        for (auto& [frames, action] : due) {
            if (--frames <= 0)
                action();
            else
                _due.emplace_back(frames, std::move(action));
        }
    }

private:
    // With openFrames at 0 the action runs inside the caller, so the hub gets its callback before
    // OpenLetterCell or SetWordInCells has returned.
    void Later(std::function<void()> action) {
        if (openFrames <= 0)
            action();
        else
            _due.emplace_back(openFrames, std::move(action));
    }
    std::vector<std::pair<int, std::function<void()>>> _due;
};

// Carries only a character. Position is the default and both transforms are null, so it suits
// listeners that need the letter but not its place on screen.
class FakeLetter : public ILetterObject {
public:
    explicit FakeLetter(char32_t letter) : _letter(letter) {}
    char32_t Letter() const override { return _letter; }
    engine::Vector3 WorldPosition() const override { return {}; }
    engine::RectTransform* GetRectTransform() const override { return nullptr; }
    engine::RectTransform* LetterRectTransform() const override { return nullptr; }

private:
    char32_t _letter;
};

// Notes each sound instead of playing it. The completion function is dropped, and a sound counts
// as present unless a test puts it into missing.
class RecordingSounds : public SoundManager {
public:
    std::vector<ESound> played;
    std::set<ESound> missing;  // sounds the manager does not have

    void PlaySound(ESound sound, float, float, bool, std::function<void()>) override { played.push_back(sound); }
    bool HasSound(ESound sound, bool) override { return !missing.count(sound); }
};

class RecordingPanel : public UICurrentWordController {
public:
    std::vector<std::u32string> shown;  // every word shown, in order
    // hides also counts the Hide made by Initialize and the one for an empty word, so compare it
    // with an earlier value rather than with zero.
    int hides = 0, shakes = 0;
    bool visible = false;

    void Initialize(const LevelItemPtr&) override { Hide(); }
    void UpdateWithCurrentWord(const std::vector<char32_t>& letters) override {
        // An empty word is a hide and does not enter shown.
        if (letters.empty()) return Hide();
        shown.emplace_back(letters.begin(), letters.end());
        visible = true;
    }
    void Hide() override {
        ++hides;
        visible = false;
    }
    void Drag(float, float, engine::Ease, float, float, Callback) override { ++shakes; }
};

// Levels manager of the Simple location the tests play.
class TestLevelsManager : public LevelsManager {
public:
    int FirstGameLocation() const override { return 1; }
    EPlayerPrefsKey LastSavedLevelPrefsKey() const override { return EPlayerPrefsKey::last_saved_level; }
    ELocationType LocationType() const override { return ELocationType::Simple; }
};

// Only the Cross style has a failing variant; for the others the flag is ignored. Styles without a
// case of their own share the Plain path.
inline const char* GridPath(ELevelType style, bool fails = false) {
    switch (style) {
        case ELevelType::Cross: return fails ? "Test/Grids/CrossFails" : "Test/Grids/Cross";
        case ELevelType::SpecialScore: return "Test/Grids/Score";
        default: return "Test/Grids/Plain";
    }
}

class HubTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalizationManager::SetCurrentLanguage(ELanguage::English);
        // The failing Cross grid is registered too, but MakeHub does not list it, so a test that
        // wants a layout failure has to give the hub a dictionary with that path.
        for (const auto& kind : {std::pair{ELevelType::Plain, false}, std::pair{ELevelType::Cross, false},
                                 std::pair{ELevelType::Cross, true}, std::pair{ELevelType::SpecialScore, false}}) {
            const ELevelType style = kind.first;
            const bool fails = kind.second;
            // Style and failure are fixed at registration, while crossings and openFrames are read
            // through the fixture each time a grid is built. Changing them later does not affect a
            // grid that already exists.
            engine::Prefabs::Register(GridPath(style, fails), [this, style, fails](engine::Transform* parent) {
                auto* go = engine::GameObject::CreateUI("Grid", parent);
                auto* grid = go->AddComponent<FakeGrid>();
                grid->style = style;
                grid->layoutFails = fails;
                grid->crossings = crossings;
                grid->openFrames = openFrames;
                return go;
            });
        }
        sounds = engine::GameObject::Create("Sounds")->AddComponent<RecordingSounds>();
        panel = engine::GameObject::Create("Panel")->AddComponent<RecordingPanel>();
        auto* strip = engine::GameObject::CreateUI("Message");
        messageText = engine::GameObject::CreateUI("Text", strip->GetTransform())->AddComponent<engine::Text>();
        auto* message = engine::GameObject::Create("Messages")->AddComponent<UIGameInfoMessageContainer>();
        message->Setup(strip, nullptr, nullptr, nullptr, messageText);
        messageStrip = strip;

        // Has to exist before MakeHub, which hands this pointer to the hub.
        line = engine::GameObject::Create("Line")->AddComponent<LetterConnectionController>();
        hub = MakeHub();
        ApplicationController::SetCurrentLevelsManager(&levels);
    }

    // Also used by Reopen, so it creates only what belongs to one visit: the hub and its grid
    // root. The line is shared by successive hubs.
    SelectorLettersController* MakeHub() {
        auto* made = engine::GameObject::Create("Hub")->AddComponent<SelectorLettersController>();
        made->SetRootWordsGrid(engine::GameObject::CreateUI("GridRoot")->GetTransform());
        made->SetLetterConnectionController(line);
        made->SetGridsDictionary({{ELevelType::Plain, GridPath(ELevelType::Plain)},
                                  {ELevelType::Cross, GridPath(ELevelType::Cross)},
                                  {ELevelType::SpecialScore, GridPath(ELevelType::SpecialScore)}});
        return made;
    }

    void TearDown() override {
        // The controller holds a plain pointer to a member of this fixture, which is about to be
        // destroyed, so it must be cleared here.
        ApplicationController::SetCurrentLevelsManager(nullptr);
        // Drops the shared configuration so that values set by one test do not reach the next.
        RemoteConfigs::RemoteConfig::ResetInstance();
    }

    // A level of a location of that type (location 2, levels 1..count), the given one played.
    LevelItemPtr MakeLevel(std::vector<std::u32string> words, ELevelType style = ELevelType::Plain,
                           std::vector<std::u32string> extra = {}, int levelIndex = 1, int count = 3,
                           ELocationType type = ELocationType::Simple) {
        // The levels of the location share the same words, style and letters and differ only in
        // their index. levelIndex counts from 1 and must lie within 1 to count, since it picks the
        // returned level.
        auto location = std::make_shared<LocationItem>();
        std::vector<LevelItemPtr> list;
        for (int i = 1; i <= count; ++i) {
            auto level = std::make_shared<LevelItem>();
            level->LocationIndex = 2;
            level->LevelIndex = i;
            level->TableStyle = style;
            level->Words = words;
            level->ExtraWords = extra;
            // Collects each letter once, in order of first appearance: CAT and TOT give C, A, T,
            // O.
            for (const auto& word : words)
                for (char32_t c : word)
                    if (std::find(level->Letters.begin(), level->Letters.end(), c) == level->Letters.end())
                        level->Letters.push_back(c);
            level->SetState(ELevelState::Current, false);
            list.push_back(level);
        }
        location->SetLocationItem(ELanguage::English, "", 2, list, type);
        for (auto& level : list) level->SetLocation(location);
        // Keeps the location alive until the test ends, since the caller receives only the level.
        _locations.push_back(location);
        return list[static_cast<size_t>(levelIndex - 1)];
    }

    // Sets the level up on the hub, shows it and chooses the game mode, as the gameplay screen does.
    FakeGrid* Play(const LevelItemPtr& level) {
        // A game mode is chosen by the last of these calls, so a test that installs its own mode
        // does it after Play.
        hub->Initialize(level);
        hub->AnimateLettersTable({});
        hub->CheckGameModeOnGameField(level);
        return Grid();
    }
    // Null while the hub has no grid, which Reopen relies on.
    FakeGrid* Grid() const { return dynamic_cast<FakeGrid*>(hub->CurrentWordsGrid()); }

    // Leaves the scene's hub and grid and builds a fresh hub, as the next visit of a level does.
    void Reopen() {
        // Both objects are looked up before either is destroyed, because the grid is reached
        // through the hub. Grid and cell pointers a test took earlier are dead afterwards.
        for (engine::GameObject* go : {hub->GetGameObject(), Grid() ? Grid()->GetGameObject() : nullptr})
            if (go) engine::Object::DestroyImmediate(go);
        hub = MakeHub();
    }

    // Drags the letters over the wheel (through the line's events) and lifts the finger.
    void Type(const std::u32string& word) {
        // The line events carry raw pointers, so the letters must live until the end event has
        // fired. Growing the vector moves only the owning pointers, not the letters.
        std::vector<std::unique_ptr<FakeLetter>> letters;
        for (char32_t c : word) {
            letters.push_back(std::make_unique<FakeLetter>(c));
            // The start event comes once, just before the first letter. CAT gives start, C, A, T,
            // end; an empty word gives only the end.
            if (letters.size() == 1) line->onLineStartSelected.Invoke();
            line->onNewLetterSelected.Invoke(letters.back().get());
        }
        line->onLineEndSelected.Invoke();
    }
    void TypeAndOpen(const std::u32string& word) {
        Type(word);
        // One frame more than the grid's delay, so the opening callbacks have run when this
        // returns.
        world.Step(openFrames + 1);
    }

    // Declared first because the recorder references below are initialised from it, and members
    // are initialised in declaration order.
    engine::testing::World world;
    Testing::GameActionsRecorder& actions = world.Recorder<Testing::GameActionsRecorder>();
    Testing::AnalyticsRecorder& analytics = world.Recorder<Testing::AnalyticsRecorder>();
    TestLevelsManager levels;
    std::vector<FakeGrid::Crossing> crossings;
    int openFrames = 1;
    SelectorLettersController* hub = nullptr;
    LetterConnectionController* line = nullptr;
    RecordingSounds* sounds = nullptr;
    RecordingPanel* panel = nullptr;
    engine::Text* messageText = nullptr;
    engine::GameObject* messageStrip = nullptr;

private:
    std::vector<LocationItemPtr> _locations;
};

}  // namespace Vantor::Words::testing
