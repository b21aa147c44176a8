// The combo label: colours and terms of each streak, the glow fading on a wrong word and hidden at
// a level start.
#include "ScreenWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/GameEventsManager.h"
#include "gameplay/screen/UIComboWordContainer.h"
#include "gameplay/screen/UIComboWordEffect.h"

using namespace Vantor;
using namespace Vantor::Words;
using UI::EScreenState;

namespace {

// Sends word streaks to the combo label and to the glow, and checks what each shows as time
// passes. The fixture builds both under one canvas and gives each its parts while its holder is
// still inactive. It then activates the holders and steps one frame, after which both are hidden
// and ready. The label runs a timed flash for each streak above one, while the glow moves through
// OPEN, CLOSING and CLOSE and stays on until a wrong word or a level start. The four colours
// differ, so a wrong pick is noticed.
const engine::Color C1{1, 0, 0, 1}, C2{0, 1, 0, 1}, C3{0, 0, 1, 1}, C4{1, 1, 0, 1};

class ComboWordsTest : public ScreenTesting::ScreenTest {
protected:
    ComboWordsTest() {
        engine::Transform* canvas = MakeCanvas();
        auto* holder = engine::GameObject::CreateUI("Combo", canvas);
        // Inactive until Setup has run, so that the component does not start without its label,
        // texts and colours.
        holder->SetActive(false);
        label = engine::GameObject::CreateUI("Label", holder->GetTransform());
        labelGroup = label->AddComponent<engine::CanvasGroup>();
        auto* back = label->AddComponent<engine::Image>();
        auto* text = engine::GameObject::CreateUI("Text", label->GetTransform())->AddComponent<engine::Text>();
        combo = holder->AddComponent<UIComboWordContainer>();
        // The last pair is the place below the resting point from which the label slides in.
        combo->Setup({label, labelGroup, text, back, {C1, C2, C3, C4}, {0, -200}});
        holder->SetActive(true);

        auto* glowHolder = engine::GameObject::CreateUI("Glow", canvas);
        glowHolder->SetActive(false);
        glow = engine::GameObject::CreateUI("GlowRoot", glowHolder->GetTransform());
        glowGroup = glow->AddComponent<engine::CanvasGroup>();
        effect = glowHolder->AddComponent<UIComboWordEffect>();
        effect->Setup(glow, glowGroup, {});
        glowHolder->SetActive(true);
        world.Step();
    }

    static void Streak(int value) { GameEventsManager::LogActionHandler(EGameAction::Word_Combo, value); }

    engine::GameObject* label = nullptr;
    engine::CanvasGroup* labelGroup = nullptr;
    engine::GameObject* glow = nullptr;
    engine::CanvasGroup* glowGroup = nullptr;
    UIComboWordContainer* combo = nullptr;
    UIComboWordEffect* effect = nullptr;
};

}  // namespace

TEST_F(ComboWordsTest, EachStreakAboveOneFlashesItsColourAndTermWhileTheGlowStaysOn) {
    EXPECT_FALSE(label->ActiveSelf());
    EXPECT_FALSE(glow->ActiveSelf());

    // A single word is no combo yet, so neither the label nor the glow may appear.
    Streak(1);
    EXPECT_FALSE(label->ActiveSelf());
    EXPECT_FALSE(glow->ActiveSelf());

    struct Case {
        int streak;
        engine::Color color;
        const char* term;
    };
    // Streaks 2 and 3 take the second and third colour, and 7 takes the last of the four. Terms
    // run further than colours, so 7 gets C4 but term 5.
    for (const Case& c : {Case{2, C2, "Game_ComboWord_2"}, Case{3, C3, "Game_ComboWord_3"},
                          Case{7, C4, "Game_ComboWord_5"}}) {
        Streak(c.streak);
        EXPECT_TRUE(label->ActiveSelf()) << c.streak;
        EXPECT_EQ(combo->BackImage()->GetColor(), c.color) << c.streak;
        EXPECT_EQ(combo->WordText()->GetText(), LocalizationManager::GetLocalization(c.term)) << c.streak;
        // Catches a lookup that merely hands back the key, which the comparison above would let
        // through.
        EXPECT_NE(combo->WordText()->GetText(), c.term);
        // Read before time moves on: the label starts at -200 and has reached 0 after 0.55
        // seconds.
        EXPECT_EQ(label->GetRectTransform()->AnchoredPosition(), engine::Vector2(0, -200));
        world.Advance(0.55);
        EXPECT_EQ(label->GetRectTransform()->AnchoredPosition(), engine::Vector2(0, 0));
        EXPECT_TRUE(glow->ActiveSelf());
        EXPECT_EQ(effect->State(), EScreenState::OPEN) << c.streak;
    }
    // 0.55 seconds of the last flash have already run, so this reaches 3.05.
    world.Advance(2.5);  // the last flash ends three seconds after it began
    EXPECT_FALSE(label->ActiveSelf());
    EXPECT_TRUE(glow->ActiveSelf());
}

TEST_F(ComboWordsTest, AWrongWordFadesTheGlowAndLeavesTheLabelToFinish) {
    Streak(2);
    world.Advance(0.6);
    Streak(0);
    EXPECT_EQ(effect->State(), EScreenState::CLOSING);
    // The label's flash is 0.6 + 0.55 = 1.15 seconds old here, well inside its three seconds, so
    // it must still be visible after the glow has gone.
    world.Advance(0.55);
    EXPECT_EQ(effect->State(), EScreenState::CLOSE);
    EXPECT_FALSE(glow->ActiveSelf());
    EXPECT_TRUE(label->ActiveSelf());
}

TEST_F(ComboWordsTest, ALevelStartHidesTheGlowAtOnce) {
    Streak(3);
    world.Advance(0.2);
    GameEventsManager::LogActionHandler(EGameAction::Level_Start, std::make_shared<LevelItem>());
    // Checked without advancing time, so a glow that merely began to fade would fail here.
    EXPECT_FALSE(glow->ActiveSelf());
    EXPECT_EQ(glowGroup->Alpha(), 0.0f);
}

TEST_F(ComboWordsTest, ALabelWithoutColoursNeverReacts) {
    auto* holder = engine::GameObject::CreateUI("Bare", MakeCanvas());
    holder->SetActive(false);
    auto* bareLabel = engine::GameObject::CreateUI("Label", holder->GetTransform());
    auto* bare = holder->AddComponent<UIComboWordContainer>();
    // No colours, no text and no background image: a reaction to a streak would have nothing to
    // work with.
    bare->Setup({bareLabel, bareLabel->AddComponent<engine::CanvasGroup>(), nullptr, nullptr, {}, {}});
    holder->SetActive(true);
    world.Step();
    Streak(4);
    EXPECT_TRUE(bareLabel->ActiveSelf());  // untouched: never hidden, never flashed
    EXPECT_FALSE(bare->Enabled());
}
