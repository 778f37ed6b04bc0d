#pragma once

#include "engine/scene/component.h"

/// Types without behaviour, which only mark an object or hold a name.
namespace vidovaro {

class ZupSkelHelper : public Component {};
class ZupBoneFollower : public Component {};
class UICirScrollItem : public Component {};
struct SkelAnimInfos {};
struct ShowRatePopup {};

}  // namespace vidovaro
