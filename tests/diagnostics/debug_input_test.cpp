/*
 * Plays finger movements to the debug input view and checks which of them open the debug panel.
 * `heights` holds the fingers that are down: landing adds one, lifting removes it, and moving
 * lowers them all together, with a frame run after each change. `Place` must come first, as it
 * sets the screen, the kind of build and the panel before the view exists.
 */
#include "diagnostics/debug_input_view.h"

#include "engine/core/resources.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/debug_panel.h"
#include "gamedata/build/builder_configurations.h"
#include "support/engine_test.h"

namespace wf {
namespace {

/// Fingers 1, 2 and 3 rest side by side; each step moves every finger that is down by the same amount.
class DebugSwipeTest : public EngineTest {
protected:
    void Place(bool debugBuild) {
        Screen::SetSize(720, 1280);
        PemberBuilderConfigurations::SetTemporaryParameter("debugBuild", debugBuild ? "true" : "false");
        DebugPanel::Initialize();
        Resources::Provide("DebugInput.xml", "<Object><DebugInputView/></Object>");
        Instantiate("DebugInput");
        Step();
    }

    void Land(int finger) {
        // Heights are measured upwards, so moving down makes them smaller. From 800 even the
        // longest swipe here, 600 pixels, ends at 200 and stays on the screen.
        heights[finger] = 800;
        Input::PostTouchDown(finger, {100.f * finger, heights[finger]});
        Step();
    }

    void Lift(int finger) {
        Input::PostTouchUp(finger, {100.f * finger, heights[finger]});
        heights.erase(finger);
        Step();
    }

    /// Downwards, in steps of 10 pixels.
    void MoveDown(float pixels) {
        for (float moved = 0; moved < pixels; moved += 10) {
            for (auto& [finger, height] : heights) {
                // The last step covers only what is left: 101 pixels are ten steps of 10 and one
                // of 1, which lands just past the limit.
                height -= std::min(10.f, pixels - moved);
                Input::PostTouchMove(finger, {100.f * finger, height});
            }
            Step();
        }
    }

    std::map<int, float> heights;
};

TEST_F(DebugSwipeTest, ThreeFingersOpenThePanelOnceTheyHaveMovedMoreThan100PixelsDown) {
    struct Case {
        const char* name;
        int fingers;
        float down;
        bool opens;
    };
    for (const Case& swipe :
         {Case{"101 px", 3, 101, true}, Case{"just 100 px", 3, 100, false}, Case{"upwards", 3, -150, false},
          Case{"four fingers", 4, 150, false}, Case{"two fingers", 2, 150, false}}) {
        SCOPED_TRACE(swipe.name);
        Place(true);
        for (int finger = 1; finger <= swipe.fingers; ++finger) Land(finger);
        if (swipe.down > 0) {
            MoveDown(swipe.down);
        } else {
            // `MoveDown` does nothing for a negative distance, so the fingers jump up in one
            // frame: 800 - (-150) = 950.
            for (auto& [finger, height] : heights) Input::PostTouchMove(finger, {100.f * finger, height -= swipe.down});
            Step();
        }
        EXPECT_EQ(DebugPanel::IsVisible(), swipe.opens);
        // The cases share one fixture, so the panel is closed and the fingers are lifted before
        // the next one.
        DebugPanel::Hide();
        while (!heights.empty()) Lift(heights.begin()->first);
    }
}

TEST_F(DebugSwipeTest, LiftingAFingerStartsTheCountAgain) {
    Place(true);
    for (int finger = 1; finger <= 3; ++finger) Land(finger);
    MoveDown(60);
    Lift(3);
    Land(3);
    // Both moves together make 120 pixels, but only the 60 since the finger landed again may
    // count.
    MoveDown(60);
    EXPECT_FALSE(DebugPanel::IsVisible());
    // Now 110 pixels since the landing, which is over the limit.
    MoveDown(50);
    EXPECT_TRUE(DebugPanel::IsVisible());
}

TEST_F(DebugSwipeTest, AReleaseBuildNeverOpensThePanel) {
    Place(false);
    for (int finger = 1; finger <= 3; ++finger) Land(finger);
    // Far beyond the limit, so only the kind of build can keep the panel closed.
    MoveDown(600);
    EXPECT_FALSE(DebugPanel::IsVisible());
}

}  // namespace
}  // namespace wf
