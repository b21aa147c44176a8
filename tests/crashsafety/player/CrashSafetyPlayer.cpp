// The child process of the crash-safety tests: the real game, headless, on a data folder of its
// own with the real saved-data store, playing a fixed story as a player would (first start, words
// dragged over the wheel, an extra word, a hint, levels won, the seven-day chest, a daily task's
// chest, a purchase, a language change, a word in the new language). The story goes by what the
// saved data says, so a game killed anywhere picks it up again where it stands. With --kill-after-commit K the store
// kills the process with SIGKILL right after its K-th commit.
//
//   crash_safety_player --data DIR [--kill-after-commit K] [--settle] [--clock-minutes M]
//                       [--report FILE]
//
// --settle only starts the game, lets the start-up and the store's deliveries finish and quits.
// The report (one "name value" a line) gives the commits made and the story's steps taken.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SqlitePrefsStore.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/GameConstants.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "foundation/ui/MessageDialogButtonUI.h"
#include "foundation/ui/MessageDialogUI.h"
#include "foundation/ui/PopupScreenSingleton.h"
#include "foundation/UnicodeText.h"
#include "gameplay/SelectorLettersController.h"
#include "gameplay/UISelectableLettersContainer.h"
#include "gameplay/screen/UIHintNextLetterButton.h"
#include "gameplay/wheel/UISelectableLetterItem.h"
#include "meta/AchievementsScreenUI.h"
#include "meta/UIDaily7Screen.h"
#include "meta/UIChestOpenScreen.h"
#include "meta/narratives/UINarrativeScreen.h"
#include "meta/tasks/BaseTaskItemUI.h"
#include "meta/tasks/BaseTasksPanelUI.h"
#include "puzzle/InventoryController.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/SimpleLevelsManager.h"
#include "sdk/store/LocalTestStore.h"
#include "shell/ApplicationController.h"
#include "shell/GameScenes.h"
#include "shell/ScenesController.h"
#include "store/InAppPurchasesManager.h"
#include "store/ShopButtonUI.h"
#include "store/UIShopItemsContainer.h"
#include "store/UIShopScreen.h"

namespace {

using namespace Vantor;

// The saved-data store, counting its commits; the K-th one ends the process on the spot.
class KillingStore : public engine::PrefsStore {
public:
    // A killAfter of 0, the default, never kills: the count is at least 1 by the time it is
    // compared.
    KillingStore(std::unique_ptr<engine::PrefsStore> inner, int killAfter) : inner_(std::move(inner)), killAfter_(killAfter) {}
    engine::PrefsMap Load() override { return inner_->Load(); }
    bool Commit(const engine::PrefsChanges& changes) override { return Counted(inner_->Commit(changes)); }
    bool ReplaceAll(const engine::PrefsMap& values) override { return Counted(inner_->ReplaceAll(values)); }
    bool IsWritable() const override { return inner_->IsWritable(); }
    // Static, so main can still read the count after the world that was given the store has been
    // destroyed.
    static inline int commits = 0;

private:
    bool Counted(bool committed)
    {
        // Only a commit the inner store reported as successful is counted, and the count goes up
        // before it is compared. With K = 3 the first two commits pass and the third makes 3 == 3.
        // The inner store has already returned by then, so the process dies with that commit made.
        // SIGKILL can't be caught, so no destructor, quit handler or buffered output runs after
        // it.
        if (committed && ++commits == killAfter_)
            kill(getpid(), SIGKILL);
        return committed;
    }
    std::unique_ptr<engine::PrefsStore> inner_;
    int killAfter_;
};

// The defaults give the whole story with no kill, no clock shift and no report; only the data
// folder must be given.
struct Options {
    std::string data;
    int killAfter = 0;
    bool settle = false;
    // Added to the world's default start time, so 1440 starts the game one day later.
    int clockMinutes = 0;
    std::string report;
};

class Player {
public:
    // Keeps only a reference, so the world must outlive the player.
    explicit Player(engine::testing::World& world) : world_(world) {}

