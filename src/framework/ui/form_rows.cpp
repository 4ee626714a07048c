/*
 * Wires up three kinds of form row: a toggle that forwards its changes, a warning that nudges when
 * it appears, and a dropdown that a filter narrows. In the dropdown, SetOptions and FilterOptions
 * rebuild the lists, UpdateOptions shows whichever CurrentOptions picks, and SelectedID maps the
 * shown index back to an id in that same list.
 */
#include "framework/ui/form_rows.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/utf8.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace wf {
namespace {

constexpr float kNudgeScale = 0.05f;
constexpr float kNudgeSeconds = 0.35f;

}  // namespace

WF_COMPONENT(ToggleLabel);
WF_COMPONENT(UserWarningLabel);
WF_COMPONENT(FilterDropdown);

void ToggleLabel::OnLoaded() {
    toggle = Object().GetComponentInChildren<Toggle>();
    text = Object().GetComponentInChildren<Text>();
    toggle->ValueChanged.AddListener(this, [this](bool value) { OnToggleChangedEvent.Invoke(value); });
}

bool ToggleLabel::Toggled() const {
    return toggle->IsOn();
}

void ToggleLabel::SetToggled(bool value) {
    toggle->SetOn(value);
}

void ToggleLabel::SetText(std::string labelText) {
    if (text) text->SetText(std::move(labelText));
}

void UserWarningLabel::Describe(Fields& f) {
    f("text", text);
}

void UserWarningLabel::ShowWarning(std::string warning) {
    text->SetText(std::move(warning));
    // Activating triggers OnEnable and its nudge; a warning that replaces one already showing
    // changes the text without it.
    Object().SetActive(true);
}

void UserWarningLabel::OnEnable() {
    // Finishes a nudge still running, so that the new one starts from the resting scale and not
    // from one halfway.
    Tween::CompleteAll(&Object());
    Tween::PunchScale(&Object(), Vec3(kNudgeScale), kNudgeSeconds);
}

void FilterDropdown::Describe(Fields& f) {
    f("dropDown", dropDown);
}

void FilterDropdown::OnLoaded() {
    dropDown->ValueChanged.AddListener(this, [this] { onEndEdit(SelectedID()); });
}

void FilterDropdown::SetOptions(const Options& options, std::string firstOption, std::string notFoundOption,
                                Callback<std::string> onEndEdit) {
    // Stored before ClearFilter, which may already report a selection to it.
    this->onEndEdit = std::move(onEndEdit);
    if (!notFoundOption.empty()) this->notFoundOption = std::move(notFoundOption);

    this->options = {{std::string(firstOptionID), std::move(firstOption)}};
    std::ranges::copy_if(options, std::back_inserter(this->options),
                         [](const auto& option) { return option.first != firstOptionID; });
    ClearFilter();
}

void FilterDropdown::ClearFilter() {
    currentFilter.clear();
    UpdateOptions();
}

void FilterDropdown::FilterOptions(const std::string& filter) {
    if (filter == currentFilter) return;
    currentFilter = filter;

    const std::string wanted = Utf8::ToLower(filter);
    filteredOptions.clear();
    // The filter "AN" keeps "Banana" and drops "Cherry"; the first option is filtered like the
    // rest.
    std::ranges::copy_if(options, std::back_inserter(filteredOptions),
                         [&](const auto& option) { return Utf8::ToLower(option.second).find(wanted) != wanted.npos; });
    if (filteredOptions.empty()) filteredOptions.emplace_back(notFoundID, notFoundOption);
    UpdateOptions();
}

void FilterDropdown::UpdateOptions() {
    std::vector<std::string> texts;
    for (const auto& [id, text] : CurrentOptions()) texts.push_back(text);

    // A list that shrinks to one entry takes the selection along in silence.
    const bool selectionMoves = dropDown->Value() != 0;
    dropDown->SetOptions(std::move(texts));
    // Moves without notifying, so a move from entry 2 reaches the callback once, through the line
    // below.
    dropDown->SetValueWithoutNotify(0);
    if (selectionMoves) onEndEdit(SelectedID());
}

std::string FilterDropdown::SelectedID() const {
    // A negative value turns into a huge index, fails the range check and gives an empty id.
    const auto index = static_cast<size_t>(dropDown->Value());
    return index < CurrentOptions().size() ? CurrentOptions()[index].first : "";
}

}  // namespace wf
