#pragma once

#include "content/kit/place.h"

namespace vidovaro {
class TavrosiOLDeliverHandler;
}

namespace vidovaro::content {

struct MallCatalogue;

/// The dialog of the orders in progress, with a row for each bundle and a "DeliverBackButton".
TavrosiOLDeliverHandler& OrderList(Parent page, const MallCatalogue& catalogue);

}  // namespace vidovaro::content
