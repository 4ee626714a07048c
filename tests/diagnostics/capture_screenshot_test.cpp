/*
 * Checks when the screenshot tool writes its pictures. Each test places the tool from a template
 * with its own settings, strikes keys, and counts or names the files in the data folder.
 */
#include "diagnostics/capture_screenshot.h"

#include "engine/core/resources.h"
#include "engine/platform/input.h"
#include "engine/scene/template.h"
#include "gamedata/build/builder_configurations.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::SizeIs;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class CaptureScreenshotTest : public EngineTest {
protected:
    CaptureScreenshotTest() { PemberBuilderConfigurations::SetTemporaryParameter("debugBuild", "true"); }

    void Place(const std::string& settings) {
        Resources::Provide("Tool.xml", "<Object><CaptureScreenshot " + settings + "/></Object>");
        Instantiate("Tool");
        // This frame already counts for a tool that works by itself.
        Step();
    }

    void Strike(Key key) {
        Input::PostKeystroke({.Pressed = key});
        Step();
    }

    static std::vector<std::string> Pictures() {
        std::vector<std::string> names;
        // Lists every file in the folder, so anything else written there would upset the counts.
        for (const Path& file : Files::List(Files::DataFolder())) names.push_back(file.filename().string());
        return names;
    }
};

TEST_F(CaptureScreenshotTest, TakesACameraPictureInEachSizeOneFrameApart) {
    Place("useScreenCapture='false' captureSizes='64 32, 16 8'");
    Strike(Key::RightShiftC);
    // The strike's own frame takes the first size; the second has to wait for the next frame.
    EXPECT_THAT(Pictures(), UnorderedElementsAre(StartsWith("64x32_")));
    Step();
    EXPECT_THAT(Pictures(), UnorderedElementsAre(StartsWith("64x32_"), StartsWith("16x8_")));
}

TEST_F(CaptureScreenshotTest, TheTimerTakesAPictureEachFrameUntilTheGameIsFrozen) {
    Place("enableAutoScreenshoter='true'");
    Step(2);
    // One picture from the frame in `Place` and two from the steps.
    EXPECT_THAT(Pictures(), SizeIs(3));

    Strike(Key::RightShiftP);
    // Counted after the strike's frame, so a picture taken in that frame does no harm.
    const size_t frozen = Pictures().size();
    Step(3);
    EXPECT_THAT(Pictures(), SizeIs(frozen));
}

}  // namespace
}  // namespace wf
