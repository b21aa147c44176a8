#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Button;
class Camera;
class ScrollRect;
}  // namespace engine

namespace Vantor::Words {

// Zoom and pan of the crossword grid inside a scroll view: pinch, mouse wheel and double tap
// zoom, a drag pans. It reports a finger resting on its area (onUseZooming) and offers animated
// moves that bring a grid point to the middle of the view or zoom around a point. While the
// component is off it takes no input and does no frame work.
class UIWordsGridZoomController : public engine::Behaviour,
                                  public engine::IPointerDownHandler,
                                  public engine::IPointerUpHandler {
public:
    using Callback = std::function<void()>;

    static constexpr float EmptyDistance = -3.4028235e38f;
    static constexpr engine::Vector2 EmptyPosition() { return {EmptyDistance, EmptyDistance}; }
    // Two taps closer than this zoom.
    static constexpr double DoubleTapMilliseconds = 300.0;

    // An auto-zoom switch every switched-on controller listens to (it only logs it).
    static inline engine::Event<bool> onChangeAutoZooming;
    // true on the first frame a pointer is down on the area, false when it is released.
    engine::Event<bool> onUseZooming;

    // The scene objects, wired by the grid prefab.
    void Setup(engine::ScrollRect* scrollRect, engine::RectTransform* gridTransform, engine::RectTransform* centerPivot,
               engine::RectTransform* zoomingPivot, engine::Button* backButton);
    struct Speeds {
        float zoomTouch = 1.0f;
        float translateTouch = 1.0f;
        float zoomMouse = 1.0f;
        float translateMouse = 1.0f;
    };
    void SetSpeeds(const Speeds& speeds) { _speeds = speeds; }
    void SetTimes(float autoTranslateTime, float autoZoomTime);

    virtual void SetMinMax(float minZoom, float maxZoom);
    float MinZoom() const { return _minZoom; }
    float MaxZoom() const { return _maxZoom; }
    float CurrentZoom() const;
    bool CanTouch() const;
    // The zoom is nearer the largest zoom than the smallest.
    bool CurrentZooming() const;
    bool OnPointer() const { return _onPointer; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    virtual void OnBackButtonClick() {}
    virtual void OnChangeAutoZooming(bool status);
    virtual void ResetStatus(bool force);
    virtual void TranslateToTarget(engine::RectTransform* target, bool animated, Callback callback);
    virtual void TranslateToTarget(engine::Vector3 targetPosition, bool animated, Callback callback);
    // Moves the grid so that the point comes to the middle of the view.
    virtual void TranslateToPosition(engine::Vector3 targetPosition, float time, Callback callback);
    virtual engine::Routine TranslateToPositionCoroutine(engine::Vector3 finishPosition, float time, Callback callback);
    // To the largest zoom when `zooming`, else to the smallest.
    virtual void ZoomToPoint(engine::Vector3 targetPosition, bool zooming, bool animated, Callback callback);
    virtual void ZoomToPoint(engine::Vector3 targetPosition, float zoomValue, bool animated, Callback callback);
    virtual void ZoomToPoint(engine::Vector3 targetPosition, float zoomValue, float time, Callback callback);
    virtual engine::Routine ZoomToPointCoroutine(engine::Vector3 finishPosition, float finishZoomValue, float time,
                                                 Callback callback);

    // The middle of the viewport in world space.
    engine::Vector3 ViewportPosition() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void Update() override;

    virtual void CheckMultitouch();
    virtual void CheckPinch();
    virtual void CheckMouseZoom();
    virtual void CheckTranslate(float speed);
    virtual void SetZoom(float delta, float speed, bool savePosition);
    virtual void SetOffset(engine::Vector2 delta, float speed);

private:
    engine::Vector3 ScreenToWorld(engine::Vector2 screen) const;
    engine::Vector2 PointerPosition() const;
    // Moves the grid by `delta` in world space.
    void MoveGridBy(engine::Vector3 delta);

    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::RectTransform> _gridTransform;
    engine::Ref<engine::RectTransform> _centerPivot;
    engine::Ref<engine::RectTransform> _zoomingPivot;
    float _minZoom = 1.0f;
    float _maxZoom = 5.0f;
    float _autoTranslateTime = 0.5f;
    float _autoZoomTime = 0.5f;
    Speeds _speeds;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Camera> _gameCamera;
    engine::Vector2 _lastPosition = EmptyPosition();
    float _lastDistance = EmptyDistance;
    int _lastTouchesCount = 0;
    engine::Coroutine _translateToPositionCoroutine;
    engine::Coroutine _zoomToPointCoroutine;
    bool _onPointer = false;
    bool _currentPointer = false;
    engine::DateTime _lastClickTime = engine::DateTime::MinValue();
};

}  // namespace Vantor::Words
