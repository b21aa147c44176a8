/*
 * Spends hint items or coins and opens letters or whole words of the level in play. A button press
 * goes through OnGetHintClick to UseHint, which hands an action from the items executor two
 * callbacks, one to pay and one to finish; a tap in letter-select mode comes back from the grid to
 * OnLetterSelected instead. The Set... choosers change only the words state, and their
 * SetAndOpen... counterparts pass the chosen positions on to the cell openers, which animate the
 * grid. Word hints take another path and submit the whole word to CheckNewWord. Words state and
 * grid can differ for a while, so most entry points call SyncWithWordsGridStated before they
 * choose.
 */
#include "gameplay/SelectorLettersController.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/core/RandomGenerator.h"
#include "foundation/CollectionExtensions.h"
#include "foundation/GameEventsManager.h"
#include "foundation/TutorialData.h"
#include "foundation/VibrationManager.h"
#include "gameplay/SelectorLettersControllerHelpers.h"
#include "gameplay/UIBaseWordsGrid.h"
#include "gameplay/UILetterCell.h"
#include "gameplay/screen/UIHintButton.h"
#include "meta/NarrativeController.h"
#include "puzzle/InventoryController.h"
#include "puzzle/InventoryItemsExecutor.h"
#include "services/AnalyticsController.h"
#include "shell/ApplicationController.h"

