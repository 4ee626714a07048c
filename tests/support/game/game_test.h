#pragma once

#include <gmock/gmock.h>

#include "play/playthrough.h"

namespace wf {

/// A journey that needs to look at pixels or files. The game starts with the first step; a failed step, or an error
/// line that was not announced, fails the test.
class GameTest : public testing::Test, public Playthrough {
public:
    using Playthrough::Playthrough;

    /// Errors at shutdown count too.
    void TearDown() override { Player().Quit(); }
};

}  // namespace wf
