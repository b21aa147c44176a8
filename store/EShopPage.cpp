/*
 * Supplies the shared value and name table for the shop pages; a new page needs a row here.
 */
#include "store/EShopPage.h"

namespace Vantor::Store {

const ::Vantor::EnumNames<EShopPage>& EnumTable(EShopPage) {
    static constexpr ::Vantor::EnumNames<EShopPage>::Entry entries[] = {
        {EShopPage::Coins, "Coins"},
    };
    static const ::Vantor::EnumNames<EShopPage> table{entries};
    return table;
}

}  // namespace Vantor::Store
