#pragma once
#include "gameplay/screen/UIHintButton.h"

namespace Vantor::Words {

// Opens the lucky wheel; on the levels map it shows the count and lock of the first open level.
class UILuckyWheelButton : public UIHintButton {
public:
    void OnButtonClick() override;
    void CheckLevelInfo();

protected:
    void Start() override;
};

}  // namespace Vantor::Words
