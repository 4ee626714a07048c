#include <map>
#include <string>

#include "content-check/rules.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/template.h"
#include "gamedata/libraries/dialog_libraries.h"
#include "gamedata/xml/internal_xml_helper.h"
#include "guides/wisdoms/wisdom_view.h"
#include "journal/book/journal_wisdoms_visual_ui.h"

// The pigeons' wisdoms. The journal keeps each wisdom once and the self-care path counts them, so a pigeon that
// repeats another's wisdom gives a player nothing to find there, and a city with fewer wisdoms than the journal has
// slots leaves its page, and the title that asks for a full page, out of reach.
namespace wf {
namespace {

constexpr std::string_view kWisdoms = "Dialogs/wisdom-dialog-library";

bool HasDialog(const WisdomDialogLibraryModel& library, const std::string& key) {
    for (const DialogModel& dialog : library.DialogModels) {
        if (dialog.DialogKey == key) return !dialog.Sentences.empty();
    }
    return false;
}

void EveryPigeonHasAWisdomOfItsOwn() {
    const auto wisdoms = InternalXMLHelper::LoadInternalData<WisdomDialogLibraryModel>(std::string(kWisdoms));
    if (!wisdoms) return;  // the library rules report it
    std::map<std::string, std::string> firstGivenIn;
    for (const std::string& path : Resources::List<Template>("Scenes")) {
        if (!path.starts_with("Scenes/Logic ")) continue;
        const auto source = Resources::Load<Template>(path);
        const Ptr<SceneObject> scene = source ? source->InstantiateAsleep() : nullptr;
        if (!scene) continue;  // the city rules report it
        scene->SetName(path);
        for (const WisdomView* pigeon : scene->GetComponentsInChildren<WisdomView>(Inactive::Include)) {
            const std::string& key = pigeon->WisdomKey();
            if (!HasDialog(*wisdoms, key)) {
                Log::Error("{}: the wisdom '{}' has no words in {}", pigeon->Object().HierarchyPath(), key, kWisdoms);
                continue;
            }
            const auto [first, isNew] = firstGivenIn.emplace(key, path);
            if (!isNew)
                Log::Error("{}: the wisdom '{}' is given in {} already", pigeon->Object().HierarchyPath(), key,
                           first->second);
        }
        scene->Destroy();
    }
    const auto slots = static_cast<size_t>(JournalWisdomsVisualUI::MAX_WISDOMS);
    if (firstGivenIn.size() < slots)
        Log::Error("The city's pigeons give {} wisdoms, but the journal has {} slots for them", firstGivenIn.size(),
                   slots);
}
WF_CONTENT_RULE(EveryPigeonHasAWisdomOfItsOwn);

}  // namespace
}  // namespace wf
