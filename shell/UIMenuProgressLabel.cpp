/*
 * Writes the next playable level and the coin balance into two optional texts. The level manager
 * is used without a null check, so it must exist before Start.
 */
#include "shell/UIMenuProgressLabel.h"

#include "foundation/ELocalizationItem.h"
#include "foundation/LocalizationManager.h"
#include "puzzle/SimpleLevelsManager.h"
#include "shell/ApplicationController.h"

namespace Vantor::Screens {

void UIMenuProgressLabel::Setup(engine::Text* levelText, engine::Text* coinsText) {
    _levelText = levelText;
    _coinsText = coinsText;
}

void UIMenuProgressLabel::Start() { Refresh(); }

void UIMenuProgressLabel::Refresh() {
    const auto level = ApplicationController::SimpleLevelsManager()->GetFirstAvailableLevelItem();
    if (_levelText) {
        std::string title = LocalizationManager::GetLocalization(ELocalizationItem::LevelButtonTitle);
        const std::string placeholder = "{VALUE}";
        // The first placeholder is replaced: "Level {VALUE}" with LevelUID 12 becomes "Level 12",
        // or shows a dash when no level is left. A translation without the placeholder is shown
        // unchanged.
        if (const auto at = title.find(placeholder); at != std::string::npos)
            title.replace(at, placeholder.size(), level ? std::to_string(level->LevelUID) : "—");
        _levelText->SetText(title);
    }
    if (_coinsText) _coinsText->SetText(std::to_string(ApplicationController::PlayerDataManager().CoinsCount()));
}

}  // namespace Vantor::Screens
