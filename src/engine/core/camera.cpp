/*
 * Converts between screen points and the 3D space around the plane z = 0, with all distances
 * derived from Position.
 */
#include "engine/core/camera.h"

#include "engine/core/screen.h"

namespace vidovaro {

std::optional<Vec3> Plane::Cast(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    // A ray almost parallel to the plane would divide by nearly zero.
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    const float distance = glm::dot(point - ray.origin, normal) / approach;
    if (distance < 0) return std::nullopt;
    return ray.At(distance);
}

float Camera::Aspect() const {
    return Screen::Size().x / Screen::Size().y;
}

// Half the canvas height over the tangent of half the angle: a height of 1200 at 60 degrees puts
// the camera near z = -1039.
Vec3 Camera::Position() const {
    return {0, 0, -Screen::CanvasSize().y / 2 / std::tan(fieldOfView / 2 * kDegreesToRadians)};
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
    const float planeDistance = -Position().z;
    const float distance = worldPoint.z + planeDistance;
    // Points on the plane keep a factor of 1; one twice as far from the camera gets 0.5. At the
    // camera's own depth, 0 avoids the division.
    const float shrink = distance == 0 ? 0 : planeDistance / distance;
    return {Screen::FromWorld(Vec2{worldPoint} * shrink), distance};
}

Ray Camera::ScreenToRay(Vec2 screenPoint) const {
    const Vec3 origin = Position();
    return {origin, glm::normalize(Vec3{Screen::ToWorld(screenPoint), 0} - origin)};
}

}  // namespace vidovaro
