#pragma once
#include <functional>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/UILetterCell.h"
#include "puzzle/crossword/EWordDirection.h"

namespace Vantor::Words {

// The effect of a hint on a whole word: a plane that flies along it, from three cells before its
// first letter to three cells after its last, and reports each cell as it reaches it.
class BaseBoosterWordEffect : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    using CellCallback = std::function<void(UILetterCell*)>;

    // Where the flight starts and ends (in the root's space) and the size of a cell.
    struct Path {
        engine::Vector3 start;
        engine::Vector3 end;
        engine::Vector2 cellSize;
    };

    // Turns the plane along the word and finds its path; `cells` holds at least one cell.
    virtual Path SetDirection(const std::vector<UILetterCell*>& cells, engine::Transform* rootTransform,
                              EWordDirection direction);
    // Flies in `time`, fading in over its first 15 % and out over its last; `cellCallback(cell)`
    // once for each cell, in list order, when the plane comes within a cell width of it; cells it
    // has not reached when the flight ends or is stopped get theirs then.
    virtual void Play(const std::vector<UILetterCell*>& cells, engine::Transform* rootTransform,
                      EWordDirection direction, float time, CellCallback cellCallback, Callback finishCallback);

    engine::RectTransform* Plane() const { return _rectTransform.Get(); }
    engine::RectTransform* Container() const { return _containerRectTransform.Get(); }
    engine::CanvasGroup* PlaneCanvas() const { return _planeBusterCanvas.Get(); }
    bool IsFlying() const { return !_planeSequence.IsNull() && _planeSequence.IsActive(); }

    // Wiring, as the effect's template sets it.
    void Setup(engine::GameObject* root, engine::RectTransform* plane, engine::RectTransform* container,
               engine::CanvasGroup* planeCanvas, std::vector<engine::ParticleSystem*> trailParticles);
    void SetScaleFactor(float cells) { _scaleFactor = cells; }

protected:
    void OnDestroy() override;

private:
    // The plane's position in the root's space.
    engine::Vector3 PlaneAt(const engine::Transform* root) const;

    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _containerRectTransform;
    float _scaleFactor = 1;
    engine::Ref<engine::CanvasGroup> _planeBusterCanvas;
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;
    engine::Sequence _planeSequence;
};

}  // namespace Vantor::Words
