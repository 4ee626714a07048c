/*
 * Drives a paintable wall through painting, undoing, saving, fading and reloading, and reads the
 * result back as single colours, rendered pictures or PNG files. The fixture opens one wall for
 * paint; helpers spray points, end the stroke, close the wall to its files and open it again from
 * them. Tests that need failing or slow storage install a write observer, which is called around
 * the file writes and can refuse, delay or throw. Stores in the background finish over later
 * frames, so those tests step the engine until the wall stops saving.
 */
#include "graffiti/surface/paintable_surface.h"

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "gamedata/save/persistent_texture_helper.h"
#include "gamedata/save/storage_health.h"
#include "gamedata/save/user_files.h"
#include "graffiti/mode/brush_view.h"
#include "support/drawing_test.h"
#include "support/scene_builder.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const Color kCoral = *Color::FromHex("ff5d5d");
const Color kTeal = *Color::FromHex("19b5a5");
// Black in the paint layer means no paint. The rendered wall still looks white there, so colours
// read with At and pictures from Look differ on bare wall.
constexpr Color kBare = Color::Black;

/// A wall of 4 by 4 round the origin, ready for paint, and a brush.
class PaintableSurfaceTest : public DrawingTest {
protected:
    // Members are initialised before this body runs, so the wall already exists when it is opened.
    PaintableSurfaceTest() { Open(wall); }

    static PaintableSurface& MakeWall(std::string_view size = "4 4") {
        const auto xml =
            fmt::format(R"(<Object><Quad size="{} 0"/><PaintableSurface baseTextureEmission="1"/></Object>)", size);
        return *Build(xml).GetComponent<PaintableSurface>();
    }

    // Leaves the wall loaded, in high resolution and dynamic. The last step is refused with a
    // warning while two other walls are dynamic, so a caller that opens more walls has to check
    // IsDynamic.
    static void Open(PaintableSurface& surface) {
        surface.Load("wall");
        surface.SetResolutionMode("wall", true);
        surface.SetDynamic(true);
    }

    // Paints each point in a frame of its own and leaves the stroke open, so the caller can still
    // apply or cancel it. The brush is moved before it is enabled, and is off again when the
    // helper returns.
    void Spray(Color color, std::initializer_list<Vec2> points) {
        for (const Vec2& point : points) {
            brush.SetPosition(Vec3(point, 0));
            brush.SetEnabled(true);
            wall.Paint(color);
            Step();
        }
        brush.SetEnabled(false);
    }

    void Stroke(Color color, std::initializer_list<Vec2> points) {
        Spray(color, points);
        wall.ApplyStroke();
    }

    // Makes the wall static, then writes it and returns whether that worked. The wall stays
    // loaded, so its pixels can still be read afterwards.
    bool Close() {
        wall.SetDynamic(false);
        return wall.Save("wall");
    }

    // Unloading first drops the paint held in memory, so what is read afterwards comes from the
    // files.
    void Reopen() {
        wall.Unload();
        Open(wall);
    }

    /// Paints on a wall that is static at both ends.
    void Repaint(Color color, Vec2 point) {
        wall.SetDynamic(true);
        Stroke(color, {point});
        wall.SetDynamic(false);
    }

