/*
 * Runs a guardian from its making to its dialog. `Awake` gathers the nodes, makes the figure,
 * picks an idle clip and hides the guardian; `Initialize` then registers it and starts listening
 * for taps. From there `Show` and `Hide` drive collider, clips and fader together, while taps and
 * changes of visibility go out as events. The idle clip is picked once, and the talk and variation
 * clips are found by adding to its name.
 */
#include "guides/guardians/guardian_view.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "framework/helpers/object_id.h"
#include "framework/helpers/renderer_visibility.h"
#include "guides/guardians/guardian_fader.h"
#include "world/areas/area.h"

namespace wf {

WF_COMPONENT(GuardianView);
WF_COMPONENT(GuardianDialogLookAt);

void GuardianView::Describe(Fields& f) {
    View::Describe(f);
    f("parentAreaReference", parentAreaReference);
    f("guardianType", guardianType);
    f("possibleAnimations", possibleAnimations);
    f("appearAnimationOverride", appearAnimationOverride);
    f("disappearAnimationOverride", disappearAnimationOverride);
    f("blockGlobalDialogue", blockGlobalDialogue);
    f("dialogCameraDistance", dialogCameraDistance);
    f("dialogCameraHeight", dialogCameraHeight);
    f("dialogNodes", dialogNodes);
}

void GuardianView::Awake() {
    // A subclass fills `dialogNodes` here, so its nodes stand before the global ones and reach the
    // copy below.
    PrepareNodes();
    if (!blockGlobalDialogue) {
        if (const Ptr<GlobalDialogNodesContainer> global = GlobalDialogNodesContainer::Instance()) {
            // As the last node that holds is spoken, a global node that holds wins over the
            // guardian's own.
            dialogNodes.insert(dialogNodes.end(), global->Nodes().begin(), global->Nodes().end());
        }
    }
    // The spoken key is chosen from this copy, so later changes to `dialogNodes` do not affect it.
    keyConditionsNodes = dialogNodes;
    objectId = GetComponent<ObjectId>().Get();

    // Has to come before the idle clip is chosen, which may read the figure's clip names, and
    // before `Hide`, which uses its collider and fader.
    CreateFigure();

    const std::string& name = Object().Name();
    if (!dialogLookAtLocation) Log::Warning("{} - Dialog LookAt bone not found in children!", name);
    if (!promptLocation) Log::Warning("{} - PromptLocation child not found!", name);
    if (possibleAnimations.empty()) Log::Warning("{} - Guardian has no animations assigned", name);
    if (dialogNodes.empty()) Log::Warning("{} - Guardian has no dialog nodes assigned", name);
    if (!parentAreaReference.Find(Object(), false)) Log::Warning("{} Area Reference is null", name);

    ChooseIdleAnimation();
    // `isVisible` is still false here, so no disappear clip is played.
    Hide(true);
}

void GuardianView::CreateFigure() {
    // `Discovery`, for example, gives "Guardians/DiscoveryGuardian".
    const std::string path = "Guardians/" + ToText(guardianType) + "Guardian";
    const Ptr<SceneObject> made = Instantiate(path, &Object());
    if (!made) {
        Log::Error("{} has no figure, as '{}' cannot be found.", Object().HierarchyPath(), path);
    } else {
        figure = made.Get();
        figure->SetRotation(Object().Rotation());
        boxCollider = figure->GetComponentInChildren<BoxCollider>(Inactive::Include).Get();

        Ptr<RendererVisibility> seen = figure->GetComponentInChildren<RendererVisibility>(Inactive::Include);
        if (!seen) {
            // The figure's first renderer stands for all of it.
            if (const Ptr<Renderer> renderer = figure->GetComponentInChildren<Renderer>(Inactive::Include))
                seen = &renderer->Object().AddComponent<RendererVisibility>();
        }
        if (seen) {
            visibility = seen.Get();
            seen->OnVisibilityChanged.AddListener(this, [this](bool value) { OnVisibilityChanged(value); });
        }
        // Added only now, so that a `GuardianLight` on the figure can light the original materials
        // first; the fader's copies then carry that direction over.
        guardianFader = &figure->AddComponent<GuardianFader>();
        myAnimation = figure->GetComponentInChildren<Animator>(Inactive::Include).Get();
    }

    // Searched from the guardian and not from the figure, so a marker elsewhere below the guardian
    // counts as well.
    if (const Ptr<GuardianDialogLookAt> marker =
            Object().GetComponentInChildren<GuardianDialogLookAt>(Inactive::Include))
        dialogLookAtLocation = &marker->Object();
    promptLocation = Object().Find(PROMPT_LOCATION_NAME).Get();
}

// Names given in content are the only candidates if there are any; otherwise one of the figure's
// own clips is drawn.
void GuardianView::ChooseIdleAnimation() {
    if (!possibleAnimations.empty()) {
        currentIdleAnimation = possibleAnimations[Random::Range(0, static_cast<int>(possibleAnimations.size()))];
        if (currentIdleAnimation.empty()) {
            Log::Warning("Can't play guardian animation as it is null or cannot be found.");
            appearInIdleAnimation = false;
            return;
        }
    } else if (myAnimation && myAnimation->ClipCount() > 0) {
        const std::vector<std::string> names = myAnimation->ClipNames();
        currentIdleAnimation = names[Random::Range(0, static_cast<int>(names.size()))];
    }
    // "Basic Idle 1" gives false, so `Show` plays the appear clip first; a clip named "Sitting"
    // would give true and be entered directly. An empty name gives false too.
    appearInIdleAnimation =
        !currentIdleAnimation.empty() && currentIdleAnimation.find(BASIC_IDLE_NAME_CONTAINS) == std::string::npos;
}

void GuardianView::Initialize() {
    // The references are injected, and `Awake` can run before injection, so joining waits until
    // here.
    Join(guardianRefs, this);
    Listen(Gestures::Events().SimpleTap, this, &GuardianView::OnSimpleTap);
}

Ptr<IArea> GuardianView::ParentArea() const {
    return parentAreaReference.Find(Object(), false);
}

// A null area is no match, even for a guardian whose own reference finds nothing.
bool GuardianView::IsInArea(const IArea* area) const {
    return area && parentAreaReference.RefersTo(area);
}

std::optional<std::string> GuardianView::DialogKey() {
    if (keyConditionsNodes.empty()) {
        Log::Warning("No available DialogKeys in GuardianView.");
        return std::nullopt;
    }
    return ChosenDialogKey();
}

std::optional<std::string> GuardianView::ChosenDialogKey() const {
    return ConditionHelper::GetConditionKey(keyConditionsNodes);
}

// Guardians without an `ObjectId` all share the empty id, so it cannot tell them apart.
std::string GuardianView::Id() const {
    return objectId ? objectId->Id() : std::string();
}

void GuardianView::Show() {
    // The collider and the rise are set again on each call; the clips start only if the guardian
    // was hidden.
    if (boxCollider) boxCollider->SetEnabled(true);
    if (!isVisible) {
        isVisible = true;
        if (myAnimation) {
            if (!appearInIdleAnimation)
                CrossFadeIfPresent(appearAnimationOverride.empty() ? std::string(APPEAR_ANIMATION)
                                                                   : appearAnimationOverride);
            // Queued, so that the idle follows the appear clip where one was started.
            if (!currentIdleAnimation.empty() && myAnimation->Clip(currentIdleAnimation))
                myAnimation->CrossFadeQueued(currentIdleAnimation, CROSS_FADE_SECONDS);
        }
    }
    // Replaces a sinking that is still waiting, so a guardian that counts as shown is seen.
    if (guardianFader) guardianFader->FadeIn();
}

void GuardianView::Hide(bool instant) {
    if (boxCollider) boxCollider->SetEnabled(false);
    if (isVisible) {
        isVisible = false;
        // A guardian that appears in its idle also sinks in it, without a disappear clip.
        if (!appearInIdleAnimation)
            CrossFadeIfPresent(disappearAnimationOverride.empty() ? std::string(DISAPPEAR_ANIMATION)
                                                                  : disappearAnimationOverride);
    }
    // `instant` drops only the one second of waiting; the sinking still takes the fader's
    // `FADE_DURATION`.
    if (guardianFader) guardianFader->FadeOut(instant ? 0 : HIDE_DELAY_SECONDS);
}

// A clip that the figure lacks is passed over, and the running animation goes on.
void GuardianView::CrossFadeIfPresent(const std::string& clip) {
    if (myAnimation && !clip.empty() && myAnimation->Clip(clip)) myAnimation->CrossFade(clip, CROSS_FADE_SECONDS);
}

void GuardianView::PlayIdleAnimation() {
    CrossFadeIfPresent(currentIdleAnimation);
}

void GuardianView::PlayDefaultTalkAnimation() {
    PlayVariation(TALK_ANIMATION_SUFFIX);
}

// The space belongs to the clip name: with the idle "Basic Idle 1", "Happy" asks for "Basic Idle 1
// Happy".
void GuardianView::PlayTalkAnimation(const std::string& animation) {
    PlayVariation(" " + animation);
}

void GuardianView::PlaySecondaryIdleAnimation() {
    PlayVariation(SECONDARY_IDLE_ANIMATION_SUFFIX);
}

// Plays a form of the current idle clip and queues the idle behind it, so the guardian returns to
// idling without another call. If the figure has no such form, nothing changes.
void GuardianView::PlayVariation(std::string_view suffix) {
    if (!myAnimation || currentIdleAnimation.empty()) return;
    const std::string clip = currentIdleAnimation + std::string(suffix);
    if (!myAnimation->Clip(clip)) return;
    myAnimation->CrossFade(clip, CROSS_FADE_SECONDS);
    myAnimation->CrossFadeQueued(currentIdleAnimation, CROSS_FADE_SECONDS);
}

SceneObject& GuardianView::GetPromptLocation() const {
    return promptLocation ? *promptLocation : Object();
}

// Falls back from the marker to the figure and then to the guardian itself, so there is an object
// to return even when the figure could not be made.
SceneObject& GuardianView::GetLookAtLocation() const {
    if (dialogLookAtLocation) return *dialogLookAtLocation;
    return figure ? *figure : Object();
}

// By default 5 units ahead and 1.5 up, along the guardian's own axes, so the camera's place turns
// with it.
Vec3 GuardianView::GetDialogCameraPosition() const {
    const SceneObject& self = Object();
    return self.Position() + self.Forward() * dialogCameraDistance + self.Up() * dialogCameraHeight;
}

void GuardianView::OnSimpleTap(Gesture gesture) {
    // Every guardian hears every tap, so one that picked nothing, or an object outside this
    // guardian, is dropped here.
    if (!gesture.PickedObject || !gesture.PickedObject->IsWithin(Object())) return;
    guardianTappedEvent->Dispatch(Handle<IGuardian>(this));
}

void GuardianView::OnVisibilityChanged(bool value) {
    isInView = value;
    // Before injection nobody can hear it yet; the flag alone is kept.
    if (!guardianEnteredViewEvent) return;
    if (value) {
        guardianEnteredViewEvent->Dispatch(Handle<IGuardian>(this));
    } else {
        guardianLeftViewEvent->Dispatch(Handle<IGuardian>(this));
    }
}

}  // namespace wf
