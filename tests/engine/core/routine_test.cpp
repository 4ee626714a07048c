/*
 * Steps coroutines through simulated frames and checks when they resume, fail or stop, chiefly by
 * the order of the strings they push into notes. A started routine runs at once to its first wait,
 * and later calls to Step carry it from wait to wait. The routines of a test share notes, so its
 * order is their order of execution.
 */
#include "engine/core/routine.h"

#include "engine/core/clock.h"
#include "engine/host/frame.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RoutineTest : public EngineTest {
public:
    // Both parameters are taken by value, so they live in the coroutine frame and outlast the
    // temporaries a caller passes.
    Routine After(Wait wait, std::string note) {
        co_await wait;
        notes.push_back(note);
    }

    Routine Begins() {
        notes.push_back("began");
        co_await NextFrame();
        notes.push_back("next");
    }

    Routine Nested() {
        co_await After(WaitForSeconds(0.5f), "inner");
        notes.push_back("outer");
    }

    Routine TwoFrameEnds() {
        co_await After(WaitForEndOfFrame(), "first");
        co_await After(WaitForEndOfFrame(), "second");
    }

    Routine StopsItself() {
        co_await NextFrame();
        // Stopping does not cut the body short here: it runs on to its next co_await and ends
        // there. The handle must already be in running when this line is reached.
        running.Stop();
        notes.push_back("until the next wait");
        co_await NextFrame();
        notes.push_back("never");
    }

    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    RoutineHandle Start(Routine routine) { return Routines::Start(*this, std::move(routine)); }

    std::vector<std::string> notes;
    RoutineHandle running;
};

TEST_F(RoutineTest, WaitsResumeLaterInStartOrderAndFrameEndsComeLast) {
    // Started first, yet it resumes last, because an end-of-frame wait comes after the timed and
    // next-frame waits of the same frame.
    Start(After(WaitForEndOfFrame(), "end"));
    Start(After(WaitForSeconds(0), "zero"));
    Start(Begins());
    EXPECT_THAT(notes, ElementsAre("began"));
    Step();
    EXPECT_THAT(notes, ElementsAre("began", "zero", "next", "end"));
}

TEST_F(RoutineTest, AnEndOfFrameWaitMadeAtTheEndOfAFrameWaitsForTheNext) {
    Start(TwoFrameEnds());
    Step();
    EXPECT_THAT(notes, ElementsAre("first"));
    Step();
    EXPECT_THAT(notes, ElementsAre("first", "second"));
}

TEST_F(RoutineTest, GameTimeIsScaledAndRealTimeIsNot) {
    Time::SetScale(0.5f);
    Start(Nested());
    Start(After(WaitForSecondsRealtime(0.5f), "real"));
    // At half scale, 0.5 game seconds take one real second, which is 60 steps; the real-time wait
    // needs about 30. So 59 steps finish one and not the other.
    Step(59);
    EXPECT_THAT(notes, ElementsAre("real"));
    Step();
    EXPECT_THAT(notes, ElementsAre("real", "inner", "outer"));
}

TEST_F(RoutineTest, FrameTimeIsNeverZeroAndAStallIsOneShortStep) {
    StepFrame(0, Drawing::Skipped);
    EXPECT_GT(Time::DeltaTime(), 0);
    const double before = Time::Now();
    StepFrame(30, Drawing::Skipped);
    EXPECT_EQ(Time::DeltaTime(), Time::kMaxDeltaTime);
    EXPECT_NEAR(Time::Now() - before, Time::kMaxDeltaTime, 1e-6);
    Time::SetScale(0);
    Step();
    EXPECT_EQ(Time::DeltaTime(), 0);
    EXPECT_GT(Time::UnscaledDeltaTime(), 0);
}

TEST_F(RoutineTest, StopsByHandleFromInsideAndWithItsHost) {
    running = Start(StopsItself());
    // Stopping the outer routine must also end the inner wait, or "inner" would appear during the
    // second stepped below.
    Start(Nested()).Stop();
    auto host = std::make_unique<Owner>();
    Routines::Start(*host, Nested());
    host.reset();
    StepSeconds(1);
    EXPECT_THAT(notes, ElementsAre("until the next wait"));
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, EndsWithTheObjectItIsAMemberOf) {
    struct Counter : Owner {
        Routine Count(std::shared_ptr<int> count) {
            for (;; ++*count) co_await NextFrame();
        }
    };
    auto counter = std::make_unique<Counter>();
    const auto count = std::make_shared<int>();
    // The host is the fixture, which lives on, so it is the death of the counter that has to end
    // this loop. The shared pointer keeps the number readable afterwards.
    Start(counter->Count(count));
    Step(2);
    counter.reset();
    Step(2);
    EXPECT_EQ(*count, 2);
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    // Started before the other routine, so the exception is thrown while that one is still waiting
    // for its turn in the same frame.
    Start(Throws());
    Start(After(NextFrame(), "went on"));
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    EXPECT_THAT(notes, ElementsAre("went on"));
}

}  // namespace
}  // namespace wf
