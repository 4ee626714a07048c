/*
 * Plays the whole game to check that picture frames and poster shelters fill, open and close. A
 * test sets the fake service's answers, travels to a block by the map, strides until the object is
 * well on screen and taps it through a play script. It then compares textures, texts and the
 * tapped status with what it set. The answers must be set before the journey, because the hall
 * asks for its photos while the block loads.
 */
#include <gmock/gmock.h>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "framework/helpers/object_id.h"
#include "phone/frames/fake_photo_feed_service.h"
#include "phone/frames/photo_frame.h"
#include "phone/frames/photo_frame_commands.h"
#include "shell/idle/idle_context.h"
#include "shell/scenes/load_scene_context.h"
#include "shell/screens/map/map_context.h"
#include "support/game/street_test.h"
#include "world/areas/area_statuses.h"
#include "world/areas/area_views.h"
#include "world/focus/abri.h"

namespace wf {
namespace {

// The tests compare pointers, not pixels, so they count on repeated loads of one name giving the
// same texture.
std::shared_ptr<Texture> Picture(const std::string& name) {
    return Resources::Load<Texture>("City/Pictures/" + name);
}

// Looks through the command's own sticker folders, so it follows the command when these change. A
// null texture is no sticker.
bool IsSticker(const std::shared_ptr<Texture>& texture) {
    for (const char* folder : LoadFavoritePhotoFramesCommand::kStickerFolders) {
        for (const std::string& path : Resources::List<Sprite>(folder)) {
            if (texture && Resources::Load<Sprite>(path)->GetTexture() == texture) return true;
        }
    }
    return false;
}

/// The real game, whose feed service answers as the test says: it starts by the park's gate and travels by the map.
class PhotoFramesGameTest : public StreetTest {
public:
    // The fake is bound once the game idles at its start and before a test travels, so the blocks
    // visited later ask it. The cast throws if the binding yields another type.
    PhotoFramesGameTest() {
        StartFrom("city-map");
        Play("until state Idle \n wait 1");
        service = &dynamic_cast<FakePhotoFeedService&>(Root().Bind<IPhotoFeedService, FakePhotoFeedService>());
    }

    // Waits for LoadScene before Idle, so that the Idle it ends on belongs to the new block and
    // not to the one left behind.
    void TravelTo(const std::string& block) {
        Root().SetContextState<MapContext>();
        Play("until state Map \n wait 1 \n tap MapUI/" + block +
             " \n until state LoadScene \n until state Idle \n wait 2");
    }

    // Finds a frame by its photo index, since the order in which the scene lists the frames need
    // not match. A missing frame throws, which fails the test with the index.
    static FavoritePhotoFrameView& Frame(int index) {
        for (FavoritePhotoFrameView* frame : SceneGraph::Get().FindAll<FavoritePhotoFrameView>()) {
            if (frame->Index() == index) return *frame;
        }
        throw std::runtime_error("no frame " + std::to_string(index));
    }

    /// Strides until the object is well inside the screen, closing any pigeon that talks meanwhile.
    void StrideTo(const SceneObject& object) {
        for (int stride = 0; stride < 16; ++stride) {
            // As a share of the screen's width: 0 is the left edge, 1 the right, and values
            // outside lie off screen.
            const float x = Camera::Main()->WorldToScreenPoint(object.Position()).x / Screen::Size().x;
            if (x > 0.2f && x < 0.8f) return;
            // An object at 0.1 is too far left, so the drag runs rightwards from 0.3 to 0.7; one
            // at 1.4 gets the opposite drag.
            Play(x < 0.5f ? "drag 0.3 0.6 0.7 0.6 1 \n wait 2" : "drag 0.7 0.6 0.3 0.6 1 \n wait 2");
            if (!dynamic_cast<IdleContext*>(Root().State().Get())) Play("tap Close \n until state Idle \n wait 1");
        }
        throw std::runtime_error("never came near " + object.HierarchyPath());
    }

    static TappedPhotoFrameStatus& Tapped() { return *Root().Resolve<TappedPhotoFrameStatus>(); }

