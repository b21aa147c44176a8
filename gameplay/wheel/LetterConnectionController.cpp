/*
 * Follows the finger or mouse each frame and turns the letters it enters into an ordered
 * selection, with a line drawn through them. The enter handler grows or shortens the selection,
 * while Update moves the line's loose end and spots the release. The two share _lastPoint, the
 * index of that loose end: the points before it belong to letters, and -1 means there is no line.
 * Ending a drag clears the letters but not the line, so ResetLine has to run before the next drag
 * for its line to start afresh.
 */
#include "gameplay/wheel/LetterConnectionController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/SoundManager.h"

namespace Vantor::Words {

namespace {

// For a touch exactly one of the two flags is set. With no button activity on the mouse both stay
// false, and Update then does nothing.
struct PrimaryPointer {
    bool held = false;
    bool released = false;
    engine::Vector2 position;
};

// The first finger, else the mouse.
PrimaryPointer ReadPrimaryPointer() {
    PrimaryPointer pointer;
    if (engine::Input::TouchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        pointer.position = touch.position;
        // A canceled touch counts as a release, so a drag that the system interrupts still ends
        // and is reported.
        pointer.released = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
        pointer.held = !pointer.released;
        return pointer;
    }
    const engine::Vector3 mouse = engine::Input::MousePosition();
    pointer.position = {mouse.x, mouse.y};
    pointer.held = engine::Input::GetMouseButton(0);
    pointer.released = engine::Input::GetMouseButtonUp(0);
    return pointer;
}

}  // namespace

void LetterConnectionController::Initialize(const LevelItemPtr&, engine::Camera* gameCamera) {
    _gameCamera = gameCamera;
    ResetLine();
}

// Resets the drawing only. The selected letters stay as they are, so a caller dropping a drag must
// clear them itself, as OnDisable does.
void LetterConnectionController::ResetLine() {
    engine::UILineRenderer* line = _lineRenderer.Get();
    if (!line) return;
    _lastPoint = -1;
    line->MutablePoints().clear();
    line->SetVerticesDirty();
    line->SetEnabled(false);
    if (engine::Transform* raycaster = _raycasterTransform.Get()) raycaster->SetPosition(engine::Vector3::Zero());
}

void LetterConnectionController::ClearEvents() {
    onNewLetterSelected.Clear();
    onLetterRemoved.Clear();
    onLineEndSelected.Clear();
    onLineStartSelected.Clear();
}

void LetterConnectionController::SetIsPaused(bool paused) {
    _isPaused = paused;
    SetEnabled(!paused);
}

// Returns a separate list of plain pointers, leaving out references that no longer hold a letter.
// It can therefore be shorter than _letterObjects.
std::vector<UISelectableLetterItem*> LetterConnectionController::SelectedLetters() const {
    std::vector<UISelectableLetterItem*> letters;
    for (const auto& letter : _letterObjects)
        if (letter) letters.push_back(letter.Get());
    return letters;
}

void LetterConnectionController::OnLetterPointerEnter(UISelectableLetterItem* letter) {
    // Letters raise their enter events whether or not this component is enabled, so the check here
    // is what keeps a paused wheel from selecting.
    if (!letter || !Enabled()) return;
    const auto found = std::find_if(_letterObjects.begin(), _letterObjects.end(),
                                    [letter](const auto& selected) { return selected.Get() == letter; });
    engine::UILineRenderer* line = _lineRenderer.Get();
    if (found != _letterObjects.end()) {
        // Back onto the letter before the last: the last one is taken back.
        const size_t count = _letterObjects.size();
        // With A, B, C selected, entering B takes C back, while entering A or C again changes
        // nothing. The count test comes first because end() - 2 is not valid on a shorter list.
        if (count < 2 || found != _letterObjects.end() - 2) return;
        UISelectableLetterItem* removed = _letterObjects.back().Get();
        _letterObjects.pop_back();
        if (removed) removed->SetState(false, true);
        if (line && _lastPoint > 0) {
            auto& points = line->MutablePoints();
            // The last letter's point sits just before the finger's point. With points A, B,
            // finger and _lastPoint 2, index 1 is erased, which leaves A, finger and _lastPoint 1.
            if (static_cast<size_t>(_lastPoint) <= points.size()) points.erase(points.begin() + (_lastPoint - 1));
            --_lastPoint;
        }
        onLetterRemoved.Invoke(removed);
        PlayTick(static_cast<int>(_letterObjects.size()));
        return;
    }
    // Raised before the letter is stored, so listeners to the start event still see an empty
    // selection.
    if (_letterObjects.empty()) onLineStartSelected.Invoke();
    _letterObjects.emplace_back(letter);
    letter->SetState(true, true);
    PlayTick(static_cast<int>(_letterObjects.size()));
    if (line) {
        auto& points = line->MutablePoints();
        const engine::Vector2 point = LinePoint(letter->GetTransform()->Position());
        // The first letter A gives points A, finger with _lastPoint 1. Entering B then overwrites
        // the finger's point at index 1 and adds a new one, giving A, B, finger with _lastPoint 2.
        if (_lastPoint == -1) {
            _lastPoint = 0;
            line->SetEnabled(true);
            points.assign(1, point);
        } else if (static_cast<size_t>(_lastPoint) < points.size()) {
            points[static_cast<size_t>(_lastPoint)] = point;
        }
        ++_lastPoint;
        points.resize(static_cast<size_t>(_lastPoint));
        // The new loose end starts on the letter itself, and Update moves it to the finger while
        // the pointer is held.
        points.push_back(point);
    }
    onNewLetterSelected.Invoke(letter);
}

void LetterConnectionController::OnLetterPointerDown(UISelectableLetterItem*) {}

void LetterConnectionController::OnLetterPointerExit(UISelectableLetterItem*) {}

void LetterConnectionController::OnLineEndSelected() {
    // Listeners run before the selection is cleared, so they can still read the finished word from
    // SelectedLetters.
    onLineEndSelected.Invoke();
    for (UISelectableLetterItem* letter : SelectedLetters()) letter->SetState(false, true);
    _letterObjects.clear();
}

void LetterConnectionController::Update() {
    const PrimaryPointer pointer = ReadPrimaryPointer();
    if (pointer.held) {
        engine::Transform* raycaster = _raycasterTransform.Get();
        if (!raycaster) return;
        engine::Vector3 world = PointerWorld(pointer.position);
        // Keeps the marker at its own depth, so the pointer moves it only in x and y.
        world.z = raycaster->Position().z;
        raycaster->SetPosition(world);
        engine::UILineRenderer* line = _lineRenderer.Get();
        // Before the first letter _lastPoint is -1, so the marker follows the finger but no line
        // point is touched.
        if (line && _lastPoint >= 0 && static_cast<size_t>(_lastPoint) < line->Points().size()) {
            line->MutablePoints()[static_cast<size_t>(_lastPoint)] = LinePoint(world);
            line->SetVerticesDirty();
        }
    } else if (pointer.released && HaveSelectedLetters()) {
        OnLineEndSelected();
    }
}

// Unlike OnLineEndSelected, this raises no event, so the cut-off word is not reported to
// listeners.
void LetterConnectionController::OnDisable() {
    // A drag cut off by a pause is dropped, so the line and the selection start afresh.
    for (UISelectableLetterItem* letter : SelectedLetters()) letter->SetState(false, false);
    _letterObjects.clear();
    ResetLine();
}

void LetterConnectionController::OnApplicationPause(bool) { OnLineEndSelected(); }

void LetterConnectionController::PlayTick(int count) const {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    // Relies on the numbered sounds following letter_select in the enum: a third letter asks for
    // letter_select + 3. A count without a sound of its own falls back to letter_select.
    const auto numbered = static_cast<ESound>(static_cast<int>(ESound::letter_select) + count);
    sound->PlaySound(count > 0 && sound->HasSound(numbered, true) ? numbered : ESound::letter_select, -1, -1, false);
}

// Line points are stored in the line's local space, so world positions must pass through here
// before being written to it.
engine::Vector2 LetterConnectionController::LinePoint(engine::Vector3 world) const {
    const engine::UILineRenderer* line = _lineRenderer.Get();
    const engine::Vector3 local = line ? line->GetTransform()->InverseTransformPoint(world) : world;
    return {local.x, local.y};
}

engine::Vector3 LetterConnectionController::PointerWorld(engine::Vector2 screen) const {
    // The line is drawn by its canvas, so the finger maps through that canvas (an overlay canvas
    // draws in screen pixels whatever the game camera shows); the camera serves a line on no canvas.
    const engine::UILineRenderer* line = _lineRenderer.Get();
    if (const engine::Canvas* canvas = line ? line->GetComponentInParent<engine::Canvas>() : nullptr)
        return canvas->ScreenToWorld(screen);
    return engine::RectTransformUtility::ScreenToWorld(_gameCamera.Get(), screen);
}

}  // namespace Vantor::Words
