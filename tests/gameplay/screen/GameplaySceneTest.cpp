// The whole gameplay scene: a dragged word opening on the grid, coins committed with their state,
// the drawn level, hint buttons and ghost seconds.
#include <algorithm>
#include <cstdlib>
#include <map>

#include "ScreenWorld.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransformUtility.h"
#include "gameplay/SelectorLettersController.h"
#include "gameplay/UIBaseWordsGrid.h"
#include "gameplay/UISelectableLettersContainer.h"
#include "gameplay/screen/GameplayScenePrefab.h"
#include "gameplay/screen/GameplayUIManager.h"
#include "gameplay/screen/UIHintNextLetterButton.h"
#include "gameplay/screen/UIHintWordRandomButton.h"
#include "foundation/TutorialData.h"
#include "gameplay/screen/UITopBarManager.h"
#include "gameplay/wheel/UISelectableLetterItem.h"
#include "puzzle/LocationStateModel.h"
#include "puzzle/TovinHintManager.h"
#include "services/RemoteConfigValues.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/meta/narratives/NarrativeTesting.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "foundation/CamerasController.h"
#include "gameplay/UILetterCell.h"
#include "gameplay/popups/ScreenSharingUI.h"
#include "gameplay/screen/GameplayLinks.h"
#include "meta/NarrativeController.h"
#include "meta/narratives/UINarrativeScreen.h"

using namespace Vantor;
using namespace Vantor::Words;

namespace {

// Plays the complete gameplay scene through taps and drags and checks its results in the word
// state, the grid, the coins, the saved prefs and the pixels. LoadLevel opens a level, loads the
// scene and waits until the letters are in place, so each test calls it before it touches the
// screen. DragWord then finds the letters of a word on the wheel and draws the finger over them.
// Effects take time to play out, so the tests advance the world after an input before they look at
// the outcome. Tests that read pixels choose the offscreen renderer before loading and are skipped
// where there is none.
class GameplaySceneTest : public ScreenTesting::ScreenTest {
protected:
    // A level of the English DEFAULT balance, opened the way the shell opens it.
    LevelItemPtr LoadLevel(const std::string& id) {
        // Has to come before the scene loads: the scene builder takes no level, so the opened one
        // must already be in place when it runs.
        LevelItemPtr level = OpenLevel(id);
        engine::SceneManager::Register("L22_Gameplay", 22, [](engine::Scene) { BuildGameplayScene(); });
        engine::SceneManager::LoadSceneAsync("L22_Gameplay", engine::LoadSceneMode::Single);
        // Loading spans several frames. The loop ends with the logged level start, or after 600
        // frames if that never comes.
        for (int frame = 0; frame < 600 && actions.Count(EGameAction::Level_Start) == 0; ++frame) world.Step();
        world.Advance(1.5);  // the letters fly in
        return level;
    }

    // Drags the finger over the wheel letters of the word, in its order.
    void DragWord(const std::u32string& word) {
        std::vector<engine::Vector2> points;
        for (ILetterObject* letter : UISelectableLettersContainer::Instance()->LettersForWord(word)) {
            auto* item = dynamic_cast<UISelectableLetterItem*>(letter);
            points.push_back(engine::RectTransformUtility::ScreenCenter(item->GetRectTransform()));
        }
        // Each letter of the word needs a wheel letter of its own, or the drag would spell
        // something shorter. A failed ASSERT in a helper leaves only the helper, so the calling
        // test goes on to its own checks.
        ASSERT_EQ(points.size(), word.size());
        world.Drag(points);
    }
};

}  // namespace

TEST_F(GameplaySceneTest, AWordDraggedOverTheWheelOpensOnTheGrid) {
    const LevelItemPtr level = LoadLevel("1_1");
    // Compares pointers: the action must carry the very level object that was opened, not an equal
    // copy.
    ASSERT_EQ(actions.LastData<LevelItemPtr>(EGameAction::Level_Start), level);
    SelectorLettersController* hub = SelectorLettersController::Instance();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->CurrentWordsGrid(), nullptr);
    ASSERT_NE(GameplayUIManager::Instance(), nullptr);
    EXPECT_EQ(Screens::TopBar::UITopBarManager::Instance()->LevelValue(), std::to_string(level->LevelUID));
    EXPECT_FALSE(hub->IsPaused());

    const std::u32string word = level->Words.front();
    // Checked before the drag, so the result below can only come from the drag.
    EXPECT_FALSE(hub->CurrentWordsGrid()->IsCompletedWord(word));
    DragWord(word);
    world.Advance(2);
    EXPECT_TRUE(hub->IsWordCompleted(word));
    // The hub's record and the grid are asked separately, because the word must count in the state
    // and also be open on the grid.
    EXPECT_TRUE(hub->CurrentWordsGrid()->IsCompletedWord(word));
    EXPECT_EQ(actions.Count(EGameAction::WordSolved), 1);
}

