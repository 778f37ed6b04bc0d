/*
 * Builds the daily quests: a dialog that slides in, with a row for each kind of quest and two
 * buttons for the whole list. QuestRows leaves the rows without buttons and reward icons, and
 * AddDailyQuestPage adds them afterwards, so another page can reuse the rows with its own. Each
 * row has three holders, for progress, for a finished quest and for a collected one, and the two
 * place functions keep their contents on common spots.
 */
#include "content/quests/quest_page.h"

#include <array>

#include "content/kit/kit.h"
#include "engine/graphics/canvas_group.h"
#include "game/quests/ui_daily_quest.h"
#include "sdk/ads/video_ad_button_behavior.h"

namespace vidovaro::content {
namespace {

constexpr Vec2 kRowSize{880, 186};
/// In the order of Mission::Type.
constexpr std::array kQuestIcons{"icons/chips", "icons/coins", "menu/upgrade", "icons/raid", "icons/attack"};

QuestNode& QuestRow(Node& list, Mission::Type type, std::string_view icon) {
    auto& row = Card(list, "Quest", At(0, 0, kRowSize.x, kRowSize.y)).Add<QuestNode>();
    row.m_type = type;
    // Sits on the row's own node, so its alpha applies to the card and all that is on it.
    row.m_canvasGroup = row.Owner().Add<CanvasGroup>();
    Picture(row, icon, Left(90, 6, 130));
    row.m_missionText = Label(row, "QuestText", {}, Body(38).Left().OneLine(), Left(400, 42, 460, 54));
    const MeterParts meter = Meter(row, "Progress", Left(400, -22, 460, 54));
    row.m_meter = meter.fill;
    row.m_numberText = meter.label;

    row.m_chipRewardText = Label(row, "RewardText", {}, Heading(42).Left().OneLine(), Right(80, 50, 104, 56));
    row.m_progressHolder = Group(row, "InProgress");
    row.m_finishHolder = Group(row, "Finished");
    // This holder itself takes the button's place, while the other two get a button there later.
    // All three thus meet on one spot, and only one should be active.
    row.m_lockedHolder = Group(row, "Collected", QuestButtonPlace());
    Picture(*row.m_lockedHolder, "kit/tick", Left(34, 0, 64));
    Label(*row.m_lockedHolder, "MENU_QUEST_DONE_TEXT", Body(36).OneLine(), Fill(70, 0, 0, 0));
    return row;
}

}  // namespace

Place QuestRewardPlace() {
    return Right(166, 50, 58);
}

Place QuestButtonPlace() {
    return Right(126, -26, 204, 88);
}

QuestNodes QuestRows(Parent parent, const Place& place) {
    // Five rows of 186 with four gaps of 14 come to 986, which just fits the height of 1000. A
    // sixth would not.
    Node& list = Grid(parent, "Quests", {.size = kRowSize, .gap = 14}, place);
    QuestNodes rows;
    // The icon's position becomes the mission type, counted from 0. An icon inserted in the middle
    // would shift the type of all rows after it.
    for (int type = 0; const char* icon : kQuestIcons)
        rows.emplace_back(QuestRow(list, static_cast<Mission::Type>(type++), icon));
    return rows;
}

void AddDailyQuestPage(Node& pages) {
    auto& page = Page<UIDailyQuest>(pages);
    page.m_movHelper = SlideIn(Group(page, "Slider"), {0, -260});
    // The dialog hangs from the slider, so `m_movHelper` must be set first. Whatever is added to
    // the dialog then moves with it.
    Node& dialog = Dialog(*page.m_movHelper, "MENU_DAILY_QUEST_TITLE", {1000, 1470}).node;
    page.m_remainingText = Label(dialog, "RemainingText", {}, Body(38).OneLine(), Top(0, 166, 860, 64));

    page.m_nodes = QuestRows(dialog, Top(0, 716, 880, 1000));
    for (QuestNode* row : page.m_nodes) {
        Picture(*row, "icons/chip", QuestRewardPlace());
        // Each button goes on the holder of its state, so switching holders switches buttons too.
        TextButton(*row->m_progressHolder, "GoDailyButton", "MENU_QUEST_GO_TEXT", Hue::Green,
                   QuestButtonPlace());
        TextButton(*row->m_finishHolder, "CollectDailyButton", "MENU_QUEST_COLLECT_TEXT", Hue::Gold,
                   QuestButtonPlace());
    }

    // Two buttons of 430 and a gap of 20 fill the width of 880 exactly.
    Node& actions =
        Grid(dialog, "Actions", {.size = {430, 126}, .columns = 0, .gap = 20}, Bottom(0, 156, 880, 126));
    page.m_collectAllButton =
        TextButton(actions, "CollectAllButton", "MENU_QUEST_COLLECT_ALL_TEXT", Hue::Gold, At(0, 0, 430, 126))
            .button;
    page.m_videoAdButton =
        VideoButton(actions, "ResetNowAdButton", "MENU_QUEST_RESET_TEXT", At(0, 0, 430, 126))
            .node.GetOrAdd<VideoAdButtonBehavior>();
}

}  // namespace vidovaro::content
