#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sprite.h"

namespace vidovaro {

/// The themed collections, which the classes of this folder call games.
enum class Collection {
    Invalid = -1,
    Meadow,
    Harbor,
    Desert,
    Forest,
    Glacier,
    Volcano,
    Carnival,
    Orchard,
    Lagoon,
    Canyon,
    Garden,
    Castle,
    Comet,
    Count
};

/// "Meadow" for Meadow: the text that stored keys use.
std::string_view NameOf(Collection game);
/// Invalid for a number that is no collection's.
Collection CollectionAt(int number);

/// What a collection looks like, what its two packages pay, and its skins.
struct TokenAssets {
    /// A picture that is collected piece by piece.
    struct Skin {
        std::string m_name;
        std::string m_desc;
        Sprite m_icon;
        /// The pieces it needs.
        int m_star = 0;
    };

    Collection m_game = Collection::Invalid;
    std::string m_name;
    /// The packages pay chips, or else coins; `m_token` names them for the player.
    bool m_paysChips = false;
    std::string m_token;
    Sprite m_iconSpr;
    Sprite m_item1Spr;
    Sprite m_item2Spr;
    int m_value1 = 0;
    int m_value2 = 0;
    std::vector<Skin> m_skins;

    /// Null when there is no skin of that number.
    const Skin* FindSkin(int index) const;
};

/// The assets of all collections: assets/tuning/collections.json, read on first use.
struct GameResources {
    static const GameResources& I();

    std::vector<TokenAssets> m_gameAssets;

    /// These two answer null when there is none.
    const TokenAssets* GetGameAssets(Collection game) const;
    const TokenAssets::Skin* FindSkin(Collection game, int index) const;
};

}  // namespace vidovaro
