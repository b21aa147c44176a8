/*
 * Declares a mode with a single on/off state, entered by ActivateLetterSelect and left by
 * DeactivateLetterSelect, whether called directly, from a back button or from a game event. The
 * widgets arrive through Setup and are held as Refs that the code tests before use.
 */
#pragma once
#include <any>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "foundation/EGameAction.h"
#include "foundation/MonoBehaviourSingleton.h"
#include "puzzle/EInventoryItem.h"

namespace Vantor::Words {

// Letter-select mode: darkens the screen around the grid while the player picks a cell for a
// booster, with buttons that leave the mode.
class HintLetterSelectController : public MonoBehaviourSingleton<HintLetterSelectController> {
public:
    static constexpr float FadeTime = 0.5f;

    // Both refused while the hub is paused.
    void ActivateLetterSelect(EInventoryItem item);
    void DeactivateLetterSelect();
    void OnBackButtonClick() { DeactivateLetterSelect(); }

    // Turns false as soon as the mode is left, while the veil may still be fading for FadeTime.
    bool IsActive() const { return _isActive; }
    engine::GameObject* FadeLayer() const { return _fadeGameObjects.Get(); }
    engine::Graphic* FadeImage() const { return _fadeImage.Get(); }
    const std::vector<engine::Ref<engine::Button>>& BackButtons() const { return _backButtons; }

    struct Parts {
        std::vector<engine::Button*> backButtons;
        int sortingOrder = 0;
        engine::GameObject* fadeLayer = nullptr;
        engine::Canvas* fadeCanvas = nullptr;
        engine::Graphic* fadeImage = nullptr;
        engine::Canvas* gridCanvas = nullptr;
    };
    void Setup(const Parts& parts);
    // Swap the canvas only while the mode is off and the veil gone: FadeOut resets the sorting of
    // the canvas held at its end, not of an earlier one.
    void SetGridCanvas(engine::Canvas* canvas) { _gridCanvas = canvas; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnGameEventHandler(EGameAction action, const std::any& data);
    void FadeIn(bool animated);
    void FadeOut(bool animated);
    void SetBackButtons(bool visible);
    static bool HubPaused();

    std::vector<engine::Ref<engine::Button>> _backButtons;
    int _sortingOrder = 0;
    engine::Ref<engine::GameObject> _fadeGameObjects;
    engine::Ref<engine::Canvas> _fadeCanvas;
    engine::Ref<engine::Graphic> _fadeImage;
    float _fadeValue = 0.8f;
    engine::Ref<engine::Canvas> _gridCanvas;
    bool _isActive = false;
    // Holds one fade at a time; FadeIn and FadeOut kill the previous one so two never drive the
    // same alpha.
    engine::Sequence _fadeSequence;
};

}  // namespace Vantor::Words
