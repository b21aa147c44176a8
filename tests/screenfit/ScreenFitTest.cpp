// Every screen and window of the game, in both languages, at four window sizes (a phone, a
// squarer tablet, a landscape window and a tall narrow one), reached by resizing the running game
// the way a player drags a window's edge. Set PELLOW_SCREENSHOT_DIR to keep a picture of each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ScreenFit.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "foundation/LocalizationManager.h"
#include "foundation/ui/IPopupScreen.h"
#include "engine/ui/RectTransformUtility.h"
#include "gameplay/SelectorLettersController.h"
#include "gameplay/UISelectableLettersContainer.h"
#include "gameplay/popups/UIExtraWordsSceen.h"
#include "gameplay/popups/UIFinishScreen.h"
#include "gameplay/popups/UIRateUsScreen.h"
#include "gameplay/popups/UIWordsDictionaryScreen.h"
#include "gameplay/wheel/UISelectableLetterItem.h"
#include "meta/AchievementsScreenUI.h"
#include "meta/BalanceConfigs.h"
#include "meta/UIChestOpenScreen.h"
#include "meta/UILuckyWheelScreen.h"
#include "meta/UIDaily7Screen.h"
#include "meta/phrases/UIWeeklyPhraseScreen.h"
#include "puzzle/SimpleLevelsManager.h"
#include "services/UILeaderboardScreen.h"
#include "shell/ApplicationController.h"
#include "shell/ScenesController.h"
#include "shell/UIMenuScreen.h"
#include "shell/UISettingsScreen.h"
#include "store/UIShopScreen.h"
#include "meta/narratives/UINarrativeScreen.h"
#include "tests/meta/narratives/NarrativeTesting.h"
#include "tests/shell/ShellWorld.h"

using namespace Vantor;
using Vantor::Testing::ShellWorld;

namespace {

struct WindowSize {
    int width, height;
};
// The first size is also the resting size that CheckEverySize returns to.
constexpr WindowSize Sizes[] = {{540, 960}, {720, 900}, {720, 480}, {450, 1100}};

class ScreenFitTest : public ::testing::Test {
protected:
    // The system language has to be set after the localization reset and before the menu is
    // entered, since the game takes its language from it on the way in. The closing assertion
    // confirms that it did.
    void Start(ELanguage language) {
        language_ = language;
        LocalizationManager::ResetForTests();
        engine::Application::SetSystemLanguage(language == ELanguage::Russian ? engine::SystemLanguage::Russian
                                                                            : engine::SystemLanguage::English);
        // getenv gives null for an unset variable, and a string must not be built from null, so an
        // empty path stands for taking no pictures.
        pictures_ = std::getenv("PELLOW_SCREENSHOT_DIR") ? std::getenv("PELLOW_SCREENSHOT_DIR") : "";
        world.EnterMenu();
        world.Advance(1.5);
        ASSERT_EQ(LocalizationManager::CurrentLanguage(), language);
    }

    // The screen as it stands, checked at every window size in turn.
    void CheckEverySize(const std::string& what) {
        for (const WindowSize& size : Sizes) {
            // Without a picture folder the renderer is never asked for and just the size changes.
            // With one, the offscreen renderer is tried first, and setting the size is the
            // fallback when it is not available.
            if (pictures_.empty() || !world.UseOffscreenRenderer(size.width, size.height))
                engine::Screen::SetSize(size.width, size.height);
            // Gives the layout frames to follow the new size before positions are read.
            world.Step(2);
            const std::vector<std::string> faults = Testing::ScreenFit::Check(size.width, size.height);
            std::string list;
            for (const std::string& fault : faults) list += "\n  " + fault;
            // An expectation, not an assertion, so a failure at one size still lets the remaining
            // sizes be checked.
            EXPECT_TRUE(faults.empty()) << what << " at " << size.width << "x" << size.height << " in "
                                        << (language_ == ELanguage::Russian ? "Russian" : "English") << ":" << list;
            if (!pictures_.empty()) {
                // For example menu_ru_540x960.png inside the chosen folder.
                const std::string file = pictures_ + "/" + what + "_" + (language_ == ELanguage::Russian ? "ru" : "en") +
                                         "_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
                engine::ImageFile::SavePngRgb(file, size.width, size.height, world.GetRenderer().ReadPixelsRgb(nullptr));
            }
        }
        // Restores the first size, so the next window opens from the same state whatever was
        // checked before.
        engine::Screen::SetSize(Sizes[0].width, Sizes[0].height);
        world.Step(2);
    }

    // A template because it calls Show and Hide on the concrete window class. The window gets 1.5
    // seconds to finish opening before it is measured, and a second after hiding so that it does
    // not lie over the next one.
    template <class Popup>
    void CheckPopup(Popup* popup, const std::string& what) {
        ASSERT_NE(popup, nullptr) << what;
        popup->Show(true, false);
        world.Advance(1.5);
        CheckEverySize(what);
        popup->Hide(false, true);
        world.Advance(1);
    }

    void MenuAndItsWindows() {
        CheckEverySize("menu");
        CheckPopup(Screens::UISettingsScreen::Instance(), "settings");
        CheckPopup(Store::UIShopScreen::Instance(), "shop");
    }

