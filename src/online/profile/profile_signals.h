#pragma once

#include <string>

#include "framework/core/signal.h"

namespace wf {

/// Changes to the profile. What is empty stays as it is.
struct UserInfo {
    std::string Illness{}, DayBirth{}, MonthBirth{}, YearBirth{}, HospitalID{};
};

class UpdateUserInfoTapEvent : public Signal<UserInfo> {};
class UpdateInfoProcessStartedEvent : public Signal<> {};
class UpdateInfoProcessFailedEvent : public Signal<> {};
class UpdateInfoProcessFinishedEvent : public Signal<> {};
class CancelUpdateProfileEvent : public Signal<> {};
class CancelHospitalTapEvent : public Signal<> {};
/// For testers, as if a guardian had led to the hospital choice and it was made; nothing answers it yet.
class FinishedTalkingToHospitalGuardianEvent : public Signal<> {};

class UpdateNicknameTapEvent : public Signal<std::string> {};
class UpdateNicknameProcessStartedEvent : public Signal<> {};
class UpdateNicknameProcessFailedEvent : public Signal<> {};
class UpdateNicknameProcessFinishedEvent : public Signal<> {};
class CancelNicknameEvent : public Signal<> {};

class UpdateStudyCodeTapEvent : public Signal<std::string> {};
class StudyCodeAvailableEvent : public Signal<std::string> {};
class StudyCodeUnavailableEvent : public Signal<> {};
class UpdateStudyCodeProcessStartedEvent : public Signal<> {};
class UpdateStudyCodeProcessFailedEvent : public Signal<> {};
class UpdateStudyCodeProcessFinishedEvent : public Signal<> {};
class CancelStudyCodeTapEvent : public Signal<> {};

}  // namespace wf
