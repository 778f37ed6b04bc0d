#pragma once

#include "content/effects/effects.h"
#include "content/kit/place.h"
#include "framework/effects/combine_effect.h"
#include "framework/effects/effect_main_module_modify.h"
#include "game/village/money_effect_helper.h"

namespace vidovaro::content {

/// A fountain of coins whose size follows the amount won.
inline MoneyEffectHelper& MoneyBurst(Parent parent, const Place& place) {
    auto& burst = Group(parent, "MoneyBurst", place).Add<MoneyEffectHelper>();
    burst.m_effect = AddCoinBurst(burst.Owner());
    burst.m_helper = burst.m_effect->Owner().Get<EffectMainModuleModify>();
    return burst;
}

}  // namespace vidovaro::content
