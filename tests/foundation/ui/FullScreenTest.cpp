// Full screens and lazy windows: show and hide states, disabling, the registry, and the real screen
// built on the first show.
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "foundation/ui/IResourcesPopupScreen.h"
#include "foundation/ui/IResourcesScreen.h"
#include "foundation/ui/ScreenSingleton.h"

using namespace Vantor;
using namespace Vantor::UI;
using S = EScreenState;

namespace {

// Drives a full screen, and a lazy variant that is built from a registered path, through real
// engine objects. Most roots are put together while inactive and then activated, so that
// activation meets components whose references are already set. The first group calls Show, Hide
// and SetEnabled on one screen and reads back its state, its content object and a log of state
// changes. The second group registers builders, creates wrappers that hold a path, and compares
// what Instance() returns before and after the first show.
class MenuScreen : public ScreenSingleton<MenuScreen> {};

class FullScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = engine::GameObject::CreateUI("Menu");
        root->SetActive(false);
        main = engine::GameObject::CreateUI("Content", root->GetTransform());
        screen = root->AddComponent<MenuScreen>();
        // This is the object that showing and hiding switch on and off; the root stays active, so
        // the component keeps running while the screen is closed.
        screen->SetMainGameObject(main);
        // Attached before the activation below, so the log can also catch changes reported during
        // start-up. A test that compares the whole log has to clear it first.
        screen->onScreenStateChange.Add(&log, &Testing::StateLog::On);
        root->SetActive(true);
    }

    // Members are destroyed in reverse order of declaration, so this one has to stay above the
    // world.
    Testing::StateLog log;  // outlives the world, which switches the screen off as it ends
    Testing::UiWorld world;
    engine::GameObject* root = nullptr;
    engine::GameObject* main = nullptr;
    MenuScreen* screen = nullptr;
};

}  // namespace

TEST_F(FullScreenTest, ShowAndHideWalkTheStatesAndTheHideCallbackRunsAtClose) {
    EXPECT_EQ(screen->ScreenState(), S::CLOSE);
    // Nothing in SetUp switches the content off; activating a closed screen did it.
    EXPECT_FALSE(main->ActiveSelf());
    log.states.clear();

    int hides = 0;
    screen->Show();
    // Show has already finished here, as a full screen opens within the call and needs no frame
    // step. The callback is still in time because it belongs to the next hide.
    screen->OnHide([&] { ++hides; });
    EXPECT_EQ(screen->ScreenState(), S::OPEN);
    EXPECT_TRUE(main->ActiveSelf());
    screen->Hide();
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(main->ActiveSelf());
    // Comparing the whole list also catches a state that is reported twice or out of order.
    EXPECT_EQ(log.states, (std::vector<S>{S::OPENING, S::OPEN, S::CLOSING, S::CLOSE}));

    screen->Show();
    screen->Hide();
    EXPECT_EQ(hides, 1);  // dropped after its cycle
}

TEST_F(FullScreenTest, DisablingAnOpenScreenClosesIt) {
    screen->Show();
    screen->SetEnabled(false);
    EXPECT_EQ(screen->ScreenState(), S::CLOSE);
    EXPECT_FALSE(main->ActiveSelf());
}

TEST_F(FullScreenTest, TheRegistryKnowsItsScreenWithoutSearching) {
    EXPECT_TRUE(MenuScreen::HasInstance());
    EXPECT_EQ(MenuScreen::Instance(), screen);
    // The immediate form is needed because the registry is read on the next line, without a frame
    // in between.
    engine::Object::DestroyImmediate(root);
    EXPECT_FALSE(MenuScreen::HasInstance());
    EXPECT_EQ(MenuScreen::Instance(), nullptr);
}

