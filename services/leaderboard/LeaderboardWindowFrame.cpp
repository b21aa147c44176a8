#include "services/leaderboard/LeaderboardWindowFrame.h"

#include "engine/ui/CanvasScaler.h"
#include "services/leaderboard/LeaderboardWidgets.h"

namespace Vantor::Screens::Leaderboard {

using W = LeaderboardWidgets;
using Shape = engine::Image::Shape;

LeaderboardWindowFrame LeaderboardWindowFrame::Build(engine::Transform* parent, const char* name, int sortingOrder,
                                                     engine::Vector2 cardSize, const std::string& title) {
    LeaderboardWindowFrame frame;
    frame.root = engine::GameObject::CreateUI(name, parent);
    frame.root->SetActive(false);
    frame.root->GetRectTransform()->Stretch();
    frame.canvas = frame.root->AddComponent<engine::Canvas>();
    if (parent)
        frame.canvas->SetOverrideSorting(true);
    else
        frame.root->AddComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    frame.canvas->SetSortingOrder(sortingOrder);

    frame.main = engine::GameObject::CreateUI("Main", frame.root->GetTransform());
    frame.main->GetRectTransform()->Stretch();
    frame.mainGroup = frame.main->AddComponent<engine::CanvasGroup>();
    frame.fade = W::AddShape(frame.main->GetTransform(), "Fade", {0, 0}, engine::Color(0.08f, 0.05f, 0.12f, 0), Shape::Rectangle);
    frame.fade->GetRectTransform()->Stretch();
    frame.fade->SetRaycastTarget(true);

    frame.panel = engine::GameObject::CreateUI("Panel", frame.main->GetTransform());
    frame.panel->GetRectTransform()->SetSizeDelta(cardSize);
    W::AddShape(frame.panel->GetTransform(), "Shadow", cardSize, engine::Color(0, 0, 0, 0.25f), Shape::RoundedRectangle, 64,
                {0, -14});
    W::AddShape(frame.panel->GetTransform(), "Card", cardSize, W::Cream, Shape::RoundedRectangle, 64)->SetRaycastTarget(true);
    const float top = cardSize.y * 0.5f;
    W::AddShape(frame.panel->GetTransform(), "Header", {cardSize.x, 190}, W::Orange, Shape::RoundedRectangle, 64, {0, top - 95});
    W::AddShape(frame.panel->GetTransform(), "HeaderEdge", {cardSize.x, 60}, W::Orange, Shape::Rectangle, 0, {0, top - 160});
    // A gold star badge at the header's left, balancing the close button on the right.
    W::AddShape(frame.panel->GetTransform(), "StarBadge", {120, 120}, W::Darker(W::Orange, 0.8f), Shape::Circle, 0,
                {-cardSize.x * 0.5f + 80, top - 95});
    W::AddText(frame.panel->GetTransform(), "Star", "\xE2\x98\x85", 76, engine::Color::FromBytes(255, 224, 96), true,
               {120, 120}, {-cardSize.x * 0.5f + 80, top - 95});
    W::AddText(frame.panel->GetTransform(), "Title", title, 80, engine::Color::White(), true, {640, 130}, {0, top - 95});
    frame.close = W::AddCloseButton(frame.panel->GetTransform(), {cardSize.x * 0.5f - 80, top - 95});

    frame.tweener = frame.root->AddComponent<UI::ScreenTweener>();
    frame.tweener->Setup(frame.panel->GetRectTransform(),
                         {{0, {0, 0}, engine::Ease::Linear, {0.7f, 0.7f, 1}, engine::Ease::Linear},
                          {0.35f, {0, 0}, engine::Ease::Linear, {1, 1, 1}, engine::Ease::OutBack}},
                         {{0, {0, 0}, engine::Ease::Linear, {1, 1, 1}, engine::Ease::Linear},
                          {0.25f, {0, 0}, engine::Ease::Linear, {0.7f, 0.7f, 1}, engine::Ease::InQuad}});
    return frame;
}

void LeaderboardWindowFrame::Finish(UI::IPopupScreen* popup) const {
    popup->SetMainGameObject(main);
    popup->SetMainCanvas(canvas);
    popup->SetMainCanvasGroup(mainGroup);
    popup->SetScreenTweener(tweener);
    popup->SetFadeImage(fade);
    popup->AddCloseButton(close);
    popup->SetDisableAdsBanner(true);
    root->SetActive(true);
}

}  // namespace Vantor::Screens::Leaderboard
