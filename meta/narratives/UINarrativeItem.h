#pragma once
// Base of the narrative items: a speech bubble whose text types itself out. Its own canvas is the
// drawing layer; a new item stays invisible until it shows.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "meta/narratives/ENarrativeShowSide.h"
#include "meta/narratives/ENarrativeType.h"

namespace Vantor::Narratives {

class UINarrativeItem : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // Scene data.
    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Canvas> _canvas;
    bool _useSafeArea = true;
    ENarrativeType _characterType = ENarrativeType::Traveler_Default;
    engine::Ref<engine::Text> _messageText;
    bool _sendShownEvent = true;
    engine::Ref<engine::RectTransform> _bubbleTransform;
    engine::Ref<engine::RectTransform> _bubbleImageTransform;
    engine::Vector2 _bubbleTransformLeftPosition;
    engine::Vector2 _bubbleTransformLeftPivot{0.5f, 0.5f};
    engine::Vector2 _bubbleTransformRightPosition;
    engine::Vector2 _bubbleTransformRightPivot{0.5f, 0.5f};
    float _bubbleScaleTime = 0.2f;
    float _textTypingFor10SymbolsTime = 0.3f;

    ENarrativeType CharacterType() const { return _characterType; }
    bool UseSafeArea() const { return _useSafeArea; }
    // The show animation (slide, bubble, typing) is running.
    bool IsShowing() const;

    // Before a show: the shown event, the drawing layer on only when the text is just updated, the
    // item stretched over its parent.
    virtual void Initialize(ENarrativeShowSide side, bool justUpdateText);
    // Types the text (after the character's entrance, or the bubble's shrink-and-grow).
    virtual void Show(const std::string& text, bool justUpdateText);
    // Drawing layer off; with `full` also the object.
    virtual void Deactivate(bool full);
    // While the show runs it completes at once; otherwise the callback runs.
    virtual void OnClick(Callback callback);
    // The leave animation, then the callback (without one, the item deactivates fully).
    virtual void Hide(Callback callback);
    virtual void ClearText();

    // Typing time of a text: the typing time of 10 characters per started 10 characters.
    float TypingTime(const std::string& text) const;

protected:
    void OnDisable() override;

    virtual void ShowJustUpdateText(engine::Sequence& sequence);
    virtual void ShowFull(engine::Sequence& sequence);
    virtual void HideNarrative(engine::Sequence& sequence);
    virtual engine::Tween DOText(const std::string& text, float duration);
    virtual engine::Tween DOBubbleScale(float scale, float time);
    virtual void SetBubbleScale(float scale);
    void SetHideBubbleScale() { SetBubbleScale(0); }
    void ResetBubbleScale() { SetBubbleScale(1); }

    engine::Sequence _currentNarrativeSequence;
};

}  // namespace Vantor::Narratives
