#pragma once

#include <string>
#include <vector>

#include "framework/core/on_validate.h"

namespace vidovaro {

class Text;

/// A level on the level select: its number and the stars earned, or a lock.
class UILevelButton : public Component {
public:
    static constexpr const char* STAR_ICON = "<sprite=3>";

    Handle<Text> m_levelText;
    Handle<Text> m_starText;
    Handle<Node> m_lockIcon;

    /// Levels count from 0.
    void SetID(int id);
    int GetID() const { return m_id; }

private:
    int m_id = -1;
};

/// A titled group of the level buttons beneath it.
class UILevelBlock : public ZupOnValidate {
public:
    int m_id = 0;
    Handle<Text> m_titleText;

    /// Empty for an id that has no title.
    static std::string GetBlockTitle(int id);

    bool OnValidate() override;

private:
    void OnEnable() override;
    void OnStart() override;

    std::vector<Handle<UILevelButton>> m_levels;
};

/// The player's stars, out of all that the levels hold.
class UITotalStarText : public Component {
public:
    static constexpr const char* TOTAL_STAR_FORMAT = "<sprite=3> {0}/{1}";

    Handle<Text> m_text;

private:
    void OnEnable() override;
};

}  // namespace vidovaro
