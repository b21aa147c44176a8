/*
 * Keeps running tint fades in one static list shared by all graphics, and decides whether a screen
 * point hits a graphic. CrossFadeColor puts an entry in the list, UpdateCrossFades advances the
 * entries by the frame's time and drops finished ones, and OnDisable removes the graphic's own.
 * Colour and tint stay separate, so a fade leaves the colour set by SetColor alone.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// A running fade; the Ref lets it outlive its graphic, after which the entry is skipped and
// erased.
struct CrossFade
{
    Ref<Graphic> graphic;
    Color from;
    Color to;
    float duration;
    float elapsed;
    bool unscaled;
};

std::vector<CrossFade>& Fades()
{
    static std::vector<CrossFade> fades;
    return fades;
}

// Also clears entries whose graphic is gone. Calling it before each new fade keeps two fades from
// writing the same tint.
void StopFade(const Graphic* graphic)
{
    std::erase_if(Fades(), [&](const CrossFade& f) { return f.graphic.Get() == graphic || !f.graphic; });
}
} // namespace

void Graphic::SetColor(Color color)
{
    if (color.r == color_.r && color.g == color_.g && color.b == color_.b && color.a == color_.a)
        return;
    color_ = color;
    ChangeTracker::MarkVisible(GetTransform());
}

void Graphic::SetAlpha(float alpha)
{
    Color c = color_;
    c.a = alpha;
    SetColor(c);
}

Canvas* Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(true); }

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha)
{
    StopFade(this);
    // Without useAlpha the fade ends at the alpha the tint has now.
    if (!useAlpha)
        target.a = tint_.a;
    // Applied at once, so a listed fade has a duration above zero, which the division in
    // UpdateCrossFades relies on.
    if (duration <= 0 || !IsActiveAndEnabled()) {
        tint_ = target;
        ChangeTracker::MarkVisible(GetTransform());
        return;
    }
    Fades().push_back({Ref<Graphic>(this), tint_, target, duration, 0, ignoreTimeScale});
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale)
{
    Color target = tint_;
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

void Graphic::UpdateCrossFades(float deltaTime, float unscaledDeltaTime)
{
    auto fades = Fades();  // a copy: applying a tint may start another fade
    for (CrossFade& f : fades) {
        Graphic* g = f.graphic.Get();
        if (!g)
            continue;
        f.elapsed += f.unscaled ? unscaledDeltaTime : deltaTime;
        g->tint_ = Color::Lerp(f.from, f.to, f.elapsed / f.duration);
        ChangeTracker::MarkVisible(g->GetTransform());
    }
    std::erase_if(fades, [](const CrossFade& f) { return !f.graphic || f.elapsed >= f.duration; });
    Fades() = std::move(fades);
}

// The tint stays at the value the fade had reached.
void Graphic::OnDisable() { StopFade(this); }

bool Graphic::Raycast(Vector2 screenPoint, Camera* eventCamera) const
{
    if (!RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), screenPoint, eventCamera))
        return false;
    if (!CanvasGroup::CombinedBlocksRaycasts(GetTransform()))
        return false;
    // Enabled filters on the object and all its parents must accept the point; one refusal rejects
    // the hit.
    for (const Transform* t = GetTransform(); t; t = t->Parent()) {
        for (const auto& component : t->GetGameObject()->Components()) {
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component.get());
            if (!filter)
                continue;
            if (auto* behaviour = dynamic_cast<const Behaviour*>(component.get()); behaviour && !behaviour->Enabled())
                continue;
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera))
                return false;
        }
    }
    return true;
}

} // namespace engine
