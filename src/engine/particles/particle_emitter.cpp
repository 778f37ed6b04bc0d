/*
 * Simulates short-lived particles: Advance moves and expires the living ones, then walks the
 * emission clock forward and adds those due. Bursts, the steady rate and EmitAt all go through
 * Emit, which enforces the particle limit. The clock, the fraction of a birth still owed and the
 * place in the cone carry over between calls, and Play resets them.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/core/random.h"

namespace vidovaro {
namespace {

float Draw(FloatRange range) {
    return CosmeticRng().Float(range.min, range.max);
}

/// `conePlace` runs from 0 to 1 across the cone.
Particle NewParticle(const ParticleSettings& settings, float conePlace) {
    // A place of 0.5 heads straight along the direction. With direction 90 and cone 40, a place of
    // 0.25 gives 80 degrees.
    const float heading = (settings.direction + (conePlace - 0.5f) * settings.cone) * kDegreesToRadians;
    return {.position = settings.area * Vec2{Draw({-1, 1}), Draw({-1, 1})},
            .velocity = Vec2{std::cos(heading), std::sin(heading)} * Draw(settings.speed),
            .lifetime = Draw(settings.lifetime),
            .size = Draw(settings.size),
            .rotation = Draw(settings.rotation),
            .spin = Draw(settings.spin),
            .tumble = Draw(settings.tumble),
            .color = settings.colors.empty() ? kWhite : CosmeticRng().Pick(settings.colors),
            .sprite = CosmeticRng().Int(0, static_cast<int>(settings.sprites.size()))};
}

}  // namespace

void ParticleEmitter::Play() {
    if (m_playing) return;
    m_playing = true;
    m_time = 0;
    m_birthsDue = 0;
    m_conePlace = CosmeticRng().Value();
}

void ParticleEmitter::Stop() {
    m_playing = false;
}

void ParticleEmitter::EmitAt(Vec2 point, int count) {
    const std::size_t older = m_particles.size();
    Emit(count);
    // Emit appends, so the new particles start at index `older`; there may be fewer than `count`,
    // or none, when the limit is reached.
    for (Particle& particle : std::span(m_particles).subspan(older)) particle.position += point;
}

void ParticleEmitter::Advance(float seconds) {
    // Moving first leaves the particles born in this step at age 0 and at their starting point.
    MoveParticles(seconds);
    while (IsEmitting() && seconds > 0) {
        const float untilEnd = m_settings.duration - m_time;
        // Uses the duration itself at the end of a cycle, so rounding cannot leave the clock just
        // short of it. Looping with duration 2, time 1.5 and a step of 1, this emits up to 2,
        // restarts at 0 and emits up to 0.5.
        const float end = seconds < untilEnd ? m_time + seconds : m_settings.duration;
        EmitUntil(end);
        if (m_settings.loop && end >= m_settings.duration) m_time = 0;
        seconds -= untilEnd;
    }
    if (!IsEmitting() && m_particles.empty()) m_playing = false;
}

void ParticleEmitter::MoveParticles(float seconds) {
    // Exponential decay makes the drag over two half steps equal that of one whole step.
    const float slowing = std::exp(-m_settings.drag * seconds);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * slowing - Vec2{0, m_settings.gravity * seconds};
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::EmitUntil(float end) {
    for (const ParticleBurst& burst : m_settings.bursts) {
        // The start is included and the end is not, so a burst on the border of two steps fires
        // once, in the later one.
        if (burst.time >= m_time && burst.time < end) Emit(burst.count);
    }
    m_birthsDue += m_settings.rate * (end - m_time);
    const float births = std::floor(m_birthsDue);
    // Keeps the fraction for later: at rate 10, steps of 0.25 emit 2, then 3. Births refused by
    // the particle limit are dropped, not owed.
    m_birthsDue -= births;
    Emit(Saturate(births));
    m_time = end;
}

void ParticleEmitter::Emit(int count) {
    for (; count > 0 && std::ssize(m_particles) < m_settings.maxParticles; --count) {
        // Steps of the golden ratio fill the cone evenly for any count, where random headings would clump.
        m_conePlace = glm::fract(m_conePlace + std::numbers::phi_v<float>);
        m_particles.push_back(NewParticle(m_settings, m_conePlace));
    }
}

}  // namespace vidovaro
