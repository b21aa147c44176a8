/*
 * Shows the found extra words and the progress to the next chest, and offers the chest when enough
 * are found. OnBeforeShow fills in the reward, the words and the counter; OnAfterShow then passes
 * a full count on to the chest popup. Nothing is spent at that point: the words and the chest
 * count change only in OnChestClaimed, when the chest is opened. Until then a file-level reference
 * to the chest popup keeps a second chest from being offered for the same fill.
 */
#include "gameplay/popups/UIExtraWordsSceen.h"

#include <fmt/format.h>

#include "foundation/EngineStatics.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameLog.h"
#include "foundation/PlayerPrefsManager.h"
#include "foundation/UnicodeText.h"
#include "gameplay/popups/PopupRewards.h"
#include "gameplay/popups/UIExtraWordsProgressController.h"
#include "gameplay/screen/TapFeedback.h"
#include "meta/ChestController.h"
#include "meta/UIChestOpenScreen.h"
#include "puzzle/ExtraWordsManager.h"
#include "services/AnalyticsController.h"
#include "services/RemoteConfigValues.h"
#include "shell/ApplicationController.h"

namespace Vantor::Words {

namespace {
int FoundCount() { return ApplicationController::ExtraWordsManager().ExtraWordsProgress(); }

// The chest popup that holds the extra-words chest not yet claimed (on screen or waiting).
engine::Ref<UIChestOpenScreen> chestPopup;
void ForgetChestPopup() { chestPopup = nullptr; }
}  // namespace

void UIExtraWordsSceen::Setup(engine::Button* backButton, engine::Text* wordsText, engine::Text* countExtraWordsText,
                              engine::Slider* progressBarSlider, ChestController* chestController) {
    _backButton = backButton;
    _wordsText = wordsText;
    _countExtraWordsText = countExtraWordsText;
    _progressBarSlider = progressBarSlider;
    _chestController = chestController;
}

void UIExtraWordsSceen::Start() {
    IResourcesPopupScreen::Start();
    if (_backButton) _backButton->onClick.Add(this, &UIExtraWordsSceen::OnCloseClick);
}

// Looks for the row in three places: the fallback saved earlier, the current chest's own reward,
// then the remotely configured fallback. A saved id that no longer finds a row falls through to
// the next place. The result can be null, which callers have to check.
RewardModelPtr UIExtraWordsSceen::GetRewardItem() {
    // A fallback row drawn before stays the chest's row until the chest is claimed.
    const std::string drawn = PlayerPrefsManager::GetString(EPlayerPrefsKey::extra_words_reward_id, std::string(), true);
    if (!drawn.empty())
        if (RewardModelPtr row = FindBalanceReward(drawn, true, false)) return row;
    if (RewardModelPtr row = FindBalanceReward(UIExtraWordsProgressController::ExtraRewardId(), true, false)) return row;
    RewardModelPtr fallback = FindBalanceReward(RemoteConfigs::RemoteConfigValues::extra_words_reward_id(), false, true);
    // Saving the drawn id makes the next call return the same row, so the reward shown here and
    // the one granted later agree.
    if (fallback) PlayerPrefsManager::SetString(EPlayerPrefsKey::extra_words_reward_id, fallback->UID(), true);
    return fallback;
}

void UIExtraWordsSceen::InitializeReward(bool open) {
    if (!_chestController) return;
    if (RewardModelPtr row = GetRewardItem())
        _chestController->Initialize(open ? EChestState::OPEN : EChestState::IDLE, row, false);
}

void UIExtraWordsSceen::SetExtraWordsText() {
    if (!_wordsText) return;
    std::string text;
    for (const std::u32string& word : ApplicationController::ExtraWordsManager().GetCurrentExtraWords())
        text += (text.empty() ? "" : ", ") + UnicodeText::ToUtf8(word);
    _wordsText->SetText(text);
}

// With 7 words of 10 the label reads 7/10 and the slider stands at 0.7. The full flag set here is
// what OnAfterShow acts on.
void UIExtraWordsSceen::SetProgress() {
    const int found = FoundCount();
    const int needed = UIExtraWordsProgressController::ExtraCountForReward();
    if (_countExtraWordsText) _countExtraWordsText->SetText(fmt::format("{0}/{1}", found, needed));
    if (_progressBarSlider) _progressBarSlider->SetValue(static_cast<float>(found) / std::max(1, needed));
    _fullExtraWords = found >= needed;
}

void UIExtraWordsSceen::OnBeforeShow() {
    TapFeedback::PlaySound(ESound::popup_appear);
    IResourcesPopupScreen::OnBeforeShow();
    InitializeReward(false);
    SetExtraWordsText();
    SetProgress();
}

// The chest waits until this popup has finished appearing, and an incomplete count ends here.
void UIExtraWordsSceen::OnAfterShow() {
    IResourcesPopupScreen::OnAfterShow();
    if (!_fullExtraWords) return;
    OpenChest();
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::first_extra_word, true);
}

