#pragma once

namespace vidovaro {
class Node;
}

namespace vidovaro::content {

/// The lottery page and the popup that introduces it.
void AddLotteryPages(Node& pages);
/// Tags the button that leads to the lottery, once the lottery has been introduced.
void AddLotteryTag(Node& button);

}  // namespace vidovaro::content
