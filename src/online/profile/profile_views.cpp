/*
 * Builds the four profile forms on FormView: date of birth, nickname, study code and hospital.
 * Each view publishes itself through an injected reference in Initialize, makes its rows in
 * ConstructInputs, and turns submitting and cancelling into signals for other code to act on.
 * Answers come back through the interface methods. The nickname and study code forms turn busy by
 * themselves on submit and wait for such an answer, while the other two are set busy only from
 * outside.
 */
#include "online/profile/profile_views.h"

#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_panel.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/localization/localization_views.h"
#include "online/forms/form_view.h"
#include "online/profile/date_of_birth_input.h"
#include "online/profile/profile_signals.h"
#include "online/user/user_records.h"

namespace wf {
namespace {

// An upper bound for typing, not a demanded length: this view does not check for shorter codes.
constexpr int kStudyCodeLength = 20;
constexpr int kHospitalFilterLength = 20;
// Marks the placeholder that stands in the dropdown until the hospitals arrive. CanSubmit refuses
// it by this same constant.
constexpr std::string_view kLoadingID = "loading";

class UpdateProfileUIView : public FormView, public IUpdateProfileUI {
public:
    void Describe(Fields& f) override {
        FormView::Describe(f);
        f("animatedPanel", animatedPanel);
        f("dateOfBirthPrefab", dateOfBirthPrefab);
    }

    void Initialize() override {
        FormView::Initialize();
        // Comes after the base's Initialize, so nobody reaches the form through the reference
        // before its base is set up.
        updateProfileRef->Set(this);
    }

    void PopoutAndDestroy() override {
        // The panel is reached through this view, so it is told to leave before the view component
        // is removed.
        animatedPanel->PopOut(true);
        ViewHelper::RemoveViewComponent(*this);
    }

    void SetProcessingVisible(bool visible) override { SetBusy(visible); }

private:
    void ConstructInputs() override {
        ConstructSubText(Localized("hospital-optional-dateofbirth"));
        SceneObject& row = ConstructRow(dateOfBirthPrefab);
        // The row is made after this view was injected, so its captions are handed their texts here.
        for (TextLocalization* caption : row.GetComponentsInChildren<TextLocalization>()) {
            caption->UpdateText(*localizationModelRef->Get());
        }
        // Kept for CanSubmit and OnSubmit, which use it without a check, so the prefab must
        // contain a DateOfBirthInput.
        dateOfBirthInput = row.GetComponent<DateOfBirthInput>();
    }

    bool CanSubmit() const override { return dateOfBirthInput->ValidDateSelected(); }

    void OnSubmit() override {
        const DateOfBirthInput& date = *dateOfBirthInput;
        // Names the date fields only. Illness and HospitalID stay empty, which leaves them
        // unchanged in the profile.
        updateUserInfoTapEvent->Dispatch(
            {.DayBirth = date.Day(), .MonthBirth = date.Month(), .YearBirth = date.Year()});
    }

    void OnCancel() override { cancelUpdateProfileEvent->Dispatch(); }

    Inject<Ref<IUpdateProfileUI>> updateProfileRef{this, "updateProfileRef"};
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};
    Inject<UpdateUserInfoTapEvent> updateUserInfoTapEvent{this, "updateUserInfoTapEvent"};
    Inject<CancelUpdateProfileEvent> cancelUpdateProfileEvent{this, "cancelUpdateProfileEvent"};

    Handle<AnimatedPanel> animatedPanel;
    Asset<Template> dateOfBirthPrefab;
    Handle<DateOfBirthInput> dateOfBirthInput;
};

class NicknameUIView : public FormView, public INicknameUI {
public:
    void Describe(Fields& f) override {
        FormView::Describe(f);
        f("maxCharactersCount", maxCharactersCount);
    }

    void Initialize() override {
        FormView::Initialize();
        nicknameUIRef->Set(this);
        // The form is left by submitting it. The other way out appears once that has failed.
        cancelButton->Object().SetActive(false);
    }

    void SetCurrentNickname(const std::string& nickname) override { nicknameInput->SetText(nickname); }

    // Ends the busy state that OnSubmit began, so the player can try again, and shows the cancel
    // button that Initialize hid. Nothing in this class hides it again, so it stays for later
    // tries.
    void ShowFailedWarning() override {
        SetWarning(*warningLabel, "nickname-failed");
        SetBusy(false);
        cancelButton->Object().SetActive(true);
    }

private:
    void ConstructInputs() override {
        ConstructText(Localized("nickname-explanation-label"));
        nicknameInput = &ConstructLabel("nickname-input");
        nicknameInput->SetCharacterLimit(maxCharactersCount);
        warningLabel = &ConstructWarning();
    }

    void OnSubmit() override {
        // Clears the failure of an earlier try, which would otherwise stand there while the new
        // one is running.
        warningLabel->HideWarning();
        // Set before the dispatch: if a listener reports a failure at once, ShowFailedWarning must
        // be the last to touch the busy state, or the form would stay blocked.
        SetBusy(true);
        updateNicknameTapEvent->Dispatch(nicknameInput->GetText());
    }

    void OnCancel() override { cancelNicknameEvent->Dispatch(); }

    Inject<Ref<INicknameUI>> nicknameUIRef{this, "nicknameUIRef"};
    Inject<UpdateNicknameTapEvent> updateNicknameTapEvent{this, "updateNicknameTapEvent"};
    Inject<CancelNicknameEvent> cancelNicknameEvent{this, "cancelNicknameEvent"};

