#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/startup/scene_names.h"

namespace vidovaro {

/// Leaves a logo scene for the next one through a fade to black.
class ZupLogoHandler : public Component {
public:
    std::string m_nextScene = kGameScene;

    /// The way out without a fade, once the logo has had its time.
    Routine LoadAfterLogo();

protected:
    void OnStart() override;
};

/// Plays the jingle of the AudioSource on its node, if sound is on.
class SardelLogo : public Component {
protected:
    void OnStart() override;
};

}  // namespace vidovaro
