/*
 * Pairs each word check result with its name in one static table, built on the first call; the
 * argument only picks the overload, so its value does not matter.
 */
#include "gameplay/EWordSelectState.h"

namespace Vantor::Words {

namespace {
constexpr ::Vantor::EnumNames<EWordSelectState>::Entry kNames[] = {
    {EWordSelectState::NONE, "NONE"},           {EWordSelectState::GOOD, "GOOD"},
    {EWordSelectState::BAD, "BAD"},             {EWordSelectState::DUPLICATE, "DUPLICATE"},
    {EWordSelectState::EXTRA, "EXTRA"},         {EWordSelectState::SPLASH, "SPLASH"},
};
}  // namespace

const ::Vantor::EnumNames<EWordSelectState>& EnumTable(EWordSelectState) {
    static const ::Vantor::EnumNames<EWordSelectState> table{kNames};
    return table;
}

}  // namespace Vantor::Words
