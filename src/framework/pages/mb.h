#pragma once

namespace vidovaro {

/// The answers of the message box. INVALID in a button's slot leaves the button out.
enum class MB { INVALID = -1, YES, NO, OK, CANCEL, QUIT, CONTINUE, RETRY, LATER, RATE, WATCH, COUNT };

}  // namespace vidovaro
