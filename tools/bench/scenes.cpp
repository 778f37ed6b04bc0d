#include "bench/scenes.h"

#include "bench/driver.h"
#include "engine/scene/scenes.h"
#include "game/player/game_user_data.h"
#include "game/raid/safe_box_node.h"
#include "game/slot/slot_machine.h"
#include "playtest/inspector.h"
#include "prizes/collect/flying_icons.h"
#include "prizes/popups/ui_pp_add.h"

namespace vidovaro::bench {
namespace {

void Launch(Driver& driver) {
    driver.Launch();
}

void Idle(Driver& driver) {
    constexpr double kSeconds = 10;
    driver.Game().Wait(kSeconds);
    Require(!SlotMachine::I->IsPaused() && !SlotMachine::I->IsBusy(), "the slot machine at rest");
}

int IconsInFlight() {
    int count = 0;
    for (const FlyingIcons* icons : Scenes::FindAll<FlyingIcons>()) count += icons->GetCount();
    return count;
}

void Collect(Driver& driver) {
    constexpr int kRounds = 3;
    constexpr float kCaratsForMostIcons = 80;
    for (int round = 0; round < kRounds; ++round) {
        Require(UIPPAdd::ShowPPUI("Pearl", "SpinPP", true, kCaratsForMostIcons), "a cash popup");
        driver.Press("UIPPAdd/CollectButton");
        driver.WaitUntil([] { return IconsInFlight() >= FlyingIcons::MAX_PP; }, "200 icons in flight");
        driver.WaitUntil([] { return IconsInFlight() == 0; }, "the icons to land");
        driver.ReturnToMachine();
    }
}

void Raid(Driver& driver) {
    constexpr int kKeys = 3;
    const int coins = TavrosiGameUserData::GetCoins();
    playtest::FindPageNamed("UIRaid")->Enable(true);
    const auto openSafes = [&] {
        driver.Answer();
        return std::ranges::count_if(Scenes::FindAll<SafeBoxNode>(), &SafeBoxNode::IsOpened) >= kKeys;
    };
    driver.WaitUntil(openSafes, "three open safes");
    driver.ReturnToMachine();
    Require(TavrosiGameUserData::GetCoins() > coins, "loot from the raid");
}

void AutoSpin(Driver& driver) {
    constexpr double kSeconds = 60;
    constexpr int kFewestSpins = 5;
    Require(driver.AutoSpin(kSeconds) >= kFewestSpins, "the machine to spin by itself");
}

constexpr Scene kScenes[] = {
    {"launch", Launch, false}, {"idle", Idle}, {"collect", Collect}, {"raid", Raid}, {"auto-spin", AutoSpin},
};

}  // namespace

std::span<const Scene> AllScenes() {
    return kScenes;
}

}  // namespace vidovaro::bench
