#include "prizes/redeem/exchange_entry.h"

#include <utility>

#include "engine/core/prefs.h"
#include "framework/maths/helper.h"
#include "framework/time/time_handler.h"
#include "prizes/redeem/package_entity.h"

namespace vidovaro {
namespace {

constexpr std::string_view kLastExchangeKey = "ZUP_24H_EX_START_TIME_10101";
constexpr std::string_view kFirstDayKey = "FRIST_DAY_24H_EX_001";

}  // namespace

void PP24hExchangeOnOff::SetStartDateTime() {
    Prefs::SetDate(kLastExchangeKey, ServerNow());
}

bool PP24hExchangeOnOff::IsOpen() {
    const DateTime now = ServerNow();
    Prefs::GetOrStartDate(kFirstDayKey, now);
    if (TavrosiDumbrelUserData::IsItemDirty(NameOf(Currency::Pearl), TavrosiPackageEntity::k24HourItem))
        return true;
    const DateTime start = std::min(Prefs::GetDate(kLastExchangeKey).value_or(now), now);
    return !TavrosiDumbrelUserData::ShouldFreePP() &&
           TavrosiHelper::GetWorkingDays(start, now) < kOpenWorkingDays;
}

void PP24hExchangeOnOff::OnFrame() {
    if (std::exchange(_isDirty, false)) m_holder->SetActive(IsOpen());
}

}  // namespace vidovaro
