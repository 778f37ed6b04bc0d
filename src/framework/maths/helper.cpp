/*
 * Answers questions about angles, pointer hits, world positions, colours and dates. GetWorldPos
 * and GetWorldPos2 share one ray cast but differ in the plane, and GetWorkingDays builds on
 * GetDays.
 */
#include "framework/maths/helper.h"

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/ui/event_system.h"
#include "platform/device.h"

namespace vidovaro::TavrosiHelper {
namespace {

// Shared by all callers of GetWorldPos2: the latest SetPlaneNormal counts, and until the first one
// the normal points up.
Vec3 planeNormal{0, 1, 0};

std::vector<RaycastResult> HitsUnderPointer() {
    return EventSystem::Current().RaycastAll(Input::PointerPosition());
}

Vec3 CastOnPlane(Vec2 screenPoint, Vec3 normal, float distance) {
    const Ray ray = Camera::Main().ScreenToRay(screenPoint);
    return Plane{normal, normal * distance}.Cast(ray).value_or(ray.origin);
}

}  // namespace

bool IsOnline() {
    return Engine::Current().GetPlatform().device.IsNetworkReachable();
}

float GetAngle(Vec2 direction, Vec2 forward) {
    constexpr float kNoLength = 0.00001f;
    const float length = glm::length(direction);
    const Vec2 unit = length > kNoLength && std::isfinite(length) ? direction / length : Vec2(0);
    // A forward that is not finite would give NaN; it counts as pointing the same way.
    const float cosine = glm::dot(forward, unit);
    // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp.
    const float angle =
        std::isfinite(cosine) ? std::acos(std::clamp(cosine, -1.0f, 1.0f)) / kDegreesToRadians : 0.0f;
    // The cosine does not tell the side, so the sign comes from the vector to the right of
    // forward. With forward (0, 1), the direction (1, 0) gives -90 and (-1, 0) gives 90.
    const Vec2 right{forward.y, -forward.x};
    return glm::dot(right, unit) > 0 ? -angle : angle;
}

Vec3 GetNormalAngle(Vec3 rotation) {
    return {GetNormalAngle(rotation.x), GetNormalAngle(rotation.y), GetNormalAngle(rotation.z)};
}

bool IsPointerOverUIObject() {
    return !HitsUnderPointer().empty();
}

bool IsPointerOverUIObject(std::string_view name) {
    return std::ranges::any_of(HitsUnderPointer(),
                               [name](const auto& hit) { return hit.node->Name() == name; });
}

Vec3 GetWorldPos(Vec2 screenPoint, float z) {
    return CastOnPlane(screenPoint, {0, 0, 1}, z);
}

void SetPlaneNormal(const Node& node) {
    const float radians = node.WorldRotation() * kDegreesToRadians;
    // This is (0, 1) turned counter-clockwise by the node's angle; 90 degrees gives (-1, 0, 0).
    planeNormal = {-std::sin(radians), std::cos(radians), 0};
}

Vec3 GetWorldPos2(Vec2 screenPoint, float z) {
    return CastOnPlane(screenPoint, planeNormal, z);
}

Vec2 GetScreenPos(Vec2 worldPoint) {
    return Screen::FromWorld(worldPoint);
}

std::uint8_t ToByte(float channel) {
    return Saturate<std::uint8_t>(channel * 255);
}

std::string HexConverter(Color color) {
    return Format("#{0:X2}{1:X2}{2:X2}{3:X2}", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                  ToByte(color.a));
}

std::string ColorText(std::string_view text, Color color) {
    return Format("<color={0}>{1}</color>", HexConverter(color), text);
}

int GetDays(DateTime start, DateTime end) {
    // Instants are compared before days, so an end earlier on the same day gives -1, not 0. From
    // 23:00 to 01:00 counts as 1.
    return start > end ? -1 : static_cast<int>((LocalDayOf(end) - LocalDayOf(start)).count());
}

int GetWorkingDays(DateTime start, DateTime end) {
    using namespace std::chrono;
    const int span = GetDays(start, end);
    if (span < 0) return -1;
    // A full week holds five working days, and the days left over fall on the same weekdays as the
    // first ones from start. Friday plus 10 days gives 5 for the week and 1 for Friday, Saturday
    // and Sunday, so 6.
    int count = span / 7 * 5;
    for (int offset = 0; offset < span % 7; ++offset) {
        const weekday day(LocalDayOf(start) + days(offset));
        if (day != Saturday && day != Sunday) ++count;
    }
    return count;
}

}  // namespace vidovaro::TavrosiHelper
