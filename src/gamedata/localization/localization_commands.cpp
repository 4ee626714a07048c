/*
 * Settles the language of the run, then loads the texts and makes them available to injected code
 * and to the UI hooks. The language has to be set before a text is looked up, or the lookup
 * searches for an empty language name.
 */
#include "gamedata/localization/localization_commands.h"

#include "engine/core/global.h"
#include "engine/platform/device.h"
#include "framework/ui/ui_hooks.h"
#include "gamedata/localization/font_library.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/localization/localization_service.h"

namespace wf {

void SetLanguageStatusCommand::Execute() {
    std::string language = Languages::OverrideLanguage();
    if (language.empty()) language = Languages::ForLocale(Device::Facts().Locale);
    languageStatus->SetCurrentLanguage(language);
    // Set along with the status, so that code without an injected status sees the same language.
    Languages::SetSelectedLanguage(language);
}

void LoadLocalizationCommand::ExecuteOverTime() {
    localizationService->LoadTranslation({this, &LoadLocalizationCommand::OnSuccess}, {this, &Command::Abort});
}

void LoadLocalizationCommand::OnSuccess(std::shared_ptr<LocalizationModel> model) {
    model->SetLanguageStatusReference(&*languageStatus);
    localizationModelRef->Set(model);

    UIHooks& hooks = Global<UIHooks>();
    // The lambda shares ownership of the model, which therefore lives as long as the hook does.
    hooks.GetText = [model](const std::string& key, bool convert) { return model->GetText(key, convert); };
    hooks.ReplaceFonts = LocalizationTextComponentHelper::ReplaceFontOnAllChildTextComponents;
    Release();
}

}  // namespace wf
