/*
 * Adds colour, rectangle, interpolation and rotation helpers on top of glm. Angles are degrees at
 * the interface and radians inside. Degenerate input mostly gets a plain value instead of a
 * division by zero: `NormalizedOrZero` gives a zero vector, which `LookRotation` in turn tests
 * for.
 */
#include "engine/core/math.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

namespace wf {
namespace {

constexpr float kShortestVector = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > kShortestVector ? vector / length : Vector(0);
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

    // A short form has one digit per channel: `F80` gives 15/15, 8/15 and 0/15, and alpha stays 1.
    const size_t digits = text.size() == 3 ? 1 : 2;
    float channels[] = {0, 0, 0, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing must use up every digit of the channel; `1G` stops after the first and is
        // refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.f : 255.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex(bool withAlpha) const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    const std::string text = fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
    return withAlpha ? text : text.substr(0, 6);
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // Rectangles that do not meet give one of zero size, since the upper corner is never below
    // `min`.
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = glm::abs(Size()) * 0.5f;
    // Absolute values give the farthest reach on each axis without visiting eight corners. Half
    // sizes (1, 2, 3) turned by 90 degrees about z reach (2, 1, 3).
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

float Repeat(float value, float length) {
    // `floor` brings negatives into range: -1 with length 3 becomes -1 + 3 = 2. The clamp catches
    // rounding at the edges.
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.f, length) : 0;
}

float PingPong(float value, float length) {
    // Value 5 with length 3 repeats within 6 as 5, then gives 3 - |5 - 3| = 1.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

bool Approximately(float a, float b) {
    return std::abs(b - a) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

int RoundToInt(float value) {
    // Halves go to the even neighbour in the default rounding mode, so 2.5 gives 2.
    return static_cast<int>(std::lrint(value));
}

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost turn applies first: roll, then pitch, then yaw. `ToEuler` relies on this
    // order.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = std::atan2(-m[2].y, level);
    // Looking straight up or down, yaw and roll are the same turn: all of it goes to yaw.
    const bool upright = level > 1e-4f;
    const float yaw = upright ? std::atan2(m[2].x, m[2].z) : std::atan2(-m[0].z, m[0].x);
    const float roll = upright ? std::atan2(m[0].y, m[1].y) : 0;
    // Adding a full turn first makes negatives positive: -90 becomes 270.
    const auto wrap = [](float radians) { return std::fmod(radians * kRadToDeg + 360, 360.f); };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * kDegToRad, Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` was zero or parallel to `forward`, so another axis stands in: one along `kForward` when
    // looking steeply up or down, else `kUp`.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? -z.y * kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scales along the object's own axes, then rotates, then moves.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace wf
