#pragma once
// The extra-words button of the gameplay screen: its fill shows the found extra words towards the
// next chest, growing one step per letter that flies in. A full fill opens the extra-words popup.
#include <queue>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/MonoBehaviourSingleton.h"
#include "gameplay/popups/ExtraWordsChest.h"

namespace Vantor::Words {

class UIExtraWordsProgressController : public MonoBehaviourSingleton<UIExtraWordsProgressController> {
public:
    // The chest now being filled: the saved count of opened chests, capped at the last one.
    static const ExtraWordsChest& GetCurrentChest();
    static int ExtraCountForReward() { return GetCurrentChest().Count; }
    static const std::string& ExtraRewardId() { return GetCurrentChest().RewardId; }
    static const std::vector<ExtraWordsChest>& ExtraRewards() { return _extraRewards; }

    // A letter of an extra word reached the button: the fill takes its next step. True when this
    // step completes the chest (the popup then opens at the end of the step).
    bool OnLetterCameInto();
    // Listens to the found extra words.
    void UpdateExtraFill(const std::vector<std::u32string>& extraWords, bool immediate);
    void DragAnim(bool force);
    void DragAnim(float duration, float strength, int vibrato, float elasticity);

    engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }
    float Fill() const { return _progressImage ? _progressImage->FillAmount() : 0.0f; }
    size_t QueuedSteps() const { return _progressForLetters.size(); }

    void Setup(engine::Button* button, engine::Image* progressImage, engine::RectTransform* animPanel,
               float progressFillTime = 0.5f);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnButtonClick();

private:
    static void OpenPopup();

    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _progressImage;
    float _progressFillTime = 0.5f;
    engine::Ref<engine::RectTransform> _animPanel;
    static inline const std::vector<ExtraWordsChest> _extraRewards{
        {5, "ch1_1"}, {10, "ch1_2"}, {15, "ch1_3"}, {25, "ch1_4"}, {50, "ch1_5"}};
    std::queue<float> _progressForLetters;
    bool _fullEventSent = false;
    engine::Tween _progressTweener;
    engine::Tween _dragTweener;
};

}  // namespace Vantor::Words