// Counts afresh instead of using _fullExtraWords, which is only as recent as the last showing.
bool UIExtraWordsSceen::IsChestDue() {
    return FoundCount() >= UIExtraWordsProgressController::ExtraCountForReward();
}

// Returns true when a chest is on offer, either from this call or from an earlier one still
// unclaimed, and false when none could be offered.
bool UIExtraWordsSceen::OnClaimRewardClick() {
    // Already on screen or waiting in the chest popup: one chest per fill.
    if (chestPopup) return true;
    RewardModelPtr row = GetRewardItem();
    UIChestOpenScreen* chest = UIChestOpenScreen::Instance();
    // Without a row or a chest popup nothing could be granted: the words stay for the next try.
    if (!row || !chest) {
        GameLog::LogWarning("UIExtraWordsSceen -> OnClaimRewardClick -> no chest for '{0}'",
                            UIExtraWordsProgressController::ExtraRewardId());
        return false;
    }
    chest->Show(row, true, ERewardsReason::GAME_EXTRA_WORDS, true, false);
    // The id and the count are copied into the callback because it runs later. By the time the
    // count is reported the opened-chest total has grown: for the first chest it must still say 5,
    // not the next target of 10.
    const std::string uid = row->UID();
    const int count = UIExtraWordsProgressController::ExtraCountForReward();
    chest->OnChestOpen([uid, count] { OnChestClaimed(uid, count); });
    chest->OnOpenFinish(nullptr);
    chest->OnHide(&ForgetChestPopup);  // left unclaimed: it may be offered again
    // The reference is file-level and outlives any one popup, so its reset is registered with the
    // engine's statics too.
    EngineStatics::Register(&ForgetChestPopup);
    chestPopup = chest;
    return true;
}

// Runs when the player opens the chest. The pending reference is dropped first, so that the next
// full count can offer a new chest.
void UIExtraWordsSceen::OnChestClaimed(const std::string& uid, int count) {
    chestPopup = nullptr;
    Analytics::AnalyticsController::TrackChestOpening(UI::EScreenId::ExtraWords, uid,
                                                      Analytics::EAnalyticsFlags::AppMetrica);
    // The chest is spent: the next one needs more words. Saved together with the cleared words.
    PlayerPrefsManager::IncInt(EPlayerPrefsKey::extra_words_chests, 1, true, false);
    // The drawn fallback belonged to this chest only; without the delete the next chest would get
    // the same row.
    PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::extra_words_reward_id, {}, true, false);
    ApplicationController::ExtraWordsManager().ClearExtraWordsProgress(true);
    Analytics::AnalyticsController::TrackCompleteExtraWords(count, Analytics::GameEventProviders);
    GameEventsManager::LogActionHandler(EGameAction::WordFillExtra, count);
}

// The result is not needed: after a failure the words are still there, and the next showing with a
// full count tries again.
void UIExtraWordsSceen::OpenChest() { OnClaimRewardClick(); }

// Ignored unless fully open, so a second tap during the hide animation does not start another
// hide.
void UIExtraWordsSceen::OnCloseClick() {
    if (ScreenState() == UI::EScreenState::OPEN) Hide(true, false);
}

void UIExtraWordsSceen::OnBeforeHide() {
    ApplicationController::ExtraWordsManager().UpdateExtraWordsProgress(true);
    TapFeedback::PlaySound(ESound::popup_disappear);
    IResourcesPopupScreen::OnBeforeHide();
}

}  // namespace Vantor::Words
