/*
 * Draws a full-screen sprite whose alpha rises or falls, and holds a loaded scene back until that
 * cover is opaque. LoadScene starts loading at once, while LoadSceneAsync stores the name until
 * OnFrame finds the screen dark. OnFrame then waits for the load to be ready and lets the scene
 * activate. OnOverlay moves the alpha that these checks read, so the switch depends on both
 * callbacks running.
 */
#include "framework/feedback/fade_out_screen.h"

#include "engine/graphics/overlay.h"

namespace vidovaro {

float FadeOutScreen::LoadScene(const std::string& sScene, float speed) {
    m_async.reset();
    if (sScene.empty()) return 0;
    LoadHeld(sScene);
    BeginFade(kClearUp, speed);
    // `speed` applies to the clearing alone; OnFrame darkens at factor 1, so a fade speed of 2
    // gives 0.5 seconds.
    return 1 / m_fFadeSpeed;
}

void FadeOutScreen::LoadSceneAsync(const std::string& sScene, float speed) {
    m_async.reset();
    if (sScene.empty()) return;
    m_sceneToLoad = sScene;
    BeginFade(kDarken, speed);
}

float FadeOutScreen::BeginFade(int direction, float fSpeedFactor) {
    m_nFadeDir = direction;
    m_fSpeedFactor = fSpeedFactor;
    return 1 / (m_fFadeSpeed * fSpeedFactor);
}

bool FadeOutScreen::IsFinished(int nDir) const {
    return nDir == kClearUp ? m_fAlpha <= 0.001f : m_fAlpha >= 0.999f;
}

void FadeOutScreen::LoadTexture() {
    if (!m_fadeOutTexture) m_fadeOutTexture = Sprite::Load("Textures/black_bg");
}

void FadeOutScreen::LoadHeld(const std::string& scene) {
    m_async = Scenes::Load(scene);
    // The scene must not activate by itself; OnFrame allows it when the screen is dark.
    m_async->allowActivation = false;
}

void FadeOutScreen::OnFrame() {
    if (m_async && m_async->progress >= SceneLoad::kReadyProgress && !m_async->allowActivation) {
        // The direction test leaves a darkening already under way alone, so the speed given to
        // LoadSceneAsync is not replaced by 1.
        if (!IsDir(kDarken)) BeginFade(kDarken, 1);
        m_async->allowActivation = IsFinished(kDarken);
    }
    // The exchange empties the stored name, so the load is started once and not on each dark
    // frame.
    if (!m_sceneToLoad.empty() && IsDir(kDarken) && IsFinished(kDarken))
        LoadHeld(std::exchange(m_sceneToLoad, {}));
}

void FadeOutScreen::OnOverlay() {
    if (!std::exchange(bInitializedData, true)) LoadTexture();
    m_fAlpha =
        Clamp01(m_fAlpha + m_fFadeSpeed * static_cast<float>(m_nFadeDir) * Time::Delta() * m_fSpeedFactor);
    if (m_fAlpha > 0.00001f) Overlay::FillScreen(m_fadeOutTexture, kWhite.WithAlpha(m_fAlpha), m_fDrawDept);
}

}  // namespace vidovaro
