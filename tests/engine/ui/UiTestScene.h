#pragma once
// Small builders for UI tests: an overlay canvas at the 1080x1920 reference on a 1080x1920
// screen, so canvas units are screen pixels (origin bottom-left).

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"

namespace uitest {

using World = engine::testing::World;

inline engine::GameObject* MakeCanvas(int sortingOrder = 0)
{
    auto* go = engine::GameObject::CreateUI("Canvas");
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    go->AddComponent<engine::CanvasScaler>();
    engine::Canvas::ForceUpdateCanvases();
    return go;
}

// A child rect placed by its centre (canvas units from the parent's centre) and size.
inline engine::GameObject* MakeRect(engine::GameObject* parent, const char* name, engine::Vector2 centre,
                                    engine::Vector2 size)
{
    auto* go = engine::GameObject::CreateUI(name, parent->GetTransform());
    auto* rt = go->GetRectTransform();
    rt->SetAnchoredPosition(centre);
    rt->SetSizeDelta(size);
    return go;
}

inline engine::Image* MakeImage(engine::GameObject* parent, const char* name, engine::Vector2 centre,
                                engine::Vector2 size, engine::Color color = engine::Color::White())
{
    auto* image = MakeRect(parent, name, centre, size)->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

// Canvas centre on the screen.
inline engine::Vector2 Screen(engine::Vector2 canvasOffset) { return {540 + canvasOffset.x, 960 + canvasOffset.y}; }

} // namespace uitest
