/*
 * Builds the effects layer in code: a holder with a dimming layer and an effects layer, each on
 * its own canvas, and two coin effects that differ in count and length. The holder stays inactive
 * until the manager has its references, because the manager's Awake uses them to hide both layers.
 */
#include "gameplay/effects/EffectsManagerPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "gameplay/effects/EffectParticlesItem.h"
#include "gameplay/effects/EffectsLook.h"

namespace Vantor::Words {

namespace {

// Overriding the sorting lets the layer take its own order instead of its parent canvas's.
engine::Canvas* LayerCanvas(engine::GameObject* layer, int order) {
    layer->GetRectTransform()->Stretch();
    auto* canvas = layer->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    return canvas;
}

// The item sits on the outer object and the particles under an inner root, so hiding the root
// between plays leaves the item itself active.
EffectParticlesItem* CoinsEffect(engine::Transform* parent, const char* name, int coins, float seconds) {
    auto* object = engine::GameObject::CreateUI(name, parent);
    object->GetRectTransform()->Stretch();
    auto* root = engine::GameObject::CreateUI("Root", object->GetTransform());
    root->GetRectTransform()->Stretch();
    engine::ParticleSystem* shower =
        EffectsLook::Burst(root->GetTransform(), "Coins", EffectsLook::Gold(), coins, seconds, 900, 44);
    // Gravity turns the burst into a shower: a coin thrown straight up at the top speed of 900
    // rises for about 0.64 seconds (900 / 1400), then falls.
    shower->SetGravity({0, -1400, 0});
    // The sparks live at most 0.7 of the effect's time, 0.84 of 1.2 seconds for the small one, so
    // they fade before the coins.
    engine::ParticleSystem* sparks =
        EffectsLook::Burst(root->GetTransform(), "Sparks", EffectsLook::Spark(), coins, seconds * 0.7f, 600, 14);
    root->SetActive(false);
    auto* item = object->AddComponent<EffectParticlesItem>();
    item->Setup(root, seconds, {shower, sparks});
    return item;
}

}  // namespace

EffectsManager* EffectsManagerPrefab::Build(engine::Transform* parent) {
    auto* holder = engine::GameObject::CreateUI("EffectsManager", parent);
    holder->GetRectTransform()->Stretch();
    holder->SetActive(false);  // wired before it wakes

    auto* fade = engine::GameObject::CreateUI("Fade", holder->GetTransform());
    // One below the effects canvas, 799 against 800, so the coins are drawn over the dimming.
    engine::Canvas* fadeCanvas = LayerCanvas(fade, SortingOrder - 1);
    auto* fadeGroup = fade->AddComponent<engine::CanvasGroup>();
    auto* dim = fade->AddComponent<engine::Image>();
    dim->SetColor(engine::Color(0, 0, 0, 0.5f));

    auto* layer = engine::GameObject::CreateUI("Effects", holder->GetTransform());
    engine::Canvas* canvas = LayerCanvas(layer, SortingOrder);
    EffectParticlesItem* small = CoinsEffect(layer->GetTransform(), "Coins2", 24, 1.2f);
    EffectParticlesItem* large = CoinsEffect(layer->GetTransform(), "Coins3", 48, 1.5f);

    auto* manager = holder->AddComponent<EffectsManager>();
    manager->Setup(layer, canvas, fade, fadeCanvas, fadeGroup);
    manager->SetEffect(EEffect::COINS_2, small);
    manager->SetEffect(EEffect::COINS_3, large);
    holder->SetActive(true);
    return manager;
}

}  // namespace Vantor::Words