    // A background store needs frames as well as time, so each turn sleeps a millisecond and then
    // steps. The limit of 1000 turns makes a store that hangs fail the test instead of blocking
    // it.
    void WaitForStore() {
        for (int frame = 0; frame < 1000 && wall.IsSaving(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        ASSERT_FALSE(wall.IsSaving());
    }

    // Takes wall coordinates, which run from -2 to 2 on both axes of the default wall.
    Color At(float x, float y) { return wall.GetColorAtPixel(wall.GetPixelPosition({x, y, 0})); }

    /// The wall from the front, filling the picture.
    Picture Look(int side) {
        // An orthographic size of 2 shows 4 units, the height of the wall, so a picture of 400
        // pixels has 100 to the unit and (-1, 1) lands at (100, 300). The Ghost layer is culled
        // because the stencil and sticker quads lie on it and would otherwise be in the picture.
        SceneObject& eye = Build(R"(<Object position="0 0 -5" active="false">
            <Camera orthographic="true" orthographicSize="2" cullingMask="All -Ghost"/></Object>)");
        RenderTexture view(side, side);
        wall.SetPaintEmission(1);
        eye.GetComponent<Camera>()->Render(view);
        return view.ReadBack();
    }

    static std::string FileOf(std::string_view name) {
        return Files::Read(Files::DataFolder() / "Textures" / name).value();
    }

    PaintableSurface& wall = MakeWall();
    IBrush& brush = *Asset<Template>("Views/Brush")->Instantiate(nullptr)->GetComponent<IBrush>();
};

// Sides are rounded up: 3 gives 512 and 2 gives 256. A side a hair over the step, 2.004, still
// gives 256 and is not doubled, and 9 is held at 512.
TEST_F(PaintableSurfaceTest, ResolutionIsAPowerOfTwoUpTo512) {
    const std::pair<const char*, Vec2> cases[] = {
        {"3 2", {512, 256}}, {"1.3 0.9", {256, 128}}, {"2.004 9", {256, 512}}};
    for (const auto& [size, resolution] : cases) {
        PaintableSurface& surface = MakeWall(size);
        surface.Load("other");
        surface.SetResolutionMode("other", true);
        EXPECT_EQ(surface.GetHighRessTexture()->Size(), resolution) << size;
    }
}

TEST_F(PaintableSurfaceTest, AFlickLeavesAnUnbrokenLineInItsExactColour) {
    Stroke(kCoral, {{-1.5f, 1}, {1.5f, 1}});
    // The wall has 512 pixels over 4 units, about 0.0078 each, so steps of 0.005 skip no pixel
    // between the two painted ends.
    for (float x = -1.5f; x <= 1.5f; x += 0.005f) ASSERT_EQ(At(x, 1), kCoral) << x;
    EXPECT_EQ(At(0, 1.1f), kBare);

    Stroke(kTeal, {{0, -1}});
    EXPECT_EQ(At(0, -1), kTeal);
    // (0.75, 0) is halfway between the end of the first stroke at (1.5, 1) and the new one at (0,
    // -1), where a joining line would pass.
    EXPECT_EQ(At(0.75f, 0), kBare) << "a new stroke is not joined to the last";
}

TEST_F(PaintableSurfaceTest, FilesAreRgbMirroredAndBlackWhereBare) {
    Stroke(kCoral, {{-1, 1}});
    ASSERT_TRUE(Close());
    EXPECT_FALSE(wall.IsDirty());

    // A PNG starts with 8 bytes of signature, 8 of chunk length and type, 8 of width and height
    // and 1 of bit depth, which puts the colour type at offset 25. Type 2 is RGB without alpha.
    constexpr size_t kColorTypeOffset = 25;
    constexpr char kRgb = 2;
    for (const auto& [name, side] : {std::pair("wall-HighRes.png", 512), {"wall.png", 128}}) {
        EXPECT_EQ(FileOf(name)[kColorTypeOffset], kRgb);
        const Picture file = Picture::Decode(FileOf(name)).value();
        ASSERT_EQ(Vec2i(file.Width(), file.Height()), Vec2i(side));
        // Paint at x = -1 is a quarter of the way across the wall but three quarters across the
        // file, at 384 of 512, since files are mirrored from left to right. The height is not
        // flipped.
        EXPECT_EQ(file.At(side * 3 / 4, side * 3 / 4), Pixel::From(kCoral));
        EXPECT_EQ(file.At(side / 4, side * 3 / 4), kBlackPixel);
    }
}

// Soft spray edges must blend towards the white wall and not towards the black that stands for
// bare paint, which would pull red below 255. The picture after reloading must then match pixel
// for pixel, so the files have to carry the soft edges too.
TEST_F(PaintableSurfaceTest, SprayHasNoDarkHaloAndLooksTheSameAfterReloading) {
    brush.SetBrush({.Mesh = Asset<Mesh>("Other/Meshes/SprayDot"), .Size = 10, .SprayFrequency = 0.01f});
    Stroke(kCoral, {{-1, 1}, {-1, 1}, {-0.9f, 1}});
    StepSeconds(1.1);
    const Picture before = Look(400);

    EXPECT_THAT(before.At(100, 300), LooksLike("ff5d5d"));
    EXPECT_THAT(before.At(300, 300), LooksLike("ffffff"));
    // Any mixture of coral and white has all its red.
    EXPECT_TRUE(std::ranges::all_of(before.Pixels(), [](Pixel pixel) { return pixel.R >= 253; }));

    Close();
    Reopen();
    StepSeconds(1.1);
    EXPECT_TRUE(Look(400) == before);
}

// The cancelled teal must take no undo step. After three more strokes the first coral one is out
// of reach, so a fourth revert changes nothing and the paint at -1.5 stays.
TEST_F(PaintableSurfaceTest, ThreeStrokesCanBeUndoneAndACancelledOneCostsNone) {
    Stroke(kCoral, {{-1.5f, 0}});
    Spray(kTeal, {{0, 1}});
    wall.CancelStroke();
    EXPECT_EQ(At(0, 1), kBare);
    EXPECT_TRUE(wall.RevertAvailable());

    for (const float x : {-0.5f, 0.5f, 1.5f}) Stroke(kCoral, {{x, 0}});
    for (const float x : {1.5f, 0.5f, -0.5f}) {
        EXPECT_EQ(At(x, 0), kCoral);
        wall.RevertStroke();
        EXPECT_EQ(At(x, 0), kBare);
    }
    EXPECT_FALSE(wall.RevertAvailable());
    wall.RevertStroke();
    EXPECT_EQ(At(-1.5f, 0), kCoral);
}

TEST_F(PaintableSurfaceTest, PaintLandsInsideAStencilAndTheRestDims) {
    Build(R"(<Object layer="Ghost"><Quad at="-1 0 0" size="1" material="Other/Materials/StencilMask"/></Object>)");
    wall.SetMaskEnabled(true);
    Stroke(kCoral, {{-1.9f, 0}, {1.9f, 0}});

    // The stencil is 1 wide round x = -1, so its edges are at -1.5 and -0.5. The samples lie 0.02
    // to either side of each edge, between two and three pixels.
    EXPECT_THAT((std::array{At(-1.52f, 0), At(-1.48f, 0), At(-0.52f, 0), At(-0.48f, 0), At(1, 0)}),
                ElementsAre(kBare, kCoral, kCoral, kBare, kBare));
    const Picture seen = Look(40);
    // At 10 pixels to the unit, row 23 is y = 0.3, above the painted line, so both samples show
    // plain wall. Inside the stencil it stays white; outside it dims to b3, which is 179 of 255 or
    // about 0.7.
    EXPECT_THAT(seen.At(10, 23), LooksLike("ffffff"));
    EXPECT_THAT(seen.At(30, 23), LooksLike("b3b3b3"));
}

TEST_F(PaintableSurfaceTest, AStickerKeepsItsBlackAndIsOneStep) {
    Build(R"(<Object layer="Ghost">
        <Quad at="-1 0 0" color="#19b5a5" material="Other/Materials/BrushDot"/>
        <Quad at="1 0 0" color="#000000" material="Other/Materials/BrushDot"/></Object>)");
    wall.PlaceSticker();
    EXPECT_EQ(At(-1, 0), kTeal);
    // Exact black would count as bare, so a sticker's black is kept as the nearest colour that is
    // not.
    EXPECT_EQ(At(1, 0), Color::FromHex("010101"));
    EXPECT_EQ(At(0, 0), kBare);

    wall.RevertStroke();
    EXPECT_EQ(At(-1, 0), kBare);
}

// The fixture's wall holds one of the two places throughout, and the second is handed on. Each
// turn a third wall is refused, the second leaves in a different way, and the third then gets in
// and becomes the second of the next turn.
TEST_F(PaintableSurfaceTest, TwoAreDynamicAtOnceAndEveryWayOutFreesThePlace) {
    const std::function<void(PaintableSurface&)> waysOut[] = {
        [](PaintableSurface& surface) { surface.SetDynamic(false); },
        [](PaintableSurface& surface) { surface.Unload(); },
        [](PaintableSurface& surface) { surface.Object().Destroy(); }};
    PaintableSurface* second = &MakeWall();
    Open(*second);
    for (const auto& leave : waysOut) {
        PaintableSurface& third = MakeWall();
        Open(third);
        EXPECT_FALSE(third.IsDynamic());
        EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("max amount of '2'")));

        leave(*second);
        // Gives the exit a frame to take effect before the place is asked for again.
        Step();
        third.SetDynamic(true);
        EXPECT_TRUE(third.IsDynamic());
        second = &third;
    }
}

