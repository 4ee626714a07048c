/*
 * Checks picture frames and poster shelters in small scenes built by hand, with the real bindings
 * and command but a fake photo service. A test adds its views to the root context, sets the
 * service's answers and then calls Load, which sends an event through the loading command and
 * steps the engine once. Taps are raised directly as gesture events with a chosen picked object,
 * so no screen position is involved. The camera at the origin is the point from which near and far
 * are reckoned.
 */
#include <gmock/gmock.h>

#include "engine/input/gestures.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "framework/core/context.h"
#include "gamedata/session/login_model.h"
#include "phone/frames/fake_photo_feed_service.h"
#include "phone/frames/photo_frame.h"
#include "phone/frames/photo_frame_commands.h"
#include "phone/frames/photo_frames_bindings.h"
#include "support/scene_builder.h"
#include "world/areas/area_statuses.h"
#include "world/focus/abri.h"
#include "world/focus/focus_bindings.h"

namespace wf {
namespace {

// The first starts a load; the second follows when the command is done, and the tests count it.
class LoadFramesEvent : public Signal<> {};
class FramesLoadedEvent : public Signal<> {};

// Binds by hand what the views and the command need around them: the block's name, a login and the
// photo service.
class Root : public Context {
    void SetBindings() override {
        Context::SetBindings();
        BindPhotoFrames(*this);
        BindFocusViews(*this);
        // The hall's scene name, under which photos are requested. A test that wants another block
        // overwrites it before Load.
        Bind<BlockStatus>().LoadedVisualSceneName = "Visual Hall";
        Bind<Ref<LoginModel>>().Set(std::make_shared<LoginModel>(LoginModel{.Username = "ann"}));
        Bind<IPhotoFeedService, FakePhotoFeedService>();
        Bind<LoadFramesEvent>();
        Bind<FramesLoadedEvent>();
        // The second event also follows a load that failed or that had nothing to ask, so it means
        // finished, not succeeded.
        On<LoadFramesEvent>().Do<LoadFavoritePhotoFramesCommand>().Dispatch<FramesLoadedEvent>();
    }
};

// Makes a new texture at each call, even for the same colour, so a test has to keep the pointer it
// wants to compare.
std::shared_ptr<Texture> Plain(Pixel colour) {
    return std::make_shared<Texture>(Picture(4, 4, colour));
}

// Compares by pointer with the sprites in the command's sticker folders. Null gives false, so a
// bare frame cannot pass for a filled one.
bool IsSticker(const std::shared_ptr<Texture>& texture) {
    for (const char* folder : LoadFavoritePhotoFramesCommand::kStickerFolders) {
        for (const std::string& path : Resources::List<Sprite>(folder)) {
            if (texture && Resources::Load<Sprite>(path)->GetTexture() == texture) return true;
        }
    }
    return false;
}

/// Frames built by hand in front of a camera at the origin, each 2 m to the right of the last, 5 m away.
class PhotoFramesTest : public EngineTest {
protected:
    PhotoFramesTest() {
        // Comes before anything is resolved, since the bindings have to exist by then.
        root->Initialize(false);
        root->Resolve<FramesLoadedEvent>()->AddListener(this, [this] { ++loaded; });
        Build(R"(<Object name="Eye" tag="MainCamera"><Camera/></Object>)");
    }

    // A surfaceId changes the id that the frame looks for, while the surface itself keeps
    // "frame-N". AddFrame(0, "nowhere") thus gives a frame that searches for "nowhere" beside a
    // surface called "frame-0". Left empty, the two match.
    FavoritePhotoFrameView& AddFrame(int index, std::string surfaceId = "", float distance = 5) {
        const std::string id = "frame-" + std::to_string(index);
        SceneObject& object = Build(fmt::format(R"(<Object name="Frame" position="{} 0 {}">
            <FavoritePhotoFrameView photoIndex="{}" photoFrameObjectId="{}"/>
            <Object name="Surface"><ObjectId id="{}"/><Quad size="1.8 1.8 0"/><QuadCollider size="1.8 1.8"/>
              <Object name="Corner" position="0.8 0.8 0"/></Object>
          </Object>)",
                                                index * 2, distance, index, surfaceId.empty() ? id : surfaceId, id));
        FavoritePhotoFrameView& frame = *object.GetComponent<FavoritePhotoFrameView>();
        root->AddView(&frame, false);
        return frame;
    }

    // Frames have to be added and the service's answer set before this call; the results are
    // checked right after it.
    void Load() {
        root->Resolve<LoadFramesEvent>()->Dispatch();
        Step();
    }

    FakePhotoFeedService& Service() { return dynamic_cast<FakePhotoFeedService&>(*root->Resolve<IPhotoFeedService>()); }
    Refs<IFavoritePhotoFrame>& Frames() { return *root->Resolve<Refs<IFavoritePhotoFrame>>(); }

