/*
 * Evaluates keyed curves, works out slopes and converts curves to and from text. Slopes are
 * settled when a curve is built or parsed, so `Evaluate` just finds the two keys around a time and
 * blends them. That search needs keys sorted by time: the parser checks the order, while the
 * builders leave it to their caller.
 */
#include "engine/core/curve.h"

#include <fmt/format.h>

namespace wf {
namespace {

// Keys that share a time give 0 instead of a division by zero.
float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
}

}  // namespace

Curve Curve::Linear(std::vector<Key> points) {
    for (size_t i = 1; i < points.size(); ++i)
        points[i - 1].OutSlope = points[i].InSlope = Slope(points[i - 1], points[i]);
    return Curve(std::move(points));
}

Curve Curve::Smooth(std::vector<Key> points) {
    Curve curve(std::move(points));
    for (size_t i = 0; i < curve.keys.size(); ++i) curve.SmoothSlopes(i);
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key later than `time`, so `span` below is above zero. Of keys that share a
    // time, the last one counts from that time on, which makes a step.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::Time);
    if (next == keys.begin()) return keys.front().Value;
    if (next == keys.end()) return keys.back().Value;

    const Key& from = next[-1];
    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    const float rest = 1 - t;
    // The slope terms vanish at t = 0 and t = 1, so the curve still meets both keys. With level
    // slopes from 0 to 1, t = 0.25 gives 0.0625 * 2.5 = 0.15625.
    const float lean = t * rest * (rest * from.OutSlope - t * next->InSlope) * span;
    return LerpUnclamped(from.Value, next->Value, t * t * (3 - 2 * t)) + lean;
}

void Curve::SmoothSlopes(size_t index) {
    Key& key = keys[index];
    const float before = index > 0 ? Slope(keys[index - 1], key) : 0;
    const float after = index + 1 < keys.size() ? Slope(key, keys[index + 1]) : 0;
    // The harmonic mean is at most twice the gentler slope, which keeps each piece between its two keys.
    key.InSlope = key.OutSlope = before * after > 0 ? 2 * before * after / (before + after) : 0;
}

bool Codec<Curve>::Parse(std::string_view text, Curve& value) {
    std::vector<Curve::Key> keys;
    std::vector<size_t> smoothKeys;
    for (const std::string_view keyText : SplitWords(text, ",")) {
        // A lone number would pass as a `Vec2` with both parts equal, so it is turned away first.
        if (SplitWords(keyText).size() == 1) return false;
        if (const auto point = ParseAs<Vec2>(keyText)) {
            smoothKeys.push_back(keys.size());
            keys.push_back({point->x, point->y});
        } else if (const auto key = ParseAs<Vec4>(keyText)) {
            keys.push_back({key->x, key->y, key->z, key->w});
        } else {
            return false;
        }
    }
    if (!std::ranges::is_sorted(keys, {}, &Curve::Key::Time)) return false;

    value = Curve(std::move(keys));
    // Smoothing reads the neighbours on both sides, so it waits until the whole list is in place.
    for (const size_t index : smoothKeys) value.SmoothSlopes(index);
    return true;
}

std::string Codec<Curve>::Format(const Curve& value) {
    std::string text;
    for (const Curve::Key& key : value.Keys()) {
        text += fmt::format("{}{} {} {} {}", text.empty() ? "" : ", ", key.Time, key.Value, key.InSlope, key.OutSlope);
    }
    return text;
}

}  // namespace wf
