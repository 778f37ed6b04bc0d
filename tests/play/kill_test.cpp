// One save is played on through move after move, and the game is killed in each. What a move costs and brings
// is known beforehand, so after the relaunch the player must hold exactly what they held before it, or
// exactly what it should leave them with; and the latter, if the price had been seen to go.
//
// VIDOVARO_KILLS sets the number of kills.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "game/slot/slot_rules.h"
#include "game/village/building_handler.h"
#include "platform/resources.h"
#include "play/holdings.h"
#include "play/steps.h"
#include "prizes/mall/order_record.h"
#include "prizes/redeem/prize.h"
#include "sdk/rules/rules_base.h"
#include "services/sdk_routes.h"

namespace vidovaro::test {
namespace {

constexpr int kDefaultKills = 10;
// The server, the rules it sends and the player's settings must all use the same key.
constexpr const char* kKey = "0123456789abcdef";
// Relaunch writes 0 here and WaitForTheWallets 1.
constexpr const char* kMallOpen = "ZUP_QX_1102_AM_OUTLET_OPEN";
constexpr double kLookSeconds = 0.25;
/// What every popup pays and every item costs, in hundredths.
constexpr int kPopup = 100;
constexpr int kItemPrice = 1000;

/// The bundled rules, with one price for every item, and one amount and no video for every popup.
std::string PredictableRules() {
    auto rules = nlohmann::json::parse(platform::ReadAsset("tuning/reward_rules.json").value());
    for (auto& currency : rules["data"]["mulit_currency"]) {
        for (auto& item : currency["item_configs"]) item["value"] = std::to_string(kItemPrice / 100);
        for (auto& rule : currency["pop_rules"]) {
            // Other fields of the rule stay as bundled. Random amounts would make it impossible to
            // know a move's change beforehand.
            rule.update({{"pick_condition", "direct"}, {"coin_rule_name", "fixed_coin"}, {"coin_num", "1"}});
        }
    }
    return TavrosiSDKMoreBase::AesEncryptorBase64(rules.dump(), kKey).value();
}

/// Presses those buttons whenever they can be reached, until nothing has been owed or pressed for a while.
void SeeThrough(Player& player, std::initializer_list<const char*> buttons,
                const std::function<bool()>& isOwed) {
    // At 0.25 seconds a look, 16 quiet looks are four seconds in which something late may still
    // turn up, and 400 looks give up after about 100 seconds.
    constexpr int kQuietLooks = 16;
    constexpr int kMostLooks = 400;
    for (int look = 0, quiet = 0; quiet < kQuietLooks; ++look) {
        const GameState state = player.State();
        if (look == kMostLooks) throw std::runtime_error("it never ends" + testing::PrintToString(state));
        // The first button in the list that can be reached wins, and one is tapped per look, so
        // the order of the list is an order of priority.
        const auto* button =
            std::ranges::find_if(buttons, [&](const char* path) { return state.CanTap(path); });
        if (button != buttons.end()) player.Tap(*button);
        // isOwed is asked only if no button was tapped. That matters for the orders, whose isOwed
        // also moves the clock.
        quiet = button != buttons.end() || isOwed() ? 0 : quiet + 1;
        player.Wait(kLookSeconds);
    }
}

void CollectWhatIsPending(Player& player) {
    SeeThrough(player, {"UIPPAdd/CollectButton", "NextBuildingButton"},
               [&] { return player.Get("PENDING_REWARDS").has_value(); });
}

void CompleteOrder(Player& player) {
    // Besides answering, skips five seconds at every look while a transfer is running, so that its
    // wait does not use up the looks.
    const auto isOnOrder = [&] {
        if (!player.GetText("ZUP_Q_TRANSFERRING_TIME_Pearl_0").empty()) player.Skip(5);
        return player.Get("ZUP_Q_ORDER_Pearl_0").has_value();
    };
    // The wallet's button comes last, so it is tapped only when no step of the order can be
    // reached, for instance after a relaunch.
    SeeThrough(player,
               {"CloseVideoButton", "PPRedeemProcessButton", "PPRedeemWatchButton", "PPRedeemPassButton",
                "UIHud/PearlButton"},
               isOnOrder);
}

void CompleteMallOrder(Player& player) {
    const auto isOnOrder = [&] {
        using enum MallOrderState;
        const auto state =
            static_cast<MallOrderState>(player.GetInt("ZUP_Q_1102_CURR_STATE_AM_OUTLET_Amber_0"));
        if (state == Pending || state == InDelivering) player.Skip(5);
        // Relies on the order in which the enum lists its states: everything strictly between Info
        // and Delivered is still owed.
        return state > Info && state < Delivered;
    };
    SeeThrough(player, {"MallPayFreightButton", "DeliveringButton", "UIHud/AMOutletButton"}, isOnOrder);
}

struct Move {
    std::string name;
    /// The last one pays the price.
    std::vector<const char*> buttons;
    // The net effect once finish has run, with the price as a negative amount.
    Holdings change;
    /// About how long it lasts, and how often it writes to the save's files.
    int frames = 0;
    // LightFuse draws from 1 up to these numbers. If they are too high, the game often outlives
    // its fuse; if too low, the end of the move is never struck.
    int writes = 0;
    // Set for spins only: the symbol that PlayAndDie makes the machine land on.
    std::optional<SlotSymbol> result;
    /// Also after a relaunch.
    void (*finish)(Player&) = CollectWhatIsPending;
};

// The chip paid is added to the win by name, so a win of 5 chips would become a change of 4.
Move Spin(SlotSymbol result, const Holdings& win) {
    return {
        "spin " + ToText(PayLine{result}), {"SpinButton"}, win + Holdings{{"chips", -1}}, 300, 24, result};
}

// Undoes the sum in StepsBuilt to find the building, level and step, since the price depends on
// them. The upgrade also brings a star, a count for its quest and a popup of one Pearl.
Move Upgrade(int stepsBuilt) {
    using namespace BuildingHandler;
    SaveData village;
    village.StepIndex = stepsBuilt % kStepsPerLevel;
    village.Level = stepsBuilt / kStepsPerLevel % kLevelsPerBuilding;
    village.Index = stepsBuilt / kStepsPerLevel / kLevelsPerBuilding;
    return {"upgrade",
            {"UISlotMachine/UpgradeButton", "UIUpgrade/UpgradeButton"},
            {{"coins", -village.GetUpgradePrice()},
             {"steps", 1},
             {"stars", 1},
             {"upgrades", 1},
             {"Pearl", kPopup}},
            400,
            24};
}

// Costs 10 Pearl, that is 1000 hundredths, and finish has to see the order through before the
// prize's chips and coins are held.
Move Redeem() {
    const Prize prize = PrizeTable::I().Find(Currency::Pearl, 0).value();
    return {.name = "redeem",
            .buttons = {"UIHud/PearlButton", "Item0/PPRedeemButton", "SendReviewButton"},
            .change = {{"Pearl", -kItemPrice}, {"chips", prize.chips}, {"coins", prize.coins}},
            .frames = 2400,
            .writes = 80,
            .finish = CompleteOrder};
}

// The coins are the bundle's less SKIP_PRICE, which is spent once on the way to delivery.
Move BuyBundle() {
    const auto& bundle = Tuning("mall").at("bundles").front();
    return {.name = "mall",
            .buttons = {"UIHud/AMOutletButton", "MallBuyButton", "OrderConfirmButton"},
            .change = {{"Amber", -kItemPrice},
                       {"chips", bundle.at("chips")},
                       {"coins", bundle.at("coins").get<int>() - PrizeTable::I().SKIP_PRICE}},
            .frames = 800,
            .writes = 40,
            .finish = CompleteMallOrder};
}

// Takes a copy, because looking up a name that is missing, which stands for 0, inserts it. The
// list has the same length for any holdings, so the turn's number picks moves in rotation. Only
// the last entry varies: with three shields a further one could not be held, so Amber is won
// instead.
std::vector<Move> MovesFrom(Holdings holdings) {
    using enum SlotSymbol;
    return {Spin(BigMoney, {{"coins", CoinsFor(PayLine(3, BigMoney), true)}}),
            Upgrade(static_cast<int>(holdings["steps"])),
            Spin(PP, {{"Pearl", kPopup}}),
            Redeem(),
            Spin(Chip, {{"chips", ChipsForMatch()}}),
            {"quest", {"DailyQuestButton", "CollectAllButton"}, {{"chips", 10}, {"quests", 1}}, 250, 24},
            BuyBundle(),
            holdings["shields"] < 3 ? Spin(Shield, {{"shields", 1}}) : Spin(AM, {{"Amber", kPopup}})};
}

class Kill : public testing::Test {
protected:
    Kill() {
        services::AddSdkRoutes(m_server, kKey, m_clock);
        // The rules are made once and kept in the handler, so every launch gets the same ones.
        m_server.Post("/config", [rules = PredictableRules()](const auto&) {
            return services::LocalServer::Reply{.body = rules};
        });
        // The purse is filled far beyond the price of any single move, so that a refusal is not
        // mistaken for a move undone.
        SetRecord(m_player, "USER_me", R"({"Coins":900000000})");
        m_player.Set("CHIPS_NUMBER", std::int64_t{500});
        m_player.Set("DATAUPLOADMore_cash_amount_Pearl", "5000");
        m_player.Set("DATAUPLOADMore_cash_amount_Amber", "5000");
    }

