#pragma once

#include <optional>
#include <string>

#include "gamedata/session/login_model.h"

// What the user service exchanges with the portal. The fields are named as the JSON names them.
namespace wf {

class Fields;

/// The profile as the portal stores it. To change one, start from `From(login.Profile)`.
struct UserProfileModel {
    std::optional<std::string> birthMonth, birthDay, birthYear;
    std::optional<std::string> location, hospital, illness, personalURL;
    std::optional<std::string> passwordRecoveryQuestion, passwordRecoveryAnswer;
    std::optional<std::string> defaultFeed, studyCode, nickname;
    int playerTitle = 0;
    /// As `UserProfile::IsFetched`; not part of the JSON.
    bool IsFetched = false;

    static UserProfileModel From(const UserProfile& profile);
    UserProfile ToProfile() const;

    void Describe(Fields& f);
};

struct HospitalModel {
    std::string id, country, state, name;

    void Describe(Fields& f);
};

}  // namespace wf
