#pragma once

#include <vector>

#include "engine/core/fields.h"

namespace wf {

/// A value over time: cubic Hermite pieces between keys, level before the first key and after the last.
///
/// In content it is keys apart by commas, each "time value" or "time value inSlope outSlope". Slopes that are left out
/// are smooth and never overshoot, so "0 0, 1 1" eases in and out.
class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
        float InSlope = 0;
        float OutSlope = 0;
    };

    /// Without keys it is 0 everywhere.
    Curve() = default;
    /// The keys must be in order of time.
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    static Curve Constant(float value) { return Curve({{0, value}}); }
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue) {
        return Curve({{startTime, startValue}, {endTime, endValue}});
    }

    /// These two work out the slopes themselves.
    static Curve Linear(std::vector<Key> points);
    static Curve Smooth(std::vector<Key> points);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

    /// Sets a key's slopes from its neighbours: level at the ends and at a peak or a valley.
    void SmoothSlopes(size_t index);

private:
    std::vector<Key> keys;
};

WF_DECLARE_CODEC(Curve);

}  // namespace wf