namespace Vantor::Words {

namespace {

using namespace HubHelpers;

// Indexes 0..count-1 in an order drawn from random keys.
template <typename Key>
std::vector<int> RandomOrder(int count, const std::function<Key()>& nextKey) {
    // One key is drawn per index and the pairs are sorted by key, so each index appears exactly
    // once in the result. Keys 0.7, 0.2, 0.5 for indexes 0, 1, 2 give the order 1, 2, 0. Equal
    // keys keep index order because the sort is stable.
    std::vector<std::pair<Key, int>> keyed;
    keyed.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) keyed.emplace_back(nextKey(), i);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> order;
    order.reserve(keyed.size());
    for (const auto& entry : keyed) order.push_back(entry.second);
    return order;
}

// Draws float keys from the engine's shared random source. A count of 0 gives an empty order, so
// loops over it simply do not run.
std::vector<int> EngineRandomOrder(int count) {
    return RandomOrder<float>(count, [] { return engine::Random::Value(); });
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Hints and boosters

void SelectorLettersController::OnGetHintClick(UIHintButton* button, EInventoryItem item, bool checkComplete) {
    // A press on a finished grid is dropped before any tutorial, sound or payment. Otherwise
    // letter-select mode is left first, so a tap meant for an earlier select hint cannot land
    // while this one runs.
    if (IsAllCompleted()) return;
    LeaveLetterSelectMode();
    VibrationManager::Play(EVibrationMode::Light);
    // The first LETTER_NEXT press shows the narrative before the hint is used. The step is marked
    // finished before the narrative starts, so later presses skip this branch and go straight to
    // UseHint.
    if (item == EInventoryItem::LETTER_NEXT && !TutorialData::IsDoneTutorialStep(ETutorialStep::FirstHint)) {
        TutorialData::FinishTutorialStep(ETutorialStep::FirstHint);
        Play(ESound::button_click);
        // The hint continues from a callback, by which time the scene may be gone. The hub is
        // therefore tested through its Ref, and the button is passed on as whatever its Ref then
        // holds, possibly null.
        engine::Ref<SelectorLettersController> self = this;
        engine::Ref<UIHintButton> pressed = button;
        NarrativeController::ShowFirstHint([self, pressed, item, checkComplete] {
            if (self) self->UseHint(pressed.Get(), item, checkComplete);
        });
        return;
    }
    UseHint(button, item, checkComplete);
}

void SelectorLettersController::UseHint(UIHintButton* button, EInventoryItem item, bool checkComplete) {
    // The pause doubles as a lock: a running hint sets it further down and its finish callback
    // lifts it, so a second press in between does nothing.
    if (IsPaused()) return;
    SyncWithWordsGridStated(false, false);
    switch (item) {
        case EInventoryItem::LETTER_NEXT:
        case EInventoryItem::LETTER_NEXT_SPECIAL:
        case EInventoryItem::LETTERS_OF_WORDS: Play(ESound::button_use_hint_click); break;
        case EInventoryItem::LETTER_SELECT:
        case EInventoryItem::WORD_SELECT: Play(ESound::button_click); break;
        default: break;
    }
    auto* inventory = InventoryController::Instance();
    // An item without an action would open nothing: refused before anything is paid.
    if (!inventory || !InventoryItemsExecutor::HasAction(item)) return;
    // Ownership and price are read once here and captured by the pay callback, so the way of
    // paying is fixed before the action runs. An owned item is used in preference to coins.
    const bool owned = inventory->HasCount(item);
    const int price = inventory->GetCoinsPrice(item);
    // Without an owned item, a price of zero or less means it cannot be bought, not that it is
    // free. With a price of 100, a balance of 100 is enough and 99 is refused.
    if (!owned && (price <= 0 || ApplicationController::PlayerDataManager().CoinsCount() < price)) return;
    SetIsPaused(true);
    // The item or its price is taken only once the action has chosen what it opens: a hint that
    // finds nothing the game mode allows costs nothing.
    engine::Ref<SelectorLettersController> self = this;
    engine::Ref<UIHintButton> pressed = button;
    // Takes either the coins or one item, never both. The button may have been destroyed by then,
    // so the press effect depends on its Ref while the payment does not.
    Action pay = [item, owned, price, pressed] {
        if (!owned)
            ApplicationController::PlayerDataManager().ChangeCoinsCount(-price, true, false,
                                                                        ERewardsReason::GAME_HINT_USE);
        else if (auto* items = InventoryController::Instance())
            items->Decrement(item, 1, true);
        if (pressed) pressed->PlayPressEffect();
    };
    // Input is released before the sync, because the sync may run the completion check and end the
    // level. With checkComplete false it neither saves nor checks.
    Action done = [self, checkComplete] {
        if (!self) return;
        self->SetIsPaused(false);
        self->SyncWithWordsGridStated(checkComplete, checkComplete);
    };
    // The pause must already be set at this point: if the action finishes at once, done runs
    // inside Execute, and a pause set afterwards would stay on. Usage is tracked only when the
    // action reports success.
    if (InventoryItemsExecutor::Execute(item, false, done, pay)) AnalyticsController::TrackUsedHint(item, kWordsMask);
    // The opened letters commit with the payment, not when their animation ends.
    SaveProgress(_currentLevel);
    HideCurrentWordPanel();
}

void SelectorLettersController::ActivateLetterSelect(EInventoryItem item) {
    auto* grid = CurrentWordsGrid();
    if (!grid) return;
    engine::Ref<SelectorLettersController> self = this;
    // The grid calls this back on a later tap, so the hub is held by Ref and the tap is ignored
    // once the hub is gone.
    grid->ActivateLetterSelect(item, [self](const SelectedCellsMap& map, EInventoryItem selectedItem) {
        if (self) self->OnLetterSelected(map, selectedItem);
    });
}

void SelectorLettersController::DeactivateLetterSelect() {
    if (auto* grid = CurrentWordsGrid()) grid->DeactivateLetterSelect();
}

// Handles a tap in letter-select mode. Payment here is by item only, with no coin fallback, and it
// happens after the opening has been started, not when the animation ends.
void SelectorLettersController::OnLetterSelected(const SelectedCellsMap& map, EInventoryItem item) {
    if (IsPaused()) return;
    SyncWithWordsGridStated(false, false);
    engine::Ref<SelectorLettersController> self = this;
    // Runs once the opened letter or word has finished, then saves and runs the completion check
    // so that a last letter opened by a tap can end the level.
    Action done = [self] {
        if (self) self->SyncWithWordsGridStated(true, true);
    };
    if (item == EInventoryItem::LETTER_SELECT)
        OpenLettersBySelected(map, item, done);
    else if (item == EInventoryItem::WORD_SELECT)
        OpenWordsBySelected(map, true, item, done);
    Play(ESound::button_use_hint_click);
    VibrationManager::Play(EVibrationMode::Light);
    AnalyticsController::TrackUsedHint(item, kWordsMask);
    if (item == EInventoryItem::LETTER_SELECT || item == EInventoryItem::WORD_SELECT) {
        GameEventsManager::LogActionHandler(EGameAction::Hint);
        GameEventsManager::LogActionHandler(EGameAction::Hint_LetterSelect);
    }
    SaveProgress(_currentLevel);
    auto* inventory = InventoryController::Instance();
    if (!inventory) return;
    inventory->Decrement(item, 1, true);
    // The mode stays on while items remain, so several cells can be tapped in a row. With 2 items,
    // the first tap leaves the mode on and the second one closes it.
    if (!inventory->HasCount(item)) LeaveLetterSelectMode();
}

void SelectorLettersController::OpenLettersBySelected(const SelectedCellsMap& map, EInventoryItem item,
                                                      Action callback) {
    // An empty map still calls back, so the caller's finish step is not lost. The test also guards
    // the read of the first entry further down.
    if (map.empty() || !_wordsSessionState) {
        if (callback) callback();
        return;
    }
    // A cell where two words cross arrives as two entries, for example index 2 of one word and
    // index 0 of the other. The words state keeps letters per word, so both entries have to be
    // opened, and either may solve its word.
    for (const auto& [word, index] : map) {
        _wordsSessionState->OpenClosedLetter(word, index);
        CheckWordSolved(word, item);
    }
    // Every entry names the same tapped cell: one animation. A cell that is open already still
    // lets the hub finish the tap.
    const auto& [word, index] = *map.begin();
    // The callback runs from the animation when the opening starts, and directly when it is
    // refused. It relies on a false result meaning that the grid will not call back itself.
    if (!OpenLetterCell(word, index, item, true, true, [callback](UILetterCell*) {
            if (callback) callback();
        }) &&
        callback)
        callback();
}

void SelectorLettersController::OpenWordsBySelected(const SelectedCellsMap& map, bool onlyFirst, EInventoryItem item,
                                                    Action callback) {
    if (map.empty()) {
        if (callback) callback();
        return;
    }
    std::vector<std::u32string> words;
    for (const auto& entry : map) words.push_back(entry.first);
    // A tap on a crossing selects two or more words, and onlyFirst reduces them to one. The word
    // with more unopened letters wins, then the longer one, then the direction with the lower enum
    // value. With 3 letters closed against 1, the first wins even if it is shorter.
    if (words.size() > 1 && onlyFirst) {
        auto* grid = CurrentWordsGrid();
        std::stable_sort(words.begin(), words.end(), [grid](const std::u32string& a, const std::u32string& b) {
            const int openA = grid ? grid->GetCountUnopenedLetterOfWord(a) : 0;
            const int openB = grid ? grid->GetCountUnopenedLetterOfWord(b) : 0;
            if (openA != openB) return openA > openB;
            if (a.size() != b.size()) return a.size() > b.size();
            const auto dirA = grid ? grid->GetWordDirection(a) : EWordDirection::Horizontal;
            const auto dirB = grid ? grid->GetWordDirection(b) : EWordDirection::Horizontal;
            return static_cast<int>(dirA) < static_cast<int>(dirB);
        });
        words.resize(1);
    }
    // Counts the word checks still running, so the callback fires once, after the last one. It
    // starts at the full number: with two words, a first check that finishes at once leaves 1 and
    // does not fire early. This needs CheckNewWord to call back exactly once per word.
    auto pending = std::make_shared<int>(static_cast<int>(words.size()));
    for (const auto& word : words) {
        CheckNewWord(_currentLevel, std::vector<char32_t>(word.begin(), word.end()), item, [pending, callback] {
            if (--*pending == 0 && callback) callback();
        });
    }
}

bool SelectorLettersController::SetLetterByLetterIndex(const std::u32string& word, int letterIndex,
                                                       EInventoryItem item) {
    // The game mode is asked before the words state changes, so a refusal leaves nothing to undo.
    // The grid is not touched; callers that want the cell shown must open it as well.
    if (!CanUseHint(word, letterIndex, item)) return false;
    if (!_wordsSessionState || !_wordsSessionState->OpenClosedLetter(word, letterIndex)) return false;
    // Comes after the opening because it looks at the word's new state: this letter may have been
    // the last one closed.
    CheckWordSolved(word, item);
    return true;
}

bool SelectorLettersController::SetLetterByLetter(std::optional<char32_t> letter, bool random, EInventoryItem item,
                                                   LetterCallback callback) {
    SyncWithWordsGridStated(false, false);
    if (!_wordsSessionState) return false;
    WordStates states = _wordsSessionState->GetWordStates();
    if (random) Extensions::CollectionExtensions::Shuffle(states);
    auto* grid = CurrentWordsGrid();
    // The index is the outer loop, so letters fill in by column: a first letter is tried in each
    // word before a second letter in any. With CAT showing C and DOG fully closed, the next pick
    // is the D of DOG, not the A of CAT. Shuffling changes only the order of words within a
    // column.
    for (int index = 0; index < _maxWordLength; ++index) {
        for (const auto& state : states) {
            const std::u32string& word = state->Word();
            if (state->IsCompleted() || index >= static_cast<int>(word.size())) continue;
            if (letter && word.find(*letter) == std::u32string::npos) continue;
            if (!IsClosed(word, state->CurrentState(), static_cast<size_t>(index))) continue;
            if (!CanUseHint(word, index, item) || !_wordsSessionState->OpenClosedLetter(word, index)) continue;
            CheckWordSolved(word, item);
            UILetterCell* cell = grid ? grid->GetLetterCell(word, index) : nullptr;
            // A crossing word may already have opened this cell on the grid while this word's
            // state still had it closed. The state is now corrected, but the player would see
            // nothing new, so the search goes on for a cell that visibly opens.
            if (cell && cell->IsOpened()) continue;
            if (callback) callback(word, index);
            return true;
        }
    }
    return false;
}

bool SelectorLettersController::SetRandomLetter(char32_t letter, EInventoryItem item, LetterCallback callback) {
    return SetLetterByLetter(letter, true, item, std::move(callback));
}

bool SelectorLettersController::SetRandomLetter(EInventoryItem item, LetterCallback callback) {
    // With allCells false the chooser reports one word with one index, which is unpacked here into
    // the simpler callback.
    return SetRandomLetters(false, item, [callback](const OpenLettersMap& map) {
        for (const auto& [word, indexes] : map)
            if (!indexes.empty()) {
                if (callback) callback(word, indexes.front());
                return;
            }
    });
}

bool SelectorLettersController::SetLettersByLetter(char32_t letter, EInventoryItem item,
                                                   OpenLettersCallback callback) {
    if (!_wordsSessionState) return false;
    // Each cell is vetted by the game mode (a cell with bad food never opens).
    OpenLettersMap map;
    for (auto& [word, positions] : _wordsSessionState->GetClosedLetterByLetter(letter)) {
        std::vector<int> allowed;
        for (int index : positions)
            if (CanUseHint(word, index, item)) allowed.push_back(index);
        // The words state is updated before the list is moved into the map. Words with no allowed
        // position, or whose opening fails, stay out of the map, so the map lists only what this
        // call opened.
        if (allowed.empty() || !_wordsSessionState->OpenClosedLetters(word, allowed)) continue;
        map.emplace_back(word, std::move(allowed));
    }
    if (map.empty()) return false;
    // Solved words are reported in a second loop, after the letter has been opened in all the
    // words, so listeners do not see a half-applied hint.
    for (const auto& entry : map) CheckWordSolved(entry.first, item);
    if (callback) callback(map);
    return true;
}

bool SelectorLettersController::SetRandomLetters(bool allCells, EInventoryItem item, OpenLettersCallback callback) {
    SyncWithWordsGridStated(false, false);
    const WordsStatus words = GetNonCompletedWordsStatus();
    // The word is drawn before the letter, so a word with one closed letter is as likely to come
    // first as a word with seven. Refused cells are passed over until something opens or the
    // candidates run out.
    for (int w : EngineRandomOrder(static_cast<int>(words.size()))) {
        const auto& [word, state] = words[static_cast<size_t>(w)];
        for (int k : EngineRandomOrder(static_cast<int>(word.size()))) {
            if (!IsClosed(word, state, static_cast<size_t>(k))) continue;
            if (allCells) {
                // The random closed cell only supplies the letter here. Other closed positions of
                // that letter, in this word and in others, open with it where the game mode
                // allows.
                if (SetLettersByLetter(word[static_cast<size_t>(k)], item, callback)) return true;
            } else if (SetLetterByLetterIndex(word, k, item)) {
                if (callback) callback(OpenLettersMap{{word, {k}}});
                return true;
            }
        }
    }
    return false;
}

bool SelectorLettersController::SetRandomLettersWords(bool allWords, EInventoryItem item,
                                                      OpenLettersCallback callback) {
    (void)allWords;
    SyncWithWordsGridStated(false, false);
    const WordsStatus words = GetNonCompletedWordsStatus();
    int closed = 0;
    for (const auto& [word, state] : words)
        for (size_t k = 0; k < word.size(); ++k) closed += IsClosed(word, state, k) ? 1 : 0;
    // The hint opens at most as many letters as the level has main words, solved ones included.
    // With 5 main words and 12 closed letters the budget is 5; with 3 closed letters it is 3. Zero
    // means there is nothing to open.
    int left = std::min(closed, static_cast<int>(_sortedWords.size()));
    if (left == 0) return false;

    engine::RandomGenerator random;
    OpenLettersMap map;
    // The word states were copied before the first opening, so a letter opened by this call still
    // looks closed in them. This lookup keeps later passes from picking it again.
    auto openedHere = [&map](const std::u32string& word, int k) {
        for (const auto& [w, indexes] : map)
            if (w == word) return std::find(indexes.begin(), indexes.end(), k) != indexes.end();
        return false;
    };
    auto record = [&map](const std::u32string& word, int k) {
        for (auto& [w, indexes] : map)
            if (w == word) {
                indexes.push_back(k);
                return;
            }
        map.emplace_back(word, std::vector<int>{k});
    };
    // Passes stop once a whole pass opens nothing (the game mode refuses what is left).
    bool openedInPass = true;
    // Each pass goes through the words from last to first and opens at most one letter in each.
    // With a budget of 5 and 2 unsolved words, the passes open 2, 2 and 1 letters if nothing is
    // refused.
    while (left > 0 && openedInPass) {
        openedInPass = false;
        for (auto it = words.rbegin(); it != words.rend() && left > 0; ++it) {
            const auto& [word, state] = *it;
            for (int k : RandomOrder<int>(static_cast<int>(word.size()), [&random] { return random.Next(); })) {
                if (!IsClosed(word, state, static_cast<size_t>(k)) || openedHere(word, k)) continue;
                if (!SetLetterByLetterIndex(word, k, item)) continue;
                record(word, k);
                --left;
                openedInPass = true;
                break;
            }
        }
    }
    if (map.empty()) return false;
    if (callback) callback(map);
    return true;
}

bool SelectorLettersController::SetAndOpenNextLetterCell(EInventoryItem item, CellCallback callback) {
    // Passing false keeps the words in their stored order, so the next letter is predictable
    // rather than random.
    const bool chosen = SetAndOpenLetterCellByLetter(false, item, std::move(callback));
    if (item == EInventoryItem::LETTER_NEXT || item == EInventoryItem::LETTER_NEXT_SPECIAL) {
        GameEventsManager::LogActionHandler(EGameAction::Hint);
        GameEventsManager::LogActionHandler(EGameAction::Hint_LetterNext);
    }
    return chosen;
}

bool SelectorLettersController::SetAndOpenLetterCellByLetter(bool random, EInventoryItem item, CellCallback callback) {
    engine::Ref<SelectorLettersController> self = this;
    return SetLetterByLetter(std::nullopt, random, item, [self, item, callback](const std::u32string& word, int index) {
        // The letter is already open in the words state here. If its cell cannot be opened on the
        // grid, the callback still runs with null so that a caller waiting for it can finish;
        // callbacks must therefore accept a null cell.
        if (!self || !self->OpenLetterCell(word, index, item, true, true, callback))
            if (callback) callback(nullptr);
    });
}

bool SelectorLettersController::SetAndOpenLetterCellsByLetter(char32_t letter, EInventoryItem item,
                                                              CellsCallback callback) {
    engine::Ref<SelectorLettersController> self = this;
    return SetLettersByLetter(letter, item, [self, item, callback](const OpenLettersMap& map) {
        // No fallback is needed here while the hub exists: OpenLetterCells calls back even when no
        // cell starts opening, then with an empty list.
        if (self) self->OpenLetterCells(map, item, callback);
    });
}

bool SelectorLettersController::SetAndOpenRandomLetterCells(bool allCells, EInventoryItem item,
                                                            CellsCallback callback) {
    engine::Ref<SelectorLettersController> self = this;
    return SetRandomLetters(allCells, item, [self, item, callback](const OpenLettersMap& map) {
        if (self) self->OpenLetterCells(map, item, callback);
    });
}

bool SelectorLettersController::SetAndOpenRandomLettersWords(bool allWords, EInventoryItem item,
                                                             CellsCallback callback) {
    engine::Ref<SelectorLettersController> self = this;
    return SetRandomLettersWords(allWords, item, [self, item, callback](const OpenLettersMap& map) {
        if (self) self->OpenLetterCells(map, item, callback);
    });
}

bool SelectorLettersController::SetAndOpenRandomLetterCell(EInventoryItem item, CellCallback callback) {
    engine::Ref<SelectorLettersController> self = this;
    return SetRandomLetter(item, [self, item, callback](const std::u32string& word, int index) {
        if (!self || !self->OpenLetterCell(word, index, item, true, true, callback))
            if (callback) callback(nullptr);
    });
}

bool SelectorLettersController::SetAndOpenLetterCell(const std::u32string& word, int letterIndex, EInventoryItem item,
                                                     bool appear, bool openEffect, CellCallback callback) {
    // A false result can come from either step. If the grid refuses, the letter remains open in
    // the words state, so false does not mean that nothing changed.
    if (!SetLetterByLetterIndex(word, letterIndex, item)) return false;
    return OpenLetterCell(word, letterIndex, item, appear, openEffect, std::move(callback));
}

int SelectorLettersController::OpenLetterCells(const OpenLettersMap& map, EInventoryItem item,
                                               CellsCallback callback) {
    struct Pending {
        int count = 1;  // held by this call until every opening has started
        std::vector<UILetterCell*> cells;
    };
    auto pending = std::make_shared<Pending>();
    // Each finished opening gives back one count, and whichever brings it to zero delivers the
    // list. Cells are listed in the order their animations end, which may differ from the map's
    // order.
    auto finishOne = [pending, callback] {
        if (--pending->count == 0 && callback) callback(pending->cells);
    };
    int started = 0;
    for (const auto& [word, indexes] : map) {
        for (int index : indexes) {
            // Counted before the opening starts, because the animation callback may run inside the
            // call. For two cells that finish at once the count goes 1, 2, 1, 2, 1 and reaches 0
            // only at the final release.
            ++pending->count;
            const bool opening = OpenLetterCell(word, index, item, true, true, [pending, finishOne](UILetterCell* cell) {
                if (cell) pending->cells.push_back(cell);
                finishOne();
            });
            // An opening that did not start will not call back, so its count is taken back
            // directly. This cannot reach zero, since the call's own count is still held.
            if (opening)
                ++started;
            else
                --pending->count;
        }
    }
    // Releases the call's own count. If nothing is still running, the callback fires here, before
    // the function returns.
    finishOne();
    return started;
}

bool SelectorLettersController::OpenLetterCell(const std::u32string& word, int charIndex, EInventoryItem item,
                                               bool appear, bool openEffect, CellCallback callback) {
    // The index is checked first because the letter is read from the word by it. For a five-letter
    // word 0 to 4 pass, and -1 and 5 are refused.
    if (charIndex < 0 || charIndex >= static_cast<int>(word.size())) return false;
    engine::Ref<SelectorLettersController> self = this;
    return OpenLetterCell(GetLetterCell(word, charIndex), word[static_cast<size_t>(charIndex)], charIndex, item, appear,
                          openEffect, [self, word, charIndex, callback](UILetterCell* cell) {
                              if (callback) callback(cell);
                              if (self) self->onWordLetterOpen.Invoke(cell, word, charIndex);
                          });
}

bool SelectorLettersController::OpenLetterCell(UILetterCell* cell, char32_t letter, int index, EInventoryItem item,
                                               bool appear, bool openEffect, CellCallback callback) {
    auto* grid = CurrentWordsGrid();
    // This is where a failed cell lookup ends: the other overload passes its result on without
    // testing it, and a null cell becomes a plain false.
    if (!cell || !grid) return false;
    return grid->OpenLetterCell(cell, letter, index, item, appear, openEffect, [callback](UILetterCell* opened) {
        if (callback) callback(opened);
    });
}

bool SelectorLettersController::CompleteNotCompletedWord(bool random, EInventoryItem item, Action callback) {
    SyncWithWordsGridStated(false, false);
    std::vector<int> positions(_sortedWords.size());
    std::iota(positions.begin(), positions.end(), 0);
    if (random) Extensions::CollectionExtensions::Shuffle(positions);
    for (int position : positions) {
        const std::u32string word = _sortedWords[static_cast<size_t>(position)];
        if (IsWordCompleted(word) || !CanUseHint(word, item)) continue;
        // The word is put in place as if the player had spelled it, then goes through the same
        // check as a typed word. CheckNewWord takes its letters by value, so clearing the current
        // word during the check does not affect them.
        _currentWord.assign(word.begin(), word.end());
        // Lets the callback run at most once. It is emptied before it is called, so even a nested
        // second call finds nothing. Moving it inside the loop is fine because the function
        // returns in this same iteration.
        auto once = std::make_shared<Action>(std::move(callback));
        CheckNewWord(_currentLevel, _currentWord, item, [once] {
            if (auto call = std::exchange(*once, nullptr)) call();
        });
        return true;
    }
    return false;
}

bool SelectorLettersController::CompleteRandomWord(EInventoryItem item, Action callback) {
    const bool solved = CompleteNotCompletedWord(true, item, std::move(callback));
    // Hint events are logged only when a word was found and the item counts as a hint, so other
    // items can use this method without being recorded as one.
    if (solved && InventoryController::IsHint(item)) {
        GameEventsManager::LogActionHandler(EGameAction::Hint);
        if (item == EInventoryItem::WORD_RANDOM) GameEventsManager::LogActionHandler(EGameAction::Hint_WordRandom);
    }
    return solved;
}

bool SelectorLettersController::CompleteNextWord(bool canUsePlane, EInventoryItem item, Action callback) {
    (void)canUsePlane;
    // Without shuffling, the first unsolved word in level order that the game mode allows is
    // taken.
    return CompleteNotCompletedWord(false, item, std::move(callback));
}

bool SelectorLettersController::HintRandomClosedLetter(CellCallback hintCallback, Action finishCallback) {
    auto* grid = CurrentWordsGrid();
    if (!grid) return false;
    const WordsStatus words = GetNonCompletedWordsStatus();
    for (int w : EngineRandomOrder(static_cast<int>(words.size()))) {
        const auto& [word, state] = words[static_cast<size_t>(w)];
        for (int k : EngineRandomOrder(static_cast<int>(word.size()))) {
            if (!IsClosed(word, state, static_cast<size_t>(k))) continue;
            UILetterCell* cell = grid->GetLetterCell(word, k);
            // The cell must be closed on the grid as well as in the words state, since a crossing
            // word may have opened it. Special and sweet cells are left out too.
            if (!cell || cell->IsSpecial() || cell->IsSweet() || cell->IsOpened()) continue;
            // Only the cell's hint animation is requested, and the words state stays as it was. If
            // the grid declines, the next random cell is tried with the same callbacks, which is
            // why they are passed as copies and not moved.
            if (grid->HintLetterCell(cell, word[static_cast<size_t>(k)], hintCallback, finishCallback)) return true;
        }
    }
    return false;
}

}  // namespace Vantor::Words
