/*
 * Runs the tests, then shuts the engine down before returning their status.
 */
#include <gmock/gmock.h>

#include "engine/host/frame.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const int status = RUN_ALL_TESTS();
    wf::ShutDownEngine();
    return status;
}
