/*
 * Fills the levels map and handles clicks on its points. Start subscribes to the click event in
 * the scroller's context and sets up the content one frame later. Initialize takes the locations
 * from the level manager, turns them into map items, passes them to the scroller and jumps to the
 * first available level. Clicks come back through the same context and either open the game or
 * explain that the level is locked.
 */
#include "shell/map/UILevelsMap.h"
#include <algorithm>
#include "foundation/ELocalizationItem.h"
#include "foundation/EVibrationMode.h"
#include "foundation/GameLog.h"
#include "foundation/LocalizationManager.h"
#include "foundation/SoundManager.h"
#include "foundation/VibrationManager.h"
#include "foundation/ui/UIMessageMiniScreen.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/LevelsManager.h"
#include "shell/ApplicationController.h"
#include "shell/LevelsMapConfigs.h"
#include "shell/map/UILevelsMapScroller.h"

namespace Vantor::Screens::LevelsMap {

void UILevelsMap::Start() {
    if (_scrollView) _scrollView->Context()->onLevelItemClick.Add(this, &UILevelsMap::OnLevelItemClick);
    StartCoroutine(InitializeNextFrame());
}

void UILevelsMap::OnDestroy() {
    if (_scrollView) _scrollView->Context()->onLevelItemClick.Remove(this, &UILevelsMap::OnLevelItemClick);
}

engine::Routine UILevelsMap::InitializeNextFrame() {
    // The scroller and the layout are ready one frame after the scene starts.
    co_await engine::NextFrame();
    Initialize();
}

void UILevelsMap::Initialize() {
    Words::LevelsManager* manager = ApplicationController::GetLevelManager(Words::ELocationType::Simple);
    // Without a manager or a scroller the map is left unfilled; nothing here tries again.
    if (!manager || !_scrollView) return;
    // Fills _generatedItems, which UpdateItems reads below. The jump comes last, once the scroller
    // has the items to jump to.
    GenerateItemsData(manager, LevelsMapConfigs::Instance());
    const auto current = manager->GetFirstAvailableLevelItem();
    _scrollView->UpdateItems(manager->GetLocations(), _generatedItems, current);
    _scrollView->JumpTo(current, false);
}

std::vector<LevelsMapItemDataPtr> UILevelsMap::GenerateItemsData(const Words::LevelsManager* levelsManager,
                                                                 const LevelsMapConfigs* levelsMapConfigs) {
    // Cleared first, so a missing manager or config gives an empty list rather than the previous
    // one.
    _generatedItems.clear();
    if (levelsManager && levelsMapConfigs) _generatedItems = levelsMapConfigs->BuildItemsData(levelsManager->GetLocations());
    // Turns the built order round: items 1, 2, 3 become 3, 2, 1. The caller gets a copy of the
    // list that stays in the member.
    std::reverse(_generatedItems.begin(), _generatedItems.end());
    return _generatedItems;
}

void UILevelsMap::OnLevelItemClick(const Words::LevelItemPtr& levelItem) {
    GameLog::Log("UILevelsMap -> OnLevelItemClick -> levelItem = '{0}'",
                 levelItem ? Words::LevelItemExtensions::LevelIndexString(*levelItem) : std::string("null"));
    // Sound and vibration come before the null and lock checks, so a click on a locked level is
    // felt as well.
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(ESound::button_click);
    VibrationManager::Play(EVibrationMode::Light);
    if (!levelItem) return;
    // Completed levels open too, so they can be played again; just Locked leads to the message.
    if (levelItem->State() != Words::ELevelState::Locked) {
        ApplicationController::OpenGameScreen(levelItem);
    } else if (auto* toast = UI::UIMessageMiniScreen::Instance()) {
        toast->Show(LocalizationManager::GetLocalization(ELocalizationItem::Message_Level_Locked), true, true);
    }
}

}  // namespace Vantor::Screens::LevelsMap
