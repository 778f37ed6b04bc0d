#pragma once

#include <optional>

#include "engine/core/math.h"

namespace vidovaro {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal{0, 0, 1};
    Vec3 point{0};

    /// Where `ray` meets the plane; nothing when it runs alongside or points away.
    std::optional<Vec3> Cast(const Ray& ray) const;
};

/// A perspective camera that looks along +z at the plane z = 0, in which all nodes lie. It stands where
/// that plane exactly fills the screen, so the field of view matters only for points off the plane. For
/// points on it, Screen::ToWorld and Screen::FromWorld are shorter.
class Camera {
public:
    static Camera& Main();

    /// Vertical, in degrees.
    float fieldOfView = 60;

    float Aspect() const;
    Vec3 Position() const;
    /// The screen point, with the distance in front of the camera as z.
    Vec3 WorldToScreen(Vec3 worldPoint) const;
    Ray ScreenToRay(Vec2 screenPoint) const;
};

}  // namespace vidovaro
