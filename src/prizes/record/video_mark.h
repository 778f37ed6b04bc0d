#pragma once

#include <string_view>

/// A mark is the count of watched videos at the moment when a stage began, stored under the stage's key.
namespace vidovaro::VideoMark {

/// Takes the mark first if it is missing, or ahead of the count as only a damaged store can have it.
int Get(std::string_view key);
void Take(std::string_view key);
void Clear(std::string_view key);

}  // namespace vidovaro::VideoMark
