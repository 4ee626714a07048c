#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/core/view.h"

namespace wf {

class Text;
struct LocalizationModel;

/// Shows the text of a key from the moment it is initialised, with its placeholders filled.
class LocalizationView : public View {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    /// Forgets every placeholder.
    void SetKey(std::string newKey);
    /// From now on `value` is shown wherever the text has `placeholder`.
    void SetDynamic(const std::string& placeholder, std::string value);

private:
    struct Replacement {
        std::string Placeholder;
        std::string Value;
    };

    virtual void SetText(std::string translatedText) = 0;
    void UpdateText();
    /// Remembers `text` as it was looked up, and shows it with the placeholders filled.
    void SetLocalizedText(std::string text);

    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};
    std::string key;
    std::string unreplacedText;
    std::vector<Replacement> replacements;
};

/// Writes `text`, or else the `Text` on its own object.
class TextLocalizationView : public LocalizationView {
public:
    void Describe(Fields& f) override;

private:
    void SetText(std::string translatedText) override;

    Handle<Text> text;
};

/// Writes the placeholder of the `TextField` on its own object.
class InputFieldPlaceHolderLocalizationView : public LocalizationView {
    void SetText(std::string translatedText) override;
};

/// A label that is no view: whoever owns it hands it the texts.
class TextLocalization : public Component {
public:
    std::string key;

    void Describe(Fields& f) override;
    void UpdateText(const LocalizationModel& localizationModel);

private:
    void Awake() override;
    Ptr<Text> FindText();

    Handle<Text> text;
};

}  // namespace wf
