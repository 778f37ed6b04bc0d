/*
 * Replaces the device and the vibrator with objects whose public members let a test set the
 * answers and read back what was asked.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/vibrator.h"
#include "support/temp_folder.h"

namespace vidovaro::test {

/// A device whose data folder is temporary.
class FakeDevice final : public platform::Device {
public:
    std::string Id() const override { return id; }
    bool IsNetworkReachable() const override { return reachable; }
    std::string DataFolder() const override { return m_folder.Path(); }

    // Can be changed in the middle of a test, since Id reads it anew at each call.
    std::string id = "0123456789abcdef0123456789abcdef";
    bool reachable = true;

private:
    TempFolder m_folder;
};

/// Records what it is asked to play.
class FakeVibrator final : public platform::Vibrator {
public:
    void Play(const platform::Vibration& vibration) override { played.push_back(vibration); }
    void Cancel() override { ++cancellations; }
    int ApiLevel() const override { return apiLevel; }

    // Keeps the order of the calls. Cancel removes nothing from it and is only counted.
    std::vector<platform::Vibration> played;
    int cancellations = 0;
    int apiLevel = kFirstLevelWithAmplitudes;
};

}  // namespace vidovaro::test
