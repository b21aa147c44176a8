#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "foundation/ui/EScreenState.h"

namespace Vantor::UI {

// Plays a popup panel's keyframes on show and hide and holds the popup's state.
class ScreenTweener : public engine::Behaviour {
public:
    struct Point {
        float Delay = 0;  // seconds the step to this point lasts
        engine::Vector2 AnchoredPosition;
        engine::Ease AnchoredPositionEase = engine::Ease::Linear;
        engine::Vector3 Scale = engine::Vector3::One();
        engine::Ease ScaleEase = engine::Ease::Linear;
    };

    engine::Event<EScreenState> onScreenStateChange;  // raised on every write, changed or not

    void Setup(engine::RectTransform* panel, std::vector<Point> pointsShow, std::vector<Point> pointsHide);

    virtual EScreenState ScreenState() const { return _screenState; }
    virtual void SetScreenState(EScreenState state);
    bool CanShow() const { return _screenState == EScreenState::CLOSE; }
    bool CanHide() const { return _screenState == EScreenState::OPEN; }

    // Refused (nothing at all, no callback) unless CLOSE / OPEN or forced.
    void Show(bool animated, bool force, std::function<void()> callback);
    void Hide(bool animated, bool force, std::function<void()> callback);
    // Stops any animation and rests closed at once (a window switched off while open).
    void ForceClose();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DoTween(const std::vector<Point>& points, std::function<void()> callback);
    void PlacePanel(engine::Vector2 position, engine::Vector3 scale);
    engine::Vector2 RestPosition() const;

    engine::Ref<engine::RectTransform> _rectTransform;
    std::vector<Point> _pointsShow{Point{}};
    std::vector<Point> _pointsHide{Point{}};
    EScreenState _screenState = EScreenState::NONE;
    engine::Sequence _sequence;
};

}  // namespace Vantor::UI
