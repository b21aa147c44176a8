/*
 * Plays score labels over the screen, taking each from a pool and returning it when its flight
 * ends. The Show overloads that take transforms work out world positions and pass them to the one
 * that takes points. TakeLabel switches the overlay on and counts the label, and OnLabelFinished
 * undoes both, so the two must stay paired for the overlay to go dark at the right time.
 */
#include "services/leaderboard/UILeaderboardScoreViewer.h"

#include "foundation/GameEventsManager.h"
#include "gameplay/BaseLetterCellItem.h"
#include "meta/AchievementsController.h"
#include "services/PlayFabController.h"

namespace Vantor::Words {

void UILeaderboardScoreViewer::Setup(const Parts& parts) {
    _gameObject = parts.gameObject;
    _canvas = parts.canvas;
    _rootItems = parts.rootItems;
    _baseScoreItem = parts.baseScoreItem;
}

// Both the online service and achievements must be available. Show doesn't test this itself, so it
// is up to the caller to ask.
bool UILeaderboardScoreViewer::CanShow() {
    return PlayFab::PlayFabController::IsAvailable() && AchievementsController::IsEnableAchievements();
}

void UILeaderboardScoreViewer::Awake() {
    MonoBehaviourSingleton<UILeaderboardScoreViewer>::Awake();
    SetActive(false);
}

void UILeaderboardScoreViewer::SetActive(bool active) {
    _isActive = active;
    if (_gameObject) _gameObject->SetActive(active);
    if (_canvas) _canvas->SetEnabled(active);
}

UILeaderboardScoreItem* UILeaderboardScoreViewer::TakeLabel() {
    // The pool is made on first use, by which time Setup must have supplied the template and the
    // parent.
    if (!_scoreItemsPoolManager)
        _scoreItemsPoolManager = std::make_unique<PoolManager<UILeaderboardScoreItem>>(_baseScoreItem.Get(), _rootItems.Get());
    if (!_isActive) SetActive(true);
    UILeaderboardScoreItem* item = _scoreItemsPoolManager->GetObject();
    // Counted just when the pool really gave a label, because each count is taken back by one
    // finished flight.
    if (item) ++_inFlight;
    return item;
}

// The label goes back to the pool and the count is settled before the event and the callback run.
// A callback that calls Show again therefore finds a free label and an up-to-date active flag.
void UILeaderboardScoreViewer::OnLabelFinished(UILeaderboardScoreItem* item, const Callback& callback) {
    _scoreItemsPoolManager->EnqueueCreatedObject(item, false);
    // With two labels in flight, the first to finish takes the count to 1 and the overlay stays
    // on; the second takes it to 0 and hides it.
    if (--_inFlight <= 0) {
        _inFlight = 0;
        SetActive(false);
    }
    GameEventsManager::LogActionHandler(EGameAction::Leaderboard_AddScoreAnimation);
    if (callback) callback();
}

void UILeaderboardScoreViewer::Show(int score, Callback callback) {
    UILeaderboardScoreItem* item = TakeLabel();
    if (!item) return;
    // The flight may outlast the overlay, so the lambda holds a Ref and does nothing once the
    // viewer is gone.
    engine::Ref<UILeaderboardScoreViewer> self = this;
    item->Fly(score, [self, callback](UILeaderboardScoreItem* label) {
        if (self) self->OnLabelFinished(label, callback);
    });
}

void UILeaderboardScoreViewer::Show(engine::Vector3 startPosition, engine::Vector3 endPosition, engine::Vector3 startSize,
                                    engine::TextAnchor startAnchor, engine::TextAnchor endAnchor, int score,
                                    Callback callback) {
    UILeaderboardScoreItem* item = TakeLabel();
    if (!item) return;
    engine::Ref<UILeaderboardScoreViewer> self = this;
    item->Fly(startPosition, endPosition, startSize, startAnchor, endAnchor, score,
              [self, callback](UILeaderboardScoreItem* label) {
                  if (self) self->OnLabelFinished(label, callback);
              });
}

void UILeaderboardScoreViewer::Show(engine::Transform* endTransform, engine::TextAnchor startAnchor,
                                    engine::TextAnchor endAnchor, int score, Callback callback) {
    if (!endTransform || !_rootItems) return;
    engine::Vector3 end;
    // When the target can't be placed on the overlay there is no flight, but the callback still
    // runs so the caller can carry on.
    if (!BaseLetterCellItem::TryGetPositionForTargetTransform(endTransform, _rootItems.Get(), end)) {
        if (callback) callback();
        return;
    }
    // The flight starts from the labels' parent, at normal size.
    Show(_rootItems->Position(), end, {1, 1, 1}, startAnchor, endAnchor, score, std::move(callback));
}

void UILeaderboardScoreViewer::Show(engine::Transform* startTransform, engine::Transform* endTransform,
                                    engine::TextAnchor startAnchor, engine::TextAnchor endAnchor, int score,
                                    Callback callback) {
    if (!startTransform || !endTransform || !_rootItems) return;
    // The overlay is switched on before the positions are worked out, which is why the failure
    // branch below has to switch it off again.
    if (!_isActive) SetActive(true);
    engine::Vector3 start, end;
    if (!BaseLetterCellItem::TryGetPositionForTargetTransform(startTransform, _rootItems.Get(), start) ||
        !BaseLetterCellItem::TryGetPositionForTargetTransform(endTransform, _rootItems.Get(), end)) {
        // Labels from earlier calls may still be flying, so the overlay is hidden just when none
        // are.
        if (_inFlight == 0) SetActive(false);
        if (callback) callback();
        return;
    }
    engine::Vector3 size{1, 1, 0};
    if (auto* rect = dynamic_cast<engine::RectTransform*>(startTransform)) {
        const engine::Vector2 box = rect->GetRect().Size();
        const engine::Vector3 scale = rect->LocalScale();
        // The label starts at a scale taken from the source's size, 100 units giving 1: a 200 by
        // 100 source at scale 1 gives {2, 1, 0}.
        size = {box.x * scale.x / 100, box.y * scale.y / 100, 0};
    }
    Show(start, end, size, startAnchor, endAnchor, score, std::move(callback));
}

}  // namespace Vantor::Words
