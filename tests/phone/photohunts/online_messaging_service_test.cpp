/*
 * Checks how the photo hunt list is requested and read, by running the service against a scripted
 * backend. A test registers to get a token, sets status and body with Answer, then waits for the
 * callback. The backend keeps the requests it received, so the query and the token can be checked
 * beside the parsed hunts.
 */
#include "phone/photohunts/online_messaging_service.h"

#include "gamedata/records/photo_models.h"
#include "support/game/online_test.h"

namespace wf {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kHunts = "GET /api/messaging/photohunts";

class OnlineMessagingServiceTest : public OnlineTest {
protected:
    // Await passes in the callback and returns what it was fired with: the success flag, then the
    // hunts.
    std::tuple<bool, PhotoHuntList> GetPhotoHunts() {
        return Await<bool, PhotoHuntList>([&](auto done) { service.GetPhotoHunts(done); });
    }

    OnlineMessagingService service;
};

TEST_F(OnlineMessagingServiceTest, ReadsAYearEitherSideWhateverTheCaseOfTheKeys) {
    // The query is derived from today, so the clock is fixed: 10 March 2026 must give 2025-03-10
    // to 2027-03-10.
    Clock::StepFrom(DateTime(std::chrono::local_days(std::chrono::year(2026) / 3 / 10)) + std::chrono::hours(8));
    EXPECT_FALSE(std::get<0>(GetPhotoHunts())) << "without a token";
    EXPECT_THAT(backend.Requests(kHunts), IsEmpty());

    Register();
    // The second hunt has no location, which must read as kNone, and its date ends in Z where the
    // first has no zone.
    Answer(kHunts, 200,
           R"([{"id": 7, "DATE": "2026-03-01T09:00:00", "duration": 7, "experiencePointsReward": 150,
                "locationId": 1, "descriptions": {"english": {"title": "The sign", "description": "Find it."}},
                "PostedPhotoId": 12, "IsRewardRedeemed": true, "Seen": true},
               {"Id": 8, "Date": "2026-04-01T00:00:00Z", "Duration": 3}])");
    const auto [success, hunts] = GetPhotoHunts();
    ASSERT_TRUE(success);
    ASSERT_THAT(hunts, SizeIs(2));
    const PhotoHuntModel& first = *hunts[0];
    EXPECT_EQ(first.Id, 7);
    EXPECT_EQ(first.Date, DateTime(std::chrono::local_days(std::chrono::year(2026) / 3 / 1)) + std::chrono::hours(9));
    EXPECT_EQ(first.Duration, 7);
    EXPECT_EQ(first.ExperiencePointsReward, 150);
    EXPECT_EQ(first.LocationId, 1);
    ASSERT_TRUE(first.Descriptions && first.Descriptions->English);
    EXPECT_EQ(first.Descriptions->English->Title, "The sign");
    // What the device marks is its own, whatever the portal says.
    EXPECT_EQ(first.PostedPhotoId, PhotoHuntModel::kNone);
    EXPECT_FALSE(first.IsRewardRedeemed);
    EXPECT_FALSE(first.Seen);
    EXPECT_EQ(hunts[1]->LocationId, PhotoHuntModel::kNone);

    const auto requests = backend.Requests(kHunts);
    // One request in total, as the call without a token sent nothing.
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].Query, "startDate=2025-03-10&endDate=2027-03-10");
    EXPECT_THAT(requests[0].Authorization, HasSubstr("Bearer "));

    // A hunt without a start, or whose days or reward no calendar or count could hold, is left out; the others stand.
    Answer(kHunts, 200,
           R"([{"Id": 1, "Date": "2026-03-01T00:00:00", "Duration": 2147483647},
               {"Id": 2, "Date": "2026-03-01T00:00:00", "Duration": -1},
               {"Id": 3, "Date": "2026-03-01T00:00:00", "Duration": 7, "ExperiencePointsReward": -2147483648},
               {"Id": 4, "Date": "9999-12-30T00:00:00", "Duration": 2},
               {"Id": 5, "Date": "2026-03-01T00:00:00", "Duration": 7, "ExperiencePointsReward": 2147483647},
               {"Id": 6, "Duration": 7}, {"PicID": 1, "Nickname": "not a hunt at all"}])");
    // Of the seven entries only hunt 5 stands. Hunt 4 would end two days after 30 December 9999,
    // in the year 10000, while the largest int is still a valid reward.
    const auto [soundSuccess, sound] = GetPhotoHunts();
    EXPECT_TRUE(soundSuccess);
    ASSERT_THAT(sound, SizeIs(1));
    EXPECT_EQ(sound[0]->Id, 5);

    Answer(kHunts, 200, "[]");
    const auto [emptySuccess, none] = GetPhotoHunts();
    EXPECT_TRUE(emptySuccess);
    EXPECT_THAT(none, IsEmpty());
}

// An error answer may well be an empty list, which must not read as "no hunts".
TEST_F(OnlineMessagingServiceTest, AnythingButAListInAGoodAnswerFails) {
    Register();
    // A list fails under a bad status, and a bad body fails under 200. An Id of the wrong type
    // fails the whole answer, unlike the out-of-range values above, which cost just their own
    // hunt.
    const std::pair<int, const char*> cases[] = {
        {401, "[]"}, {500, "[]"},   {404, R"({"error": "no"})"},    {200, "<!DOCTYPE html>[]"},
        {200, "{}"}, {200, "null"}, {200, "[{\"Id\": \"seven\"}]"}, {200, "[{\"Id\": 1"},
        {200, ""}};
    for (const auto& [status, body] : cases) {
        Answer(kHunts, status, body);
        EXPECT_FALSE(std::get<0>(GetPhotoHunts())) << status << " " << body;
    }
    // With the backend stopped there is no status to judge by, and the callback must still report
    // failure.
    backend.Stop();
    EXPECT_FALSE(std::get<0>(GetPhotoHunts()));
}

}  // namespace
}  // namespace wf
