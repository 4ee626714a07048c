/*
 * Puts the loading of the interface texts behind an interface, so that a caller such as
 * LoadLocalizationCommand needs no knowledge of where they are kept and gets the model, or the
 * failure, through callbacks alone.
 */
#pragma once

#include "gamedata/xml/internal_xml_helper.h"

namespace wf {

struct LocalizationModel;

class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;
    /// Calls one of the callbacks before it returns.
    virtual void LoadTranslation(const OnLoaded<LocalizationModel>& onSuccess, const Callback<>& onFailed) = 0;
};

class LocalLocalizationService : public ILocalizationService {
public:
    static constexpr std::string_view TRANSLATION_PATH = "Localization/localization";

    void LoadTranslation(const OnLoaded<LocalizationModel>& onSuccess, const Callback<>& onFailed) override;
};

}  // namespace wf
