#pragma once

#include <string>

#include "gamedata/libraries/dialog_key_reference.h"
#include "guides/guardians/guardian_view.h"

namespace wf {

/// A standard guardian written in one line of content: its nodes say the initial dialog first, the return dialog once
/// that was completed, the page dialog once the page is found and the all-pages dialog once every page of the block is.
/// The nodes and their conditions are made as it is created.
class GuardianTemplateView : public GuardianView {
public:
    static constexpr std::string_view CONDITION_NAME = "Conditions";
    static constexpr std::string_view GUARDIAN_NAME = "Guardian";
    static constexpr std::string_view FOUND_ALL_PAGES_NAME = "FoundAllPagesInBlock";
    static inline const Vec3 DEFAULT_PROMPT_LOCATION{0, 2.9f, 0};

    void Describe(Fields& f) override;

    /// Makes the nodes, and the child "Conditions" that holds their conditions, anew.
    void GenerateTemplateGuardian();
    /// Places "PromptLocation" above the head, facing back the way the guardian looks.
    void SpawnDefaultPromptLocation();

private:
    void PrepareNodes() override;

    DialogKeyReference initialDialogKey;
    DialogKeyReference returnDialogKey;
    DialogKeyReference pageFoundDialogKey;
    std::string pageKey;
    DialogKeyReference foundAllPagesInBlockDialogKey;
    Handle<SceneObject> conditionParent;
};

}  // namespace wf
