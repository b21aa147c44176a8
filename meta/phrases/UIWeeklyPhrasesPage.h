#pragma once
// The weekly phrase as a page of a paged screen: the phrase panel and a timer badge that slides in
// while the page is current, showing the whole days left, or the running countdown in the last day.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ScrollPaginatorPage.h"
#include "foundation/ui/UITimerText.h"
#include "meta/phrases/UIWeeklyPhrases.h"

namespace Vantor::Screens::WeeklyPhrases {

class UIWeeklyPhrasesPage : public UI::ScrollPaginatorPage {
public:
    static constexpr float MoveTime = 0.5f;

    // Scene data.
    engine::Ref<UIWeeklyPhrases> _weeklyPhrases;
    engine::Ref<engine::RectTransform> _timerTransform;
    engine::Vector2 _timerShownPosition;
    engine::Vector2 _timerHiddenPosition;
    engine::Ref<UI::BaseUITimerText> _timerText;
    std::vector<engine::Ref<engine::GameObject>> _daysLeftObjects;
    // The days-left label and its text with the "{COUNT}" parameter.
    engine::Ref<engine::Text> _daysLeftText;
    std::string _daysLeftFormat = "{COUNT}";

    void SetActive(bool active) override;
    void SetVisible(bool visible) override;
    void OnOpen() override;
    void OnClose() override;

    virtual void ShowTimer(bool animated);
    virtual void HideTimer(bool animated);
    virtual void CheckTimerState();

    bool TimerActive() const { return _timerActive; }

protected:
    void OnDisable() override;

private:
    void MoveTimer(engine::Vector2 position, bool animated);
    void SetDaysLeft(bool shown, int days);

    bool _timerActive = false;
    engine::Tween _timerTween;
};

}  // namespace Vantor::Screens::WeeklyPhrases
