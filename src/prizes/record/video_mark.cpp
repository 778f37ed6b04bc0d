/*
 * Remembers the ad count under a caller's key. A mark below 0 or above the current count is taken
 * anew by the next Get, so Clear only has to store -1.
 */
#include "prizes/record/video_mark.h"

#include "engine/core/prefs.h"
#include "sdk/rules/rules_api.h"

namespace vidovaro::VideoMark {
namespace {

constexpr int kNoMark = -1;

}  // namespace

int Get(std::string_view key) {
    const int mark = Prefs::GetInt(key, kNoMark);
    if (mark < 0 || mark > TavrosiSDKMoreApi::GetShowAdNumber()) Take(key);
    return Prefs::GetInt(key);
}

void Take(std::string_view key) {
    Prefs::SetInt(key, TavrosiSDKMoreApi::GetShowAdNumber());
}

void Clear(std::string_view key) {
    Prefs::SetInt(key, kNoMark);
}

}  // namespace vidovaro::VideoMark
