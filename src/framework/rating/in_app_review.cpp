/*
 * Requests a review flow, waits frame by frame for the answer, launches it and waits again for its
 * end. The routine owns the manager, which therefore lives through both waits.
 */
#include "framework/rating/in_app_review.h"

#include "framework/rating/review_service.h"

namespace vidovaro {
namespace {

/// Shared with the callbacks, which may outlive the routine.
struct Flow {
    // Separate from info, because an error also answers, with no info; waiting for info alone
    // would never end.
    bool answered = false;
    std::optional<ReviewManager::ReviewInfo> info;
    bool ended = false;
};

}  // namespace

Routine RunReviewFlow() {
    if (!ReviewManager::factory) co_return;
    const std::unique_ptr<ReviewManager> reviewManager = ReviewManager::factory();
    const auto flow = std::make_shared<Flow>();

    reviewManager->RequestReviewFlow([flow](std::optional<ReviewManager::ReviewInfo> info) {
        flow->info = std::move(info);
        flow->answered = true;
    });
    while (!flow->answered) co_await NextFrame();
    if (!flow->info) co_return;

    reviewManager->LaunchReviewFlow(*flow->info, [flow] { flow->ended = true; });
    while (!flow->ended) co_await NextFrame();
}

}  // namespace vidovaro
