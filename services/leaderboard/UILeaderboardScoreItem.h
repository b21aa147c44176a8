/*
 * Declares a reusable label that gets its scene parts through Setup and reports the end of each
 * flight through a callback carrying the label itself. That pointer lets an owner with many labels
 * know which one to take back.
 */
#pragma once
// One flying "+N" label of the leaderboard score overlay.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/render/TextLayout.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Vantor::Words {

class UILeaderboardScoreItem : public engine::Behaviour {
public:
    using Callback = std::function<void(UILeaderboardScoreItem*)>;

    // Plain pointers to objects made elsewhere; Setup stores them in Refs and the label doesn't
    // delete them.
    struct Parts {
        engine::GameObject* gameObject = nullptr;
        engine::RectTransform* rectTransform = nullptr;
        engine::CanvasGroup* canvasGroup = nullptr;
        engine::RectTransform* textRectTransform = nullptr;
        engine::Text* text = nullptr;
        float time = 1;  // seconds of a flight's rise
    };
    // Call before the first Fly.
    void Setup(const Parts& parts);

    // Fades in at the centre, rises and fades out: 1 s.
    void Fly(int score, Callback callback);
    // From a start to an end position (world): 4/3 of `_time`.
    virtual void Fly(engine::Vector3 startPosition, engine::Vector3 endPosition, engine::Vector3 startSize,
                     engine::TextAnchor startAnchor, engine::TextAnchor endAnchor, int score, Callback callback);
    virtual engine::Vector2 GetAnchoredByPositionType(engine::TextAnchor anchor) const;

    engine::GameObject* GameObject() const { return _gameObject.Get(); }
    engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }
    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    engine::Text* Text() const { return _text.Get(); }

protected:
    // Kills a running flight, so no tween goes on with a destroyed label.
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> _textRectTransform;
    engine::Ref<engine::Text> _text;
    float _time = 1;

    // Common start of both flights: stops the old one, then sets the text and shows the label at
    // zero alpha.
    void Prepare(int score);
    // Common end of both flights; needs a sequence that is already filled.
    void Finish(Callback callback);

    // The current flight. It is kept so that a new flight or destruction can stop it.
    engine::Sequence _sequence;
};

}  // namespace Vantor::Words