    /// Keeps announcements, tutorials and gifts out of the way.
    void Relaunch() {
        // The keys are written straight after the restart, before the game has run a frame and
        // could act on the old values.
        m_player.Restart();
        for (const char* key : {"GAME_RUN", kMallOpen, "ZUP_QX_1102HAVE_FIRST_PURCHASE",
                                "ZUP_VORNEL_FREE_CARATS_COLLECT_PP", "ZUP_VORNEL_FREE_CARATS_COLLECT_AM"}) {
            m_player.Set(key, std::int64_t{0});
        }
        m_player.Set("ZUP_QX_TUT_PP_SHOWN", std::int64_t{1});
        m_player.Set("ZUP_VORNEL_CHIPS_TIME", "");
    }

    // Switches the mall on only once the wallets show, as Relaunch had kept it out of the way of
    // the start.
    void WaitForTheWallets() {
        m_player.WaitUntil([](const GameState& state) { return state.Shows("ct"); }, 30, "the wallets");
        m_player.Wait(kLookSeconds);
        m_player.Set(kMallOpen, std::int64_t{1});
    }

    /// Two kills in three strike inside a commit.
    void LightFuse(int frames, int writes) {
        m_fuse = m_random.Int(0, 3) == 0 ? "frame" : "write";
        // A spin of 300 frames and 24 writes is thus killed in one of frames 1 to 300 or in one of
        // writes 1 to 24.
        m_player.Do(Format("kill {0} {1}", m_fuse, 1 + m_random.Int(0, m_fuse == "frame" ? frames : writes)));
    }

