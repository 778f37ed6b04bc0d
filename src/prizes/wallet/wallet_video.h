#pragma once

#include <functional>

namespace vidovaro {

class TavrosiUIPage;

/// What a "PPRedeemWatchButton" does: shows a video if one is loaded. `onRewared` hears how it ended, unless
/// the page has closed by then.
void WatchWalletVideo(TavrosiUIPage& page, std::function<void(bool success)> onRewared);

}  // namespace vidovaro
