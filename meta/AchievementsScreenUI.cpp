/*
 * Shows the daily tasks and the achievements in one popup and fills it from
 * AchievementsController. Each showing hands both task lists to their panels before the pages are
 * set up. The paginator then reports page changes, which pick the title.
 */
#include "meta/AchievementsScreenUI.h"

#include "engine/core/Engine.h"
#include "foundation/LocalizationManager.h"
#include "foundation/SoundManager.h"
#include "meta/AchievementsController.h"
#include "meta/AchievementsScreenUIPrefab.h"

namespace Vantor {

namespace {

void PlaySound(ESound sound) {
    if (auto* manager = SoundManager::Instance()) manager->PlaySound(sound);
}

}  // namespace

AchievementsScreenUI* AchievementsScreenUI::Instance() {
    if (AchievementsScreenUI* popup = PopupScreenSingleton<AchievementsScreenUI>::Instance()) return popup;
    // Nothing is built while the engine is stopping, so callers must handle null.
    if (engine::Engine::IsStopping()) return nullptr;
    engine::GameObject* built = AchievementsScreenUIPrefab::Build(nullptr);
    return built ? built->GetComponent<AchievementsScreenUI>() : nullptr;
}

void AchievementsScreenUI::Start() {
    IResourcesPopupScreen<AchievementsScreenUI>::Start();
    if (IsResourcesWrapper()) return;
    if (_paginator) _paginator->onPageChanged.Add(this, &AchievementsScreenUI::OnPageChanged);
}

void AchievementsScreenUI::OnDestroy() {
    if (_paginator) _paginator->onPageChanged.Remove(this, &AchievementsScreenUI::OnPageChanged);
    IResourcesPopupScreen<AchievementsScreenUI>::OnDestroy();
}

void AchievementsScreenUI::OnCloseClick() {
    // A press outside the OPEN state is ignored, so a popup already closing is not closed again.
    if (ScreenState() == UI::EScreenState::OPEN) IResourcesPopupScreen<AchievementsScreenUI>::OnCloseClick();
}

void AchievementsScreenUI::InitTasks() {
    // While the features are off, the panels and pages keep what they had.
    if (!AchievementsController::IsEnableAchievements()) return;
    if (_dailyTasksPanel) _dailyTasksPanel->Initialize(AchievementsController::GetDailyTasks());
    if (_achievementsPanel) _achievementsPanel->Initialize(AchievementsController::GetAchievementTasks());
    if (_paginator) _paginator->InitializePages();
}

void AchievementsScreenUI::OnBeforeShow() {
    IResourcesPopupScreen<AchievementsScreenUI>::OnBeforeShow();
    // Filled at each showing, because the daily set may have been renewed since the last one.
    InitTasks();
    PlaySound(ESound::popup_appear);
}

void AchievementsScreenUI::OnBeforeHide() {
    IResourcesPopupScreen<AchievementsScreenUI>::OnBeforeHide();
    PlaySound(ESound::popup_disappear);
}

void AchievementsScreenUI::OnPageChanged(int pageId, int) {
    // Page 0 is the daily page; any other index gets the achievements title.
    if (_titleText) _titleText->SetText(LocalizationManager::GetLocalization(pageId == 0 ? DailyTitleKey : TitleKey));
}

}  // namespace Vantor
