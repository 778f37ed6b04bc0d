/*
 * Names scenes in one place for the code using them.
 */
#pragma once

namespace vidovaro {

inline constexpr const char* kLoadingScene = "LoadingScene";
inline constexpr const char* kGameScene = "IngameScene";

}  // namespace vidovaro
