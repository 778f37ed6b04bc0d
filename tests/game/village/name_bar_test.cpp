#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "framework/sound/sound_manager.h"
#include "game/hud/ui_overlay.h"
#include "game/tutorial/tut_handler.h"
#include "game/tutorial/tut_page.h"
#include "game/village/building_graphic.h"
#include "game/village/input_player_name.h"
#include "game/village/map_bg_handler.h"
#include "game/village/territory_name_bar.h"
#include "support/game_test.h"

namespace vidovaro {
namespace {

class NameBar : public test::GameTest {
protected:
    static std::ptrdiff_t ClicksPlaying() {
        const auto& sounds = TavrosiSoundManager::instance->sounds;
        const auto click = std::ranges::find(sounds, "click", &TavrosiSoundDesc::name);
        return std::ranges::count_if(TavrosiSoundManager::instance->Owner().GetAllInChildren<AudioSource>(),
                                     [&](const AudioSource* source) {
                                         return source->IsPlaying() &&
                                                source->m_clip.Name() == click->clip.Name();
                                     });
    }
};

TEST_F(NameBar, TheRenameButtonClicksOnlyWhenItOpensTheNameInput) {
    Launch(Prizes::Off);
    Button& rename = *FindVillageMap()->m_meGraphic->m_nameBar->m_changeNameButton;
    const Node& input = UIOverlay::I->m_changePlayerName->Owner();
    TavrosiTUTPage::I->m_handler->ShowBarAndClick("Hint", {50, 0});
    for (const bool tutorial : {true, false}) {
        if (!tutorial) TavrosiTUTPage::I->m_handler->Hide();
        RunSeconds(1);
        ASSERT_EQ(ClicksPlaying(), 0);
        rename.onClick();
        EXPECT_EQ(ClicksPlaying(), tutorial ? 0 : 1);
        EXPECT_EQ(input.IsActive(), !tutorial);
    }
}

}  // namespace
}  // namespace vidovaro