// Each commit is what a kill at that moment would leave on the device: the coins must always
// match the words and the completion that were saved with them.
TEST_F(GameplaySceneTest, AWordsCoinAndTheLevelsGoldCommitWithTheStateThatRecordsThem) {
    const LevelItemPtr level = LoadLevel("1_3");
    const int perWord = RemoteConfigs::RemoteConfigValues::coins_for_solve_word();
    // With a reward of 0 or a level without gold, the sums below would hold even if nothing was
    // ever paid.
    ASSERT_GT(perWord, 0);
    ASSERT_GT(level->Gold, 0);
    // A round starting balance, set before the hook goes in.
    SetCoins(100);
    struct Commit {
        int coins = 0, savedWords = 0, completedCount = 0;
        bool completed = false;
    };
    std::vector<Commit> commits;
    const std::string locationKey = "en_locations" + std::to_string(level->LocationIndex);
    // The hook sees the whole content of each commit and boils it down to the four facts that have
    // to agree. A missing text key reads as an empty string.
    world.Prefs().SetOnCommit([&](const engine::PrefsMap& content) {
        auto text = [&](const std::string& key) {
            const auto it = content.find(key);
            return it == content.end() ? std::string() : std::get<std::string>(it->second);
        };
        Commit c;
        // Coins must be in every commit, and at() throws if they are not. The other keys may be
        // missing, which counts as nothing done yet.
        c.coins = std::get<int>(content.at("_coins"));
        if (const auto it = content.find("_levels_completed_number"); it != content.end())
            c.completedCount = std::get<int>(it->second);
        // The location holds the states of several levels, and only the entry of the level being
        // played matters.
        for (const auto& [index, state] : LocationStateModel::FromJson(text(locationKey)).LevelStates)
            if (index == level->LevelIndex) c.completed = state == ELevelState::Completed;
        // An entry counts as a solved word once its CurrentState has no '*' left: "A*T" would
        // still be open, "ART" would count.
        if (const std::string state = text("en_last_saved_level_state"); !state.empty())
            for (const auto& entry : nlohmann::json::parse(state))
                if (entry["CurrentState"].get<std::string>().find('*') == std::string::npos) ++c.savedWords;
        commits.push_back(c);
    });

    for (const std::u32string& word : level->Words) {
        DragWord(word);
        world.Advance(2);
        // A story opened by the last word would lie in the way of the next drag, so it is played
        // to its end first.
        Vantor::Testing::FinishNarratives(world);
    }
    world.Advance(3);
    // The hook works on this test's local variables by reference, so it is taken off before they
    // are read and before they go out of scope.
    world.Prefs().SetOnCommit(nullptr);
    // With no commits the loop below would check nothing and pass.
    ASSERT_FALSE(commits.empty());
    EXPECT_TRUE(commits.back().completed);
    const int words = static_cast<int>(level->Words.size());
    for (const Commit& c : commits) {
        // A completed level counts as all its words paid, whatever word state is saved beside it.
        // With, say, 1 coin a word, 10 gold and 4 words, a commit with two saved words must hold
        // 102 coins, and one with the completion must hold 114.
        const int paidWords = c.completed ? words : c.savedWords;
        EXPECT_EQ(c.coins, 100 + perWord * paidWords + (c.completed ? level->Gold : 0))
            << "saved words " << c.savedWords << ", completed " << c.completed;
        // The completed count has to change in the same commit as the level's state, neither
        // earlier nor later.
        EXPECT_EQ(c.completedCount, c.completed ? 1 : 0);
    }
}

