#pragma once
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "foundation/MonoBehaviourSingleton.h"
#include "gameplay/ILetterObject.h"
#include "gameplay/wheel/EFlyingLetterType.h"
#include "gameplay/wheel/FlyingLetterUICell.h"

namespace Vantor::Words {

// Flies copies of letters, one after another, from where they are to a target, from pools of
// flying letters kept per kind.
class UIFlyingLettersController : public MonoBehaviourSingleton<UIFlyingLettersController> {
public:
    using Callback = std::function<void()>;
    // Source rectangles with their (letter, isSweet), in flight order.
    using LetterSources = std::vector<std::pair<engine::RectTransform*, std::pair<char32_t, bool>>>;

    // Each letter flies from its letter image; the whole flight takes `timeToFly`, split evenly.
    virtual void PlayFly(const std::vector<ILetterObject*>& letters, bool isSweet, EFlyingLetterType type,
                         engine::Vector3 worldToPosition, float timeToFly, bool useDuplicateForSizeDetect,
                         Callback letterStartFlyCallback, Callback letterFinishFlyCallback);
    virtual void PlayFly(const LetterSources& sources, EFlyingLetterType type, engine::Vector3 worldToPosition,
                         float timeToFly, bool useDuplicateForSizeDetect, Callback letterStartFlyCallback,
                         Callback letterFinishFlyCallback);
    virtual void PlayFly(engine::RectTransform* from, char32_t letter, bool isSweet, EFlyingLetterType type,
                         engine::Vector3 worldToPosition, float timeToFly, bool useDuplicateForSizeDetect,
                         Callback letterStartFlyCallback, Callback letterFinishFlyCallback);

    // An idle letter of the kind, else a new copy of its template; none without a template.
    virtual FlyingLetterUICell* GetLetter(EFlyingLetterType type);
    virtual void AddLetterToCurrent(EFlyingLetterType type, FlyingLetterUICell* letter);
    virtual void AddLetterToCreated(EFlyingLetterType type, FlyingLetterUICell* letter);

    std::vector<FlyingLetterUICell*> CurrentLetters(EFlyingLetterType type) const;
    size_t CreatedCount(EFlyingLetterType type) const;

    // Wiring, as the scene sets it.
    void SetParentTransform(engine::Transform* parent) { _parentTransform = parent; }
    void SetBaseLetter(EFlyingLetterType type, FlyingLetterUICell* letterTemplate) { _baseLetters[type] = letterTemplate; }
    void SetAddedTimeForDistance(float seconds) { _addedTimeForDistance = seconds; }

private:
    struct Source {
        engine::Ref<engine::RectTransform> from;
        char32_t letter = U' ';
        bool isSweet = false;
    };

    // The timed routine behind the flights.
    engine::Routine InstantiateLetters(std::vector<Source> sources, EFlyingLetterType type, engine::Vector3 to,
                                       float timeToFly, bool useDuplicateForSizeDetect, Callback start,
                                       Callback finish);

    engine::Ref<engine::Transform> _parentTransform;
    std::map<EFlyingLetterType, engine::Ref<FlyingLetterUICell>> _baseLetters;
    float _addedTimeForDistance = 0.3f;
    std::map<EFlyingLetterType, std::vector<engine::Ref<FlyingLetterUICell>>> _currentLetters;
    std::map<EFlyingLetterType, std::deque<engine::Ref<FlyingLetterUICell>>> _createdLetters;
};

}  // namespace Vantor::Words
