/*
 * Gives EChestPartItem values their texts through a single static table; callers get a reference
 * that stays valid, and the argument's value is not read.
 */
#include "meta/EChestPartItem.h"

namespace Vantor {

const ::Vantor::EnumNames<EChestPartItem>& EnumTable(EChestPartItem) {
    static constexpr ::Vantor::EnumNames<EChestPartItem>::Entry entries[] = {
        {EChestPartItem::NONE, "NONE"},
        {EChestPartItem::COVER_OPEN, "COVER_OPEN"},
        {EChestPartItem::COVER_CLOSE, "COVER_CLOSE"},
        {EChestPartItem::BOX, "BOX"},
    };
    static const ::Vantor::EnumNames<EChestPartItem> table{entries};
    return table;
}

}  // namespace Vantor
