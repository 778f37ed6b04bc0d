/*
 * Draws the emitter's live particles as tinted quads and ties its run to the component hooks.
 * OnFrame advances the particles and Draw only reads them, loading the sprites on the first draw
 * that finds a particle alive. Draw goes sprite by sprite and picks the particles with the
 * matching index, so those of a later sprite are drawn after those of an earlier one, whatever
 * their ages.
 */
#include "engine/particles/particle_system.h"

#include "engine/graphics/painter.h"

namespace vidovaro {
namespace {

/// A tumbling particle never gets thinner than this share of its width, so that it does not flicker.
constexpr float kEdgeWidth = 0.15f;

float LargestWidth(const ParticleSettings& settings) {
    // The maximum of an empty list is undefined, so a missing curve is handled first.
    if (settings.sizeOverLife.empty()) return settings.size.max;
    return settings.size.max * std::ranges::max(settings.sizeOverLife, {}, &Keyframe<float>::value).value;
}

/// The sprite's size at a width of 1.
Vec2 ShapeOf(const Sprite& sprite) {
    const Vec2 size = sprite.Size();
    // A 64 by 32 sprite gives (1, 0.5). A width of zero cannot be divided by and counts as square.
    return size.x > 0 ? size / size.x : Vec2{1};
}

}  // namespace

void ParticleSystem::OnEnable() {
    if (GetSettings().playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Clear();
    if (!GetSettings().loop) Stop();
}

void ParticleSystem::Draw(Painter& painter, const Rect& /*rect*/) {
    if (Particles().empty()) return;
    if (m_sprites.empty()) LoadSprites();
    painter.SetAdditive(additive);
    for (int index = 0; const Sprite& sprite : m_sprites) {
        const Vec2 shape = ShapeOf(sprite);
        painter.UseSprite(sprite, shape * LargestWidth(GetSettings()));
        for (const Particle& particle : Particles()) {
            if (particle.sprite == index) DrawParticle(painter, particle, shape);
        }
        ++index;
    }
}

void ParticleSystem::LoadSprites() {
    for (const std::string& name : GetSettings().sprites) m_sprites.push_back(Sprite::Load(name));
    // The null sprite draws plain squares.
    if (m_sprites.empty()) m_sprites.emplace_back();
}

void ParticleSystem::DrawParticle(Painter& painter, const Particle& particle, Vec2 shape) const {
    const float life = particle.age / particle.lifetime;
    Vec2 size = shape * particle.size * Sample(GetSettings().sizeOverLife, life, 1.0f);
    // At 90 degrees a second the cosine is about 0.71 after half a second and 0 after one, where
    // kEdgeWidth takes over.
    size.x *= std::max(kEdgeWidth, std::abs(std::cos(particle.tumble * particle.age * kDegreesToRadians)));
    const Color tint = color * particle.color * Sample(GetSettings().colorOverLife, life, kWhite);
    painter.RotatedQuad(particle.position, size, particle.rotation, tint);
}

}  // namespace vidovaro
