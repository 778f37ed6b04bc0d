#pragma once

#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite.h"
#include "engine/particles/particle_emitter.h"

namespace vidovaro {

/// Particles that live in their node's own space, tinted by `color`. When the system stops running its
/// particles vanish; a looping one carries on when it runs again.
class ParticleSystem : public Graphic, public ParticleEmitter {
public:
    explicit ParticleSystem(ParticleSettings settings) : ParticleEmitter(std::move(settings)) {}

    /// Adds its light to what lies behind.
    bool additive = false;

    void Draw(Painter& painter, const Rect& rect) override;

private:
    void OnEnable() override;
    void OnFrame() override { Advance(Time::Delta()); }
    void OnDisable() override;
    void LoadSprites();
    void DrawParticle(Painter& painter, const Particle& particle, Vec2 shape) const;

    std::vector<Sprite> m_sprites;
};

}  // namespace vidovaro
