#pragma once
#include <string_view>

namespace engine {

enum class Ease {
    Unset = 0,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};
const char* ToString(Ease ease);
bool TryParse(std::string_view text, Ease& out);

// Ease curves over t in [0, 1]. Back uses `overshoot` (default 1.70158); Elastic uses
// `amplitude` (default 1) and `period` (default 0.3, 0 for the default); Flash uses `overshoot`
// as the number of flashes and `period` in [-1, 1] as their decay.
class Easing {
public:
    static constexpr float DefaultOvershoot = 1.70158f;
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = DefaultOvershoot, float period = 0.0f);
};

} // namespace engine
