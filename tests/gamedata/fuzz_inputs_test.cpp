/*
 * Replays the inputs kept on disk through the fuzz targets as an ordinary test.
 */
#include "fuzz/targets.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using FuzzInputsTest = EngineTest;

TEST_F(FuzzInputsTest, EveryKeptInputStillPasses) {
    const std::pair<const char*, void (*)(std::string_view)> targets[] = {{"save", Fuzz::Save},
                                                                          {"library", Fuzz::Library},
                                                                          {"sheet", Fuzz::Sheet},
                                                                          {"pack", Fuzz::Pack},
                                                                          {"wall", Fuzz::Wall}};
    for (const auto& [folder, target] : targets) {
        const std::vector<Path> files = Files::List(Path(WALLFLOWER_TESTS_FOLDER) / "fuzz/inputs" / folder);
        // Without this, a wrong or empty folder would pass with nothing tried.
        EXPECT_FALSE(files.empty()) << folder;
        // A broken promise aborts the whole test program, not just this test.
        for (const Path& file : files) target(Files::Read(file).value());
    }
    // Malformed inputs may log errors, which are taken here without being judged.
    TakeErrors();
}

}  // namespace
}  // namespace wf