    std::shared_ptr<Root> root = std::make_shared<Root>();
    int loaded = 0;
};

TEST_F(PhotoFramesTest, PhotosGoToTheFramesOfTheirIndexAndTheRestGetStickers) {
    std::vector<FavoritePhotoFrameView*> frames;
    for (int index = 0; index < 12; ++index) frames.push_back(&AddFrame(index));
    for (int index = 0; index < 10; ++index) {
        // Each photo has its own texture, nickname and caption, so a photo hung in the wrong frame
        // shows up in all three checks.
        Service().Featured.push_back({Plain({static_cast<uint8_t>(index), 0, 0, 255}), "player" + std::to_string(index),
                                      "caption " + std::to_string(index)});
    }
    Load();

    // The request asks for as many photos as there are frames, 12, though only 10 can be given;
    // frames 10 and 11 are left over.
    EXPECT_THAT(Service().FeaturedRequests, testing::ElementsAre(12));
    EXPECT_EQ(loaded, 1);
    for (int index = 0; index < 10; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(frames[index]->ShownTexture(), Service().Featured[index].PhotoTexture);
        EXPECT_EQ(frames[index]->GetText(), "caption " + std::to_string(index));
        EXPECT_EQ(frames[index]->GetNickname(), "player" + std::to_string(index));
    }
    for (const int index : {10, 11}) {
        EXPECT_TRUE(IsSticker(frames[index]->ShownTexture())) << index;
        EXPECT_EQ(frames[index]->GetText(), "");
        EXPECT_EQ(frames[index]->GetNickname(), "");
    }

    // A failed load in the same scene covers every frame with a sticker; the frames still know the photo they had.
    Service().FeaturedSucceed = false;
    Load();
    EXPECT_EQ(loaded, 2);
    EXPECT_TRUE(IsSticker(frames[3]->ShownTexture()));
    // Only the picture was replaced: caption and nickname still come from the first load.
    EXPECT_EQ(frames[3]->GetText(), "caption 3");
    EXPECT_EQ(frames[3]->GetNickname(), "player3");
}

TEST_F(PhotoFramesTest, OutsideTheHallNothingIsAskedAndTheFramesKeepTheirPictures) {
    FavoritePhotoFrameView& frame = AddFrame(0);
    const std::shared_ptr<Texture> before = frame.ShownTexture();
    root->Resolve<BlockStatus>()->LoadedVisualSceneName = "Visual Discovery";
    Load();
    EXPECT_TRUE(Service().FeaturedRequests.empty());
    // The command reports that it is done even though it asked for nothing.
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(frame.ShownTexture(), before);
}

TEST_F(PhotoFramesTest, AFrameWhoseSurfaceIsNotThereIsLeftOutAndTheOthersAreFilled) {
    FavoritePhotoFrameView& lost = AddFrame(0, "nowhere");
    // The missing surface is reported when the view is added, before any load, and the warning
    // names the id that was sought.
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::Contains(testing::HasSubstr("nowhere")));
    FavoritePhotoFrameView& kept = AddFrame(1);
    Service().Featured = {{Plain({255, 0, 0, 255}), "a", "b"}, {Plain({0, 255, 0, 255}), "c", "d"}};
    Load();
    EXPECT_FALSE(lost.HasSurface());
    EXPECT_EQ(lost.GetText(), "");
    EXPECT_EQ(lost.LookAtTransform(), nullptr);
    // The frame keeps to its own index: it gets photo 1, and photo 0, meant for the lost frame, is
    // not passed on to it.
    EXPECT_EQ(kept.ShownTexture(), Service().Featured[1].PhotoTexture);
    EXPECT_EQ(loaded, 1);

    // Nor can it be tapped.
    int taps = 0;
    root->Resolve<PhotoFrameTappedEvent>()->AddListener(this, [&](Handle<IFavoritePhotoFrame>) { ++taps; });
    Gestures::Events().SimpleTap.Invoke({.PickedObject = &lost.Object()});
    EXPECT_EQ(taps, 0);
}

TEST_F(PhotoFramesTest, ATapCountsOnTheSurfaceOrBelowItAndOnlyFromNearby) {
    // The first frame stands 9.5 m from the camera and the second, at (2, 0, 10), about 10.2 m, so
    // the reach of a tap ends between the two.
    FavoritePhotoFrameView& near = AddFrame(0, "", 9.5f);
    FavoritePhotoFrameView& far = AddFrame(1, "", 10);
    std::vector<IFavoritePhotoFrame*> tapped;
    root->Resolve<PhotoFrameTappedEvent>()->AddListener(
        this, [&](Handle<IFavoritePhotoFrame> frame) { tapped.push_back(frame.Get()); });
    // An empty part picks the frame's own object, the parent of the surface; otherwise the part is
    // a path below it.
    const auto tap = [](SceneObject& object, std::string_view part) {
        Gestures::Events().SimpleTap.Invoke({.PickedObject = part.empty() ? &object : object.Find(part).Get()});
    };
    tap(near.Object(), "");
    tap(far.Object(), "Surface");
    // Each tap fails for one reason: the first is near but above the surface in the hierarchy, the
    // second is on a surface that is too far away.
    EXPECT_TRUE(tapped.empty());
    tap(near.Object(), "Surface");
    tap(near.Object(), "Surface/Corner");
    EXPECT_THAT(tapped, testing::ElementsAre(&near, &near));
}

