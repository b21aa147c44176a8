// The letter-select mode's overlay: entering and leaving it, and both refused while the hub is
// paused.
#include "ScreenWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/GameEventsManager.h"
#include "gameplay/screen/HintLetterSelectController.h"

using namespace Vantor;
using namespace Vantor::Words;

namespace {

// Puts a letter-select mode over a small hand-built scene and drives it with logged game actions,
// a tap on its back button and the hub's paused flag. The links installed by the constructor
// record what the mode reports back, so a test can compare its outward calls with the visible
// state of the fade, button and grid. The clock is moved in half-second steps, long enough for a
// fade to finish.
class LetterSelectModeTest : public ScreenTesting::ScreenTest {
protected:
    LetterSelectModeTest() {
        engine::Transform* canvas = MakeCanvas();
        hub = engine::GameObject::Create("Hub")->AddComponent<ScreenTesting::FakeHub>();
        auto* grid = engine::GameObject::CreateUI("Grid", canvas);
        gridCanvas = grid->AddComponent<engine::Canvas>();
        auto* root = engine::GameObject::CreateUI("LetterSelect", canvas);
        // Stays inactive until Setup has handed over the references, so the mode first becomes
        // active with them in place.
        root->SetActive(false);
        fade = engine::GameObject::CreateUI("Fade", root->GetTransform());
        auto* fadeCanvas = fade->AddComponent<engine::Canvas>();
        fadeImage = fade->AddComponent<engine::Image>();
        fade->SetActive(false);
        auto* backObject = engine::GameObject::CreateUI("Back", root->GetTransform());
        backObject->GetRectTransform()->SetAnchoredPosition({300, 600});  // clear of the dimming image
        back = backObject->AddComponent<engine::Button>();
        back->SetTargetGraphic(backObject->AddComponent<engine::Image>());
        mode = root->AddComponent<HintLetterSelectController>();
        // The 50 pairs with the 51 expected for the grid's canvas below: the lifted grid sorts one
        // step above it.
        mode->Setup({{back}, 50, fade, fadeCanvas, fadeImage, gridCanvas});
        root->SetActive(true);
        // The links are static and capture this fixture, so they must not be called once it is
        // gone.
        GameplayLinks::activateLetterSelect = [this](EInventoryItem item) { entered.push_back(item); };
        GameplayLinks::deactivateLetterSelect = [this] { ++left; };
        world.Step();
    }

    static void Enable() {
        GameEventsManager::LogActionHandler(EGameAction::LetterSelectEnable, EInventoryItem::WORD_SELECT);
    }

    ScreenTesting::FakeHub* hub = nullptr;
    engine::Canvas* gridCanvas = nullptr;
    engine::GameObject* fade = nullptr;
    engine::Image* fadeImage = nullptr;
    engine::Button* back = nullptr;
    HintLetterSelectController* mode = nullptr;
    std::vector<EInventoryItem> entered;
    int left = 0;
};

}  // namespace

TEST_F(LetterSelectModeTest, EnteringDimsAroundTheLiftedGridAndShowsTheBackButtons) {
    // The button was created active, so the mode itself must have hidden it by the end of the
    // constructor's step.
    EXPECT_FALSE(back->GetGameObject()->ActiveSelf());
    Enable();
    EXPECT_TRUE(mode->IsActive());
    EXPECT_EQ(entered, std::vector<EInventoryItem>{EInventoryItem::WORD_SELECT});
    EXPECT_TRUE(fade->ActiveSelf());
    EXPECT_TRUE(back->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(gridCanvas->OverrideSorting());
    EXPECT_EQ(gridCanvas->SortingOrder(), 51);
    EXPECT_EQ(fadeImage->GetColor().a, 0.0f);
    world.Advance(0.5);
    EXPECT_NEAR(fadeImage->GetColor().a, 0.8f, 1e-3);

    // A repeated enable must not reach the link again, so one entry stays recorded.
    Enable();  // already on
    EXPECT_EQ(entered.size(), 1u);
}

TEST_F(LetterSelectModeTest, APopupOrTheBackButtonLeavesTheModeAndFadesOut) {
    // Both ways run on one fixture, so the second pass also proves that the mode can be entered
    // again after it was left. The leave count carries over, hence way + 1.
    for (int way = 0; way < 2; ++way) {
        Enable();
        world.Advance(0.5);
        if (way == 0)
            GameEventsManager::LogActionHandler(EGameAction::Popup_Enable);
        else
            world.Tap(back->GetGameObject());
        EXPECT_FALSE(mode->IsActive()) << way;
        EXPECT_EQ(left, way + 1);
        EXPECT_FALSE(back->GetGameObject()->ActiveSelf());
        // The mode is already off here, but the image has to stay active while it fades out.
        EXPECT_TRUE(fade->ActiveSelf());
        world.Advance(0.5);
        EXPECT_FALSE(fade->ActiveSelf());
        EXPECT_FALSE(gridCanvas->OverrideSorting());
    }
}

TEST_F(LetterSelectModeTest, BothChangesAreRefusedWhileTheHubIsPaused) {
    hub->SetIsPaused(true);
    Enable();
    EXPECT_FALSE(mode->IsActive());
    hub->SetIsPaused(false);
    Enable();
    // Pausing after the mode was entered makes leaving the change that is refused.
    hub->SetIsPaused(true);
    GameEventsManager::LogActionHandler(EGameAction::LetterSelected);
    EXPECT_TRUE(mode->IsActive());
    EXPECT_EQ(left, 0);
}