    // Runs frames until the condition holds, at most `seconds` of game time.
    bool Until(const std::function<bool()>& condition, double seconds)
    {
        // Time is counted in frames, not by the wall clock: at main's 1/15 s a frame, 5 seconds is
        // about 75 steps. The condition is tested before each step, so one that already holds
        // costs no frame.
        for (double t = 0; t <= seconds; t += world_.FrameTime()) {
            if (condition())
                return true;
            world_.Step();
        }
        // Catches a condition that came true in the very last step. The callers here ignore the
        // result, so a wait that times out simply lets the story go on.
        return condition();
    }

    // Runs the action inside a frame, as a tap would: what it saves commits with that frame.
    void Act(const std::function<void()>& action)
    {
        // Shared through a pointer so that every copy of the callback sees the same flag. It is
        // set before the action runs, so the action happens once even if the update phase comes
        // round again.
        auto done = std::make_shared<bool>(false);
        const engine::Engine::SystemId id = engine::Engine::AddSystem(
            engine::FramePhase::Update,
            [action, done] {
                if (*done)
                    return;
                *done = true;
                action();
            },
            0, "player");
        world_.Step();
        // Removed right after its one frame, so the pointers an action captured aren't used by
        // later frames.
        engine::Engine::RemoveSystem(id);
    }

    void Start()
    {
        engine::SceneManager::LoadSceneAsync(GameConstants::Scene_Loading);
        // Being in the menu scene isn't enough: the wait also needs the scene change to be over,
        // or the next action would fall into the middle of a load.
        Until([] { return engine::SceneManager::GetActiveScene().Name() == GameConstants::Scene_Menu && !ScenesController::IsLoading(); },
              20);
        // The store starts a moment later and hands over what an earlier run left approved.
        Until([] { return Store::InAppPurchasesManager::IsInitialized(); }, 5);
        // A fixed wait of the store's processing time plus a margin. A delivery left from an
        // earlier run must land before PlayStory reads the list of granted transactions to decide
        // whether to buy.
        world_.Advance(sdk::store::LocalTestStore::ProcessingSeconds + 0.3);
        TakeWhatIsOnScreen();
    }

    // Whatever a player would close or take first: a story, a chest, a message.
    void TakeWhatIsOnScreen()
    {
        // One thing is closed each round, since closing one may bring up the next. The loop ends
        // at the first round that finds nothing, and 20 rounds is the cap that keeps a screen that
        // won't close from hanging the run.
        for (int round = 0; round < 20; ++round) {
            if (auto* story = MonoBehaviourSingleton<Narratives::UINarrativeScreen>::Instance(); story && story->IsOpen()) {
                Say("story closed");
                // If the story is still open after the 0.6 seconds, the next round presses back
                // again.
                story->OnBackButtonClick();
                world_.Advance(0.6);
                continue;
            }
            if (UIChestOpenScreen* chest = ChestOnScreen()) {
                Say("chest " + (chest->Row() ? chest->Row()->UID() : std::string("?")) + " for " +
                    std::string(Vantor::ToString(chest->Reason())));
                // The claim button must be both interactable and visible before the tap, as the
                // chest may have been found while it was still opening.
                Until([chest] { return chest->_claimButton && chest->_claimButton->Interactable() &&
                                       chest->_claimButtonRect->GetGameObject()->ActiveInHierarchy(); },
                      6);
                world_.Tap(chest->_claimButton->GetGameObject());
                // Waits for the full close, so the next round doesn't meet the same chest again
                // and a following one can show.
                Until([chest] { return chest->ScreenState() == UI::EScreenState::CLOSE; }, 4);
                // Counted wherever a chest turns up, also during Start, so a --settle run can
                // report steps too.
                ++steps;
                continue;
            }
            break;
        }
    }

    static UIChestOpenScreen* ChestOnScreen()
    {
        if (!UI::PopupScreenSingleton<UIChestOpenScreen>::Instance())
            return nullptr;
        UIChestOpenScreen* chest = UIChestOpenScreen::Instance();
        // A chest still opening counts as on screen, so it isn't missed during its animation; one
        // that is closing or closed gives null.
        return chest && (chest->ScreenState() == UI::EScreenState::OPEN || chest->ScreenState() == UI::EScreenState::OPENING)
                   ? chest
                   : nullptr;
    }

