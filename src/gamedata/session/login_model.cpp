/*
 * Field names for storing a PostLike, and text summaries of the login state for debugging.
 */
#include "gamedata/session/login_model.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "gamedata/build/build_parameters.h"

namespace wf {

void PostLike::Describe(Fields& f) {
    f("FeedID", FeedID);
    f("picID", picID);
    f("count", count);
}

std::string LoginModel::ToString() const {
    // An unset text prints like an empty one. PostLike here is the list member, which hides the
    // struct of that name.
    return fmt::format(
        "{} {}\nBackend error: {}\nLikes: {}\nDate of birth: {}/{}/{}\nIllness: {}\nHospital: {}\nPersonal URL: {}\n"
        "Secret question: {}\nDefault feed: {}\nPlayer title: {}",
        ToText(Status), Username, BackendError, PostLike.size(), Profile.BirthDay.value_or(""),
        Profile.BirthMonth.value_or(""), Profile.BirthYear.value_or(""), Profile.Illness.value_or(""),
        Profile.HospitalID.value_or(""), Profile.PersonalURL.value_or(""), Profile.SecretQuestion.value_or(""),
        Profile.DefaultFeed.value_or(""), Profile.PlayerTitle);
}

void UserLoginStatus::Log() const {
    // Before a double colon the compiler skips functions, so Log here is the logger and not this
    // method.
    if (BuildParameters::DebugBuild()) Log::Info("{} {} {} {}", Email, Username, HospitalID.value_or(""), FailMessage);
}

}  // namespace wf
