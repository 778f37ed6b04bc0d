#pragma once

#include "framework/rating/review_service.h"

namespace vidovaro::services {

/// Stands in for a store's in-app review. There is no store to post to, so it grants every flow and ends
/// it at once without showing anything, as a store does when it has asked often enough.
class LocalReview final : public ReviewManager {
public:
    /// Makes this the review service of the game.
    static void Install() {
        factory = [] { return std::make_unique<LocalReview>(); };
    }

    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onAnswer) override {
        onAnswer("local");
    }
    void LaunchReviewFlow(const ReviewInfo& /*info*/, std::function<void()> onEnd) override { onEnd(); }
};

}  // namespace vidovaro::services
