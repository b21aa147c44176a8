/*
 * Supplies the ETutorialStep name table through a static object built on first use.
 */
#include "foundation/ETutorialStep.h"

namespace Vantor {

namespace {
// These strings also form part of the saved step keys, so changing one would stop it matching
// progress stored under the old text. A step missing here would be written as its number instead,
// for example "13" for a new value of 13.
constexpr ::Vantor::EnumNames<ETutorialStep>::Entry kNames[] = {
    {ETutorialStep::None, "None"},
    {ETutorialStep::FirstShuffle, "FirstShuffle"},
    {ETutorialStep::FirstHint, "FirstHint"},
    {ETutorialStep::First_AdsInter, "First_AdsInter"},
    {ETutorialStep::First_Shop_NoAds, "First_Shop_NoAds"},
    {ETutorialStep::First_ExtraWord, "First_ExtraWord"},
    {ETutorialStep::Tovin_First, "Tovin_First"},
    {ETutorialStep::WeeklyPhrases_First_Letter_Cell_Click, "WeeklyPhrases_First_Letter_Cell_Click"},
    {ETutorialStep::WeeklyPhrases_First_Letter, "WeeklyPhrases_First_Letter"},
    {ETutorialStep::WeeklyPhrases_First_Screen_Show, "WeeklyPhrases_First_Screen_Show"},
    {ETutorialStep::Game_SpecialItems, "Game_SpecialItems"},
    {ETutorialStep::Game_SpecialScore, "Game_SpecialScore"},
    {ETutorialStep::Game_SpecialFood, "Game_SpecialFood"},
};
}  // namespace

const ::Vantor::EnumNames<ETutorialStep>& EnumTable(ETutorialStep) {
    static const ::Vantor::EnumNames<ETutorialStep> table{kNames};
    return table;
}

}  // namespace Vantor
