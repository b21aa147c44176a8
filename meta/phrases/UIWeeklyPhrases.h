#pragma once
// The phrase panel: the phrase in rows of letter tiles (letters not yet collected hidden), the
// countdown to the end of the week's window and, once every letter is in, the button that claims
// the reward chest; after the claim the chest stays open.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "foundation/PoolManager.h"
#include "foundation/ui/UITimerText.h"
#include "meta/ChestController.h"
#include "meta/phrases/UIWeeklyPhraseWordRow.h"

namespace Vantor::Screens::WeeklyPhrases {

class UIWeeklyPhrases : public engine::Behaviour {
public:
    static constexpr float FadeTime = 0.5f;

    // Scene data.
    engine::Ref<engine::VerticalLayoutGroup> _verticalLayout;
    engine::Ref<engine::CanvasGroup> _phraseGroup;
    engine::Ref<engine::Transform> _rowsRoot;
    engine::Ref<UIWeeklyPhraseWordRow> _templateRow;
    engine::Ref<UIWeeklyPhraseLetterCell> _templateCell;
    engine::Ref<engine::GameObject> _finishText;
    engine::Ref<engine::GameObject> _nextText;
    engine::Ref<engine::CanvasGroup> _timerGroup;
    engine::Ref<UI::BaseUITimerText> _timerText;
    engine::Ref<engine::CanvasGroup> _rewardGroup;
    engine::Ref<engine::Button> _rewardButton;
    engine::Ref<engine::Animator> _rewardButtonAnimator;
    engine::Ref<ChestController> _chestController;

    // The current phrase's lines, then the state.
    virtual void Initialize();
    virtual void Initialize(const std::vector<std::u32string>& lines);
    virtual void CheckState(bool animated);
    virtual void SetGridState(bool state);
    // Claims the reward of a completed phrase (once).
    virtual void OnRewardButtonClick();

    // The rows in use, in order.
    std::vector<UIWeeklyPhraseWordRow*> Rows() const;
    std::vector<UIWeeklyPhraseLetterCell*> Cells() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetGroup(engine::CanvasGroup* group, bool shown, bool animated, engine::Tween& tween);
    void OnChestOpened(const std::map<Words::EInventoryItem, int>& granted);

    std::unique_ptr<PoolManager<UIWeeklyPhraseWordRow>> _rowsPool;
    std::unique_ptr<PoolManager<UIWeeklyPhraseLetterCell>> _cellsPool;
    engine::Tween _phraseTween;
    engine::Tween _timerTween;
    engine::Tween _rewardTween;
    bool _initialized = false;
};

}  // namespace Vantor::Screens::WeeklyPhrases
