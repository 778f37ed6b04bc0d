#pragma once

#include <vector>

#include "framework/core/on_validate.h"

namespace vidovaro {

class ParticleSystem;

/// Plays all particle systems on and beneath its node as one effect, and deactivates the node when they are
/// done. Play is ignored while the effect plays: restart it with `Stop(true)` first.
class CombineEffect : public ZupOnValidate {
public:
    /// Plays where the node stands.
    void Play();
    /// Plays at the world position `pos`, or follows `followObj` at that offset.
    void Play(Vec2 pos, Node* followObj = nullptr);
    /// With `reset`, stops the systems even when the effect is not playing.
    void Stop(bool reset = false);
    void ResetMe();
    void ClearAll();

    bool IsPlaying() const { return m_isPlaying; }
    bool IsAnyParticlePlaying() const;

    /// Collects the particle systems; the first Play or Stop does so too.
    bool OnValidate() override;

private:
    void OnCreate() override { OnValidate(); }
    void OnFrame() override;
    void Start();
    void Place();

    bool m_isPlaying = false;
    std::vector<Handle<ParticleSystem>> m_particles;
    Handle<Node> m_followObj;
    Vec2 m_offsetPos{0};
};
using TavrosiCombineEffect = CombineEffect;

}  // namespace vidovaro
