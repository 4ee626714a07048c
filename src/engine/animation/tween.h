#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/ease.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"

namespace wf {

class Camera;
class Material;
class SceneObject;

namespace detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo };
enum class Axis { X, Y, Z };

/// A handle to a value that changes over game time; copying or dropping it does not affect the tween.
///
/// A tween plays from its creation, reads its start value when its delay ends, and never completes inside the creating
/// call, even at zero length. It runs on while its target is inactive and is killed when the target is gone or was
/// null. A target is a pointer, `Ptr` or `Handle`; pose tweens belong to the scene object, the others to the component.
class Tween {
public:
    static constexpr int kForever = -1;
    static constexpr int kDefaultVibrato = 10;

    /// Applies eased progress, which some eases take beyond 0..1.
    using Step = std::function<void(float)>;

    /// Refers to no tween, and counts as done.
    Tween() = default;

    /// The general form. `begin` runs when the delay ends; it and its step run only while `target` lives.
    static Tween Create(const Owner* target, float duration, std::function<Step()> begin);

    static Tween Float(const Owner* target, float from, float to, float duration, Callback<float> onStep);

    /// `get` and `set` are member functions of the target, or functions that take a pointer to it first.
    template <class Target, class Get, class Set, class Value>
    static Tween Property(const Target& target, Get get, Set set, Value to, float duration) {
        auto* object = target ? &*target : nullptr;
        return Create(OwnerOf(object), duration, [=]() -> Step {
            const Value from = std::invoke(get, object);
            return [=](float t) { std::invoke(set, object, t == 1 ? to : LerpUnclamped(from, to, t)); };
        });
    }

    static Tween Move(SceneObject* target, Vec3 to, float duration);
    static Tween LocalMove(SceneObject* target, Vec3 to, float duration);
    /// Leaves the other two axes free for something else to move.
    static Tween Move(SceneObject* target, Axis axis, float to, float duration);
    static Tween LocalMove(SceneObject* target, Axis axis, float to, float duration);
    static Tween Scale(SceneObject* target, Vec3 to, float duration);
    /// By the shortest way.
    static Tween Rotate(SceneObject* target, Quat to, float duration);
    static Tween LocalRotate(SceneObject* target, Quat to, float duration);
    /// Turns about the object's own axes by Euler angles, which may pass a whole turn.
    static Tween LocalRotateBy(SceneObject* target, Vec3 degrees, float duration);

    /// Springs out by `punch` and dies away to exactly the start. `vibrato` is swings a second; `elasticity` (0..1) is
    /// how far it swings to the other side.
    static Tween PunchScale(SceneObject* target, Vec3 punch, float duration, int vibrato = kDefaultVibrato,
                            float elasticity = 1);
    static Tween PunchRotation(SceneObject* target, Vec3 degrees, float duration, int vibrato = kDefaultVibrato,
                               float elasticity = 1);

    /// For anything with `GetColor` and `SetColor`.
    template <class Target>
    static Tween Tint(const Target& target, Color to, float duration) {
        return Property(
            target, [](auto* t) { return t->GetColor(); }, [](auto* t, Color color) { t->SetColor(color); }, to,
            duration);
    }

    /// For anything with `Alpha` and `SetAlpha`, or else with `GetColor` and `SetColor`.
    template <class Target>
    static Tween Alpha(const Target& target, float to, float duration) {
        using Type = std::remove_reference_t<decltype(*target)>;
        if constexpr (requires { target->SetAlpha(target->Alpha()); }) {
            return Property(target, &Type::Alpha, &Type::SetAlpha, to, duration);
        } else {
            return Property(
                target, [](Type* t) { return t->GetColor().a; },
                [](Type* t, float alpha) { t->SetColor(t->GetColor().WithAlpha(alpha)); }, to, duration);
        }
    }

    /// For a rectangle of the interface.
    template <class Target>
    static Tween AnchoredMove(const Target& target, Vec2 to, float duration) {
        using Type = std::remove_reference_t<decltype(*target)>;
        return Property(target, &Type::AnchoredPosition, &Type::SetAnchoredPosition, to, duration);
    }
    template <class Target>
    static Tween Resize(const Target& target, Vec2 sizeDelta, float duration) {
        using Type = std::remove_reference_t<decltype(*target)>;
        return Property(target, &Type::SizeDelta, &Type::SetSizeDelta, sizeDelta, duration);
    }

    static Tween FieldOfView(Camera* target, float to, float duration);
    /// A material has no lifetime of its own, so this belongs to `target`, usually its renderer.
    static Tween MaterialFloat(const Owner* target, std::shared_ptr<Material> material, std::string property, float to,
                               float duration);

    // Each of these replaces the earlier setting, and does nothing once the tween is done.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How many times it plays in all, or `kForever`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Called when the delay ends, before the start value is read.
    Tween OnStart(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;
    /// Called instead of the completion callback: inside `Kill`, or at the next step once the target is gone.
    Tween OnKill(Callback<> callback) const;

    /// Also true during the delay; false inside the completion and kill callbacks.
    bool IsPlaying() const;
    /// Completed or killed.
    bool IsDone() const { return !IsPlaying(); }

    /// Stops where it is.
    void Kill() const;
    /// Jumps to the end and calls the completion callback.
    void Complete() const;

    static bool IsTweening(const Owner* target);
    /// How many are playing, on any target.
    static size_t Count();
    static void KillAll(const Owner* target);
    static void CompleteAll(const Owner* target);

    /// The frame's step: advances every tween in creation order. One made meanwhile first advances in the next frame.
    static void AdvanceAll();

private:
    explicit Tween(std::weak_ptr<detail::TweenState> state) : state(std::move(state)) {}

    template <class Change>
    Tween Edit(Change change) const;

    std::weak_ptr<detail::TweenState> state;
};

}  // namespace wf
