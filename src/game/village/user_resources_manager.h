#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace vidovaro {

/// The roster of computer-made opponents: gives every opponent index a first name and a flag.
class UserResourcesManager : public Component {
public:
    /// A country, with its range of opponent indices.
    struct User {
        int m_id = 0;
        Sprite m_icon;
        std::vector<std::string> m_names;
        int m_startIndex = 0;

        /// Empty outside the country's range.
        std::string GetName(int index) const;
        /// -1 without names.
        int GetEndIndex() const;
        bool IsInRange(int index) const;
    };

    struct UserWithName {
        UserWithName(const User& user, int index) : _index(index), _user(user), _name(user.GetName(index)) {}

        int _index;
        User _user;
        std::string _name;
    };

    static constexpr int kCountries = 7;

    /// Only their flags need setting.
    User m_us;
    User m_france;
    User m_japan;
    User m_german;
    User m_sweden;
    User m_vietnam;
    User m_switzerland;

    /// Builds the roster into `users` and sets BuildingHandler::MAX_OPP.
    void Init(std::vector<User>& users) const;
    /// An unknown country number gives the first country, here and in GetNames.
    const User& GetUser(int id) const;
    static const std::vector<std::string>& GetNames(int id);
    static int GetMaxUser();

    /// Looks the index up in the game manager's roster; before that is built, opponents have no flags.
    static UserWithName GetWithName(int userIndex);
    static int GetCoutryByIndex(int userIndex);
    static int GetRandomCountry();
    static std::string GetRandomName(int id);
    /// Also adds the name to `drawn`, unless it is there already.
    static std::string GetRandomName(int id, std::vector<std::string>& drawn);
};

}  // namespace vidovaro
