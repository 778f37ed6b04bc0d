#include "prizes/chests/chest_flying.h"

#include "game/village/vidovaro_game_manager.h"
#include "prizes/popups/ui_pp_add.h"
#include "prizes/record/dumbrel_user_data.h"
#include "support/game_test.h"

namespace vidovaro::test {
namespace {

using FlyingChest = GameTest;

TEST_F(FlyingChest, ItsPearlsWaitForAPopupThatOpenedDuringItsVideo) {
    Launch(Prizes::On);
    TavrosiDumbrelUserData::RemoveFreeCollectPP();
    TavrosiDumbrelUserData::RemoveFreeCollectAM();
    VidovaroGameManager::I->m_flyingChest->OnClicked();
    RunSeconds(0.5);
    ASSERT_TRUE(UIPPAdd::ShowPPUI("Pearl", "UpgradePP", false, 5));
    CloseVideo();
    RunSeconds(1);

    for (const float pearls : {5.0f, 6.0f}) {
        ASSERT_TRUE(UIPPAdd::IsShowing());
        UIPPAdd::I->Dismiss();
        RunSeconds(1);
        EXPECT_EQ(TavrosiPPCardHandler::GetCash("Pearl"), pearls);
    }
    EXPECT_FALSE(UIPPAdd::IsShowing());
}

}  // namespace
}  // namespace vidovaro::test
