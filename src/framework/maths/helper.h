#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Helpers for angles, the screen, coloured text and dates. Angles are in degrees.
namespace vidovaro::TavrosiHelper {

/// There is no store page to open, so this answers false.
inline bool RateUs(bool /*force*/) {
    return false;
}
bool IsOnline();

/// From the unit vector `forward` to `direction`, counter-clockwise.
float GetAngle(Vec2 direction, Vec2 forward);
inline float GetAngle(Vec2 from, Vec2 to, Vec2 forward) {
    return GetAngle(to - from, forward);
}

/// These correct by one turn at most.
constexpr float GetPositiveAngle(float angle) {
    return angle < 0 ? angle + 360 : angle;
}
constexpr float GetNegativeAngle(float angle) {
    return angle > 180 ? angle - 360 : angle;
}
constexpr float GetNormalAngle(float angle) {
    return angle < -180 ? angle + 360 : GetNegativeAngle(angle);
}
Vec3 GetNormalAngle(Vec3 rotation);

bool IsPointerOverUIObject();
bool IsPointerOverUIObject(std::string_view name);

/// The point under a screen point at depth `z`; the nodes lie at depth 0.
Vec3 GetWorldPos(Vec2 screenPoint, float z = 0);
/// Makes the node's up direction the normal of GetWorldPos2's plane.
void SetPlaneNormal(const Node& node);
/// The point under a screen point on the plane `z` along that normal; the camera's position if there is none.
Vec3 GetWorldPos2(Vec2 screenPoint, float z);
Vec2 GetScreenPos(Vec2 worldPoint);

std::uint8_t ToByte(float channel);
/// "#RRGGBBAA".
std::string HexConverter(Color color);
std::string ColorText(std::string_view text, Color color);
constexpr Color ColorWithAlpha(Color color, float alpha) {
    return color.WithAlpha(Clamp01(alpha));
}

/// The local midnights between two instants; -1 when `start` is after `end`.
int GetDays(DateTime start, DateTime end);
/// The Mondays to Fridays from the day of `start` up to, but without, the day of `end`; -1 as above.
int GetWorkingDays(DateTime start, DateTime end);

/// The T of the first node of that name beneath `node` that has one, depth first; or null.
template <class T>
T* FindChildRecursive(const Node& node, std::string_view name) {
    for (const Node* child : node.Children()) {
        T* found = child->Name() == name ? child->Get<T>() : nullptr;
        if (!found) found = FindChildRecursive<T>(*child, name);
        if (found) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T> GetList(std::span<const T> items) {
    return {items.begin(), items.end()};
}

/// Every T on `node` and its active descendants.
template <class T>
std::vector<T*> GetList(const Node& node) {
    return node.GetAllInChildren<T>(Search::ActiveOnly);
}

}  // namespace vidovaro::TavrosiHelper
