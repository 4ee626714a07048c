/*
 * Builds form rows from templates. Every row goes through ConstructRow, which instantiates it
 * under the input parent and replaces its fonts; AddRow then finds the part that the form works
 * with, and the Construct methods fill in texts and callbacks. Texts given as keys are looked up
 * once, while the row is built, so a later change of language does not reach existing rows through
 * this code.
 */
#include "framework/ui/user_panel.h"

#include "engine/core/global.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "framework/ui/ui_hooks.h"

namespace wf {

void AbstractUserPanelUIView::Describe(Fields& f) {
    f("inputParent", inputParent);
    f("textPrefab", textPrefab);
    f("subTextPrefab", subTextPrefab);
    f("inputLabelPrefab", inputLabelPrefab);
    f("dropdownLabelPrefab", dropdownLabelPrefab);
    f("filterDropdownLabelPrefab", filterDropdownLabelPrefab);
    f("warningLabelPrefab", warningLabelPrefab);
    f("toggleLabelPrefab", toggleLabelPrefab);
}

SceneObject& AbstractUserPanelUIView::ConstructRow(const Asset<Template>& prefab) {
    // The parent must be set before the first row is built, since it is dereferenced here.
    SceneObject& row = *prefab->Instantiate(&*inputParent);
    Global<UIHooks>().ReplaceFonts(row);
    return row;
}

template <class T>
T& AbstractUserPanelUIView::AddRow(const Asset<Template>& prefab) {
    // Inactive parts are searched too, so a template may keep its part switched off. The template
    // must contain a T, because the result is dereferenced without a test.
    return *ConstructRow(prefab).GetComponentInChildren<T>(Inactive::Include);
}

TextField& AbstractUserPanelUIView::ConstructLabel(const std::string& placeholderKey, TextCallback onEndEdit,
                                                   TextCallback onValueChanged) {
    TextField& field = AddRow<TextField>(inputLabelPrefab);
    // The row is named after the key and not the translated text, so its name is the same in every
    // language.
    field.Object().SetName(placeholderKey);
    field.SetPlaceholder(Global<UIHooks>().GetText(placeholderKey, false));
    // Both callbacks may be the empty defaults; they are registered all the same.
    field.EditEnded.AddListener(this, std::move(onEndEdit));
    field.ValueChanged.AddListener(this, std::move(onValueChanged));
    return field;
}

TextField& AbstractUserPanelUIView::ConstructUsernameLabel(const std::string& placeholderKey, TextCallback onEndEdit,
                                                           TextCallback onValueChanged) {
    TextField& field = ConstructLabel(placeholderKey, std::move(onEndEdit), std::move(onValueChanged));
    // The content type is set after the shared construction, so it replaces whatever the template
    // or ConstructLabel left there.
    field.SetContentType(TextFieldType::Standard);
    return field;
}

TextField& AbstractUserPanelUIView::ConstructEmailLabel(const std::string& placeholderKey, TextCallback onEndEdit,
                                                        TextCallback onValueChanged) {
    TextField& field = ConstructLabel(placeholderKey, std::move(onEndEdit), std::move(onValueChanged));
    field.SetContentType(TextFieldType::EmailAddress);
    return field;
}

Dropdown& AbstractUserPanelUIView::ConstructDropdown(std::vector<std::string> options, bool dictionaryKeys) {
    for (std::string& option : options) {
        // The list was taken by value, so keys are overwritten with their texts in place and the
        // caller's own list keeps its keys. Without dictionaryKeys the entries go through as they
        // are.
        if (dictionaryKeys) option = Global<UIHooks>().GetText(option, false);
    }
    Dropdown& dropdown = AddRow<Dropdown>(dropdownLabelPrefab);
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

FilterDropdown& AbstractUserPanelUIView::ConstructFilterDropdown(const FilterDropdown::Options& options,
                                                                 std::string firstOption, std::string notFoundOption,
                                                                 TextCallback onEndEdit) {
    FilterDropdown& dropdown = AddRow<FilterDropdown>(filterDropdownLabelPrefab);
    // No lookup happens here, unlike in ConstructDropdown: the caller passes the first option and
    // the not-found option as finished texts.
    dropdown.SetOptions(options, std::move(firstOption), std::move(notFoundOption), std::move(onEndEdit));
    return dropdown;
}

Text& AbstractUserPanelUIView::ConstructText(std::string text) {
    Text& row = AddRow<Text>(textPrefab);
    row.SetText(std::move(text));
    return row;
}

Text& AbstractUserPanelUIView::ConstructSubText(std::string text) {
    Text& row = AddRow<Text>(subTextPrefab);
    row.SetText(std::move(text));
    return row;
}

ToggleLabel& AbstractUserPanelUIView::ConstructToggleLabel(const std::string& key) {
    ToggleLabel& label = AddRow<ToggleLabel>(toggleLabelPrefab);
    // Passes true for convertIfHinglish, where placeholders and dropdown options pass false.
    label.SetText(Global<UIHooks>().GetText(key, true));
    return label;
}

UserWarningLabel& AbstractUserPanelUIView::ConstructWarning() {
    // The row comes back with the content of its template; the caller fills it in.
    return AddRow<UserWarningLabel>(warningLabelPrefab);
}

UserWarningLabel& AbstractUserPanelUIView::ConstructNotice() {
    return AddRow<UserWarningLabel>(noticeLabelPrefab);
}

}  // namespace wf
