/*
 * Builds a guardian's dialog nodes from a handful of keys given in content. Before the base class
 * makes the figure, the nodes are rebuilt together with a child that holds their condition
 * components, and a prompt location is added if there is none. The order of the nodes carries
 * meaning, as the last one whose conditions hold is spoken.
 */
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

// Called from the base class's `Awake` before it copies the node list; nodes made later would not
// be in that copy.
void GuardianTemplateView::PrepareNodes() {
    GenerateTemplateGuardian();
    if (!Object().Find(PROMPT_LOCATION_NAME)) SpawnDefaultPromptLocation();
}

void GuardianTemplateView::GenerateTemplateGuardian() {
    if (const Ptr<SceneObject> old = Object().Find(CONDITION_NAME)) old->Destroy();
    conditionParent = nullptr;

    std::vector<std::string>& animations = EditPossibleAnimations();
    // Names given in content win. These defaults contain "Basic", so the guardian uses its appear
    // clip before idling.
    if (animations.empty()) animations = {"Basic Idle 1", "Basic Idle 2", "Basic Idle 3"};

    const std::string& initial = initialDialogKey.DialogKey;
    const std::string& back = returnDialogKey.DialogKey;
    const std::string& page = pageFoundDialogKey.DialogKey;
    const std::string& all = foundAllPagesInBlockDialogKey.DialogKey;
    std::vector<DialogNode>& nodes = EditDialogNodes();
    nodes.clear();
    // The initial node has no conditions, so a guardian with that key alone needs no holder.
    if (!back.empty() || !page.empty() || !all.empty())
        conditionParent = &SceneObject::Create(std::string(CONDITION_NAME), &Object());

    // Conditions made here are woken with the scene and injected with it.
    if (!initial.empty()) nodes.push_back({initial, {}});
    if (!back.empty()) {
        SceneObject& holder = SceneObject::Create("", conditionParent.Get());
        DialogKeyCondition& completed = holder.AddComponent<DialogKeyCondition>();
        completed.Set(initial, 1, DialogConditionRequirement::countIsMinimal);
        completed.SetName();
        nodes.push_back({back, {&completed}});
    }
    // Pushed after the return node, so with both conditions met the page dialog is the one spoken.
    if (!page.empty()) {
        SceneObject& holder = SceneObject::Create("", conditionParent.Get());
        PageKeyCondition& found = holder.AddComponent<PageKeyCondition>();
        found.PageKey(pageKey);
        found.SetName();
        nodes.push_back({page, {&found}});
    }
    if (!all.empty()) {
        SceneObject& holder = SceneObject::Create(std::string(FOUND_ALL_PAGES_NAME), conditionParent.Get());
        nodes.push_back({all, {&holder.AddComponent<CollectedAllPagesInBlockCondition>()}});
    }
}

void GuardianTemplateView::SpawnDefaultPromptLocation() {
    // An existing child is moved instead of a second one being added.
    Ptr<SceneObject> prompt = Object().Find(PROMPT_LOCATION_NAME);
    if (!prompt) prompt = &SceneObject::Create(std::string(PROMPT_LOCATION_NAME), &Object());
    prompt->SetParent(&Object());
    prompt->SetLocalPosition(DEFAULT_PROMPT_LOCATION);
    prompt->SetRotation(Object().Rotation() * AngleAxis(180, kUp));
}

}  // namespace wf
