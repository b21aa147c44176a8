#pragma once
#include <algorithm>
#include <any>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/GameEventsManager.h"
#include "foundation/MonoBehaviourSingleton.h"
#include "foundation/TypeName.h"
#include "foundation/ui/SequenceExtensions.h"
#include "gameplay/SelectorLettersController.h"
#include "gameplay/UIBaseWordsGrid.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/modes/IGameModeController.h"

namespace engine {
class Canvas;
}

namespace Vantor::Words {

// Base of the special game modes (items, food, score): one scene singleton per mode, with a
// panel of counters at the top of the screen, hooked to the level-play hub.
template <typename T>
class BaseSpecialGameModeController : public MonoBehaviourSingleton<T>, public IGameModeController {
public:
    // Scene references.
    engine::Ref<engine::GameObject> _gameObject;       // the mode's panel
    engine::Ref<engine::RectTransform> _rectTransform; // anchored y 0 shown, 400 hidden
    engine::Ref<engine::Canvas> _canvas;

    static constexpr float kPanelShownY = 0.0f;
    static constexpr float kPanelHiddenY = 400.0f;
    static constexpr float kPanelMoveTime = 0.5f;
    static constexpr float kCounterTweenTime = 0.25f;

    SelectorLettersController* Hub() const { return SelectorLettersController::Instance(); }
    UIBaseWordsGrid* Grid() const {
        auto* hub = Hub();
        return hub ? hub->CurrentWordsGrid() : nullptr;
    }

    // Takes the level when it fits the mode and its parameters are playable, then starts the mode;
    // a level refused here is played in the classic mode.
    bool CheckEnableMode(const LevelItemPtr& levelItem, ELevelType style) override {
        if (!levelItem || !CheckMode(*levelItem, style)) {
            SetPanelActive(false);
            return false;
        }
        if (!ReadParams(*levelItem)) {
            engine::Debug::LogErrorFormat("{0} -> CheckEnableMode -> level '{1}' has no playable Params",
                                          TypeName<T>(), LevelItemExtensions::LevelIndexString(*levelItem));
            SetPanelActive(false);
            return false;
        }
        SubscribeEvents();
        if (!ActivateMode(levelItem)) {
            engine::Debug::LogErrorFormat("{0} -> CheckEnableMode -> level '{1}' cannot be played in this mode",
                                          TypeName<T>(), LevelItemExtensions::LevelIndexString(*levelItem));
            UnsubscribeHubEvents();
            HidePanel(false);
            return false;
        }
        return true;
    }

    bool CanUseHint(const std::u32string& word) override {
        (void)word;
        return true;
    }
    bool CanUseHint(const std::u32string& word, int letterIndex) override {
        (void)word;
        (void)letterIndex;
        return true;
    }

    virtual void ShowPanel(bool animated) {
        UI::SequenceExtensions::SafeKill(_panelSequence);
        SetPanelActive(true);
        if (!_rectTransform) return;
        if (animated) {
            _panelSequence = engine::Sequence::Create().Append(
                engine::Tweens::AnchorPosY(_rectTransform.Get(), kPanelShownY, kPanelMoveTime));
        } else {
            _rectTransform->SetAnchoredPosition({0.0f, kPanelShownY});
        }
    }

    virtual void HidePanel(bool animated) {
        UI::SequenceExtensions::SafeKill(_panelSequence);
        if (animated && _rectTransform) {
            engine::Ref<engine::GameObject> panel = _gameObject;
            _panelSequence = engine::Sequence::Create()
                                 .Append(engine::Tweens::AnchorPosY(_rectTransform.Get(), kPanelHiddenY, kPanelMoveTime))
                                 .AppendCallback([panel] {
                                     if (panel) panel->SetActive(false);
                                 });
            return;
        }
        if (_rectTransform) _rectTransform->SetAnchoredPosition({0.0f, kPanelHiddenY});
        SetPanelActive(false);
    }

protected:
    void Awake() override {
        MonoBehaviourSingleton<T>::Awake();
        if (!this->IsInstance()) return;
        SetPanelActive(false);
    }

    void OnDestroy() override {
        MonoBehaviourSingleton<T>::OnDestroy();
        UnsubscribeEvents();
        UI::SequenceExtensions::SafeKill(_panelSequence);
    }

    // Start hook.
    virtual void OnStart() {}
    void Start() override { OnStart(); }

    // Does the mode fit the level's table style and the grid's style.
    virtual bool CheckMode(const LevelItem& levelItem, ELevelType style) = 0;
    // Reads the level's parameters; false when they are missing or not playable.
    virtual bool ReadParams(const LevelItem& levelItem) = 0;
    // The mode's win and lose test, run at every completion check of the hub.
    virtual void OnCheckCompleteLevel() = 0;

