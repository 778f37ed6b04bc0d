/*
 * Holds the building blocks that the ready-made effects share. AddEffect turns a list of layer
 * settings into an inactive node with a CombineEffect and one child for each layer. The other
 * functions return plain settings or curves, which a caller may change before passing them on.
 */
#include "content/effects/layers.h"

#include "engine/particles/particle_system.h"

namespace vidovaro::content::fx {

CombineEffect& AddEffect(Node& parent, std::string name, std::initializer_list<ParticleSettings> layers) {
    Node& node = parent.AddChild(std::move(name)).SetActive(false);
    for (const ParticleSettings& layer : layers) node.AddChild("Particles").Add<ParticleSystem>(layer);
    return node.Add<CombineEffect>();
}

Keyframes<float> PopInAndOut() {
    return {{0, 0.3f}, {0.15f, 1, KeyEase::Out}, {0.55f, 1}, {1, 0, KeyEase::In}};
}

Keyframes<Color> FadeFrom(float life) {
    // `life` is a share from 0 to 1 and should stay below 1, where the second key stands.
    return {{life, kWhite}, {1, kWhite.WithAlpha(0)}};
}

ParticleSettings Flash(std::string sprite, Color color, float width, float seconds, float delay) {
    // The duration includes the delay, so that the burst falls inside it: a delay of 0.18 and a
    // life of 0.5 give 0.68.
    return {.sprites = {std::move(sprite)},
            .colors = {color},
            .duration = delay + seconds,
            .bursts = {{delay, 1}},
            .lifetime = {seconds},
            .size = {width},
            .sizeOverLife = {{0, 0.2f}, {0.4f, 0.8f, KeyEase::Out}, {1, 1, KeyEase::Linear}},
            .colorOverLife = FadeFrom(0.35f)};
}

ParticleSettings Sparks(int count, float reach, std::vector<Color> colors) {
    // Drag is multiplied into the speed to cancel it. With a reach of 400 the fastest glint starts
    // at 2640 and gets about 440 far.
    constexpr float kDrag = 6;
    return {.sprites = {"fx/spark", "fx/spark", "fx/glow"},
            .colors = std::move(colors),
            .bursts = {{0, count}},
            .lifetime = {0.4f, 0.75f},
            .speed = {0.45f * reach * kDrag, 1.1f * reach * kDrag},
            .gravity = 200,
            .drag = kDrag,
            .size = {36, 80},
            .spin = {-120, 120},
            .sizeOverLife = PopInAndOut()};
}

}  // namespace vidovaro::content::fx
