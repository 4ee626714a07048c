/*
 * Times the drawn frames of a long photo feed while a finger scrolls it. A feed service that makes
 * its posts in memory is bound first, then the phone is opened and the remaining pages are asked
 * for through the feed's own button. Only when all the posts are there do the flicks begin, half
 * of them down the list and half back up. The figure is the 99th percentile of the frame times,
 * and it is reported only if the list really moved far enough.
 */
#include <stdexcept>
#include <string>

#include "bench/bench.h"
#include "engine/net/crypto.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/context.h"
#include "framework/ui/animated_button.h"
#include "gamedata/save/game_state_model.h"
#include "phone/feed/photo_feed_ui_view.h"
#include "phone/feed/photo_post_view.h"
#include "phone/photos/photo_feed_service.h"
#include "phone/photos/photo_wire.h"
#include "phone/pixwell/phone_context.h"
#include "play/playthrough.h"
#include "shell/idle/idle_context.h"

namespace wf {
namespace {

constexpr int kPosts = 40;
constexpr int kPictureSize = 512;
constexpr int kJpegQuality = 75;
constexpr int kFinger = 0;
constexpr int kFlicks = 24;
constexpr int kFramesPerFlick = 12;
constexpr int kFramesToCoast = 18;
// The furthest point reached must be at least this share of the scrollable length, or the run
// fails instead of reporting.
constexpr float kLeastShareScrolled = 0.75f;

/// Ten posts a page, each with a picture of the posted size, up to forty; every answer comes at once.
class FortyPosts : public IPhotoFeedService {
public:
    void Post(const LoginModel&, std::shared_ptr<PhotoPostModel>, Callback<bool, int> onDone) override {
        onDone.Fire(false, 0);
    }
    void LoadFeed(const LoginModel&, int, int startIndex, int count, Callback<bool, PhotoPosts> onDone) override {
        PhotoPosts page;
        // The end is cut at the last post: a start of 35 with a count of 10 gives indexes 35 to
        // 39, and a start of 40 gives an empty page that still counts as a success.
        for (int index = startIndex; index < std::min(startIndex + count, kPosts); ++index) {
            auto post = std::make_shared<PhotoPostModel>();
            post->Id = index + 1;
            post->Nickname = "Painter " + std::to_string(index + 1);
            if (index % 2 == 0) post->Text = "The canal was quiet this morning, and so was I.";
            post->Responses = {{.EmoticonId = index % 5, .Amount = 1 + index % 4}};
            // The tints differ from post to post and stay within a byte: at the last index, 39,
            // the red here is 216 and the green of the squares below is 83.
            Picture picture(kPictureSize, kPictureSize, {static_cast<uint8_t>(60 + index * 4), 140, 200, 255});
            // A checkerboard of 8-pixel squares: the row at y = 0 starts at x = 0, the row at y =
            // 8 starts at x = 8, and both go on in steps of 16.
            for (int y = 0; y < kPictureSize; y += 8)
                for (int x = (y / 8 % 2) * 8; x < kPictureSize; x += 16)
                    picture.Paste(Picture(8, 8, {250, static_cast<uint8_t>(200 - index * 3), 90, 255}), x, y);
            // As a portal sends it.
            post->PhotoTexture = DecodePhoto(Base64::Encode(picture.EncodeJpeg(kJpegQuality)), true).value();
            page.push_back(std::move(post));
        }
        // The callback fires before LoadFeed returns, so making and decoding the pictures falls in
        // the frame that asked for them, ahead of the timed flicks.
        onDone.Fire(true, std::move(page));
    }
    void LoadHospitalFeed(const LoginModel& login, int feedID, int startIndex, int count,
                          Callback<bool, PhotoPosts> onDone) override {
        // The feed's id makes no difference here: each feed that forwards to LoadFeed shows the
        // same posts.
        LoadFeed(login, feedID, startIndex, count, std::move(onDone));
    }
    void LoadFeaturedFeed(const LoginModel&, int, int, Callback<bool, std::vector<FeaturePhotoModel>> onDone) override {
        onDone.Fire(false, {});
    }
    void LoadLikedImageFeed(const LoginModel& login, int feedID, int startIndex, int count,
                            Callback<bool, PhotoPosts> onDone) override {
        LoadFeed(login, feedID, startIndex, count, std::move(onDone));
    }
    void LoadSingleImage(const LoginModel&, int, int, Callback<bool, std::shared_ptr<PhotoPostModel>>) override {}
    void Like(const LoginModel&, int, Callback<bool> onDone) override { onDone.Fire(false); }
    void AddOrUpdateResponse(std::shared_ptr<PhotoPostModel>, int, Callback<bool> onDone) override {
        onDone.Fire(false);
    }
    void DeleteResponse(std::shared_ptr<PhotoPostModel>, Callback<bool> onDone) override { onDone.Fire(false); }
    void LoadBillboards(const LoginModel&, Callback<bool, std::shared_ptr<Texture>> onDone) override {
        onDone.Fire(false, nullptr);
    }
};

// Null unless the phone is open with the photo feed as its inner state. It is looked up again at
// each use, so that callers keep no pointer from one page load to the next.
PhotoFeedUIView* Feed() {
    const Ptr<IContext> phone = Playthrough::Root().State();
    const Ptr<IContext> feed = phone ? static_cast<Context&>(*phone).State() : nullptr;
    if (!feed || feed->Name() != "PhotoFeedContext") return nullptr;
    return dynamic_cast<PhotoFeedUIView*>(static_cast<Context&>(*feed).Resolve<Ref<IPhotoFeedUI>>()->Live().Get());
}

/// The phone's World feed with forty posts and their pictures, loaded by "load more": a drawn frame while a finger
/// flicks it down to its end and back up again.
void PhotoFeed() {
    Playthrough game;
    game.StartFrom("mission-news");
    game.Play("until state Idle \n wait 2");
    // Bound before the phone opens, so that the feed's first page already comes from this service.
    Playthrough::Root().Bind<IPhotoFeedService>(std::make_shared<FortyPosts>());
    Playthrough::Root().Resolve<Ref<GameStateModel>>()->Get()->NicknameSet = 1;
    Playthrough::Root().SetContextState<PhoneContext>();
    game.Play("until state PhotoFeed \n wait 1.5");
    // Starts at 1 because opening the feed brings the first page: with ten posts a page, three
    // presses bring the other thirty.
    for (int page = 1; page < kPosts / IPhotoFeedService::FEED_SIZE; ++page) {
        PhotoFeedUIView* feed = Feed();
        if (!feed) throw std::runtime_error("the feed is not shown");
        feed->Object().Find("List/Items/LoadMore")->GetComponent<AnimatedButton>()->ClickSignal.Invoke();
        game.Play("wait 1.5");
    }
    if (!Feed() || Feed()->Posts().size() != kPosts) throw std::runtime_error("the feed did not reach forty posts");

    const Vec2 size = Screen::Size();
    RectTransform& items = *RectTransform::Of(*Feed()->Object().Find("List/Items"));
    float furthest = 0;
    std::vector<double> frames;
    for (int flick = 0; flick < 2 * kFlicks; ++flick) {
        const bool down = flick < kFlicks;
        // Screen heights grow upwards, so a finger going from a quarter to three quarters of the
        // height pushes the list up and shows later posts.
        const Vec2 from{size.x / 2, size.y * (down ? 0.25f : 0.75f)};
        const Vec2 to{size.x / 2, size.y * (down ? 0.75f : 0.25f)};
        Input::PostTouchDown(kFinger, from);
        int frame = 0;
        std::ranges::copy(Bench::SampleMs(kFramesPerFlick,
                                          [&] {
                                              // Runs from 1/12 to 1, so the last move lands
                                              // exactly on the point where the finger then lifts.
                                              const float t = static_cast<float>(++frame) / kFramesPerFlick;
                                              Input::PostTouchMove(kFinger, from + (to - from) * t);
                                              Bench::RunFrame(game);
                                          }),
                          std::back_inserter(frames));
        Input::PostTouchUp(kFinger, to);
        // The frames after the lift count as well, since the list may still be gliding. With 12
        // and 18 frames for each of 48 flicks, the percentile is taken over 1440 samples.
        std::ranges::copy(Bench::SampleMs(kFramesToCoast, [&] { Bench::RunFrame(game); }), std::back_inserter(frames));
        // The maximum is kept because the second half of the flicks brings the list back towards
        // its top.
        furthest = std::max(furthest, items.AnchoredPosition().y);
    }
    // Most of the way down, or the figure is not that of the whole feed.
    const float length = items.Size().y - RectTransform::Of(*Feed()->Object().Find("List"))->Size().y;
    // The length is the items' height less the visible list's: items 9000 high in a list 1000 high
    // can scroll 8000, and 6000 of that must have been reached.
    if (furthest < kLeastShareScrolled * length) throw std::runtime_error("the feed was not scrolled through");
    // The feed is left only after the last reading of its items' position and size.
    Playthrough::Root().SetContextState<IdleContext>();
    game.Play("wait 1");
    Bench::Report("feed_frame_p99_ms", Bench::Percentile(frames, 0.99));
}
WF_BENCHMARK(PhotoFeed);

}  // namespace
}  // namespace wf
