#include "bench/soak.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>

#include "bench/driver.h"
#include "bench/programs.h"
#include "engine/core/time.h"

namespace vidovaro::bench {
namespace {

constexpr int kMinutes = 60;
constexpr int kMinutesPerReading = 5;
/// Until then the player still meets pictures for the first time, and the caches fill. The rest of the hour
/// is two spans of equal length: the peak of a longer span is higher by chance alone, since it holds more of
/// the moments when rasterising, uploads and the allocator's own ups and downs meet.
constexpr int kSettlingMinutes = 20;
constexpr int kSecondSpanFrom = (kSettlingMinutes + kMinutes) / 2;
constexpr int kFewestSpinsPerReading = 20;
/// What those meetings come to.
constexpr double kToleranceMib = 2;
/// Drawing them all would take most of a real hour.
constexpr int kFramesPerPicture = 4;

}  // namespace

void Soak() {
    Driver driver;
    driver.Game().ObserveFrames([&](const auto& /*cost*/) {
        if (Time::FrameCount() % kFramesPerPicture == 0) driver.Game().Show();
    });
    driver.Launch();

    std::cout << "minute  spins  resident MiB  peak in these minutes  peak so far\n";
    double peak = PeakMib(getpid());
    double firstSpan = 0;
    double secondSpan = 0;
    double settled = 0;
    ForgetPeak(getpid());
    for (int minute = kMinutesPerReading; minute <= kMinutes; minute += kMinutesPerReading) {
        const int spins = driver.AutoSpin(kMinutesPerReading * 60);
        Require(spins >= kFewestSpinsPerReading, "the machine to keep spinning");
        const double window = PeakMib(getpid());
        ForgetPeak(getpid());
        peak = std::max(peak, window);
        std::cout << fmt::format("{:6} {:6} {:13.1f} {:22.1f} {:12.1f}", minute, spins, ResidentMib(getpid()),
                                 window, peak)
                  << std::endl;
        if (minute == kSettlingMinutes) settled = peak;
        if (minute > kSecondSpanFrom) {
            secondSpan = std::max(secondSpan, window);
        } else if (minute > kSettlingMinutes) {
            firstSpan = std::max(firstSpan, window);
        }
    }
    std::cout << fmt::format(
                     "The peak of minutes {} to {} was {:.1f} MiB, that of minutes {} to {} {:.1f} MiB; "
                     "the peak so far grew by {:.1f} MiB after minute {}.",
                     kSettlingMinutes + 1, kSecondSpanFrom, firstSpan, kSecondSpanFrom + 1, kMinutes,
                     secondSpan, peak - settled, kSettlingMinutes)
              << std::endl;
    Require(secondSpan - firstSpan <= kToleranceMib, "memory to stop growing");
}

}  // namespace vidovaro::bench
