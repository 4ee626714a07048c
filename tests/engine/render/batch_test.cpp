/*
 * Draws rectangles through batches and materials, reads the pixels back and compares them with
 * colours worked out by hand. The first group runs with a drawing surface ready and covers
 * orientation, scissors, blending, custom shaders and the reporting of broken content. The last
 * group starts without a window and opens short-lived ones itself, to show what textures and
 * render targets keep when a graphics context goes away. Content is provided under a resource name
 * first and loaded by that name afterwards, so the order of those calls matters.
 */
#include "engine/render/batch.h"

#include "engine/core/resources.h"
#include "engine/render/frame_drawing.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "support/drawing_test.h"
#include "support/ui_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Rect kEverywhere{0, 0, DrawingTest::kSide, DrawingTest::kSide};

using BatchTest = DrawingTest;

// The batch ends with this function, so a caller can read the target back straight after the call.
// The rectangle is far larger than the small targets used here and so covers them whole.
void Fill(RenderTexture& target, const BatchStyle& style, Color color) {
    Batch batch(target);
    batch.SetStyle(style);
    batch.AddRect(kEverywhere, color);
}

TEST_F(BatchTest, ATextureComesBackUprightAndExactAlsoAfterAPaste) {
    Texture texture(Picture(4, 4, {1, 2, 3, 4}));
    RenderTexture target(4, 4, {.IsAntiAliased = true});
    // The second round pastes into a texture that has already been copied to the device, so stale
    // device pixels would show. The places are off centre: a picture flipped upside down would
    // move (0, 3) to (0, 0) and (2, 1) to (2, 2).
    for (const Vec2i& place : {Vec2i(0, 3), Vec2i(2, 1)}) {
        texture.Paste(Picture(1, 1, kRed), place.x, place.y);
        target.CopyFrom(texture);
        EXPECT_EQ(target.ReadBack(), texture.GetPicture());
    }
}

TEST_F(BatchTest, TheScreenStartsBottomLeftAndTheScissorCuts) {
    Graphics::DrawScreenCameras();
    {
        // The inner scope ends the batch before the screen is read. The cameras draw first, so
        // that they do not paint over its rectangles.
        Batch batch;
        batch.AddRect({0, 0, 8, 8}, {1, 0, 0, 1});
        batch.SetStyle({.Scissor = Rect{40, 50, 4, 4}});
        batch.AddRect(kEverywhere, {0, 1, 0, 1});
    }
    const Picture screen = Graphics::ReadScreen();
    EXPECT_THAT(screen.At(7, 7), LooksLike("ff0000"));
    // The scissor starts at 40, 50 and is 4 wide and high, so (43, 53) is the last pixel inside it
    // and (44, 53) the first one past its right edge.
    EXPECT_THAT(screen.At(43, 53), LooksLike("00ff00"));
    EXPECT_THAT(screen.At(44, 53), LooksLike("000000"));
}

TEST_F(BatchTest, TheScissorGoesBackThroughTheTransformIntoTheUntransformedPlane) {
    const Rect scissor{100, 200, 40, 20};
    // Sends (x, y) to (10 - 2y, 2x). Going back, 200 to 220 on the vertical axis gives x from 100
    // to 110, and 100 to 140 on the horizontal axis gives y from -45 down to -65, hence the
    // rectangle 100, -65, 10, 20.
    const Mat4 turned = ComposeMatrix({10, 0, 5}, glm::angleAxis(glm::radians(90.f), Vec3(0, 0, 1)), Vec3(2));
    // The zero depth scale makes the full matrix impossible to invert, yet x and y can still be
    // recovered: x is negated and y doubled, so 100 to 140 becomes -140 to -100 and 200 to 220
    // becomes 100 to 110.
    const Mat4 flattened =
        ComposeMatrix({}, Quat(1, 0, 0, 0), {1, 1, 0}) * ComposeMatrix({}, Quat(1, 0, 0, 0), {-1, 2, 1});
    // Turned a quarter about the vertical axis, the plane is seen as a line, so no area of it
    // answers to the scissor and the result is empty.
    const Mat4 edgeOn = ComposeMatrix({}, glm::angleAxis(glm::radians(90.f), Vec3(0, 1, 0)), Vec3(1));
    Batch batch;
    EXPECT_THAT(batch.UntransformedArea(scissor), testing::Optional(IsRect(100, 200, 40, 20)));
    batch.SetTransform(turned);
    EXPECT_THAT(batch.UntransformedArea(scissor), testing::Optional(IsRect(100, -65, 10, 20)));
    batch.SetTransform(flattened);
    EXPECT_THAT(batch.UntransformedArea(scissor), testing::Optional(IsRect(-140, 100, 40, 10)));
    batch.SetTransform(edgeOn);
    EXPECT_EQ(batch.UntransformedArea(scissor), std::nullopt);
}

