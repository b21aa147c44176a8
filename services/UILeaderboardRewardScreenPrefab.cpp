/*
 * Builds the leaderboard reward popup in code: window frame, result line, last week's page and two
 * buttons, then the component that drives them. Register ties Build to the prefab path, while
 * UILeaderboardRewardScreen::Instance calls Build directly with no parent. The component is added
 * last because Setup needs the finished parts.
 */
#include "services/UILeaderboardRewardScreenPrefab.h"

#include "engine/core/Prefabs.h"
#include "foundation/LocalizationManager.h"
#include "foundation/ui/Palette.h"
#include "foundation/ui/UIShape.h"
#include "foundation/ui/UITextLabel.h"
#include "services/UILeaderboardRewardScreen.h"
#include "services/leaderboard/LeaderboardWidgets.h"
#include "services/leaderboard/LeaderboardWindowFrame.h"
#include "services/leaderboard/UILeaderboardPagePrefab.h"

namespace Vantor::Screens::Leaderboard {

using W = LeaderboardWidgets;

void UILeaderboardRewardScreenPrefab::Register() { engine::Prefabs::Register(Path, &Build); }

engine::GameObject* UILeaderboardRewardScreenPrefab::Build(engine::Transform* parent) {
    // Offsets below derive from this height: half of 1720 is 860, so the result line sits at 860 -
    // 280 = 580 and the buttons at -860 + 130 = -730.
    const engine::Vector2 card{1000, 1720};
    const auto frame = LeaderboardWindowFrame::Build(parent, "UILeaderboardRewardScreen", SortingOrder, card,
                                                     LocalizationManager::GetLocalization(UILeaderboardRewardScreen::TitleKey));
    engine::Transform* panel = frame.panel->GetTransform();
    engine::Text* result =
        UI::UITextLabel::Add(panel, "Result", "", 46, UI::Palette::Ink, true, {880, 150}, {0, card.y * 0.5f - 280});
    // The text starts empty and is filled on each show; wrapping keeps a long translation within
    // the 880 width.
    result->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    UILeaderboardPage* page =
        UILeaderboardPagePrefab::Build(panel, UILeaderboardPage::ELeaderboardType::GLOBAL_PREVIOUS, {940, 1040}, {0, -40},
                                       RowCount);
    engine::Button* claim = W::AddButton(panel, "ClaimButton", LocalizationManager::GetLocalization("Button_Claim"),
                                         UI::Palette::Orange, {520, 160}, {0, -card.y * 0.5f + 130});
    // Same size and place as the claim button; OnBeforeShow activates just one of them.
    engine::Button* ok = W::AddButton(panel, "OkButton", LocalizationManager::GetLocalization("Ok"), UI::Palette::Green,
                                      {520, 160}, {0, -card.y * 0.5f + 130});
    auto* popup = frame.root->AddComponent<UILeaderboardRewardScreen>();
    popup->Setup({.leaderboardScrollView = page, .claimRewardButton = claim, .okRewardButton = ok, .resultText = result});
    frame.Finish(popup);
    return frame.root;
}

}  // namespace Vantor::Screens::Leaderboard
