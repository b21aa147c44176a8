#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/ILetterObject.h"

namespace Vantor::Words {

// A copy of a letter that flies from where a letter is to a target, shrinking back to its own size.
class FlyingLetterUICell : public engine::Behaviour, public ILetterObject {
public:
    using FinishCallback = std::function<void(FlyingLetterUICell*)>;

    // The flying letter keeps no letter of its own.
    char32_t Letter() const override { return U' '; }
    engine::Vector3 WorldPosition() const override;
    engine::RectTransform* GetRectTransform() const override { return _rectTransform.Get(); }
    engine::RectTransform* LetterRectTransform() const override { return _imageRectTransform.Get(); }

    // Starts at the source's place and size. With `useDuplicateForSizeDetect` the size is measured
    // in this letter's parent space (a source under another scaled parent), else from the
    // source's own scale and size.
    virtual void Initialize(char32_t letter, bool isSweet, engine::RectTransform* from, engine::Vector3 moveTo,
                            float timeToFly, bool useDuplicateForSizeDetect, FinishCallback finishCallback);
    // Flies from `worldPosition` to `moveTo` (x and y; its own depth) in `timeToFly`, scaling back
    // to 1, waits the hold time, then `finishCallback(this)`.
    virtual void Initialize(char32_t letter, bool isSweet, engine::Vector3 worldPosition, engine::Vector3 moveTo,
                            float timeToFly, FinishCallback finishCallback);
    // A sprite when sweet or without a text, else the letter as text.
    virtual void SetLetter(char32_t letter, bool isSweet);

    bool IsFlying() const { return !_sequence.IsNull() && _sequence.IsActive(); }

    // Wiring, as the template sets it.
    void Setup(engine::RectTransform* rectTransform, engine::RectTransform* imageRectTransform,
               engine::Image* letterImage, engine::Text* letterText);
    void SetMoveEase(engine::Ease ease) { _moveEase = ease; }
    void SetTimeAnimation(float seconds) { _timeAnimation = seconds; }
    engine::Text* LetterText() const { return _letterText.Get(); }
    engine::Image* LetterImage() const { return _letterImage.Get(); }

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _imageRectTransform;
    engine::Ref<engine::Image> _letterImage;
    engine::Ref<engine::Text> _letterText;
    engine::Ease _moveEase = engine::Ease::InBack;
    float _timeAnimation = 0;
    engine::Sequence _sequence;
};

}  // namespace Vantor::Words
