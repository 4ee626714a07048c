/*
 * Checks the quest items from both sides. CheckItemsOf starts from the items of one logic scene
 * and looks for their dialogs, areas and meta entries; QuestItemsStandInTheWorld runs it on each
 * logic scene, then starts from the meta entries and looks for their items. ScenePath links the
 * two, as it turns an entry's block and phase into the path of a scene. Faults are logged without
 * stopping, so one item can give several.
 */
#include <map>
#include <set>

#include <fmt/format.h>

#include "content-check/rules.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "framework/helpers/find.h"
#include "framework/helpers/object_id.h"
#include "gamedata/libraries/dialog_libraries.h"
#include "gamedata/libraries/quest_meta_library.h"
#include "gamedata/xml/internal_xml_helper.h"
#include "guides/quests/quest_item_view.h"

// What each quest item needs: a dialog in the quest library, an area of its scene, a visual, and an entry of the quest
// meta library that finds it; and no area holds two, since the quest dialog acts on the first of an area.
namespace wf {
namespace {

constexpr std::string_view kQuestDialogs = "Quests/quest-dialog-library";
constexpr std::string_view kQuestMeta = "Quests/quest-meta-library";

// Has to give the asset's path letter for letter, blanks included, because it is both compared and
// loaded: Central and Normal give 'Scenes/Logic Central Normal'.
std::string ScenePath(ConditionBlockType block, ConditionPhaseType phase) {
    return fmt::format("Scenes/Logic {} {}", ToText(block), ToText(phase));
}

/// A scene built asleep, so that no game code runs.
struct AsleepScene {
    explicit AsleepScene(const std::string& path) {
        const auto source = Resources::Load<Template>(path);
        // `root` stays null when the template does not load, so users have to test it first.
        root = source ? source->InstantiateAsleep() : nullptr;
    }
    // A copy would hold the same root, and both destructors would destroy it.
    AsleepScene(const AsleepScene&) = delete;
    AsleepScene& operator=(const AsleepScene&) = delete;
    ~AsleepScene() {
        if (root) root->Destroy();
    }

    Ptr<SceneObject> root;
};

void CheckItemsOf(const std::string& path, const QuestLibraryModel& dialogs, const QuestMetaLibraryModel& meta) {
    const AsleepScene scene(path);
    if (!scene.root) return;  // other rules report a scene that does not load
    // The ids are gathered before the items are looked at, since an item may name an area anywhere
    // in the scene, also one that is switched off.
    std::set<std::string> ids;
    for (const ObjectId* objectId : scene.root->GetComponentsInChildren<ObjectId>(Inactive::Include))
        ids.insert(objectId->Id());

    // From the id of an area to the path of the first item that named it.
    std::map<std::string, std::string> itemByArea;
    for (QuestItemView* item : scene.root->GetComponentsInChildren<QuestItemView>(Inactive::Include)) {
        const std::string name = item->Object().HierarchyPath();
        const auto fault = [&](std::string_view what) { Log::Error("{}: the quest item {} {}", path, name, what); };
        std::vector<std::string> keys{item->QuestKey()};
        // This kind of item has a second dialog key, which has to be in the library too.
        if (const auto* key = dynamic_cast<QuestItemKeyView*>(item)) keys.push_back(key->LastItemKey());
        for (const std::string& key : keys) {
            if (!dialogs.GetSentenceCount(key))
                fault(fmt::format("opens '{}', which {} does not hold", key, kQuestDialogs));
        }
        if (!item->VisualPrefab()) fault("has no visual");
        const std::string& area = item->ParentAreaViewReference().ObjectID;
        if (!ids.contains(area)) fault("names no area of its scene");
        // `emplace` keeps the first item, so of three in one area the second and third are
        // reported, each with the first one's name. Items without an area are left out, or they
        // would all seem to share the empty one.
        if (const auto [other, added] = itemByArea.emplace(area, name); !added && !area.empty()) {
            fault("shares its area with " + other->second);
        }
        const QuestMetaModel* entry = FindBy(meta.QuestItemMetaDatas, &QuestMetaModel::Id, item->Id());
        // The empty id is tested by itself, because an entry with an empty id would match it.
        if (item->Id().empty() || !entry) {
            fault(fmt::format("has no entry for its id '{}' in {}", item->Id(), kQuestMeta));
        } else if (entry->ItemType != item->QuestItemType() || ScenePath(entry->BlockType, entry->PhaseType) != path) {
            fault(fmt::format("is another item, or lies elsewhere, than its entry in {} says", kQuestMeta));
        }
    }
}

void QuestItemsStandInTheWorld() {
    const auto dialogs = InternalXMLHelper::LoadInternalData<QuestLibraryModel>(std::string(kQuestDialogs));
    const auto meta = InternalXMLHelper::LoadInternalData<QuestMetaLibraryModel>(std::string(kQuestMeta));
    if (!dialogs || !meta) return;  // the library rules report them

    for (const std::string& path : Resources::List<Template>("Scenes")) {
        // The prefix ends in a blank and leaves out the boot and visual scenes.
        if (path.starts_with("Scenes/Logic ")) CheckItemsOf(path, *dialogs, *meta);
    }
    // The walk through the scenes can't notice an entry whose item is gone, so the entries are
    // followed back to their scenes here.
    for (const QuestMetaModel& entry : meta->QuestItemMetaDatas) {
        const AsleepScene scene(ScenePath(entry.BlockType, entry.PhaseType));
        // A scene that does not load counts as one without items, so its entry is reported below.
        const auto views = scene.root ? scene.root->GetComponentsInChildren<QuestItemView>(Inactive::Include)
                                      : std::vector<QuestItemView*>();
        if (std::ranges::find(views, entry.Id, &QuestItemView::Id) == views.end()) {
            Log::Error("{}: the entry for {} finds no quest item '{}' in {}", kQuestMeta, ToText(entry.ItemType),
                       entry.Id, ScenePath(entry.BlockType, entry.PhaseType));
        }
    }
}
WF_CONTENT_RULE(QuestItemsStandInTheWorld);

}  // namespace
}  // namespace wf
