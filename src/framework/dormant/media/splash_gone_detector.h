#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace vidovaro {

/// Reports once that the start-up splash has left: the pixel at the bottom centre is fully red or white.
class SplashGoneDetector : public Component {
public:
    using SplashScreenHidden = std::function<void()>;

    SplashScreenHidden onSplashScreenHidden;

protected:
    void OnStart() override { StartRoutine(Watch()); }

private:
    Routine Watch();
};

}  // namespace vidovaro
