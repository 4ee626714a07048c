/*
 * Fills the area title and the two side cards from the block status, the localized texts and the
 * camera. The commands read the current area without a null check, so one must be set before the
 * title is shown or the card texts are refreshed. They keep no results of their own: everything
 * goes straight to the views behind the refs.
 */
#include "world/signposts/signpost_commands.h"

#include "gamedata/libraries/dialog_libraries.h"
#include "gamedata/localization/localization_model.h"
#include "world/areas/area_statuses.h"
#include "world/areas/area_transition.h"
#include "world/camera/camera_status.h"
#include "world/hints/hints.h"
#include "world/signposts/signposts.h"

namespace wf {
namespace {

// Gives an empty string for an area without a group or a group without a name key.
std::string GroupName(const IArea& area, const LocalizationModel& localization) {
    const Ptr<IAreaGroup> group = area.AreaGroup();
    return group && !group->NameKey().empty() ? localization.GetText(group->NameKey()) : "";
}

// A missing neighbour outranks an obstruction: an obstructed transition with no area beyond it is
// a dead end.
TransitionAvailability AvailabilityOf(const IArea* neighbour, bool isObstructed) {
    if (!neighbour) return TransitionAvailability::DeadEnd;
    return isObstructed ? TransitionAvailability::Obstructed : TransitionAvailability::Accessable;
}

}  // namespace

void SetAreaTitleVisibleCommand::Execute(bool visible) {
    IAreaTitle& title = *areaTitleRef->Live();
    // Hiding leaves the text alone, so it stays readable while the title goes away.
    if (visible) title.SetText(GroupName(*blockStatus->CurrentArea, *localizationRef->Get()));
    title.SetVisible(visible);
}

void SetNextAreaIndicatorTextCommand::Execute() {
    INextAreaIndicatorUI& indicator = *indicatorRef->Live();
    const IArea& area = *blockStatus->CurrentArea;
    if (area.IsLeftTransitionObstructed() || area.IsRightTransitionObstructed()) {
        // Both cards get this text, even when only one side is obstructed.
        indicator.SetObstructionHints(ObstructionText());
    }

    // Transitions run from left to right, so the left neighbour is where the left one starts and
    // the right neighbour is where the right one ends.
    const Ptr<IArea> left = area.LeftTransition() ? area.LeftTransition()->StartArea() : nullptr;
    if (left && area.IsLeftOpen()) indicator.SetLeftName(NameOf(*left));
    indicator.SetLeftAreaAvailable(AvailabilityOf(left, area.IsLeftTransitionObstructed()));

    const Ptr<IArea> right = area.RightTransition() ? area.RightTransition()->EndArea() : nullptr;
    if (right && area.IsRightOpen()) indicator.SetRightName(NameOf(*right));
    indicator.SetRightAreaAvailable(AvailabilityOf(right, area.IsRightTransitionObstructed()));
}

std::string SetNextAreaIndicatorTextCommand::ObstructionText() const {
    const auto& node = obstructionHintStatus->Node;
    // Without a hint node or dialog key the general text is used; a key without a first sentence
    // gives an empty one.
    if (!node || node->Dialog.DialogKey.empty()) return localizationRef->Get()->GetText("obstructed-area-indicator");
    return dialogLibraryRef->Get()->GetSentenceText(node->Dialog.DialogKey, 0).value_or("");
}

std::string SetNextAreaIndicatorTextCommand::NameOf(const IArea& neighbour) const {
    // The empty name makes the card hide its name tag.
    if (neighbour.AreaGroup() == blockStatus->CurrentArea->AreaGroup()) return "";
    return GroupName(neighbour, *localizationRef->Get());
}

void UpdateNextAreaIndicatorVisibilityCommand::Execute() {
    indicatorRef->Live()->UpdateVisibility(cameraStatus->PushFactor);
}

void HideNextAreaIndicatorsCommand::Execute() {
    indicatorRef->Live()->Hide();
}

}  // namespace wf
