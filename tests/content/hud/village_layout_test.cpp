/*
 * Runs the whole game in several window shapes and compares the bounds and canvas orders of the
 * HUD's pieces. The helpers force the quest toast and the village news into view, collect the
 * nodes that must stay clear, and compare their world bounds with the toast's. Since showing the
 * toast runs the game on, the parts are collected after it, just before each comparison.
 */
#include "engine/core/prefs.h"
#include "engine/graphics/canvas.h"
#include "engine/ui/button.h"
#include "framework/animation/mov_on_enable.h"
#include "framework/pages/all_ui_handler.h"
#include "game/attack/ui_attack.h"
#include "game/hud/ui_hud.h"
#include "game/hud/ui_overlay.h"
#include "game/quests/quest_notices.h"
#include "game/raid/ui_raid.h"
#include "game/upgrade/ui_upgrade.h"
#include "game/village/bomb_attack_handler.h"
#include "game/village/building_graphic.h"
#include "game/village/map_bg_handler.h"
#include "game/village/territory_name_bar.h"
#include "game/village/vidovaro_game_manager.h"
#include "prizes/chests/chest_flying.h"
#include "support/game_test.h"
#include "support/layout_test.h"

namespace vidovaro {
namespace {

using test::Overlap;

// The nearest canvas at or above the node decides, so a canvas on the node itself wins over its
// parents' canvases. A node under no canvas counts as 0.
int DrawOrderOf(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent()) {
        if (const auto* canvas = at->Get<Canvas>()) return canvas->sortingOrder;
    }
    return 0;
}

/// The whole game in windows of the tallest, the reference and the widest shape.
class VillageLayout : public test::GameInWindow {
protected:
    void BeforeLaunch() override {
        // Past the first free wins, after which the flying chest comes.
        Prefs::SetInt("ZUP_VORNEL_FREE_CARATS_COLLECT_PP", 0);
        Prefs::SetInt("ZUP_VORNEL_FREE_CARATS_COLLECT_AM", 0);
        Prefs::SetInt("ZUP_QX_TUT_PP_SHOWN", 1);
        // The lottery's FREE tag shows once its trial popup has.
        Prefs::SetInt("ZUP_QX_1102_LOTTERY_TRIAL_POPUP", 1);
    }

    static MapBGHandler& Map() { return *FindVillageMap(); }
    // Measures the panel inside the notice, where it is at this moment; call ShowQuestToast first,
    // or the bounds are not those of the toast in place.
    static Rect QuestToast() {
        return UIOverlay::I->Owner().FindDescendant("QuestNotice")->FindChild("Panel")->WorldBounds();
    }

    /// The name bar of the village in front and its news, once it has slid into place.
    static std::vector<const Node*> NameBarParts(BuildingGraphic& view) {
        // Switches the news on at full scale by hand, which changes the scene, so that its bounds
        // do not depend on how far its own animation has come.
        TerritoryNameBar& bar = *view.m_nameBar;
        bar.m_infoBar->SetActive(true).SetScale(1);
        return {bar.m_holder.Get(), bar.m_infoBar.Get(), &bar.m_changeNameButton->Owner()};
    }

    /// The buttons of the page that a tap would reach now.
    static std::vector<const Node*> ButtonsOf(const Component& page) {
        std::vector<const Node*> buttons;
        for (const Button* button : page.Owner().GetAllInChildren<Button>(Search::ActiveOnly))
            buttons.push_back(&button->Owner());
        return buttons;
    }

    void ExpectClearOfToast(const std::vector<const Node*>& parts, std::string_view where) {
        const Rect toast = QuestToast();
        for (const Node* part : parts) {
            // Empty bounds would overlap nothing and let a missing part pass unnoticed. A failed
            // ASSERT leaves only this helper; the calling test goes on.
            ASSERT_FALSE(part->WorldBounds().IsEmpty()) << where << " " << part->Name();
            EXPECT_FALSE(Overlap(toast, part->WorldBounds())) << where << ": " << part->Name();
        }
    }

