#include "foundation/ui/BannerHeight.h"

#include "engine/platform/Screen.h"
#include "services/AdsManager.h"

namespace Vantor::UI {

float BannerHeight::InCanvasUnits(const engine::CanvasScaler* canvasScaler) {
    const float pixels = AdsManager::GetBannerHeight();
    const int screenWidth = engine::Screen::Width();
    if (!canvasScaler || screenWidth <= 0) return pixels;
    return pixels * canvasScaler->ReferenceResolution().x / static_cast<float>(screenWidth);
}

}  // namespace Vantor::UI
