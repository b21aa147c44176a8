#pragma once
// Calls back at the first watched action; break actions do nothing.
#include "foundation/IActionHandler.h"

namespace Vantor {

class InvokeActionHandler : public IActionHandler {
public:
    using IActionHandler::IActionHandler;

    void Action() override;
    void Break() override;
};

}  // namespace Vantor
