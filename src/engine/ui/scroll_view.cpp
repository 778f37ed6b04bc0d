#include "engine/ui/scroll_view.h"

#include "engine/core/screen.h"

namespace vidovaro {
namespace {

constexpr float kWheelStep = 160;
/// The share of a drag that counts beyond the ends.
constexpr float kEndResistance = 0.35f;
constexpr float kSpringTime = 0.1f;
/// The share of the speed that is left after a second of gliding.
constexpr float kGlideDecay = 0.135f;
constexpr float kRestingSpeed = 5;
/// How quickly the measured speed follows the finger, per second.
constexpr float kSpeedTracking = 20;

/// The direction in which the content moves as the offset grows.
Vec2 Forward(Axis axis) {
    return axis == Axis::Vertical ? Vec2{0, 1} : Vec2{-1, 0};
}

}  // namespace

float ScrollView::Offset() const {
    return glm::dot(m_content->Position(), Forward(m_axis));
}

float ScrollView::MaxOffset() const {
    return std::max(0.0f, glm::dot(m_content->Size() - Owner().Size(), glm::abs(Forward(m_axis))));
}

void ScrollView::ScrollTo(float offset) {
    Place(std::clamp(offset, 0.0f, MaxOffset()));
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& /*event*/) {
    m_dragging = true;
    m_previousOffset = Offset();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 moved =
        Owner().WorldTransform().Inverse().ApplyToVector(event.delta / Screen::PixelsPerUnit());
    Place(Offset() + glm::dot(moved, Forward(m_axis)) * (Overshoot() == 0 ? 1 : kEndResistance));
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    m_dragging = false;
}

void ScrollView::OnWheel(float notches) {
    ScrollTo(Offset() - notches * kWheelStep);
}

void ScrollView::OnLateFrame() {
    const float delta = Time::UnscaledDelta();
    if (delta <= 0) return;
    const float offset = Offset();
    if (m_dragging) {
        m_velocity = Lerp(m_velocity, (offset - m_previousOffset) / delta, kSpeedTracking * delta);
        m_previousOffset = offset;
    } else if (const float overshoot = Overshoot(); overshoot != 0) {
        Place(SmoothDamp(offset, offset - overshoot, m_velocity, kSpringTime, delta));
    } else if (std::abs(m_velocity) > kRestingSpeed) {
        m_velocity *= std::pow(kGlideDecay, delta);
        Place(offset + m_velocity * delta);
    } else {
        StopMovement();
    }
}

void ScrollView::OnDisable() {
    m_dragging = false;
    StopMovement();
}

void ScrollView::Place(float offset) {
    m_content->SetPosition(m_content->Position() + Forward(m_axis) * (offset - Offset()));
}

float ScrollView::Overshoot() const {
    return Offset() - std::clamp(Offset(), 0.0f, MaxOffset());
}

}  // namespace vidovaro
