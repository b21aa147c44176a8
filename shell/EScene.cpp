/*
 * Pairs each scene value with its name for lookups.
 */
#include "shell/EScene.h"

namespace Vantor {

namespace {
constexpr ::Vantor::EnumNames<EScene>::Entry kNames[] = {
    {EScene::NONE, "NONE"}, {EScene::LOADING, "LOADING"}, {EScene::EMPTY, "EMPTY"},
    {EScene::MENU, "MENU"}, {EScene::MAP, "MAP"},         {EScene::GAMEPLAY, "GAMEPLAY"},
};
}  // namespace

// The unnamed argument only selects the overload; the table is built on the first call.
const ::Vantor::EnumNames<EScene>& EnumTable(EScene) {
    static const ::Vantor::EnumNames<EScene> table{kNames};
    return table;
}

}  // namespace Vantor
