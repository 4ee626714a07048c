/*
 * Runs the like, response, favourite-count and billboard commands against a feed service that
 * files its callbacks, so a test decides when and in which order the portal answers. A tap
 * dispatched on the state's signals starts the command that Enter declared; the click and
 * favourite commands leave a request in HeldFeeds, and firing the stored callback finishes it. The
 * saved game and the login model sit in holders of the root context, where tests prepare them and
 * read them back. Enter has to come before Tap or Click, which resolve their signals from the
 * current state.
 */
#include "phone/likes/like_commands.h"

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "framework/core/view.h"
#include "framework/helpers/time_helpers.h"
#include "gamedata/game_data_test.h"
#include "gamedata/records/like_status.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/persistent_texture_helper.h"
#include "gamedata/save/user_files.h"
#include "phone/likes/billboard_commands.h"
#include "phone/photos/photo_feed_bindings.h"
#include "phone/photos/photo_feed_service.h"
#include "world/focus/abri.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Keeps every request, for the test to answer.
class HeldFeeds : public IPhotoFeedService {
public:
    struct Response {
        int PicId;
        int EmoticonId;  ///< -1 for a withdrawal.
        Callback<bool> OnDone;
    };

    // The loads and the upload play no part in these tests. They drop their callbacks, so a
    // command that waited for one of them would not go on.
    void Post(const LoginModel&, std::shared_ptr<PhotoPostModel>, Callback<bool, int>) override {}
    void LoadFeed(const LoginModel&, int, int, int, Callback<bool, PhotoPosts>) override {}
    void LoadHospitalFeed(const LoginModel&, int, int, int, Callback<bool, PhotoPosts>) override {}
    void LoadFeaturedFeed(const LoginModel&, int, int, Callback<bool, std::vector<FeaturePhotoModel>>) override {}
    void LoadLikedImageFeed(const LoginModel&, int, int, int, Callback<bool, PhotoPosts>) override {}
    void LoadSingleImage(const LoginModel&, int, int, Callback<bool, std::shared_ptr<PhotoPostModel>>) override {}
    void Like(const LoginModel&, int picID, Callback<bool> onDone) override {
        likes.emplace_back(picID, std::move(onDone));
    }
    void AddOrUpdateResponse(std::shared_ptr<PhotoPostModel> photo, int emoticonId, Callback<bool> onDone) override {
        responses.push_back({photo->Id, emoticonId, std::move(onDone)});
    }
    void DeleteResponse(std::shared_ptr<PhotoPostModel> photo, Callback<bool> onDone) override {
        // A withdrawal has no emoticon, and -1 marks it. Keeping it in the same list as the given
        // responses preserves the order in which both were sent.
        responses.push_back({photo->Id, -1, std::move(onDone)});
    }
    void LoadBillboards(const LoginModel&, Callback<bool, std::shared_ptr<Texture>> onDone) override {
        billboards.push_back(std::move(onDone));
    }

    std::vector<std::pair<int, Callback<bool>>> likes;
    std::vector<Response> responses;
    std::vector<Callback<bool, std::shared_ptr<Texture>>> billboards;
};

class Shelter : public View, public IAbri {
public:
    // Pictures are kept in order, so an unchanged size shows that a refresh displayed nothing, and
    // back() is the picture now on the shelter.
    void DisplayImage(std::shared_ptr<Texture> texture) override { shown.push_back(texture); }
    std::shared_ptr<Texture> GetImage() const override { return shown.empty() ? nullptr : shown.back(); }
    Ptr<SceneObject> LookAtTransform() const override { return nullptr; }
    Vec3 CameraLocation() const override { return {}; }

    std::vector<std::shared_ptr<Texture>> shown;
};

// Signals of the test's own, so that a tap can be dispatched with no feed on screen.
class PostTapped : public Signal<std::shared_ptr<PhotoPostModel>> {};
class ResponseTapped : public Signal<std::shared_ptr<PhotoPostModel>, PhotoResponse> {};

using PostState = DeclaredChainState<Answers<PostTapped, ResponseTapped>, PostTapped, ResponseTapped, PhoneStatus>;

// Makes a separate object at each call: two posts with the same id are two copies of one photo,
// not one shared post.
std::shared_ptr<PhotoPostModel> Post(int id, std::vector<PhotoResponse> responses = {}) {
    return std::make_shared<PhotoPostModel>(PhotoPostModel{.Id = id, .Responses = std::move(responses)});
}

