/*
 * Drives the star page: a click on a star fills the row up to it and reveals the submit button,
 * and the rate and exit buttons both go through Close.
 */
#include "framework/rating/rate_popup.h"

#include "engine/graphics/image.h"
#include "engine/ui/button.h"
#include "framework/haptics/haptics.h"

namespace vidovaro {

void RateStar::Fill() {
    m_fillStar->color = kWhite;
}

void RateStar::UnFill() {
    m_fillStar->color = kBlack.WithAlpha(0.75f);
}

void RateStarsPage::OnEnable() {
    ResetStars();
    m_submitButton->SetActive(false);
}

void RateStarsPage::ResetStars() {
    for (RateStar* star : m_stars) star->UnFill();
}

void RateStarsPage::SetStars(RateStar& star) {
    m_currStar = star;
    ResetStars();
    for (RateStar* other : m_stars) {
        // With indices 1 to 5, choosing 3 fills 1, 2 and 3; ResetStars has just dimmed the rest.
        if (other->m_index <= star.m_index) other->Fill();
    }
}

void RateStarsPage::OnButtonClicked(Button& button) {
    TavrosiUIPage::OnButtonClicked(button);
    if (IsName(button, "RateButton")) return Close(m_currStar != nullptr);
    if (IsName(button, "ExitButton")) return Close(false);

    auto* star = button.Owner().Get<RateStar>();
    if (!star || !NameContains(button, "StarButton1")) return;
    SetStars(*star);
    Haptics::Medium();
    m_submitButton->SetActive(true);
}

void RateStarsPage::Close(bool submitted) {
    Dismiss();
    if (submitted) ShowReview();
    // Must follow ShowReview, which returns without a review once the rated flag is set.
    TavrosiRateInAppReview::SetRated();
}

}  // namespace vidovaro
