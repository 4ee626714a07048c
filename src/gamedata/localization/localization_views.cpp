/*
 * Puts localized texts on UI components. A LocalizationView looks up its key, keeps the raw text,
 * fills the placeholders in a copy and passes that to the SetText of its subclass. Initialize and
 * SetKey start with the lookup, while SetDynamic only refills the kept text. TextLocalization
 * stands apart and changes when its owner calls UpdateText with the model.
 */
#include "gamedata/localization/localization_views.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "framework/helpers/find.h"
#include "framework/helpers/text_helper.h"
#include "gamedata/localization/localization_model.h"

namespace wf {
namespace {

void LogMissingText() {
    Log::Error("Can't set text of localization view as the Text component is not available.");
}

}  // namespace

WF_COMPONENT(TextLocalizationView);
WF_COMPONENT(InputFieldPlaceHolderLocalizationView);
WF_COMPONENT(TextLocalization);

void LocalizationView::Describe(Fields& f) {
    f("key", key);
}

void LocalizationView::Initialize() {
    // The placeholder is the two characters backslash and n, as a text file can hold them; they
    // are shown as a real line break.
    FindOrAddBy(replacements, &Replacement::Placeholder, "\\n").Value = "\n";
    UpdateText();
}

void LocalizationView::SetKey(std::string newKey) {
    key = std::move(newKey);
    replacements.clear();
    UpdateText();
}

void LocalizationView::SetDynamic(const std::string& placeholder, std::string value) {
    FindOrAddBy(replacements, &Replacement::Placeholder, placeholder).Value = std::move(value);
    // Starts from the raw text, so a placeholder can be filled again: "{0} coins" shows "5 coins"
    // after the value 5 and "6 coins" after 6.
    SetLocalizedText(std::move(unreplacedText));
}

void LocalizationView::UpdateText() {
    // The view that holds this one may be initialised first, and may be the one to give it its key.
    if (!localizationModelRef || key.empty()) return;
    SetLocalizedText(localizationModelRef->Get()->GetText(key));
}

void LocalizationView::SetLocalizedText(std::string text) {
    unreplacedText = std::move(text);
    std::string shown = unreplacedText;
    // Each replacement works on the result of the one before, so a value that contains a later
    // placeholder has it filled as well.
    for (const auto& [placeholder, value] : replacements) StringHelper::ReplaceAll(shown, placeholder, value);
    SetText(std::move(shown));
}

void TextLocalizationView::Describe(Fields& f) {
    LocalizationView::Describe(f);
    f("text", text);
}

void TextLocalizationView::SetText(std::string translatedText) {
    // The component found is kept, so later calls skip the search.
    if (!text) text = GetComponent<Text>();
    if (!text) return LogMissingText();
    text->SetText(std::move(translatedText));
}

void InputFieldPlaceHolderLocalizationView::SetText(std::string translatedText) {
    const Ptr<TextField> field = GetComponent<TextField>();
    if (!field) return LogMissingText();
    field->SetPlaceholder(std::move(translatedText));
}

void TextLocalization::Describe(Fields& f) {
    f("key", key);
    f("text", text);
}

void TextLocalization::Awake() {
    if (!FindText()) Log::Warning("Text component of TextLocalization is not set.");
}

void TextLocalization::UpdateText(const LocalizationModel& localizationModel) {
    if (const Ptr<Text> label = FindText()) label->SetText(localizationModel.GetText(key));
}

Ptr<Text> TextLocalization::FindText() {
    // An assigned text wins over the one on the own object, which is searched for on each call.
    return text ? Ptr<Text>(text.Get()) : GetComponent<Text>();
}

}  // namespace wf
