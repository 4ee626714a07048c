#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"

namespace wf {

class Fields;

/// The favourites that one of the player's own posts had when they were last counted.
struct PersonalPhotoModel {
    int Id = 0;
    int LikeCount = 0;

    void Describe(Fields& f);
};

struct PhotoHuntModel {
    static constexpr int kNone = -1;

    struct LocalizedDescription {
        std::optional<std::string> Tag, Title, Description;

        void Describe(Fields& f);
    };

    struct LocalizedDescriptions {
        std::optional<LocalizedDescription> English, Spanish, German, French, Dutch;

        void Describe(Fields& f);
    };

    int Id = 0;
    DateTime Date = std::chrono::local_days(std::chrono::year(1) / 1 / 1);  ///< The start, on the local clock.
    int Duration = 0;                                                       ///< In days.
    int ExperiencePointsReward = 0;
    int LocationId = kNone;
    std::optional<LocalizedDescriptions> Descriptions;
    int PostedPhotoId = kNone;
    bool IsRewardRedeemed = false;
    bool Seen = false;

    /// By the calendar, the first and the last day included.
    bool IsActive() const;
    bool IsInFuture() const { return Date > Clock::LocalNow(); }
    bool IsInPast() const { return !IsActive() && !IsInFuture(); }
    bool IsCompleted() const { return PostedPhotoId != kNone && !IsInFuture(); }
    bool IsLocationBased() const { return LocationId != kNone; }
    /// It has a start, lasts no fewer than zero days, ends within the calendar's years and rewards no less than
    /// nothing. Another hunt, of a damaged save or a strange answer, is neither listed nor planned.
    bool IsSound() const;

    void Describe(Fields& f);
};

/// The first active hunt in stored order, completed or not: the one that a photo, a location and a post belong to.
std::shared_ptr<PhotoHuntModel> PhotoHuntThatCountsNow(const std::vector<std::shared_ptr<PhotoHuntModel>>& hunts);
/// Some active hunt is unseen, or completed with its reward still waiting. A hunt that is over counts for nothing.
bool PhotoHuntsHaveNews(const std::vector<std::shared_ptr<PhotoHuntModel>>& hunts);

}  // namespace wf