class LikesTest : public GameDataTest {
public:
    LikesTest() {
        BindPhotoFeeds(*root);
        // Bound after BindPhotoFeeds, so that the commands resolve the held service.
        root->Bind<IPhotoFeedService>(feeds);
        Holder<GameStateModel>().Set(std::make_shared<GameStateModel>());
        Holder<LoginModel>().Set(
            std::make_shared<LoginModel>(LoginModel{.Status = LoginStatus::USER, .Username = "rosa"}));
        root->Resolve<PhotoResponseUpdatedSignal>()->AddListener(
            this, [this](std::shared_ptr<PhotoPostModel> post) { updated.push_back(post); });
    }

    /// The feed's state, answering the taps with `T`.
    template <class T>
    void Enter() {
        // The declaration is a static member of the state type, so it outlasts a single test. It
        // is overwritten here before SetContextState makes the state that uses it.
        PostState::declare = [](ICommandBinder response) { response.template Do<T>(); };
        root->SetContextState<PostState>();
    }
    Context& State() { return static_cast<Context&>(*root->State()); }
    PhoneStatus& Phone() { return *State().Resolve<PhoneStatus>(); }

    void Tap(const std::shared_ptr<PhotoPostModel>& post) { State().Resolve<PostTapped>()->Dispatch(post); }
    // Sends the post's stored entry, amount included, when the emoticon is already among its
    // responses. Otherwise it sends a fresh PhotoResponse with just the id set, as for Click(post,
    // 2) on a post that holds emoticon 1 alone.
    void Click(const std::shared_ptr<PhotoPostModel>& post, int emoticonId) {
        const auto own = std::ranges::find(post->Responses, emoticonId, &PhotoResponse::EmoticonId);
        State().Resolve<ResponseTapped>()->Dispatch(
            post, own == post->Responses.end() ? PhotoResponse{.EmoticonId = emoticonId} : *own);
    }
    void AnswerResponses(bool success) {
        // The list is swapped for an empty one before the callbacks run. A callback that sends
        // another request then adds to the new list, not to the one being walked, and nothing is
        // answered twice.
        for (auto& each : std::exchange(feeds->responses, {})) each.OnDone.Fire(success);
    }

    GameStateModel& GameState() { return *Holder<GameStateModel>().Get(); }
    LikeStatus& Likes() { return *root->Resolve<LikeStatus>(); }

    const std::shared_ptr<HeldFeeds> feeds = std::make_shared<HeldFeeds>();
    std::vector<std::shared_ptr<PhotoPostModel>> updated;
};

// Sorted by emoticon id, so the checks do not depend on where a command inserts an entry.
auto Responses(const PhotoPostModel& post) {
    std::vector<std::pair<int, int>> amounts;
    for (const PhotoResponse& each : post.Responses) amounts.emplace_back(each.EmoticonId, each.Amount);
    std::ranges::sort(amounts);
    return amounts;
}

// Emoticon 1 starts at 3. The first click makes it 4, the second takes it back to 3 and sets the
// own id to -1, the third gives it again, and the fourth moves the response, so 1 drops to 3 and 2
// enters with 1.
TEST_F(LikesTest, AClickGivesMovesOrWithdrawsTheOwnResponse) {
    Enter<ProcessResponseClickedCommand>();
    const auto post = Post(42, {{.EmoticonId = 1, .Amount = 3}});
    Click(post, 1);
    EXPECT_THAT(Responses(*post), ElementsAre(std::pair(1, 4)));
    EXPECT_EQ(post->OwnResponseEmoticonId, 1);
    Click(post, 1);
    EXPECT_THAT(Responses(*post), ElementsAre(std::pair(1, 3)));
    EXPECT_EQ(post->OwnResponseEmoticonId, -1);
    Click(post, 1);
    Click(post, 2);
    EXPECT_THAT(Responses(*post), ElementsAre(std::pair(1, 3), std::pair(2, 1)));
    EXPECT_EQ(post->OwnResponseEmoticonId, 2);

    // Each click is shown at once, and sends one request.
    EXPECT_THAT(updated, ElementsAre(post, post, post, post));
    std::vector<std::pair<int, int>> sent;
    for (const auto& each : feeds->responses) sent.emplace_back(each.PicId, each.EmoticonId);
    // The move from 1 to 2 goes out as one request with the new emoticon, with no withdrawal
    // before it.
    EXPECT_THAT(sent, ElementsAre(std::pair(42, 1), std::pair(42, -1), std::pair(42, 1), std::pair(42, 2)));

    // A failure undoes nothing, and a count never falls below zero.
    AnswerResponses(false);
    EXPECT_EQ(post->OwnResponseEmoticonId, 2);
    const auto odd = Post(7);
    // The post claims an own response 4 that its empty list does not hold. Moving to 0 therefore
    // has nothing to lower: no entry for 4 appears, and 0 starts at 1.
    odd->OwnResponseEmoticonId = 4;
    Click(odd, 0);
    EXPECT_THAT(Responses(*odd), ElementsAre(std::pair(0, 1)));
}