// Follows one dab of paint through a failed direct save and two failed background saves, then
// through a fade that would normally release the high resolution. It must stay dirty and in memory
// until a write succeeds.
TEST_F(PaintableSurfaceTest, PaintThatCouldNotBeWrittenIsKeptUntilItCan) {
    Stroke(kCoral, {{0, 0}});
    Files::SetWriteObserver(
        [](Files::WriteStep, const Path&) { return make_error_code(std::errc::no_space_on_device); });
    EXPECT_FALSE(Close());
    EXPECT_TRUE(wall.IsDirty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("wall-HighRes.png")));
    EXPECT_EQ(StorageHealth::Trouble(), StorageTrouble::NoSpace);

    const Files::WriteObserver throws = [](Files::WriteStep, const Path&) -> std::error_code {
        throw std::runtime_error("the disk is gone");
    };
    for (const bool isThrown : {false, true}) {
        if (isThrown) Files::SetWriteObserver(throws);
        // True means only that the store was started. The failure shows after the wait, as an
        // error, a wall that is still dirty and the reported trouble.
        EXPECT_TRUE(wall.SaveInBackground("wall"));
        WaitForStore();
        EXPECT_TRUE(wall.IsDirty());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("wall-HighRes.png")));
        EXPECT_EQ(StorageHealth::Trouble(), isThrown ? StorageTrouble::Failed : StorageTrouble::NoSpace);
    }

    // Two seconds are longer than the fade, after which a saved wall lets its high resolution go.
    // This one has unsaved paint and must hold on to it.
    wall.SetResolutionMode("wall", false);
    StepSeconds(2);
    wall.SetResolutionMode("wall", true);
    Files::SetWriteObserver({});
    EXPECT_TRUE(wall.Save("wall"));
    EXPECT_EQ(StorageHealth::Trouble(), StorageTrouble::None);
    Reopen();
    EXPECT_EQ(At(0, 0), kCoral);
}

