#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "framework/core/view.h"
#include "framework/ui/form_rows.h"

namespace wf {

class TextField;

/// The base of forms. Each `Construct…` call adds a row at the end of `inputParent` and gives the part that the form
/// needs; keep that as a `Handle`. Rows stay for the life of the panel, so a form that may be initialised again builds
/// them only once. Checking the input is the form's own business.
class AbstractUserPanelUIView : public View {
public:
    void Describe(Fields& f) override;

protected:
    using TextCallback = Callback<std::string>;

    TextField& ConstructLabel(const std::string& placeholderKey, TextCallback onEndEdit = {},
                              TextCallback onValueChanged = {});
    TextField& ConstructUsernameLabel(const std::string& placeholderKey, TextCallback onEndEdit = {},
                                      TextCallback onValueChanged = {});
    TextField& ConstructEmailLabel(const std::string& placeholderKey, TextCallback onEndEdit = {},
                                   TextCallback onValueChanged = {});

    /// With `dictionaryKeys` the options are keys, and their texts are shown.
    Dropdown& ConstructDropdown(std::vector<std::string> options, bool dictionaryKeys = true);
    FilterDropdown& ConstructFilterDropdown(const FilterDropdown::Options& options, std::string firstOption,
                                            std::string notFoundOption, TextCallback onEndEdit = {});

    /// These two show the text as it is given.
    Text& ConstructText(std::string text);
    Text& ConstructSubText(std::string text);

    ToggleLabel& ConstructToggleLabel(const std::string& key);
    UserWarningLabel& ConstructWarning();
    /// Like a warning, for a word that something worked.
    UserWarningLabel& ConstructNotice();
    /// A row of the form's own kind.
    SceneObject& ConstructRow(const Asset<Template>& prefab);

private:
    template <class T>
    T& AddRow(const Asset<Template>& prefab);

    Handle<SceneObject> inputParent;
    Asset<Template> textPrefab{"UI/Rows/Text"};
    Asset<Template> subTextPrefab{"UI/Rows/SubText"};
    Asset<Template> inputLabelPrefab{"UI/TextField"};
    Asset<Template> dropdownLabelPrefab{"UI/Dropdown"};
    Asset<Template> filterDropdownLabelPrefab{"UI/Rows/FilterDropdown"};
    Asset<Template> warningLabelPrefab{"UI/Rows/Warning"};
    Asset<Template> noticeLabelPrefab{"UI/Rows/Notice"};
    Asset<Template> toggleLabelPrefab{"UI/ToggleRow"};
};

}  // namespace wf
