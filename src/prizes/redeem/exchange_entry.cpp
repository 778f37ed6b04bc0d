/*
 * Decides whether the exchange's button shows, and looks again when _isDirty is set. An order
 * under way opens it before anything else is asked, an unused free win closes it, and after that
 * the working days since the last exchange decide.
 */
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
    // Called for what it stores; the result plays no part in the answer.
    if (ServerTimeKnown()) Prefs::GetOrStartDate(kFirstDayKey, ServerNow());
    if (TavrosiDumbrelUserData::IsItemDirty(NameOf(Currency::Pearl), TavrosiPackageEntity::k24HourItem))
        return true;
    if (TavrosiDumbrelUserData::ShouldFreePP()) return false;
    const auto lastExchange = Prefs::GetDate(kLastExchangeKey);
    // Before the time service has answered, only an entry that no exchange has started to close is known.
    if (!ServerTimeKnown()) return !lastExchange;
    const DateTime now = ServerNow();
    // A missing or future date becomes now, which leaves an empty span. After 13 working days the
    // entry is still open, after 14 it is closed.
    return TavrosiHelper::GetWorkingDays(std::min(lastExchange.value_or(now), now), now) < kOpenWorkingDays;
}

void PP24hExchangeOnOff::OnFrame() {
    if (std::exchange(_isDirty, false)) m_holder->SetActive(IsOpen());
}

}  // namespace vidovaro
