/*
 * Lays a level's letters out on a circle, flies them in from an arc, shuffles them, and answers
 * queries about which letter items match a word. Initialize() must run before AnimateTable(),
 * because it records the resting places the fly-in moves to. The fly-in and the shuffle share one
 * sequence, so a request made while it runs does no move and reports back at once. The item list
 * is kept in place order: a finished shuffle reorders it to match where the letters landed.
 */
#include "gameplay/UISelectableLettersContainer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/CollectionExtensions.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameLog.h"
#include "foundation/SoundManager.h"
#include "foundation/UnicodeText.h"
#include "foundation/ui/SequenceExtensions.h"
#include "gameplay/wheel/UISelectableLetterItem.h"

namespace Vantor::Words {

namespace {
// The fly-in circle starts at -153 degrees.
constexpr float kAnimStartAngle = -2.6703539f;
}  // namespace

// An object the singleton base does not accept as the instance returns early and does not
// subscribe, so one event is not handled twice.
void UISelectableLettersContainer::Awake() {
    MonoBehaviourSingleton<UISelectableLettersContainer>::Awake();
    if (!IsInstance()) return;
    GameEventsManager::onHappenedAction.Add(this, &UISelectableLettersContainer::OnGameEventAction);
}

// The sequence is killed because a shuffle's completion uses this object's lists.
void UISelectableLettersContainer::OnDestroy() {
    GameEventsManager::onHappenedAction.Remove(this, &UISelectableLettersContainer::OnGameEventAction);
    UI::SequenceExtensions::SafeKill(_letterSequence);
    MonoBehaviourSingleton<UISelectableLettersContainer>::OnDestroy();
}

void UISelectableLettersContainer::CheckPoolManagers() {
    if (!_lettersPoolManager)
        _lettersPoolManager = std::make_unique<PoolManager<UISelectableLetterItem>>(_baseLetter.Get(),
                                                                                    _parentTransform.Get());
}

// A null level gives an empty wheel. The letters are shuffled before placing, so slot order
// differs from the order in the level.
void UISelectableLettersContainer::Initialize(const LevelItemPtr& level) {
    CheckPoolManagers();
    _letters = level ? level->Letters : std::vector<char32_t>{};
    Extensions::CollectionExtensions::Shuffle(_letters);
    _lettersPoolManager->ClearUsedObjects(false);
    // A wheel set up again (another level on the same scene) starts from no letters.
    _lettersItems.clear();
    const size_t count = _letters.size();
    for (size_t i = 0; i < count; ++i) {
        UISelectableLetterItem* item = _lettersPoolManager->GetObject();
        if (!item) continue;
        _lettersItems.emplace_back(item);
        // Even steps over a full turn: four letters sit at 0, 90, 180 and 270 degrees. The divisor
        // is the letter count, so an item the pool fails to give leaves a gap.
        const double angle = 2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count);
        item->GetTransform()->SetLocalPosition({static_cast<float>(std::cos(angle) * _radius),
                                                static_cast<float>(std::sin(angle) * _radius), 0});
        item->Initialize(_letters[i], 0);
        item->GetGameObject()->SetActive(true);
    }
    _lettersPoolManager->DisableCreatedObjects();
    // Must come last: it reads the circle positions set above, then moves the letters off them.
    SetLettersStartPositionsForAnimate(_startLettersPositions);
}

// Saves each letter's resting place into `positions`, then moves the letter to its fly-in start. A
// second call before the letters have flown back would save the arc as their resting places.
void UISelectableLettersContainer::SetLettersStartPositionsForAnimate(std::vector<engine::Vector3>& positions) {
    positions.clear();
    const auto items = LettersItems();
    const double count = static_cast<double>(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        engine::Transform* transform = items[i]->GetTransform();
        positions.push_back(transform->LocalPosition());
        // The starts span a half turn, not a full one: four letters begin at -153, -108, -63 and
        // -18 degrees.
        const double angle = static_cast<double>(i) * std::numbers::pi / count + kAnimStartAngle;
        transform->SetLocalPosition({static_cast<float>(std::cos(angle) * _radiusForAnim),
                                     static_cast<float>(std::sin(angle) * _radiusForAnim), 0});
    }
}

bool UISelectableLettersContainer::IsMoving() const { return UI::SequenceExtensions::IfSafeActive(_letterSequence); }

