/*
 * Resolves a level's location type, treating a null level and a level with no location alike as
 * None, so InSimpleOrFreeGame answers false for both.
 */
#include "gameplay/screen/LevelLocationRules.h"

#include "puzzle/LocationItem.h"

namespace Vantor::Words {

ELocationType LevelLocationRules::TypeOf(const LevelItemPtr& level) {
    const LocationItemPtr location = level ? level->LevelLocation() : nullptr;
    return location ? location->LocationType() : ELocationType::None;
}

bool LevelLocationRules::InSimpleOrFreeGame(const LevelItemPtr& level) {
    const ELocationType type = TypeOf(level);
    return type == ELocationType::Simple || type == ELocationType::FreeGame;
}

}  // namespace Vantor::Words
