#include <fmt/format.h>

#include "content-check/rules.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/template.h"
#include "gamedata/libraries/dialog_libraries.h"
#include "gamedata/xml/internal_xml_helper.h"
#include "guides/guardians/guardian_template_view.h"

// A guardian's default dialog, and the talk clips that dialogs name. Scenes are looked at asleep, so a standard
// guardian's nodes, which it makes as it wakes, are not among those looked at.
namespace wf {
namespace {

constexpr std::string_view kDialogs = "Dialogs/dialog-library";
constexpr int kBasicIdles = 3;

void Require(bool holds, const SceneObject& object, std::string_view fault) {
    if (!holds) Log::Error("{}: {}", object.HierarchyPath(), fault);
}

/// The first node is the default, which speaks when no later one holds; with conditions of its own, a guardian may
/// be left with nothing to say.
void CheckFirstNode(const GuardianView& guardian) {
    const std::vector<DialogNode>& nodes = guardian.DialogNodes();
    Require(nodes.empty() || nodes.front().Conditions.empty(), guardian.Object(),
            fmt::format("First Dialog Node of {} is the default dialog and will ignore conditions.",
                        guardian.Object().Name()));
}

void GuardiansSpeakFirstByDefault() {
    for (const std::string& path : Resources::List<Template>("Scenes")) {
        if (!path.starts_with("Scenes/Logic ")) continue;
        const auto source = Resources::Load<Template>(path);
        const Ptr<SceneObject> scene = source ? source->InstantiateAsleep() : nullptr;
        if (!scene) continue;  // the city rules report it
        scene->SetName(path);
        for (const GuardianView* guardian : scene->GetComponentsInChildren<GuardianView>(Inactive::Include)) {
            CheckFirstNode(*guardian);
        }
        scene->Destroy();
    }
}
WF_CONTENT_RULE(GuardiansSpeakFirstByDefault);

/// A talk clip that a figure lacks is skipped in silence, so a misspelt one would only leave the guardian idling.
void TalkClipsExist() {
    const auto dialogs = InternalXMLHelper::LoadInternalData<DialogLibraryModel>(std::string(kDialogs));
    if (!dialogs) return;
    for (const GuardianPhase phase :
         {GuardianPhase::Disruption, GuardianPhase::Disillusionment, GuardianPhase::Discovery}) {
        const std::string path = "Guardians/" + ToText(phase) + "Guardian";
        const auto source = Resources::Load<Template>(path);
        const Ptr<SceneObject> figure = source ? source->InstantiateAsleep() : nullptr;
        if (!figure) {
            Log::Error("{}: the figure of the {} guardians does not load", path, ToText(phase));
            continue;
        }
        figure->SetName(path);
        Animator* animator = figure->GetComponentInChildren<Animator>(Inactive::Include).Get();
        for (const DialogModel& dialog : dialogs->DialogModels) {
            for (const DialogSentence& sentence : dialog.Sentences) {
                if (!sentence.GuardianAnimation || sentence.GuardianAnimation->empty()) continue;
                for (int idle = 1; idle <= kBasicIdles; ++idle) {
                    const std::string clip = fmt::format("Basic Idle {} {}", idle, *sentence.GuardianAnimation);
                    Require(animator && animator->Clip(clip), *figure,
                            fmt::format("the dialog {} asks for the clip '{}'", dialog.DialogKey, clip));
                }
            }
        }
        figure->Destroy();
    }
}
WF_CONTENT_RULE(TalkClipsExist);

}  // namespace
}  // namespace wf
