/*
 * Builds small scenes from markup, draws them through a camera and checks single pixels or whole
 * pictures, so that projection, draw order, sky, fog, merged geometry and grading are judged by
 * what is seen. Most tests put their content into a common stage with a known camera and light,
 * then look up the pixel that shows a chosen world point. Lighting is global and is replaced
 * whenever a stage is made, so a test changes it only after that. One fixture draws nothing and
 * checks visibility notices by stepping the engine.
 */
#include "engine/render/camera.h"

#include "engine/core/global.h"
#include "engine/render/frame_drawing.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/render_texture.h"
#include "engine/render/shape.h"
#include "engine/render/static.h"
#include "engine/scene/template.h"
#include "support/drawing_test.h"

namespace wf {
namespace {

using testing::ElementsAre;

/// A camera at the origin that sees from -10 to 10 at a distance of 10, in plain white light, before `content`.
SceneObject& Stage(const std::string& content) {
    // The whole value is assigned, so fog, sky, glow and the like fall back to their defaults and
    // nothing leaks in from an earlier stage. With a black sun and white ambient light, a face
    // shows its plain colour whichever way it points.
    Global<Lighting>() = {.SunColor = Color::Black,
                          .AmbientSky = Color::White,
                          .AmbientEquator = Color::White,
                          .AmbientGround = Color::White};
    Resources::Provide("Stage.xml", R"(
        <Object name="Stage">
          <Object name="Eye" tag="MainCamera"><Camera fieldOfView="90" far="100"/></Object>)" +
                                        content + "</Object>");
    return *Instantiate("Stage");
}

/// The pixel that shows a point of the world.
Pixel Look(Vec3 point) {
    Graphics::DrawScreenCameras();
    // The conversion cuts off fractions to find the pixel. A point just outside the screen reads
    // the nearest edge pixel instead of failing.
    const Vec2i place(Camera::Main()->WorldToScreenPoint(point));
    return Graphics::ReadScreen().AtClamped(place.x, place.y);
}

using CameraTest = DrawingTest;

TEST_F(CameraTest, RightIsRightUpIsUpAndNearHidesFar) {
    Stage(R"(<Box at="5 0 10" size="2" color="#f00"/> <Box at="0 5 10" size="2" color="#0f0"/>
             <Box at="0 0 10" size="2" color="#00f"/> <Box at="0 0 20" size="8" color="#fff"/>)");
    Graphics::DrawScreenCameras();
    const Picture screen = Graphics::ReadScreen();
    // The view is 64 pixels wide and spans 20 units at a distance of 10, so x = 5 falls on 32 + 5
    // * 3.2 = 48. The spot at 16, where a mirrored picture would show the red box, must stay
    // black. The large white box lies behind the blue one and would show at the centre if depth
    // were ignored.
    EXPECT_THAT(screen.At(48, 32), LooksLike("ff0000"));
    EXPECT_THAT(screen.At(32, 48), LooksLike("00ff00"));
    EXPECT_THAT(screen.At(32, 32), LooksLike("0000ff"));
    EXPECT_THAT(screen.At(16, 32), LooksLike("000000"));
}

TEST_F(CameraTest, ConversionsAgreeWithThePictureInBothProjections) {
    Stage(R"(<Sphere at="12 1 4" color="#f00"/>)");
    Camera& camera = *Camera::Main();
    // Pitch, yaw and roll are all set, so a mistake in the order of rotations cannot hide behind a
    // zero angle.
    camera.Object().SetEulerAngles({5, 80, 20});
    const Vec3 point(12, 1, 4);
    for (const bool isOrthographic : {false, true}) {
        camera.SetOrthographic(isOrthographic);
        EXPECT_THAT(Look(point), LooksLike("ff0000"));
        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(onScreen), point), 1e-3f);
        const Ray ray = camera.ScreenPointToRay(onScreen);
        // Walking the full distance along the ray ends at the point only if the ray passes through
        // it and has a direction of unit length. In the orthographic case the origin differs from
        // the camera position, so the distance is measured from the ray itself.
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 1e-3f);
    }
}