    FakePhotoFeedService* service = nullptr;
};

TEST_F(PhotoFramesGameTest, TheHallHangsTheFeaturedPhotosAndANearTapShowsWhoTookThem) {
    // Three photos for six frames, one of them without a nickname and one without a caption.
    service->Featured = {{Picture("Night"), "maya", "Rooftops after the rain"},
                         {Picture("Shapes"), "", "Made this one for you all"},
                         {Picture("Vase"), "ben", ""}};
    TravelTo("Hall");
    // One request, for as many photos as there are frames; the other frames get stickers.
    EXPECT_THAT(service->FeaturedRequests, testing::ElementsAre(6));
    EXPECT_EQ(Frame(0).ShownTexture(), Picture("Night"));
    EXPECT_EQ(Frame(2).ShownTexture(), Picture("Vase"));
    // Indexes 3 to 5 lie past the last photo.
    for (const int index : {3, 4, 5}) {
        EXPECT_TRUE(IsSticker(Frame(index).ShownTexture())) << index;
        EXPECT_EQ(Frame(index).GetText(), "");
    }

    StrideTo(Frame(0).Object());
    Play("tap PhotoFrame0/Picture \n until state PhotoFrame");
    Play(
        "until object PhotoFrameInfoUI \n wait 1 \n expect text \"Rooftops after the rain\" \n expect text \"Photo by "
        "maya\"");
    // The status names the frame for as long as its info is open, and is empty again once the
    // player is back in Idle.
    EXPECT_EQ(Tapped().TappedFrame.Get(), &Frame(0));
    Play("tap PhotoFrameInfoUI/Close \n until state Idle \n wait 1");
    Play("expect no-object PhotoFrameInfoUI");
    EXPECT_FALSE(Tapped().TappedFrame);

    // The back key leaves too.
    Play("tap PhotoFrame0/Picture \n until state PhotoFrame \n until object PhotoFrameInfoUI \n wait 1");
    Play("key back \n until state Idle \n wait 1 \n expect no-object PhotoFrameInfoUI");
}

TEST_F(PhotoFramesGameTest, WithoutFeaturedPhotosEveryFrameShowsASticker) {
    service->FeaturedSucceed = false;
    TravelTo("Hall");
    for (int index = 0; index < 6; ++index) EXPECT_TRUE(IsSticker(Frame(index).ShownTexture())) << index;
    // Elsewhere no request is sent.
    service->FeaturedRequests.clear();
    // The list was emptied after the hall, so an entry found now could only come from this
    // journey.
    TravelTo("Commercial");
    EXPECT_TRUE(service->FeaturedRequests.empty());
}

TEST_F(PhotoFramesGameTest, TheShelterOpensOnlyOnceItsPictureHasComeAndZoomsInAndOut) {
    TravelTo("Commercial");
    // Along the market to Shutter Street, where the shelter stands.
    StrideTo(*SceneGraph::Get().FindAll<AbriView>().at(0)->Object().Find("Poster"));
    // No picture has been handed to the shelter yet and the fake has no billboard, so the tap must
    // leave the game in Idle.
    Play("tap BillboardShelter/Poster \n wait 1 \n expect state Idle");

    const std::shared_ptr<Texture> billboard = Picture("Vase");
    // Hands the picture straight to the shelters, without a request to the service.
    for (IAbri& abri : *Root().Resolve<Refs<IAbri>>()) abri.DisplayImage(billboard);
    Play("tap BillboardShelter/Poster \n until state Abri \n until object AbriFocusUI \n wait 1");
    // Resolved from the current state's context, so this works only while Abri is open. The
    // pointer must not be used after Close, when the object is gone from the scene.
    const auto* ui = dynamic_cast<AbriFocusUIView*>(
        static_cast<Context&>(*Root().State()).Resolve<Ref<IAbriFocusUI>>()->Live().Get());
    ASSERT_TRUE(ui);
    EXPECT_TRUE(ui->IsZoomed());
    EXPECT_TRUE(std::ranges::any_of(SceneGraph::Get().FindAll<RawImage>(),
                                    [&](const RawImage* image) { return image->GetTexture() == billboard; }));
    // The view opens zoomed in and the one button toggles: the first tap zooms out, the second in
    // again.
    Play("tap AbriFocusUI/Buttons/Zoom \n wait 1");
    EXPECT_FALSE(ui->IsZoomed());
    Play("tap AbriFocusUI/Buttons/Zoom \n wait 1");
    EXPECT_TRUE(ui->IsZoomed());
    Play("tap AbriFocusUI/Buttons/Close \n until state Idle \n wait 1 \n expect no-object AbriFocusUI");
    EXPECT_FALSE(Root().Resolve<TappedAbriStatus>()->TappedAbri);
}

}  // namespace
}  // namespace wf
