// The toast: its timing, taps, and forced and unforced shows.
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "foundation/ui/UIMessageMiniScreen.h"
#include "foundation/ui/UIMessageMiniScreenPrefab.h"

using namespace Vantor;
using namespace Vantor::UI;
using S = EScreenState;

namespace {

// Shows messages through a wrapper screen and advances the world's clock to follow the toast's
// alpha and state. SetUp registers the prefab before it builds the wrapper; Show on the wrapper
// brings up a separate toast, which becomes the Instance. Toast and Alpha are therefore used only
// after a Show. The full sequence takes 4 s: 0.5 s in, 3 s at full alpha and 0.5 s out.
class ToastTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIMessageMiniScreenPrefab::Register();
        wrapper = UIMessageMiniScreenPrefab::BuildWrapper(nullptr)->GetComponent<UIMessageMiniScreen>();
    }

    UIMessageMiniScreen* Toast() const { return UIMessageMiniScreen::Instance(); }
    float Alpha() const { return Toast()->CanvasGroup()->Alpha(); }

    Testing::UiWorld world;
    UIMessageMiniScreen* wrapper = nullptr;
};

}  // namespace

TEST_F(ToastTest, TheToastFadesInStaysThreeSecondsAndFadesOut) {
    wrapper->Show("Level locked");
    UIMessageMiniScreen* toast = Toast();
    ASSERT_NE(toast, wrapper);
    EXPECT_EQ(toast->MessageText()->GetText(), "Level locked");
    // The state is OPEN from the start, while the alpha is still 0.
    EXPECT_EQ(toast->ScreenState(), S::OPEN);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    world.Advance(0.55);
    EXPECT_NEAR(Alpha(), 1.0f, 1e-3);
    // The clock reads 3.45 s after this, just before the fade-out begins at 3.5 s. The later
    // checks fall at 3.75 s, in mid-fade, and at 4.1 s, after the end.
    world.Advance(2.9);
    EXPECT_NEAR(Alpha(), 1.0f, 1e-3);
    EXPECT_EQ(toast->ScreenState(), S::OPEN);
    world.Advance(0.3);
    EXPECT_LT(Alpha(), 1.0f);
    world.Advance(0.35);
    EXPECT_EQ(toast->ScreenState(), S::CLOSE);
    EXPECT_FALSE(toast->MainGameObject()->ActiveSelf());
}

TEST_F(ToastTest, ATapFadesItOutInHalfASecondAndALateTapDoesNothing) {
    wrapper->Show("Booster locked");
    world.Advance(1.0);
    Toast()->OnButtonClick();
    // The tap starts the fade, but the state stays OPEN until it is over: 0.3 s later the alpha is
    // in between, at 0.6 s the toast is closed.
    EXPECT_EQ(Toast()->ScreenState(), S::OPEN);
    world.Advance(0.3);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    world.Advance(0.3);
    EXPECT_EQ(Toast()->ScreenState(), S::CLOSE);

    Toast()->OnButtonClick();
    EXPECT_EQ(Toast()->ScreenState(), S::CLOSE);
}

TEST_F(ToastTest, AForcedToastRestartsTheSequenceAndAnUnforcedOneOnlyChangesTheText) {
    wrapper->Show("First");
    UIMessageMiniScreen* toast = Toast();
    world.Advance(2.0);
    toast->Show("Second", true, true);
    EXPECT_EQ(toast->MessageText()->GetText(), "Second");
    // That makes 5.7 s since the first Show, so the old sequence would have closed the toast long
    // ago.
    world.Advance(3.7);  // a whole new 4 s from here
    EXPECT_EQ(toast->ScreenState(), S::OPEN);
    world.Advance(0.5);
    EXPECT_EQ(toast->ScreenState(), S::CLOSE);

    toast->Show("Third", true, true);
    world.Advance(2.0);
    // With the last argument false only the text changes. The toast closes 4 s after "Third",
    // while a restart would keep it open until 6 s.
    toast->Show("Fourth", true, false);
    EXPECT_EQ(toast->MessageText()->GetText(), "Fourth");
    world.Advance(2.1);  // the running sequence keeps its timing
    EXPECT_EQ(toast->ScreenState(), S::CLOSE);
}
