/*
 * Lets other code drive the four profile forms without knowing their classes. Calls only go into a
 * form, to show a value, a list, a busy state or a failure; what the player enters leaves by
 * signals.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/ui/ui_view.h"

namespace wf {

struct HospitalModel;

/// The form for the date of birth.
class IUpdateProfileUI : public virtual IUIView {
public:
    virtual void SetProcessingVisible(bool visible) = 0;
};

class INicknameUI : public virtual IUIView {
public:
    virtual void SetCurrentNickname(const std::string& nickname) = 0;
    virtual void ShowFailedWarning() = 0;
};

class IStudyCodeUI : public virtual IUIView {
public:
    virtual void SetCurrentStudyCode(const std::string& code) = 0;
    // False also matters: it reports an available code.
    virtual void SetStudyCodeUnavailableWarningVisible(bool unavailable) = 0;
    virtual void ShowFailedWarning() = 0;
};

class IHospitalUI : public virtual IUIView {
public:
    virtual void SetHospitals(const std::vector<HospitalModel>& hospitals) = 0;
    virtual void SetLoadingVisible(bool visible) = 0;
};

}  // namespace wf
