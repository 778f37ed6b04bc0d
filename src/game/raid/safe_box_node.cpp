#include "game/raid/safe_box_node.h"

#include "engine/graphics/image.h"
#include "engine/ui/button.h"

namespace vidovaro {

namespace {

constexpr double kGlowDegreesPerSecond = -63;

}  // namespace

void SafeBoxCircle::ResetMe() {
    StopAllRoutines();
    if (!m_orgScale) m_orgScale = Owner().Scale();
    m_image->color = kWhite;
    Owner().SetScale(*m_orgScale).SetActive(true);
}

void SafeBoxCircle::OnFrame() {
    Owner().SetRotation(static_cast<float>(std::fmod(Time::Elapsed() * kGlowDegreesPerSecond, 360)));
}

Routine SafeBoxCircle::Burst() {
    const Vec2 scale = Owner().Scale();
    for (float t = 0; t <= 1; t += Time::Delta()) {
        const float burst = std::pow(t, 10.0f);
        Owner().SetScale(scale * (1 + 7 * burst));
        m_image->color.a = 1 - Clamp01((burst - 0.35f) / 0.6f);
        co_await NextFrame();
    }
    Owner().SetActive(false);
}

void SafeBoxNode::Open() {
    if (m_isOpened) return;
    SetOpened(true);
    m_openBox->SetScale({Owner().WorldPosition().x > 0 ? -1 : 1, 1});
    m_loot->SetActive(HaveCoins());
    if (HaveCoins()) {
        m_circle->SetOut();
    } else {
        m_circle->Owner().SetActive(false);
    }
}

void SafeBoxNode::ResetMe() {
    SetOpened(false);
    m_circle->ResetMe();
}

void SafeBoxNode::SetOpened(bool opened) {
    m_isOpened = opened;
    m_safeButton->SetInteractable(!opened);
    m_closedBox->SetActive(!opened);
    m_openBox->SetActive(opened);
}

}  // namespace vidovaro
