/*
 * Plain float value types and angle helpers, with most operations constexpr and free of
 * allocation. Vectors convert from 2D to 3D implicitly with z = 0, while going back takes an
 * explicit xy(). Equality is exact component comparison, so values that went through different
 * arithmetic may differ by rounding.
 */
#pragma once
// Small value types shared by the engine and the game: vectors, colours, rectangles.

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrLength() const { return x * x + y * y; }
    // Unit vector in the same direction; the zero vector stays zero.
    Vec2 normalized() const {
        float l = length();
        // Lengths up to 1e-5 count as zero, which avoids dividing by almost nothing. Callers can
        // therefore test the result against Vec2{} to detect a missing direction.
        return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{};
    }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrLength() const { return x * x + y * y + z * z; }
};

inline float distance(Vec3 a, Vec3 b) {
    return (a - b).length();
}
inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle: min corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    constexpr bool contains(Vec2 p) const {
        // All four edges are inclusive, so a point on the border shared by two adjacent rectangles
        // is inside both.
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
};

// World-space bounds of a renderer: centre and extents (half sizes).
struct Bounds {
    Vec3 center;
    Vec3 extents;
    constexpr Vec3 size() const { return extents * 2; }
    constexpr Vec3 min() const { return center - extents; }
    constexpr Vec3 max() const { return center + extents; }
};

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

// Rotates v by the given angle in degrees about the view (z) axis.
inline Vec2 rotate(Vec2 v, float degrees) {
    // Positive angles turn x towards y: {1, 0} by 90 degrees gives {0, 1}, up to rounding.
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The signed difference target - current wrapped into (-180, 180].
inline float deltaAngle(float current, float target) {
    // fmod keeps the sign of its first argument, so d lies within (-360, 360) and one correction
    // is enough. From 350 to 10: -340 becomes 20. From 10 to 350: 340 becomes -20. Exactly -180
    // becomes 180.
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

inline float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
// t is not clamped, so values outside 0..1 extrapolate: lerp(2, 6, 1.5) is 8.
inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace engine
