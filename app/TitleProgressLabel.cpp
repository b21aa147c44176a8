/*
 * Writes the level title and the coin balance into a label once, at Start; later changes do not
 * reach it.
 */
#include "app/TitleProgressLabel.h"

#include <fmt/format.h>

#include "foundation/ELocalizationItem.h"
#include "foundation/LocalizationManager.h"
#include "puzzle/SimpleLevelsManager.h"
#include "shell/ApplicationController.h"

namespace pellow {

void TitleProgressLabel::Start()
{
    if (!label_)
        return;
    const auto level = Vantor::ApplicationController::SimpleLevelsManager()->GetFirstAvailableLevelItem();
    std::string title = Vantor::LocalizationManager::GetLocalization(Vantor::ELocalizationItem::LevelButtonTitle);
    const std::string placeholder = "{VALUE}";
    // With LevelUID 7, "{VALUE}" becomes "7"; without an available level it becomes a dash. A
    // title lacking the placeholder stays as it is.
    if (const auto at = title.find(placeholder); at != std::string::npos)
        title.replace(at, placeholder.size(), level ? std::to_string(level->LevelUID) : "—");
    label_->SetText(fmt::format("{}  ·  {} ●", title, Vantor::ApplicationController::PlayerDataManager().CoinsCount()));
}

} // namespace pellow
