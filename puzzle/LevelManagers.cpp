/*
 * Owns the levels managers by location type and the extra-words service, and keeps a plain pointer
 * to the manager in play. The Simple manager and the extra-words service are built on demand, and
 * building them registers ResetLevelsState with EngineStatics so that the whole state can be
 * dropped together.
 */
#include "puzzle/LevelManagers.h"

#include <map>
#include <memory>

#include "foundation/EngineStatics.h"
#include "puzzle/ExtraWordsManager.h"
#include "puzzle/SimpleLevelsManager.h"

namespace Vantor::Words {

namespace {
std::map<ELocationType, std::unique_ptr<LevelsManager>>& Managers() {
    static std::map<ELocationType, std::unique_ptr<LevelsManager>> managers;
    return managers;
}
LevelsManager* currentLevelsManager = nullptr;
std::unique_ptr<Words::ExtraWordsManager> extraWordsManager;

// The levels state starts afresh with each engine run.
void ResetLevelsState() {
    Managers().clear();
    // The pointer does not own its manager, so it must be cleared along with the map or it would
    // dangle.
    currentLevelsManager = nullptr;
    extraWordsManager.reset();
}
}  // namespace

Words::SimpleLevelsManager* LevelManagers::SimpleLevelsManager() {
    auto& slot = Managers()[ELocationType::Simple];
    if (!slot) {
        EngineStatics::Register(&ResetLevelsState);
        slot = std::make_unique<Words::SimpleLevelsManager>();
        // Until a level of another type is launched, the Simple manager is the one in play.
        if (!currentLevelsManager) currentLevelsManager = slot.get();
    }
    return static_cast<Words::SimpleLevelsManager*>(slot.get());
}

LevelsManager* LevelManagers::GetLevelManager(ELocationType type) {
    // Unlike operator[], find leaves no empty slot behind for a type that has no manager.
    const auto it = Managers().find(type);
    return it == Managers().end() ? nullptr : it->second.get();
}

LevelsManager* LevelManagers::CurrentLevelsManager() { return currentLevelsManager; }

void LevelManagers::SetCurrentLevelsManager(LevelsManager* manager) { currentLevelsManager = manager; }

Words::ExtraWordsManager& LevelManagers::ExtraWordsManager() {
    if (!extraWordsManager) RenewExtraWordsManager();
    return *extraWordsManager;
}

void LevelManagers::RenewExtraWordsManager() {
    EngineStatics::Register(&ResetLevelsState);
    extraWordsManager = std::make_unique<Words::ExtraWordsManager>();
    // Runs after the pointer is set, so code reached from here that asks for ExtraWordsManager
    // gets this object instead of starting another renewal.
    extraWordsManager->Initialize();
}

void LevelManagers::ClearLevelsManagers() {
    Managers().clear();
    currentLevelsManager = nullptr;
}

}  // namespace Vantor::Words
