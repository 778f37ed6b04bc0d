/*
 * Puts together the effects that celebrate a prize: coins, sparkles, stars, confetti and a looping
 * twinkle. As a rule each is a list of layers for AddEffect, with a soft glow at the back and the
 * sharp pieces in front. The coin burst differs, since its coins are a particle system on the
 * effect's own node.
 */
#include "content/effects/effects.h"
#include "content/effects/layers.h"
#include "content/kit/style.h"
#include "engine/particles/particle_system.h"
#include "framework/effects/effect_main_module_modify.h"

namespace vidovaro::content {
namespace {

using namespace fx;
using namespace palette;

/// The bursts add up to the maximum, so that a lower maximum thins the fountain in proportion.
ParticleSettings Coins() {
    // The shortest life, 1.1 seconds, outlasts the last burst at 0.3, so all 60 coins are in the
    // air together and count towards maxParticles. Change a burst and the maximum must change with
    // it: 24 + 14 + 12 + 10 = 60.
    return {.sprites = {"icons/coin"},
            .duration = 0.4f,
            .bursts = {{0, 24}, {0.1f, 14}, {0.2f, 12}, {0.3f, 10}},
            .maxParticles = 60,
            .area = {40, 20},
            .cone = 54,
            .lifetime = {1.1f, 1.4f},
            .speed = {1200, 2100},
            .gravity = 2900,
            .drag = 0.5f,
            .size = {70, 110},
            .rotation = {-30, 30},
            .spin = {-140, 140},
            .tumble = {200, 560},
            .sizeOverLife = {{0, 0.4f}, {0.12f, 1, KeyEase::Out}, {0.85f, 1}, {1, 0, KeyEase::In}}};
}

ParticleSettings Stars() {
    // At a drag of 4 the fastest star gets about 1400 / 4 = 350 from the centre, which makes the
    // burst 700 wide. A start angle of up to 72 degrees, a fifth of a turn, covers every look of a
    // five-pointed star.
    return {.sprites = {"icons/star"},
            .bursts = {{0, 14}},
            .lifetime = {0.7f, 1.05f},
            .speed = {700, 1400},
            .gravity = 600,
            .drag = 4,
            .size = {52, 104},
            .rotation = {0, 72},
            .spin = {-260, 260},
            .sizeOverLife = PopInAndOut()};
}

ParticleSettings Paper() {
    // The duration of 0.3 leaves room for the second burst at 0.2, for 140 pieces in all. Paper
    // keeps its size and only fades: a piece that lives 3.2 seconds starts to fade at 2.56.
    return {.sprites = {"fx/paper", "fx/paper", "fx/streamer", "fx/dot"},
            .colors = {kGold, kWhite, kPink, kBlue, kGreen, kRed, kPurple},
            .duration = 0.3f,
            .bursts = {{0, 90}, {0.2f, 50}},
            .area = {160, 60},
            .cone = 130,
            .lifetime = {2.2f, 3.2f},
            .speed = {500, 3000},
            .gravity = 1100,
            .drag = 2.6f,
            .size = {22, 36},
            .rotation = {0, 360},
            .spin = {-220, 220},
            .tumble = {180, 600},
            .colorOverLife = FadeFrom(0.8f)};
}

ParticleSettings Twinkles(Vec2 size) {
    // The area is measured from the centre to the edge, hence the half: a box of 400 by 200 gives
    // 200 by 100. The rate does not follow the size, so a larger box has the same number of
    // glints, spread more thinly.
    return {.sprites = {"fx/spark"},
            .colors = {kWhite, kPaleGold},
            .duration = 1,
            .loop = true,
            .rate = 7,
            .area = size / 2.0f,
            .lifetime = {0.6f, 1.1f},
            .size = {40, 90},
            .spin = {-50, 50},
            .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}};
}

}  // namespace

CombineEffect& AddCoinBurst(Node& parent) {
    CombineEffect& effect = AddEffect(
        parent, "CoinBurst", {Flash("fx/glow", kPaleGold, 520, 0.45f), Sparks(10, 260, {kWhite, kPaleGold})});
    // The coins sit beside EffectMainModuleModify on the effect's own node, while the glow and the
    // sparks are children. Moved into the list of layers, they would no longer share a node with
    // it.
    effect.Owner().Add<ParticleSystem>(Coins());
    effect.Owner().Add<EffectMainModuleModify>();
    return effect;
}

CombineEffect& AddSparkleBurst(Node& parent) {
    // The fastest sparks get about 1.1 * 130 = 143 from the centre, a little under 300 across.
    return AddEffect(parent, "SparkleBurst",
                     {Flash("fx/glow", kPaleGold, 220, 0.3f), Sparks(8, 130, {kWhite, kPaleGold, kGold})});
}

CombineEffect& AddStarBurst(Node& parent) {
    return AddEffect(parent, "StarBurst",
                     {Flash("fx/glow", kPaleGold, 700, 0.5f), Flash("fx/ring", kPaleGold, 680, 0.55f),
                      Sparks(18, 340, {kWhite, kPaleGold}), Stars()});
}

CombineEffect& AddConfetti(Node& parent) {
    return AddEffect(parent, "Confetti", {Paper()});
}

CombineEffect& AddTwinkleLoop(Node& parent, Vec2 size) {
    return AddEffect(parent, "TwinkleLoop", {Twinkles(size)});
}

}  // namespace vidovaro::content
