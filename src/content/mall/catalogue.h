#pragma once

#include "prizes/mall/item_entity.h"

namespace vidovaro::content {

/// The mall's bundles and the waits of their orders: assets/tuning/mall.json. Prices and freight come from
/// the reward rules.
struct MallCatalogue {
    static MallCatalogue Load();

    std::vector<TavrosiOLMallItemEntity::Item> bundles;
    std::chrono::minutes pendingTime;
    std::chrono::minutes deliveryTime;
};

}  // namespace vidovaro::content