    // The scene switch has to finish before the windows are looked up: each Instance call runs
    // just before its own check, when the map is already in place.
    void MapAndItsWindows() {
        ScenesController::LoadMap(true);
        world.FinishSwitch();
        world.Advance(2);
        CheckEverySize("map");
        CheckPopup(Screens::DailyRewards::UIDaily7Screen::Instance(), "daily");
        CheckPopup(Screens::Leaderboard::UILeaderboardScreen::Instance(), "leaderboard");
        CheckPopup(UILuckyWheelScreen::Instance(), "luckywheel");
        CheckPopup(AchievementsScreenUI::Instance(), "tasks");
        CheckPopup(UIWeeklyPhraseScreen::Instance(), "phrase");
    }

    // A level past the tutorials, opened from the menu as the player opens it.
    Words::LevelItemPtr EnterLevel(const std::string& id) {
        auto* manager = ApplicationController::SimpleLevelsManager();
        Words::LevelItemPtr level = manager->GetLevelItem(id);
        manager->OpenLevels(level->LocationIndex, level->LevelIndex, true);
        // The item is fetched again after OpenLevels, so the level that is loaded and returned is
        // the manager's current one.
        level = manager->GetLevelItem(id);
        ScenesController::LoadGame(level, true);
        world.FinishSwitch();
        // Waits for the level to report its start, for at most 600 frames, so a level that never
        // starts fails later checks instead of hanging the run.
        for (int frame = 0; frame < 600 && world.actions->Count(EGameAction::Level_Start) == 0; ++frame) world.Step();
        world.Advance(3);
        return level;
    }

    // Turns the word into a finger path through the centres of its letters, in word order. The
    // letters must be UISelectableLetterItem objects, because the cast result is used without a
    // test.
    void DragWord(const std::u32string& word) {
        std::vector<engine::Vector2> points;
        for (Words::ILetterObject* letter : Words::UISelectableLettersContainer::Instance()->LettersForWord(word))
            points.push_back(engine::RectTransformUtility::ScreenCenter(
                dynamic_cast<Words::UISelectableLetterItem*>(letter)->GetRectTransform()));
        world.Drag(points);
        world.Advance(1.5);
        // A story the word brings is checked once, then played through.
        auto* narrative = MonoBehaviourSingleton<Narratives::UINarrativeScreen>::Instance();
        // A story covers the board, so it has to be played to its end before the next word can be
        // dragged. The flag lives in the fixture, which is new for each test, so the story is
        // checked once in each language.
        if (narrative && narrative->IsOpen()) {
            if (!narrativeChecked_) CheckEverySize("narrative");
            narrativeChecked_ = true;
            Testing::FinishNarratives(world);
        }
        world.Advance(4);  // the word score's panel slides out again
    }

    void LevelAndItsWindows() {
        const Words::LevelItemPtr level = EnterLevel("1_4");
        // One word is solved first, so the level is measured with an answer on the board. The
        // others wait until the windows are done, because solving the last word ends the level and
        // brings the finish screen.
        DragWord(level->Words.front());
        CheckEverySize("level");
        CheckPopup(Screens::UISettingsScreen::Instance(), "level-settings");
        CheckPopup(Words::UIWordsDictionaryScreen::Instance(), "dictionary");
        CheckPopup(Words::UIRateUsScreen::Instance(), "rateus");
        CheckPopup(Words::UIExtraWordsSceen::Instance(), "extrawords");
        // Starts at 1 because the first word has already been dragged.
        for (size_t i = 1; i < level->Words.size(); ++i) DragWord(level->Words[i]);
        world.Advance(6);
        CheckEverySize("finish");
        // A chest over the finish screen, its rewards out.
        RewardModelPtr row = BalanceConfigs::Instance()->GetReward("lucky_wheel_chest", false, true);
        // The chest screen needs a reward row, so the test stops here if the table gives none.
        ASSERT_TRUE(row);
        // This Show takes the reward and its reason, so CheckPopup cannot be used. The chest is
        // left open, being the last thing checked.
        UIChestOpenScreen::Instance()->Show(row, true, ERewardsReason::NONE);
        world.Advance(5);
        CheckEverySize("chest");
    }

    bool narrativeChecked_ = false;
    ShellWorld world;
    ELanguage language_ = ELanguage::English;
    std::string pictures_;
};

}  // namespace

// Each language has its own test and so its own game world, entered afresh in that language.
TEST_F(ScreenFitTest, TheMenuAndItsWindowsFitInEnglish) {
    Start(ELanguage::English);
    MenuAndItsWindows();
}

TEST_F(ScreenFitTest, TheMenuAndItsWindowsFitInRussian) {
    Start(ELanguage::Russian);
    MenuAndItsWindows();
}

TEST_F(ScreenFitTest, TheMapAndItsWindowsFitInEnglish) {
    Start(ELanguage::English);
    MapAndItsWindows();
}

TEST_F(ScreenFitTest, TheMapAndItsWindowsFitInRussian) {
    Start(ELanguage::Russian);
    MapAndItsWindows();
}

TEST_F(ScreenFitTest, ALevelItsWindowsAndTheFinishFitInEnglish) {
    Start(ELanguage::English);
    LevelAndItsWindows();
}

TEST_F(ScreenFitTest, ALevelItsWindowsAndTheFinishFitInRussian) {
    Start(ELanguage::Russian);
    LevelAndItsWindows();
}