TEST_F(PaintableSurfaceTest, AStoreInTheBackgroundCleansOnlyThePaintItHoldsAndOnlyOnceWritten) {
    std::promise<void> release;
    Files::SetWriteObserver([held = release.get_future().share()](Files::WriteStep, const Path&) {
        // The store blocks here until the test sets the promise. The limit of ten seconds lets the
        // run end even if it is never set.
        held.wait_for(std::chrono::seconds(10));
        return std::error_code();
    });
    Stroke(kCoral, {{0, 0}});
    wall.SetDynamic(false);
    ASSERT_TRUE(wall.SaveInBackground("wall"));
    Step(3);
    EXPECT_TRUE(wall.IsSaving());
    EXPECT_TRUE(wall.IsDirty());

    // Teal goes on while the coral store is still held. When that store ends, it may clear only
    // the paint it took with it, so the wall stays dirty until a second store has run.
    Repaint(kTeal, {1, 1});
    release.set_value();
    WaitForStore();
    Files::SetWriteObserver({});
    EXPECT_TRUE(wall.IsDirty()) << "the teal is in no file";
    EXPECT_TRUE(wall.SaveInBackground("wall"));
    WaitForStore();
    EXPECT_FALSE(wall.IsDirty());
}

// Each store of a wall replaces the same files through the same temporary ones.
TEST_F(PaintableSurfaceTest, StoresOfAWallLandInTheirOrderAndAreReadOnlyWhenWhole) {
    std::atomic<bool> isSlow = true;
    Files::SetWriteObserver([&](Files::WriteStep, const Path&) {
        // The exchange reads and clears the flag in one step, so just one write is slowed. That
        // gives a later store the chance to overtake it if the order were not kept.
        if (isSlow.exchange(false)) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return std::error_code();
    });
    Stroke(kCoral, {{0, 0}});
    wall.SetDynamic(false);
    ASSERT_TRUE(wall.SaveInBackground("wall"));
    Repaint(kTeal, {1, 1});
    EXPECT_TRUE(wall.Save("wall"));
    EXPECT_FALSE(wall.IsDirty());
    Reopen();
    EXPECT_EQ(At(1, 1), kTeal) << "an earlier store overtook a later one";

    isSlow = true;
    Repaint(kCoral, {-1, -1});
    ASSERT_TRUE(wall.SaveInBackground("wall"));
    // Reopens while the store may still be writing. All three colours must come back, so loading
    // has to wait for whole files.
    Reopen();
    Files::SetWriteObserver({});
    EXPECT_EQ(At(0, 0), kCoral);
    EXPECT_EQ(At(1, 1), kTeal);
    EXPECT_EQ(At(-1, -1), kCoral);
}

