/*
 * Pairs each narrative type with its enumerator's text. The narrative items send that text as
 * item_id in their analytics events, so changing a string here changes the reported id, while the
 * numbers in the enum can stay as they are.
 */
#include "meta/narratives/ENarrativeType.h"

namespace Vantor::Narratives {

const ::Vantor::EnumNames<ENarrativeType>& EnumTable(ENarrativeType) {
    static constexpr ::Vantor::EnumNames<ENarrativeType>::Entry entries[] = {
        {ENarrativeType::Tutorial_Shuffle_First, "Tutorial_Shuffle_First"},
        {ENarrativeType::Tutorial_Hint_First, "Tutorial_Hint_First"},
        {ENarrativeType::Traveler_Default, "Traveler_Default"},
        {ENarrativeType::ExtraWords_First, "ExtraWords_First"},
        {ENarrativeType::Info_Game_End, "Info_Game_End"},
        {ENarrativeType::Info_Ads_Inter_First, "Info_Ads_Inter_First"},
        {ENarrativeType::Info_Shop_NoAds_Message, "Info_Shop_NoAds_Message"},
    };
    static const ::Vantor::EnumNames<ENarrativeType> table{entries};
    return table;
}

}  // namespace Vantor::Narratives
