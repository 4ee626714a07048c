#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/render/renderer.h"

namespace wf {

WF_ENUM(EmitterShape, Box, Sphere);

/// Small unlit pictures that face the camera: rain, petals, sparks. docs/animation.md lists the settings.
///
/// Playing, stopping, looping and `IsPlaying` take in the systems on the objects below this one.
class ParticleSystem : public Renderer {
public:
    void Describe(Fields& f) override;

    /// Starts a round of emission, unless one is under way.
    void Play();
    /// Ends emission; the particles live out their time.
    void Stop();
    /// Without looping, emission ends with the current round.
    void SetLooping(bool value);
    /// True while it emits or has a live particle.
    bool IsPlaying() const;
    size_t ParticleCount() const { return particles.size(); }
    /// The range that each new particle draws its time from; those alive keep theirs.
    Vec2 Lifetime() const { return lifetime; }
    void SetLifetime(Vec2 value) { lifetime = value; }

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;
    void Draw(RenderPass& pass) override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age, lifetime;
        float size;
        float angle, spin;
        float swayPhase;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void BeginEmitting();
    void Simulate(float seconds);
    void EmitFor(float seconds);
    void Emit(int count);
    Vec3 RandomPlace() const;
    Vec3 RandomHeading() const;
    /// From the space that the particles live in.
    Mat4 ToWorld() const { return worldSpace ? Mat4(1) : Object().LocalToWorld(); }

    bool playOnAwake = true;
    bool looping = true;
    bool prewarm = false;
    bool destroyWhenDone = false;
    bool worldSpace = false;
    float duration = 1;
    float rate = 10;
    int burst = 0;
    int maxParticles = 500;

    EmitterShape shape = EmitterShape::Sphere;
    Vec3 shapeSize{0};
    Vec3 direction = kUp;
    float spread = 0;

    // Each particle draws its own value from between the two numbers.
    Vec2 lifetime{1};
    Vec2 speed{1};
    Vec2 size{0.1f};
    Vec2 angle{0};
    Vec2 spin{0};
    Color color = Color::White;
    std::optional<Color> otherColor;

    Vec3 acceleration{0};
    float drag = 0;
    Vec3 sway{0};
    float swayFrequency = 0.5f;
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife = Curve::Smooth({{0, 0}, {0.1f, 1}, {0.7f, 1}, {1, 0}});

    Asset<Texture> texture;
    bool additive = false;
    float stretch = 0;

    std::vector<Particle> particles;
    bool isEmitting = false;
    float roundTime = 0;
    float owedParticles = 0;
};

}  // namespace wf
