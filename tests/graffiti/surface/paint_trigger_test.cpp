/*
 * Checks when a row of paint trigger points counts as solved, without a real wall or real paint. A
 * string gives each point its painted colour and another gives the colour it requires; both are
 * indexed by the point's x position. One helper builds the scene as markup, binds the graffiti
 * signals, lets the trigger view look at the lettered surface once, and reports whether its event
 * went out. The table of cases below is then just three short strings and an expected answer.
 */
#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "graffiti/graffiti_bindings.h"
#include "graffiti/surface/paint_trigger_surface.h"
#include "graffiti/surface/paint_trigger_view.h"
#include "support/scene_builder.h"
#include "world/actors/trigger_signals.h"

namespace wf {
namespace {

// Yellow is red and green together, so 'y' gives {1, 1, 0}; a letter with no match, such as '.',
// gives black.
Color ColorOf(char letter) {
    return {letter == 'r' || letter == 'y' ? 1.f : 0.f, letter == 'g' || letter == 'y' ? 1.f : 0.f,
            letter == 'b' ? 1.f : 0.f};
}

/// One letter for each whole x; any but r, g, b and y is bare wall.
struct LetteredSurface : IPaintTriggerSurface {
    explicit LetteredSurface(std::string letters) : Letters(std::move(letters)) {}
    Vec2 GetPixelPosition(Vec3 worldPosition) const override { return worldPosition; }
    Color GetColorAtPixel(Vec2 pixelPosition) override {
        // The x of a point is its index into the string, so the painted string must be at least as
        // long as the required one; at() throws past the end.
        return ColorOf(Letters.at(static_cast<size_t>(pixelPosition.x)));
    }

    std::string Letters;
};

class PaintTriggerTest : public EngineTest {
protected:
    bool Fires(std::string_view mode, std::string_view required, std::string painted) {
        std::string pixels;
        // The index serves as position and as letter: "rgb" makes points at x 0, 1 and 2, which
        // later read letters 0, 1 and 2 of the painted string.
        for (size_t x = 0; x < required.size(); ++x) {
            pixels += fmt::format(
                R"(<Object position="{} 0 0"><PaintTriggerPixel pixelMode="{}" requiredColor="#{}"/></Object>)", x,
                mode, ColorOf(required[x]).ToHex());
        }
        SceneObject& scene = Build(R"(<Object><Use template="Graffiti/Wall" id="wall"/><ObjectId id="pixels"/>
            <PaintTriggerView key="solved" wallViewId="wall" paintTriggerContainerId="pixels"/>)" +
                                   pixels + "</Object>");
        const auto context = std::make_shared<Context>();
        context->Initialize(false);
        BindGraffiti(*context);
        PaintTriggerView& trigger = *scene.GetComponent<PaintTriggerView>();
        context->AddView(&trigger, false);

        LetteredSurface surface(std::move(painted));
        trigger.Process(surface);
        scene.Destroy();
        Step();
        // The count must be exactly one, so an event sent twice for one look would read as not
        // fired.
        return context->Resolve<TriggerPaintEvent>()->DispatchCount() == 1;
    }
};

// In the AnyColor rows the two points that share a required letter must share a paint, and the
// third must differ: "yyb" passes, "yyy" and "ybr" do not. In the DistinctColor rows no two points
// may match, so "ybr" passes and "ybb" does not.
TEST_F(PaintTriggerTest, FiresWhenEveryPointMeetsItsRule) {
    const struct {
        const char *Mode, *Required, *Painted;
        bool Fires;
    } cases[] = {
        {"ThisColor", "rgb", "rgb", true},     {"ThisColor", "rgb", "rgy", false},
        {"AnyColor", "rrg", "yyb", true},      {"AnyColor", "rrg", "yy.", false},
        {"AnyColor", "rrg", "yyy", false},     {"AnyColor", "rrg", "ybr", false},
        {"DistinctColor", "rrg", "ybr", true}, {"DistinctColor", "rrg", "ybb", false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Fires(each.Mode, each.Required, each.Painted), each.Fires) << each.Mode << " " << each.Painted;
    }
}

}  // namespace
}  // namespace wf
