/*
 * Emits particles, moves them and draws each as a quad turned to the camera. `Update` runs
 * `Simulate`, which ages, moves and removes particles before `EmitFor` adds new ones, and `Draw`
 * builds the quads afresh from that state. `isEmitting` governs new particles only, so those alive
 * carry on after emission ends, until their lifetime is over or the component is disabled.
 * Positions and velocities are in world space or the object's own, depending on `worldSpace`, and
 * `ToWorld` bridges the two.
 */
#include "engine/render/particle_system.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/batch.h"
#include "engine/render/render_pass.h"

namespace wf {
namespace {

constexpr float kFullTurn = 2 * kPi;
constexpr float kPrewarmStep = 0.1f;

float Between(Vec2 range) {
    return Random::Range(range.x, range.y);
}

/// Evenly spread over the directions within `degrees` of +Z.
Vec3 RandomInCone(float degrees) {
    // Equal slices of a sphere's height have equal areas, so an even choice of z gives an even
    // spread; choosing the angle evenly would crowd directions round the axis. At 0 degrees z is 1
    // and the result is +Z itself, at 180 degrees z runs from -1 to 1 and covers the whole sphere.
    const float z = Random::Range(std::cos(degrees * kDegToRad), 1.f);
    const float around = Random::Range(0.f, kFullTurn);
    return {std::sqrt(1 - z * z) * Vec2(std::cos(around), std::sin(around)), z};
}

}  // namespace

WF_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields& f) {
    Renderer::Describe(f);
    f("playOnAwake", playOnAwake);
    f("looping", looping);
    f("prewarm", prewarm);
    f("destroyWhenDone", destroyWhenDone);
    f("worldSpace", worldSpace);
    f("duration", duration);
    f("rate", rate);
    f("burst", burst);
    f("maxParticles", maxParticles);
    f("shape", shape);
    f("shapeSize", shapeSize);
    f("direction", direction);
    f("spread", spread);
    f("lifetime", lifetime);
    f("speed", speed);
    f("size", size);
    f("angle", angle);
    f("spin", spin);
    f("color", color);
    f("otherColor", otherColor);
    f("acceleration", acceleration);
    f("drag", drag);
    f("sway", sway);
    f("swayFrequency", swayFrequency);
    f("sizeOverLife", sizeOverLife);
    f("alphaOverLife", alphaOverLife);
    f("texture", texture);
    f("additive", additive);
    f("stretch", stretch);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) system->BeginEmitting();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) system->isEmitting = false;
}

void ParticleSystem::SetLooping(bool value) {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) system->looping = value;
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(Object().GetComponentsInChildren<ParticleSystem>(), [](const ParticleSystem* system) {
        return system->isEmitting || !system->particles.empty();
    });
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) BeginEmitting();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    isEmitting = false;
    particles.clear();
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
    // `IsPlaying` also asks the systems on child objects, so the object lasts until their
    // particles are gone too.
    if (destroyWhenDone && !IsPlaying()) Object().Destroy();
}

void ParticleSystem::BeginEmitting() {
    // The order matters: an inactive system returns before the exchange and is not marked as
    // emitting, so a later call can still start it. The exchange makes a second call during a
    // round do nothing.
    if (!IsActiveAndEnabled() || std::exchange(isEmitting, true)) return;
    roundTime = 0;
    owedParticles = 0;
    if (!prewarm || !looping) return;
    // Runs through the longest lifetime at once, so that a looping effect appears already filled.
    // With a `lifetime.y` of 2 that is about twenty steps.
    for (float time = 0; time < lifetime.y; time += kPrewarmStep) Simulate(kPrewarmStep);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    // Exponential decay makes the slowing independent of the frame rate: two steps of 0.05 slow a
    // particle as much as one of 0.1.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + acceleration * seconds) * slowing;
        // The sway is added to the movement below but not kept in `velocity`, so it neither builds
        // up nor is slowed by drag. At a `swayFrequency` of 0.5 one swing to and fro takes two
        // seconds.
        const float swing = std::sin(particle.swayPhase + particle.age * swayFrequency * kFullTurn);
        particle.position += (particle.velocity + sway * swing) * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Clearing out the dead before emitting makes room under `maxParticles`, and particles born in
    // this step are first moved in the next.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (isEmitting) EmitFor(seconds);
}

