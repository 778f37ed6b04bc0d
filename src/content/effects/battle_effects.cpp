/*
 * Puts together the effects for attacks, damage and building work. Private functions describe one
 * layer each, and the public ones pass lists of layers to AddEffect, which draws later layers on
 * top. Explosion, dust and shield are single bursts, while smoke and fire loop until they are
 * stopped. Smoke is shared by both loops, so a change to it alters the fire as well.
 */
#include "content/effects/effects.h"
#include "content/effects/layers.h"
#include "content/kit/style.h"

namespace vidovaro::content {
namespace {

using namespace fx;
using namespace palette;

constexpr Color kSoot = Color::Hex(0x6A5A80);
constexpr Color kAsh = Color::Hex(0x9585AA);
constexpr Color kShieldBlue = Color::Hex(0x8ADBFF);

/// Clouds that billow out to about `reach` from the centre and drift up.
ParticleSettings Puffs(int count, float reach, FloatRange lifetime, std::vector<Color> colors) {
    // Speeds are multiplied by the drag to cancel it: a particle slowed in proportion to its speed
    // travels about speed / drag in all. For a reach of 260 the speeds run from 500.5 to 1430,
    // which gives distances of 91 to 260, so the cloud is filled and not just a ring.
    constexpr float kDrag = 5.5f;
    return {.sprites = {"fx/puff_round", "fx/puff_wide"},
            .colors = std::move(colors),
            .bursts = {{0, count}},
            .lifetime = lifetime,
            .speed = {0.35f * reach * kDrag, reach * kDrag},
            .gravity = -350,
            .drag = kDrag,
            .size = {0.6f * reach, reach},
            .rotation = {-25, 25},
            .spin = {-40, 40},
            .sizeOverLife = PopInAndOut()};
}

// Each piece keeps its full size for four fifths of its life and then shrinks to nothing, so that
// it does not vanish at once in mid-fall.
ParticleSettings Rubble() {
    return {.sprites = {"fx/brick", "fx/stone"},
            .bursts = {{0, 14}},
            .cone = 110,
            .lifetime = {0.8f, 1.1f},
            .speed = {700, 1400},
            .gravity = 2800,
            .drag = 0.8f,
            .size = {34, 66},
            .rotation = {0, 360},
            .spin = {-500, 500},
            .sizeOverLife = {{0.8f, 1}, {1, 0}}};
}

ParticleSettings Dust() {
    // Starts from the shared puffs and changes its own copy: a wide, flat area and a cone of 220
    // keep the cloud low.
    ParticleSettings dust = Puffs(14, 170, {0.55f, 0.9f}, {kWhite, kCream});
    dust.area = {80, 10};
    dust.cone = 220;
    return dust;
}

ParticleSettings Smoke() {
    // At 5 puffs a second that live 1.8 to 2.4 seconds, about 9 to 12 are in the air at once. A
    // longer life or a higher rate thickens the column and costs more to draw.
    return {.sprites = {"fx/puff_round", "fx/puff_wide"},
            .colors = {kSoot, kAsh},
            .duration = 1,
            .loop = true,
            .rate = 5,
            .area = {30, 10},
            .direction = 84,
            .cone = 18,
            .lifetime = {1.8f, 2.4f},
            .speed = {140, 190},
            .size = {120, 170},
            .rotation = {-25, 25},
            .spin = {-20, 20},
            .sizeOverLife = {{0, 0.25f}, {1, 1, KeyEase::Out}},
            .colorOverLife = FadeFrom(0.45f)};
}

ParticleSettings Flames() {
    // The negative gravity lifts the flames. About 6 to 9 burn at a time: 11 a second, for 0.5 to
    // 0.8 seconds.
    return {.sprites = {"fx/flame"},
            .duration = 1,
            .loop = true,
            .rate = 11,
            .area = {60, 8},
            .cone = 20,
            .lifetime = {0.5f, 0.8f},
            .speed = {40, 110},
            .gravity = -120,
            .size = {70, 120},
            .rotation = {-10, 10},
            .sizeOverLife = {{0, 0.3f}, {0.3f, 1, KeyEase::Out}, {1, 0, KeyEase::In}}};
}

ParticleSettings Bubble() {
    // Flash supplies the single sprite, and both of its curves are then replaced. The bubble
    // reaches full width at 0.3 seconds, stays there, and fades from 0.6 to 1, where an ordinary
    // flash would go on swelling.
    ParticleSettings bubble = Flash("fx/bubble", kWhite, 600, 1);
    bubble.sizeOverLife = {{0, 0.3f}, {0.3f, 1, KeyEase::Overshoot}};
    bubble.colorOverLife = FadeFrom(0.6f);
    return bubble;
}

}  // namespace

CombineEffect& AddExplosion(Node& parent) {
    // The bright layers lie over the dark ones and die sooner. The white blast is gone after 0.32
    // seconds, the amber puffs after at most 0.7, and the soot hangs on for up to 1.3.
    return AddEffect(parent, "Explosion",
                     {Flash("fx/ring", kGold, 800, 0.45f), Puffs(14, 260, {0.8f, 1.3f}, {kSoot, kAsh}),
                      Puffs(11, 190, {0.4f, 0.7f}, {kAmber, kGold}), Flash("fx/blast", kWhite, 720, 0.32f),
                      Rubble(), Sparks(14, 400, {kGold, kAmber})});
}

CombineEffect& AddDustPuff(Node& parent) {
    return AddEffect(parent, "DustPuff", {Dust()});
}

CombineEffect& AddShieldRing(Node& parent) {
    // The white ring repeats the blue one 0.18 seconds later, so that two waves seem to run
    // outwards.
    return AddEffect(parent, "ShieldRing",
                     {Bubble(), Flash("fx/ring", kShieldBlue, 750, 0.5f),
                      Flash("fx/ring", kWhite, 750, 0.5f, 0.18f), Sparks(14, 360, {kWhite, kShieldBlue})});
}

CombineEffect& AddSmokeLoop(Node& parent) {
    return AddEffect(parent, "SmokeLoop", {Smoke()});
}

CombineEffect& AddFireLoop(Node& parent) {
    // Smoke comes first, so that the flames are drawn over it.
    return AddEffect(parent, "FireLoop", {Smoke(), Flames()});
}

}  // namespace vidovaro::content
