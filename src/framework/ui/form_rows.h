#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace wf {

class Dropdown;
class Text;
class Toggle;

/// The first toggle and the first text on or below its object, as one row.
class ToggleLabel : public Component {
public:
    /// On every change, by the player or by `SetToggled`.
    Event<bool> OnToggleChangedEvent;

    bool Toggled() const;
    void SetToggled(bool value);
    void SetText(std::string labelText);

protected:
    void OnLoaded() override;

private:
    Handle<Toggle> toggle;
    Handle<Text> text;
};

/// A form's row for what is wrong, or for what worked. It is hidden until it has something to say, and gives a small
/// nudge when it appears.
class UserWarningLabel : public Component {
public:
    void Describe(Fields& f) override;

    bool IsShowing() const { return Object().IsActiveSelf(); }
    void ShowWarning(std::string warning);
    void HideWarning() { Object().SetActive(false); }

protected:
    void OnLoaded() override { HideWarning(); }
    void OnEnable() override;

private:
    Handle<Text> text;
};

/// A dropdown of options with ids, which a filter narrows down.
class FilterDropdown : public Component {
public:
    /// Pairs of id and text, in the order shown.
    using Options = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view notFoundID = "notfound";
    static constexpr std::string_view firstOptionID = "preselect";

    void Describe(Fields& f) override;

    /// Shows `firstOption`, selected, and then the options; one with the first option's id is left out. An empty
    /// `notFoundOption` keeps the earlier one. `onEndEdit` gets the selected id whenever the selection moves.
    void SetOptions(const Options& options, std::string firstOption, std::string notFoundOption = "",
                    Callback<std::string> onEndEdit = {});

    /// Keeps the options whose text contains the filter, in any case, and selects the first.
    void FilterOptions(const std::string& filter);
    void ClearFilter();

    /// Empty when there are no options.
    std::string SelectedID() const;
    /// Also true for the entry that says that nothing was found.
    bool OptionSelected() const { return SelectedID() != firstOptionID; }

protected:
    void OnLoaded() override;

private:
    const Options& CurrentOptions() const { return currentFilter.empty() ? options : filteredOptions; }
    void UpdateOptions();

    Handle<Dropdown> dropDown;

    Callback<std::string> onEndEdit;
    Options options;
    Options filteredOptions;
    std::string currentFilter;
    std::string notFoundOption;
};

}  // namespace wf
