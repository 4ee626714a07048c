/*
 * Lets handles notice that their owner has ended, through a counted state that they share with it
 * and that the last lifeline deletes.
 */
#include "engine/core/handle.h"

#include <stdexcept>

namespace wf {
namespace {

int liveOwners = 0;

}  // namespace

void ThrowEmpty(TypeId type) {
    throw std::logic_error("a '" + type.Name() + "' was used that is missing or destroyed");
}

Lifeline::~Lifeline() {
    if (state && --state->references == 0) delete state;
}

Owner::Owner() {
    ++liveOwners;
}

Owner::~Owner() {
    EndLife();
    --liveOwners;
}

int Owner::LiveCount() {
    return liveOwners;
}

Lifeline Owner::GetLifeline() const {
    // Made on first demand, counting 1 for the owner's own lifeline.
    if (!lifeline.state && !hasEnded) lifeline.state = new Lifeline::State{const_cast<Owner*>(this), 1};
    return lifeline;
}

void Owner::EndLife() {
    hasEnded = true;
    if (lifeline.state) lifeline.state->owner = nullptr;
}

}  // namespace wf