TEST_F(GameplaySceneTest, TheSceneDrawsTheLevelOverTheCalmBackground) {
    if (!world.UseOffscreenRenderer(540, 960)) GTEST_SKIP() << "no offscreen renderer";
    LoadLevel("1_3");
    world.Step();
    const std::vector<std::uint8_t> rgb = world.GetRenderer().ReadPixelsRgb(nullptr);
    // Three bytes a pixel with no padding between rows, which is what the pixel lookup below
    // relies on.
    ASSERT_EQ(rgb.size(), 540u * 960u * 3u);
    if (const char* dir = std::getenv("PELLOW_SCREENSHOT_DIR"))
        engine::ImageFile::SavePngRgb(std::string(dir) + "/gameplay.png", 540, 960, rgb);
    // Bottom-left corner: the background; the picture as a whole is far from one flat colour.
    auto pixel = [&](int x, int y) { return &rgb[(size_t(y) * 540 + size_t(x)) * 3]; };
    // Rows count from the top, so row 955 of 960 lies near the bottom edge.
    const std::uint8_t* corner = pixel(4, 955);
    const engine::Color background = GameplayScenePrefab::BackgroundColor();
    // A margin of 8 in 255 allows for small colour shifts in drawing.
    EXPECT_NEAR(corner[0], background.r * 255, 8);
    EXPECT_NEAR(corner[1], background.g * 255, 8);
    EXPECT_NEAR(corner[2], background.b * 255, 8);
    int different = 0;
    // Looks at every 97th pixel, about 5344 in all, and calls it different when red and green
    // together are more than 40 away from the corner.
    for (size_t i = 0; i + 2 < rgb.size(); i += 3 * 97)
        different += std::abs(int(rgb[i]) - corner[0]) + std::abs(int(rgb[i + 1]) - corner[1]) > 40 ? 1 : 0;
    // At least a fifth of the samples, roughly 1068, has to differ, which an empty scene would not
    // reach.
    EXPECT_GT(different, int(rgb.size() / (3 * 97) / 5));
}

TEST_F(GameplaySceneTest, TheNextLetterButtonSpendsAnOwnedHintAndOpensALetter) {
    LoadLevel("1_3");
    SelectorLettersController* hub = SelectorLettersController::Instance();
    auto* button = engine::Object::FindObjectOfType<UIHintNextLetterButton>();
    ASSERT_NE(button, nullptr);
    // The test needs a hint that is already owned. Without one the tap would not show that owned
    // hints are used before coins.
    ASSERT_EQ(button->HintState(), EHintState::HAS_COUNT);
    const int owned = button->GetCount();
    const int coins = ApplicationController::PlayerDataManager().CoinsCount();
    // The whole grid status is kept, because the test does not need to know which letter the hint
    // will open.
    const auto before = hub->GetCurrentWordsStatus();
    TutorialData::FinishTutorialStep(ETutorialStep::FirstHint);  // no first-hint narrative

    world.Tap(button->GetGameObject());
    world.Advance(3);
    EXPECT_EQ(button->GetCount(), owned - 1);
    // An owned hint costs no coins.
    EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), coins);
    EXPECT_NE(hub->GetCurrentWordsStatus(), before);
    // Play has to go on once the hint has finished.
    EXPECT_FALSE(hub->IsPaused());
}

TEST_F(GameplaySceneTest, TheRandomWordButtonSolvesAWordForItsPrice) {
    LoadLevel("1_3");
    SelectorLettersController* hub = SelectorLettersController::Instance();
    auto* button = engine::Object::FindObjectOfType<UIHintWordRandomButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->InventoryItem(), EInventoryItem::WORD_RANDOM);
    ApplicationController::PlayerDataManager().SetCoinsCount(1000);
    // The balance was changed behind the button's back, so it has to work out its state again
    // before the next check.
    button->UpdateState();
    ASSERT_EQ(button->HintState(), EHintState::CAN_BUY);
    // Counts the solved words of the whole level, since the button picks the word itself.
    const auto solved = [hub] {
        int count = 0;
        for (const auto& word : hub->GetSortedWords()) count += hub->IsWordCompleted(word) ? 1 : 0;
        return count;
    };
    const int before = solved();
    world.Tap(button->GetGameObject());
    world.Advance(3);
    // Exactly one more: the hint must not solve a second word along the way.
    EXPECT_EQ(solved(), before + 1);
    EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), 1000 - button->GetCoinsPrice());
}

