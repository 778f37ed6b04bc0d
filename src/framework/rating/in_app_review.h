#pragma once

#include <string_view>

#include "engine/core/prefs.h"
#include "framework/core/singleton.h"

namespace vidovaro {

/// Requests a review flow from a new ReviewManager and launches it. An error ends it silently.
Routine RunReviewFlow();

/// Runs the store's review at most once for each install. Every T shares the one stored flag.
template <class T>
class InAppReview : public Singleton<T> {
public:
    static constexpr std::string_view ZUP_GAME_RATED = "ZUP_QX_GAME_101__RATED";

    /// The player has been asked, whatever the answer.
    static bool IsRated() { return Prefs::GetInt(ZUP_GAME_RATED) == 1; }
    static void SetRated() { Prefs::SetInt(ZUP_GAME_RATED, 1); }

    void ShowReview() {
        if (IsRated()) return;
        SetRated();
        this->StartRoutine(RunReviewFlow());
    }
};

class TavrosiRateInAppReview : public InAppReview<TavrosiRateInAppReview> {};

}  // namespace vidovaro
