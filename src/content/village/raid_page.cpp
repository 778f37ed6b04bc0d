/*
 * Builds the raid page: a vault that slides with the page and holds four safes, the keys, a
 * running total and a cancel button. The effects and the amount bar belong to the page itself and
 * so stay out of the slide. Each safe is a button with a closed and an open picture, linked to a
 * glow that lives in a separate group behind all the safes.
 */
#include "content/kit/kit.h"
#include "content/village/money_burst.h"
#include "content/village/village_pages.h"
#include "game/raid/raid_key_handler.h"
#include "game/raid/safe_box_node.h"
#include "game/raid/stole_money_counter.h"
#include "game/raid/ui_raid.h"

namespace vidovaro::content {

namespace {

SafeBoxNode& AddSafe(Node& glows, Node& vault, int number, const Place& place) {
    Image& glow = Picture(glows, "Glow", "raid/glow", place);
    // The glow gets the same place as its safe and is then enlarged, so it shows all around the
    // edges.
    glow.Owner().SetScale(1.35f);
    glow.additive = true;
    auto& circle = glow.Owner().Add<SafeBoxCircle>();
    circle.m_image = glow;

    Node& node = Group(vault, "SafeBoxButton" + std::to_string(number), place);
    auto& safe = node.Add<SafeBoxNode>();
    safe.m_safeButton = Clickable(node);
    safe.m_circle = circle;
    safe.m_closedBox = Picture(node, "Closed", "raid/safe", Fill()).Owner();
    safe.m_openBox = PopIn(Picture(node, "Open", "raid/safe_open", Fill())).Owner();
    // A child of the open picture, so the loot is visible only while the safe is open.
    safe.m_loot = Picture(*safe.m_openBox, "Loot", "icons/coins", At(-6, -16, 130)).Owner();
    return safe;
}

/// Each key lies in a slot of its shape, which stays when the key is used.
RaidKeyHandler& AddKeys(Node& vault) {
    auto& keys = Card(vault, "Keys", Top(-230, 76, 340, 100)).Add<RaidKeyHandler>();
    // The slot and the key are drawn at the same point, and only the key is kept in m_keys, so
    // hiding a key uncovers its slot.
    for (const float x : {-100.0f, 0.0f, 100.0f}) {
        Picture(keys, "Slot", "raid/key_socket", At(x, 4, 88));
        keys.m_keys.emplace_back(Picture(keys, "Key", "icons/key", At(x, 4, 88)));
    }
    return keys;
}

StoleMoneyCounter& AddTotal(Node& vault) {
    const CounterParts counter = Counter(vault, "Total", "icons/coin", Top(180, 76, 370, 84));
    auto& total = counter.node.Add<StoleMoneyCounter>();
    total.m_text = counter.label;
    return total;
}

void AddAmountBar(UIRaid& page) {
    // The outer node holds the position on the page, which leaves the bar at (0, 0) and free to be
    // animated from there.
    Node& bar =
        Picture(Group(page, "AmountPlace", Bottom(0, 1010)), "AmountBar", "village/result_banner", At(0, 0))
            .Owner();
    page.m_stoleCoinsBar = bar;
    page.m_stoleCoinsText = Label(bar, "AmountText", {}, Amount(92), At(0, 13, 660, 124));
}

}  // namespace

void AddRaidPage(Node& pages) {
    auto& page = Page<UIRaid>(pages, Backing::None);
    Node& vault = Picture(page, "Vault", "raid/vault", Bottom(0, 396)).Owner();
    SlideWithPage(vault, {0, -900});

    // The glows go in before the safes because they reach into their neighbours. A glow extends
    // 276 * 1.35 / 2 = 186 up and down, while the next safe in the column begins 282 - 138 = 144
    // away.
    Node& glows = Group(vault, "Glows");
    int number = 0;
    for (const float down : {286.0f, 568.0f}) {
        for (const float x : {-200.0f, 200.0f})
            page.m_boxNodes.emplace_back(AddSafe(glows, vault, ++number, Top(x, down, 290, 276)));
    }
    page.m_raidKeyHandler = AddKeys(vault);
    page.m_moneyCounter = AddTotal(vault);
    Plate(vault, "Hint", "MENU_RAID_HINT_TEXT", Top(0, -10, 640, 66));
    page.m_cancelButton = CloseButton(vault, "CancelUpgradeButton", TopRight(6, 24, 110)).node;

    page.m_moneyEffect = MoneyBurst(page, At(0, 0));
    page.m_noMoneyEffect = AddDustPuff(page.Owner());
    AddAmountBar(page);
}

}  // namespace vidovaro::content
