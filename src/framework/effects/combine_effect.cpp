/*
 * Places, starts and stops a group of particle systems as one effect. Both forms of Play store the
 * target and offset and end in Start, which activates the node and plays the systems. OnFrame
 * follows the target, and calls ResetMe when no system plays any more; that clears m_isPlaying, so
 * Play is accepted again.
 */
#include "framework/effects/combine_effect.h"

#include "engine/particles/particle_system.h"

namespace vidovaro {

void CombineEffect::Play() {
    if (m_isPlaying) return;
    m_followObj = nullptr;
    m_offsetPos = Vec2{0};
    Start();
}

void CombineEffect::Play(Vec2 pos, Node* followObj) {
    if (m_isPlaying) return;
    m_followObj = followObj;
    m_offsetPos = pos;
    // Placing comes before Start, so the systems do not begin at the node's old position.
    Place();
    Start();
}

void CombineEffect::Stop(bool reset) {
    if (!m_isPlaying && !reset) return;
    OnValidate();
    m_isPlaying = false;
    for (const auto& system : m_particles) system->Stop();
}

void CombineEffect::ResetMe() {
    // OnFrame tests m_followObj right after ResetMe, so clearing it also keeps a finished effect
    // from being moved.
    m_followObj = nullptr;
    // After a plain Stop m_isPlaying is already false, and without `reset` this call would return
    // at once.
    Stop(true);
    ClearAll();
    Owner().SetActive(false);
}

void CombineEffect::ClearAll() {
    for (const auto& system : m_particles) system->Clear();
}

bool CombineEffect::IsAnyParticlePlaying() const {
    return std::ranges::any_of(m_particles, [](const auto& system) { return system->IsPlaying(); });
}

bool CombineEffect::OnValidate() {
    // The systems are appended to the list, so the early return on false is what keeps a repeated
    // call from adding them twice.
    if (!ZupOnValidate::OnValidate()) return false;
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>())
        m_particles.emplace_back(system);
    return true;
}

void CombineEffect::OnFrame() {
    if (!IsAnyParticlePlaying()) ResetMe();
    if (m_followObj) Place();
}

void CombineEffect::Start() {
    OnValidate();
    Owner().SetActive(true);
    m_isPlaying = true;
    for (const auto& system : m_particles) system->Play();
}

void CombineEffect::Place() {
    Owner().SetWorldPosition(m_followObj ? m_followObj->WorldPosition() + m_offsetPos : m_offsetPos);
}

}  // namespace vidovaro
