// Flying particles: callback timing, clamped emission, flights side by side, and the pull that
// draws particles in.
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "foundation/ui/FlyingParticlesController.h"

using namespace Vantor;
using namespace Vantor::UI;

namespace {

// Builds the coin emitter, left inactive so that the template itself never emits. SetUp uses it
// for the template and also registers it as the builder, so both uses share the same components
// and timings.
engine::GameObject* BuildEmitter(engine::Transform* parent) {
    auto* go = engine::GameObject::CreateUI("Coins", parent);
    go->SetActive(false);
    auto* system = go->AddComponent<engine::ParticleSystem>();
    system->SetDuration(1.0f);
    system->SetStartDelay(0.2f);
    system->SetRateOverTime(1.0f);
    auto* target = go->AddComponent<ParticlesTarget>();
    target->SetParticleSystem(system);
    return go;
}

class FlyingParticlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* host = engine::GameObject::CreateUI("Fly");
        emitter = BuildEmitter(host->GetTransform());
        emitter->SetBuilder(BuildEmitter);
        controller = host->AddComponent<FlyingParticlesController>();
        // The controller needs its template before the first flight is requested.
        controller->SetTemplate(emitter->GetComponent<ParticlesTarget>());
    }

    // The template is child 0 of the host and is not counted; clones follow from index 1 in the
    // order in which they were made.
    int Clones() const { return emitter->GetTransform()->Parent()->ChildCount() - 1; }

    Testing::UiWorld world;
    engine::GameObject* emitter = nullptr;
    FlyingParticlesController* controller = nullptr;
};

}  // namespace

TEST_F(FlyingParticlesTest, TheCallbackComesAfterDelayBurstEmitterAndTail) {
    int done = 0;
    // The 1.0 is the wait before the clone appears: none at 0.9 seconds, one at 1.1.
    controller->ShowFlyAnimation(engine::Vector3(10, 20, 0), engine::Vector3(300, 400, 0), 20, 1.0f, 5.0f, [&] { ++done; });
    world.Advance(0.9);
    EXPECT_EQ(Clones(), 0);
    world.Advance(0.2);
    ASSERT_EQ(Clones(), 1);
    auto* clone = emitter->GetTransform()->Parent()->GetChild(1)->GetComponent<ParticlesTarget>();
    EXPECT_TRUE(clone->GetGameObject()->ActiveSelf());
    // The requested amount of 20 becomes the emission multiplier of the clone, in place of the
    // rate of 1 set on the template.
    EXPECT_FLOAT_EQ(clone->GetParticleSystem()->RateOverTimeMultiplier(), 20.0f);
    EXPECT_EQ(clone->targetPosition, engine::Vector3(300, 400, 0));
    world.Advance(3.0);  // 4.1 s in
    EXPECT_EQ(done, 0);
    // The callback falls between 4.1 and 4.25 seconds. The wait of 1, the start delay of 0.2 and
    // the duration of 1 make up 2.2 of these; the rest lets the last particles arrive.
    world.Advance(0.15);
    EXPECT_EQ(done, 1);
    // The clone may outlive the callback by a frame, so its removal is checked only after another
    // step.
    world.Step();
    EXPECT_EQ(Clones(), 0);
}

TEST_F(FlyingParticlesTest, TheEmissionIsClampedAndTwoFlightsRunSideBySide) {
    int done = 0;
    // An amount of 500 is cut to 50, while 0 is allowed and emits nothing. The second flight
    // starts while the first is pending, and each keeps its own clone and callback.
    controller->ShowFlyAnimation(engine::Vector3(), engine::Vector3(), 500, 0, 0, [&] { ++done; });
    controller->ShowFlyAnimation(engine::Vector3(), engine::Vector3(), 0, 0, 0, [&] { ++done; });
    world.Step(2);
    ASSERT_EQ(Clones(), 2);
    auto* parent = emitter->GetTransform()->Parent();
    EXPECT_FLOAT_EQ(parent->GetChild(1)->GetComponent<ParticlesTarget>()->GetParticleSystem()->RateOverTimeMultiplier(), 50.0f);
    EXPECT_FLOAT_EQ(parent->GetChild(2)->GetComponent<ParticlesTarget>()->GetParticleSystem()->RateOverTimeMultiplier(), 0.0f);
    // Even the flight without particles runs its full time and reports its end, so callers can
    // rely on the callback.
    world.Advance(3.3);
    EXPECT_EQ(done, 2);
}

// The third argument is the life that remains and the fourth the whole life, so 0.8 of 1.0 is
// early in the flight.
TEST(ParticlesPullTest, ParticlesDriftFreelyThenAreDrawnIn) {
    const engine::Vector3 from(0, 0, 0), target(100, 0, 0);
    // The sixth power used below would already give 0.0064 here. Expecting the exact start shows
    // that the pull is switched off in this early phase.
    EXPECT_EQ(ParticlesTarget::Pull(from, target, 0.8f, 1.0f), from);  // 20 % of its life
    const engine::Vector3 mid = ParticlesTarget::Pull(from, target, 0.5f, 1.0f);
    // Halfway through its life a particle has covered only 100 * 0.5^6 = 1.5625 units. Nearly all
    // of the way falls into the last part, and with no life left it is on the target.
    EXPECT_NEAR(mid.x, 100 * std::pow(0.5f, 6.0f), 1e-4);
    EXPECT_NEAR(ParticlesTarget::Pull(from, target, 0.0f, 1.0f).x, 100.0f, 1e-4);
}