TEST_F(PhotoFramesTest, TheViewingPointStandsInFrontOfThePictureAndVariesALittle) {
    FavoritePhotoFrameView& frame = AddFrame(0);
    // The surface faces -Z, towards the camera: the point is 5 m in front of it, within half a metre.
    const Vec3 first = frame.CameraLocation();
    const Vec3 second = frame.CameraLocation();
    EXPECT_LE(glm::distance(first, Vec3(0, 0, 0)), 0.51f);
    // Each call picks a new point, so code that needs a steady one must keep the first result.
    EXPECT_NE(first, second);
}

/// A shelter whose poster faces -Z from 10 m in front of the camera.
class AbriTest : public PhotoFramesTest {
protected:
    // The running number gives each shelter a poster id of its own. Without it, a second shelter
    // in the same test could find the first one's poster.
    AbriView& AddShelter(Vec3 position, Vec3 rotation = Vec3(0)) {
        SceneObject& object =
            Build(fmt::format(R"(<Object name="Shelter">
            <AbriView abriObjectId="poster-{0}"/>
            <Object name="Poster" position="{1} {2} {3}" rotation="{4} {5} {6}">
              <ObjectId id="poster-{0}"/><Quad size="1.4 2 0" material="World/Art/PosterContent"/>
              <QuadCollider size="1.4 2"/><Object name="LookAt"/>
            </Object></Object>)",
                              ++shelters, position.x, position.y, position.z, rotation.x, rotation.y, rotation.z));
        AbriView& abri = *object.GetComponent<AbriView>();
        root->AddView(&abri, false);
        return abri;
    }

    // The base constructor has already initialised the root, so the event can be resolved here.
    AbriTest() {
        root->Resolve<AbriTappedEvent>()->AddListener(this, [this](Handle<IAbri>) { ++taps; });
    }

    /// On the shelter's own object, on the poster's child and on the poster; only the last can count.
    int Taps(AbriView& abri) {
        // Earlier shelters of a test stay in the scene and share this counter, so it starts again
        // from 0 for each.
        taps = 0;
        // The look-at point is the poster's child, so its parent is the poster itself.
        SceneObject& poster = *abri.LookAtTransform()->Parent();
        for (SceneObject* picked : {&abri.Object(), abri.LookAtTransform().Get(), &poster})
            Gestures::Events().SimpleTap.Invoke({.PickedObject = picked});
        return taps;
    }

    int shelters = 0;
    int taps = 0;
};

TEST_F(AbriTest, APosterOpensOnlyOnceItShowsThePictureAndOnlyFromNearInFront) {
    // Near and facing the camera like the first case below, so the picture is all that it lacks.
    AbriView& waiting = AddShelter({0, 0, 10});
    EXPECT_EQ(Taps(waiting), 0);

    const std::shared_ptr<Texture> picture = Plain({0, 0, 255, 255});
    struct Case {
        const char* name;
        Vec3 position;
        Vec3 rotation;
        int taps;
    };
    // Together these fix the limits. At 49.5 m a tap still counts, at 50 m it does not. Turned by
    // 80 degrees the poster still shows a sliver of its front, but that is too slanted to count.
    for (const Case& each : {Case{"in front", {0, 0, 10}, {}, 1}, Case{"turned away", {0, 0, 10}, {0, 180, 0}, 0},
                             Case{"from the side", {0, 0, 10}, {0, 80, 0}, 0}, Case{"far", {0, 0, 50}, {}, 0},
                             Case{"just near enough", {0, 0, 49.5f}, {}, 1}}) {
        SCOPED_TRACE(each.name);
        AbriView& abri = AddShelter(each.position, each.rotation);
        abri.DisplayImage(picture);
        EXPECT_EQ(abri.GetImage(), picture);
        EXPECT_EQ(Taps(abri), each.taps);
    }
}

TEST_F(AbriTest, TheViewingPointIsInFrontOfThePosterAndAbove) {
    AbriView& abri = AddShelter({2, 1, 10});
    // The point keeps the poster's x, lies 1 m above it (1 + 1 = 2) and 3.6 m in front of it
    // towards -Z (10 - 3.6 = 6.4).
    EXPECT_THAT(abri.CameraLocation(), IsNear(Vec3(2, 2, 6.4f)));
}

}  // namespace
}  // namespace wf
