#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace vidovaro {

/// Reads JSON from the store or the network. A text that is malformed, or nested deeply enough to endanger
/// the stack when its values are copied, gives a discarded value: one that is of no type and has no members.
nlohmann::ordered_json ParseJson(std::string_view text);

}  // namespace vidovaro
