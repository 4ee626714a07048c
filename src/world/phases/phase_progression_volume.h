#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/view.h"

// A page answered makes a place of the city bloom: a sphere grows through the materials below a target, critters come
// out and particles play.
namespace wf {

class BaseCritterVisual;
class Material;
class ParticleSystem;
struct GameStateModel;

/// Every volume of the loaded scenes is in `Refs<IPhaseProgressionVolume>`.
class IPhaseProgressionVolume : public virtual IView {
public:
    /// The journal page the volume belongs to.
    virtual const std::string& PageKey() const = 0;
    /// Grows the sphere from its start, with a burst of particles and every critter; a second call starts again.
    virtual void Play() = 0;
    virtual void PlayIdleParticles() = 0;
    /// Also hides the critters that show only in the page's own area.
    virtual void StopIdleParticles() = 0;
};

/// The target's child "r_AppearShaded" holds what the sphere reaches: its shaders read "_VolumeRadius" and
/// "_VolumePosition". Particle systems named "r_SpawnParticle" and "r_IdleParticle" anywhere below the target burst
/// and idle. The look is rebuilt from the journal at every load; only the page's collected flag is saved.
class PhaseProgressionVolumeView : public View, public IPhaseProgressionVolume {
public:
    static constexpr float DURATION = 6.0f;
    static constexpr const char* APPEAR_SHADED = "r_AppearShaded";
    static constexpr const char* SPAWN_PARTICLE = "r_SpawnParticle";
    static constexpr const char* IDLE_PARTICLE = "r_IdleParticle";

    void Describe(Fields& f) override;
    void Initialize() override;

    const std::string& PageKey() const override { return pageKey; }
    void Play() override;
    void PlayIdleParticles() override;
    void StopIdleParticles() override;

    float Radius() const { return radius; }

private:
    void Prepare();
    void SetStartLook();
    void HideCritters();
    void UpdateMaterials();
    Routine Expand();

    Inject<Refs<IPhaseProgressionVolume>> phaseProgressionVolumeRefs{this, "phaseProgressionVolumeRefs"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    std::vector<std::weak_ptr<Material>> materials;
    std::string targetObjectId;
    std::string pageKey;
    float radius = 0;
    float startRadius = 0;
    float targetRadius = 1;

    bool isInitialized = false;
    RoutineHandle expandRoutine;
    Handle<SceneObject> targetObject;
    std::vector<Handle<ParticleSystem>> spawnParticles;
    std::vector<Handle<ParticleSystem>> idleParticles;
    std::vector<Handle<BaseCritterVisual>> critters;
};

}  // namespace wf
