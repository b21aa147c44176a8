#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "foundation/EGameAction.h"
#include "foundation/MonoBehaviourSingleton.h"
#include "foundation/PoolManager.h"
#include "gameplay/ILetterObject.h"
#include "gameplay/wheel/UISelectableLetterItem.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Words {

// The wheel of the level's letters under the grid: lays them out on a circle in a random order,
// flies them in, shuffles their places and wiggles the letters of a wrong word.
class UISelectableLettersContainer : public MonoBehaviourSingleton<UISelectableLettersContainer> {
public:
    using Callback = std::function<void()>;

    // Lays the level's letters out on the circle and parks them outside for the fly-in.
    virtual void Initialize(const LevelItemPtr& level);
    // Moves every letter to its place; `callback` when done (at once when a move runs).
    virtual void AnimateTable(Callback callback);
    // Shuffles the letters' places; `callback` when done (at once when a move runs).
    virtual void ShufflePos(float delay, Callback callback);
    // Moves letter i to position i; the common move of fly-in and shuffle.
    virtual void ShufflePos(const std::vector<UISelectableLetterItem*>& letters,
                            const std::vector<engine::Vector3>& positions, float delay, float duration,
                            Callback callback);
    // Reorders the letters by their new places after a shuffle.
    virtual void UpdatePositions(const std::vector<engine::Vector3>& currentPositions,
                                 const std::vector<engine::Vector3>& targetPositions);
    // Records the places in `positions` and moves the letters to the fly-in start.
    virtual void SetLettersStartPositionsForAnimate(std::vector<engine::Vector3>& positions);
    // One wheel letter for each letter of the word, in the word's order, each used once; letters
    // not on the wheel are skipped.
    virtual std::vector<ILetterObject*> LettersForWord(const std::u32string& word) const;
    // Every wheel letter whose letter occurs in the word, in wheel order.
    virtual std::vector<ILetterObject*> GetAnimForCurrentLetters(const std::u32string& word) const;
    virtual void CheckPoolManagers();

    engine::Transform* RootTransform() const { return _parentTransform.Get(); }
    // The letters by their places on the circle.
    std::vector<UISelectableLetterItem*> LettersItems() const;
    const std::vector<char32_t>& Letters() const { return _letters; }
    const std::vector<engine::Vector3>& StartLettersPositions() const { return _startLettersPositions; }
    // A fly-in or shuffle is moving the letters.
    bool IsMoving() const;

    // Wiring, as the scene sets it.
    void SetBaseLetter(UISelectableLetterItem* baseLetter) { _baseLetter = baseLetter; }
    void SetParentTransform(engine::Transform* parent) { _parentTransform = parent; }
    void SetRadius(int radius) { _radius = radius; }
    void SetRadiusForAnim(int radius) { _radiusForAnim = radius; }
    void SetTimeShuffle(float seconds) { _timeShuffle = seconds; }
    int Radius() const { return _radius; }
    int RadiusForAnim() const { return _radiusForAnim; }
    float TimeShuffle() const { return _timeShuffle; }

protected:
    void Awake() override;
    void OnDestroy() override;

    void OnGameEventAction(EGameAction action, const std::any& data);
    virtual void OnWordMistakeHandler(const std::string& word);

private:
    engine::Ref<UISelectableLetterItem> _baseLetter;
    engine::Ref<engine::Transform> _parentTransform;
    int _radius = 206;
    int _radiusForAnim = 1000;
    float _timeShuffle = 1.0f;
    engine::Sequence _letterSequence;
    std::vector<char32_t> _letters;
    std::vector<engine::Ref<UISelectableLetterItem>> _lettersItems;
    std::unique_ptr<PoolManager<UISelectableLetterItem>> _lettersPoolManager;
    std::vector<engine::Vector3> _startLettersPositions;
    std::vector<engine::Vector3> _shuffledList;
};

}  // namespace Vantor::Words
