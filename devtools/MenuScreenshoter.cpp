/*
 * Renders a camera into an off-screen texture and saves the pixels as a PNG. A request only sets a
 * flag; LateUpdate picks it up, or the key press, and calls TakeShot, which does all the work at
 * once within that frame.
 */
#include "devtools/MenuScreenshoter.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Input.h"
#include "foundation/GameLog.h"

namespace Vantor {

std::string MenuScreenshoter::ScreenShotName(int width, int height) {
    return fmt::format("{0}/../screen_{1}x{2}_{3}.png", engine::Application::PersistentDataPath().string(), width,
                       height, engine::Clock::Now().ToString("yyyy-MM-dd_HH-mm-ss"));
}

void MenuScreenshoter::LateUpdate() {
    if (!takeHiResShot && !engine::Input::GetKeyDown(engine::KeyCode::K)) return;
    // Cleared before the shot, so a request is used up even when TakeShot returns early for want
    // of a camera, a renderer or a positive size.
    takeHiResShot = false;
    TakeShot();
}

void MenuScreenshoter::TakeShot() {
    engine::Renderer* renderer = engine::Renderer::Current();
    if (!camera || !renderer || resWidth <= 0 || resHeight <= 0) return;
    auto target = std::make_shared<engine::RenderTexture>(resWidth, resHeight);
    camera->SetTargetTexture(target);
    camera->Render();
    // The pixels are read after the render and while the local pointer still holds the texture;
    // the camera is then detached so that it no longer draws into it.
    const std::vector<std::uint8_t> rgb = renderer->ReadPixelsRgb(target.get());
    camera->SetTargetTexture(nullptr);
    const std::string path = ScreenShotName(resWidth, resHeight);
    if (!engine::ImageFile::SavePngRgb(path, resWidth, resHeight, rgb)) {
        _lastShotPath.clear();
        GameLog::LogWarning("MenuScreenshoter -> TakeHiResShot -> cannot write '{0}'", path);
        return;
    }
    _lastShotPath = path;
    GameLog::Log("Took screenshot to: {0}", path);
}

}  // namespace Vantor