TEST_F(BatchTest, BlendModes) {
    // The target holds 0.5 grey and the source is red at half opacity. Alpha gives 0.5 * 1 + 0.5 *
    // 0.5 = 0.75 in red (c0) and 0.25 elsewhere (40). Premultiplied adds the red unscaled, and
    // 1.25 is clamped to ff. Replace also stores the source's own alpha, 80.
    const std::pair<BlendMode, const char*> cases[] = {
        {BlendMode::Alpha, "c04040"},    {BlendMode::Premultiplied, "ff4040"}, {BlendMode::Additive, "ff8080"},
        {BlendMode::Multiply, "800000"}, {BlendMode::Max, "ff8080"},           {BlendMode::Replace, "ff000080"}};
    RenderTexture target(2, 2);
    for (const auto& [mode, result] : cases) {
        target.Clear({0.5f, 0.5f, 0.5f, 1});
        Fill(target, {.Blend = mode}, {1, 0, 0, 0.5f});
        EXPECT_THAT(target.ReadBack().At(0, 0), LooksLike(result)) << ToText(mode);
    }
}

TEST_F(BatchTest, AnAntiAliasedTargetCanBeBuiltOnWhatItHeld) {
    Resources::Provide("Shaders/Add.glsl", R"(
        #ifdef VERTEX
        void main() { gl_Position = uViewProjection * WorldPosition(); }
        #else
        uniform sampler2D _Before, _Unset;
        uniform float _Step;
        uniform int _Times;
        void main() { oColor = texture(_Before, vec2(0)) + texture(_Unset, vec2(0)) + _Step * float(_Times); }
        #endif)");
    Resources::Provide("Add.material", R"(<Material shader="Add"><Float name="_Step" value="0.125"/></Material>)");
    const auto target = std::make_shared<RenderTexture>(2, 2, RenderTextureSettings{.IsAntiAliased = true});
    const auto material = Resources::Load<Material>("Add")->Copy();
    material->SetTexture("_Before", target);
    material->SetInt("_Times", 2);

    // Each pass reads the target it draws into and adds 0.125 * 2 = 0.25, so three passes reach
    // 0.75, or c0, in all four channels. The sampler left unset must contribute nothing, or the
    // sum would be higher.
    for (int i = 0; i < 3; ++i) Fill(*target, {.CustomMaterial = material.get()}, Color::White);
    EXPECT_THAT(target->ReadBack().At(1, 1), LooksLike("c0c0c0c0"));
    // The property was set on the copy, so the loaded material that others share must not have
    // gained it.
    EXPECT_FALSE(Resources::Load<Material>("Add")->HasProperty("_Times"));
}

TEST_F(BatchTest, EachCombinationOfSwitchesDrawsAsItsBranchesSay) {
    Resources::Provide("Shaders/Switched.glsl", R"(#ifdef VERTEX
        void main() { gl_Position = uViewProjection * WorldPosition(); }
        #else
        uniform bool _Red;
        uniform  bool  _Green ;
        uniform float _Blue;
        void main() { oColor = vec4(_Red ? 1.0 : 0.0, 0.0, _Blue, 1.0); if (_Green) oColor.g = 1.0; }
        #endif)");
    Resources::Provide("Switched.material",
                       R"(<Material shader="Switched"><Float name="_Blue" value="1"/></Material>)");
    const auto material = Resources::Load<Material>("Switched")->Copy();
    // The second declaration has extra spaces, and the switch must be found all the same. The
    // names come in the order of their declarations.
    EXPECT_THAT(material->GetShader()->Switches(), ElementsAre("_Red", "_Green"));
    // Switches are constants in the program, not uniforms.
    const ShaderProgram* program = material->GetShader()->Program({.Switches = 0b11});
    ASSERT_TRUE(program);
    std::vector<std::string> uniforms;
    for (const ShaderProgram::Uniform& uniform : program->Values) uniforms.push_back(uniform.Property);
    EXPECT_THAT(uniforms, ElementsAre("_Blue"));

    // Blue comes from the material file and stays at 1, so switching on red alone gives ff00ff and
    // green alone 00ffff.
    const std::tuple<int, int, const char*> cases[] = {
        {0, 0, "0000ff"}, {1, 0, "ff00ff"}, {0, 1, "00ffff"}, {1, 1, "ffffff"}};
    RenderTexture target(2, 2);
    for (const auto& [red, green, result] : cases) {
        material->SetInt("_Red", red);
        material->SetInt("_Green", green);
        Fill(target, {.CustomMaterial = material.get()}, Color::White);
        EXPECT_THAT(target.ReadBack().At(0, 0), LooksLike(result)) << red << green;
    }

    // Errors still count lines of the source once its switches are constants.
    Resources::Provide("Shaders/BrokenSwitch.glsl", "uniform bool _On;\nvoid main() { nonsense; }");
    EXPECT_FALSE(Resources::Load<Shader>("Shaders/BrokenSwitch")->Program({.Switches = 1}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("0:2")));
}

TEST_F(BatchTest, FaultyContentIsReportedOnceWithItsPlace) {
    // The misspelt attribute stands on the second line of the text, which is the line number the
    // error has to name.
    Resources::Provide("Odd.material", "<Material shader='Unlit'>\n<Float name='_A' valeu='1'/></Material>");
    EXPECT_FALSE(Resources::Load<Material>("Odd"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Odd.material:2")));

    Resources::Provide("Torn.png", "\x89PNG and no more");
    EXPECT_FALSE(Resources::Load<Texture>("Torn"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Torn.png")));

    // Only the header is read on loading, so the rest fails when the picture is first drawn.
    const std::string png = Picture(8, 8, kRed).EncodePng();
    // The closing chunk of a PNG takes 12 bytes, so dropping 20 also cuts into the chunk before it
    // while the header stays whole.
    Resources::Provide("Cut.png", png.substr(0, png.size() - 20));
    const auto cut = Resources::Load<Texture>("Cut");
    ASSERT_TRUE(cut);
    RenderTexture canvas(2, 2);
    for (int i = 0; i < 2; ++i) Fill(canvas, {.MainTexture = cut.get()}, Color::White);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cut")));
    EXPECT_TRUE(cut->GetPicture().IsEmpty());

    Resources::Provide("Shaders/Broken.glsl", "nonsense");
    Resources::Provide("Broken.material", "<Material shader='Broken'/>");
    RenderTexture target(2, 2);
    // Two draws and then a request for another variant all meet the same broken source, yet the
    // log may hold only one error for it.
    for (int i = 0; i < 2; ++i) Fill(target, {.CustomMaterial = Resources::Load<Material>("Broken").get()}, {});
    EXPECT_FALSE(Resources::Load<Shader>("Shaders/Broken")->Program({.IsCutout = true}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Shaders/Broken.glsl")));
}

using ContextTest = EngineTest;

TEST_F(ContextTest, TexturesNeedNoContextAndOutliveOne) {
    const Texture texture(Picture(1, 1, kRed));
    RenderTexture target(1, 1);
    // Without a window the copy has no effect and reading back gives clear pixels. The second
    // round repeats this after a window has closed, so the red the target held must be gone, while
    // the texture can still fill it again in the next window.
    for (int i = 0; i < 2; ++i) {
        target.CopyFrom(texture);
        EXPECT_EQ(target.ReadBack().At(0, 0), Pixel{});

        const Window window(WindowMode::Offscreen, 1, 1);
        target.CopyFrom(texture);
        EXPECT_EQ(target.ReadBack().At(0, 0), kRed);
    }
}

TEST_F(ContextTest, APictureFileIsDrawnInEveryContextAfterItsPixelsAreLetGo) {
    Picture file(2, 1, kRed);
    // One red pixel and one clear black one. The size and the transparency have to be known before
    // a window exists.
    file.At(1, 0) = {};
    Resources::Provide("Half.png", file.EncodePng());
    const auto texture = Resources::Load<Texture>("Half");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Size(), Vec2(2, 1));
    EXPECT_TRUE(texture->HasTransparency());

    RenderTexture target(2, 1);
    for (int i = 0; i < 2; ++i) {
        const Window window(WindowMode::Offscreen, 2, 1);
        target.CopyFrom(*texture);
        EXPECT_EQ(target.ReadBack().At(0, 0), kRed);
    }
    // Decoded again, with the clear pixel coloured by its neighbour as on the device.
    EXPECT_EQ(texture->GetPicture().At(1, 0), (Pixel{255, 0, 0, 0}));
}

TEST_F(ContextTest, ADecodedPictureIsDecodedAgainOnceTheDeviceHoldsIt) {
    const Picture photo(2, 1, kRed);
    // The texture gets both the decoded pixels and the encoded bytes, so the pixels can be rebuilt
    // from the bytes when asked for after drawing.
    const Texture texture(Picture(photo), photo.EncodePng());
    RenderTexture target(2, 1);
    {
        const Window window(WindowMode::Offscreen, 2, 1);
        target.CopyFrom(texture);
    }
    EXPECT_EQ(texture.GetPicture(), photo);
    const Window window(WindowMode::Offscreen, 2, 1);
    target.CopyFrom(texture);
    EXPECT_EQ(target.ReadBack().At(1, 0), kRed);
}

}  // namespace
}  // namespace wf
