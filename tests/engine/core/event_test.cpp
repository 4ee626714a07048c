/*
 * Checks that events and callbacks cope with listeners that come, go or die while a call is under
 * way.
 */
#include "engine/core/event.h"

#include <gmock/gmock.h>

namespace wf {
namespace {

struct Listener : Owner {
    std::string Heard;

    // Appends the digits, so the text shows how often and with what the listener was called.
    void OnNumber(int number) { Heard += std::to_string(number); }
};

TEST(EventTest, CallsTheListAsItStoodAndSkipsOwnersThatAreGone) {
    Event<int> event;
    Listener removed, added, first;
    auto doomed = std::make_unique<Listener>();
    // Runs first and changes the list in the middle of the call: it drops itself and another, adds
    // a third and destroys the owner of the next one. The first call still reaches the dropped
    // listener but not the new one; the second does the reverse.
    event.AddListener(&first, [&] {
        event.RemoveListeners(&first);
        event.RemoveListener(&removed, &Listener::OnNumber);
        event.AddListener(&added, &Listener::OnNumber);
        doomed.reset();
    });
    event.AddListener(doomed.get(), [] { ADD_FAILURE() << "A listener outlived its owner"; });
    event.AddListener(&removed, &Listener::OnNumber);

    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(removed.Heard, "1");
    EXPECT_EQ(added.Heard, "2");
}

TEST(CallbackTest, FiresOnceAndNotAfterItsOwner) {
    auto listener = std::make_unique<Listener>();
    Callback<int> once(listener.get(), &Listener::OnNumber);
    const Callback<int> late(listener.get(), [](int) { ADD_FAILURE() << "A callback outlived its owner"; });
    once.Fire(1);
    // Fire uses the callback up, so the 2 is not heard.
    once.Fire(2);
    EXPECT_EQ(listener->Heard, "1");
    listener.reset();
    // The owner is gone, so the call does nothing; it must not reach the lambda.
    late(3);
}

}  // namespace
}  // namespace wf
