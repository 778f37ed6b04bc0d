/*
 * Numbers the opponents in one sequence and cuts it into consecutive ranges, one for each country,
 * as long as that country's list of names. The names come from a text asset that is read once.
 * Lookups use the game manager's roster when it has entries and otherwise a flagless one built
 * here. Init lays out a roster in the same way and adds the flags set on this component.
 */
#include "game/village/user_resources_manager.h"

#include <array>
#include <iterator>
#include <sstream>

#include "engine/core/random.h"
#include "game/video/game_manager.h"
#include "game/village/building_handler.h"
#include "platform/resources.h"

namespace vidovaro {

namespace {

using User = UserResourcesManager::User;
using NameLists = std::array<std::vector<std::string>, UserResourcesManager::kCountries>;

/// The file has a line of names for each country. No list comes back empty.
NameLists ReadNames() {
    // A missing asset counts as empty text, which leaves each country with the single blank name
    // added below.
    std::istringstream file(platform::ReadAsset("texts/opponent_names.txt").value_or(""));
    NameLists lists;
    for (std::vector<std::string>& names : lists) {
        std::string line;
        std::getline(file, line);
        std::istringstream words(line);
        names.assign(std::istream_iterator<std::string>(words), {});
        // Without an entry GetEndIndex would return -1 and the next country would start at 0
        // again. It also keeps GetMaxUser above zero, by which GetWithName divides.
        if (names.empty()) names.emplace_back();
    }
    return lists;
}

std::size_t CountryOrFirst(int id) {
    return id >= 0 && id < UserResourcesManager::kCountries ? static_cast<std::size_t>(id) : 0;
}

std::vector<User> RosterWithoutFlags() {
    std::vector<User> users;
    for (int id = 0; id < UserResourcesManager::kCountries; ++id) {
        // With lists of 3 and 4 names the ranges are 0 to 2 and 3 to 6, and the third country
        // starts at 7.
        const int start = users.empty() ? 0 : users.back().GetEndIndex() + 1;
        users.push_back({id, {}, UserResourcesManager::GetNames(id), start});
    }
    return users;
}

const std::vector<User>& Roster() {
    if (!TavrosiGameManager::m_users.empty()) return TavrosiGameManager::m_users;
    static const std::vector<User> withoutFlags = RosterWithoutFlags();
    return withoutFlags;
}

}  // namespace

std::string User::GetName(int index) const {
    return IsInRange(index) ? m_names[static_cast<std::size_t>(index - m_startIndex)] : "";
}

int User::GetEndIndex() const {
    return m_names.empty() ? -1 : m_startIndex + static_cast<int>(m_names.size()) - 1;
}

bool User::IsInRange(int index) const {
    return index >= m_startIndex && index <= GetEndIndex();
}

void UserResourcesManager::Init(std::vector<User>& users) const {
    users = RosterWithoutFlags();
    for (User& user : users) user.m_icon = GetUser(user.m_id).m_icon;
    BuildingHandler::MAX_OPP = GetMaxUser();
}

const User& UserResourcesManager::GetUser(int id) const {
    // The position in this array is the country's id, so it has to agree with the order of the
    // lines in the names file.
    const std::array countries{&m_us, &m_france, &m_japan, &m_german, &m_sweden, &m_vietnam, &m_switzerland};
    return *countries[CountryOrFirst(id)];
}

const std::vector<std::string>& UserResourcesManager::GetNames(int id) {
    static const NameLists lists = ReadNames();
    return lists[CountryOrFirst(id)];
}

int UserResourcesManager::GetMaxUser() {
    return Roster().back().GetEndIndex() + 1;
}

UserResourcesManager::UserWithName UserResourcesManager::GetWithName(int userIndex) {
    // Indices past the end wrap round: with 20 opponents, 23 becomes 3. A remainder of -1 stays
    // -1, fits no range and ends at the fallback below, the first opponent.
    const int index = userIndex % GetMaxUser();
    for (const User& user : Roster()) {
        if (user.IsInRange(index)) return {user, index};
    }
    return {Roster().front(), 0};
}

int UserResourcesManager::GetCoutryByIndex(int userIndex) {
    return GetWithName(userIndex)._user.m_id;
}

int UserResourcesManager::GetRandomCountry() {
    return Rng().Int(0, kCountries);
}

std::string UserResourcesManager::GetRandomName(int id) {
    return Rng().Pick(GetNames(id));
}

// The list does not prevent repeats: a name drawn before is returned again and merely not added
// twice.
std::string UserResourcesManager::GetRandomName(int id, std::vector<std::string>& drawn) {
    std::string name = GetRandomName(id);
    if (std::ranges::find(drawn, name) == drawn.end()) drawn.push_back(name);
    return name;
}

}  // namespace vidovaro
