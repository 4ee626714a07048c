#pragma once

#include <array>

#include "engine/scene/component.h"

namespace wf {

/// A sine swing whose own clock can be hurried on. A wider swing is slower.
struct Oscillation {
    float Amplitude = 0;
    float Speed = 0;
    float Phase = 0;
    float BoostedTime = 0;

    float At(float seconds) const;
};

/// Bobs its object up and down, each one a little differently.
class FloatingMovementEffect : public Component {
public:
    void Describe(Fields& f) override;

    /// Runs `boostSpeedAmount` seconds ahead, quickly at first.
    void TemporaryBoost();

private:
    void Awake() override;
    void Update() override;

    Oscillation height{.Amplitude = 0.15f, .Speed = 0.15f};
    float boostSpeedAmount = 2.5f;
    float boostSpeedDuration = 1;
    float randomizedStartOffset = 8;
    float randomizedAmplitudeOffset = 0.075f;
    float randomizedSpeedOffset = 0.05f;

    Vec3 initialPosition{0};
    float age = 0;
};

/// Sways its object about all three axes, by degrees.
class FloatingRotationEffect : public Component {
public:
    void Describe(Fields& f) override;

    /// Each axis runs about `boostSpeedAmount` seconds ahead, quickly at first.
    void TemporaryBoost();

private:
    static constexpr Oscillation kDefaultSway{.Amplitude = 3, .Speed = 1.35f};

    void Awake() override;
    void Update() override;

    std::array<Oscillation, 3> axes{kDefaultSway, kDefaultSway, kDefaultSway};
    float boostSpeedAmount = 10.5f;
    float boostSpeedDuration = 1;
    float randomizedStartAmount = 5;
    float randomizedAmplitudeOffset = 0.1f;
    float randomizedSpeedOffset = 0.1f;

    Vec3 initialRotation{0};
    float age = 0;
};

}  // namespace wf
