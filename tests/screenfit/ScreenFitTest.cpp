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
#include "shell/UIMenuScreen.h"
#include "shell/UISettingsScreen.h"
#include "store/UIShopScreen.h"
#include "tests/shell/ShellWorld.h"

using namespace Vantor;
using Vantor::Testing::ShellWorld;

namespace {

struct WindowSize {
    int width, height;
};
constexpr WindowSize Sizes[] = {{540, 960}, {720, 900}, {720, 480}, {450, 1100}};

class ScreenFitTest : public ::testing::Test {
protected:
    void Start(ELanguage language) {
        language_ = language;
        LocalizationManager::ResetForTests();
        engine::Application::SetSystemLanguage(language == ELanguage::Russian ? engine::SystemLanguage::Russian
                                                                            : engine::SystemLanguage::English);
        pictures_ = std::getenv("PELLOW_SCREENSHOT_DIR") ? std::getenv("PELLOW_SCREENSHOT_DIR") : "";
        world.EnterMenu();
        world.Advance(1.5);
        ASSERT_EQ(LocalizationManager::CurrentLanguage(), language);
    }

    // The screen as it stands, checked at every window size in turn.
    void CheckEverySize(const std::string& what) {
        for (const WindowSize& size : Sizes) {
            if (pictures_.empty() || !world.UseOffscreenRenderer(size.width, size.height))
                engine::Screen::SetSize(size.width, size.height);
            world.Step(2);
            const std::vector<std::string> faults = Testing::ScreenFit::Check(size.width, size.height);
            std::string list;
            for (const std::string& fault : faults) list += "\n  " + fault;
            EXPECT_TRUE(faults.empty()) << what << " at " << size.width << "x" << size.height << " in "
                                        << (language_ == ELanguage::Russian ? "Russian" : "English") << ":" << list;
            if (!pictures_.empty()) {
                const std::string file = pictures_ + "/" + what + "_" + (language_ == ELanguage::Russian ? "ru" : "en") +
                                         "_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
                engine::ImageFile::SavePngRgb(file, size.width, size.height, world.GetRenderer().ReadPixelsRgb(nullptr));
            }
        }
        engine::Screen::SetSize(Sizes[0].width, Sizes[0].height);
        world.Step(2);
    }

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

    ShellWorld world;
    ELanguage language_ = ELanguage::English;
    std::string pictures_;
};

}  // namespace

TEST_F(ScreenFitTest, TheMenuAndItsWindowsFitInEnglish) {
    Start(ELanguage::English);
    MenuAndItsWindows();
}

TEST_F(ScreenFitTest, TheMenuAndItsWindowsFitInRussian) {
    Start(ELanguage::Russian);
    MenuAndItsWindows();
}