TEST_F(CameraTest, BlendedThingsGoFarToNearOverTheSky) {
    Resources::Provide("Sky.material", R"(<Material shader="Sky">
        <Color name="_Horizon" value="#00f"/><Color name="_Zenith" value="#fff"/></Material>)");
    Stage(R"(<Static/> <Quad at="0 0 5" size="2" color="#ff000080"/> <Quad at="0 0 6" size="2" color="#00ff0080"/>)");
    Global<Lighting>().Sky = Resources::Load<Material>("Sky");
    // Far to near, green over the blue sky gives 0, 0.5, 0.5, and red over that gives 0.5, 0.25,
    // 0.25, which is 804040. The near quad is listed first, so drawing in listed order would give
    // 408040.
    EXPECT_THAT(Look({0, 0, 5}), LooksLike("804040"));
    EXPECT_THAT(Look({0, 4, 5}), LooksLike("ffffff"));

    // An empty mask hides the quads but not the sky behind them.
    Camera::Main()->SetCullingMask({});
    EXPECT_THAT(Look({0, 0, 5}), LooksLike("0000ff"));
}

TEST_F(CameraTest, TheSkyKeepsItsHorizonColourBelowItsLowestHeight) {
    Resources::Provide("Sky.material", R"(<Material shader="Sky"><Color name="_Horizon" value="#0f0"/>
        <Color name="_Middle" value="#00f"/><Color name="_Zenith" value="#fff"/>
        <Vector name="_Heights" value="0.3 0.4 0.5 0"/></Material>)");
    Stage("");
    Global<Lighting>().Sky = Resources::Load<Material>("Sky");
    // Seen from the origin, height 2 at a distance of 10 is a slope of 0.2, still below the lowest
    // height of 0.3, and so are the level and downward looks. Height 9 lies beyond the highest
    // one, 0.5.
    for (const float height : {-8.f, 0.f, 2.f}) EXPECT_THAT(Look({0, height, 10}), LooksLike("00ff00")) << height;
    EXPECT_THAT(Look({0, 9, 10}), LooksLike("ffffff"));
}

TEST_F(CameraTest, EveryShapeShowsItsLitOutsideEvenWhenMirrored) {
    for (const char* shape :
         {"Box", "Quad", "Disc", "Gable", "Arch", "Cylinder", "Cylinder taper='0'", "Sphere",
          "Extrusion points='-1 -1, -1 1, 0 0.5, 1 1, 1 -1'", "Cable at='-3 0 0' to='3 0 0' thickness='3'"}) {
        for (const char* merging : {"", "<Static/>"}) {
            // The negative x scale reverses the winding of the triangles, so a shape that does not
            // allow for it shows its inside or nothing. The shape text may carry attributes of its
            // own, and the size is added after them.
            SceneObject& stage = Stage(fmt::format(
                "<Object>{}<Object position='0 0 10' scale='-1 1 1'><{} size='6'/></Object></Object>", merging, shape));
            // Only the sun gives light now, and it shines the way the camera looks. A bright pixel
            // therefore needs a face that is both drawn and has its normal turned towards the
            // camera.
            Global<Lighting>() = {.SunDirection = kForward,
                                  .SunColor = Color::White,
                                  .AmbientSky = Color::Black,
                                  .AmbientEquator = Color::Black,
                                  .AmbientGround = Color::Black};
            EXPECT_GT(Look({0, 0, 10}).R, 200) << shape << merging;
            // The old stage has its own camera and shape, so it has to be gone before the next
            // round draws.
            stage.Destroy();
            Step();
        }
    }
}

TEST_F(CameraTest, AMeshFileJoinsItsShapesAndACutOutHidesOnlyWhereItIsSolid) {
    Picture halfClear(2, 1);
    halfClear.At(1, 0) = {0, 255, 0, 255};
    Resources::Provide("Leaf.png", halfClear.EncodePng());
    Resources::Provide("Pair.mesh",
                       R"(<Mesh><Repeat count="2"><Box at="{i * 8 - 4} 0 12" size="4" color="#f00"/></Repeat></Mesh>)");
    Stage(R"(<MeshRenderer mesh="Pair"/> <Quad at="0 0 9" size="16" texture="Leaf" surface="Cutout"/>)");
    // The boxes are centred at x = -4 and x = 4 and the quad in front spans -8 to 8. Its left half
    // is the clear pixel, so the left box shows through; its right half is solid green and hides
    // the other box.
    EXPECT_THAT(Look({-4, 0, 10}), LooksLike("ff0000"));
    EXPECT_THAT(Look({4, 0, 10}), LooksLike("00ff00"));
}

TEST_F(CameraTest, FogSaturationAndGlow) {
    Stage(R"(<Quad at="0 0 10" size="4" color="#f00" glow="#0f0"/>)");
    Lighting& lighting = Global<Lighting>();
    lighting.HasFog = true;
    lighting.FogColor = {0, 0, 1, 1};
    lighting.FogEnd = 40;
    lighting.FogDensity = 0.05f;
    // At a distance of 10, linear fog takes 10 / 40 = 0.25 and leaves 0.75 of the red, bf. The
    // exponential modes leave exp(-0.5) = 0.61, 9b, and exp(-0.25) = 0.78, c7. The rest is the
    // blue of the fog.
    for (const auto& [mode, result] : {std::pair(FogMode::Linear, "bf0040"),
                                       {FogMode::Exponential, "9b0064"},
                                       {FogMode::ExponentialSquared, "c70038"}}) {
        lighting.FogFalloff = mode;
        EXPECT_THAT(Look({0, 0, 10}), LooksLike(result)) << ToText(mode);
    }
    lighting.HasFog = false;
    lighting.Saturation = 0;
    // Red counts for 0.299 of the brightness, and 0.299 * 255 is 76, or 4c.
    EXPECT_THAT(Look({0, 0, 10}), LooksLike("4c4c4c"));
    // Saturation is still zero here, so the pure green also shows that the glow is not greyed
    // along with the surface colour.
    lighting.Glow = 1;
    EXPECT_THAT(Look({0, 0, 10}), LooksLike("00ff00"));
}

TEST_F(CameraTest, ATargetCameraDrawsItsOwnLayerInFramesThatAreNotShown) {
    Picture picture(1, 2, kWhitePixel);
    picture.At(0, 1) = {255, 0, 0, 255};
    Resources::Provide("Flag.png", picture.EncodePng());
    // At 0.2 pixels per unit a pixel is 5 units wide, so the sprite is 5 wide and 10 high. The
    // pivot puts its left edge at the object, which leaves the left half of the target clear.
    Resources::Provide("Flag.sprite", R"(<Sprite pivot="0 0.5" pixelsPerUnit="0.2"/>)");
    SceneObject& stage = Stage(R"(
        <Box at="0 0 3" size="20 20 1"/>
        <Object layer="Ghost" position="0 0 5"><SpriteRenderer sprite="Flag"/></Object>
        <Object name="Preview"><Camera orthographic="true" cullingMask="Ghost" background="#00000000"/></Object>)");
    const auto target = std::make_shared<RenderTexture>(8, 8);
    stage.Find("Preview")->GetComponent<Camera>()->SetTargetTexture(target);
    // An engine step is enough to fill the target, with no explicit call to draw. The big box is
    // nearer than the sprite but on another layer, so it must not appear in this camera's picture.
    Step();
    const Picture seen = target->ReadBack();
    EXPECT_THAT(seen.At(6, 7), LooksLike("ff0000"));
    EXPECT_THAT(seen.At(6, 0), LooksLike("ffffff"));
    EXPECT_EQ(seen.At(1, 4), Pixel{});
}

TEST_F(CameraTest, MergedShapesCanStillBeHiddenMovedTogetherAndGivenAMaterial) {
    SceneObject& house = *Stage(R"(
        <Object name="House" position="0 0 12"><Static/>
          <Quad size="4" color="#f00"/>
          <Object name="Door" position="0 0 -1"><Quad size="2" color="#0ff"/></Object>
        </Object>)")
                              .Find("House");
    SceneObject& door = *house.Find("Door");
    // Both quads share one cluster, so what follows has to work on geometry that is already
    // merged.
    EXPECT_EQ(house.GetComponent<Static>()->ClusterCount(), 1);
    EXPECT_THAT(Look(door.Position()), LooksLike("00ffff"));

    door.SetActive(false);
    // The house moves while the door is hidden. Looking at the door's new place must show the red
    // wall behind it, which proves that the merged geometry moved along and the door was left out.
    house.SetPosition({5, 0, 12});
    EXPECT_THAT(Look(door.Position()), LooksLike("ff0000"));

    door.SetActive(true);
    door.GetComponent<Shape>()->OwnMaterial()->SetColor({0, 0, 1, 1});
    EXPECT_THAT(Look(door.Position()), LooksLike("0000ff"));
    door.Destroy();
    Step();
    // The door is gone after the step and its reference must no longer be used, so this looks at
    // the house instead.
    EXPECT_THAT(Look(house.Position()), LooksLike("ff0000"));
}

TEST_F(CameraTest, AScrollingSeeThroughPictureIsCutToWhatShowsWhereverItHasMoved) {
    // Clear but for a high cloud and a low one, and repeated twice across the quad as it scrolls.
    Picture clouds(128, 64);
    clouds.Paste(Picture(16, 6, {255, 255, 255, 255}), 5, 44);
    clouds.Paste(Picture(20, 4, {255, 0, 0, 200}), 70, 18);
    Resources::Provide("Clouds.png", clouds.EncodePng());
    Resources::Provide("Clouds.material", R"(<Material shader="Unlit" surface="Blended">
        <Texture name="_MainTex" value="Clouds" wrap="Repeat" scale="2 1"/></Material>)");
    // The stages load this same material, so one change of offset moves the picture on the merged
    // quad and on the lone one.
    const std::shared_ptr<Material> material = Resources::Load<Material>("Clouds");
    const std::string quad = R"(<Quad at="0 0 10" size="20 8 0" material="Clouds"/>)";
    const auto shows = [&] {
        Graphics::DrawScreenCameras();
        return Graphics::ReadScreen();
    };

    SceneObject& alone = Stage(quad);
    const Ptr<Shape> shape = alone.GetComponentInChildren<Shape>();
    for (const float offset : {0.f, 0.3f, 0.77f}) {
        material->SetTextureOffset(Material::kMainTexture, {offset, 0});
        // Merged, the quad keeps its whole mesh; drawn alone, it follows the picture as it moves.
        alone.SetActive(false);
        SceneObject& merged = Stage("<Object><Static/>" + quad + "</Object>");
        const Picture whole = shows();
        // Each stage brings a camera and a quad, so only one may be active while a picture is
        // taken; otherwise the two would be drawn together.
        merged.Destroy();
        Step();
        alone.SetActive(true);
        const Picture cut = shows();

        // A plain quad has two triangles. More of them show that the mesh really was cut to the
        // clouds, without which the comparison would prove nothing.
        EXPECT_GT(shape->SharedMesh()->TriangleCount(), 2) << offset;
        int shown = 0;
        int differing = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const Pixel a = whole.At(x, y);
                const Pixel b = cut.At(x, y);
                shown += a.R > 100;
                // Differences of up to 2 per channel are let through as rounding. The count of
                // shown pixels beside it guards against two empty pictures passing as equal.
                differing += std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)}) > 2;
            }
        }
        EXPECT_GT(shown, 0) << offset;
        EXPECT_EQ(differing, 0) << offset;
    }
    // A picture put in its place is followed too: a solid one shows over the whole quad.
    material->SetTexture(Material::kMainTexture, std::make_shared<Texture>(Picture(8, 8, {0, 0, 255, 255})));
    const Picture solid = shows();
    int blue = 0;
    // The quad is 20 units wide at a distance of 10 and fills the view from side to side, so every
    // column must be blue. A mesh still cut to the clouds would leave gaps.
    for (int x = 0; x < kSide; ++x) blue += solid.At(x, kSide / 2).B > 200 && solid.At(x, kSide / 2).R < 50;
    EXPECT_EQ(blue, kSide);
}

