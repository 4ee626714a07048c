/*
 * Names the fields of photo records and decides which photo hunts count at the moment. IsActive
 * accepts a hunt only if IsSound does, and both functions over lists ask IsActive, so they pass
 * over unsound hunts. The clock is read anew for each hunt, so an answer can change at midnight.
 */
#include "gamedata/records/photo_models.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "gamedata/xml/xml_text.h"

namespace wf {

void PersonalPhotoModel::Describe(Fields& f) {
    f("Id", Id);
    f("LikeCount", LikeCount);
}

void PhotoHuntModel::LocalizedDescription::Describe(Fields& f) {
    f("Tag", Tag);
    f("Title", Title);
    f("Description", Description);
}

void PhotoHuntModel::LocalizedDescriptions::Describe(Fields& f) {
    f("English", English);
    f("Spanish", Spanish);
    f("German", German);
    f("French", French);
    f("Dutch", Dutch);
}

void PhotoHuntModel::Describe(Fields& f) {
    f("Id", Id);
    f("Date", Date);
    f("Duration", Duration);
    f("ExperiencePointsReward", ExperiencePointsReward);
    f("LocationId", LocationId);
    f("Descriptions", Descriptions);
    f("PostedPhotoId", PostedPhotoId);
    f("IsRewardRedeemed", IsRewardRedeemed);
    f("Seen", Seen);
}

bool PhotoHuntModel::IsActive() const {
    using std::chrono::days;
    // Whole days are compared, so the time of day has no effect. A hunt of Duration 2 that starts
    // on the 10th at 18:00 is active on the 10th, 11th and 12th, from the first midnight on.
    const days sinceStart = floor<days>(Clock::LocalNow()) - floor<days>(Date);
    return IsSound() && sinceStart >= days(0) && sinceStart <= days(Duration);
}

bool PhotoHuntModel::IsSound() const {
    using namespace std::chrono;
    // In days, which hold any int: the clock's own microseconds would overflow.
    const local_days last = floor<days>(Date) + days(Duration);
    // The default date, the first day of year 1, stands for a hunt without a start.
    return Date != PhotoHuntModel().Date && Duration >= 0 && ExperiencePointsReward >= 0 &&
           last <= local_days(year(9999) / December / 31);
}

std::shared_ptr<PhotoHuntModel> PhotoHuntThatCountsNow(const std::vector<std::shared_ptr<PhotoHuntModel>>& hunts) {
    for (const auto& hunt : hunts) {
        if (hunt && hunt->IsActive()) return hunt;
    }
    return nullptr;
}

bool PhotoHuntsHaveNews(const std::vector<std::shared_ptr<PhotoHuntModel>>& hunts) {
    return std::ranges::any_of(hunts, [](const auto& hunt) {
        // The null check must come first. A seen hunt without a posted photo is no news.
        return hunt && hunt->IsActive() && (!hunt->Seen || (hunt->IsCompleted() && !hunt->IsRewardRedeemed));
    });
}

}  // namespace wf
