/*
 * Puts a page part at its banner offset at once on enabling, then eases it there frame by frame.
 */
#include "sdk/ads/banner_helpers.h"

namespace vidovaro {

void UINoBannerHelper::OnEnable() {
    if (m_holder) m_holder->SetPosition(Target());
}

void UINoBannerHelper::OnFrame() {
    // Applied per frame: on the way from 0 to 110 the first steps reach 11 and 20.9.
    constexpr float kShareOfTheWay = 0.1f;
    if (m_holder)
        m_holder->SetPosition(m_holder->Position() + (Target() - m_holder->Position()) * kShareOfTheWay);
}

void UIBannerPlaceHolder::HideBanner() {
    if (_i) _i->Owner().SetActive(false);
}

}  // namespace vidovaro
