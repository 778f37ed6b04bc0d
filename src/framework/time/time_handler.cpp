/*
 * Keeps a clock as an anchor: a date and the elapsed time at which it was set. The device clock
 * supplies the first anchor, and a reply from the time server replaces it. Each success also
 * stores the device's offset and the answer, from which EstimatedNow works until the server has
 * answered again. One flag blocks overlapping requests, the other blocks requests after a success.
 */
#include "framework/time/time_handler.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/http.h"
#include "engine/core/json.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/scene/scenes.h"
#include "platform/log.h"

namespace vidovaro {
namespace {

constexpr int kAttempts = 3;

/// The "timestamp" of a reply, to the second, if it is a date that can be stored.
std::optional<DateTime> ReadTimestamp(const std::string& body) {
    constexpr double kMillisecondsToYear9999 = 253370764800000.0;
    const auto reply = ParseJson(body);
    const auto field = reply.find("timestamp");
    // A reply that is not a JSON object also ends here, since find then returns the end.
    if (field == reply.end() || !field->is_number()) return std::nullopt;
    const double milliseconds = field->get<double>();
    // The range is checked before the cast, because converting a double that does not fit the
    // integer is undefined.
    if (milliseconds < 0 || milliseconds > kMillisecondsToYear9999) return std::nullopt;
    return DateTime(std::chrono::seconds(static_cast<std::int64_t>(milliseconds / 1000)));
}

}  // namespace

TavrosiTimeHandler& TavrosiTimeHandler::I() {
    if (!_i) _i = Scenes::Persistent().AddChild("TimeHandler").Add<TavrosiTimeHandler>();
    return *_i;
}

void TavrosiTimeHandler::OnCreate() {
    Anchor(DeviceNow());
}

void TavrosiTimeHandler::OnFrame() {
    if (m_playTimeStarted) UpdatePlayTime();
}

DateTime TavrosiTimeHandler::Now() const {
    // Anchored at 12:00:00 with 30 seconds elapsed, the clock shows 12:00:15 at 45 seconds.
    return m_dateTimeSinceStartup + FromSeconds(Time::RealElapsed() - m_timeSinceStartup);
}

DateTime TavrosiTimeHandler::NowAt(double realElapsed) const {
    return m_dateTimeSinceStartup + FromSeconds(realElapsed - m_timeSinceStartup);
}

DateTime TavrosiTimeHandler::EstimatedNow() const {
    if (m_isUpToDate) return Now();
    const DateTime corrected = DeviceNow() + std::chrono::seconds(Prefs::GetInt(DEVICE_OFFSET));
    const std::optional<DateTime> lastAnswer = Prefs::GetDate(LAST_ANSWER);
    // The estimate does not fall behind the last server answer, even if the device clock was set
    // back.
    return lastAnswer ? std::max(corrected, *lastAnswer) : corrected;
}

void TavrosiTimeHandler::GetTimeFromSever() {
    if (m_isUpToDate || m_isBusy) return;
    m_isBusy = true;
    Anchor(DeviceNow());
    StartRoutine(RequestTime());
}

Routine TavrosiTimeHandler::RequestTime() {
    const platform::HttpRequest request{.url = Setting("timeHost") + "/timestamp"};
    platform::HttpResponse response;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        co_await Fetch(request, response);
        // The body alone decides: a reply without a usable timestamp leads to the next attempt,
        // with no pause between them. Both ways out must clear m_isBusy, or no later request could
        // start.
        if (const auto now = ReadTimestamp(response.body)) co_return OnServerTime(*now);
    }
    OnRequestFailed(response.error);
}

void TavrosiTimeHandler::Anchor(DateTime now) {
    m_dateTimeSinceStartup = now;
    m_timeSinceStartup = Time::RealElapsed();
}

void TavrosiTimeHandler::OnServerTime(DateTime now) {
    Anchor(now);
    m_isUpToDate = true;
    m_isBusy = false;
    const auto ahead = std::chrono::round<std::chrono::seconds>(now - DeviceNow()).count();
    // A positive offset means the server is ahead. The difference is a 64-bit count and the
    // preference an int, hence the clamp.
    Prefs::SetInt(DEVICE_OFFSET, static_cast<int>(std::clamp<std::int64_t>(ahead, INT_MIN, INT_MAX)));
    Prefs::SetDate(LAST_ANSWER, now);
    ActiveDay(ToText(LocalDayOf(now)));
    platform::Log("call timestamp succes and get " + ToText(now));
    // The callback comes last, so it finds the clock anchored and the day already counted.
    if (onServerTime) onServerTime();
}

void TavrosiTimeHandler::OnRequestFailed(const std::string& error) {
    platform::Log("cal timestamp error 0 " + error);
    Anchor(DeviceNow());
    m_isBusy = false;
}

void TavrosiTimeHandler::ActiveDay(std::string_view dateText) {
    const int count = std::max(0, Prefs::GetInt(ACTIVE_DAY));
    // Days are compared for equality only, so a change to an earlier date counts too. With a count
    // of 0 the day is counted whatever date is stored.
    if (count > 0 && dateText == Prefs::GetString(LAST_DATE, "0000-00-00")) return;
    Prefs::SetInt(ACTIVE_DAY, SaturatingAdd(count, 1));
    Prefs::SetString(LAST_DATE, dateText);
}

int TavrosiTimeHandler::GetDayActive() {
    return Prefs::GetInt(ACTIVE_DAY, 1);
}

DateTime TavrosiTimeHandler::GetRamdonDateTime() const {
    // The result lies up to 50 hours, or 180000 seconds, in the past.
    constexpr int kSpanSeconds = 50 * 60 * 60;
    return Now() - std::chrono::seconds(Rng().Int(0, kSpanSeconds));
}

void TavrosiTimeHandler::SetString(std::string_view key, std::string_view text) {
    Prefs::SetString(key, text);
}

std::string TavrosiTimeHandler::GetString(std::string_view key, std::string_view fallback) {
    return Prefs::GetString(key, fallback);
}

}  // namespace vidovaro
