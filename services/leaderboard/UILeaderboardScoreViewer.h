/*
 * Declares the overlay's entry points and the state behind them: a pool made on demand, a count of
 * labels in flight and an active flag. The Show overloads differ in how the start and end are
 * given, and they share the pool and the count.
 */
#pragma once
// A screen overlay of flying "+N" labels for leaderboard score; it switches itself off when no
// label is in flight. Each finished label publishes Leaderboard_AddScoreAnimation.
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "foundation/MonoBehaviourSingleton.h"
#include "foundation/PoolManager.h"
#include "services/leaderboard/UILeaderboardScoreItem.h"

namespace Vantor::Words {

class UILeaderboardScoreViewer : public MonoBehaviourSingleton<UILeaderboardScoreViewer> {
public:
    using Callback = std::function<void()>;

    struct Parts {
        engine::GameObject* gameObject = nullptr;
        engine::Canvas* canvas = nullptr;
        engine::RectTransform* rootItems = nullptr;        // the flying labels' parent
        UILeaderboardScoreItem* baseScoreItem = nullptr;  // the pool's first label
    };
    // Call before the first Show, which builds the pool from these parts.
    void Setup(const Parts& parts);

    static bool CanShow();

    // Plays the label's fixed one-second rise from the centre.
    void Show(int score, Callback callback);
    // Positions are in world space; startSize is the label's starting scale.
    void Show(engine::Vector3 startPosition, engine::Vector3 endPosition, engine::Vector3 startSize,
              engine::TextAnchor startAnchor, engine::TextAnchor endAnchor, int score, Callback callback);
    // Starts at the labels' parent and ends at the given transform.
    void Show(engine::Transform* endTransform, engine::TextAnchor startAnchor, engine::TextAnchor endAnchor, int score,
              Callback callback);
    // Starts at one transform, with the label scaled from its rect, and ends at another.
    void Show(engine::Transform* startTransform, engine::Transform* endTransform, engine::TextAnchor startAnchor,
              engine::TextAnchor endAnchor, int score, Callback callback);
    // Sets the flag, the object and the canvas together, so they don't drift apart.
    void SetActive(bool active);
    bool IsActive() const { return _isActive; }
    engine::RectTransform* RootItems() const { return _rootItems.Get(); }

protected:
    void Awake() override;

private:
    // Null when the pool has no label to give, and then nothing is counted.
    UILeaderboardScoreItem* TakeLabel();
    void OnLabelFinished(UILeaderboardScoreItem* item, const Callback& callback);

    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::RectTransform> _rootItems;
    engine::Ref<UILeaderboardScoreItem> _baseScoreItem;
    std::unique_ptr<PoolManager<UILeaderboardScoreItem>> _scoreItemsPoolManager;
    // Labels taken and not yet finished; the overlay hides when this returns to 0.
    int _inFlight = 0;
    bool _isActive = false;
};

}  // namespace Vantor::Words
