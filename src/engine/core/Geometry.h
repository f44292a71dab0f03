#pragma once

#include <algorithm>
#include <cmath>

namespace engine
{

// A point, a size or a scale. Everywhere in the scene, x grows to the right and y upwards.
struct Vec2
{
    float x = 0;
    float y = 0;

    float Length() const { return std::hypot(x, y); }

    friend bool operator==(Vec2, Vec2) = default;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

// An upright rectangle between two corners.
struct Rect
{
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2; }
    // The point at that fraction of the width and the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const
    {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// Maps points of one space into another: origin + x * xAxis + y * yAxis.
struct Transform
{
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales, then turns anticlockwise, then moves.
    static Transform Of(Vec2 position, Vec2 scale, float degrees = 0);

    Vec2 operator()(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    // The upright box around the mapped rectangle.
    Rect operator()(const Rect& rect) const;
    // First `inner`, then this.
    Transform operator*(const Transform& inner) const
    {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                (*this)(inner.origin)};
    }
    // A transform that flattens the plane has no inverse; it yields one that maps everything to the origin.
    Transform Inverse() const;
};

struct Color
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend bool operator==(Color, Color) = default;
    friend Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
    friend Color operator*(Color p, float k) { return {p.r * k, p.g * k, p.b * k, p.a * k}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};

// Exactly `from` at 0 and exactly `to` at 1.
template <class Value>
Value Mix(Value from, Value to, float t)
{
    return from * (1 - t) + to * t;
}

} // namespace engine
