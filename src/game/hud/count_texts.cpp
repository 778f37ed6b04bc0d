/*
 * Compares the live counts with the shown ones in each frame and rewrites a text when they differ.
 */
#include "game/hud/count_texts.h"

#include "engine/text/text.h"
#include "game/player/game_user_data.h"
#include "prizes/record/dumbrel_user_data.h"

namespace vidovaro {

namespace {

constexpr int kStarsPerFrame = 100;

}  // namespace

void StarText::OnEnable() {
    Show(TavrosiGameUserData::GetTotalStar());
}

void StarText::OnFrame() {
    if (const int total = TavrosiGameUserData::GetTotalStar(); total != m_stars) {
        // From 950 to 1200 the steps are 1050, 1150 and 1200; a fall to 300 is taken whole by
        // std::min.
        Show(std::min(total, SaturatingAdd(m_stars, kStarsPerFrame)));
        // Restarting at every step holds the hop at its beginning until the count arrives.
        m_hop.Restart();
    }
    m_hop.Move(m_holder);
}

void StarText::Show(int stars) {
    m_stars = stars;
    m_text->SetText(std::to_string(stars));
}

void TavrosiCouponText::OnFrame() {
    const int coupons = TavrosiDumbrelUserData::GetCoupons();
    if (m_value == coupons) return;
    m_value = coupons;
    m_text->SetText(std::to_string(coupons));
    m_holder->SetActive(coupons > 0);
}

}  // namespace vidovaro
