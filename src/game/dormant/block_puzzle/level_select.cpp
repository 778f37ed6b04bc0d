/*
 * Fills the level select from the stored progress. Enabling a block gathers the buttons beneath it
 * and numbers them in order, and each button then looks up its own lock and stars. Nothing is
 * polled, so progress made while the block is open appears when it is next enabled.
 */
#include "game/dormant/block_puzzle/level_select.h"

#include "engine/text/text.h"
#include "framework/localisation/localizer.h"
#include "game/dormant/level_user_data.h"
#include "game/player/game_user_data.h"

namespace vidovaro {
namespace {

namespace Record = TavrosiGameUserData;

constexpr int kStarsPerLevel = 3;

std::string StarsOf(int level) {
    std::string stars;
    // Caps the icons at three; a count of 0 or less gives an empty text.
    for (int left = std::min(Record::GetLevelStars(level), kStarsPerLevel); left > 0; --left)
        stars += UILevelButton::STAR_ICON;
    return stars;
}

}  // namespace

void UILevelButton::SetID(int id) {
    m_id = id;
    const bool unlocked = Record::IsLevelUnlocked(id);
    // Ids count from 0 but players see them from 1, so id 0 reads "1".
    m_levelText->SetText(std::to_string(id + 1));
    m_levelText->Owner().SetActive(unlocked);
    m_starText->SetText(StarsOf(id));
    m_starText->Owner().SetActive(unlocked);
    m_lockIcon->SetActive(!unlocked);
}

std::string UILevelBlock::GetBlockTitle(int id) {
    return Localised(Format("MENU_BLOCK_TITLE_{0}", id));
}

bool UILevelBlock::OnValidate() {
    if (!ZupOnValidate::OnValidate()) return false;
    const auto buttons = Owner().GetAllInChildren<UILevelButton>();
    // Replaces the old list, so buttons added or removed since the last call are accounted for.
    m_levels.assign(buttons.begin(), buttons.end());
    return true;
}

void UILevelBlock::OnEnable() {
    // Must come before the numbering, which walks the list gathered here.
    OnValidate();
    for (int id = 0; UILevelButton * button : m_levels) button->SetID(id++);
}

void UILevelBlock::OnStart() {
    m_titleText->SetText(GetBlockTitle(m_id));
}

void UITotalStarText::OnEnable() {
    // The total assumes three stars for each of MAX_LEVELS levels, the same cap that the buttons
    // use.
    m_text->SetText(Format(TOTAL_STAR_FORMAT, Record::GetTotalStar(), Record::MAX_LEVELS * kStarsPerLevel));
}

}  // namespace vidovaro
