#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <string_view>

// Space is left-handed: +X right, +Y up, +Z forward. Angles are degrees.
namespace wf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.f;
inline constexpr float kRadToDeg = 180.f / kPi;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static const Color White, Black, Clear;

    /// Reads "RGB", "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Color> FromHex(std::string_view text);
    /// "RRGGBB" or "RRGGBBAA" in upper case.
    std::string ToHex(bool withAlpha = false) const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color&) const = default;
};
inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

/// An upright rectangle; (x, y) is its bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    /// The shared area; it has no size when there is none.
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min, max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Encapsulate(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// One of the eight corners, 0 to 7: at the high end of the axis `k` where bit `k` of `index` is set.
    Vec3 Corner(int index) const {
        return {(index & 1) ? max.x : min.x, (index & 2) ? max.y : min.y, (index & 4) ? max.z : min.z};
    }
    /// The smallest axis-aligned box around this one after the transform.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of length 1.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Clamps `t`, and gives exactly `to` at its end.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return t >= 1 ? to : LerpUnclamped(from, to, std::max(t, 0.f));
}
inline float Lerp(float from, float to, float t) {
    return Lerp<float>(from, to, t);
}

/// Where `value` lies between the ends, clamped to 0..1; 0 when the ends are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float maxDelta);
/// Wraps into 0..length.
float Repeat(float value, float length);
/// Runs from 0 up to `length` and back again as `value` grows.
float PingPong(float value, float length);
bool Approximately(float a, float b);
/// Halves go to the even neighbour.
int RoundToInt(float value);

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

/// From (pitch, yaw, roll), applied roll first and yaw last. Positive yaw turns right, positive pitch looks down.
Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +Z towards `forward`; no rotation when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Takes the shortest way and clamps `t`.
Quat Slerp(Quat from, Quat to, float t);
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace wf
