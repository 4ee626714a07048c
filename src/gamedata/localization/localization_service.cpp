/*
 * Loads the interface texts from a fixed path, leaving it to the XML helper to answer through the
 * callbacks.
 */
#include "gamedata/localization/localization_service.h"

#include "gamedata/localization/localization_model.h"

namespace wf {

void LocalLocalizationService::LoadTranslation(const OnLoaded<LocalizationModel>& onSuccess,
                                               const Callback<>& onFailed) {
    InternalXMLHelper::Load(TRANSLATION_PATH, onSuccess, onFailed);
}

}  // namespace wf
