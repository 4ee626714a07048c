/*
 * Makes a place change with a growing radius written into materials, along with critters and two
 * sets of particle systems. Initialize() registers the view, collects everything below the target
 * once through Prepare(), then picks the resting look from the journal. Play() starts Expand(),
 * which moves the shared radius frame by frame and pushes it out through UpdateMaterials(). The
 * collected lists hold weak references or handles, so each use checks that the entry still exists.
 */
#include "world/phases/phase_progression_volume.h"

#include "engine/core/clock.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "framework/helpers/easing_helper.h"
#include "framework/helpers/object_id.h"
#include "gamedata/save/game_state_model.h"
#include "world/ambient/critters.h"

namespace wf {

WF_COMPONENT(PhaseProgressionVolumeView);

void PhaseProgressionVolumeView::Describe(Fields& f) {
    f("targetObjectId", targetObjectId);
    f("pageKey", pageKey);
    f("startRadius", startRadius);
    f("targetRadius", targetRadius);
}

void PhaseProgressionVolumeView::Initialize() {
    Join(phaseProgressionVolumeRefs, this);
    Prepare();
    SetStartLook();
}

void PhaseProgressionVolumeView::Prepare() {
    if (isInitialized) return;
    // Set before the lookup, so a target that isn't found is not searched for again. The lists
    // then stay empty and the later loops over them do nothing.
    isInitialized = true;
    targetObject = ObjectId::Find(targetObjectId);
    if (!targetObject) return;
    for (SceneObject* child : targetObject->Children()) {
        if (child->Name() != APPEAR_SHADED) continue;
        for (Renderer* renderer : child->GetComponentsInChildren<Renderer>()) {
            // Renderers that are disabled at this moment are left out for good, as the list is
            // built once.
            if (renderer->IsEnabled()) materials.push_back(renderer->OwnMaterial());
        }
        // Only the first child with this name counts.
        break;
    }
    for (BaseCritterVisual* critter : targetObject->GetComponentsInChildren<BaseCritterVisual>()) {
        critters.emplace_back(critter);
    }
    // Inactive objects are included because a spawn system may rest switched off until Play()
    // activates its object.
    for (ParticleSystem* particles : targetObject->GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        if (particles->Object().Name() == SPAWN_PARTICLE) spawnParticles.emplace_back(particles);
        if (particles->Object().Name() == IDLE_PARTICLE) idleParticles.emplace_back(particles);
    }
}

void PhaseProgressionVolumeView::SetStartLook() {
    const auto page = gameStateModelRef->Get()->Journal.GetPage(pageKey);
    // Hiding all of them first gives both branches the same start; only a collected page brings
    // critters back.
    HideCritters();
    if (page && page->IsCollected) {
        radius = targetRadius;
        for (const Handle<BaseCritterVisual>& critter : critters) {
            // Critters bound to the current area stay hidden here even when the page is collected;
            // Play() shows them as well.
            if (critter && !critter->CurrentAreaOnly()) critter->Show(false);
        }
    } else {
        radius = startRadius;
    }
    UpdateMaterials();
}

void PhaseProgressionVolumeView::HideCritters() {
    for (const Handle<BaseCritterVisual>& critter : critters) {
        if (critter) critter->Hide();
    }
}

void PhaseProgressionVolumeView::UpdateMaterials() {
    if (!targetObject) return;
    const Vec4 centre(targetObject->Position(), 0);
    for (const std::weak_ptr<Material>& each : materials) {
        const std::shared_ptr<Material> material = each.lock();
        if (!material) continue;
        material->SetFloat("_VolumeRadius", radius);
        material->SetVector("_VolumePosition", centre);
    }
}

void PhaseProgressionVolumeView::Play() {
    // An expansion that is still running would write the same radius in turn with the new one.
    expandRoutine.Stop();
    for (const Handle<ParticleSystem>& particles : spawnParticles) {
        if (!particles) continue;
        particles->Object().SetActive(true);
        particles->Play();
    }
    for (const Handle<BaseCritterVisual>& critter : critters) {
        if (critter) critter->Show(true);
    }
    PlayIdleParticles();
    expandRoutine = StartRoutine(Expand());
}

void PhaseProgressionVolumeView::PlayIdleParticles() {
    for (const Handle<ParticleSystem>& particles : idleParticles) {
        if (particles) particles->Play();
    }
}

void PhaseProgressionVolumeView::StopIdleParticles() {
    for (const Handle<ParticleSystem>& particles : idleParticles) {
        if (particles) particles->Stop();
    }
    for (const Handle<BaseCritterVisual>& critter : critters) {
        if (critter && critter->CurrentAreaOnly()) critter->Hide();
    }
}

Routine PhaseProgressionVolumeView::Expand() {
    float t = 0;
    while (t < DURATION) {
        // Time is added before the radius is set, so the first step already lies past the start.
        // With radii 0 and 1, t = 3 of 6 gives 0.5, eased to about 0.71, and the radius becomes
        // 0.71. The clamp keeps a long last frame from overshooting.
        t += Time::DeltaTime();
        const float eased = EasingHelper::EaseOutSine(std::clamp(t / DURATION, 0.f, 1.f));
        radius = startRadius + (targetRadius - startRadius) * eased;
        UpdateMaterials();
        co_await WaitForEndOfFrame();
    }
    // Ends on the exact target, whatever the last frame computed.
    radius = targetRadius;
    UpdateMaterials();
}

}  // namespace wf
