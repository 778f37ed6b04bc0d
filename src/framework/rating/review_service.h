#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vidovaro {

/// A store's in-app review: a flow is requested and then launched. Each call answers once, on the main
/// thread, at once or in a later frame.
class ReviewManager {
public:
    /// What the store needs to launch the flow that it granted.
    using ReviewInfo = std::string;
    using Factory = std::function<std::unique_ptr<ReviewManager>()>;

    /// Makes the manager of one flow. Set at start-up; without it no review is shown.
    static inline Factory factory;

    virtual ~ReviewManager() = default;
    /// Answers nothing on an error.
    virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onAnswer) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> onEnd) = 0;
};

}  // namespace vidovaro
