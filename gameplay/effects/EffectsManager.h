#pragma once
#include <functional>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/MonoBehaviourSingleton.h"
#include "gameplay/effects/EEffect.h"
#include "gameplay/effects/IEffectItem.h"

namespace Vantor::Words {

// Plays full-screen effects (the coin rewards) by their id on an effects layer of their own.
class EffectsManager : public MonoBehaviourSingleton<EffectsManager> {
public:
    // Nothing, and no callback, for an id without an effect.
    virtual void Play(EEffect effect, std::function<void()> callback);

    bool IsLayerShown() const { return _mainGameObject && _mainGameObject->ActiveSelf(); }

    // Wiring, as the scene sets it.
    void Setup(engine::GameObject* mainGameObject, engine::Canvas* mainCanvas, engine::GameObject* fadeGameObject,
               engine::Canvas* fadeCanvas, engine::CanvasGroup* fadeCanvasGroup);
    void SetEffect(EEffect effect, IEffectItem* item) { _effects[effect] = item; }

protected:
    void Awake() override;

private:
    static void ShowLayer(engine::GameObject* layer, engine::Canvas* canvas, bool shown);

    engine::Ref<engine::GameObject> _mainGameObject;
    engine::Ref<engine::Canvas> _mainCanvas;
    engine::Ref<engine::GameObject> _fadeGameObject;
    engine::Ref<engine::Canvas> _fadeCanvas;
    engine::Ref<engine::CanvasGroup> _fadeCanvasGroup;
    std::map<EEffect, engine::Ref<IEffectItem>> _effects;
};

}  // namespace Vantor::Words
