#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UILineRenderer.h"
#include "gameplay/ILetterObject.h"
#include "gameplay/wheel/UISelectableLetterItem.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Words {

// Turns the finger's drag over the wheel into an ordered selection of letters: draws a line
// through them that ends at the finger, ticks for each letter, lets the finger take the last
// letter back by returning to the one before it, and reports start, changes and release.
class LetterConnectionController : public engine::Behaviour {
public:
    engine::Event<ILetterObject*> onNewLetterSelected;
    engine::Event<ILetterObject*> onLetterRemoved;
    // The finger was lifted with letters selected (or the application was paused).
    engine::Event<> onLineEndSelected;
    // The first letter of a drag was entered.
    engine::Event<> onLineStartSelected;

    virtual void Initialize(const LevelItemPtr& level, engine::Camera* gameCamera);
    // No line: no points, hidden, the finger marker back at the world origin.
    virtual void ResetLine();
    virtual void ClearEvents();

    bool IsPaused() const { return _isPaused; }
    // Paused input also disables the component (which resets the line).
    void SetIsPaused(bool paused);
    bool HaveSelectedLetters() const { return !_letterObjects.empty(); }

    // Bound to each wheel letter's enter event (also raised on a press).
    virtual void OnLetterPointerEnter(UISelectableLetterItem* letter);
    virtual void OnLetterPointerDown(UISelectableLetterItem* letter);
    virtual void OnLetterPointerExit(UISelectableLetterItem* letter);
    // Ends the drag: reports it and clears the selection; the line stays until ResetLine.
    virtual void OnLineEndSelected();

    // The selected letters in the order of selection.
    std::vector<UISelectableLetterItem*> SelectedLetters() const;
    int LastPoint() const { return _lastPoint; }
    engine::UILineRenderer* LineRenderer() const { return _lineRenderer.Get(); }
    engine::Transform* RaycasterTransform() const { return _raycasterTransform.Get(); }

    // Wiring, as the scene sets it.
    void SetRaycasterTransform(engine::Transform* transform) { _raycasterTransform = transform; }
    void SetLineRenderer(engine::UILineRenderer* line) { _lineRenderer = line; }

protected:
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    void PlayTick(int count) const;
    // A world position in the line's local space.
    engine::Vector2 LinePoint(engine::Vector3 world) const;
    // A screen point in world space, where the line is drawn.
    engine::Vector3 PointerWorld(engine::Vector2 screen) const;

    engine::Ref<engine::Transform> _raycasterTransform;
    engine::Ref<engine::UILineRenderer> _lineRenderer;
    bool _isPaused = false;
    int _lastPoint = -1;
    std::vector<engine::Ref<UISelectableLetterItem>> _letterObjects;
    engine::Ref<engine::Camera> _gameCamera;
};

}  // namespace Vantor::Words
