#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/ui/EScreenState.h"

namespace Vantor::UI {

// Base of every window: a four-state show/hide cycle with template steps and one-shot callbacks.
class IScreen : public engine::Behaviour {
public:
    engine::Event<EScreenState> onScreenStateChange;  // after onShow / onHide
    engine::Event<> onShow;                           // when the state becomes OPEN
    engine::Event<> onHide;                           // when the state becomes CLOSE

    virtual EScreenState ScreenState() const { return _screenState; }
    virtual void SetScreenState(EScreenState state);

    // The display name, or the object's name (cached).
    const std::string& Name() const override;

    virtual void SetDefaultState();
    virtual void OnScreenStateChange(EScreenState state, EScreenState oldValue);
    virtual void Show(bool animated = true, bool force = false);
    virtual void Hide(bool animated = true, bool force = false);

    // Replace the whole callback list by this one callback (run once, dropped after a hide).
    void OnShow(std::function<void()> callback);
    void OnHide(std::function<void()> callback);

    engine::GameObject* MainGameObject() const { return _mainGameObject.Get(); }
    void SetMainGameObject(engine::GameObject* mainGameObject) { _mainGameObject = mainGameObject; }

protected:
    void Awake() override;      // creation step
    void OnDisable() override;  // disable step

    virtual void OnBeforeShow();
    virtual void OnAfterShow() {}
    virtual void OnBeforeHide() {}
    virtual void OnAfterHide();
    virtual void SetScreenState(bool active);

    // Runs OnAfterHide; a disable caused by it (the main object going off) does not run it again.
    void RunAfterHide();
    void ClearCallbacks();

    mutable std::string _name;
    engine::Ref<engine::GameObject> _mainGameObject;
    EScreenState _screenState = EScreenState::NONE;
    bool _showEvent = false;

private:
    int _afterHideDepth = 0;
};

}  // namespace Vantor::UI