    // Filled through Describe. ConstructInputs passes it on once, so a later change does not reach
    // the field.
    int maxCharactersCount = 0;
    Handle<TextField> nicknameInput;
    Handle<UserWarningLabel> warningLabel;
};

class StudyCodeUIView : public FormView, public IStudyCodeUI {
public:
    void Initialize() override {
        FormView::Initialize();
        studyCodeUIRef->Set(this);
    }

    void SetCurrentStudyCode(const std::string& code) override { codeInput->SetText(code); }

    // Takes both answers to a submitted code. True gives the form back for another code, while
    // false leaves it busy until the storing has ended, for instance in ShowFailedWarning.
    void SetStudyCodeUnavailableWarningVisible(bool unavailable) override {
        SetWarning(*warningLabel, unavailable ? "register-studycode-warning" : "");
        // An available code has still to be stored.
        if (unavailable) SetBusy(false);
    }

    void ShowFailedWarning() override {
        // Shares its text key with the nickname form, so a change to that text shows in both.
        SetWarning(*warningLabel, "nickname-failed");
        SetBusy(false);
    }

private:
    void ConstructInputs() override {
        warningLabel = &ConstructWarning();
        ConstructSubText(Localized("register-studycode-label"));
        codeInput = &ConstructLabel("register-studycode");
        codeInput->SetCharacterLimit(kStudyCodeLength);
        ConstructSubText(Localized("register-studycode-information"));
    }

    void OnSubmit() override {
        warningLabel->HideWarning();
        // Busy before the dispatch, as in the nickname form, so that an immediate answer can still
        // end it.
        SetBusy(true);
        updateStudyCodeTapEvent->Dispatch(codeInput->GetText());
    }

    void OnCancel() override { cancelStudyCodeTapEvent->Dispatch(); }

    Inject<Ref<IStudyCodeUI>> studyCodeUIRef{this, "studyCodeUIRef"};
    Inject<UpdateStudyCodeTapEvent> updateStudyCodeTapEvent{this, "updateStudyCodeTapEvent"};
    Inject<CancelStudyCodeTapEvent> cancelStudyCodeTapEvent{this, "cancelStudyCodeTapEvent"};

    Handle<TextField> codeInput;
    Handle<UserWarningLabel> warningLabel;
};

class HospitalUIView : public FormView, public IHospitalUI {
public:
    void Describe(Fields& f) override {
        FormView::Describe(f);
        f("dividerPrefab", dividerPrefab);
    }

    void Initialize() override {
        FormView::Initialize();
        hospitalUIRef->Set(this);
    }

    void SetHospitals(const std::vector<HospitalModel>& hospitals) override {
        FilterDropdown::Options options;
        // The id is what SelectedID gives back and what is submitted; the name is for the player
        // to read.
        for (const HospitalModel& hospital : hospitals) options.emplace_back(hospital.id, hospital.name);
        hospitalDropdown->SetOptions(options, Unconverted("hospital-name-filter"));
        // Emptied because the new options are unfiltered, and an old filter text above them would
        // not match the list.
        filterHospitalText->SetText("");
    }

    void SetLoadingVisible(bool visible) override { SetBusy(visible); }

private:
    void ConstructInputs() override {
        // Made before the filter field, whose callback is bound to this dropdown. Its single first
        // option is the loading placeholder.
        hospitalDropdown =
            &ConstructFilterDropdown({{std::string(kLoadingID), Unconverted("hospital-loading-all")}},
                                     Unconverted("hospital-name-filter"), Unconverted("hospital-not-found"));
        // Holds a plain pointer to the dropdown, so the dropdown must live as long as the field
        // can call it. The same callback serves both callback parameters of the field.
        const TextCallback filter{&*hospitalDropdown, &FilterDropdown::FilterOptions};
        filterHospitalText = &ConstructLabel("hospital-filter", filter, filter);
        filterHospitalText->SetCharacterLimit(kHospitalFilterLength);
        ConstructRow(dividerPrefab);
    }

    // An option being selected is not enough, as two of them are no hospitals. With the
    // placeholder selected, the ID equals "loading", so the second test fails and the form cannot
    // be submitted.
    bool CanSubmit() const override {
        const std::string id = hospitalDropdown->SelectedID();
        return hospitalDropdown->OptionSelected() && id != kLoadingID && id != FilterDropdown::notFoundID;
    }

    void OnSubmit() override {
        // Stored before the dispatch, so that listeners find the new hospital in the login status.
        // It also guarantees that the optional read on the next line has a value.
        userLoginStatus->HospitalID = hospitalDropdown->SelectedID();
        updateUserInfoTapEvent->Dispatch({.HospitalID = *userLoginStatus->HospitalID});
    }

    void OnCancel() override { cancelHospitalTapEvent->Dispatch(); }

    Inject<Ref<IHospitalUI>> hospitalUIRef{this, "hospitalUIRef"};
    Inject<UpdateUserInfoTapEvent> updateUserInfoTapEvent{this, "updateUserInfoTapEvent"};
    Inject<CancelHospitalTapEvent> cancelHospitalTapEvent{this, "cancelHospitalTapEvent"};
    Inject<UserLoginStatus> userLoginStatus{this, "userLoginStatus"};

    Asset<Template> dividerPrefab;
    Handle<FilterDropdown> hospitalDropdown;
    Handle<TextField> filterHospitalText;
};

}  // namespace

// These registrations have to stand in this file, since the unnamed namespace hides the four
// classes from all others.
WF_COMPONENT(UpdateProfileUIView);
WF_COMPONENT(NicknameUIView);
WF_COMPONENT(StudyCodeUIView);
WF_COMPONENT(HospitalUIView);

}  // namespace wf