    virtual void OnGameEventHandler(EGameAction action, const std::any& data) {
        (void)action;
        (void)data;
    }

    // Shows the panel; a mode adds its start and answers false when it cannot play the level.
    virtual bool ActivateMode(const LevelItemPtr& levelItem) {
        (void)levelItem;
        SetPanelActive(true);
        HidePanel(false);
        ShowPanel(true);
        return true;
    }

    virtual void SubscribeEvents() {
        if (auto* hub = Hub()) {
            hub->onLeftGame.Remove(this, &BaseSpecialGameModeController::OnLeftGame);
            hub->onLeftGame.Add(this, &BaseSpecialGameModeController::OnLeftGame);
            hub->onCheckToCompleteLevel.Remove(this, &BaseSpecialGameModeController::OnCheckToCompleteLevel);
            hub->onCheckToCompleteLevel.Add(this, &BaseSpecialGameModeController::OnCheckToCompleteLevel);
        }
        GameEventsManager::onHappenedAction.Remove(this, &BaseSpecialGameModeController::OnGameEvent);
        GameEventsManager::onHappenedAction.Add(this, &BaseSpecialGameModeController::OnGameEvent);
    }

    // Removes the bus listener; the hub's events go with the scene.
    virtual void UnsubscribeEvents() {
        GameEventsManager::onHappenedAction.Remove(this, &BaseSpecialGameModeController::OnGameEvent);
    }

    // Removes everything this mode added to the hub's events (a refused level).
    void UnsubscribeHubEvents() {
        auto* hub = Hub();
        if (!hub) return;
        hub->onLeftGame.RemoveAll(this);
        hub->onCheckToCompleteLevel.RemoveAll(this);
        hub->onWordsSolved.RemoveAll(this);
        hub->onWordSolved.RemoveAll(this);
        hub->onWordLetterOpen.RemoveAll(this);
    }

    virtual void Win() {
        if (auto* hub = Hub()) hub->LevelEnd(true);
    }
    virtual void Lose() {
        auto* hub = Hub();
        if (hub && hub->IsGame()) hub->LevelEnd(false);
    }
    virtual void OnLeftGame(bool isGame) { (void)isGame; }

    bool IsAllCompleted() const {
        auto* hub = Hub();
        return hub && hub->IsAllCompleted();
    }

    // Reads the level's parameters into `params`; false when they are missing or not playable.
    template <typename Params>
    static bool ReadPlayableParams(const LevelItem& levelItem, std::optional<Params>& params) {
        try {
            params.emplace(levelItem);
        } catch (const std::invalid_argument&) {
            params.reset();
        }
        return params && params->IsPlayable();
    }

    // got / need for a progress bar; a target of 0 or less counts as reached.
    static float Progress(int got, int need) {
        if (need <= 0) return 1.0f;
        return std::clamp(static_cast<float>(got) / static_cast<float>(need), 0.0f, 1.0f);
    }

    // Writes a counter label and its slider, over `kCounterTweenTime` when animated.
    static engine::Sequence SetCounter(engine::Text* label, const std::string& text, engine::Slider* slider,
                                       float value, bool animated) {
        if (!animated) {
            if (label) label->SetText(text);
            if (slider) slider->SetValue(value);
            return {};
        }
        engine::Sequence sequence = engine::Sequence::Create();
        if (slider) {
            engine::Ref<engine::Slider> target = slider;
            sequence.Join(engine::Tween::To([target] { return target ? target->Value() : 0.0f; },
                                            [target](float v) {
                                                if (target) target->SetValue(v);
                                            },
                                            value, kCounterTweenTime)
                              .SetTarget(slider));
        }
        if (label) {
            engine::Ref<engine::Text> target = label;
            const std::string from = label->GetText();
            sequence.Join(engine::Tween::Custom({},
                                                [target, from, text](float t) {
                                                    if (target) target->SetText(TypeOver(from, text, t));
                                                },
                                                kCounterTweenTime)
                              .SetTarget(label));
        }
        return sequence;
    }

    engine::Sequence _panelSequence;

private:
    void OnGameEvent(EGameAction action, const std::any& data) { OnGameEventHandler(action, data); }
    void OnCheckToCompleteLevel() { OnCheckCompleteLevel(); }

    void SetPanelActive(bool active) {
        if (_gameObject) _gameObject->SetActive(active);
    }

    // The new text typed over the old one: the first t of its characters replace the old ones.
    static std::string TypeOver(const std::string& from, const std::string& to, float t) {
        if (t >= 1.0f) return to;
        const size_t shown = static_cast<size_t>(static_cast<float>(to.size()) * std::max(t, 0.0f));
        return to.substr(0, shown) + (from.size() > shown ? from.substr(shown) : std::string());
    }
};

}  // namespace Vantor::Words
