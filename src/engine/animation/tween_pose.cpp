/*
 * Builds the tweens that move, scale, turn and punch a scene object. Plain vectors go straight to
 * `Tween::Property`, single axes go there through `MoveAlong`, and rotations and punches give
 * `Create` a `begin` of their own. In each case the starting pose is read when `begin` runs, and
 * every step is worked out from that pose, so rounding errors do not pile up.
 */
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"

namespace wf {
namespace {

using GetVector = Vec3 (SceneObject::*)() const;
using SetVector = void (SceneObject::*)(Vec3);

Tween MoveAlong(SceneObject* target, GetVector get, SetVector set, Axis axis, float to, float duration) {
    const auto index = static_cast<int>(axis);
    const auto getAxis = [=](SceneObject* object) { return (object->*get)()[index]; };
    const auto setAxis = [=](SceneObject* object, float value) {
        // Reads the whole position again at each step, so that what others wrote to the other two
        // axes since the last step is kept.
        Vec3 position = (object->*get)();
        position[index] = value;
        (object->*set)(position);
    };
    return Tween::Property(target, getAxis, setAxis, to, duration);
}

Tween Turn(SceneObject* target, Quat (SceneObject::*get)() const, void (SceneObject::*set)(Quat), Quat to,
           float duration) {
    // The bare pointer may be captured because the tween runs this function and its step only
    // while the target lives.
    return Tween::Create(target, duration, [=]() -> Tween::Step {
        const Quat from = (target->*get)();
        // Not the clamping Slerp: an ease may overshoot.
        return [=](float t) { (target->*set)(t == 1 ? to : glm::normalize(glm::slerp(from, to, t))); };
    });
}

/// A dying swing: 0 at both ends, and 1 at the first peak.
struct Spring {
    float swings;
    float elasticity;

    // Half a second at a vibrato of 10 gives 5 swings, each one half-wave of the sine. The minimum
    // of 2 keeps `firstPeak` at 0.25 or less, so the divisions by `swings` and by `1 - firstPeak`
    // never meet zero.
    Spring(float duration, int vibrato, float elasticity)
        : swings(std::max(2.f, std::round(duration * vibrato))), elasticity(Clamp01(elasticity)) {}

    float operator()(float t) const {
        const float firstPeak = 0.5f / swings;
        // The second factor holds at 1 up to the first peak, then falls in a straight line to 0 at
        // the end. With 5 swings the peak is at t = 0.1; at t = 0.3 the sine is -1 and the factor
        // 0.7 / 0.9, so an elasticity of 0.5 gives about -0.39.
        const float offset = std::sin(t * swings * kPi) * std::min(1.f, (1 - t) / (1 - firstPeak));
        return offset < 0 ? offset * elasticity : offset;
    }
};

}  // namespace

Tween Tween::Move(SceneObject* target, Vec3 to, float duration) {
    return Property(target, &SceneObject::Position, &SceneObject::SetPosition, to, duration);
}

Tween Tween::LocalMove(SceneObject* target, Vec3 to, float duration) {
    return Property(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, duration);
}

Tween Tween::Move(SceneObject* target, Axis axis, float to, float duration) {
    return MoveAlong(target, &SceneObject::Position, &SceneObject::SetPosition, axis, to, duration);
}

Tween Tween::LocalMove(SceneObject* target, Axis axis, float to, float duration) {
    return MoveAlong(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, axis, to, duration);
}

Tween Tween::Scale(SceneObject* target, Vec3 to, float duration) {
    return Property(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, duration);
}

Tween Tween::Rotate(SceneObject* target, Quat to, float duration) {
    return Turn(target, &SceneObject::Rotation, &SceneObject::SetRotation, to, duration);
}

Tween Tween::LocalRotate(SceneObject* target, Quat to, float duration) {
    return Turn(target, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, to, duration);
}

Tween Tween::LocalRotateBy(SceneObject* target, Vec3 degrees, float duration) {
    return Create(target, duration, [=]() -> Step {
        const Quat from = target->LocalRotation();
        // Scales the angles instead of using slerp, which would lose whole turns: 720 degrees at t
        // = 0.5 is one full turn. Multiplying on the right makes the axes the object's own.
        return [=](float t) { target->SetLocalRotation(from * FromEuler(degrees * t)); };
    });
}

Tween Tween::PunchScale(SceneObject* target, Vec3 punch, float duration, int vibrato, float elasticity) {
    const Spring spring(duration, vibrato, elasticity);
    const Tween tween = Create(target, duration, [=]() -> Step {
        const Vec3 from = target->LocalScale();
        return [=](float t) { target->SetLocalScale(from + punch * spring(t)); };
    });
    // The spring shapes the motion itself; the default `OutQuad` would bunch its swings together
    // at the start.
    return tween.SetEase(Ease::Linear);
}

Tween Tween::PunchRotation(SceneObject* target, Vec3 degrees, float duration, int vibrato, float elasticity) {
    const Spring spring(duration, vibrato, elasticity);
    const Tween tween = Create(target, duration, [=]() -> Step {
        const Quat from = target->LocalRotation();
        return [=](float t) { target->SetLocalRotation(from * FromEuler(degrees * spring(t))); };
    });
    return tween.SetEase(Ease::Linear);
}

}  // namespace wf
