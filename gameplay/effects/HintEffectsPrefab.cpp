/*
 * Builds the hint effects and their controllers from plain UI objects, discs and particle bursts.
 * A controller gets its root first, then one template registered under all the items it serves;
 * its pools are made from these on the first play. Each template also carries a builder that runs
 * the same build under another parent, which is how a further copy can be made.
 */
#include "gameplay/effects/HintEffectsPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "gameplay/effects/EffectsLook.h"

namespace Vantor::Words {

namespace {

// Items that strike single cells. An item missing from both lists has no effect, so the
// controllers' Play returns false for it.
constexpr EInventoryItem kLetterItems[] = {EInventoryItem::LETTER_NEXT,        EInventoryItem::LETTER_NEXT_ALL_CELLS,
                                           EInventoryItem::LETTER_RANDOM,      EInventoryItem::LETTER_RANDOM_ALL_CELLS,
                                           EInventoryItem::LETTER_SELECT,      EInventoryItem::LETTER_NEXT_SPECIAL,
                                           EInventoryItem::LETTERS_OF_WORDS};
// Items that send the plane along a word.
constexpr EInventoryItem kWordItems[] = {EInventoryItem::WORD_NEXT, EInventoryItem::WORD_RANDOM,
                                         EInventoryItem::WORD_SELECT, EInventoryItem::DEV_WORD_NEXT,
                                         EInventoryItem::DEV_WORD_RANDOM};

// A plain circle for the glows and bodies; it takes no raycasts, so taps pass through to the cells
// beneath.
engine::Image* Disc(engine::Transform* parent, const char* name, float diameter, engine::Color color) {
    auto* object = engine::GameObject::CreateUI(name, parent);
    object->GetRectTransform()->SetSizeDelta({diameter, diameter});
    auto* image = object->AddComponent<engine::Image>();
    image->SetShape(engine::Image::Shape::Circle);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

LightningCellEffect* HintEffectsPrefab::BuildLightning(engine::Transform* parent) {
    auto* top = engine::GameObject::CreateUI("LightningCellEffect", parent);
    top->GetRectTransform()->SetSizeDelta({0, 0});
    top->SetActive(false);  // wired before it wakes
    auto* root = engine::GameObject::CreateUI("Root", top->GetTransform());
    root->GetRectTransform()->Stretch();
    Disc(root->GetTransform(), "Flash", 60, engine::Color(1, 1, 1, 0.6f));
    // These sparks live 0.3 to 0.5 seconds and leave at speeds from 210 to 420.
    engine::ParticleSystem* sparks =
        EffectsLook::Burst(root->GetTransform(), "Sparks", EffectsLook::Spark(), 24, 0.5f, 420, 16);
    // The receiver sits on the same object as the particle system it serves.
    auto* receiver = sparks->GetGameObject()->AddComponent<Extensions::ParticleSystemEventReceiver>();
    auto* effect = top->AddComponent<LightningCellEffect>();
    effect->Setup(root, top->GetRectTransform(), sparks, receiver, nullptr, nullptr);
    // Up to a quarter of a second of random wait, so cells struck by one hint do not all flash
    // together.
    effect->SetStartDelay({0, 0.25f});
    // The builder captures nothing and calls BuildLightning again, so a copy is wired like the
    // template and has a builder of its own.
    top->SetBuilder([](engine::Transform* p) { return BuildLightning(p)->GetGameObject(); });
    top->SetActive(true);
    return effect;
}

PlaneBoosterFlier* HintEffectsPrefab::BuildPlane(engine::Transform* parent) {
    auto* top = engine::GameObject::CreateUI("PlaneBoosterFlier", parent);
    top->GetRectTransform()->SetSizeDelta({0, 0});
    auto* plane = engine::GameObject::CreateUI("Plane", top->GetTransform());
    auto* canvas = plane->AddComponent<engine::CanvasGroup>();
    // The count of 0 leaves the burst empty. The loop and the rate set below make it a steady
    // stream instead: at 70 a second and a life of at most 0.45 seconds, about 31 particles are
    // alive at once.
    engine::ParticleSystem* trail =
        EffectsLook::Burst(plane->GetTransform(), "Trail", EffectsLook::Gold(), 0, 0.45f, 40, 18);
    trail->SetLooping(true);
    trail->SetRateOverTime(70);
    // In world space the particles stay where they were emitted while the plane moves on, which is
    // what draws the trail; in local space they would travel with it.
    trail->SetSimulationSpace(engine::ParticleSystem::SimulationSpace::World);
    auto* container = engine::GameObject::CreateUI("Container", plane->GetTransform());
    engine::Transform* body = container->GetTransform();
    // The glow follows the container's size, while the body and core keep their fixed diameters.
    // The discs are added from back to front.
    Disc(body, "Glow", 110, engine::Color(1, 0.85f, 0.4f, 0.45f))->GetRectTransform()->Stretch();
    Disc(body, "Body", 70, engine::Color(1, 0.55f, 0.24f, 1));
    Disc(body, "Core", 34, engine::Color::White());
    auto* effect = top->AddComponent<PlaneBoosterFlier>();
    effect->Setup(top, plane->GetRectTransform(), container->GetRectTransform(), canvas, {trail});
    effect->SetScaleFactor(1.1f);
    top->SetBuilder([](engine::Transform* p) { return BuildPlane(p)->GetGameObject(); });
    return effect;
}

HintCellEffectController* HintEffectsPrefab::BuildCellEffects(engine::Transform* parent) {
    auto* root = engine::GameObject::CreateUI("HintCellEffectController", parent);
    root->GetRectTransform()->Stretch();
    auto* controller = root->AddComponent<HintCellEffectController>();
    controller->SetRootRectTransform(root->GetRectTransform());
    LightningCellEffect* lightning = BuildLightning(root->GetTransform());
    // The items share one template, but CheckPoolManagers still makes a pool for each, so a copy
    // must go back under the item it was taken for.
    for (const EInventoryItem item : kLetterItems) controller->SetEffect(item, lightning);
    return controller;
}

HintWordEffectController* HintEffectsPrefab::BuildWordEffects(engine::Transform* parent) {
    auto* root = engine::GameObject::CreateUI("HintWordEffectController", parent);
    root->GetRectTransform()->Stretch();
    auto* controller = root->AddComponent<HintWordEffectController>();
    controller->SetRootRectTransform(root->GetRectTransform());
    PlaneBoosterFlier* plane = BuildPlane(root->GetTransform());
    // The template is only a source of copies and stays hidden; the controller's Play activates
    // the copy it takes.
    plane->GetGameObject()->SetActive(false);
    for (const EInventoryItem item : kWordItems) controller->SetEffect(item, plane);
    return controller;
}

}  // namespace Vantor::Words
