#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "foundation/ui/ParticlesTarget.h"

namespace Vantor::UI {

// One money flight at a time from a screen point to a panel; `animationShown` is false from the
// call until the burst has flown for 0.5 s.
class AnimationUITools {
public:
    static bool AnimationShown() { return _animationShown; }

    static void ShowFlyAnimation(ParticlesTarget* particlesTarget, engine::Vector2 screenPos,
                                 engine::Transform* parentForMoneyFly, engine::Camera* mCamera, int count, float delay);

private:
    static engine::Routine Flight(engine::Ref<ParticlesTarget> particlesTarget, engine::Vector2 screenPos,
                                  engine::Ref<engine::Transform> parentForMoneyFly, engine::Ref<engine::Camera> mCamera,
                                  int count, float delay);

    static inline bool _animationShown = true;
    static inline engine::Coroutine _flight;
};

}  // namespace Vantor::UI