TEST_F(GameplaySceneTest, GrantedGhostSecondsStartFromTheButtonAndHintLetters) {
    LoadLevel("1_3");
    SelectorLettersController* hub = SelectorLettersController::Instance();
    TovinHintManager* ghost = TovinHintManager::Instance();
    ASSERT_NE(ghost, nullptr);
    ASSERT_TRUE(ghost->IsActiveAndEnabled());
    ASSERT_NE(ghost->_activateButton, nullptr);
    // Hidden until seconds are granted, so its appearance below is caused by the grant.
    EXPECT_FALSE(ghost->_activateButton->GetGameObject()->ActiveInHierarchy());
    const auto before = hub->GetCurrentWordsStatus();

    TovinHintManager::AddTovinHint(60);
    // The story has to be finished before the button can be tapped, and the count above 0 shows
    // that it did appear.
    EXPECT_GT(Vantor::Testing::FinishNarratives(world), 0);  // the ghost's first story
    ASSERT_TRUE(ghost->_activateButton->GetGameObject()->ActiveInHierarchy());
    // Compared with the status from before the grant: having the seconds must not change the grid
    // by itself.
    EXPECT_EQ(hub->GetCurrentWordsStatus(), before);  // banked, not yet running

    world.Tap(ghost->_activateButton->GetGameObject());
    // Once the player has been idle for the helper's delay a letter pulses on the grid, and the
    // ghost fades out of its way meanwhile.
    const int delay = RemoteConfigs::RemoteConfigValues::hint_tovin_idle_delay();
    ASSERT_GT(delay, 0);
    float faintest = 1;
    // Four ticks a second for delay + 3 seconds: a delay of 5 gives 32 ticks. Looking every
    // quarter second catches a fade that may be over again by the end.
    for (int tick = 0; tick < (delay + 3) * 4; ++tick) {
        world.Advance(0.25);
        faintest = std::min(faintest, ghost->_mainCanvasGroup->Alpha());
    }
    EXPECT_TRUE(ghost->IsActive());
    EXPECT_TRUE(ghost->_tovnItem->ActiveInHierarchy());
    EXPECT_LT(faintest, 0.5f);
    EXPECT_EQ(hub->GetCurrentWordsStatus(), before);  // a pulse shows the letter, it does not open it
}

namespace {

// The screen rectangle that holds every cell of the level's grid.
struct ScreenBox {
    // Starts inside out, so the first corner replaces all four values.
    float xMin = 1e9f, yMin = 1e9f, xMax = -1e9f, yMax = -1e9f;
};

// Takes the outermost corners over all cells of all words. A cell that is met twice, as where
// words cross, changes nothing.
ScreenBox CellsOnScreen(UIBaseWordsGrid* grid) {
    ScreenBox box;
    for (const auto& [word, cells] : grid->CurrentWords())
        for (UILetterCell* cell : cells)
            for (const engine::Vector3& corner : cell->RectTransform()->GetWorldCorners()) {
                box.xMin = std::min(box.xMin, corner.x);
                box.yMin = std::min(box.yMin, corner.y);
                box.xMax = std::max(box.xMax, corner.x);
                box.yMax = std::max(box.yMax, corner.y);
            }
    return box;
}

}  // namespace

TEST_F(GameplaySceneTest, AResizedWindowLaysTheGridOutInItsAreaAndResizingBackRestoresIt) {
    // Both layouts go through the same sizes, since a list and a crossword fill the area
    // differently.
    for (const char* id : {"1_3", "1_4"}) {  // a plain list and a crossword
        SCOPED_TRACE(id);
        LoadLevel(id);
        world.Advance(0.5);
        UIBaseWordsGrid* grid = SelectorLettersController::Instance()->CurrentWordsGrid();
        ASSERT_NE(grid, nullptr);
        const ScreenBox first = CellsOnScreen(grid);
        // The last size has to be the one the window began with. The comparison with the first box
        // depends on it, and so does the second level, which starts at whatever size the first one
        // left.
        for (const auto& [width, height] : std::vector<std::pair<int, int>>{{720, 480}, {450, 1100}, {1080, 1920}}) {
            engine::Screen::SetSize(width, height);
            world.Advance(0.5);
            const ScreenBox now = CellsOnScreen(grid);
            // Inside the grid's area on the screen, and centred in it.
            const auto area = grid->GetGameObject()->GetRectTransform()->GetWorldCorners();
            // Corner 0 holds the low x and y of the area and corner 2 the high ones. Half a unit
            // is allowed for rounding.
            EXPECT_GE(now.xMin, area[0].x - 0.5f) << width << "x" << height;
            EXPECT_GE(now.yMin, area[0].y - 0.5f) << width << "x" << height;
            EXPECT_LE(now.xMax, area[2].x + 0.5f) << width << "x" << height;
            EXPECT_LE(now.yMax, area[2].y + 0.5f) << width << "x" << height;
            // The sum of the two edges is twice the centre, so a margin of 2 lets the centre be
            // off by 1. Only the horizontal centre is checked.
            EXPECT_NEAR(now.xMin + now.xMax, area[0].x + area[2].x, 2.0f) << width << "x" << height;
        }
        const ScreenBox back = CellsOnScreen(grid);
        // All four edges are compared, so a grid of the right size in the wrong place fails too.
        EXPECT_NEAR(back.xMin, first.xMin, 0.5f);
        EXPECT_NEAR(back.yMin, first.yMin, 0.5f);
        EXPECT_NEAR(back.xMax, first.xMax, 0.5f);
        EXPECT_NEAR(back.yMax, first.yMax, 0.5f);
    }
}

