/*
 * Launches copies of letters toward a target one after another and recycles them through a pool
 * per kind. The PlayFly overloads funnel into one that starts the InstantiateLetters coroutine,
 * which takes a cell from GetLetter, lists it as current and starts its flight. When the flight
 * ends, the cell's callback moves it from the current list to the idle queue, where GetLetter
 * finds it again. Current and idle lists hold weak-checked references, because cells can be
 * destroyed while they are listed.
 */
#include "gameplay/wheel/UIFlyingLettersController.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Vantor::Words {

void UIFlyingLettersController::PlayFly(const std::vector<ILetterObject*>& letters, bool isSweet,
                                        EFlyingLetterType type, engine::Vector3 worldToPosition, float timeToFly,
                                        bool useDuplicateForSizeDetect, Callback letterStartFlyCallback,
                                        Callback letterFinishFlyCallback) {
    LetterSources sources;
    // Null letters are dropped here, so they take no share of the flight time and cause no pause
    // in the launch order.
    for (const ILetterObject* letter : letters)
        if (letter) sources.push_back({letter->LetterRectTransform(), {letter->Letter(), isSweet}});
    PlayFly(sources, type, worldToPosition, timeToFly, useDuplicateForSizeDetect, std::move(letterStartFlyCallback),
            std::move(letterFinishFlyCallback));
}

void UIFlyingLettersController::PlayFly(engine::RectTransform* from, char32_t letter, bool isSweet,
                                        EFlyingLetterType type, engine::Vector3 worldToPosition, float timeToFly,
                                        bool useDuplicateForSizeDetect, Callback letterStartFlyCallback,
                                        Callback letterFinishFlyCallback) {
    PlayFly(LetterSources{{from, {letter, isSweet}}}, type, worldToPosition, timeToFly, useDuplicateForSizeDetect,
            std::move(letterStartFlyCallback), std::move(letterFinishFlyCallback));
}

void UIFlyingLettersController::PlayFly(const LetterSources& sources, EFlyingLetterType type,
                                        engine::Vector3 worldToPosition, float timeToFly,
                                        bool useDuplicateForSizeDetect, Callback letterStartFlyCallback,
                                        Callback letterFinishFlyCallback) {
    // The raw pointers become Ref values before the coroutine starts, because it runs over several
    // frames and must be able to notice a source destroyed between launches.
    std::vector<Source> list;
    for (const auto& [from, letter] : sources) list.push_back({from, letter.first, letter.second});
    StartCoroutine(InstantiateLetters(std::move(list), type, worldToPosition, timeToFly, useDuplicateForSizeDetect,
                                      std::move(letterStartFlyCallback), std::move(letterFinishFlyCallback)));
}

engine::Routine UIFlyingLettersController::InstantiateLetters(std::vector<Source> sources, EFlyingLetterType type,
                                                              engine::Vector3 to, float timeToFly,
                                                              bool useDuplicateForSizeDetect, Callback start,
                                                              Callback finish) {
    // Returning early also keeps the division below from dividing by zero.
    if (sources.empty()) co_return;
    // Each letter gets an equal share: 1.2 seconds over 4 sources gives 0.3 seconds per flight.
    // Sources that turn out to be gone still count in the divisor.
    const float flightTime = timeToFly / static_cast<float>(sources.size());
    engine::Ref<UIFlyingLettersController> self = this;
    for (size_t i = 0; i < sources.size(); ++i) {
        // A source gone meanwhile (its letter destroyed) has nothing to fly from.
        FlyingLetterUICell* letter = sources[i].from ? GetLetter(type) : nullptr;
        if (letter) {
            // Listed before the flight starts, so that the finish callback finds the entry to
            // remove.
            AddLetterToCurrent(type, letter);
            // Cells coming back from the idle queue were switched off by AddLetterToCreated.
            letter->GetGameObject()->SetActive(true);
            if (start) start();
            // The lambda holds the controller by Ref, so a flight that outlives it skips the
            // pooling but still reports its finish. Both callbacks run once per launched letter,
            // not once per word.
            letter->Initialize(sources[i].letter, sources[i].isSweet, sources[i].from.Get(), to, flightTime,
                               useDuplicateForSizeDetect, [self, type, finish](FlyingLetterUICell* cell) {
                                   if (self) self->AddLetterToCreated(type, cell);
                                   if (finish) finish();
                               });
        }
        // The gap between launches is _addedTimeForDistance whatever flightTime is. A skipped
        // source still waits its turn, and nothing is awaited after the last one.
        if (i + 1 < sources.size()) co_await engine::WaitForSeconds(_addedTimeForDistance);
    }
}

FlyingLetterUICell* UIFlyingLettersController::GetLetter(EFlyingLetterType type) {
    auto& idle = _createdLetters[type];
    // Oldest idle cell first. Entries whose object was destroyed are popped and discarded until a
    // live one turns up.
    while (!idle.empty()) {
        engine::Ref<FlyingLetterUICell> letter = idle.front();
        idle.pop_front();
        if (letter) return letter.Get();
    }
    const auto found = _baseLetters.find(type);
    // With no live template the result is null, and InstantiateLetters skips that letter without
    // calling either callback.
    if (found == _baseLetters.end() || !found->second) return nullptr;
    return engine::Object::Instantiate(found->second.Get(), _parentTransform.Get());
}

void UIFlyingLettersController::AddLetterToCurrent(EFlyingLetterType type, FlyingLetterUICell* letter) {
    _currentLetters[type].emplace_back(letter);
}

void UIFlyingLettersController::AddLetterToCreated(EFlyingLetterType type, FlyingLetterUICell* letter) {
    auto& current = _currentLetters[type];
    // Destroyed cells are purged in the same pass, even when the given letter is null.
    std::erase_if(current, [letter](const auto& flying) { return !flying || flying.Get() == letter; });
    if (!letter) return;
    _createdLetters[type].emplace_back(letter);
    letter->GetGameObject()->SetActive(false);
}

std::vector<FlyingLetterUICell*> UIFlyingLettersController::CurrentLetters(EFlyingLetterType type) const {
    std::vector<FlyingLetterUICell*> letters;
    if (const auto found = _currentLetters.find(type); found != _currentLetters.end())
        for (const auto& letter : found->second)
            if (letter) letters.push_back(letter.Get());
    return letters;
}

// Counts queue entries as they stand, including destroyed cells that GetLetter has not yet
// discarded.
size_t UIFlyingLettersController::CreatedCount(EFlyingLetterType type) const {
    const auto found = _createdLetters.find(type);
    return found == _createdLetters.end() ? 0 : found->second.size();
}

}  // namespace Vantor::Words
