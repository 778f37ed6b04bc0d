#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "game/player/stored_count.h"

namespace vidovaro {

/// The characters that the player chooses from, and the stored choice.
class CharacterManager : public Component {
public:
    static constexpr StoredCount CurrentCharacterIndex{"BLOCK_CURRENT_CHARACTER"};

    std::vector<Handle<Node>> characters;
};

/// Marks the player's node.
class PlayerController final : public Component {};

/// Marks a row of items.
class ItemsRow final : public Component {};

/// A clip, and how many times it is playing at once.
struct Sound {
    AudioClip clip;
    int simultaneousPlayCount = 0;
};

}  // namespace vidovaro