TEST_F(LikesTest, OnlyAResponseGivenWhereThereWasNoneIsCounted) {
    Enter<ProcessResponseClickedCommand>();
    const auto first = Post(1);
    const auto second = Post(2);
    Click(first, 0);
    // Changed before the portal answered the first: that answer still counts, this one does not.
    Click(first, 3);
    AnswerResponses(true);
    EXPECT_EQ(GameState().PixwellReactsGiven, 1);
    // A second click on 3 withdraws it. Of the next two answers just the one for the second post
    // counts, which takes the total from 1 to 2.
    Click(first, 3);
    Click(second, 4);
    AnswerResponses(true);
    EXPECT_EQ(GameState().PixwellReactsGiven, 2);
    // The first post has no response again, so a success would count here; the failed answer
    // leaves the total at 2.
    Click(first, 1);
    AnswerResponses(false);
    EXPECT_EQ(GameState().PixwellReactsGiven, 2);
}

// Two requests are open together and are answered in reverse order with different results. Each
// callback has to carry its own post, because a command that remembered the latest tap would
// report post 6 as liked.
TEST_F(LikesTest, AFavouriteAnswersForItsOwnPost) {
    Enter<LikePhonePostCommand>();
    std::vector<std::shared_ptr<PhotoPostModel>> liked;
    int failed = 0;
    root->Resolve<LikePhotoSuccessfulEvent>()->AddListener(
        this, [&](std::shared_ptr<PhotoPostModel> post) { liked.push_back(post); });
    root->Resolve<LikePhotoFailedEvent>()->AddListener(this, [&] { ++failed; });
    const auto first = Post(5);
    const auto second = Post(6);
    Tap(first);
    Tap(second);
    ASSERT_THAT(feeds->likes, SizeIs(2));
    EXPECT_EQ(feeds->likes[0].first, 5);
    feeds->likes[1].second.Fire(false);
    feeds->likes[0].second.Fire(true);
    EXPECT_THAT(liked, ElementsAre(first));
    EXPECT_EQ(failed, 1);
}

// Three objects share id 5, as when one photo arrives through several feeds. Tapping one marks the
// other two and puts the tapped object in front of post 3 in LikedFeed.
TEST_F(LikesTest, AFavouriteMarksTheVisitsCopiesAndCountsAnOwnPostOnce) {
    Enter<FavoritePhotoInLocalFeedsCommand>();
    const auto liked = Post(5);
    const auto inWorld = Post(5);
    const auto own = Post(5);
    Phone().Feed = {Post(4), inWorld};
    Phone().PersonalFeed = {own};
    Phone().LikedFeed = {Post(3)};
    Tap(liked);
    Tap(liked);
    EXPECT_TRUE(inWorld->IsLiked);
    EXPECT_TRUE(own->IsLiked);
    EXPECT_EQ(Phone().LikedFeed.front(), liked);
    ASSERT_THAT(GameState().PersonalPhotoLikes, SizeIs(1));
    // Post 5 is in PersonalFeed, which makes it the player's own and worth counting; the second
    // tap adds nothing.
    EXPECT_EQ(GameState().PersonalPhotoLikes[0].LikeCount, 1);

    // Someone else's post leaves the saved counts alone.
    Tap(Post(9));
    EXPECT_THAT(GameState().PersonalPhotoLikes, SizeIs(1));
}

TEST_F(LikesTest, NewFavouritesAreTheGrowthSinceLastSeen) {
    GameState().PersonalPhotoLikes = {{.Id = 5, .LikeCount = 1}, {.Id = 8, .LikeCount = 4}};
    Holder<LoginModel>().Get()->PostLike = {
        {.picID = 5, .count = 3}, {.picID = 6, .count = 2}, {.picID = 8, .count = 3}};
    // A leftover value, to show that the command assigns the sum and does not add to it.
    Likes().NewLikes = 9;
    EXPECT_TRUE(Run<SetLikeStatusCommand>());
    // Post 5 grew from 1 to 3, post 6 was not stored yet and brings its full 2, and post 8 fell
    // from 4 to 3, which lowers the sum.
    EXPECT_EQ(Likes().NewLikes, 2 + 2 - 1);
    std::vector<std::pair<int, int>> stored;
    for (const auto& each : GameState().PersonalPhotoLikes) stored.emplace_back(each.Id, each.LikeCount);
    // Known posts keep their place and take the portal's count, even a lower one; the new post
    // goes to the end.
    EXPECT_THAT(stored, ElementsAre(std::pair(5, 3), std::pair(8, 3), std::pair(6, 2)));
    // Counted again, nothing is new.
    EXPECT_TRUE(Run<SetLikeStatusCommand>());
    EXPECT_EQ(Likes().NewLikes, 0);
    // With no counts from the portal the leftover 4 must still be reset.
    Holder<LoginModel>().Get()->PostLike.clear();
    Likes().NewLikes = 4;
    EXPECT_TRUE(Run<SetLikeStatusCommand>());
    EXPECT_EQ(Likes().NewLikes, 0);
}

