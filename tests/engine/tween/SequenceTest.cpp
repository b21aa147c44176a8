// Tween sequences: append, join and insert times, yoyo and restart loops, kill and complete,
// nesting.
#include "engine/testing/World.h"
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::Ease;
using engine::Sequence;
using engine::Tween;

namespace {

// Plays sequences in a simulated world and compares a few floats and a log of callback names with
// values worked out by hand. Move builds linear tweens that read and write the fixture's floats by
// reference, so halfway through a move the float is halfway between its ends. The tests build a
// sequence, advance the world by fractions of a second and check how far it has got. The fixture
// steps the world once before any tween exists.
class SequenceTest : public ::testing::Test {
protected:
    SequenceTest() { world.Step(); }
    Tween Move(float& v, float to, float d)
    {
        return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, to, d).SetEase(Ease::Linear);
    }
    engine::testing::World world;
    float a = 0.0f, b = 0.0f, c = 0.0f;
    std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksKeepTheirTimes)
{
    Sequence s = Sequence::Create();
    s.Append(Move(a, 10.0f, 1.0f))
        .Join(Move(b, 10.0f, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([this] { log.push_back("after interval"); })
        .Append(Move(a, 0.0f, 1.0f))
        .Insert(0.25f, Move(c, 1.0f, 0.25f))
        .InsertCallback(0.0f, [this] { log.push_back("at start"); })
        .OnComplete([this] { log.push_back("complete"); });
    // a runs from 0 to 1 s, the interval ends at 1.5 and a runs again to 2.5. The joined b and the
    // inserted c end at 0.5, inside that span, so they add nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    world.Advance(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"at start"}));
    EXPECT_NEAR(a, 2.5f, 1e-3);
    EXPECT_NEAR(b, 5.0f, 1e-3);
    EXPECT_FLOAT_EQ(c, 0.0f);
    world.Advance(0.25);
    EXPECT_FLOAT_EQ(b, 10.0f);
    EXPECT_NEAR(c, 1.0f, 1e-3);
    world.Advance(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"at start", "after interval"}));
    EXPECT_FLOAT_EQ(a, 10.0f) << "the second move of a starts from the end of the first";
    world.Advance(0.5);
    // Halfway from 10 back to 0. A start value read at creation, when a was 0, would leave it at 0
    // here.
    EXPECT_NEAR(a, 5.0f, 1e-3);
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_EQ(log.back(), "complete");
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayBackAndRunCallbacksEachWay)
{
    Sequence s = Sequence::Create();
    s.Append(Move(a, 10.0f, 1.0f)).InsertCallback(0.5f, [this] { log.push_back("half"); });
    int steps = 0;
    s.SetLoops(2, engine::LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    world.Advance(1.25);
    // A quarter of the way back from 10. The callback at 0.5 is passed again at 1.5 s, on the
    // return.
    EXPECT_NEAR(a, 7.5f, 1e-3);
    EXPECT_EQ(steps, 1);
    world.Advance(0.75);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"half", "half"}));
    EXPECT_EQ(steps, 2);
}

TEST_F(SequenceTest, RestartLoopsRewindTheChildren)
{
    Sequence s = Sequence::Create();
    s.Append(Move(a, 10.0f, 0.5f)).AppendCallback([this] { log.push_back("end"); }).SetLoops(3);
    world.Advance(0.75);
    EXPECT_NEAR(a, 5.0f, 1e-3);
    world.Advance(0.75);
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(SequenceTest, KillStopsEverythingCompleteRunsWhatItJumpsOver)
{
    Sequence s = Sequence::Create();
    Tween inner = Move(a, 10.0f, 1.0f);
    s.Append(inner).AppendCallback([this] { log.push_back("end"); }).OnComplete([this] { log.push_back("complete"); });
    world.Advance(0.5);
    s.Kill();
    world.Advance(1.0);
    EXPECT_NEAR(a, 5.0f, 1e-3);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(inner.IsActive());

    Sequence t = Sequence::Create();
    t.Append(Move(b, 10.0f, 1.0f)).AppendCallback([this] { log.push_back("end"); }).OnComplete([this] { log.push_back("complete"); });
    world.Advance(0.5);
    // Completing moves b from 5 to its end and runs the callback still ahead, before OnComplete.
    t.Kill(true);
    EXPECT_FLOAT_EQ(b, 10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"end", "complete"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(SequenceTest, NestedSequencesAndChildDelays)
{
    Sequence inner = Sequence::Create();
    inner.Append(Move(b, 1.0f, 0.5f));
    Sequence outer = Sequence::Create();
    outer.Append(Move(a, 1.0f, 0.5f).SetDelay(0.5f)).Append(inner);
    // A child's delay takes up time in its parent: 0.5 delay + 0.5 move + 0.5 inner.
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(a, 0.0f);
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(b, 1.0f);
}

} // namespace
