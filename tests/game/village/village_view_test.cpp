#include "content/village/village_scene.h"
#include "engine/graphics/canvas_group.h"
#include "game/attack/switch_hand.h"
#include "game/attack/ui_attack.h"
#include "game/dormant/village/transition_handler.h"
#include "game/village/building_graphic.h"
#include "game/village/map_bg_handler.h"
#include "game/village/worker.h"
#include "support/engine_test.h"

namespace vidovaro {

namespace {

class VillageView : public test::EngineTest {
protected:
    static MapBGHandler& BuildMap() {
        Build([](Node& scene) { content::BuildVillage(scene); });
        return *FindVillageMap();
    }

    static std::vector<Worker*> Crowd(const BuildingGraphic& view) {
        return view.Owner().GetAllInChildren<Worker>();
    }
};

TEST_F(VillageView, TheCrowdFollowsTheProgressAndKeepsToTheStreet) {
    BuildingGraphic& home = *BuildMap().m_meGraphic;
    for (const auto& [building, level, workers] : {std::tuple{0, 0, 2u}, {4, 0, 22u}, {2, 3, 15u}}) {
        BuildingHandler::Me().Index = building;
        BuildingHandler::Me().Level = level;
        home.UpdateImage();
        EXPECT_EQ(Crowd(home).size(), workers);
    }

    home.CharacterScare();
    RunSeconds(8);
    std::vector<float> places;
    for (const Worker* worker : Crowd(home)) places.push_back(worker->Owner().Position().x);
    RunSeconds(1.2);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const float x = Crowd(home)[i]->Owner().Position().x;
        EXPECT_LT(std::abs(x), 315);
        EXPECT_NE(x, places[i]) << "walks again after the scare";
    }
}

TEST_F(VillageView, AViewLeavesOnTheSideOppositeToTheOneItCameFrom) {
    MapBGHandler& map = BuildMap();
    const Node& home = map.m_meGraphic->Owner();
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_GT(home.Position().x, 1000);
        RunSeconds(2);
        EXPECT_NEAR(home.Position().x, 0, 1);
        map.SwitchToOppBuilding(5, false);
        RunSeconds(2);
        EXPECT_LT(home.Position().x, -1000);
        EXPECT_FALSE(home.IsActive());
        map.SwitchToMeBuilding(false);
    }
}

TEST_F(VillageView, BetweenTwoLeversTheEarlierIsPulled) {
    Node page("UIAttack");
    auto& attack = page.Add<UIAttack>();
    attack.m_indicator = page.AddChild("Indicator");
    for (const float x : {80.0f, -80.0f})
        attack.m_switchHands.emplace_back(page.AddChild("Lever").SetX(x).Add<SwitchHand>());
    EXPECT_EQ(&attack.GetClosestSwitchHand(), attack.m_switchHands[0].Get());
    attack.m_indicator->SetX(-1);
    EXPECT_EQ(&attack.GetClosestSwitchHand(), attack.m_switchHands[1].Get());
}

TEST_F(VillageView, TheZoomTransitionCoversTheScreenAndThenFades) {
    auto& transition = *Build([](Node& node) {
                            auto& built = node.Add<TransitionHandler>();
                            built.m_canvasGroup = node.Add<CanvasGroup>();
                            built.m_holder = node.AddChild("Holder");
                        }).Get<TransitionHandler>();
    EXPECT_FALSE(transition.IsInTransition());

    transition.TransitionIn();
    RunSeconds(1.9);
    EXPECT_FALSE(transition.IsTransitionInFinished());
    RunSeconds(0.2);
    EXPECT_TRUE(transition.IsTransitionInFinished());

    transition.TransitionOut();
    RunSeconds(1.5);
    EXPECT_FALSE(transition.IsInTransition());
}

}  // namespace

}  // namespace vidovaro
