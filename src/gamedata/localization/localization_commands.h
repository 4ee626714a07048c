#pragma once

#include "framework/core/command.h"

namespace wf {

class ILocalizationService;
class LanguageStatus;
struct LocalizationModel;

/// Chooses the language of this run: the stored override, or else the device's.
class SetLanguageStatusCommand : public Command {
    Inject<LanguageStatus> languageStatus{this, "languageStatus"};

    void Execute() override;
};

/// Also gives the UI kit its texts and its font swap. Ends the chain when the texts cannot be loaded.
class LoadLocalizationCommand : public Command {
    Inject<ILocalizationService> localizationService{this, "localizationService"};
    Inject<LanguageStatus> languageStatus{this, "languageStatus"};
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};

    void ExecuteOverTime() override;
    void OnSuccess(std::shared_ptr<LocalizationModel> model);
};

}  // namespace wf
