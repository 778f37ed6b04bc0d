/*
 * Keeps the ad switch and two ad intervals in the preferences store, so a value fetched in one run
 * still holds in the next. Init settles the stored values and hands the switch to the ad handler;
 * UpdateConfigs later overwrites them with what the remote service delivers. The getters read the
 * store directly, so an object holds just its defaults and the once-per-run flag.
 */
#include "sdk/ads/remote_cfgs.h"

#include "engine/core/format.h"
#include "engine/core/prefs.h"
#include "platform/device.h"
#include "platform/log.h"
#include "sdk/ads/merge_ads_handler.h"
#include "sdk/core/outside_services.h"
#include "sdk/core/text_fields.h"

namespace vidovaro {
namespace {

// The store and the remote configuration use the same keys.
constexpr const char* kAdOn = "ad_on";
constexpr const char* kFirstAd = "first_ad";
constexpr const char* kFreqAd = "freq_ad";
constexpr const char* kAppVersion = "ZUP_QX_QUENDAR_APP_VER_111";

std::optional<int> ReadRemote(const RemoteConfigService& service, const char* key, int fallback) {
    const auto value = ParseWholeNumber(service.GetValue(key, std::to_string(fallback)));
    if (value) platform::Log(Format("{0} {1}", key, *value));
    return value;
}

}  // namespace

void RemoteAdSettings::Init() const {
    if (Prefs::GetString(kAppVersion) != platform::kApplicationVersion) {
        Prefs::SetString(kAppVersion, platform::kApplicationVersion);
        SetFirstAd(m_defaults.firstAd);
        SetFreqAd(m_defaults.freqAd);
    }
    // Writes the flag back unchanged for the side effect: SetAdOn passes it on to the ad handler.
    SetAdOn(IsAdOn());
}

void RemoteAdSettings::UpdateConfigs() {
    const RemoteConfigService* service = OutsideServices::remoteConfig;
    if (m_isUpdate || !service || !service->IsReady()) return;

    // Only 1 means on: a remote 0 and a remote 2 both switch the ads off.
    if (const auto adOn = ReadRemote(*service, kAdOn, 1)) SetAdOn(*adOn == 1);
    if (const auto firstAd = ReadRemote(*service, kFirstAd, m_defaults.firstAd)) SetFirstAd(*firstAd);
    if (const auto freqAd = ReadRemote(*service, kFreqAd, m_defaults.freqAd)) SetFreqAd(*freqAd);
    // Set only past the guard above, so a call made before the service is ready leaves later calls
    // free to try again.
    m_isUpdate = true;
    if (MergeAdsHandler* ads = MergeAdsHandler::Instance()) ads->ResetTimer(0);
}

int RemoteAdSettings::GetFirstAd() const {
    // The key is shared by all instantiations: once one of them has stored 75, an instance whose
    // default is 90 returns 75 too.
    return Prefs::GetInt(kFirstAd, m_defaults.firstAd);
}

int RemoteAdSettings::GetFreqAd() const {
    return Prefs::GetInt(kFreqAd, m_defaults.freqAd);
}

void RemoteAdSettings::SetFirstAd(int seconds) {
    Prefs::SetInt(kFirstAd, seconds);
}

void RemoteAdSettings::SetFreqAd(int seconds) {
    Prefs::SetInt(kFreqAd, seconds);
}

bool RemoteAdSettings::IsAdOn() {
    return Prefs::GetInt(kAdOn, 1) == 1;
}

void RemoteAdSettings::SetAdOn(bool isOn) {
    Prefs::SetBool(kAdOn, isOn);
    MergeAdsHandler* ads = MergeAdsHandler::Instance();
    if (!ads) return;
    ads->NoBanner = !isOn;
    ads->NoInterstitial = !isOn;
    if (!isOn) ads->HideBanner();
}

}  // namespace vidovaro
