/*
 * Supplies the value-to-name table behind ToString and TryParse for EGameState; the table only
 * views kNames, so that array needs static storage to outlive it.
 */
#include "foundation/EGameState.h"

namespace Vantor {

namespace {
constexpr ::Vantor::EnumNames<EGameState>::Entry kNames[] = {
    {EGameState::None, "None"},
    {EGameState::Menu, "Menu"},
    {EGameState::Game, "Game"},
    {EGameState::Scene_Map, "Scene_Map"},
    {EGameState::Popup, "Popup"},
    {EGameState::Narrative, "Narrative"},
    {EGameState::Letter_Select, "Letter_Select"},
};
}  // namespace

const ::Vantor::EnumNames<EGameState>& EnumTable(EGameState) {
    static const ::Vantor::EnumNames<EGameState> table{kNames};
    return table;
}

}  // namespace Vantor
