#pragma once

#include <span>

#include "engine/particles/particle_settings.h"

namespace vidovaro {

struct Particle {
    Vec2 position{0};
    Vec2 velocity{0};
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float tumble = 0;
    Color color;
    /// An index into the settings' sprites.
    int sprite = 0;
};

/// The births and motion of a system's particles, apart from how they are drawn.
class ParticleEmitter {
public:
    explicit ParticleEmitter(ParticleSettings settings) : m_settings(std::move(settings)) {}

    /// Starts emitting from time 0, unless it is playing. Particles of an earlier run live on.
    void Play();
    /// Ends the run. The particles live on.
    void Stop();
    /// Gives birth at once, around that point of the system's own space, whether or not it is playing.
    void EmitAt(Vec2 point, int count);
    void Clear() { m_particles.clear(); }
    /// From Play until Stop, or until emission has ended and the last particle has died.
    bool IsPlaying() const { return m_playing; }
    /// Playing, or with particles left.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }

    int MaxParticles() const { return m_settings.maxParticles; }
    /// Births beyond the maximum are skipped.
    void SetMaxParticles(int max) { m_settings.maxParticles = max; }

    void Advance(float seconds);
    const ParticleSettings& GetSettings() const { return m_settings; }
    /// Oldest first.
    std::span<const Particle> Particles() const { return m_particles; }

private:
    bool IsEmitting() const { return m_playing && m_time < m_settings.duration; }
    void MoveParticles(float seconds);
    void EmitUntil(float end);
    void Emit(int count);

    ParticleSettings m_settings;
    std::vector<Particle> m_particles;
    bool m_playing = false;
    float m_time = 0;
    float m_birthsDue = 0;
    float m_conePlace = 0;
};

}  // namespace vidovaro