TEST_F(GameplaySceneTest, TheSharedPictureIsTheScreenAsThePlayerSeesIt) {
    if (!world.UseOffscreenRenderer(540, 960)) GTEST_SKIP() << "no offscreen renderer";
    LoadLevel("1_3");
    CamerasController* cameras = CamerasController::Instance();
    ASSERT_NE(cameras, nullptr);
    // Both cameras are passed, so that the picture can hold what either of them draws.
    GameplayLinks::showSharing({cameras->GetGameCamera(), cameras->GetUICamera()});
    world.Advance(1);
    ScreenSharingUI* popup = ScreenSharingUI::Instance();
    ASSERT_NE(popup, nullptr);
    engine::GameObject* share = popup->GetTransform()->Find("Main/Panel/ShareButton")->GetGameObject();
    world.Tap(share);
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgb;
    // Read straight after the tap: the file has to be complete by then, with no further frames.
    ASSERT_TRUE(engine::ImageFile::LoadPngRgb(
        (engine::Application::TemporaryCachePath() / ScreenSharingUI::ScreenshotFileName).string(), w, h, rgb));
    // Half of the 540x960 screen in each direction.
    EXPECT_EQ(w, 270);
    EXPECT_EQ(h, 480);
    // The wheel, the grid and the buttons are in it: far from one flat colour.
    std::map<int, int> colours;
    // Keeps the top five bits of each channel, so nearly equal shades share one entry. For example
    // (255, 128, 7) becomes 31 << 10 | 16 << 5 | 0 = 32256.
    for (size_t i = 0; i + 2 < rgb.size(); i += 3) ++colours[(rgb[i] >> 3) << 10 | (rgb[i + 1] >> 3) << 5 | rgb[i + 2] >> 3];
    int most = 0;
    for (const auto& [colour, count] : colours) most = std::max(most, count);
    // The commonest colour may cover less than 70 percent, which is under 90720 of the 129600
    // pixels.
    EXPECT_LT(most, w * h * 7 / 10);
    EXPECT_GT(colours.size(), 50u);
}

TEST_F(GameplaySceneTest, AStoryThatComesDueDuringADragWaitsForTheReleaseAndTheWordStillCounts) {
    const LevelItemPtr level = LoadLevel("1_3");
    const std::u32string word = level->Words.front();
    // The drag is spelled out here and not left to DragWord, because the story has to come due
    // between two moves.
    std::vector<engine::Vector2> points;
    for (ILetterObject* letter : UISelectableLettersContainer::Instance()->LettersForWord(word))
        points.push_back(engine::RectTransformUtility::ScreenCenter(dynamic_cast<UISelectableLetterItem*>(letter)->GetRectTransform()));
    ASSERT_EQ(points.size(), word.size());
    world.PointerDown(points[0]);
    world.PointerMove(points[1]);
    Narratives::NarrativeController::ShowTutorialFirstTovin(nullptr);  // due now, mid-drag
    // Several frames with the finger still down give the story every chance to open too early.
    world.Step(5);
    Narratives::UINarrativeScreen* screen = Narratives::UINarrativeScreen::Instance();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsOpen());
    // Goes on from the third letter, since the first two were touched before the story came due.
    for (size_t i = 2; i < points.size(); ++i) world.PointerMove(points[i]);
    world.PointerUp(points.back());
    // A single frame after the release has to be enough for the waiting story to open.
    world.Step();
    EXPECT_TRUE(screen->IsOpen());
    world.Advance(1);
    EXPECT_TRUE(SelectorLettersController::Instance()->IsWordCompleted(word));
    // The word is solved once, although the story opened right after the release.
    EXPECT_EQ(actions.Count(EGameAction::WordSolved), 1);
}
