#pragma once

#include <memory>
#include <string>

#include "engine/graphics/sprite.h"
#include "framework/core/singleton.h"

namespace vidovaro {

/// The black cover that hides a scene change. It stays black afterwards until BeginFade clears it, unless it
/// was built into the old scene and goes with it.
class FadeOutScreen : public Singleton<FadeOutScreen> {
public:
    static constexpr int kDarken = 1;
    static constexpr int kClearUp = -1;

    /// Alpha a second at speed factor 1.
    float m_fFadeSpeed = 2;
    int m_fDrawDept = -1000;

    /// Clears the screen while the scene loads, then darkens it and switches. Gives the seconds that
    /// darkening takes, or 0 for an empty name.
    float LoadScene(const std::string& sScene, float speed);
    /// Darkens the screen first, and loads then.
    void LoadSceneAsync(const std::string& sScene, float speed);
    /// Gives the seconds that a whole fade takes.
    float BeginFade(int direction, float fSpeedFactor);

    bool IsDir(int nDir) const { return nDir == m_nFadeDir; }
    bool IsFinished(int nDir) const;
    void LoadTexture();
    void Reset(float fAlpla) { m_fAlpha = fAlpla; }

private:
    void OnFrame() override;
    void OnOverlay() override;
    void LoadHeld(const std::string& scene);

    Sprite m_fadeOutTexture;
    float m_fSpeedFactor = 1;
    float m_fAlpha = 0;
    int m_nFadeDir = kClearUp;
    std::shared_ptr<SceneLoad> m_async;
    std::string m_sceneToLoad;
};

}  // namespace vidovaro