    void ShowQuestToast() {
        auto& notice = *UIOverlay::I->Owner().FindDescendant("QuestNotice")->Get<MissionCompleteBar>();
        // Starts the slide and gives it a second to finish. The rest of the game moves on by that
        // second as well, the flying chest included.
        notice.m_movHelper->SetIn();
        RunSeconds(1);
    }
};

TEST_P(VillageLayout, TheQuestToastCoversNoNameBarNewsChestOrButton) {
    ASSERT_TRUE(
        RunUntil([] { return VidovaroGameManager::I->m_flyingChest->m_flyingPPObj->IsActive(); }, 60));
    ShowQuestToast();
    // Over the whole of the chest's flight, while the player's news shows.
    const Node& chest = *VidovaroGameManager::I->m_flyingChest->m_flyingPPObj;
    // Each look takes 1 second in ShowQuestToast and 0.25 after the check, so 64 looks follow the
    // chest for 80 seconds.
    for (int look = 0; look < 64; ++look) {
        ShowQuestToast();
        // Gathered anew at each look, because buttons may have appeared or gone since the last
        // one.
        std::vector<const Node*> parts = NameBarParts(*Map().m_meGraphic);
        for (const Node* piece : {chest.FindDescendant("FlyingChestButton"), chest.FindDescendant("Prize")})
            parts.push_back(piece);
        const Component* overlay = UIOverlay::I;
        const Component* topBar = FindPage<UIHud>();
        for (const Component* page : {overlay, topBar}) {
            for (const Node* button : ButtonsOf(*page)) parts.push_back(button);
        }
        ExpectClearOfToast(parts, "the slot machine");
        RunSeconds(0.25);
    }

    // The rival's bar, in front during an attack and a raid, and the buttons of those pages and of Build.
    Map().SwitchToOppBuilding(-1, true);
    for (TavrosiUIPage* page : std::initializer_list<TavrosiUIPage*>{FindPage<UIAttack>(), FindPage<UIRaid>(),
                                                                     FindPage<UIUpgrade>()}) {
        page->Enable(true);
        RunSeconds(3);
        ShowQuestToast();
        std::vector<const Node*> parts = ButtonsOf(*page);
        // Build is the one page of the three that is checked against the player's own name bar.
        const bool rivalInFront = page != FindPage<UIUpgrade>();
        for (const Node* part : NameBarParts(rivalInFront ? *Map().m_oppGraphic : *Map().m_meGraphic))
            parts.push_back(part);
        ExpectClearOfToast(parts, page->Owner().Name());
        page->Enable(false);
        if (rivalInFront) Map().SwitchToMeBuilding(true);
        RunSeconds(1);
    }
}

TEST_P(VillageLayout, TheNewsUnderTheNameIsDrawnOverTheFlyingChestAndTheBombsStreak) {
    // Fixes a strict order: the chest and the bomb's streak below the news, the news below the
    // overlay. Equal orders fail too.
    const int news = DrawOrderOf(*Map().m_meGraphic->m_nameBar->m_infoBar);
    EXPECT_GT(news, DrawOrderOf(*VidovaroGameManager::I->m_flyingChest->m_flyingPPObj));
    EXPECT_GT(news, DrawOrderOf(*Map().m_bombAttackHandler->m_bombLine));
    EXPECT_LT(news, DrawOrderOf(UIOverlay::I->Owner()));
}

TEST_P(VillageLayout, TheLotterysFreeTagLeavesThePuzzleButtonAboveInSight) {
    RunSeconds(1);
    const Node& topBar = FindPage<UIHud>()->Owner();
    const Node& tag = *topBar.FindDescendant("LotteryButton")->FindDescendant("FreeTag");
    const Node& puzzle = *topBar.FindDescendant("PuzzleExchangeButton");
    // A hidden tag would prove nothing about the place it takes when it shows.
    ASSERT_TRUE(tag.IsActiveInScene());
    // The caption is measured as a node of its own, so a tag that clears the button but covers its
    // caption still fails.
    for (const Node* part : std::initializer_list<const Node*>{&puzzle, puzzle.FindDescendant("Caption")})
        EXPECT_FALSE(Overlap(tag.WorldBounds(), part->WorldBounds())) << part->Name();
}

INSTANTIATE_TEST_SUITE_P(Windows, VillageLayout, test::WindowShapes(), test::WindowName);

}  // namespace
}  // namespace vidovaro