    Words::LevelItemPtr NextLevel() const
    {
        // Asked afresh each time rather than remembered, which is what lets a restarted run
        // continue at the right level. PlayStory treats null as no level left.
        return ApplicationController::SimpleLevelsManager()->GetFirstAvailableLevelItem();
    }

    // One level to its end: the letters fly in, the words (and an extra word) are dragged over the
    // wheel, a hint is used where the story asks for one.
    void PlayLevel(const Words::LevelItemPtr& level, bool useHint, const std::u32string& extraWord)
    {
        Say("level " + Words::LevelItemExtensions::LevelIndexString(*level));
        Act([level] { ApplicationController::OpenGameScreen(level); });
        Until([] { return engine::SceneManager::GetActiveScene().Name() == GameConstants::Scene_GamePlay &&
                          !ScenesController::IsLoading(); },
              15);
        // The hub is looked up again in every frame because it may not exist yet when the scene
        // becomes active. Words can only be dragged once it is in the game state and not paused.
        Until([] {
            auto* hub = Words::SelectorLettersController::Instance();
            return hub && hub->IsGame() && !hub->IsPaused();
        }, 15);
        TakeWhatIsOnScreen();
        auto* hub = Words::SelectorLettersController::Instance();
        if (!hub)
            return;
        // The hint comes before any word is dragged, while the level still has letters to reveal.
        if (useHint)
            if (auto* hint = engine::Object::FindObjectOfType<Words::UIHintNextLetterButton>()) {
                Say("hint");
                world_.Tap(hint->GetGameObject());
                world_.Advance(2.5);
                TakeWhatIsOnScreen();
                ++steps;
            }
        // Tried before the level's own words, because the last of those ends the level. It isn't
        // counted as a step.
        if (!extraWord.empty()) {
            DragWord(extraWord);
            world_.Advance(1.0);
            TakeWhatIsOnScreen();
        }
        for (const std::u32string& word : level->Words) {
            // Fetched again for each word, since the frames run in between may have ended the
            // level or taken the hub away.
            hub = Words::SelectorLettersController::Instance();
            if (!hub || !hub->IsGame())
                break;
            // A word that is already complete is neither dragged nor counted, so a level with some
            // words done only gets the rest.
            if (hub->IsWordCompleted(word))
                continue;
            Until([hub] { return !hub->IsPaused(); }, 5);
            Say("word " + UnicodeText::ToUtf8(word));
            DragWord(word);
            world_.Advance(1.0);
            TakeWhatIsOnScreen();
            // Counts the word as played, whether or not the drag was accepted.
            ++steps;
        }
        // The win has to be registered before the menu is loaded; otherwise NextLevel would hand
        // out the same level again.
        Until([level] { return level->IsCompleted(); }, 5);
        world_.Advance(1.0);
        TakeWhatIsOnScreen();
        Act([] { ScenesController::LoadMenu(true); });
        Until([] { return engine::SceneManager::GetActiveScene().Name() == GameConstants::Scene_Menu && !ScenesController::IsLoading(); },
              15);
        TakeWhatIsOnScreen();
    }

    void DragWord(const std::u32string& word)
    {
        auto* wheel = Words::UISelectableLettersContainer::Instance();
        if (!wheel)
            return;
        std::vector<engine::Vector2> points;
        // The points follow the order of the letters the wheel returns, so the drag passes over
        // them in spelling order.
        for (Words::ILetterObject* letter : wheel->LettersForWord(word))
            if (auto* item = dynamic_cast<Words::UISelectableLetterItem*>(letter))
                points.push_back(engine::RectTransformUtility::ScreenCenter(item->GetRectTransform()));
        // Drags only if every letter was found. The word is UTF-32, so its size is its number of
        // code points: "MEN" needs exactly three points, and with two nothing is dragged.
        if (points.size() == word.size())
            world_.Drag(points);
    }