    /// Kills the game afterwards, if the fuse has not by then.
    void PlayUntilKilled(const std::function<void()>& play) {
        // A fuse that goes off surfaces as GameKilled from whichever call on the player was
        // running, and ends play there. Any other exception passes through and fails the test.
        // Either way of dying counts as one kill.
        try {
            play();
            m_player.Kill();
            ++m_kills["after the end"];
        } catch (const GameKilled&) {
            ++m_kills["in a " + m_fuse];
        }
        ++m_totalKills;
    }

    /// Answers whether the price was seen to go.
    bool PlayAndDie(const Move& move, const Holdings& before) {
        if (move.result) {
            const auto script = SlotMachineList::Bundled().items;
            // One less than the symbol's place in the script, as the coming spin moves on by one:
            // a symbol first found at index 5 needs 4.
            m_player.Set("PP_SPIN_COUNT", std::ranges::find(script, *move.result) - script.begin() - 1);
        }
        WaitForTheWallets();
        // The buttons that only lead to the move are pressed before the fuse is lit, so the kill
        // falls in the part that pays and brings. A spin has a single button, and this loop does
        // nothing.
        for (const char* button : std::span(move.buttons).first(move.buttons.size() - 1)) {
            m_player.Press(button);
            m_player.Wait(1);
        }
        bool isPaid = false;
        LightFuse(move.frames, move.writes);
        PlayUntilKilled([&] {
            m_player.Press(move.buttons.back());
            // Any difference in the holdings counts as the price going. If the game dies earlier,
            // the exception skips the next line and isPaid stays false, which leaves both outcomes
            // open to the test.
            m_player.WaitUntil([&](const auto&) { return ReadHoldings(m_player) != before; }, 5, "the price");
            isPaid = true;
            move.finish(m_player);
        });
        return isPaid;
    }

