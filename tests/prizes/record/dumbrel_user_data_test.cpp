/*
 * Checks the stored record of prize items: their stages, the start and video mark of a stage, the
 * search for items by stage, and the balances. Each item is known by a currency name and an id,
 * which together form the end of its prefs keys. A stage is not stored as one value that the next
 * one replaces; the furthest stage recorded is the one that counts, until a reset clears the item.
 */
#include "prizes/record/dumbrel_user_data.h"

#include "engine/core/prefs.h"
#include "sdk/rules/rules_api.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

using namespace TavrosiDumbrelUserData;
using PrizeRecord = test::EngineTest;

TEST_F(PrizeRecord, EachStageOutranksThoseBeforeItUntilTheItemIsReset) {
    // The steps run in order on one item, each on top of the records of those before. The second
    // SetWaitingForTransfer comes after Redeemed and must not pull the item back.
    const std::pair<void (*)(std::string_view, int), RedeemStage> steps[] = {
        {SetItemProcessing, RedeemStage::Processing},
        {SetItemOrderRequest, RedeemStage::OrderRequest},
        {SetWaitingForTransfer, RedeemStage::WaitingForTransfer},
        {SetItemTransferring, RedeemStage::Transferring},
        {SetTransferFailed, RedeemStage::TransferFailed},
        {SetItemDelivering, RedeemStage::Delivering},
        {SetItemRedeemed, RedeemStage::Redeemed},
        {SetWaitingForTransfer, RedeemStage::Redeemed},
        {ResetItemRedeem, RedeemStage::Available}};
    for (const auto& [step, stage] : steps) {
        step("PearlLOTT", -1);
        EXPECT_EQ(GetStage("PearlLOTT", -1), stage);
        // The neighbours share a part of the key, the same name with another id and a shorter name
        // with the same id, and must stay untouched.
        EXPECT_FALSE(IsItemDirty("PearlLOTT", 1) || IsItemDirty("Pearl", -1));
    }
}

TEST_F(PrizeRecord, AStagesStartAndVideoMarkAreTakenOnceAndMendedWhenDamaged) {
    SetItemOrderRequest("Amber", 2);
    const DateTime start = GetOrderRequestDate("Amber", 2);
    TavrosiSDKMoreApi::IncShowAdNumber();
    EXPECT_EQ(GetItemOrderRequestAd("Amber", 2), 1);

    RunSeconds(3);
    TavrosiSDKMoreApi::IncShowAdNumber();
    // Entering the stage again must not move the start or the mark, or the videos watched since
    // would be lost.
    SetItemOrderRequest("Amber", 2);
    EXPECT_EQ(GetOrderRequestDate("Amber", 2), start);
    EXPECT_EQ(GetItemOrderRequestAd("Amber", 2), 1);

    Prefs::SetString("ZUP_Q_ORDER_REQUEST_TIME_Amber_2", "soon");
    // The counter stands at 2, so a mark of two billion cannot be true and is replaced by 2. The
    // unreadable date becomes a new start, later than the first because three seconds have run.
    Prefs::SetInt("ZUP_Q_ORDER_REQUEST_AD_Amber_2", 2'000'000'000);
    EXPECT_GT(GetOrderRequestDate("Amber", 2), start);
    EXPECT_EQ(GetItemOrderRequestAd("Amber", 2), 2);
}

TEST_F(PrizeRecord, TheItemsOfAStageAreFoundByTheirOwnKeysAlone) {
    SetItemProcessing("PearlLOTT", 3);
    SetItemOrderRequest("Pearl", -1);
    // A currency name may itself contain underscores, so the id has to be taken from the end of
    // the key.
    SetItemOrderRequest("ZUP_QX_SKIN_Desert", 2);
    SetItemOrderRequest("Amber", 4);
    SetWaitingForTransfer("Amber", 4);
    // Neither key is one that an item would write: "07" is not how the id 7 is written, and the
    // other has no id.
    for (const char* key : {"ZUP_Q_ORDER_REQUEST_TIME_Amber_07", "ZUP_Q_ORDER_REQUEST_TIME_Amber"})
        Prefs::SetDate(key, DateTime{});
    const auto named = [](RedeemStage stage) {
        std::vector<std::pair<std::string, int>> items;
        for (const StagedItem& item : ItemsInStage(stage)) items.emplace_back(item.currency, item.id);
        return items;
    };
    using Items = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(named(RedeemStage::OrderRequest), (Items{{"Pearl", -1}, {"ZUP_QX_SKIN_Desert", 2}}));
    EXPECT_EQ(named(RedeemStage::Processing), (Items{{"PearlLOTT", 3}}));
    EXPECT_EQ(named(RedeemStage::WaitingForTransfer), (Items{{"Amber", 4}}));
    EXPECT_TRUE(named(RedeemStage::Available).empty());
}

TEST_F(PrizeRecord, CountsNeitherGoNegativeNorOverflow) {
    SetCarats("Pearl", 3);
    RemoveCarats("Pearl", 5);
    EXPECT_EQ(GetCarats("Pearl"), 0);
    // Twice 3e38 is more than a float can hold, whose largest value is about 3.4e38.
    SetCarats("Pearl", 3e38f);
    AddCarats("Pearl", 3e38f);
    EXPECT_GT(GetCarats("Pearl"), 3e38f);

    SetCoupons(std::numeric_limits<int>::max());
    AddCoupons(1);
    EXPECT_EQ(GetCoupons(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace vidovaro
