/*
 * Checks promises between the game's code and its scene and view templates that a template can
 * break and still load. Build makes a sleeping copy of a template, All finds components in it, and
 * Setting and ForEachSetting read their fields through reflection, also for classes without a
 * header. LogicScenesAreSound puts each logic scene through the Check functions, starting from the
 * ids of the global actors, while the smaller rules each look at one promise. Faults go to the log
 * through Require, which lets a rule carry on, so one run can report several.
 */
#include <regex>
#include <set>

#include "content-check/rules.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/template.h"
#include "framework/helpers/find.h"
#include "framework/helpers/object_id.h"
#include "framework/ui/ui_animation.h"
#include "gamedata/libraries/dialog_key_reference.h"
#include "gamedata/libraries/dialog_libraries.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/localization/localization_service.h"
#include "gamedata/save/game_state_model.h"
#include "graffiti/tutorial_gates.h"
#include "guides/dialog/dialog_nodes.h"
#include "guides/dialog/guardian.h"
#include "world/areas/actor.h"
#include "world/areas/area_transition.h"
#include "world/areas/area_view_reference.h"
#include "world/areas/area_views.h"
#include "world/camera/strafer.h"
#include "world/phases/intro_cinematic.h"

// The rules of docs/story.md. Everything is looked at asleep, so no game code runs.
namespace wf {
namespace {

constexpr std::string_view kGlobalActors = "GlobalConditions/GlobalTriggersAndActors";
// Used for both the pan limits and the push axis. The push axis is compared with it exactly, which
// works because 0.5 has an exact float form.
constexpr float kCentred = 0.5f;

using Names = std::set<std::string, std::less<>>;

// The arguments are evaluated even when the condition holds, so a message may only use what is
// valid in both cases. Nothing is returned: a caller whose next steps depend on the condition has
// to test it again, as CheckBlock does.
void Require(bool holds, const SceneObject& object, std::string_view fault) {
    if (!holds) Log::Error("{}: {}", object.HierarchyPath(), fault);
}

/// Named after its path, so that a fault says where it is. One that does not load is reported and empty.
SceneObject& Build(std::string_view path) {
    const auto source = Resources::Load<Template>(path);
    const Ptr<SceneObject> built = source ? source->InstantiateAsleep() : nullptr;
    // Callers get an object to search in either case, so they need no null check; in an empty one
    // their searches find no components.
    SceneObject& root = built ? *built : SceneObject::CreateAsleep("");
    root.SetName(std::string(path));
    Require(built, root, "does not load");
    return root;
}

template <class T>
std::vector<T*> All(const SceneObject& root) {
    // Objects that start switched off are searched too, so a fault in a part that is only shown
    // later is still found.
    return root.GetComponentsInChildren<T>(Inactive::Include);
}

/// By name, for the classes that have no header.
std::vector<Component*> All(const SceneObject& root, std::string_view className) {
    std::vector<Component*> components = All<Component>(root);
    // The name is compared with that of the component's own type, so a class derived from it is
    // not found this way. The typed form above also takes interfaces, such as IActor.
    std::erase_if(components, [&](const Component* each) { return ComponentType::Of(*each)->Name != className; });
    return components;
}

// The component must have a field of this name and of type T, as both lookups are dereferenced
// without a test. Callers therefore pick their components by class name first.
template <class T>
const T& Setting(Component& component, std::string_view name) {
    return *Fields::Of(component).Find(name)->As<T>();
}

using SettingVisitor = std::function<void(Component&, const Field&)>;

// Walks down until a value is neither a record nor a list. A list of two records with three plain
// fields each gives six visits, and an empty list gives none. A record is never handed over whole,
// only its parts. The owner stays the same all the way down, so that a fault can name the object
// it sits on.
void VisitValues(Component& owner, const Field& field, const SettingVisitor& visit) {
    if (field.Type->describe) {
        for (const Field& part : Fields::OfRecord(field)) VisitValues(owner, part, visit);
    } else if (field.Type->at) {
        for (size_t i = 0; i < field.Type->size(field.Value); ++i) VisitValues(owner, field.At(i), visit);
    } else {
        visit(owner, field);
    }
}

/// Also those inside lists and records.
void ForEachSetting(const SceneObject& root, const SettingVisitor& visit) {
    for (Component* component : All<Component>(root)) {
        for (const Field& field : Fields::Of(*component)) VisitValues(*component, field, visit);
    }
}

// Reads the objects' own flags from here up to the root, so a single inactive ancestor is enough
// to make the answer false.
bool StartsActive(const SceneObject& object) {
    return object.IsActiveSelf() && (!object.Parent() || StartsActive(*object.Parent()));
}

/// Gives `ids` with those under `root` added.
Names CheckIds(const SceneObject& root, Names ids) {
    // Static, so that the pattern is compiled once and not for each scene. The whole id has to
    // match it, which rules out capitals, braces and an empty id.
    static const std::regex kGuid("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}");
    for (const ObjectId* objectId : All<ObjectId>(root)) {
        Require(std::regex_match(objectId->Id(), kGuid), objectId->Object(), "its id is not a lower-case GUID");
        // The insertion is also the test: it fails when the id is already there, whether from this
        // template or from the names passed in. It has to run for each id, as the set it fills is
        // the result.
        Require(ids.insert(objectId->Id()).second, objectId->Object(), "its id is taken");
        Require(StartsActive(objectId->Object()), objectId->Object(), "has an id, so it has to start active");
    }
    for (const IActor* actor : All<IActor>(root)) {
        Require(!actor->Id().empty(), actor->GetGameObject(), "an actor needs an id for its record");
    }
    return ids;
}

// Takes as an id each area reference, and each string whose setting's name ends in Id or Ids. An
// empty string counts as no reference and passes, but an empty area reference is still looked up.
// The names include the global ones, so a scene may refer to a global actor.
void CheckReferences(const SceneObject& root, const Names& ids) {
    ForEachSetting(root, [&](Component& owner, const Field& field) {
        const bool isId = field.Name.ends_with("Id") || field.Name.ends_with("Ids");
        const auto* area = field.As<AreaViewReference>();
        const std::string* id = area ? &area->ObjectID : isId ? field.As<std::string>() : nullptr;
        if (!id || (id->empty() && !area)) return;
        Require(ids.contains(*id), owner.Object(), fmt::format("{} names nothing in this scene", field.Name));
    });
}

// Collects first and compares afterwards, because the component that triggers a key may come later
// in the scene than the actor that waits for it.
void CheckKeysAreTriggered(const SceneObject& root) {
    Names triggered;
    std::vector<std::pair<Component*, std::string>> awaited;
    ForEachSetting(root, [&](Component& owner, const Field& field) {
        const std::string* key = field.As<std::string>();
        // Without its first letter the ending fits both triggerKey and longer names that end in
        // TriggerKey.
        if (!key || (field.Name != "key" && !field.Name.ends_with("riggerKey"))) return;
        // The same setting name has two meanings: on an actor, key is what it waits for, and on
        // other components it is what they set off. A trigger key counts as set off even when an
        // actor holds it.
        if (field.Name == "key" && dynamic_cast<IActor*>(&owner)) {
            awaited.emplace_back(&owner, *key);
        } else {
            triggered.insert(*key);
        }
    });
    for (const auto& [actor, key] : awaited) {
        Require(triggered.contains(key), actor->Object(), fmt::format("nothing triggers the key '{}'", key));
    }
}

void CheckWords(const SceneObject& root, const DialogLibraryModel& dialogs, const LocalizationModel& texts) {
    ForEachSetting(root, [&](Component& owner, const Field& field) {
        const auto* reference = field.As<DialogKeyReference>();
        // A dialog key comes either wrapped in a reference, which always names a dialog, or as a
        // plain string, where the name of the setting and the class of its owner decide.
        const std::string* key = reference ? &reference->DialogKey : field.As<std::string>();
        if (!key || key->empty()) return;
        // A guardian names its dialogs in its nodes, and a standard one in its settings too.
        const bool namesDialog = reference || field.Name == "systemDialogKey" || field.Name.ends_with("DialogKey") ||
                                 (field.Name == "key" && (dynamic_cast<IGuardian*>(&owner) ||
                                                          dynamic_cast<GlobalDialogNodesContainer*>(&owner)));
        if (namesDialog) {
            Require(FindBy(dialogs.DialogModels, &DialogModel::DialogKey, *key), owner.Object(), "no dialog " + *key);
        } else if (field.Name == "nameKey") {
            Require(FindBy(texts.LocalizationMaps, &LocalizationMap::Key, *key), owner.Object(), "no text " + *key);
        }
    });
}

/// The save counts a guardian's dialogs under its id, and its greeting floats at its prompt location.
void CheckGuardians(const SceneObject& scene) {
    for (const IGuardian* guardian : All<IGuardian>(scene)) {
        const SceneObject& object = guardian->GetGameObject();
        Require(object.GetComponent<ObjectId>(), object, "a guardian needs an ObjectId");
        Require(object.Find("PromptLocation"), object, "a guardian needs a child \"PromptLocation\"");
    }
}

// Transitions run from left to right. If A lies to the left of B, the way between them starts in A
// and ends in B, so it is the right transition of A and the left one of B. A side without a
// transition passes.
void CheckArea(const AreaView& area) {
    const SceneObject& object = area.Object();
    const Ptr<CurvePath> path = area.GetComponent<CurvePath>();
    Require(!area.Id().empty() && area.AreaGroup(), object, "an area needs an id and a group");
    // The path is tested before its waypoints are counted, so an area without one is reported and
    // not dereferenced.
    Require(area.GetComponent<Strafer>() && path && path->WaypointCount() > 0, object,
            "an area needs a strafer and a path with waypoints");
    // Both limits are inclusive: 0.5 to 0.8 passes, 0.6 to 0.8 does not.
    Require(area.VerticalPanMin() <= kCentred && kCentred <= area.VerticalPanMax(), object,
            "its vertical pan limits have to include 0.5");
    Require(!area.LeftTransition() || area.LeftTransition()->EndArea() == &area, object,
            "its left transition has to end in it");
    Require(!area.RightTransition() || area.RightTransition()->StartArea() == &area, object,
            "its right transition has to start in it");
}

void CheckTransition(const AreaTransition& transition) {
    const Ptr<CurvePath> path = transition.GetComponent<CurvePath>();
    Require(transition.StartArea() && transition.EndArea() && transition.StartArea() != transition.EndArea(),
            transition.Object(), "a transition joins two areas");
    Require(path && path->WaypointCount() > 0, transition.Object(), "a transition needs a path with waypoints");
}

/// Only an actor keeps a way open after a restart.
void CheckObstructionsOpen(const SceneObject& scene) {
    // Gathers the areas that actors name, then looks for each obstructed one among them. The match
    // is by area and not by side, so one actor naming the area answers for its left and its right
    // way.
    Names opened;
    for (Component* actor : All(scene, "TransitionObstructionActorView")) {
        opened.insert(Setting<AreaViewReference>(*actor, "areaViewReference").ObjectID);
    }
    for (const AreaView* area : All<AreaView>(scene)) {
        const bool isObstructed = area->IsLeftTransitionObstructed() || area->IsRightTransitionObstructed();
        Require(!isObstructed || opened.contains(area->Id()), area->Object(), "no actor opens its obstructed way");
    }
}

void CheckBlock(const SceneObject& scene) {
    const std::vector<BlockView*> blocks = All<BlockView>(scene);
    const bool hasStart = blocks.size() == 1 && blocks[0]->StartArea();
    Require(hasStart, scene, "a logic scene needs one block with a start area");
    // What follows reads the block and its start area, so it cannot go on without them.
    if (!hasStart) return;

    for (const IArea* area : {blocks[0]->StartArea(), blocks[0]->OpeningArea()}) {
        Require(!area->HasTitleScreen() && !area->HasCredits() && area->SystemDialogKey().empty(),
                area->GetGameObject(), "what it holds opens only on arrival by a transition");
    }
    for (const AreaView* area : All<AreaView>(scene)) CheckArea(*area);
    for (const AreaTransition* transition : All<AreaTransition>(scene)) CheckTransition(*transition);
    CheckObstructionsOpen(scene);
}

void LogicScenesAreSound() {
    const auto dialogs = InternalXMLHelper::LoadInternalData<DialogLibraryModel>("Dialogs/dialog-library");
    const auto texts =
        InternalXMLHelper::LoadInternalData<LocalizationModel>(LocalLocalizationService::TRANSLATION_PATH);
    // Without the dialogs and texts there is nothing to compare the keys with, so the rule ends
    // here.
    if (!dialogs || !texts) return;

    const Names globalIds = CheckIds(Build(kGlobalActors), {});
    for (const std::string& path : Resources::List<Template>("Scenes")) {
        if (!path.starts_with("Scenes/Logic ")) continue;
        const SceneObject& scene = Build(path);
        CheckBlock(scene);
        // The global ids are copied for each scene. Two logic scenes may thus use the same id, but
        // neither may repeat one of a global actor. All ids of the scene are gathered before the
        // first reference is looked up, so the order of its objects does not matter.
        CheckReferences(scene, CheckIds(scene, globalIds));
        CheckKeysAreTriggered(scene);
        CheckWords(scene, *dialogs, *texts);
        CheckGuardians(scene);
    }
    // These templates are not scenes, so only the dialog and text keys in them are checked.
    for (const std::string_view path : {"GlobalConditions/DialogNodeConditions", "GlobalConditions/DialogToContex"}) {
        CheckWords(Build(path), *dialogs, *texts);
    }
}
WF_CONTENT_RULE(LogicScenesAreSound);

void TutorialWallsExist() {
    const SceneObject& scene = Build("Scenes/Logic Central Disruption");
    const std::vector<ObjectId*> ids = All<ObjectId>(scene);
    for (const std::string_view id : {kPaintingTutorialWallId, kStencilTutorialWallId}) {
        // Exactly one: a second wall with the same id is as much a fault as none.
        Require(std::ranges::count(ids, id, &ObjectId::Id) == 1, scene, fmt::format("has no tutorial wall {}", id));
    }
}
WF_CONTENT_RULE(TutorialWallsExist);

/// Coming back to the first phase is the end of the story, so nowhere that a new game can be saved may count as that.
void PrologueIsNoVisit() {
    // A state built with its defaults is a new game, so its scene and its area are read from it
    // and not repeated here.
    const GameStateModel newGame;
    const SceneObject& scene = Build("Scenes/" + newGame.LogicScene());
    std::vector<const IArea*> prologue;
    for (const AreaView* area : All<AreaView>(scene)) {
        if (area->Id() == newGame.CurrentAreaId) prologue.push_back(area);
    }
    Require(!prologue.empty(), scene, "has no area in which a new game begins");

    // The list grows while it is walked, so it goes by index; an iterator could dangle after
    // push_back. Areas are added by following transitions from start to end, and only when not yet
    // listed, which ends the walk even on a loop. With ways from A to B and from B to A, beginning
    // in A, B is added once and the walk stops after two areas.
    for (size_t i = 0; i < prologue.size(); ++i) {
        Require(prologue[i]->PreventSceneVisit(), prologue[i]->GetGameObject(), "has to set preventSceneVisit");
        for (const AreaTransition* way : All<AreaTransition>(scene)) {
            const IArea* next = way->EndArea();
            if (way->StartArea() == prologue[i] && next && std::ranges::count(prologue, next) == 0) {
                prologue.push_back(next);
            }
        }
    }
}
WF_CONTENT_RULE(PrologueIsNoVisit);

/// The end of the intro finds its area by this id.
void IntroAreaExists() {
    const SceneObject& scene = Build("Scenes/" + GameStateModel().LogicScene());
    const std::vector<ObjectId*> ids = All<ObjectId>(scene);
    const auto intro = std::ranges::find(ids, kIntroAreaId, &ObjectId::Id);
    // The search result is dereferenced only after the test against the end. The cinematic may sit
    // on the area's object or below it.
    const bool holdsIntro = intro != ids.end() && !All((*intro)->Object(), "IntroCinematicComponent").empty();
    Require(holdsIntro, scene, fmt::format("has no intro on an area with the id {}", kIntroAreaId));
}
WF_CONTENT_RULE(IntroAreaExists);

/// A logic scene brings no scenery, so the visual scene of its phase has to hold its block. Blocks lie 1000 m
/// apart along x, each round its origin.
void VisualScenesHoldTheirBlocks() {
    constexpr float kBlockSpacing = 1000;
    for (const std::string& path : Resources::List<Template>("Scenes")) {
        if (!path.starts_with("Scenes/Logic ")) continue;
        const std::vector<BlockView*> blocks = All<BlockView>(Build(path));
        // Scenes without a usable start are passed over here, because LogicScenesAreSound already
        // reports them.
        if (blocks.empty() || !blocks[0]->StartArea()) continue;
        const Ptr<CurvePath> start = blocks[0]->StartArea()->GetGameObject().GetComponent<CurvePath>();
        if (!start || start->WaypointCount() == 0) continue;
        // Waypoints are stored relative to their path, so the first one is turned into a world
        // position before it is compared with the blocks.
        const float x = start->Object().TransformPoint(start->GetWaypoint(0).Position).x;
        // The phase is the last word of the path: "Scenes/Logic Central Disruption" leads to
        // "Scenes/Visual Disruption".
        const SceneObject& visual = Build("Scenes/Visual " + path.substr(path.rfind(' ') + 1));
        // A block has to lie less than 500 m away along x, so at most one of the regular places
        // fits. A start at x = 2100 belongs to the block at 2000, 100 m off, and not to the one at
        // 3000, 900 m off. A block without children brings no scenery and does not count.
        const auto holds = [&](const SceneObject* block) {
            return !block->Children().empty() && std::abs(block->Position().x - x) < kBlockSpacing / 2;
        };
        Require(std::ranges::any_of(visual.Children(), holds), blocks[0]->Object(),
                fmt::format("{} has no block where its start area is", visual.Name()));
    }
}
WF_CONTENT_RULE(VisualScenesHoldTheirBlocks);

/// They are popped anew in every frame, and would hold the input lock for ever.
void ArrowPanelsLeaveInputFree() {
    for (Component* panel : All(Build("Views/UI/TutorialNavigation/TutorialArrows"), "AnimatedPanel")) {
        Require(Setting<bool>(*panel, "ignoreAnimation"), panel->Object(), "has to set ignoreAnimation");
    }
}
WF_CONTENT_RULE(ArrowPanelsLeaveInputFree);

/// An empty one never finishes.
void AnimatedGroupsHoldAnAnimation() {
    for (const std::string& path : Resources::List<Template>("Views")) {
        for (const Component* group : All(Build(path), "AnimatedUIGroup")) {
            // Animations on objects that start inactive count as well.
            Require(!All<UIAnimation>(group->Object()).empty(), group->Object(), "its group holds no animation");
        }
    }
}
WF_CONTENT_RULE(AnimatedGroupsHoldAnAnimation);

void PushRestsInTheMiddle() {
    const SceneObject& camera = Build("Views/Camera");
    for (Component* view : All(camera, "CameraView")) {
        const Field link = *Fields::Of(*view).Find("pushOffsetter");
        // The linked component is reached through the field's type, as its class has no header
        // here. A link to nothing leaves a null pointer, which the next line tests before it reads
        // the factor.
        auto* push = dynamic_cast<Component*>(link.Type->target(link.Value));
        Require(push && Setting<float>(*push, "offsetFallbackFactor") == kCentred, camera,
                "the push axis has to fall back to 0.5");
    }
}
WF_CONTENT_RULE(PushRestsInTheMiddle);

}  // namespace
}  // namespace wf
