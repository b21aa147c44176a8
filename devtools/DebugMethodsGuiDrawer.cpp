/*
 * Draws the developer menu's panels in immediate mode: a pass lays out the labels and controls and
 * acts on a tap at once, through DebugMethods or the controller concerned. Controls whose needs
 * are not met are mostly drawn disabled, and the code behind them relies on a disabled button
 * never reporting a tap. The names of locations, levels and balances are kept between passes and
 * rebuilt when their language, location or type changes. DrawLevels works on the location id that
 * DrawLocations and RebuildLocations maintain, so these share state. ResetCaches forgets all of
 * it, and the next pass collects it again.
 */
#include "devtools/DebugMethodsGuiDrawer.h"

#include <algorithm>

#include <fmt/format.h>

#include "devtools/DebugLogger.h"
#include "devtools/DebugMethods.h"
#include "devtools/DebugProperties.h"
#include "devtools/DevGui.h"
#include "devtools/DevLogConsole.h"
#include "devtools/DevUI.h"
#include "devtools/GUIExt.h"
#include "devtools/GUILayoutTools.h"
#include "devtools/DeveloperSettings.h"
#include "engine/platform/Application.h"
#include "foundation/EGameState.h"
#include "foundation/EVibrationMode.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameLog.h"
#include "foundation/GameStateController.h"
#include "foundation/LocalizationManager.h"
#include "foundation/SoundManager.h"
#include "foundation/UnicodeText.h"
#include "foundation/VibrationManager.h"
#include "gameplay/SelectorLettersController.h"
#include "meta/AchievementsController.h"
#include "meta/UIDaily7Screen.h"
#include "meta/UILuckyWheelScreen.h"
#include "meta/WeeklyPhrasesController.h"
#include "puzzle/EInventoryItem.h"
#include "puzzle/InventoryController.h"
#include "puzzle/InventoryItemsExecutor.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/LevelsManager.h"
#include "puzzle/LocationItem.h"
#include "puzzle/LocationsConfigs.h"
#include "puzzle/LocationsContainer.h"
#include "puzzle/SimpleLevelsManager.h"
#include "puzzle/modes/TestGameModeTools.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/CloudSaveManager.h"
#include "services/FirebaseController.h"
#include "sdk/notifications/PushService.h"
#include "services/FirebaseMessagingController.h"
#include "services/analytics/AppsFlyerAnalyticsManagerCore.h"
#include "services/backend/PlayFabAuthController.h"
#include "services/FirebaseDynamicLinksController.h"
#include "services/PlayFabController.h"
#include "services/RemoteConfigController.h"
#include "shell/ApplicationController.h"
#include "shell/ScenesController.h"
#include "store/SubscriptionsManager.h"

