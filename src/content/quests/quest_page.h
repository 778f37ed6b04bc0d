#pragma once

#include "content/kit/place.h"
#include "game/quests/quest_node.h"

namespace vidovaro::content {

/// Where the icon of a row's reward goes.
Place QuestRewardPlace();
/// Where a row's button goes, on its holder for progress or for the finished quest.
Place QuestButtonPlace();
/// A row for each quest, with no buttons or reward icon yet. They take 880 by 1000.
QuestNodes QuestRows(Parent parent, const Place& place);

void AddDailyQuestPage(Node& pages);

}  // namespace vidovaro::content