namespace {

class LazyScreen : public IResourcesScreen<LazyScreen> {};
class LazyPopup : public IResourcesPopupScreen<LazyPopup> {};

constexpr const char* ScreenPath = "Tests/LazyScreen";
constexpr const char* PopupPath = "Tests/LazyPopup";

// Serves both ways a real screen appears: as the builder behind ScreenPath, with the wrapper as
// parent, and called directly with a null parent for a screen placed in the scene.
engine::GameObject* BuildLazyScreen(engine::Transform* parent) {
    auto* root = engine::GameObject::CreateUI("LazyScreen", parent);
    auto* content = engine::GameObject::CreateUI("Content", root->GetTransform());
    root->AddComponent<LazyScreen>()->SetMainGameObject(content);
    return root;
}

engine::GameObject* BuildLazyPopup(engine::Transform* parent) {
    Testing::PopupParts parts;
    // The two flags ask for a backdrop and for hiding the banner; the banner test below depends on
    // the second.
    Testing::BuildPopup<LazyPopup>(parts, "LazyPopup", true, true, parent);
    return parts.root;
}

class LazyWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefabs::Register(ScreenPath, BuildLazyScreen);
        engine::Prefabs::Register(PopupPath, BuildLazyPopup);
    }

    template <typename W>
    W* Wrapper(const char* path) {
        // The path is set while the object is inactive, so activation already sees a wrapper and
        // not an ordinary window.
        auto* go = engine::GameObject::CreateUI(std::string("Wrapper ") + path);
        go->SetActive(false);
        auto* wrapper = go->AddComponent<W>();
        wrapper->SetResourcesPath(path);
        go->SetActive(true);
        return wrapper;
    }

    Testing::UiWorld world;
};

}  // namespace

TEST_F(LazyWindowTest, TheFirstShowBuildsTheRealScreenAndLaterCallsReachIt) {
    LazyScreen* wrapper = Wrapper<LazyScreen>(ScreenPath);
    // The wrapper's component is off after activation, yet it is registered and still takes direct
    // calls.
    EXPECT_FALSE(wrapper->Enabled());
    EXPECT_EQ(LazyScreen::Instance(), wrapper);
    wrapper->Hide();  // nothing loaded yet
    EXPECT_EQ(wrapper->GetTransform()->ChildCount(), 0);

    wrapper->Show();
    // Read again on purpose: loading moved the registration from the wrapper to the real screen.
    LazyScreen* real = LazyScreen::Instance();
    ASSERT_NE(real, wrapper);
    EXPECT_FALSE(real->IsResourcesWrapper());
    EXPECT_EQ(real->GetTransform()->Parent(), wrapper->GetTransform());
    EXPECT_EQ(real->ScreenState(), S::OPEN);

    // Goes through the old pointer, so code that kept the wrapper from before the load still
    // controls the real screen.
    wrapper->Hide();
    EXPECT_EQ(real->ScreenState(), S::CLOSE);
    wrapper->Show();
    // A count of 2 would mean that the second show had loaded another copy.
    EXPECT_EQ(wrapper->GetTransform()->ChildCount(), 1);
}

TEST_F(LazyWindowTest, APlacedRealScreenTakesOverTheRegistrationAndAPlacedPopupDoesNot) {
    Wrapper<LazyScreen>(ScreenPath);
    auto* placedScreen = BuildLazyScreen(nullptr)->GetComponent<LazyScreen>();
    EXPECT_EQ(LazyScreen::Instance(), placedScreen);

    // Same order as for the screen, wrapper first and real window second, but here the earlier
    // registration holds.
    LazyPopup* popupWrapper = Wrapper<LazyPopup>(PopupPath);
    BuildLazyPopup(nullptr);
    EXPECT_EQ(LazyPopup::Instance(), popupWrapper);
}

TEST_F(LazyWindowTest, APopupWrapperNeverHidesItselfOrTouchesTheBanner) {
    AdsManagerTestAccess::SetBanner(true, false);
    LazyPopup* wrapper = Wrapper<LazyPopup>(PopupPath);
    EXPECT_TRUE(wrapper->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(AdsManager::IsHideBanner());

    // Neither animated nor forced, so the popup is already OPEN when the call returns.
    wrapper->Show(false, false);
    LazyPopup* real = LazyPopup::Instance();
    ASSERT_NE(real, wrapper);
    EXPECT_EQ(real->ScreenState(), S::OPEN);
    EXPECT_TRUE(AdsManager::IsHideBanner());  // the real popup hides it
    // One and not two: the wrapper is not counted beside the popup it loaded.
    EXPECT_EQ(IPopupScreen::BannerHidingPopups(), 1);
}
