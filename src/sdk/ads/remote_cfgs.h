#pragma once

namespace vidovaro {

/// The remote ad settings "ad_on", "first_ad" and "freq_ad", kept in the preferences store.
class RemoteAdSettings {
public:
    /// Intervals are in seconds: before the first interstitial of a run, and between later ones.
    struct Defaults {
        int firstAd;
        int freqAd;
    };

    constexpr explicit RemoteAdSettings(Defaults defaults) : m_defaults(defaults) {}

    /// Restores the default intervals on the first start of an app version, then applies "ad_on".
    void Init() const;
    /// Stores and applies the remote values, at most once per run and only when they have arrived. A value
    /// that is not a number keeps the stored one.
    void UpdateConfigs();
    bool IsUpToDate() const { return m_isUpdate; }

    int GetFirstAd() const;
    int GetFreqAd() const;
    static void SetFirstAd(int seconds);
    static void SetFreqAd(int seconds);
    static bool IsAdOn();
    /// Switches banners and interstitials; rewarded videos are not affected.
    static void SetAdOn(bool isOn);

private:
    Defaults m_defaults;
    bool m_isUpdate = false;
};

/// One set of the settings per pair of defaults, with class-wide access.
template <RemoteAdSettings::Defaults kDefaults>
struct GARemoteCfgs {
    static void Init() { settings.Init(); }
    static void UpdateConfigs() { settings.UpdateConfigs(); }
    static bool IsUpToDate() { return settings.IsUpToDate(); }
    static int GetFirstAd() { return settings.GetFirstAd(); }
    static int GetFreqAd() { return settings.GetFreqAd(); }
    static void SetFirstAd(int seconds) { RemoteAdSettings::SetFirstAd(seconds); }
    static void SetFreqAd(int seconds) { RemoteAdSettings::SetFreqAd(seconds); }
    static bool IsAdOn() { return RemoteAdSettings::IsAdOn(); }
    static void SetAdOn(bool isOn) { RemoteAdSettings::SetAdOn(isOn); }

private:
    static inline RemoteAdSettings settings{kDefaults};
};

/// The game writes the settings through this one...
using PelloryGARemoteCfgs = GARemoteCfgs<RemoteAdSettings::Defaults{.firstAd = 75, .freqAd = 75}>;
/// ...and the ad facade reads the intervals through this one.
using TavrosiGARemoteCfgs = GARemoteCfgs<RemoteAdSettings::Defaults{.firstAd = 90, .freqAd = 75}>;

}  // namespace vidovaro
