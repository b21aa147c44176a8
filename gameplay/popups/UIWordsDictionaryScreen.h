#pragma once
// The meanings of the words solved in the level in play, one word a page, newest first.
#include <map>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/ui/IResourcesPopupScreen.h"

namespace Vantor::Words {

class UIWordsDictionaryScreen : public UI::IResourcesPopupScreen<UIWordsDictionaryScreen> {
public:
    // Whether any completed word of the level in play has a meaning; false without a hub.
    static bool HasWords();

    // Shows that page; nothing for a page out of range, the current one (unless forced), or a
    // word without a stored meaning.
    void SetPage(int page, bool force);

    void Setup(engine::Text* wordText, engine::Text* descriptionText, engine::ScrollRect* descriptionScrollRect,
               engine::Text* pagesText, engine::Button* leftPageButton, engine::Button* rightPageButton);

    const std::vector<std::string>& Words() const { return _words; }
    int CurrentPage() const { return _currentPage; }

protected:
    void Start() override;
    void OnBeforeShow() override;

    virtual void OnLeftPageClick();
    virtual void OnRightPageClick();

private:
    // The level's completed words (level words, then extra words); empty without a hub.
    static std::vector<std::u32string> CompletedWords();
    static std::string Meaning(const std::u32string& word);
    void InitializeWordsDictionary();
    void TurnPage(int page);

    engine::Ref<engine::Text> _wordText;
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::ScrollRect> _descriptionScrollRect;
    engine::Ref<engine::Text> _pagesText;
    engine::Ref<engine::Button> _leftPageButton;
    engine::Ref<engine::Button> _rightPageButton;
    std::vector<std::string> _words;
    std::map<std::string, std::string> _descriptions;
    int _currentPage = -1;
};

}  // namespace Vantor::Words
