/*
 * Builds the table of sounds by layering tones, noise and runs of keys on one track per name. The
 * helpers fill one shared map, whose operator[] creates an empty track at first use, so a name
 * used twice would pile the second sound onto the first. Gains matter only relative to each other
 * within a sound, because ToWave scales the sum. Room closes each chain that uses it, since it
 * echoes just what was added before it.
 */
#include "sounds.h"

// The tunes are all in C major, so that sounds which overlap agree with each other.
namespace vidovaro::soundgen {
namespace {

using Sounds = std::map<std::string, Track>;

void AddInterface(Sounds& sounds) {
    // The first tone rises from 480 to 912 Hz. The second loses its highest wood overtone, as 1250
    // times 9.2 is 11500 Hz, above the synthesizer's limit.
    sounds["click"]
        .Add(Tone{.length = 0.08, .pitch = 480, .glide = 1.9, .attack = 0.002})
        .Add(Tone{.length = 0.04, .pitch = 1250, .gain = 0.2, .timbre = kWood});
    sounds["ui_move"]
        .Add(Noise{.length = 0.32, .pitch = 450, .glide = 5, .attack = 0.14, .decay = 2.5})
        .Add(Tone{.length = 0.3, .pitch = 390, .glide = 2.6, .gain = 0.15, .attack = 0.1, .decay = 3});
    sounds["scratch"]
        .Add(Noise{.length = 0.11, .pitch = 2300, .glide = 1.3, .attack = 0.03, .decay = 1.5})
        .Add(Noise{.at = 0.05, .length = 0.1, .pitch = 1500, .gain = 0.6, .attack = 0.03, .decay = 2});
}

void AddRewards(Sounds& sounds) {
    // The second run starts at 0.24, four gaps of 0.06 after the first, so the two play as one
    // unbroken climb.
    sounds["ppadd_ui"]
        .Run({72, 76, 79, 84}, 0.06, {.length = 0.35, .timbre = kWood})
        .Run({88, 91, 96}, 0.05, {.at = 0.24, .length = 0.7, .gain = 0.4, .timbre = kChime})
        .Room();
    sounds["pp_collect"]
        .Run({79, 84}, 0.07, {.length = 0.25, .timbre = kChime})
        .Run({88, 91}, 0.015, {.at = 0.14, .length = 0.65, .gain = 0.6, .timbre = kChime})
        .Room();
    // The low tone glides up one octave from key 72 and so ends on key 84, where the chimes begin.
    sounds["collect_star"]
        .Run({84, 88, 91, 93, 96}, 0.04, {.length = 0.5, .timbre = kChime})
        .Add(Tone{.length = 0.2, .pitch = Key(72), .glide = 2, .gain = 0.5})
        .Room();
    int number = 0;
    // Each step is a short metal tap five semitones below its chime, which keeps both in C major
    // throughout: key 79 is tapped at 74. Names are padded to two digits, from coin_count_01 to
    // coin_count_10.
    for (const int key : {79, 81, 84, 86, 88, 91, 93, 96, 98, 100}) {
        ++number;
        sounds[(number < 10 ? "coin_count_0" : "coin_count_") + std::to_string(number)]
            .Add(Tone{.length = 0.05, .pitch = Key(key - 5), .gain = 0.5, .timbre = kMetal})
            .Add(Tone{.at = 0.025, .length = 0.2, .pitch = Key(key), .timbre = kChime});
    }
}

void AddSlotMachine(Sounds& sounds) {
    sounds["reel_spin"]
        .Add(Tone{.length = 0.035, .pitch = 900, .glide = 0.8, .attack = 0.001, .timbre = kWood})
        .Add(Noise{.length = 0.015, .pitch = 2500, .gain = 0.3, .attack = 0.001});
    sounds["reel_stop"]
        .Add(Tone{.length = 0.16, .pitch = 210, .glide = 0.5})
        .Add(Tone{.length = 0.1, .pitch = Key(67), .gain = 0.6, .timbre = kWood})
        .Add(Noise{.length = 0.03, .pitch = 1500, .gain = 0.3});
    // The last of the four ticks starts at 0.105 and lasts 0.045, so it ends exactly as the thump
    // begins at 0.15.
    sounds["lever"]
        .Run({60, 62, 64, 67}, 0.035, {.length = 0.045, .gain = 0.6, .attack = 0.001, .timbre = kWood})
        .Add(Tone{.at = 0.15, .length = 0.18, .pitch = 190, .glide = 0.55})
        .Add(Tone{.at = 0.15, .length = 0.1, .pitch = 620, .gain = 0.3, .timbre = kMetal});
    sounds["win_coins"]
        .Run({72, 76, 79}, 0.075, {.length = 0.3, .timbre = kWood})
        .Run({91, 96, 93, 100, 96}, 0.065, {.at = 0.15, .length = 0.3, .gain = 0.35, .timbre = kChime})
        .Room();
    // A gap of 0 makes the second run a chord of five keys at once, hence its lower gain. It
    // enters at 0.58, just before the last note of the fanfare ends at 0.61.
    sounds["win_big"]
        .Run({67, 72, 76, 79, 76}, 0.11, {.length = 0.17, .attack = 0.012, .decay = 1.5, .timbre = kHorn})
        .Run({60, 72, 76, 79, 84}, 0,
             {.at = 0.58, .length = 1, .gain = 0.5, .attack = 0.02, .decay = 2.5, .timbre = kHorn})
        .Run({84, 88, 91, 96, 91, 96, 100}, 0.08, {.at = 0.62, .length = 0.5, .gain = 0.4, .timbre = kChime})
        .Room();
}

void AddVillage(Sounds& sounds) {
    sounds["bomb_fall"].Add(Tone{.length = 0.9, .pitch = 1500, .glide = 0.36, .attack = 0.2, .decay = 0.6});
    sounds["bomb_hit"]
        .Add(Tone{.length = 0.55, .pitch = 140, .glide = 0.28})
        .Add(Noise{.length = 0.8, .pitch = 800, .glide = 0.12, .gain = 1.3})
        .Add(Noise{.length = 0.12, .pitch = 2200, .glide = 0.4, .gain = 0.5})
        .Room();
    sounds["shield"]
        .Add(Tone{.length = 0.7, .pitch = Key(76), .timbre = kMetal})
        .Add(Tone{.length = 0.15, .pitch = 240, .glide = 0.6, .gain = 0.7})
        .Run({83, 88}, 0.07, {.at = 0.06, .length = 0.55, .gain = 0.35, .timbre = kChime})
        .Room();
    // Opens with the same two metal clicks as safe_empty, so the two sounds differ only once the
    // clicks are over; change them together.
    sounds["safe_open"]
        .Run({69, 64}, 0.07, {.length = 0.06, .attack = 0.001, .timbre = kMetal})
        .Run({79, 84, 88, 91}, 0.055, {.at = 0.16, .length = 0.45, .gain = 0.6, .timbre = kChime})
        .Room();
    sounds["safe_empty"]
        .Run({69, 64}, 0.07, {.length = 0.06, .attack = 0.001, .timbre = kMetal})
        .Add(Tone{.at = 0.17, .length = 0.2, .pitch = Key(59), .attack = 0.02, .decay = 2, .timbre = kHorn})
        .Add(Tone{.at = 0.38,
                  .length = 0.45,
                  .pitch = Key(57),
                  .glide = 0.84,
                  .attack = 0.03,
                  .decay = 2,
                  .timbre = kHorn});
    // The chimes enter at 0.33, where a fourth knock would fall after those at 0, 0.11 and 0.22.
    sounds["upgrade"]
        .Run({55, 55, 60}, 0.11, {.length = 0.09, .attack = 0.001, .timbre = kWood})
        .Run({72, 76, 79, 84, 88}, 0.06, {.at = 0.33, .length = 0.55, .gain = 0.55, .timbre = kChime})
        .Room();
}

}  // namespace

Sounds AllSounds() {
    Sounds sounds;
    AddInterface(sounds);
    AddRewards(sounds);
    AddSlotMachine(sounds);
    AddVillage(sounds);
    return sounds;
}

}  // namespace vidovaro::soundgen