TEST_F(LikesTest, OnlyTheOldFavouriteFilesAreRemovedAndOnlyOnce) {
    const auto file = [](std::string name) { return Path(UserFiles::TEXTURE_FOLDER) / name; };
    // Just the first name is the user's name, an underscore and digits. The others differ by
    // letters and a suffix, by the billboard's name, by a longer user name, and by a user name
    // that itself begins with "rosa_".
    for (const char* name :
         {"rosa_12.png", "rosa_3f2a9c1e-wall.png", "rosa_billboard.png", "rosanna_12.png", "rosa_x_12.png"}) {
        ASSERT_TRUE(UserFiles::Write(file(name), "png"));
    }
    EXPECT_TRUE(Run<RemoveLocalFavoritesCommand>());
    EXPECT_FALSE(UserFiles::Exists(file("rosa_12.png")));
    for (const char* kept : {"rosa_3f2a9c1e-wall.png", "rosa_billboard.png", "rosanna_12.png", "rosa_x_12.png"}) {
        EXPECT_TRUE(UserFiles::Exists(file(kept))) << kept;
    }
    EXPECT_TRUE(GameState().LocalFavoritesDeleted);
    // This name fits the pattern as well, so its survival shows that LocalFavoritesDeleted stops
    // the second run.
    ASSERT_TRUE(UserFiles::Write(file("rosa_13.png"), "png"));
    EXPECT_TRUE(Run<RemoveLocalFavoritesCommand>());
    EXPECT_TRUE(UserFiles::Exists(file("rosa_13.png")));
}

class BillboardTest : public LikesTest {
public:
    // Members are initialised before the constructor body runs, so the shelter exists by the time
    // its address is added.
    BillboardTest() { root->Bind<Refs<IAbri>>().Add(&shelter); }

    Shelter& shelter = SceneObject::Create("Shelter").AddComponent<Shelter>();
};

TEST_F(BillboardTest, ARefreshIsDueAfterSixHours) {
    const int now = TimestampHelper::GetTimeStamp();
    // The stored picture is 4 by 4 and the downloaded one 8 by 2, so their sizes tell them apart
    // later.
    const Picture stored(4, 4, kBlackPixel);
    ASSERT_TRUE(PersistentTextureHelper::StoreTexture2D(stored, "rosa_billboard"));

    // An age of exactly 21600 seconds, six hours, still counts as fresh: the stored picture is
    // shown with no request. One second more makes the refresh due.
    GameState().lastBillboardRefreshTime = now - 21600;
    EXPECT_TRUE(Run<DownloadBillboardCommand>());
    EXPECT_THAT(feeds->billboards, IsEmpty());
    ASSERT_THAT(shelter.shown, SizeIs(1));
    EXPECT_EQ(shelter.shown[0]->Size(), Vec2(4, 4));

    // A failed download keeps the file and the time, and shows nothing.
    GameState().lastBillboardRefreshTime = now - 21601;
    // False means that the chain is waiting for the portal. ChainWentOn then shows that the answer
    // released it, after a failure too.
    EXPECT_FALSE(Run<DownloadBillboardCommand>());
    ASSERT_THAT(feeds->billboards, SizeIs(1));
    std::exchange(feeds->billboards, {})[0].Fire(false, nullptr);
    EXPECT_TRUE(ChainWentOn());
    EXPECT_EQ(GameState().lastBillboardRefreshTime, now - 21601);
    EXPECT_THAT(shelter.shown, SizeIs(1));

    // The failure left the old time in place, so the next run asks again.
    EXPECT_FALSE(Run<DownloadBillboardCommand>());
    const auto fresh = std::make_shared<Texture>(Picture(8, 2, kWhitePixel));
    std::exchange(feeds->billboards, {})[0].Fire(true, fresh);
    EXPECT_TRUE(ChainWentOn());
    EXPECT_GE(GameState().lastBillboardRefreshTime, now);
    EXPECT_EQ(shelter.shown.back(), fresh);
    // The width of 8 proves that the file was overwritten. A missing file gives a default Picture,
    // and the check fails.
    EXPECT_EQ(PersistentTextureHelper::LoadTexture2D("rosa_billboard").value_or(Picture()).Width(), 8);
}

}  // namespace
}  // namespace wf
