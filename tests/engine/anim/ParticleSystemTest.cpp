// Particle systems: when the stopped callback comes, and reading and moving live particles.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Counts the callback that arrives through the component interface, so the test can compare it
// with the `onStopped` event.
class StopProbe : public Behaviour, public IParticleSystemStoppedHandler
{
public:
    int stops = 0;
    void OnParticleSystemStopped() override { ++stops; }
};

} // namespace

// One second of emission plus 1.5 seconds of life makes 2.5. The checks fall on either side of it:
// one step and 2.4 seconds is still before, 0.15 more is past.
TEST(ParticleSystem, StoppedCallbackComesAfterDurationPlusTheLongestLifetime)
{
    engine::testing::World world;
    auto* go = GameObject::CreateUI("Fx");
    auto* ps = go->AddComponent<ParticleSystem>();
    auto* probe = go->AddComponent<StopProbe>();
    ps->SetDuration(1.0f);
    ps->SetStartLifetime(1.5f, 1.5f);
    ps->SetRateOverTime(30);
    ps->SetBursts({{0.0f, 10}});
    ps->SetStopAction(ParticleSystem::StopAction::Callback);
    int events = 0;
    ps->onStopped.Add([&events] { ++events; });
    ps->Play();
    world.Step();
    // The burst at time zero gives ten at once; the steady rate may already have added more.
    EXPECT_GE(ps->ParticleCount(), 10);
    world.Advance(2.4);
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_EQ(probe->stops, 0);
    world.Advance(0.15);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_EQ(probe->stops, 1);
    EXPECT_EQ(events, 1);
    // A further second shows that stopping is reported once and not on every later frame.
    world.Advance(1);
    EXPECT_EQ(events, 1);
}

TEST(ParticleSystem, LiveParticlesCanBeReadAndMoved)
{
    engine::testing::World world;
    auto* ps = GameObject::CreateUI("Fx")->AddComponent<ParticleSystem>();
    // Without speed, and with a rate of zero below, the five burst particles stay put and no
    // others appear, so counts and positions are exact.
    ps->SetStartSpeed(0, 0);
    ps->SetStartLifetime(2, 2);
    ps->SetRateOverTime(0);
    ps->SetBursts({{0.0f, 5}});
    ps->Play();
    world.Step();
    std::vector<Particle> particles;
    ASSERT_EQ(ps->GetParticles(particles), 5);
    // The second argument caps how many particles are returned.
    EXPECT_EQ(ps->GetParticles(particles, 3), 3);
    particles[0].position = {100, 200, 0};
    particles[1].remainingLifetime = 0;  // killed
    // Only the first two are written back. The other three live on untouched, so one kill leaves
    // four.
    ps->SetParticles(particles, 2);
    std::vector<Particle> after;
    ASSERT_EQ(ps->GetParticles(after), 4);
    EXPECT_EQ(after[0].position, Vector3(100, 200, 0));
}
