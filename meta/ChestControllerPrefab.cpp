/*
 * Builds the chest and its reward effect object in code, from plain shapes, particle emitters and
 * animators. Build registers BuildRewardsItem under the path it also hands to the ChestController,
 * which instantiates the effects from that path when they are first needed. Both builders keep
 * their root inactive while components are added and linked, and activate it last, so that the
 * Awake methods find their fields filled.
 */
#include "meta/ChestControllerPrefab.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/ui/AnimatorEventReceiver.h"
#include "foundation/ui/ParticleSystemEventReceiver.h"
#include "meta/ChestController.h"
#include "meta/ChestRewardsItem.h"
#include "foundation/ui/UIShape.h"

namespace Vantor {

using Words::EInventoryItem;

namespace {

// A radius of 0 or less gives square corners.
engine::Image* AddShape(engine::Transform* parent, const char* name, engine::Vector2 size, engine::Vector2 position,
                        engine::Color color, float radius) {
    return UI::UIShape::Add(parent, name, size, color,
                            radius > 0 ? engine::Image::Shape::RoundedRectangle : engine::Image::Shape::Rectangle, radius,
                            position);
}

// A part that takes the look's colour; its own detail shapes sit under it.
UIChestPartItem* AddPart(engine::Transform* parent, EChestPartItem part, const char* name, engine::Vector2 size,
                         engine::Vector2 position, float radius) {
    // White is only the starting colour; Build applies a look before the chest is activated.
    engine::Image* image = AddShape(parent, name, size, position, engine::Color::White(), radius);
    // Gives the part one opacity that also covers the detail shapes under it.
    image->GetGameObject()->AddComponent<engine::CanvasGroup>();
    auto* item = image->GetGameObject()->AddComponent<UIChestPartItem>();
    item->_part = part;
    item->_image = image;
    return item;
}

// The bands reach 138 units from the centre (120 plus half of 36), so a part has to be at least
// 276 wide to hold them. The narrowest one here, the open lid, is 380.
void AddBands(engine::Transform* part, float height, engine::Color band) {
    AddShape(part, "BandLeft", {36, height}, {-120, 0}, band, 6);
    AddShape(part, "BandRight", {36, height}, {120, 0}, band, 6);
}

// Both lids get the same colour, so the lid does not change its look when the closed one gives way
// to the open one.
std::shared_ptr<ChestStyleItem> Look(EChestStyle style, engine::Color box, engine::Color lid) {
    auto look = std::make_shared<ChestStyleItem>(style);
    look->_colors = {{EChestPartItem::BOX, box}, {EChestPartItem::COVER_CLOSE, lid}, {EChestPartItem::COVER_OPEN, lid}};
    return look;
}

engine::ParticleSystem* AddEmitter(engine::Transform* parent, const char* name, engine::Color color, float size) {
    auto* go = engine::GameObject::CreateUI(name, parent);
    auto* system = go->AddComponent<engine::ParticleSystem>();
    system->SetDuration(0.5f);
    // With a rate of 0 nothing is emitted over time; particles appear only when code emits them.
    system->SetRateOverTime(0);
    system->SetStartLifetime(0.9f, 1.4f);
    system->SetStartSpeed(500, 900);
    // Sizes vary by a fifth: for coins, created with 44, from 35.2 to 44.
    system->SetStartSize(size * 0.8f, size);
    system->SetStartColor(color);
    // Pulls the chips back down: one thrown straight up at 700 slows to a stop after 0.5 s, 175
    // units up, and then falls for the rest of its life.
    system->SetGravity({0, -1400, 0});
    system->SetShapeType(engine::ParticleSystem::ShapeType::Circle);
    system->SetShapeRadius(40);
    system->SetShapeArc(180);
    system->SetFadeOut(true);
    return system;
}

}  // namespace

engine::GameObject* ChestControllerPrefab::BuildRewardsItem(engine::Transform* parent) {
    auto* root = engine::GameObject::CreateUI("ChestRewardsItem", parent);
    // Kept inactive until the links are set: ChestRewardsItem stops both effects in its Awake, and
    // with empty links that would leave the ghost visible.
    root->SetActive(false);
    root->GetRectTransform()->Stretch();

    auto* chipsObject = engine::GameObject::CreateUI("Chips", root->GetTransform());
    auto* main = engine::GameObject::CreateUI("Main", chipsObject->GetTransform());
    main->GetRectTransform()->SetAnchoredPosition({0, 60});
    auto* mainSystem = main->AddComponent<engine::ParticleSystem>();
    // The main system emits nothing over time. Its 2.2 s are longer than the 1.4 s a chip can live
    // at most.
    mainSystem->SetDuration(2.2f);
    mainSystem->SetRateOverTime(0);
    auto* receiver = main->AddComponent<Extensions::ParticleSystemEventReceiver>();
    auto* chips = chipsObject->AddComponent<ChestChipsRewardItem>();
    chips->_mainParticleSystem = mainSystem;
    chips->_particleSystemEventReceiver = receiver;
    chips->_invokeTime = 1.0f;
    const engine::Color boosterColor = engine::Color::FromBytes(88, 170, 255);
    chips->_emitters[EInventoryItem::COINS] = AddEmitter(main->GetTransform(), "Coins", engine::Color::FromBytes(255, 200, 40), 44);
    // Each booster has an emitter of its own, though they look alike, so a chest with several
    // boosters can emit a burst for each.
    for (EInventoryItem booster : {EInventoryItem::LETTER_NEXT, EInventoryItem::LETTER_SELECT, EInventoryItem::LETTERS_OF_WORDS,
                                   EInventoryItem::WORD_SELECT, EInventoryItem::DAILY_SPIN})
        chips->_emitters[booster] = AddEmitter(main->GetTransform(), "Boosters", boosterColor, 52);
    // The full 40 particles are reached at 300 coins; for boosters, below, the full 10 are reached
    // at 5 pieces.
    chips->_limits[EInventoryItem::COINS] = {10, 40, 300};
    // Runs over the emitters themselves, so a booster added to the list above gets its limit too.
    for (const auto& [item, emitter] : chips->_emitters)
        if (item != EInventoryItem::COINS) chips->_limits[item] = {3, 10, 5};

    auto* tovinObject = engine::GameObject::CreateUI("Tovin", root->GetTransform());
    auto* ghost = engine::GameObject::CreateUI("Ghost", tovinObject->GetTransform());
    ghost->GetRectTransform()->SetSizeDelta({220, 240});
    ghost->AddComponent<engine::CanvasGroup>();
    auto* body = ghost->AddComponent<engine::Image>();
    body->SetShape(engine::Image::Shape::RoundedRectangle);
    // Half of the 220 width, which rounds the top and bottom completely.
    body->SetCornerRadius(110);
    body->SetColor(engine::Color(1, 1, 1, 0.95f));
    // Keeps the ghost from catching touches meant for what lies under it.
    body->SetRaycastTarget(false);
    const engine::Color eye = engine::Color::FromBytes(60, 60, 90);
    AddShape(ghost->GetTransform(), "EyeLeft", {34, 46}, {-42, 30}, eye, 17)->SetShape(engine::Image::Shape::Circle);
    AddShape(ghost->GetTransform(), "EyeRight", {34, 46}, {42, 30}, eye, 17)->SetShape(engine::Image::Shape::Circle);
    auto* ghostAnimator = ghost->AddComponent<engine::Animator>();
    ghostAnimator->SetController(engine::AnimatorController::Load("Animators/ChestTovin"));
    // Sits on the same object as the animator, whose events it passes on.
    auto* ghostEvents = ghost->AddComponent<Extensions::AnimatorEventReceiver>();
    auto* tovin = tovinObject->AddComponent<ChestTovinRewardItem>();
    // The ghost is a child of the object holding the component, so hiding it in Stop leaves the
    // component itself active for the next Play.
    tovin->_mainObject = ghost;
    tovin->_animator = ghostAnimator;
    tovin->_animatorEventReceiver = ghostEvents;

    auto* rewards = root->AddComponent<ChestRewardsItem>();
    rewards->_chips = chips;
    rewards->_tovin = tovin;
    root->SetActive(true);
    return root;
}

engine::GameObject* ChestControllerPrefab::Build(engine::Transform* parent) {
    // Build runs once per chest, but the path needs registering only once.
    if (!engine::Prefabs::Has(RewardsItemPath)) engine::Prefabs::Register(RewardsItemPath, &BuildRewardsItem);

    auto* root = engine::GameObject::CreateUI("Chest", parent);
    root->SetActive(false);
    root->GetRectTransform()->SetSizeDelta({420, 400});

    const engine::Color band = engine::Color::FromBytes(92, 56, 30);
    // Later siblings are drawn over earlier ones, so the lids lie in front of the box. The box
    // ends at 35 (-80 plus 115) and the closed lid starts at 15 (90 minus 75), an overlap of 20
    // that leaves no gap.
    UIChestPartItem* box = AddPart(root->GetTransform(), EChestPartItem::BOX, "Box", {400, 230}, {0, -80}, 28);
    AddBands(box->GetTransform(), 230, band);
    AddShape(box->GetTransform(), "Lock", {70, 84}, {0, 40}, engine::Color::FromBytes(250, 225, 120), 14);
    UIChestPartItem* lidOpen = AddPart(root->GetTransform(), EChestPartItem::COVER_OPEN, "CoverOpen", {380, 120}, {0, 150}, 40);
    AddBands(lidOpen->GetTransform(), 120, band);
    AddShape(lidOpen->GetTransform(), "Inside", {320, 40}, {0, -70}, engine::Color::FromBytes(70, 40, 20), 12);
    UIChestPartItem* lidClosed = AddPart(root->GetTransform(), EChestPartItem::COVER_CLOSE, "CoverClose", {420, 150}, {0, 90}, 60);
    AddBands(lidClosed->GetTransform(), 150, band);

    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load("Animators/Chest"));
    auto* events = root->AddComponent<Extensions::AnimatorEventReceiver>();
    auto* chest = root->AddComponent<ChestController>();
    chest->_chestAnimator = animator;
    chest->_chestAnimatorEventReceiver = events;
    chest->_chestItems = {box, lidOpen, lidClosed};
    chest->_chestStyles = {Look(EChestStyle::NONE, engine::Color::FromBytes(176, 106, 52), engine::Color::FromBytes(201, 128, 66)),
                           Look(EChestStyle::GOLD, engine::Color::FromBytes(232, 176, 40), engine::Color::FromBytes(247, 202, 70))};
    chest->_rewardsItemRoot = root->GetTransform();
    chest->_rewardsItemPath = RewardsItemPath;
    // Needs the parts and looks set above. The default row gives the parts a look's colours before
    // any reward row is known.
    chest->SetChestStyle(RewardModel());
    root->SetActive(true);
    return root;
}

}  // namespace Vantor
