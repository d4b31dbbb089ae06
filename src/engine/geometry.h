#pragma once
// Small value types: points, sizes, colours, rectangles and the transforms that place screen objects.

#include <cmath>
#include <optional>
#include <string>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
};

// Red, green, blue and alpha as fractions from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static Color Bytes(int r, int g, int b, int a = 255) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend bool operator==(Color x, Color y) = default;
};

// "#rrggbb", "#rrggbbaa" or a few names (white, black, clear, red, green, blue, yellow, orange, grey);
// nothing for anything else.
std::optional<Color> ParseColor(const std::string& text);

// An axis-aligned rectangle: x, y is the minimum corner.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A 3D linear map plus translation (a 3x4 matrix). Screen objects keep their 3D rotation and
// scale; drawing drops z (an orthographic view straight down the z axis).
struct Affine {
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    static Affine Translation(Vec3 t);
    static Affine Scale(Vec3 s);
    // Rotation by degrees about an axis; about +z a positive angle turns x towards y.
    static Affine Rotation(Vec3 axis, float degrees);
    friend Affine operator*(const Affine& a, const Affine& b);
    Vec3 Apply(Vec3 p) const;
    friend bool operator==(const Affine&, const Affine&) = default;
};

// A 2D affine map: x' = a x + b y + tx, y' = c x + d y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 FromAffine(const Affine& m) { return {m.m[0][0], m.m[0][1], m.m[1][0], m.m[1][1], m.m[0][3], m.m[1][3]}; }
    friend Affine2 operator*(const Affine2& p, const Affine2& q);
    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    // The inverse map; nothing when the map flattens the plane (a zero scale).
    std::optional<Affine2> Inverse() const;
    bool AxisAligned() const { return std::fabs(b) < 1e-6f && std::fabs(c) < 1e-6f; }
};

}  // namespace engine