    // Every daily task that is done and not claimed yet, through the tasks window and its chest.
    void ClaimDailyTasks()
    {
        AchievementsScreenUI* popup = AchievementsScreenUI::Instance();
        if (!popup || !popup->_dailyTasksPanel) {
            Say("no tasks window");
            return;
        }
        // The window is opened before its rows are read, and two more frames run once it is open.
        Act([popup] { popup->Show(true, false); });
        Until([popup] { return popup->ScreenState() == UI::EScreenState::OPEN; }, 4);
        world_.Step(2);
        for (BaseTaskItemUI* row : popup->_dailyTasksPanel->Rows()) {
            if (row->Task())
                Say("task " + row->Task()->Achievement()->UID() + (row->Task()->IsComplete() ? " done" : "") +
                    (row->Task()->IsCollect() ? " claimed" : ""));
            // Tasks unfinished or already claimed are passed over, so a restart claims only what
            // is left.
            if (!row->Task() || !row->Task()->IsComplete() || row->Task()->IsCollect())
                continue;
            Say("claim " + row->Task()->Achievement()->UID());
            world_.Tap(row->_claimButton->GetGameObject());
            world_.Step(2);
            // The chest must be gone before the next row can be tapped. It also counts the step,
            // which is why this method adds none itself.
            TakeWhatIsOnScreen();
        }
        Act([popup] { popup->Hide(true, false); });
        world_.Advance(1.0);
    }

    // The seven-day row's chest of the day, when one is due.
    void TakeDailyChest()
    {
        using Screens::DailyRewards::UIDaily7Screen;
        // The popup is only fetched when it may open; on a run where nothing is due the method
        // returns without a step.
        UIDaily7Screen* popup = UIDaily7Screen::CanOpen() ? UIDaily7Screen::Instance() : nullptr;
        if (!popup)
            return;
        Say("seven-day chest");
        Act([popup] { popup->Show(true, false); });
        world_.Advance(1.0);
        TakeWhatIsOnScreen();
        Act([popup] { popup->Hide(true, false); });
        world_.Advance(1.0);
        // Added on top of the chest's own step, so a day with one chest counts two.
        ++steps;
    }

    // A coin pack from the shop, confirmed in the test store's dialog.
    void Buy(Store::EInAppPurchaseItem item)
    {
        Store::UIShopScreen* shop = Store::UIShopScreen::Instance();
        if (!shop)
            return;
        Act([shop] { shop->Show(true, false); });
        // Gives the shop time to open before its pages are searched and the button tapped.
        world_.Advance(0.8);
        Store::ShopButtonUI* button = nullptr;
        // Goes through every page without stopping, so if an item is listed twice the last button
        // found is used.
        for (auto& page : shop->_shopItemsContainers)
            for (auto& candidate : page->_shopItems)
                if (candidate && candidate->ItemId() == item)
                    button = candidate.Get();
        if (!button)
            return;
        Say("buy " + std::string(Vantor::Store::ToString(item)));
        world_.Tap(button->_button->GetGameObject());
        world_.Step(2);
        // The dialog's buttons are searched with inactive ones included, and only the one of type
        // OK is tapped. With no dialog shown the purchase just gets its processing time.
        if (auto* dialog = UI::MessageDialogUI::Instance(); dialog && dialog->IsShown())
            for (auto* choice : dialog->GetGameObject()->GetComponentsInChildren<UI::MessageDialogButtonUI>(true))
                if (choice->Type() == UI::EMessageDialogButton::OK)
                    world_.Tap(choice->Button()->GetGameObject());
        // The shop stays open until the processing time has passed, so the delivery arrives before
        // it is hidden.
        world_.Advance(sdk::store::LocalTestStore::ProcessingSeconds + 0.5);
        Act([shop] { shop->Hide(true, false); });
        world_.Advance(1.0);
        ++steps;
    }

    void ChangeLanguage(ELanguage language)
    {
        Say("language");
        Act([language] { LocalizationManager::SetLanguage(language, true, true); });
        // The change leads back to the menu, and the story goes on only when that load is over.
        Until([] { return engine::SceneManager::GetActiveScene().Name() == GameConstants::Scene_Menu && !ScenesController::IsLoading(); },
              15);
        world_.Advance(1.0);
        TakeWhatIsOnScreen();
        ++steps;
    }

