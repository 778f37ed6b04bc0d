#pragma once

#include <functional>

namespace vidovaro {

class Button;
class TavrosiUIPage;

/// What a "PPRedeemWatchButton" does: shows a video if one is loaded, and shakes the button if none is.
/// `onRewared` hears how it ended, unless the page has closed by then.
void WatchWalletVideo(TavrosiUIPage& page, const Button& pressed,
                      std::function<void(bool success)> onRewared);

}  // namespace vidovaro
