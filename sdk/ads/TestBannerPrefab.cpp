/*
 * Builds the banner as its own canvas holding a coloured strip with a centred label. The root
 * covers the whole screen while only the strip is drawn, and the caller activates and hides the
 * banner through the returned root.
 */
#include "sdk/ads/TestBannerPrefab.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sdk::ads {

engine::GameObject* TestBannerPrefab::Build(int heightPixels) {
    auto* root = engine::GameObject::CreateUI("TestBanner");
    root->SetActive(false);
    root->GetRectTransform()->Stretch();
    root->AddComponent<engine::Canvas>()->SetSortingOrder(SortingOrder);
    // One canvas unit per screen pixel, so the strip is as high as the SDK reports.
    root->AddComponent<engine::CanvasScaler>()->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ConstantPixelSize);
    engine::Object::DontDestroyOnLoad(root);

    auto* strip = engine::GameObject::CreateUI("Strip", root->GetTransform());
    auto* rect = strip->GetRectTransform();
    // Anchored to both bottom corners with a width difference of 0, the strip spans any screen
    // width; the pivot on its lower edge makes it grow upwards by the given height.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, static_cast<float>(heightPixels)});
    auto* image = strip->AddComponent<engine::Image>();
    image->SetColor(engine::Color::FromBytes(52, 73, 94));
    // The strip catches touches, so they do not reach the game beneath it.
    image->SetRaycastTarget(true);

    auto* labelObject = engine::GameObject::CreateUI("Label", strip->GetTransform());
    labelObject->GetRectTransform()->Stretch();
    auto* label = labelObject->AddComponent<engine::Text>();
    label->SetText("Test banner");
    // Half the strip's height but at least 8: a height of 100 gives 50, a height of 12 gives 8
    // instead of 6.
    label->SetFontSize(std::max(8, heightPixels / 2));
    label->SetColor(engine::Color::FromBytes(236, 240, 241));
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return root;
}

}  // namespace sdk::ads
