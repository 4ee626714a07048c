#include "engine/core/global.h"

#include <vector>

namespace wf {
namespace {

std::vector<void (*)()>& Destructors() {
    static std::vector<void (*)()> destructors;
    return destructors;
}

}  // namespace

void detail::AtReset(void (*destroy)()) {
    Destructors().push_back(destroy);
}

void ResetGlobals() {
    // A destructor may bring an earlier global back, which then joins the list again.
    while (!Destructors().empty()) {
        const auto destroy = Destructors().back();
        Destructors().pop_back();
        destroy();
    }
}

}  // namespace wf
