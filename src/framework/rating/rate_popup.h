#pragma once

#include <vector>

#include "framework/pages/ui_page.h"
#include "framework/rating/in_app_review.h"

namespace vidovaro {

/// One star of the rating page, on its button.
class RateStar : public Component {
public:
    int m_index = 0;
    Handle<Image> m_fillStar;

    void Fill();
    void UnFill();
};

/// Five stars and a "RateButton". Every submitted choice leads on to the store's review, and leaving by
/// the "ExitButton" also counts as having been asked.
class RateStarsPage : public TavrosiUIPage {
public:
    std::vector<Handle<RateStar>> m_stars;
    Handle<Node> m_submitButton;

    void ResetStars();
    /// Chooses `star`, which fills it and those before it.
    void SetStars(RateStar& star);
    void OnButtonClicked(Button& button) override;

protected:
    void OnEnable() override;
    virtual void ShowReview() = 0;

private:
    void Close(bool submitted);

    Handle<RateStar> m_currStar;
};

/// The star page that leads to `Review`.
template <class Review>
class RatePopup : public RateStarsPage {
public:
    static bool IsRated() { return Review::IsRated(); }
    static bool IsShowing() { return _i && _i->IsEnabled(); }

    /// False when there is no such page or the player has been asked.
    static bool ShowRatePopup() {
        if (!_i || IsRated()) return false;
        _i->Enable(true);
        return _i->IsEnabled();
    }

protected:
    void OnCreate() override {
        _i = this;
        RateStarsPage::OnCreate();
        Review::Initialize();
    }

    void ShowReview() override {
        if (Review* review = Review::Instance()) review->ShowReview();
    }

private:
    static inline Handle<RateStarsPage> _i;
};

class TavrosiRatePopup : public RatePopup<TavrosiRateInAppReview> {};

}  // namespace vidovaro
