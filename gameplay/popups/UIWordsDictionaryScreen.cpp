/*
 * Pages through the meanings of the completed words. Each time the popup is about to show, it
 * rebuilds its word list and opens the first page; the arrow buttons then go through TurnPage to
 * SetPage. The list gives the page order and the map gives the meaning, both using the same UTF-8
 * word.
 */
#include "gameplay/popups/UIWordsDictionaryScreen.h"

#include <fmt/format.h>

#include "foundation/UnicodeText.h"
#include "gameplay/SelectorLettersController.h"
#include "gameplay/screen/TapFeedback.h"
#include "puzzle/LevelWordsStateController.h"
#include "puzzle/WordsDictionaryConfigs.h"

namespace Vantor::Words {

std::vector<std::u32string> UIWordsDictionaryScreen::CompletedWords() {
    SelectorLettersController* hub = SelectorLettersController::Instance();
    if (!hub) return {};
    LevelWordsStateController* state = hub->GetLevelWordsStateController();
    if (!state) return {};
    return state->GetCompletedWords(true, true);
}

// Missing configs and an unknown word both give an empty string, which the callers take as no
// meaning.
std::string UIWordsDictionaryScreen::Meaning(const std::u32string& word) {
    WordsDictionaryConfigs* configs = WordsDictionaryConfigs::Instance();
    if (!configs) return {};
    return configs->GetWordItem(word).value_or(std::string());
}

// Applies the same test as InitializeWordsDictionary, so true means that there will be at least
// one page.
bool UIWordsDictionaryScreen::HasWords() {
    for (const std::u32string& word : CompletedWords())
        if (!Meaning(word).empty()) return true;
    return false;
}

void UIWordsDictionaryScreen::Setup(engine::Text* wordText, engine::Text* descriptionText,
                                    engine::ScrollRect* descriptionScrollRect, engine::Text* pagesText,
                                    engine::Button* leftPageButton, engine::Button* rightPageButton) {
    _wordText = wordText;
    _descriptionText = descriptionText;
    _descriptionScrollRect = descriptionScrollRect;
    _pagesText = pagesText;
    _leftPageButton = leftPageButton;
    _rightPageButton = rightPageButton;
}

void UIWordsDictionaryScreen::Start() {
    IResourcesPopupScreen::Start();
    if (_leftPageButton) _leftPageButton->onClick.Add(this, &UIWordsDictionaryScreen::OnLeftPageClick);
    if (_rightPageButton) _rightPageButton->onClick.Add(this, &UIWordsDictionaryScreen::OnRightPageClick);
}

void UIWordsDictionaryScreen::OnBeforeShow() {
    IResourcesPopupScreen::OnBeforeShow();
    InitializeWordsDictionary();
    // Forced, because the current page may still be 0 from the last showing while the words behind
    // it have changed.
    SetPage(0, true);
}

void UIWordsDictionaryScreen::InitializeWordsDictionary() {
    _words.clear();
    _descriptions.clear();
    const std::vector<std::u32string> completed = CompletedWords();
    // Walking backwards puts the latest word first, and for a repeated word the latest place
    // counts: A, B, A becomes A, B.
    for (auto it = completed.rbegin(); it != completed.rend(); ++it) {
        std::string meaning = Meaning(*it);
        if (meaning.empty()) continue;
        std::string word = UnicodeText::ToUtf8(*it);
        if (_descriptions.count(word)) continue;
        _words.push_back(word);
        // The word is moved only here, after the list has taken its copy.
        _descriptions.emplace(std::move(word), std::move(meaning));
    }
}

void UIWordsDictionaryScreen::SetPage(int page, bool force) {
    const int count = static_cast<int>(_words.size());
    // With an empty list the count is 0, so even page 0 is refused and the texts stay as they are.
    if (page < 0 || page >= count || (page == _currentPage && !force)) return;
    auto found = _descriptions.find(_words[page]);
    if (found == _descriptions.end()) return;
    _currentPage = page;
    if (_pagesText) _pagesText->SetText(fmt::format("{0}/{1}", page + 1, count));
    if (_wordText) _wordText->SetText(_words[page]);
    if (_descriptionText) _descriptionText->SetText(found->second);
    // A position of 1 is the top, so a new meaning does not open scrolled down from the previous
    // one.
    if (_descriptionScrollRect) _descriptionScrollRect->SetVerticalNormalizedPosition(1);
}

void UIWordsDictionaryScreen::TurnPage(int page) {
    // Checked before the sound, so that a tap past the first or last page stays silent.
    if (page < 0 || page >= static_cast<int>(_words.size())) return;
    TapFeedback::Play(ESound::check_box_click);
    SetPage(page, false);
}

void UIWordsDictionaryScreen::OnLeftPageClick() { TurnPage(_currentPage - 1); }

void UIWordsDictionaryScreen::OnRightPageClick() { TurnPage(_currentPage + 1); }

}  // namespace Vantor::Words
