#include <cstdint>

#include "engine/core/log.h"
#include "fuzz/targets.h"

/// The function that libFuzzer, or else driver.cpp, calls. The build names the target.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wf::Log::SetSink([](wf::LogLevel, std::string_view) {});
    wf::Fuzz::FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
    return 0;
}
