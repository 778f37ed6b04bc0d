/*
 * Gathers app, device and session values once, at construction, and writes them out as JSON text.
 */
#include "sdk/core/static_info.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "platform/device.h"
#include "sdk/core/json_text.h"
#include "sdk/core/sdk_base.h"

namespace vidovaro {

// Members initialise in the header's order, not this list's, so deviceid must stay declared above
// sessionId, which reads it. uid and idfv stay empty here.
StaticInfo::StaticInfo(std::string gameName, std::string attrid)
    : gameName(std::move(gameName)),
      pn(platform::kApplicationId),
      appVersion(platform::kApplicationVersion),
      deviceid(TavrosiSDKBase::GetDeviceId()),
      platform(kSystem),
      idfa(GetGaid()),
      sessionId(Format("{0}_{1}_{2}", deviceid, TavrosiSDKBase::GetTimestamp(), CosmeticRng().Int(0, 100))),
      android_id(GetAndroidID()),
      attrid(std::move(attrid)) {}

// Some keys differ from their fields, such as androidId for android_id, so a field can be renamed
// without changing the output.
std::string StaticInfo::toJson() const {
    return ToJsonText({{"gameName", gameName},
                       {"deviceId", deviceid},
                       {"pn", pn},
                       {"appVersion", appVersion},
                       {"platform", platform},
                       {"idfa", idfa},
                       {"uid", uid},
                       {"idfv", idfv},
                       {"androidId", android_id},
                       {"attrid", attrid},
                       {"sessionId", sessionId}});
}

}  // namespace vidovaro
