#pragma once
// The game's message dialog: a dimmed screen, a card with a title and a message, and its OK,
// CANCEL, RETRY and CLOSE buttons (only those a showing asks for are on).
#include "foundation/ui/MessageDialogUI.h"

namespace Vantor::UI {

class MessageDialogUIPrefab {
public:
    // Builds the dialog, kept across scene loads, and answers it.
    static MessageDialogUI* Build();
    // The registered dialog, else a new one.
    static MessageDialogUI* Ensure();
};

}  // namespace Vantor::UI
