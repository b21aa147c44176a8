#pragma once
// A test world with the fake hub and crossword grid of ModeFakes.h.
#include <gtest/gtest.h>

#include "ModeFakes.h"
#include "foundation/MonoBehaviourCreatedSingleton.h"
#include "puzzle/modes/ClassicGameModeController.h"

namespace Vantor::Words::testing {

class FakeHubAccess : public FakeHub {
public:
    using FakeHub::ResetStaticsForTests;
};

class ModeWorld : public ::testing::Test {
protected:
    void SetUp() override {
        FakeHubAccess::ResetStaticsForTests();
        ClassicGameModeController::ResetStaticsForTests();
    }

    // The hub and grid of a level with these words (crossing as given).
    void MakeBoard(const std::vector<std::u32string>& words, ELevelType gridStyle = ELevelType::Cross,
                   const std::vector<std::tuple<std::u32string, int, std::u32string, int>>& shared = {}) {
        grid = engine::GameObject::Create("Grid")->AddComponent<FakeGrid>();
        grid->style = gridStyle;
        grid->Build(words, shared);
        hub = engine::GameObject::Create("Hub")->AddComponent<FakeHub>();
        hub->StartLevel(grid, words);
    }

    template <typename Mode>
    Mode* MakeMode() {
        auto* panel = engine::GameObject::CreateUI("Panel");
        auto* mode = engine::GameObject::Create("Mode")->AddComponent<Mode>();
        mode->_gameObject = panel;
        mode->_rectTransform = panel->GetRectTransform();
        _mode = mode->GetGameObject();
        return mode;
    }

    // Leaves the level: the scene's hub, grid and mode go.
    void EndScene() {
        for (engine::GameObject* go : {static_cast<engine::GameObject*>(_mode),
                                       hub ? hub->GetGameObject() : nullptr, grid ? grid->GetGameObject() : nullptr})
            if (go) engine::Object::DestroyImmediate(go);
        hub = nullptr;
        grid = nullptr;
    }

    engine::testing::World world;
    FakeHub* hub = nullptr;
    FakeGrid* grid = nullptr;

private:
    engine::Ref<engine::GameObject> _mode;
};

}  // namespace Vantor::Words::testing
