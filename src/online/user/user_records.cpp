#include "online/user/user_records.h"

#include "engine/core/fields.h"

namespace wf {

UserProfileModel UserProfileModel::From(const UserProfile& profile) {
    return {.birthMonth = profile.BirthMonth,
            .birthDay = profile.BirthDay,
            .birthYear = profile.BirthYear,
            .location = "",
            .hospital = profile.HospitalID,
            .illness = profile.Illness,
            .personalURL = profile.PersonalURL,
            .passwordRecoveryQuestion = profile.SecretQuestion,
            .passwordRecoveryAnswer = profile.SecretAnswer,
            .defaultFeed = profile.DefaultFeed,
            .studyCode = profile.StudyCode,
            .nickname = profile.Nickname,
            .playerTitle = profile.PlayerTitle,
            .IsFetched = profile.IsFetched};
}

UserProfile UserProfileModel::ToProfile() const {
    return {.Nickname = nickname,
            .HospitalID = hospital,
            .Illness = illness,
            .BirthDay = birthDay,
            .BirthMonth = birthMonth,
            .BirthYear = birthYear,
            .SecretQuestion = passwordRecoveryQuestion,
            .SecretAnswer = passwordRecoveryAnswer,
            .PersonalURL = personalURL,
            .DefaultFeed = defaultFeed,
            .StudyCode = studyCode,
            .PlayerTitle = playerTitle,
            .IsFetched = IsFetched};
}

void UserProfileModel::Describe(Fields& f) {
    f("birthMonth", birthMonth);
    f("birthDay", birthDay);
    f("birthYear", birthYear);
    f("location", location);
    f("hospital", hospital);
    f("illness", illness);
    f("personalURL", personalURL);
    f("passwordRecoveryQuestion", passwordRecoveryQuestion);
    f("passwordRecoveryAnswer", passwordRecoveryAnswer);
    f("defaultFeed", defaultFeed);
    f("studyCode", studyCode);
    f("nickname", nickname);
    f("playerTitle", playerTitle);
}

void HospitalModel::Describe(Fields& f) {
    f("id", id);
    f("country", country);
    f("state", state);
    f("name", name);
}

}  // namespace wf
