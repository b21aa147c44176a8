#pragma once
// One tile of the phrase panel: a collected letter's picture on its back, an empty tile for a
// letter still hidden ("*"), a gap for a space.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vantor::Screens::WeeklyPhrases {

class UIWeeklyPhraseLetterCell : public engine::Behaviour {
public:
    // Scene data.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _letterImage;
    engine::Ref<engine::Image> _backImage;
    // The letter drawn as text when the sheet has no picture of it.
    engine::Ref<engine::Text> _letterText;

    // Hidden.
    virtual void Initialize();
    virtual void Initialize(char32_t letter);

    bool IsShown() const;
    bool HasBack() const;
    // The letter on the tile; 0 for an empty tile or a gap.
    char32_t Letter() const { return _letter; }

private:
    void SetParts(bool shown, bool back);

    char32_t _letter = 0;
};

}  // namespace Vantor::Screens::WeeklyPhrases
