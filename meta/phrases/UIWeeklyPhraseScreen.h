#pragma once
// The weekly phrase popup: pages of the paginator, the phrase page (panel and timer badge) first,
// then the rules. Opening it starts a new phrase when none is current or the window is over.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/ui/IResourcesPopupScreen.h"
#include "foundation/ui/ScrollPaginator.h"
#include "meta/phrases/UIWeeklyPhrasesPage.h"

namespace Vantor::Screens::WeeklyPhrases {

class UIWeeklyPhraseScreen : public UI::IResourcesPopupScreen<UIWeeklyPhraseScreen> {
public:
    // Scene data.
    engine::Ref<UIWeeklyPhrases> _weeklyPhrases;
    engine::Ref<UI::ScrollPaginator> _paginator;
    engine::Ref<UIWeeklyPhrasesPage> _phrasePage;
    // Shown instead of the phrase when the language has none.
    engine::Ref<engine::GameObject> _emptyText;

    // The registered popup, else a new one as its own canvas root.
    static UIWeeklyPhraseScreen* Instance();

protected:
    void OnBeforeShow() override;
};

}  // namespace Vantor::Screens::WeeklyPhrases

namespace Vantor {
using Screens::WeeklyPhrases::UIWeeklyPhraseScreen;
}
