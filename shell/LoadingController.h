#pragma once
// The loading scene: picks the frame rate and quality for the device, keeps the screen awake,
// starts the early services and loads the menu scene with its activation held while a progress
// bar runs through timed waits. No wait lasts beyond its limit; the bar also turns the screen
// from grey to colour.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Vantor {

class LoadingController : public engine::Behaviour {
public:
    struct WaiterModel {
        float Percents = 0;  // where the bar stands when this wait ends
        float Time = 0;      // limit in seconds
        std::function<bool()> Waiter;
    };

    void Setup(std::vector<engine::Image*> grayImages, engine::Text* progressText, engine::Slider* progressSlider);

    // Clamped to 0..1: the grey effect gets 1 - p, the text "p %", the slider p.
    void SetProgress(float p);
    // The grey effect's amount: 1 all grey, 0 in full colour.
    float EffectAmount() const { return _effectAmount; }

    std::vector<WaiterModel> Waiters() const;

protected:
    void Awake() override;
    void Start() override;

private:
    static void CheckQuality();
    engine::Routine LoadingRoutine();
    bool MenuHeldOrDone() const;

    std::vector<engine::Ref<engine::Image>> _grayImages;
    std::vector<engine::Color> _colors;  // each grey image's own colour
    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::Slider> _progressSlider;
    float _effectAmount = 1;
    std::shared_ptr<engine::AsyncOperation> _menuLoad;
};

}  // namespace Vantor
