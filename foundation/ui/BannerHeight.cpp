#include "foundation/ui/BannerHeight.h"

#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "services/AdsManager.h"

namespace Vantor::UI {

float BannerHeight::InCanvasUnits(const engine::CanvasScaler* canvasScaler) {
    const float pixels = AdsManager::GetBannerHeight();
    if (!canvasScaler) return pixels;
    const float scale = canvasScaler->ComputeScaleFactor(static_cast<float>(engine::Screen::Width()),
                                                         static_cast<float>(engine::Screen::Height()));
    return scale > 0 ? pixels / scale : pixels;
}

}  // namespace Vantor::UI
