#pragma once
// The starter kit's panel at the top of the gameplay screen. It slides in while the kit is active,
// counting down to its end, and opens the kit's popup on a tap. It also activates the kit: 60 s in
// a level after the last solved word or hint, when the kit may show, the kit starts and its popup
// opens. It works only in Simple and FreeGame levels, and not at all once the kit is bought.
#include <any>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "foundation/EGameAction.h"
#include "foundation/ui/BaseUITimerText.h"
#include "foundation/ui/EScreenState.h"
#include "foundation/ui/EScreenId.h"
#include "store/IShopItem.h"

namespace Vantor::Store {

class UISpecialOfferTopTimerPanel : public engine::Behaviour {
public:
    static constexpr float InactivitySeconds = 60;

    // Design data.
    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Vector2 _showPosition;
    engine::Vector2 _hidePosition;
    float _animDelay = 1;
    float _animSpeed = 0.5f;
    engine::Ref<engine::Button> _button;
    engine::Ref<UI::BaseUITimerText> _timerText;

    virtual void OnChangeEasyProgressState(UI::EScreenState state);
    virtual void ShowPanel(bool animated);
    virtual void CheckTimer(bool animated);
    virtual void HidePanel(bool animated);
    virtual void MoveTo(bool animated, bool showPosition, std::function<void()> callback);
    virtual void MoveTo(engine::Vector2 position, float animSpeed, std::function<void()> callback);

    bool CanShowInLevel() const { return _canShow; }
    bool IsShown() const { return _gameObject && _gameObject->ActiveSelf() && _lastPositionIsShow; }
    bool IsWaiting() const { return _waitCoroutine.IsRunning(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnGameEventHandler(EGameAction action, const std::any& data);
    void OnButtonClick();
    void OnPurchaseSuccess(const IShopItem& item, UI::EScreenId screenId);
    void OnActivity();
    void CheckActive();
    void FinishWait();
    engine::Routine DelayedCheck(float delay);
    engine::Routine InactivityWait();

    engine::Coroutine _waitCoroutine;
    engine::DateTime _delayShowDateTime;
    bool _canShow = false;
    bool _lastPositionIsShow = true;
    engine::Tween _moveTween;
};

}  // namespace Vantor::Store
