/*
 * Defines what a help button must supply and what it inherits. A derived class has to write
 * OnButtonClick and usually narrows IsCanUse(level); the defaults handle events, state and panels.
 * Its parts are handed over once in a BaseParts and kept as Refs, which are tested before use
 * because the objects can go away first. Overriding one overload of UpdateState or IsCanUse hides
 * the others by name in the derived class unless a using declaration brings them back.
 */
#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "foundation/EGameAction.h"
#include "foundation/ui/AnimatorEventReceiver.h"
#include "gameplay/screen/EHintState.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Words {

// Base of the side buttons of the gameplay screen: keeps the button in step with the level and
// shows its panels by state.
class UIBaseGameHelpButton : public engine::Behaviour {
public:
    using Panels = std::vector<engine::Ref<engine::RectTransform>>;

    virtual void OnButtonClick() = 0;
    // An override that still wants OnLevelInit and OnLevelStart must call this version, which is
    // what dispatches them.
    virtual void OnGameEventHandler(EGameAction action, const std::any& data);
    virtual void OnLevelInit(const LevelItemPtr& level);
    virtual void OnLevelStart(const LevelItemPtr& level) { (void)level; }
    // Asks IsCanUse(level) for the current level of the current levels manager.
    virtual bool IsCanUse();
    // The base answers true for any level, null included.
    virtual bool IsCanUse(const LevelItemPtr& level);
    virtual void UpdateState();
    virtual void UpdateState(const LevelItemPtr& level);
    // The last step of the other two overloads; override this one to show further panels by state.
    virtual void UpdateState(bool canUse);
    virtual void SetPanelsStates(const Panels& panels, bool state);
    // Nothing in the base calls this on a click; a derived OnButtonClick decides when the press
    // animation plays.
    virtual void OnPress();
    // Plays the animator state from its start; nothing without an animator or such a state.
    virtual void PlayAnimState(const std::string& state);
    virtual void OnAnimationEventHandler(const std::string& param);

    EHintState HintState() const { return _hintState; }
    engine::Button* GetButton() const { return _button.Get(); }
    engine::RectTransform* AnimPanel() const { return _animPanel.Get(); }
    const Panels& FallbackPanels() const { return _fallbackPanels; }

    // Parts left null are accepted: a missing button gets no click handler, and a missing animator
    // makes the animation calls do nothing.
    struct BaseParts {
        engine::RectTransform* mainPanel = nullptr;
        engine::Button* button = nullptr;
        engine::RectTransform* animPanel = nullptr;
        engine::Animator* animator = nullptr;
        Extensions::AnimatorEventReceiver* animatorEvents = nullptr;
        std::vector<engine::RectTransform*> fallbackPanels;
    };
    void SetupBase(const BaseParts& parts);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Wraps raw pointers in Refs, so that a panel destroyed later is skipped instead of being
    // dereferenced.
    static Panels ToPanels(const std::vector<engine::RectTransform*>& rects);
    static LevelItemPtr CurrentLevel();

    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::RectTransform> _mainPanel;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::RectTransform> _animPanel;
    engine::Ref<engine::Animator> _buttonAnimator;
    engine::Ref<Extensions::AnimatorEventReceiver> _buttonAnimatorEventReceiver;
    Panels _fallbackPanels;
    // These names must match states of the animator; PlayAnimState ignores a name it doesn't have.
    std::string _animationPressKey = "Press";
    std::string _animationEmptyKey = "Empty";
    // Stays NONE until the first UpdateState, normally at Level_Init.
    EHintState _hintState = EHintState::NONE;
};

}  // namespace Vantor::Words
