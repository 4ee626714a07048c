#include "social/sharedwalls/shared_wall_lock_commands.h"
#include "support/engine_test.h"

namespace wf {
namespace {

// Another player's padlock shows within one poll of their lock: the poll must keep its pace, and end when stopped.
TEST_F(EngineTest, TheLockPollTicksAtOnceThenEveryFiveSecondsUntilStopped) {
    SharedWallPoll poll;
    int ticks = 0;
    poll.Start([&ticks] { ++ticks; });
    Step();
    EXPECT_EQ(ticks, 1);
    StepSeconds(4.8);
    EXPECT_EQ(ticks, 1);
    StepSeconds(0.4);
    EXPECT_EQ(ticks, 2);
    StepSeconds(5);
    EXPECT_EQ(ticks, 3);

    poll.Start([&ticks] { ticks += 10; });
    Step();
    EXPECT_EQ(ticks, 13) << "a new start ticks at once, and only the new tick";
    poll.Stop();
    StepSeconds(20);
    EXPECT_EQ(ticks, 13);
}

}  // namespace
}  // namespace wf