    void PlayStory()
    {
        // The language serves as the story's bookmark. Changing it is the last act of the first
        // part, so a run that starts in Russian skips straight to the final level.
        const bool english = LocalizationManager::CurrentLanguage() != ELanguage::Russian;
        if (english) {
            // The level is asked for again after each round: a run killed during level 2 starts
            // again at level 2, and the loop stops when level 4 or another location comes up.
            for (Words::LevelItemPtr level = NextLevel(); level && level->LocationIndex == 1 && level->LevelIndex <= 3;
                 level = NextLevel()) {
                // The saved use count is checked as well, so a run killed after the hint was saved
                // doesn't use a second one when it replays level 3.
                const bool hint = level->LevelIndex == 3 &&
                                  PlayerPrefsManager::GetInt(EPlayerPrefsKey::hint_use_number, "LETTER_NEXT", 0, false) == 0;
                const std::u32string extra = level->LevelIndex == 2 ? U"MEN" : U"";
                PlayLevel(level, hint, extra);
            }
            TakeDailyChest();
            ClaimDailyTasks();
            // An empty list, also the default when nothing is stored, means no purchase was
            // granted yet. Once one is listed, a restart doesn't buy again.
            if (PlayerPrefsManager::GetStoredString(Store::InAppPurchasesManager::GrantedTransactionsKey, "[]") == "[]")
                Buy(Store::EInAppPurchaseItem::gold_2);
            ChangeLanguage(ELanguage::Russian);
        }
        // Plays only the very first level of the new language. When that is won the next level is
        // a different one, so a further run does nothing here.
        if (Words::LevelItemPtr level = NextLevel(); level && level->LocationIndex == 1 && level->LevelIndex == 1)
            PlayLevel(level, false, U"");
    }

    int steps = 0;

private:
    static void Say(const std::string& what)
    {
        std::printf("player: %s\n", what.c_str());
        // Flushed line by line because SIGKILL discards whatever is still buffered; without this
        // the last lines before a kill would be lost.
        std::fflush(stdout);
    }

    engine::testing::World& world_;
};

bool Parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that needs a value but stands last matches no branch with a value and ends in
        // the final else, which makes the parse fail.
        const bool hasValue = i + 1 < argc;
        if (a == "--data" && hasValue)
            options.data = argv[++i];
        else if (a == "--kill-after-commit" && hasValue)
            options.killAfter = std::atoi(argv[++i]);
        else if (a == "--clock-minutes" && hasValue)
            options.clockMinutes = std::atoi(argv[++i]);
        else if (a == "--report" && hasValue)
            options.report = argv[++i];
        else if (a == "--settle")
            options.settle = true;
        else
            return false;
    }
    // Without a data folder the parse fails and main prints the usage and exits with 2.
    return !options.data.empty();
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: crash_safety_player --data DIR [--kill-after-commit K] [--settle] "
                             "[--clock-minutes M] [--report FILE]\n");
        return 2;
    }
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
    engine::testing::WorldOptions worldOptions;
    worldOptions.dataDir = options.data;
    // Coarse frames keep the run short: one second of game time is 15 steps.
    worldOptions.frameTime = 1.0 / 15.0;
    worldOptions.start = worldOptions.start.AddMinutes(options.clockMinutes);
    worldOptions.consoleLevel = engine::LogType::Error;
    const int killAfter = options.killAfter;
    // Wraps the real SQLite store in the counting one, in the folder the world passes in.
    worldOptions.prefs = [killAfter](const std::filesystem::path& folder) -> std::unique_ptr<engine::PrefsStore> {
        return std::make_unique<KillingStore>(std::make_unique<engine::SqlitePrefsStore>(folder / "prefs.db"), killAfter);
    };
    // Declared outside the block because the player is gone, with its world, by the time the
    // report is written.
    int steps = 0;
    {
        engine::testing::World world(std::move(worldOptions));
        // Set again once the world is built, so the game starts in English whatever the
        // construction did to the setting.
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        // The scenes must be registered before Start loads one by name.
        RegisterGameScenes();
        Player player(world);
        player.Start();
        if (!options.settle)
            player.PlayStory();
        // Sent while the world is still alive, so anything saved on quitting goes through the
        // counting store; such a commit can be the K-th one too.
        engine::Engine::SendApplicationQuit();
        steps = player.steps;
    }
    if (!options.report.empty()) {
        // Written after the world is destroyed, so commits made during shutdown are included. A
        // killed run never gets here and writes no report.
        std::ofstream report(options.report);
        report << "commits " << KillingStore::commits << "\nsteps " << steps << "\n";
    }
    return 0;
}