    /// Now and then the launch that should put things right is killed too.
    void Recover(const Move& move) {
        const auto finish = [&] {
            WaitForTheWallets();
            move.finish(m_player);
        };
        // One recovery in four is killed, and only while kills are still wanted, since it adds to
        // the same total.
        if (m_totalKills < m_wantedKills && m_random.Int(0, 4) == 0) {
            Relaunch();
            LightFuse(move.frames, move.writes);
            PlayUntilKilled(finish);
        }
        // This launch has no fuse, so whatever the save still owes is brought to its end before
        // the holdings are compared.
        Relaunch();
        finish();
    }

    platform::VirtualClock m_clock;
    // Declared before the player, whose settings need the server's address.
    services::LocalServer m_server{m_clock};
    Player m_player{
        {.settings = Format(R"({{"rewardRulesHost":"{0}","rewardRulesKey":"{1}"}})", m_server.Url(), kKey)}};
    RandomSource m_random{1};
    std::string m_fuse;
    std::map<std::string, int> m_kills;
    int m_totalKills = 0;
    // Zero or less plays no turn at all, and text that is not a number throws while the fixture is
    // built.
    int m_wantedKills =
        std::getenv("VIDOVARO_KILLS") ? std::stoi(std::getenv("VIDOVARO_KILLS")) : kDefaultKills;
};

TEST_F(Kill, EveryMoveHappensWhollyOrNotAtAll) {
    int undone = 0;
    for (std::size_t turn = 0; m_totalKills < m_wantedKills; ++turn) {
        Relaunch();
        // Puts back one uncollected quest each turn, so that the quest move can be played again in
        // every round. It must come before the holdings are read, as they include the quests.
        SetRecord(m_player, "ZUP_MISSIONS", R"({"m_missions":[{"m_type":0,"m_count":10}]})");
        const Holdings before = ReadHoldings(m_player);
        const std::vector<Move> moves = MovesFrom(before);
        const Move& move = moves[turn % moves.size()];
        SCOPED_TRACE(Format("turn {0}: {1}", turn, move.name));

        const bool isPaid = PlayAndDie(move, before);
        Recover(move);
        const Holdings held = ReadHoldings(m_player);
        // A move may vanish only if its price was never seen to go. With 500 chips before a shield
        // spin, 500 chips and no shield is then accepted, as is 499 with one shield, but 499
        // without a shield never is.
        if (!isPaid && held == before) {
            ++undone;
        } else {
            // Stops at the first mismatch, because later turns play on with the same save.
            ASSERT_EQ(held, before + move.change) << "from " << testing::PrintToString(before);
        }
    }
    std::cout << "Kills: " << testing::PrintToString(m_kills) << "; moves undone: " << undone << '\n';
}

}  // namespace
}  // namespace vidovaro::test
