// An animator controller asset as the engine reads it, played for a few frames on an object
// with a child, its parameters set and its states entered by name.
#include <nlohmann/json.hpp>

#include "FuzzWorld.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::testing::World& world = pellow_fuzz::Begin();
    const nlohmann::json json = nlohmann::json::parse(pellow_fuzz::Text(data, size), nullptr, false);
    if (json.is_discarded()) return 0;
    std::shared_ptr<engine::AnimatorController> controller;
    try {
        controller = engine::AnimatorController::FromJson(json, "fuzz");
    } catch (const std::exception&) {
        return 0;  // Load logs an unreadable asset and gives none
    }
    if (!controller) return 0;
    engine::GameObject* root = engine::GameObject::CreateUI("Animated");
    engine::GameObject::CreateUI("Lid", root->GetTransform());
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetController(controller);
    world.Step(3);
    for (const auto& parameter : controller->parameters) {
        animator->SetTrigger(parameter.name);
        animator->SetBool(parameter.name, true);
        animator->SetInteger(parameter.name, 2);
        animator->SetFloat(parameter.name, 0.5f);
    }
    world.Step(3);
    for (const auto& state : controller->states) {
        animator->Play(state.name);
        world.Step(2);
        animator->GetCurrentAnimatorStateInfo();
    }
    engine::Object::DestroyImmediate(root);
    return 0;
}