TEST_F(PaintableSurfaceTest, TheHighResolutionIsReleasedWhenItHasFadedOut) {
    Stroke(kCoral, {{0, 0}});
    Close();
    wall.SetResolutionMode("wall", false);
    StepSeconds(1.1);
    // With the high resolution released there is nothing to sample, and the answer is Clear
    // instead of the black of bare paint. Save has nothing to write either, and returns false.
    EXPECT_EQ(At(0, 0), Color::Clear);
    EXPECT_FALSE(wall.Save("wall"));

    // Turning it on, off and on again must not leave the release of the interrupted fade waiting,
    // or the paint would vanish during the next second.
    wall.SetResolutionMode("wall", true);
    wall.SetResolutionMode("wall", false);
    wall.SetResolutionMode("wall", true);
    StepSeconds(1.1);
    EXPECT_EQ(At(0, 0), kCoral);
}

TEST_F(PaintableSurfaceTest, PaintShowsAllThroughTheFadesAndABareWallOnlyItsFace) {
    brush.SetBrush({.Mesh = Asset<Mesh>("Other/Meshes/SprayDot"), .Size = 10, .SprayFrequency = 0.01f});
    Stroke(kCoral, {{-1, 1}, {-1, 1}, {-0.9f, 1}});
    Close();
    for (const bool isHighResolution : {false, true}) {
        wall.SetResolutionMode("wall", isHighResolution);
        // Looks at 0, 0.3, 0.6 and 0.9 seconds into the fade. The step after the last look takes
        // it to 1.2 seconds, so the fade is over before the next one starts.
        for (int step = 0; step < 4; ++step) {
            const Picture seen = Look(40);
            EXPECT_THAT(seen.At(10, 30), LooksLike("ff5d5d")) << isHighResolution << step;
            EXPECT_THAT(seen.At(30, 30), LooksLike("ffffff")) << isHighResolution << step;
            StepSeconds(0.3f);
        }
    }

    wall.Unload();
    wall.Load("bare");
    wall.SetResolutionMode("bare", true);
    StepSeconds(1.1);
    EXPECT_THAT(Look(40).At(10, 30), LooksLike("ffffff"));
}

TEST_F(PaintableSurfaceTest, DamagedFilesAreKeptAsideAndMissizedOnesCostAsLittleAsPossible) {
    // The low resolution picture is readable but 7 by 900, and the high one is no picture at all.
    // The wall must rename the bad file, go on from the teal of the small one, and save at its own
    // width of 512.
    PersistentTextureHelper::StoreTexture2D(Picture(7, 900, Pixel::From(kTeal)), "wall");
    UserFiles::Write("Textures/wall-HighRes.png", "not a picture");
    Reopen();
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("kept as Textures/wall-HighRes.png.unreadable-1")));
    EXPECT_EQ(StorageHealth::TakeUnreadableWall(), "Textures/wall-HighRes.png.unreadable-1");

    Stroke(kCoral, {{0, 0}});
    Close();
    EXPECT_EQ(At(1, 1), kTeal);
    EXPECT_EQ(Picture::Decode(FileOf("wall-HighRes.png"))->Width(), 512);
    EXPECT_EQ(FileOf("wall-HighRes.png.unreadable-1"), "not a picture");
    // Taking the name also clears it, so one damaged file is reported once.
    EXPECT_TRUE(StorageHealth::TakeUnreadableWall().empty());
}

// With one picture null the files must stay as they were, so the coral survives. With both given,
// the 64 by 64 pictures are stretched over the wall without a warning about their size.
TEST_F(PaintableSurfaceTest, OverwritingNeedsBothPictures) {
    Stroke(kCoral, {{0, 0}});
    Close();
    const Texture received(Picture(64, 64, Pixel::From(kTeal)));
    wall.Overwrite("wall", nullptr, &received);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing picture")));
    Reopen();
    EXPECT_EQ(At(0, 0), kCoral);

    wall.Overwrite("wall", &received, &received);
    Reopen();
    EXPECT_EQ(At(0, 0), kTeal);
    EXPECT_THAT(TakeLog(LogLevel::Warning), IsEmpty());
}

}  // namespace
}  // namespace wf
