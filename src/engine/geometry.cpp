/*
 * Reads colours from text and does the arithmetic of the 3D and 2D affine maps. In both products
 * the right-hand map is applied first, so outer * inner places something inside its parent. A
 * default Affine is the identity, which is why the builders fill in only the cells they change.
 */
#include "engine/geometry.h"

#include <cctype>
#include <numbers>

namespace engine {

std::optional<Color> ParseColor(const std::string& text) {
    struct Named {
        const char* name;
        Color color;
    };
    static const Named names[] = {
        {"white", {1, 1, 1, 1}},       {"black", {0, 0, 0, 1}},     {"clear", {0, 0, 0, 0}},
        {"red", {1, 0, 0, 1}},         {"green", {0, 1, 0, 1}},     {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}}, {"orange", {1, 0.647f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    // Names are compared exactly, so "White" is not found here and then fails the length check.
    for (const auto& n : names) {
        if (text == n.name) return n.color;
    }
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    // Alpha starts at 255, so the six-digit form is opaque.
    int bytes[4] = {0, 0, 0, 255};
    // Each step reads one pair of digits: "#ff8000" gives 15 * 16 + 15 = 255, then 128, then 0.
    // The index (i - 1) / 2 maps i = 1, 3, 5, 7 to r, g, b, a.
    for (size_t i = 1; i < text.size(); i += 2) {
        int value = 0;
        for (size_t k = i; k < i + 2; ++k) {
            // The cast matters because tolower is undefined for negative char values.
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[k])));
            int digit;
            if (c >= '0' && c <= '9') {
                digit = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else {
                return std::nullopt;
            }
            value = value * 16 + digit;
        }
        bytes[(i - 1) / 2] = value;
    }
    return Color::Bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Affine Affine::Translation(Vec3 t) {
    Affine r;
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

Affine Affine::Scale(Vec3 s) {
    Affine r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

Affine Affine::Rotation(Vec3 axis, float degrees) {
    const float len = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    Affine r;
    // An axis of zero length has no direction; the identity is returned before the division below.
    if (len == 0) return r;
    const float x = axis.x / len, y = axis.y / len, z = axis.z / len;
    const float rad = degrees * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(rad), s = std::sin(rad), t = 1 - c;
    // The axis-angle formula for a unit axis. About +z by 90 degrees, c = 0 and s = 1, so m[1][0]
    // = 1 and (1, 0, 0) goes to (0, 1, 0).
    r.m[0][0] = t * x * x + c;
    r.m[0][1] = t * x * y - s * z;
    r.m[0][2] = t * x * z + s * y;
    r.m[1][0] = t * x * y + s * z;
    r.m[1][1] = t * y * y + c;
    r.m[1][2] = t * y * z - s * x;
    r.m[2][0] = t * x * z - s * y;
    r.m[2][1] = t * y * z + s * x;
    r.m[2][2] = t * z * z + c;
    return r;
}

Affine operator*(const Affine& a, const Affine& b) {
    Affine r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            // The unstored fourth row is 0 0 0 1, so a's own translation enters only column 3.
            float v = j == 3 ? a.m[i][3] : 0.f;
            for (int k = 0; k < 3; ++k) v += a.m[i][k] * b.m[k][j];
            r.m[i][j] = v;
        }
    }
    return r;
}

Vec3 Affine::Apply(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Affine2 operator*(const Affine2& p, const Affine2& q) {
    // q's translation passes through p's linear part before p's own is added.
    return {p.a * q.a + p.b * q.c, p.a * q.b + p.b * q.d, p.c * q.a + p.d * q.c,
            p.c * q.b + p.d * q.d, p.a * q.tx + p.b * q.ty + p.tx, p.c * q.tx + p.d * q.ty + p.ty};
}

std::optional<Affine2> Affine2::Inverse() const {
    const float det = a * d - b * c;
    // The determinant is the factor by which areas grow. A uniform scale of 0.001 gives 1e-6 and
    // still inverts; a zero scale on either axis gives 0.
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is undone after the linear part: for scale 2 and tx = 10 the result is 0.5
    // and -5, so 3 goes to 16 and back to 3.
    return Affine2{ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty)};
}

}  // namespace engine