TEST_F(CameraTest, AMaterialIsSplitIntoCellsOnlyWhereItHasTrianglesEnoughToSpare) {
    // Forty boxes of 12 triangles, twenty metres apart: drawing them in pieces would cost more draws than they spare.
    const auto clusters = [&](const char* shape) {
        // The doubled braces come out of the formatting as single ones, leaving an expression for
        // the template to work out per copy.
        SceneObject& stage = Stage(fmt::format(R"(<Object><Static/><Repeat count="40">
            <{} at="{{i * 20}} 0 12" size="1" color="#f00"/></Repeat></Object>)",
                                               shape));
        const int count = stage.Children().back()->GetComponent<Static>()->ClusterCount();
        stage.Destroy();
        Step();
        return count;
    };
    // Forty boxes have only 480 triangles together and stay in one cluster, while the much denser
    // spheres are split into one cluster per copy.
    EXPECT_EQ(clusters("Box"), 1);
    EXPECT_EQ(clusters("Sphere sides='24'"), 40);
}

class Witness : public Component {
public:
    void OnBecameVisible() override { Notices.push_back(true); }
    void OnBecameInvisible() override { Notices.push_back(false); }

    std::vector<bool> Notices;
};

using VisibilityTest = EngineTest;

TEST_F(VisibilityTest, NoticesComeOnChangeWithoutDrawingAndAtOpacityZero) {
    SceneObject& thing =
        *Stage(R"(<Object name="Thing" position="0 0 10"><Box color="#00000000"/></Object>)").Find("Thing");
    const Witness& witness = thing.AddComponent<Witness>();
    // The steps alternate between seen and unseen, starting with no change at all, because the
    // first notice must come by itself. Moving the thing behind the camera hides it, and turning
    // the camera round brings it back.
    const std::function<void()> changes[] = {[] {},
                                             [&] {
                                                 thing.SetPosition({0, 0, -10});
                                             },
                                             [&] {
                                                 Camera::Main()->Object().SetEulerAngles({0, 180, 0});
                                             },
                                             [&] { Camera::Main()->SetCullingMask({}); },
                                             [&] { Camera::Main()->SetCullingMask(LayerMask::All()); },
                                             [&] { thing.SetActive(false); },
                                             [&] { thing.SetActive(true); }};
    for (const auto& change : changes) {
        change();
        // Two steps follow each change, so a notice repeated while nothing changes would show up
        // as an extra entry in the list.
        Step(2);
    }
    EXPECT_THAT(witness.Notices, ElementsAre(true, false, true, false, true, false, true));
}

TEST_F(CameraTest, TheActiveVolumeGradesOnlyTheCamerasThatTakePostProcessing) {
    Resources::Provide("Grey.material", R"(<Material shader="ColorGrading">
        <Float name="_Saturation" value="0"/><Float name="_Contrast" value="1"/>
        <Color name="_Shadows" value="#000"/><Color name="_Highlights" value="#fff"/>
        <Float name="_Vignette" value="0"/></Material>)");
    SceneObject& stage = Stage(R"(<Box at="0 0 10" size="12" color="#f00"/>
        <Object name="Volume"><PostProcessVolume profile="Grey"/></Object>)");
    Camera& camera = *Camera::Main();
    const Vec3 box(0, 0, 10);
    EXPECT_THAT(Look(box), LooksLike("ff0000"));

    camera.SetTakesPostProcessing(true);
    EXPECT_THAT(Look(box), LooksLike("4c4c4c"));
    RenderTexture target(16, 16);
    // Drawing into a target on request has to be graded just as the screen is.
    camera.Render(target);
    EXPECT_THAT(target.ReadBack().At(8, 8), LooksLike("4c4c4c"));

    // Without a profile, or with the volume switched off, nothing is graded.
    PostProcessVolume& volume = *stage.Find("Volume")->GetComponent<PostProcessVolume>();
    const std::shared_ptr<Material> grey = volume.Profile();
    volume.SetProfile(nullptr);
    EXPECT_FALSE(PostProcessVolume::Active());
    EXPECT_THAT(Look(box), LooksLike("ff0000"));
    // The profile is put back first, so the ungraded picture that follows can only come from the
    // volume being switched off.
    volume.SetProfile(grey);
    volume.SetEnabled(false);
    EXPECT_THAT(Look(box), LooksLike("ff0000"));
}

}  // namespace
}  // namespace wf
