#pragma once

#include "framework/core/context.h"

// Each of these states shows one form for a part of the account's profile. The back key cancels it.
namespace wf {

/// The date of birth. Its parent ends it, on `UpdateInfoProcessFinishedEvent` or `CancelUpdateProfileEvent`.
class UpdateProfileContext : public Context {
    void SetBindings() override;
};

/// Removes itself on `UpdateNicknameProcessFinishedEvent` and `CancelNicknameEvent`.
class NicknameContext : public Context {
    void SetBindings() override;
};

/// Its parent ends it, on `UpdateStudyCodeProcessFinishedEvent` or `CancelStudyCodeTapEvent`.
class StudyCodeContext : public Context {
    void SetBindings() override;
};

/// Removes itself when saved or cancelled. It hides the general buttons and leaves showing them to its parent.
class HospitalContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