// During a running move neither the sound nor the fly-in starts, yet the callback still runs, so a
// caller waiting on it is not stuck.
void UISelectableLettersContainer::AnimateTable(Callback callback) {
    if (IsMoving()) {
        if (callback) callback();
        return;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(ESound::letter_appear_fly);
    ShufflePos(LettersItems(), _startLettersPositions, 0, _timeShuffle, std::move(callback));
}

// Sends letter i to positions[i], all starting together after `delay`; surplus entries in the
// longer list are ignored. It leaves the item list's order alone, so a caller that permutes the
// places has to update it.
void UISelectableLettersContainer::ShufflePos(const std::vector<UISelectableLetterItem*>& letters,
                                              const std::vector<engine::Vector3>& positions, float delay,
                                              float duration, Callback callback) {
    if (IsMoving()) {
        if (callback) callback();
        return;
    }
    _letterSequence = engine::Sequence::Create().SetTarget(this);
    const size_t count = std::min(letters.size(), positions.size());
    for (size_t i = 0; i < count; ++i)
        if (letters[i])
            _letterSequence.Insert(delay, engine::Tweens::LocalMove(letters[i]->GetTransform(), positions[i], duration));
    // An empty wheel still waits out the delay and duration before it reports.
    if (count == 0) _letterSequence.AppendInterval(delay + duration);
    _letterSequence.OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void UISelectableLettersContainer::ShufflePos(float delay, Callback callback) {
    // Checked here as well as in the overload: going on would overwrite _shuffledList, which the
    // running shuffle still needs at its end, with places caught in mid-flight.
    if (IsMoving()) {
        if (callback) callback();
        return;
    }
    const auto items = LettersItems();
    _shuffledList.clear();
    for (const UISelectableLetterItem* item : items) _shuffledList.push_back(item->GetTransform()->LocalPosition());
    std::vector<engine::Vector3> targets = _shuffledList;
    Extensions::CollectionExtensions::Shuffle(targets);
    // `targets` is captured by copy because the completion outlives this call. The list is
    // reordered before the callback, so the caller already sees the new order.
    ShufflePos(items, targets, delay, _timeShuffle, [this, targets, callback = std::move(callback)] {
        UpdatePositions(_shuffledList, targets);
        if (callback) callback();
    });
}

// Puts each item into the slot whose place it moved to. With places A, B, C and targets B, C, A,
// items 0, 1, 2 go to slots 1, 2, 0, so the list becomes 2, 0, 1. Exact comparison works because
// the targets are copies of the same places.
void UISelectableLettersContainer::UpdatePositions(const std::vector<engine::Vector3>& currentPositions,
                                                   const std::vector<engine::Vector3>& targetPositions) {
    std::vector<engine::Ref<UISelectableLetterItem>> reordered(_lettersItems.size());
    std::vector<bool> taken(_lettersItems.size(), false);
    for (size_t i = 0; i < _lettersItems.size() && i < targetPositions.size(); ++i) {
        // Equal places (a wheel of one spot) go to the first free slot holding that place.
        size_t slot = currentPositions.size();
        for (size_t k = 0; k < currentPositions.size() && k < reordered.size(); ++k)
            if (!taken[k] && currentPositions[k] == targetPositions[i]) {
                slot = k;
                break;
            }
        if (slot == currentPositions.size()) return;  // not a permutation of the places: keep the order
        reordered[slot] = _lettersItems[i];
        taken[slot] = true;
    }
    _lettersItems = std::move(reordered);
}

// Returns a snapshot in slot order without empty references, so callers can use the pointers
// unchecked.
std::vector<UISelectableLetterItem*> UISelectableLettersContainer::LettersItems() const {
    std::vector<UISelectableLetterItem*> items;
    for (const auto& item : _lettersItems)
        if (item) items.push_back(item.Get());
    return items;
}

// Each item serves one letter of the word at most, and a letter with no free item is skipped. On a
// wheel O, T, O the word OTTO yields three items, so a result shorter than the word means it
// cannot be fully spelled.
std::vector<ILetterObject*> UISelectableLettersContainer::LettersForWord(const std::u32string& word) const {
    const auto items = LettersItems();
    std::vector<bool> used(items.size(), false);
    std::vector<ILetterObject*> letters;
    for (const char32_t letter : word) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (used[i] || items[i]->Letter() != letter) continue;
            used[i] = true;
            letters.push_back(items[i]);
            break;
        }
    }
    return letters;
}

// Unlike LettersForWord(), this returns every item whose letter occurs in the word, in wheel
// order: CAT on a wheel A, T, A, C gives all four.
std::vector<ILetterObject*> UISelectableLettersContainer::GetAnimForCurrentLetters(const std::u32string& word) const {
    std::vector<ILetterObject*> letters;
    for (UISelectableLetterItem* item : LettersItems())
        if (word.find(item->Letter()) != std::u32string::npos) letters.push_back(item);
    return letters;
}

void UISelectableLettersContainer::OnGameEventAction(EGameAction action, const std::any& data) {
    if (action != EGameAction::WordWrong) return;
    // The pointer form of any_cast yields null instead of throwing, so a payload that is not
    // exactly std::string is ignored.
    if (const auto* word = std::any_cast<std::string>(&data)) OnWordMistakeHandler(*word);
}

void UISelectableLettersContainer::OnWordMistakeHandler(const std::string& word) {
    GameLog::Log("UISelectableLettersContainer -> OnWordMistakeHandler -> word = '{0}'", word);
    // Items hold whole code points, so the word is converted before searching. Every copy of a
    // matching letter animates, even more copies than the word uses.
    const std::u32string letters = UnicodeText::ToU32(word);
    for (UISelectableLetterItem* item : LettersItems())
        if (letters.find(item->Letter()) != std::u32string::npos) item->PlayDragAnim(true);
}

}  // namespace Vantor::Words
