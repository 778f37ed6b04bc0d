#include "bench/soak.h"

#include <fmt/format.h>
#include <unistd.h>

#include <iostream>

#include "bench/driver.h"
#include "bench/programs.h"
#include "engine/core/time.h"

namespace vidovaro::bench {
namespace {

constexpr int kMinutes = 60;
constexpr int kMinutesPerReading = 5;
/// Until then the player still meets pictures for the first time, and the caches fill.
constexpr int kSettlingMinutes = 20;
constexpr int kFewestSpinsPerReading = 20;
/// What the allocator's own ups and downs come to.
constexpr double kToleranceMib = 2;
/// Drawing them all would take most of a real hour.
constexpr int kFramesPerPicture = 4;

}  // namespace

void Soak() {
    Driver driver;
    driver.Game().ObserveFrames([&](auto /*logic*/) {
        if (Time::FrameCount() % kFramesPerPicture == 0) driver.Game().Show();
    });
    driver.Launch();

    std::cout << "minute  spins  resident MiB  peak MiB\n";
    double settled = 0;
    for (int minute = kMinutesPerReading; minute <= kMinutes; minute += kMinutesPerReading) {
        const int spins = driver.AutoSpin(kMinutesPerReading * 60);
        Require(spins >= kFewestSpinsPerReading, "the machine to keep spinning");
        std::cout << fmt::format("{:6} {:6} {:13.1f} {:9.1f}", minute, spins, ResidentMib(getpid()),
                                 PeakMib(getpid()))
                  << std::endl;
        if (minute == kSettlingMinutes) settled = PeakMib(getpid());
    }
    const double growth = PeakMib(getpid()) - settled;
    std::cout << fmt::format("The peak grew by {:.1f} MiB after minute {}.", growth, kSettlingMinutes)
              << std::endl;
    Require(growth <= kToleranceMib, "memory to stop growing");
}

}  // namespace vidovaro::bench
