/*
 * Drives the feed service that works without a backend and pins down when each kind of request is
 * answered. Feeds come back empty, posts numbered and likes accepted after a delay, so simulated
 * time must be stepped before results are read. Featured photos, responses and billboards answer
 * inside the call, while a single image gets no answer. Results gather in locals captured by
 * reference, with the fixture as owner of the callbacks.
 */
#include "phone/photos/local_photo_feed_service.h"

#include "engine/render/texture.h"
#include "gamedata/session/login_model.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

class LocalFeedsTest : public EngineTest {
public:
    LocalPhotoFeedService feeds;
    LoginModel guest{.Status = LoginStatus::GUEST};
};

TEST_F(LocalFeedsTest, SlowAnswersComeWithinTwoSecondsAndAreEmpty) {
    std::vector<int> feedAnswers, postIds;
    int likes = 0;
    for (int i = 0; i < 20; ++i) {
        feeds.LoadFeed(guest, 1, {this, [&](bool success, PhotoPosts posts) {
                                      if (success && posts.empty()) feedAnswers.push_back(1);
                                  }});
        feeds.LoadHospitalFeed(guest, 1, 0, 10,
                               {this, [&](bool success, PhotoPosts) { feedAnswers.push_back(success); }});
        // A failed post is stored as -1, which the range check below rejects. The null post shows
        // that no picture is needed to get an answer.
        feeds.Post(guest, nullptr, {this, [&](bool success, int id) { postIds.push_back(success ? id : -1); }});
        feeds.Like(guest, 3, {this, [&](bool success) { likes += success; }});
    }
    StepSeconds(0.15);
    EXPECT_TRUE(feedAnswers.empty() && postIds.empty() && likes == 0);
    StepSeconds(1.9);
    // Twenty rounds of two feeds make 40 ones. A failed or filled LoadFeed adds nothing and a
    // failed hospital feed adds 0, so either spoils the comparison.
    EXPECT_EQ(feedAnswers, std::vector<int>(40, 1));
    EXPECT_EQ(likes, 20);
    EXPECT_THAT(postIds, Each(AllOf(Ge(0), Le(999))));
    // A callback without a caller behind it is passed over.
    feeds.LoadLikedImageFeed(guest, 1, 0, 10, {});
    feeds.Like(guest, 3, {});
    // Long enough for the delayed answers to come due with nobody to receive them.
    StepSeconds(2.1);
}

TEST_F(LocalFeedsTest, SomeAnswerInsideTheCallAndOneNever) {
    std::vector<std::string> answered;
    const auto photo = std::make_shared<PhotoPostModel>();
    feeds.LoadFeaturedFeed(guest, 0, 3, {this, [&](bool success, std::vector<FeaturePhotoModel> photos) {
                                             if (success && photos.empty()) answered.push_back("featured");
                                         }});
    // A failure adds an empty string, so the comparison below checks success as well as order.
    feeds.AddOrUpdateResponse(photo, 2, {this, [&](bool success) { answered.push_back(success ? "add" : ""); }});
    feeds.DeleteResponse(photo, {this, [&](bool success) { answered.push_back(success ? "delete" : ""); }});
    feeds.LoadBillboards(guest, {this, [&](bool success, std::shared_ptr<Texture> picture) {
                                     if (!success && !picture) answered.push_back("billboard");
                                 }});
    feeds.LoadSingleImage(guest, 4, 1,
                          {this, [&](bool, std::shared_ptr<PhotoPostModel>) { answered.push_back("single"); }});
    EXPECT_EQ(answered, (std::vector<std::string>{"featured", "add", "delete", "billboard"}));
    StepSeconds(5);
    EXPECT_EQ(answered.size(), 4u);
}

}  // namespace
}  // namespace wf
