#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace vidovaro {

struct SceneLoad;

/// The script of the loading scene: counts the launch, and holds the next scene back for a second or two.
class LoadingGame : public Component {
public:
    /// The next scene has been allowed to activate. It stays set for the rest of the run.
    static inline bool IsGameLoaded = false;

    std::string m_nextScene;

    /// Goes to the loading scene unless the game has loaded already, and says whether it does.
    static bool CheckLoadGame();
    /// The rule for letting the next scene activate, `seconds` after the loading scene started.
    static bool MayActivate(float progress, float seconds, bool haveRewardRulesAnswered);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    std::shared_ptr<SceneLoad> m_async;
    float m_fTimer = 0;
};

}  // namespace vidovaro
