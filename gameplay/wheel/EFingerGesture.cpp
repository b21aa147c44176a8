/*
 * Supplies the table that pairs each gesture value with its name; the unnamed parameter only
 * selects the overload.
 */
#include "gameplay/wheel/EFingerGesture.h"

namespace Vantor::Words {

const ::Vantor::EnumNames<EFingerGesture>& EnumTable(EFingerGesture) {
    static constexpr ::Vantor::EnumNames<EFingerGesture>::Entry entries[] = {
        {EFingerGesture::None, "None"},
        {EFingerGesture::Click, "Click"},
        {EFingerGesture::SwipeUpToDown, "SwipeUpToDown"},
        {EFingerGesture::SwipeDownToUp, "SwipeDownToUp"},
    };
    // Built on the first call and then shared; a new gesture needs an entry above.
    static const ::Vantor::EnumNames<EFingerGesture> table{entries};
    return table;
}

}  // namespace Vantor::Words
