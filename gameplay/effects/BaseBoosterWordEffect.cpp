/*
 * Flies a plane along a word and reports each cell as the plane gets near it. SetDirection works
 * out the path in the root's space, and Play builds one sequence that moves the plane, fades it
 * and checks the cells still ahead on each update. Those cells sit in a queue shared by the
 * update, kill and completion handlers, so each entry is taken out once, whichever handler gets to
 * it. Starting a new flight or destroying the effect kills the sequence still running.
 */
#include "gameplay/effects/BaseBoosterWordEffect.h"

#include <deque>

#include "engine/core/Quaternion.h"
#include "engine/ui/UITweens.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::Words {

namespace {
// Counted in cell widths, for vertical words too.
constexpr float kMarginCells = 3;
constexpr float kFadePart = 0.15f;
}  // namespace

BaseBoosterWordEffect::Path BaseBoosterWordEffect::SetDirection(const std::vector<UILetterCell*>& cells,
                                                                engine::Transform* rootTransform,
                                                                EWordDirection direction) {
    Path path;
    // Without a first and last cell the path stays at its defaults.
    if (cells.empty() || !cells.front() || !cells.back()) return path;
    path.start = cells.front()->GetLocalPosition(rootTransform);
    path.end = cells.back()->GetLocalPosition(rootTransform);
    const engine::RectTransform* first = cells.front()->GetRectTransform();
    path.cellSize = first ? first->GetRect().Size() : engine::Vector2{};
    // With cells 100 wide whose centres run from x = 0 to 400, the margin is 300 and the flight
    // goes from -300 to 700.
    const float margin = kMarginCells * path.cellSize.x;
    engine::RectTransform* plane = _rectTransform.Get();
    if (direction == EWordDirection::Horizontal) {
        if (plane) plane->SetLocalRotation(engine::Quaternion::Identity());
        path.start.x -= margin;
        path.end.x += margin;
    } else {
        // A vertical word is read downwards, so the plane is turned a quarter clockwise; y grows
        // upwards, which is why the start gains the margin and the end loses it.
        if (plane) plane->SetLocalRotation(engine::Quaternion::Euler(0, 0, -90));
        path.start.y += margin;
        path.end.y -= margin;
    }
    return path;
}

void BaseBoosterWordEffect::Play(const std::vector<UILetterCell*>& cells, engine::Transform* rootTransform,
                                 EWordDirection direction, float time, CellCallback cellCallback,
                                 Callback finishCallback) {
    // The previous flight must end before anything is set up for the new one, because its kill
    // handler still opens the cells it had not reached.
    UI::SequenceExtensions::SafeKill(_planeSequence);
    for (const auto& particles : _particleSystems)
        if (particles) particles->Stop(true);
    engine::RectTransform* plane = _rectTransform.Get();
    // With no plane or no cells there is no flight, and neither callback is called.
    if (!plane || cells.empty()) return;
    const Path path = SetDirection(cells, rootTransform, direction);
    const float cellWidth = path.cellSize.x;
    if (engine::RectTransform* container = _containerRectTransform.Get())
        container->SetSizeDelta(path.cellSize * _scaleFactor);

    if (engine::GameObject* root = _gameObject.Get()) root->SetActive(true);
    plane->SetAsLastSibling();
    engine::Ref<engine::Transform> space = rootTransform;
    // Turns a point of the root's space into a world position, or takes it as one when there is no
    // root. Since the tween works in the root's space, the path follows a root that moves during
    // the flight.
    const auto place = [plane, space](engine::Vector3 p) {
        plane->SetPosition(space ? space->TransformPoint(p) : p);
    };
    place(path.start);
    engine::CanvasGroup* canvas = _planeBusterCanvas.Get();
    if (canvas) canvas->SetAlpha(0);

    _planeSequence = engine::Sequence::Create().SetTarget(this);
    for (const auto& particles : _particleSystems)
        if (particles) particles->Play();
    engine::Ref<BaseBoosterWordEffect> self = this;
    _planeSequence.Append(engine::Tween::To([self, space] { return self ? self->PlaneAt(space.Get()) : engine::Vector3{}; },
                                            place, path.end, time)
                              .SetTarget(plane));
    if (canvas) {
        // The fades take the first and last 15 percent of the flight: at a time of 2 seconds, in
        // from 0 to 0.3 and out from 1.7 to 2.
        _planeSequence.Join(engine::UITweens::Fade(canvas, 1, kFadePart * time));
        _planeSequence.Insert((1 - kFadePart) * time, engine::UITweens::Fade(canvas, 0, kFadePart * time));
    }

    // The cells still ahead of the plane, the first one as the current target.
    auto ahead = std::make_shared<std::deque<engine::Ref<UILetterCell>>>(cells.begin(), cells.end());
    if (cellCallback) {
        _planeSequence.OnUpdate([self, space, ahead, direction, cellWidth, cellCallback] {
            // One update may carry the plane past several cells, so the loop goes on until it
            // meets one not yet reached. Entries whose cell is gone are dropped without a
            // callback.
            while (self && !ahead->empty()) {
                UILetterCell* target = ahead->front().Get();
                if (target) {
                    const engine::Vector3 at = target->GetLocalPosition(space.Get());
                    const engine::Vector3 planeAt = self->PlaneAt(space.Get());
                    // A cell counts as reached one cell width early: at x = 200 with a width of
                    // 100, it opens once the plane is at 100.
                    const bool reached = direction == EWordDirection::Horizontal ? planeAt.x >= at.x - cellWidth
                                                                                 : planeAt.y <= at.y + cellWidth;
                    if (!reached) return;
                }
                // Taken out before the callback runs, so that a callback which stops the flight
                // does not get the same cell again from the kill handler.
                ahead->pop_front();
                if (target) cellCallback(target);
            }
        });
    }
    // Cells the plane has not reached when its flight ends or is stopped open then.
    auto openAhead = [ahead, cellCallback] {
        while (!ahead->empty()) {
            UILetterCell* target = ahead->front().Get();
            ahead->pop_front();
            if (target && cellCallback) cellCallback(target);
        }
    };
    _planeSequence.OnKill(openAhead);
    // The remaining cells open before the finish callback, which can therefore count on every cell
    // having been handled. A flight that is killed early opens its cells but does not call the
    // finish callback.
    _planeSequence.OnComplete([openAhead, finishCallback = std::move(finishCallback)] {
        openAhead();
        if (finishCallback) finishCallback();
    });
}

engine::Vector3 BaseBoosterWordEffect::PlaneAt(const engine::Transform* root) const {
    const engine::RectTransform* plane = _rectTransform.Get();
    if (!plane) return {};
    return root ? root->InverseTransformPoint(plane->Position()) : plane->Position();
}

void BaseBoosterWordEffect::Setup(engine::GameObject* root, engine::RectTransform* plane,
                                  engine::RectTransform* container, engine::CanvasGroup* planeCanvas,
                                  std::vector<engine::ParticleSystem*> trailParticles) {
    _gameObject = root;
    _rectTransform = plane;
    _containerRectTransform = container;
    _planeBusterCanvas = planeCanvas;
    _particleSystems.assign(trailParticles.begin(), trailParticles.end());
}

void BaseBoosterWordEffect::OnDestroy() {
    // The scene is going: nothing is opened any more.
    if (UI::SequenceExtensions::IfSafeActive(_planeSequence)) _planeSequence.OnKill(nullptr);
    UI::SequenceExtensions::SafeKill(_planeSequence);
}

}  // namespace Vantor::Words
