// Tweens: duration, delay, time scale, loops, kill, relative and typed values, bound targets,
// punch, shake and eases.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::Ease;
using engine::Tween;
using engine::Tweens;

namespace {

// Runs single tweens in a simulated world and checks the values they write, the callbacks they
// fire and whether their handles are still active. Linear animates the fixture's value from
// whatever it holds to a target at constant speed, which lets the expected numbers be worked out
// from elapsed time alone. Several tests start tweens one after another on that same value, so
// where one leaves it is where the next begins. The last test checks the ease curves directly.
class TweenTest : public ::testing::Test {
protected:
    TweenTest() { world.Step(); }
    engine::testing::World world; // 60 frames a second
    float value = 0.0f;
    Tween Linear(float to, float duration)
    {
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, to, duration).SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, MovesOverItsDurationAndCompletesOnce)
{
    int completes = 0, updates = 0;
    Tween t = Linear(10.0f, 1.0f).OnComplete([&] { ++completes; }).OnUpdate([&] { ++updates; });
    world.Advance(0.5);
    EXPECT_NEAR(value, 5.0f, 1e-3);
    EXPECT_TRUE(t.IsActive());
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    // One update a frame: 1 s at 60 frames a second.
    EXPECT_EQ(updates, 60);
    EXPECT_FALSE(t.IsActive()) << "killed itself when complete";
    world.Advance(0.5);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, DelayAndTimeScaleAndUnscaledUpdate)
{
    value = 2.0f;
    Linear(4.0f, 1.0f).SetDelay(0.5f);
    float unscaled = 0.0f;
    Tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(value, 2.0f) << "start value read after the delay";
    // Scale 0 stops the delayed tween, while the one with SetUpdate(true) goes on to 0.5 + 0.25 =
    // 0.75.
    engine::Time::SetTimeScale(0.0f);
    world.Advance(0.25);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_NEAR(unscaled, 0.75f, 1e-3);
    engine::Time::SetTimeScale(1.0f);
    world.Advance(0.5);
    // The frozen quarter second does not count: value is 0.5 s into its move from 2 to 4.
    EXPECT_NEAR(value, 3.0f, 1e-3);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental)
{
    struct Case {
        engine::LoopType type;
        float atOneAndAHalf;
        float atEnd;
    };
    // At 1.5 s Restart is halfway up again and Yoyo halfway down, both at 5, so it is the end
    // value that tells them apart. Incremental starts its second pass from 10 and reaches 15, then
    // 20.
    const Case cases[] = {
        {engine::LoopType::Restart, 5.0f, 10.0f},
        {engine::LoopType::Yoyo, 5.0f, 0.0f},
        {engine::LoopType::Incremental, 15.0f, 20.0f},
    };
    for (const auto& c : cases) {
        // The tween takes its start from value, so what the previous case left there has to be
        // cleared.
        value = 0.0f;
        int steps = 0, completes = 0;
        Linear(10.0f, 1.0f).SetLoops(2, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
        world.Advance(1.5);
        EXPECT_NEAR(value, c.atOneAndAHalf, 1e-3) << engine::ToString(c.type);
        EXPECT_EQ(steps, 1);
        world.Advance(0.5);
        EXPECT_NEAR(value, c.atEnd, 1e-3) << engine::ToString(c.type);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, KillWithAndWithoutCompleting)
{
    int completes = 0, kills = 0;
    Tween a = Linear(10.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    world.Advance(0.5);
    a.Kill();
    EXPECT_NEAR(value, 5.0f, 1e-3);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(a.IsActive());
    a.Kill(true); // a killed handle is inert
    EXPECT_EQ(completes, 0);

    // Starts from the 5 where the killed tween stopped. After 0.25 s it is at 8.75, and Kill(true)
    // takes it straight to 20.
    Tween b = Linear(20.0f, 1.0f).OnComplete([&] { ++completes; });
    world.Advance(0.25);
    b.Kill(true);
    EXPECT_FLOAT_EQ(value, 20.0f);
    EXPECT_EQ(completes, 1);

    Tween c = Linear(30.0f, 1.0f).SetDelay(5.0f).OnComplete([&] { ++completes; });
    c.Complete();
    EXPECT_FLOAT_EQ(value, 30.0f) << "completes at once, delay and all";
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(c.IsActive());

    Tween none;
    none.Kill(true); // null handles do nothing
    EXPECT_FALSE(none.IsActive());
}

TEST_F(TweenTest, RelativeAndIntAndColourValues)
{
    value = 3.0f;
    // The target is an offset from the start here: 3 + 2 = 5.
    Linear(2.0f, 0.5f).SetRelative();
    int counted = -1;
    std::vector<std::string> texts;
    Tweens::NumberText(0, 100, 1.0f, [&](const std::string& s) { texts.push_back(s); }).SetEase(Ease::Linear);
    Tweens::Int(0, 3, 1.0f, [&](int v) { counted = v; }).SetEase(Ease::Linear);
    engine::Color colour = engine::Color::Black();
    Tween::To([&] { return colour; }, [&](engine::Color c) { colour = c; }, engine::Color::White(), 1.0f).SetEase(Ease::Linear);
    world.Advance(1.0);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(counted, 3);
    // The first frame reaches 100 / 60 = 1.67, which is rounded to the nearest whole number;
    // cutting off the fraction would give "1".
    EXPECT_EQ(texts.front(), "2");
    EXPECT_EQ(texts.back(), "100");
    EXPECT_EQ(colour, engine::Color::White());
}

TEST_F(TweenTest, BoundTweensDieWithTheirTarget)
{
    auto* go = engine::GameObject::CreateUI("Panel");
    auto* rt = go->GetRectTransform();
    int completes = 0;
    Tween t = Tweens::AnchorPos(rt, {100, 0}, 1.0f).OnComplete([&] { ++completes; });
    Tweens::Scale(rt, 2.0f, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(rt));
    world.Advance(0.5);
    engine::Object::Destroy(go);
    world.Advance(1.0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completes, 0);
    // The count covers the Scale tween too, whose handle was not kept. Both have to be gone,
    // without OnComplete having run.
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);

    auto* other = engine::GameObject::CreateUI("Other")->GetRectTransform();
    Tweens::AnchorPos(other, {0, 50}, 1.0f);
    Tweens::SizeDelta(other, {10, 10}, 1.0f);
    // No frame passes between creating these two and killing them, so the end values below come
    // from the kill itself. It returns how many tweens it ended.
    EXPECT_EQ(Tweens::Kill(other, true), 2);
    EXPECT_EQ(other->AnchoredPosition(), engine::Vector2(0, 50));
    EXPECT_EQ(other->SizeDelta(), engine::Vector2(10, 10));
}

TEST_F(TweenTest, PunchAndShakeReturnToTheStartJumpLandsOnTheTarget)
{
    auto* rt = engine::GameObject::CreateUI("Button")->GetRectTransform();
    rt->SetAnchoredPosition({5, 5});
    Tweens::PunchScale(rt, {0.2f, 0.2f, 0.2f}, 0.5f);
    Tweens::ShakeAnchorPos(rt, 0.5f, {10, 10});
    // Punch and shake end where they began, so the final checks alone would also pass if nothing
    // had moved. This flag records that the scale did change on the way.
    bool moved = false;
    // 30 frames at 60 a second make up the 0.5 s of both tweens.
    for (int i = 0; i < 30; ++i) {
        world.Step();
        moved |= rt->LocalScale() != engine::Vector3::One();
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(rt->LocalScale(), engine::Vector3::One());
    EXPECT_EQ(rt->AnchoredPosition(), engine::Vector2(5, 5));

    float highest = 0.0f;
    auto jump = Tweens::JumpAnchorPos(rt, {105, 5}, 40.0f, 2, 1.0f);
    for (int i = 0; i < 60; ++i) {
        world.Step();
        highest = std::max(highest, rt->AnchoredPosition().y);
    }
    EXPECT_EQ(rt->AnchoredPosition(), engine::Vector2(105, 5));
    // Start and target are both at y 5, so the top of a jump is 5 + 40 = 45. The height is sampled
    // once a frame, hence the wide tolerance.
    EXPECT_NEAR(highest, 45.0f, 1.0f);
}

TEST_F(TweenTest, EasesStartAtZeroEndAtOneAndShapeTheMiddle)
{
    // Walks the enum by number, so it covers just the values declared from Linear to InOutBounce
    // and needs them to be consecutive.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto e = static_cast<Ease>(i);
        EXPECT_NEAR(engine::Easing::Evaluate(e, 0.0f), 0.0f, 1e-4) << engine::ToString(e);
        EXPECT_NEAR(engine::Easing::Evaluate(e, 1.0f), 1.0f, 1e-4) << engine::ToString(e);
        Ease parsed;
        // An ASSERT, because parsed has no initial value and must not be read if parsing fails.
        ASSERT_TRUE(engine::TryParse(engine::ToString(e), parsed));
        EXPECT_EQ(parsed, e);
    }
    EXPECT_GT(engine::Easing::Evaluate(Ease::OutQuad, 0.5f), 0.5f);
    EXPECT_LT(engine::Easing::Evaluate(Ease::InCubic, 0.5f), 0.5f);
    EXPECT_LT(engine::Easing::Evaluate(Ease::InBack, 0.2f), 0.0f) << "back pulls below the start";
    EXPECT_LT(engine::Easing::Evaluate(Ease::InBack, 0.2f, 3.0f), engine::Easing::Evaluate(Ease::InBack, 0.2f));
    EXPECT_GT(engine::Easing::Evaluate(Ease::OutElastic, 0.1f, 1.0f, 0.3f), 1.0f) << "elastic overshoots";
    // With 3 the curve has three legs of a third each: up, down, up. 0.5 is the middle of the
    // second leg, 2/3 is its end, back at 0, and 1 is the top of the third.
    EXPECT_NEAR(engine::Easing::Evaluate(Ease::Flash, 0.5f, 3.0f), 0.5f, 1e-4);
    EXPECT_NEAR(engine::Easing::Evaluate(Ease::Flash, 1.0f, 3.0f), 1.0f, 1e-4);
    EXPECT_NEAR(engine::Easing::Evaluate(Ease::Flash, 2.0f / 3.0f, 3.0f), 0.0f, 1e-4);
    // Default ease of tweens is OutQuad.
    value = 0.0f;
    Tween::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
    world.Advance(0.5);
    // OutQuad at the midpoint is 1 - 0.5 * 0.5 = 0.75; a linear tween would give 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-3);
}

} // namespace
