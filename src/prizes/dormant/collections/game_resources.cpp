/*
 * Loads the look, the payouts and the skins of the collections from the tuning data and hands out
 * pointers into that one constant table. The enum, the list of names and the loaded entries share
 * one order, so a number, a name and an entry lead to each other. The lookups answer Invalid or
 * null for what they do not know, so callers have to check.
 */
#include "prizes/dormant/collections/game_resources.h"

#include <nlohmann/json.hpp>

#include "engine/core/settings.h"
#include "framework/localisation/localizer.h"

namespace vidovaro {
namespace {

using Json = nlohmann::ordered_json;

// A name's position is its collection's number, so the order must be that of the enum. The names
// are also the keys of the tuning data.
constexpr std::string_view kNames[] = {"Meadow",  "Harbor",   "Desert",  "Forest", "Glacier",
                                       "Volcano", "Carnival", "Orchard", "Lagoon", "Canyon",
                                       "Garden",  "Castle",   "Comet"};
// Catches a name or a collection added on one side alone, but not two that are swapped.
static_assert(std::size(kNames) == static_cast<std::size_t>(Collection::Count));

Sprite PictureNamed(const std::string& name) {
    return Sprite::Load("collections/" + name);
}

TokenAssets::Skin ReadSkin(const std::string& name, int pieces) {
    // A skin called "kite" takes its texts from MENU_SKIN_KITE_NAME and MENU_SKIN_KITE_DESC, and
    // its picture from collections/kite.
    return {.m_name = Localised(Format("MENU_SKIN_{0}_NAME", ToUpper(name))),
            .m_desc = Localised(Format("MENU_SKIN_{0}_DESC", ToUpper(name))),
            .m_icon = PictureNamed(name),
            .m_star = pieces};
}

TokenAssets ReadCollection(Collection game, const Json& json) {
    // at() throws when a key is missing, so the token, the emblem and both amounts are required.
    const std::string token = json.at("token");
    TokenAssets assets{.m_game = game,
                       .m_name = Localised(Format("MENU_COLLECTION_{0}", ToUpper(NameOf(game)))),
                       .m_paysChips = token == "chips",
                       .m_token = Localised(Format("MENU_TOKEN_{0}", ToUpper(token))),
                       .m_iconSpr = PictureNamed(json.at("emblem")),
                       .m_item1Spr = Sprite::Load(Format("prizes/{0}_1", token)),
                       .m_item2Spr = Sprite::Load(Format("prizes/{0}_2", token)),
                       .m_value1 = json.at("amounts").at(0),
                       .m_value2 = json.at("amounts").at(1),
                       .m_skins = {}};
    // Skins may be left out. They are held in a variable because items() merely refers to its
    // object, which has to outlive the loop.
    const Json skins = json.value("skins", Json::object());
    // The order of this loop gives the skins the numbers that FindSkin takes.
    for (const auto& [name, pieces] : skins.items()) assets.m_skins.push_back(ReadSkin(name, pieces));
    return assets;
}

GameResources ReadResources(const Json& json) {
    GameResources resources;
    for (int number = 0; const std::string_view name : kNames) {
        resources.m_gameAssets.push_back(ReadCollection(CollectionAt(number++), json.at(std::string(name))));
    }
    return resources;
}

}  // namespace

std::string_view NameOf(Collection game) {
    // Invalid is -1 and becomes a huge unsigned number, so a single comparison rejects both it and
    // Count.
    const auto number = static_cast<std::size_t>(game);
    return number < std::size(kNames) ? kNames[number] : "Invalid";
}

Collection CollectionAt(int number) {
    return number >= 0 && number < std::ssize(kNames) ? static_cast<Collection>(number) : Collection::Invalid;
}

const TokenAssets::Skin* TokenAssets::FindSkin(int index) const {
    return index >= 0 && index < std::ssize(m_skins) ? &m_skins[static_cast<std::size_t>(index)] : nullptr;
}

const GameResources& GameResources::I() {
    // Built on the first call, and tried again on the next one if reading throws. The texts are
    // localised here, so they stay in the language of that moment.
    static const GameResources resources = ReadResources(Tuning("collections"));
    return resources;
}

const TokenAssets* GameResources::GetGameAssets(Collection game) const {
    const auto found = std::ranges::find(m_gameAssets, game, &TokenAssets::m_game);
    return found == m_gameAssets.end() ? nullptr : &*found;
}

const TokenAssets::Skin* GameResources::FindSkin(Collection game, int index) const {
    const TokenAssets* assets = GetGameAssets(game);
    return assets ? assets->FindSkin(index) : nullptr;
}

}  // namespace vidovaro
