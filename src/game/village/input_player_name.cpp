/*
 * Clears the name field each time the panel is enabled; a submit stores the typed name in the
 * player's record, deactivates the panel and refreshes the name bar.
 */
#include "game/village/input_player_name.h"

#include "engine/text/text.h"
#include "engine/ui/text_input.h"
#include "framework/localisation/localizer.h"
#include "game/village/building_handler.h"
#include "game/village/map_bg_handler.h"

namespace vidovaro {

void InputPlayerName::OnCreate() {
    m_hintText->SetText(Localised("MENU_INPUT_NAME_TEXT"));
    m_nameTextInput->onSubmit = [this] { OnEndEdit(); };
}

void InputPlayerName::OnEnable() {
    m_nameTextInput->SetValue("");
}

void InputPlayerName::OnEndEdit() {
    // An empty submission keeps the old name but still closes the panel.
    if (!m_nameTextInput->Value().empty()) BuildingHandler::Me().SetName(m_nameTextInput->Value());
    Owner().SetActive(false);
    if (MapBGHandler* map = FindVillageMap()) map->UpdatePlayerName();
}

}  // namespace vidovaro