namespace Vantor {

namespace {

// Draws the drawer's controls inside a frame when asked.
class BoxScope {
public:
    // The destructor closes the frame, so a panel may return early at any point after creating the
    // scope and the Begin and End calls still pair up. Panels that may have nothing to show make
    // their checks before creating it, which avoids an empty frame.
    BoxScope(DevGui& gui, bool withBox) : _gui(gui), _withBox(withBox) {
        if (_withBox) _gui.BeginBox();
    }
    ~BoxScope() {
        if (_withBox) _gui.EndBox();
    }
    // A copy would close the same frame a second time.
    BoxScope(const BoxScope&) = delete;
    BoxScope& operator=(const BoxScope&) = delete;

private:
    // Not owned; the scope lives only inside one drawing call, shorter than the gui it refers to.
    DevGui& _gui;
    bool _withBox;
};

bool Playing() { return engine::Application::IsPlaying(); }
bool InGameState() { return GameStateController::CurrentState() == EGameState::Game; }
bool HasSelector() { return Words::SelectorLettersController::Instance() != nullptr; }
Words::LevelsManager* Manager() { return ApplicationController::CurrentLevelsManager(); }

std::string YesNo(bool value) { return value ? "True" : "False"; }

// A row of fixed-width buttons; the tapped one's index, or -1.
int ButtonRow(DevGui& gui, std::initializer_list<const char*> texts, bool enabled) {
    int tapped = -1;
    int i = 0;
    gui.BeginHorizontal();
    for (const char* text : texts) {
        // The loop goes on after a tap, so the row keeps its full layout in that pass too. The
        // caller acts on the index only after the row is closed.
        if (gui.Button(text, enabled, DebugMethodsGuiDrawer::ButtonWidth())) tapped = i;
        ++i;
    }
    gui.EndHorizontal();
    return tapped;
}

// Returns -1 for an unknown name. DrawBalance then shows no grid, while the wheel and ads panels
// hand the -1 to the grid as its selection.
int IndexOf(const std::vector<std::string>& names, const std::string& name) {
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

Words::LocationsContainer* SimpleContainer() {
    // Null while the configs have no instance; DrawBalance then draws nothing.
    Words::LocationsConfigs* configs = Words::LocationsConfigs::Instance();
    return configs ? configs->GetLocationContainer(Words::ELocationType::Simple) : nullptr;
}

}  // namespace

// Scales a width given for a 1080-wide layout to the menu's own width: if NativeWidth were 540, a
// width of 200 would become 400.
float DebugMethodsGuiDrawer::ButtonWidth() { return _buttonWidth * 1080.0f / DevUI::NativeWidth; }

bool DebugMethodsGuiDrawer::PrintBoolToggle(DevGui& gui, bool& value, const std::string& text) {
    // Written back on every pass, changed or not, straight into the caller's variable.
    value = GUIExt::IndentToggle(gui, value, text, 24);
    return value;
}

// ---- APP

void DebugMethodsGuiDrawer::DrawDebugLogSettings(DevGui& gui, bool withBox) {
    BoxScope box(gui, withBox);
    gui.Label("LogLevel: ");
    const int level = static_cast<int>(DebugLogger::LogLevel());
    // The enum value doubles as the grid position, so the names must be listed in the order of the
    // enum, starting from 0. The same holds for the stack trace grid below.
    const int pickedLevel = gui.SelectionGrid(level, DebugLogger::LogTypeNames(), 3);
    // The setter runs only on a real change, not on every pass.
    if (pickedLevel != level) DebugLogger::SetLogLevel(static_cast<DebugLogger::ELogType>(pickedLevel));
    gui.Label("StackTraceLogType: ");
    const int stack = static_cast<int>(DebugLogger::StackTraceLogType());
    const int pickedStack = gui.SelectionGrid(stack, DebugLogger::StackTraceLogTypeNames(), 3);
    if (pickedStack != stack) DebugLogger::SetStackTraceLogType(static_cast<DebugLogger::EStackTraceLogType>(pickedStack));
}

void DebugMethodsGuiDrawer::DrawConsole(DevGui& gui, DevLogConsole& console) {
    constexpr size_t shownLines = 30;
    // Comes before the lines are read, so the pass that handles the tap already shows the emptied
    // list.
    if (gui.Button("Clear", true, ButtonWidth())) console.Clear();
    const auto& lines = console.Lines();
    // With 100 lines the first shown is 70, with 12 it is 0. Comparing before subtracting matters
    // because size_t is unsigned: 12 - 30 would wrap to a huge index.
    const size_t first = lines.size() > shownLines ? lines.size() - shownLines : 0;
    for (size_t i = first; i < lines.size(); ++i) gui.Label(lines[i]);
}

void DebugMethodsGuiDrawer::DrawAppControl(DevGui& gui, bool withBox) {
    BoxScope box(gui, withBox);
    switch (ButtonRow(gui, {"Clear Prefs", "Clear DataPath", "Clear Full"}, true)) {
    case 0: DebugMethods::ClearAppData(); break;
    case 1: DebugMethods::ClearDataPath(); break;
    // This path clears through the application controller and then opens the menu, unlike "Clear
    // Prefs", which goes back through the loading scene when playing.
    case 2:
        ApplicationController::ClearData(true);
        ScenesController::LoadMenu(true);
        break;
    default: break;
    }
    // Only the reload needs a running game; the clearing buttons above stay enabled without one.
    if (ButtonRow(gui, {"Reload"}, Playing()) == 0) DebugMethods::ReloadApp();
}

void DebugMethodsGuiDrawer::DrawLanguage(DevGui& gui, DevUI& ui, bool withBox) {
    BoxScope box(gui, withBox);
    // Built once, as the enum's names don't change. The picked position is cast back to ELanguage
    // below, so the table's order has to follow the enum's values.
    static const std::vector<std::string> names = DevGui::NamesOf(EnumTable(ELanguage{}));
    const ELanguage current = LocalizationManager::CurrentLanguage();
    // Set before the grid is drawn, on every pass, so the menu follows a language that was changed
    // elsewhere.
    ui.SetCurrentLocale(current);
    const int picked = gui.SelectionGrid(static_cast<int>(current), names, 3);
    const auto language = static_cast<ELanguage>(picked);
    // The grid returns the current position when nothing was tapped. None is not a language to
    // switch to, so picking it is ignored.
    if (language == ELanguage::None || language == current) return;
    ui.SetCurrentLocale(language);
    DebugMethods::SetLanguage(language);
}

// ---- GAME

std::string DebugMethodsGuiDrawer::SortedWords(const std::vector<std::u32string>& words) {
    // Sorts a copy, because the level's own list must keep its order.
    std::vector<std::u32string> sorted = words;
    std::sort(sorted.begin(), sorted.end(), [](const std::u32string& a, const std::u32string& b) {
        // Shorter words come first, and words of equal length go by code point: "seat", "tea",
        // "ate" becomes "ate, tea, seat". The size counts code points, not UTF-8 bytes, so an
        // accented letter held as one code point counts once.
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    std::string text;
    for (const std::u32string& word : sorted) text += (text.empty() ? "" : ", ") + UnicodeText::ToUtf8(word);
    return text;
}

void DebugMethodsGuiDrawer::DrawGameHelper(DevGui& gui, bool withBox) {
    BoxScope box(gui, withBox);
    Words::LevelsManager* manager = Manager();
    if (manager && manager->CurrentLevel) {
        // Used only for the labels in this block, before any button below can change the current
        // level.
        const Words::LevelItem& level = *manager->CurrentLevel;
        gui.Label("CurrentLevel: " + Words::LevelItemExtensions::LevelIndexString(level));
        // The answers are listed only during a game; the level's index is shown in other states as
        // well.
        if (InGameState()) {
            gui.Label("Words: " + SortedWords(level.Words), DevGui::LabelStyle::Words);
            if (!level.ExtraWords.empty()) {
                std::string extra;
                // Unlike the words above, these stay in the order the level holds them.
                for (const auto& word : level.ExtraWords) extra += (extra.empty() ? "" : ", ") + UnicodeText::ToUtf8(word);
                gui.Label("Extra: " + extra, DevGui::LabelStyle::Words);
            }
        }
    }
    gui.Space(10);
    gui.Label("LevelHelper: ");
    // The state alone is not enough: the word actions also need the letters selector to exist.
    const bool inLevel = InGameState() && HasSelector();
    switch (ButtonRow(gui, {"WORD_RANDOM", "WORD_NEXT"}, inLevel)) {
    case 0: Words::InventoryItemsExecutor::Execute(Words::EInventoryItem::DEV_WORD_RANDOM, true, nullptr); break;
    case 1: Words::InventoryItemsExecutor::Execute(Words::EInventoryItem::DEV_WORD_NEXT, true, nullptr); break;
    default: break;
    }
    switch (ButtonRow(gui, {"Complete Lvl", "Inc Extra"}, inLevel)) {
    case 0: Words::TestGameModeTools::TestCompleteLevel(); break;
    case 1: Words::TestGameModeTools::TestSolveExtraWord(); break;
    default: break;
    }
    gui.Label("Levels control:");
    // DebugMethods ignores these actions without a manager; disabling the buttons makes that
    // visible.
    const bool levels = Playing() && manager;
    switch (ButtonRow(gui, {"Open All", "Close All"}, levels)) {
    case 0: DebugMethods::OpenAllLevels(); break;
    case 1: DebugMethods::CloseAllLevels(); break;
    default: break;
    }
    // Narrower than the row above: these actions start from the level in play and open a game
    // screen.
    const bool levelsInGame = levels && InGameState();
    switch (ButtonRow(gui, {"Complete 5", "Complete 10", "Complete 15"}, levelsInGame)) {
    // From level 3 of a location with 20 levels this completes 3 to 7 and opens 8. Near the end of
    // a location fewer are completed.
    case 0: DebugMethods::CompleteNextLevels(5); break;
    case 1: DebugMethods::CompleteNextLevels(10); break;
    case 2: DebugMethods::CompleteNextLevels(15); break;
    default: break;
    }
    switch (ButtonRow(gui, {"Restart level", "Next level"}, levelsInGame)) {
    case 0: DebugMethods::RestartLevel(); break;
    case 1: DebugMethods::GoToNextLevel(); break;
    default: break;
    }
}

void DebugMethodsGuiDrawer::DrawCoinsAndScore(DevGui& gui, bool withBox) {
    BoxScope box(gui, withBox);
    // Stays enabled outside play, unlike the booster buttons.
    if (gui.Button("Add coins", true, ButtonWidth())) DebugMethods::AddCoins(9999);
}

void DebugMethodsGuiDrawer::DrawBoosters(DevGui& gui, bool withBox) {
    using Words::EInventoryItem;
    BoxScope box(gui, withBox);
    gui.Label("Game Boosters:");
    const bool playing = Playing();
    // Adds ten of the item per tap. The inventory is looked up at that moment, and without one the
    // tap does nothing.
    auto add = [](EInventoryItem item) {
        if (Words::InventoryController* inventory = Words::InventoryController::Instance())
            inventory->Increment(item, 10, true);
    };
    switch (ButtonRow(gui, {"LETTER_SELECT", "LETTERS_OF_WORDS"}, playing)) {
    case 0: add(EInventoryItem::LETTER_SELECT); break;
    case 1: add(EInventoryItem::LETTERS_OF_WORDS); break;
    default: break;
    }
    switch (ButtonRow(gui, {"WORD_RANDOM", "WORD_SELECT"}, playing)) {
    case 0: add(EInventoryItem::WORD_RANDOM); break;
    case 1: add(EInventoryItem::WORD_SELECT); break;
    default: break;
    }
    if (ButtonRow(gui, {"DAILY_SPIN"}, playing) == 0) add(EInventoryItem::DAILY_SPIN);
}

void DebugMethodsGuiDrawer::DrawBalance(DevGui& gui, bool withBox) {
    Words::LocationsContainer* container = SimpleContainer();
    // Comes before the frame is created, so no empty box is left behind.
    if (!container) return;
    BoxScope box(gui, withBox);
    const ELanguage language = LocalizationManager::CurrentLanguage();
    // A new language brings a new list of keys, and the old position would point into the wrong
    // list, so it is dropped too. An empty list is asked for again on every pass.
    if (_balances.empty() || _balanceLanguage != language) {
        _balances = container->GetBalancesKeys();
        _balanceLanguage = language;
        _currentBalanceId = -1;
    }
    // Looked up only while unknown. After that the position moves with the picks made here, until
    // a language change or ResetCaches clears it.
    if (_currentBalanceId < 0) _currentBalanceId = IndexOf(_balances, container->CurrentBalance());
    // The container's balance is not among its keys, so there is no valid position to give the
    // grid.
    if (_currentBalanceId < 0) return;
    const int picked = gui.SelectionGrid(_currentBalanceId, _balances, 3);
    // Also keeps the balance from being set again on every pass without a tap.
    if (picked == _currentBalanceId) return;
    container->SetCurrentBalance(_balances[picked]);
    _currentBalanceId = picked;
}

// ---- LOCATION

void DebugMethodsGuiDrawer::DrawLocationControl(DevGui& gui, bool withBox) {
    BoxScope box(gui, withBox);
    Words::LevelsManager* manager = Manager();
    const Words::LocationItemPtr location = manager ? manager->CurrentLocation() : nullptr;
    // A location can only come from a manager, so a true value means that both pointers are valid.
    // The conditions below test this first and stop there when it is false.
    const bool enabled = location && manager->LocationsCount() > 0;
    gui.BeginHorizontal();
    const bool reset = gui.Button("Reset Location", enabled, ButtonWidth());
    const bool end =
        gui.Button("End Location", enabled && location->LocationState() != Words::ELevelState::Completed, ButtonWidth());
    // Location indexes count from 1, so in a set of 10 the last one gives 10 < 10 and the button
    // is disabled.
    const bool next =
        gui.Button("Next Location", enabled && location->LocationIndex() < manager->LocationsCount(), ButtonWidth());
    gui.EndHorizontal();
    // Acts after the row is closed, because these calls reload the game or open another screen. At
    // most one of them runs per pass.
    if (reset) DebugMethods::ResetLocation(location);
    else if (end) DebugMethods::CompleteLocation(location);
    else if (next) DebugMethods::NextLocation(location);
}

// Needs a manager with a current location, which it uses unchecked; both callers make sure of that
// first.
void DebugMethodsGuiDrawer::RebuildLocations(bool force) {
    Words::LevelsManager* manager = Manager();
    const ELanguage language = LocalizationManager::CurrentLanguage();
    const Words::ELocationType type = manager->CurrentLocationType();
    // This early return also leaves _currentLocationId as it was, which is why DrawLocations
    // refreshes the id itself after the call.
    if (!force && !_locations.empty() && _locationsLanguage == language && _currentLocationType == type) return;
    _locations.clear();
    for (const Words::LocationItemPtr& location : manager->GetLocations())
        _locations.push_back(std::to_string(location->LocationIndex()));
    _locationsLanguage = language;
    _currentLocationType = type;
    _currentLocationId = manager->CurrentLocation()->LocationIndex();
}

void DebugMethodsGuiDrawer::DrawLocations(DevGui& gui, bool withBox, bool forceUpdate) {
    Words::LevelsManager* manager = Manager();
    // RebuildLocations depends on the manager and location checks made here.
    if (!Words::LocationsConfigs::Instance() || !manager || !manager->CurrentLocation()) return;
    BoxScope box(gui, withBox);
    RebuildLocations(forceUpdate);
    _currentLocationId = manager->CurrentLocation()->LocationIndex();
    // Clears the flag left by controls drawn earlier, so that Changed below speaks for this grid
    // alone.
    gui.SetChanged(false);
    // Grid positions count from 0 and locations from 1: location 4 highlights button 3, and
    // tapping button 6 asks for location 7. This holds as long as the manager lists its locations
    // in index order without gaps.
    const int picked = gui.SelectionGrid(_currentLocationId - 1, _locations, 6);
    // Tapping the location already in play is ignored, so it doesn't reopen a level.
    if (!gui.Changed() || picked + 1 == _currentLocationId) return;
    // Opens the location's first Locked or Current level, or its last one when there is none.
    DebugMethods::SetLocation(manager->GetLocation(picked + 1));
    _currentLocationId = picked + 1;
}

void DebugMethodsGuiDrawer::DrawLevels(DevGui& gui, bool withBox, bool forceUpdate) {
    Words::LevelsManager* manager = Manager();
    // The current level is needed as well here, since its index gives the highlighted button.
    if (!Words::LocationsConfigs::Instance() || !manager || !manager->CurrentLocation() || !manager->CurrentLevel)
        return;
    BoxScope box(gui, withBox);
    // This panel may be drawn before DrawLocations has ever run, when the id is still -1 and the
    // list empty, so it collects them itself.
    if (forceUpdate || _currentLocationId < 0 || _locations.empty()) RebuildLocations(true);
    // The id is the one DrawLocations keeps, so a location picked there decides whose levels are
    // listed here.
    const Words::LocationItemPtr location = manager->GetLocation(_currentLocationId);
    if (!location) return;
    const Words::ELocationType type = manager->CurrentLocationType();
    // The names belong to one location of one type. The same index under another type is a
    // different location, so both are compared.
    if (forceUpdate || _currentLevelsLocationId != _currentLocationId || _currentLevelsLocationType != type) {
        _levels.clear();
        for (const Words::LevelItemPtr& level : location->Levels()) _levels.push_back(std::to_string(level->LevelIndex));
        _currentLevelsLocationId = _currentLocationId;
        _currentLevelsLocationType = type;
    }
    // LevelIndex counts from 1 and grid positions from 0, so level 5 highlights button 4.
    _currentLevelId = manager->CurrentLevel->LevelIndex - 1;
    gui.SetChanged(false);
    const int picked = gui.SelectionGrid(_currentLevelId, _levels, 6);
    if (!gui.Changed() || picked == _currentLevelId) return;
    // The position is passed on as it is, counted from 0, without the +1 the location grid needs.
    // The true for SetLevel drops the saved last level, its state and its time before the picked
    // level opens.
    DebugMethods::SetLevel(location->GetLevelItem(picked, true), true);
    _currentLevelId = picked;
}

// ---- FEATURES

void DebugMethodsGuiDrawer::DrawAchievements(DevGui& gui, bool withBox) {
    BoxScope box(gui, withBox);
    // The order matters: the later tests are reached only while playing and once an instance
    // exists.
    const bool enabled = Playing() && AchievementsController::HasInstance() && AchievementsController::IsEnableAchievements();
    gui.Label("Daily tasks: ");
    gui.BeginHorizontal();
    if (gui.Button("Clear daily tasks", enabled)) AchievementsController::ResetDailyTasks();
    if (gui.Button("Complete daily tasks", enabled)) AchievementsController::CompleteNextDailyTask();
    gui.EndHorizontal();
    gui.Label("Achievements: ");
    gui.BeginHorizontal();
    if (gui.Button("Clear achievement", enabled)) AchievementsController::ResetAchievementsTasks(true);
    if (gui.Button("Complete achievement", enabled)) AchievementsController::CompleteNextAchievementTask();
    gui.EndHorizontal();
}

void DebugMethodsGuiDrawer::DrawLuckyWheel(DevGui& gui, bool withBox, bool forEditor) {
    BoxScope box(gui, withBox);
    gui.Label("Lucky Wheel:");
    // The toggle's result is stored on every pass; with no tap it is the value just read.
    DebugProperties::ForceDailyReward.SetValue(gui.Toggle(DebugProperties::ForceDailyReward.Value(), "Force Energy"));
    // The editor variant leaves out the grid for choosing the forced item.
    if (!forEditor) {
        const auto& table = EnumTable(Screens::LuckyWheel::ELuckyWheelItemType{});
        static const std::vector<std::string> names = DevGui::NamesOf(table);
        // Goes from value to name to position, so the enum's numbers need not match the grid. The
        // way back reads the table entry at the picked position, which fits because the names were
        // built from the same table.
        const int selected = IndexOf(names, ToString(DebugProperties::ForceDailyItem.Value()));
        const int picked = gui.SelectionGrid(selected, names, 3);
        // When no item matches, the selection is -1. If the grid returns it untouched, this
        // comparison also prevents an index of -1 into the entries.
        if (picked != selected) DebugProperties::ForceDailyItem.SetValue(table.Entries()[picked].value);
    }
    // The wheel can be shown only from a level in play, so all three conditions are required.
    if (ButtonRow(gui, {"Show"}, Playing() && HasSelector() && InGameState()) == 0)
        Screens::LuckyWheel::UILuckyWheelScreen::ForceShow();
}

void DebugMethodsGuiDrawer::DrawDaily7(DevGui& gui, bool withBox) {
    using Screens::DailyRewards::UIDaily7Screen;
    BoxScope box(gui, withBox);
    gui.Label("Daily 7:");
    // Offered outside play too, whereas "Show" is then left out altogether instead of being
    // disabled.
    if (gui.Button("Enable")) UIDaily7Screen::Initialize(true);
    // The popup is always at hand through Instance, which builds it when needed.
    if (Playing() && gui.Button("Show")) {
        if (UIDaily7Screen* popup = UIDaily7Screen::Instance()) popup->Show(true, false);
    }
    if (gui.Button("Change Next Open Time")) UIDaily7Screen::DecNextOpenTime();
}

void DebugMethodsGuiDrawer::DrawWeeklyPhrases(DevGui& gui, bool withBox) {
    using WeeklyPhrases::WeeklyPhrasesController;
    BoxScope box(gui, withBox);
    gui.Label("Weakly Phrases:");
    const bool playing = Playing();
    auto controller = [] { return WeeklyPhrasesController::Instance(); };
    gui.BeginHorizontal();
    // The taps are only noted here and acted on after all rows are closed, so the layout is
    // complete before the phrase changes.
    const bool clear = gui.Button("Clear Phrase", playing);
    const bool next = gui.Button("Next Phrase", playing);
    gui.EndHorizontal();
    gui.BeginHorizontal();
    const bool add = gui.Button("Add Letter", playing);
    const bool complete = gui.Button("Complete Phrase", playing);
    gui.EndHorizontal();
    const bool nearly = gui.Button("Nearly Complete Phrase", playing);
    // The controller is asked for only on a pass with a tap; merely drawing the panel leaves it
    // alone. It may still be null, which ends the call.
    WeeklyPhrasesController* phrases = (clear || next || add || complete || nearly) ? controller() : nullptr;
    if (!phrases) return;
    if (clear) phrases->TestClearPhrase();
    if (next) phrases->TestNextPhrase();
    if (add) phrases->TestAddLetter();
    if (complete) phrases->TestCompletePhrase();
    if (nearly) phrases->TestCompletePhraseNearly();
}

void DebugMethodsGuiDrawer::DrawPlayFab(DevGui& gui, bool withBox) {
    using PlayFab::PlayFabController;
    BoxScope box(gui, withBox);
    gui.Label("PlayFab: ");
    // Instance is called only when one exists already; otherwise the pointer stays null and the
    // controls that need it are disabled.
    PlayFabController* playFab = PlayFabController::HasInstance() ? PlayFabController::Instance() : nullptr;
    // Every use of playFab below sits behind a button that requires this, so a tap implies a valid
    // pointer.
    const bool exists = Playing() && playFab;
    if (gui.Button("Initialize", exists && !PlayFabController::IsEnable())) playFab->Initialize(true);
    // Read once for both buttons, so in one pass either "Login" or "Logout" is enabled, never
    // both, even if a tap changes the state in between.
    const bool loggedIn = PlayFab::PlayFabAuthController::IsLogin();
    gui.BeginHorizontal();
    if (gui.Button("Login", exists && !loggedIn)) playFab->Login();
    if (gui.Button("Logout", exists && loggedIn)) playFab->Logout();
    gui.EndHorizontal();
    // Read after the "Initialize" button, so a tap there can already count in this pass.
    const bool enabled = exists && PlayFabController::IsEnable();
    // The toggle returns the current value unless it was tapped, so a difference means a tap and
    // the setting is flipped.
    if (gui.Toggle(PlayFabController::UseTestLeaderboard(), "Use Test Leaderboard", enabled) !=
        PlayFabController::UseTestLeaderboard())
        PlayFabController::SetUseTestLeaderboard(!PlayFabController::UseTestLeaderboard());
    gui.Label("Add Score:");
    gui.BeginHorizontal();
    for (const int score : {1, 2, 5, 10})
        if (gui.Button(std::to_string(score), enabled)) playFab->AddLeaderboardScore(score, true);
    gui.EndHorizontal();
}

// ---- SDKs

void DebugMethodsGuiDrawer::DrawAds(DevGui& gui, bool withBox) {
    BoxScope box(gui, withBox);
    PlayerDataManager& wallet = ApplicationController::PlayerDataManager();
    // The first two flags come from the player's data and the third from the subscriptions, so it
    // can be seen which of them holds.
    gui.Label("Has NoAds: " + YesNo(wallet.HasNoAds()));
    gui.Label("Bought NoAds: " + YesNo(wallet.BoughtNoAds()));
    gui.Label("Subscribe NoAds: " + YesNo(SubscriptionsManager::HasNoAds()));
    AdsManager* ads = AdsManager::Instance();
    // A missing manager counts as not started, so the mediation group can be chosen before the ads
    // exist. Once they are initialized, the grid and "Initialize" are disabled.
    const bool notStarted = !ads || !ads->IsInitialized();
    gui.Label("Ads Mediation:");
    const auto& groups = EnumTable(Ads::EAdsGroup{});
    static const std::vector<std::string> groupNames = DevGui::NamesOf(groups);
    const int group = IndexOf(groupNames, ToString(DebugProperties::AdsGroup.Value()));
    const int pickedGroup = gui.SelectionGrid(group, groupNames, 3, notStarted);
    if (pickedGroup != group) DebugProperties::AdsGroup.SetValue(groups.Entries()[pickedGroup].value);
    // Requires the application controller as well, so the call made on a tap has an instance to
    // work on.
    if (gui.Button("Initialize", notStarted && ApplicationController::Instance()))
        ApplicationController::Instance()->InitializeAds();
    bool ignore = DebugProperties::IgnoreMinLevelForInterstitial.Value();
    // Clears the changes of the controls above, so the property is written only when this toggle
    // was tapped.
    gui.SetChanged(false);
    ignore = gui.Toggle(ignore, "IgnoreMinLevelForInterstitial", ads != nullptr);
    if (gui.Changed()) DebugProperties::IgnoreMinLevelForInterstitial.SetValue(ignore);
    // Needs only the manager to exist, not to be initialized. The pointer was read before
    // "Initialize", so a manager created by that tap enables these buttons from the next pass on.
    switch (ButtonRow(gui, {"Interstitial", "Rewarded"}, ads != nullptr)) {
    case 0: AdsManager::ShowInterstitial(EAdsPlacement::Default, nullptr, true); break;
    case 1: AdsManager::ShowRewardedVideo(EAdsPlacement::Default, nullptr, false); break;
    default: break;
    }
    switch (ButtonRow(gui, {"Show Banner", "Hide Banner"}, ads != nullptr)) {
    case 0: AdsManager::ShowBanner(EAdsPlacement::Default, true); break;
    case 1: AdsManager::HideBanner(true); break;
    default: break;
    }
}

void DebugMethodsGuiDrawer::DrawAnalytics(DevGui& gui, bool withBox) {
    BoxScope box(gui, withBox);
    // Passes the toggle's result on at every pass, tapped or not.
    Analytics::AnalyticsManager::SetForceSendAnalyticsForDev(
        gui.Toggle(Analytics::AnalyticsManager::ForceSendAnalyticsForDev(), "Force send Analytics"));
    gui.Label("Firebase:");
    if (gui.Button("Get InstanceId", true, ButtonWidth()))
        sdk::notifications::PushService::Get()->RequestToken([](const sdk::notifications::TokenAnswer& answer) {
            // Runs when the answer arrives and captures nothing of the drawer, so the menu may be
            // closed by then. Cancelled, failed or unfinished requests are dropped without a
            // message.
            if (answer.completed && !answer.cancelled && !answer.faulted)
                GameLog::LogError("Instance ID Token: {0}", answer.token);
        });
    gui.BeginHorizontal();
    const bool enable = gui.Button("Enable DevUser");
    const bool disable = gui.Button("Disable DevUser");
    gui.EndHorizontal();
    // Acts after the row is closed; "Enable" decides the text, so anything else here means
    // disable.
    if (enable || disable)
        Firebase::FirebaseController::SetUserProperty(Firebase::EFirebaseUserProperty::dev_user, enable ? "TRUE" : "FALSE");
    gui.Label("AppsFlyer:");
    // The attribution id is shown here only, never logged.
    if (gui.Button("AppsFlyerId", true, ButtonWidth()))
        _attributionId = Analytics::AppsFlyerAnalyticsManagerCore::GetId();
    // The id is kept between passes, so the label stays after the tap until ResetCaches drops it.
    if (_attributionId) gui.Label("AppsFlyer Id: " + *_attributionId);
}

void DebugMethodsGuiDrawer::DrawCloudStorage(DevGui& gui, bool withBox) {
    BoxScope box(gui, withBox);
    gui.Label("Cloud Storage:");
    // Stored before the buttons are drawn, so ticking "Disable" greys them out in the same pass.
    DebugProperties::DisableCloudStorage.SetValue(gui.Toggle(DebugProperties::DisableCloudStorage.Value(), "Disable"));
    const bool enabled = Playing() && !DebugProperties::DisableCloudStorage.Value();
    auto& cloud = CloudSaves::CloudSaveManager::Instance();
    switch (ButtonRow(gui, {"Load Game", "Save Game"}, enabled)) {
    case 0: cloud.LoadGame(); break;
    // Saves the simple levels manager, which need not be the one being played.
    case 1: cloud.SaveGame(*ApplicationController::SimpleLevelsManager()); break;
    default: break;
    }
    if (ButtonRow(gui, {"Clear Game"}, enabled) == 0) cloud.ClearGame();
}

std::vector<std::pair<std::string, std::string>> DebugMethodsGuiDrawer::DynamicLinkQueries() {
    // The simple levels manager must exist by now. Its count becomes the value of the unlock link:
    // with 40 locations the query is "?type=2&value=40".
    const int locations = ApplicationController::SimpleLevelsManager()->LocationsCount();
    // The order here is the order of the buttons. The first entry expands to
    // "?id=-&type=1&value=bonus_link_chest&text=BonusCoinsDescription".
    std::vector<std::pair<std::string, std::string>> queries = {
        {"Bonus", fmt::format("?id=-&type={0}&value={1}&text={2}", 1, "bonus_link_chest", "BonusCoinsDescription")},
        {"Send Mail", fmt::format("?type={0}&value={1}", 3, "True")},
        {"Level Complete", fmt::format("?type={0}&value={1}", 8, 1)},
        {"Unlock Location", fmt::format("?type={0}&value={1}", 2, locations)},
        {"Set Test Balance", fmt::format("?type={0}&value={1}", 5, "LOW_COINS")},
        {"Set Beard Campaign", fmt::format("?type={0}&value={1}", 4, "beard")},
    };
    // Only a build that holds the word in the clear can send it.
    if (const std::string word = DeveloperSettings::ClearDataWordLowerCase(); !word.empty())
        queries.emplace_back("Clear Data", fmt::format("?type={0}&value={1}", 6, word));
    return queries;
}

void DebugMethodsGuiDrawer::DrawDynamicLinks(DevGui& gui, bool withBox) {
    std::vector<std::string> names;
    for (const auto& entry : DynamicLinkQueries()) names.push_back(entry.first);
    BoxScope box(gui, withBox);
    gui.Label("Dynamic Links");
    // The table hands back only the button's text, so the queries are built anew on a tap and
    // searched by name. Names must be unique: the search doesn't stop at the first match, and a
    // duplicate would deliver two links. The query enters through the same method as a received
    // link.
    GUILayoutTools::DrawButtonsTable<std::string>(gui, names, 3, [](const std::string& name) {
        for (const auto& [button, query] : DynamicLinkQueries())
            if (button == name) Firebase::FirebaseDynamicLinksController::OnReceiveDynamicLink(query);
    });
}

// ---- UI

void DebugMethodsGuiDrawer::DrawAnimHelper(DevGui& gui, bool withBox) {
    BoxScope box(gui, withBox);
    gui.Label("Words Animations:");
    // The animation needs the letters of a level in play, hence the same three conditions as for
    // the wheel.
    if (ButtonRow(gui, {"Extra Word"}, Playing() && HasSelector() && InGameState()) == 0)
        Words::TestGameModeTools::TestAnimExtraWord();
}

// ---- DEV

void DebugMethodsGuiDrawer::DrawNotifications(DevGui& gui, bool withBox) {
    BoxScope box(gui, withBox);
    // The first button goes straight to the request; the second asks the character's question
    // first and reaches the same request only after a yes.
    switch (ButtonRow(gui, {"Request", "Dog Request"}, true)) {
    case 0: DebugMethods::RequestNotificationPermission(); break;
    case 1: DebugMethods::RequestNarrativeNotificationPermission(); break;
    default: break;
    }
    // Both use the same test id. "Hint Word" stays enabled outside a level, where the tap does
    // nothing for lack of a selector.
    switch (ButtonRow(gui, {"Second Day", "Hint Word"}, true)) {
    case 0: DebugMethods::Schedule1DayRetentionNotification(); break;
    case 1: DebugMethods::ScheduleHintWordNotification(); break;
    default: break;
    }
}

void DebugMethodsGuiDrawer::DrawVibration(DevGui& gui, bool withBox) {
    BoxScope box(gui, withBox);
    static const std::vector<std::string> names = DevGui::NamesOf(EnumTable(EVibrationMode{}));
    // The selection is 0 on every pass, so the grid works as a set of buttons: the highlight
    // doesn't stay on the tapped mode, and the same mode can be played again.
    const int picked = gui.SelectionGrid(0, names, 3);
    // Position 0 means no tap, so the first entry of the table can't be played from here.
    if (picked > 0) VibrationManager::Play(EnumTable(EVibrationMode{}).Entries()[picked].value, true);
}

void DebugMethodsGuiDrawer::DrawDebugProperties(DevGui& gui, bool withBox) {
    BoxScope box(gui, withBox);
    gui.Label("Debug Properties:");
    // The label below is chosen by comparing addresses and knows just these two fields; a third
    // one added here would also read "FreeGame Mode".
    for (auto* field : {&DebugProperties::PlayInteractive, &DebugProperties::ShowFreeGameButton}) {
        // Cleared for each field, or a tap on the first toggle would also write the second.
        gui.SetChanged(false);
        const bool value = gui.Toggle(field->Value(), field == &DebugProperties::PlayInteractive ? "Play Interactive"
                                                                                                  : "FreeGame Mode");
        if (gui.Changed()) field->SetValue(value);
    }
}

void DebugMethodsGuiDrawer::DrawDebugLogs(DevGui& gui, bool withBox) {
    BoxScope box(gui, withBox);
    // The pointers lead to the classes' own static flags, so a toggle takes effect at once, with
    // no setter in between. A new switch needs only a line here.
    const std::pair<bool*, const char*> switches[] = {
        {&RemoteConfigs::RemoteConfigController::EnableLogs, "RemoteConfigController"},
        {&Firebase::FirebaseDynamicLinksController::EnableLogs, "FirebaseDynamicLinksController"},
        {&Firebase::FirebaseMessagingController::EnableLogs, "FirebaseMessagingController"},
        {&AdsManager::EnableLogs, "AdsManager"},
        {&PlayFab::PlayFabController::EnableLogs, "PlayFabController"},
        {&SoundManager::EnableLogs, "SoundManager"},
        {&ScenesController::EnableLogs, "ScenesController"},
        {&Words::SelectorLettersController::EnableLogs, "SelectorLettersController"},
        {&GameStateController::EnableLogs, "GameStateController"},
    };
    for (const auto& [value, name] : switches) PrintBoolToggle(gui, *value, name);
}

// Empties the lists and sets the markers to values no real entry has, so the next pass rebuilds
// them. The ids go to -1 because 0 is a valid grid position.
void DebugMethodsGuiDrawer::ResetCaches() {
    _locations.clear();
    _locationsLanguage = ELanguage::None;
    _currentLocationType = Words::ELocationType::None;
    _currentLocationId = -1;
    _levels.clear();
    _currentLevelsLocationType = Words::ELocationType::None;
    _currentLevelsLocationId = -1;
    _currentLevelId = -1;
    _balances.clear();
    _balanceLanguage = ELanguage::None;
    _currentBalanceId = -1;
    // Hides the id label until its button is tapped again.
    _attributionId.reset();
}

}  // namespace Vantor
