/*
 * Moves icons between two lists: m_inFlight, which OnFrame advances, and m_pool, which Launch
 * draws from before it builds new ones. An icon that arrives is retired to the pool, then handed
 * to OnLanded; ClearAll retires without that call. Landings of one frame share a single round of
 * feedback.
 */
#include "prizes/collect/flying_icons.h"

#include "engine/core/random.h"
#include "framework/effects/combine_effect.h"
#include "framework/feedback/ui_vornel_diamond.h"
#include "framework/haptics/haptics.h"

namespace vidovaro {
namespace {

constexpr float kMaxLaunchDelay = 0.35f;
constexpr float kHapticInterval = 0.075f;

}  // namespace

int FlyingIcons::GiveDiamonds(Vec2 position, int number, bool /*minus*/) {
    const int count = std::clamp(number, 0, MAX_PP);
    // The last icon takes the remainder: for 450, 199 icons carry 2 each and the last carries 52.
    // Zero or less launches none.
    const int each = std::max(1, number / MAX_PP);
    for (int i = 0; i < count; ++i)
        Launch(position, static_cast<float>(i < count - 1 ? each : number - each * i));
    return count;
}

void FlyingIcons::GiveDiamondsWithValue(Vec2 position, float value, int number) {
    for (int i = 0; i < number; ++i) Launch(position, value / static_cast<float>(number));
}

void FlyingIcons::ClearAll() {
    while (!IsDone()) Retire(GetCount() - 1);
}

void FlyingIcons::OnFrame() {
    bool landed = false;
    // OnLanded may launch or clear icons.
    for (int i = GetCount() - 1; i >= 0; i = std::min(i, GetCount()) - 1) {
        if (!m_inFlight[i]->OnUpdate()) continue;
        // The icon is back in the pool before OnLanded sees it, so a launch from there reuses this
        // very icon; read its value first.
        OnLanded(Retire(i));
        landed = true;
    }
    if (landed) GiveLandingFeedback();
    m_hapticsCount += Time::Delta();
}

void FlyingIcons::Launch(Vec2 position, float value) {
    UIVornelDiamond& icon = TakeIdleIcon();
    icon.Owner().SetWorldPosition(position);
    icon.Collect(value, CosmeticRng().Value() * kMaxLaunchDelay);
    m_inFlight.emplace_back(&icon);
    // Above kHapticInterval, so the first landing after a launch is felt at once.
    m_hapticsCount = 1;
}

UIVornelDiamond& FlyingIcons::TakeIdleIcon() {
    if (m_pool.empty()) return Instantiate(m_iconTemplate, *m_diamondWorldMarker).GetOrAdd<UIVornelDiamond>();
    UIVornelDiamond& icon = *m_pool.back();
    m_pool.pop_back();
    return icon;
}

UIVornelDiamond& FlyingIcons::Retire(int index) {
    UIVornelDiamond& icon = *m_pool.emplace_back(m_inFlight[index]);
    m_inFlight.erase(m_inFlight.begin() + index);
    icon.Owner().SetActive(false);
    return icon;
}

void FlyingIcons::GiveLandingFeedback() {
    if (m_hapticsCount > kHapticInterval) {
        m_hapticsCount = 0;
        Haptics::Light();
        PlayLandingSound();
    }
    if (!m_effect) return;
    m_effect->Stop();
    m_effect->Play();
}

}  // namespace vidovaro
