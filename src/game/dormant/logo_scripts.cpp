/*
 * Starts a logo scene: one component hands the next scene to the fade screen, the other plays a
 * jingle.
 */
#include "game/dormant/logo_scripts.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "framework/core/music_save.h"
#include "framework/feedback/fade_out_screen.h"

namespace vidovaro {

namespace {

constexpr float kFadeSpeed = 2;
constexpr float kLogoSeconds = 2.15f;

}  // namespace

void ZupLogoHandler::OnStart() {
    // Without a fade screen, no load begins here.
    if (FadeOutScreen* fade = FadeOutScreen::Instance()) fade->LoadScene(m_nextScene, kFadeSpeed);
}

Routine ZupLogoHandler::LoadAfterLogo() {
    co_await Seconds(kLogoSeconds);
    Scenes::Load(m_nextScene);
}

void SardelLogo::OnStart() {
    // A node without an AudioSource stays silent.
    auto* jingle = Owner().Get<AudioSource>();
    if (jingle && ZupMusicSave::SoundIsOn) jingle->Play();
}

}  // namespace vidovaro
