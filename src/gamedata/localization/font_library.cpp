/*
 * Swaps the font of a whole object tree, but only if the selected language is Hinglish. That
 * language must be chosen before the call, since nothing is replaced while it is empty.
 */
#include "gamedata/localization/font_library.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/ui/static_font.h"
#include "gamedata/localization/language_status.h"

namespace wf {

WF_RESOURCE(FontLibrary);

void LocalizationTextComponentHelper::ReplaceFontOnAllChildTextComponents(SceneObject& object) {
    if (Languages::SelectedLanguage() != Languages::HINGLISH_LANGUAGE) return;
    const auto library = Resources::Load<FontLibrary>("Fonts/FontLibrary");
    if (!library || library->Fonts.empty()) {
        Log::Error("Can't replace fonts as the font library is missing or empty.");
        return;
    }
    // Inactive children are included, so a text that is hidden now already has the font when it is
    // shown.
    for (Text* text : object.GetComponentsInChildren<Text>(Inactive::Include)) {
        if (!text->GetComponent<StaticFont>()) text->SetFont(library->Fonts.front().Shared());
    }
}

}  // namespace wf
