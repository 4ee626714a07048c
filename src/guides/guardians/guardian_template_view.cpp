#include "guides/guardians/guardian_template_view.h"

#include "engine/scene/scene_object.h"
#include "gamedata/libraries/dialog_conditions.h"
#include "journal/triggers/page_conditions.h"

namespace wf {

WF_COMPONENT(GuardianTemplateView);

void GuardianTemplateView::Describe(Fields& f) {
    GuardianView::Describe(f);
    f("initialDialogKey", initialDialogKey);
    f("returnDialogKey", returnDialogKey);
    f("pageFoundDialogKey", pageFoundDialogKey);
    f("pageKey", pageKey);
    f("foundAllPagesInBlockDialogKey", foundAllPagesInBlockDialogKey);
}

void GuardianTemplateView::PrepareNodes() {
    GenerateTemplateGuardian();
    if (!Object().Find(PROMPT_LOCATION_NAME)) SpawnDefaultPromptLocation();
}

void GuardianTemplateView::GenerateTemplateGuardian() {
    if (const Ptr<SceneObject> old = Object().Find(CONDITION_NAME)) old->Destroy();
    conditionParent = nullptr;

    std::vector<std::string>& animations = EditPossibleAnimations();
    if (animations.empty()) animations = {"Basic Idle 1", "Basic Idle 2", "Basic Idle 3"};

    std::vector<DialogNode>& nodes = EditDialogNodes();
    nodes.clear();
    if (!returnDialogKey.empty() || !pageFoundDialogKey.empty() || !foundAllPagesInBlockDialogKey.empty())
        conditionParent = &SceneObject::Create(std::string(CONDITION_NAME), &Object());

    // Conditions made here are woken with the scene and injected with it.
    if (!initialDialogKey.empty()) nodes.push_back({initialDialogKey, {}});
    if (!returnDialogKey.empty()) {
        SceneObject& holder = SceneObject::Create("", conditionParent.Get());
        DialogKeyCondition& completed = holder.AddComponent<DialogKeyCondition>();
        completed.Set(initialDialogKey, 1, DialogConditionRequirement::countIsMinimal);
        completed.SetName();
        nodes.push_back({returnDialogKey, {&completed}});
    }
    if (!pageFoundDialogKey.empty()) {
        SceneObject& holder = SceneObject::Create("", conditionParent.Get());
        PageKeyCondition& found = holder.AddComponent<PageKeyCondition>();
        found.PageKey(pageKey);
        found.SetName();
        nodes.push_back({pageFoundDialogKey, {&found}});
    }
    if (!foundAllPagesInBlockDialogKey.empty()) {
        SceneObject& holder = SceneObject::Create(std::string(FOUND_ALL_PAGES_NAME), conditionParent.Get());
        nodes.push_back({foundAllPagesInBlockDialogKey, {&holder.AddComponent<CollectedAllPagesInBlockCondition>()}});
    }
}

void GuardianTemplateView::SpawnDefaultPromptLocation() {
    Ptr<SceneObject> prompt = Object().Find(PROMPT_LOCATION_NAME);
    if (!prompt) prompt = &SceneObject::Create(std::string(PROMPT_LOCATION_NAME), &Object());
    prompt->SetParent(&Object());
    prompt->SetLocalPosition(DEFAULT_PROMPT_LOCATION);
    prompt->SetRotation(Object().Rotation() * AngleAxis(180, kUp));
}

}  // namespace wf
