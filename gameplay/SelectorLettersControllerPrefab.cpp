/*
 * Builds the hub on a new object under the given parent and hands over its three collaborators
 * before the caller gets the pointer.
 */
#include "gameplay/SelectorLettersControllerPrefab.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace Vantor::Words {

SelectorLettersController* SelectorLettersControllerPrefab::Build(engine::Transform* parent,
                                                                  engine::Transform* rootWordsGrid,
                                                                  LetterConnectionController* line,
                                                                  SelectorLettersController::GridsDictionary grids) {
    auto* go = engine::GameObject::Create("SelectorLettersController", parent);
    auto* hub = go->AddComponent<SelectorLettersController>();
    hub->SetRootWordsGrid(rootWordsGrid);
    hub->SetLetterConnectionController(line);
    // The table came in by value, so it is moved on without a copy and must not be read after this
    // line.
    hub->SetGridsDictionary(std::move(grids));
    return hub;
}

}  // namespace Vantor::Words
