/*
 * Runs a level won by collecting enough points from solved words within a number of moves.
 * ActivateMode resets the totals from the parsed parameters, then the hub's word events drive
 * OnWordSolved, which charges the move and adds the points. OnCheckCompleteLevel gives the
 * verdict, while OnWordsSolved catches a board that is finished short of the target.
 */
#include "puzzle/modes/SpecialScoreGameModeController.h"

#include <fmt/format.h>

#include "puzzle/InventoryController.h"

namespace Vantor::Words {

const std::map<int, int> SpecialScoreGameModeController::Scores = {
    {2, 15}, {3, 20}, {4, 25}, {5, 30}, {6, 35}, {7, 40}, {8, 45},
};

void SpecialScoreGameModeController::OnDestroy() {
    BaseSpecialGameModeController::OnDestroy();
    // A counter animation still running would otherwise go on driving the text and slider after
    // the controller is gone.
    UI::SequenceExtensions::SafeKill(_progressSequence);
}

bool SpecialScoreGameModeController::CheckMode(const LevelItem& levelItem, ELevelType style) {
    return levelItem.TableStyle == ELevelType::SpecialScore && style == ELevelType::SpecialScore;
}

bool SpecialScoreGameModeController::ReadParams(const LevelItem& levelItem) {
    return ReadPlayableParams(levelItem, _params);
}

bool SpecialScoreGameModeController::ActivateMode(const LevelItemPtr& levelItem) {
    BaseSpecialGameModeController::ActivateMode(levelItem);
    _currentMove = 0;
    _getSpecialScore = 0;
    // ReadParams must have filled _params by now; it is read unchecked.
    _maxMoves = _params->Turns;
    _needSpecialScore = _params->Score;
    UpdateItemCount(false);
    UpdateMoveCount();
    return true;
}

void SpecialScoreGameModeController::SubscribeEvents() {
    BaseSpecialGameModeController::SubscribeEvents();
    if (auto* hub = Hub()) {
        // Removing before adding keeps one subscription when this runs again; a second one would
        // charge moves and points twice.
        hub->onWordSolved.Remove(this, &SpecialScoreGameModeController::OnWordSolved);
        hub->onWordSolved.Add(this, &SpecialScoreGameModeController::OnWordSolved);
        hub->onWordsSolved.Remove(this, &SpecialScoreGameModeController::OnWordsSolved);
        hub->onWordsSolved.Add(this, &SpecialScoreGameModeController::OnWordsSolved);
    }
}

void SpecialScoreGameModeController::OnWordSolved(const std::u32string& word, EInventoryItem inventoryItem) {
    if (!InventoryController::IsHint(inventoryItem)) ++_currentMove;
    UpdateMoveCount();
    const auto points = Scores.find(static_cast<int>(word.size()));
    // The move is already charged here, so a nine-letter word uses a move and earns nothing, while
    // a five-letter word adds 30.
    if (points == Scores.end()) return;
    _getSpecialScore += points->second;
    UpdateItemCount(true);
}

void SpecialScoreGameModeController::OnCheckCompleteLevel() {
    UpdateItemCount(true);
    // The score is tested before the moves, so reaching the target on the last move wins.
    if (_getSpecialScore >= _needSpecialScore) {
        engine::Debug::LogFormat(
            "SpecialScoreGameModeController -> OnSpecialItemCellOpen -> _getSpecialScore = {0} _needSpecialScore = {1}",
            _getSpecialScore, _needSpecialScore);
        Win();
        return;
    }
    if (IsAllCompleted() || _currentMove >= _maxMoves) {
        engine::Debug::LogFormat(
            "SpecialScoreGameModeController -> OnSpecialItemCellOpen -> _currentMove = {0} _maxMoves = {1}",
            _currentMove, _maxMoves);
        Lose();
    }
}

void SpecialScoreGameModeController::OnWordsSolved() {
    if (IsAllCompleted() && _getSpecialScore < _needSpecialScore) Lose();
}

void SpecialScoreGameModeController::UpdateItemCount(bool animated) {
    // The previous animation is stopped first so that two of them never drive the same text and
    // slider.
    UI::SequenceExtensions::SafeKill(_progressSequence);
    _progressSequence = SetCounter(_scoreCountText.Get(), fmt::format("{0}/{1}", _getSpecialScore, _needSpecialScore),
                                   _progressValueSlider.Get(), Progress(_getSpecialScore, _needSpecialScore), animated);
}

void SpecialScoreGameModeController::UpdateMoveCount() {
    if (_movesCountText) _movesCountText->SetText(std::to_string(_maxMoves - _currentMove));
}

}  // namespace Vantor::Words
