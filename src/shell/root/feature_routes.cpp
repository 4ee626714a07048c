#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"

// Into each feature from the idle state, and back.
// clang-format off
namespace wf {

void RouteFeatures([[maybe_unused]] Context& root) {
}

}  // namespace wf