// The burst waits for the first step, by when whoever made the effect has put it in its place.
void ParticleSystem::EmitFor(float seconds) {
    if (roundTime == 0) Emit(burst);
    // Fractions are carried over, so a low rate is kept at any step length. At a rate of 10 and
    // steps of 0.04, 0.4 is owed, then 0.8, then 1.2, when one particle is emitted and 0.2 stays
    // owed.
    owedParticles += rate * seconds;
    const float count = std::floor(owedParticles);
    owedParticles -= count;
    Emit(static_cast<int>(count));

    roundTime += seconds;
    if (roundTime < duration) return;
    // Zero also marks the start of a round, so a looping system emits its burst again on the next
    // step.
    roundTime = 0;
    isEmitting = looping;
}

void ParticleSystem::Emit(int count) {
    // Once the limit is reached this is zero or less and the loop does not run. Particles refused
    // here are not made up for later.
    count = std::min(count, maxParticles - static_cast<int>(particles.size()));
    for (int i = 0; i < count; ++i) {
        const Vec3 place = RandomPlace();
        const Vec3 heading = RandomHeading();
        particles.push_back({.position = worldSpace ? Object().TransformPoint(place) : place,
                             .velocity = (worldSpace ? Object().Rotation() * heading : heading) * Between(speed),
                             .color = Lerp(color, otherColor.value_or(color), Random::Value()),
                             .age = 0,
                             .lifetime = Between(lifetime),
                             .size = Between(size),
                             .angle = Between(angle),
                             .spin = Between(spin),
                             .swayPhase = Random::Range(0.f, kFullTurn)});
    }
}

Vec3 ParticleSystem::RandomPlace() const {
    if (shape == EmitterShape::Box) return (Vec3{Random::Value(), Random::Value(), Random::Value()} - 0.5f) * shapeSize;
    const Vec3 outwards = RandomInCone(180);
    // The cube root spreads places evenly through the volume, as half the radius holds only an
    // eighth of it: a random 0.125 gives 0.5. `shapeSize` is the full width, hence the halving.
    return outwards * std::cbrt(Random::Value()) * shapeSize / 2.f;
}

Vec3 ParticleSystem::RandomHeading() const {
    return LookRotation(direction) * RandomInCone(spread);
}

Bounds ParticleSystem::LocalBounds() const {
    return {-shapeSize / 2.f, shapeSize / 2.f};
}

Bounds ParticleSystem::WorldBounds() const {
    if (particles.empty()) return Renderer::WorldBounds();
    Bounds bounds{particles.front().position, particles.front().position};
    for (const Particle& particle : particles) bounds.Encapsulate(particle.position);
    bounds = bounds.Transformed(ToWorld());
    return {bounds.min - size.y, bounds.max + size.y};
}

void ParticleSystem::Draw(RenderPass& pass) {
    if (particles.empty()) return;
    const Viewpoint& view = pass.View();
    const Mat4 toWorld = ToWorld();

    Batch batch(pass);
    batch.SetStyle({.MainTexture = texture.Get(),
                    .CustomMaterial = SharedMaterial().get(),
                    .Blend = additive ? BlendMode::Additive : BlendMode::Alpha});
    for (const Particle& particle : particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        const float radius = particle.size * sizeOverLife.Evaluate(life) / 2;

        // The picture's upward direction on the screen, and how much longer than wide it is.
        Vec2 upward(-std::sin(particle.angle * kDegToRad), std::cos(particle.angle * kDegToRad));
        float trail = 0;
        if (stretch > 0) {
            // A w of 0 leaves out the translation, since a velocity has a direction but no place.
            const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
            const Vec2 seen(glm::dot(velocity, view.Right), glm::dot(velocity, view.Up));
            // Half the extra length, as it is added on both sides of the centre: 4 units a second
            // across the view at a `stretch` of 0.5 give 1 at either end. Movement straight along
            // the view gives 0, and the particle keeps its own angle.
            trail = glm::length(seen) * stretch / 2;
            if (trail > 0) upward = glm::normalize(seen);
        }
        const Vec3 center = toWorld * Vec4(particle.position, 1);
        const Vec3 up = (view.Right * upward.x + view.Up * upward.y) * (radius + trail);
        // `upward` turned a quarter clockwise on the screen. The object's scale moves the centre
        // but does not enlarge the picture, because both half sides are built from the camera's
        // axes.
        const Vec3 right = (view.Right * upward.y - view.Up * upward.x) * radius;
        const Pixel tint = Pixel::From(particle.color.WithAlpha(particle.color.a * alphaOverLife.Evaluate(life)));
        const BatchVertex corners[] = {{center - right - up, {0, 0}, tint},
                                       {center - right + up, {0, 1}, tint},
                                       {center + right + up, {1, 1}, tint},
                                       {center + right - up, {1, 0}, tint}};
        batch.AddQuads(corners);
    }
}

}  // namespace wf
