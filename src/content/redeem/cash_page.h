#pragma once

namespace vidovaro {
class Node;
class TavrosiRedeemCashPage;
}  // namespace vidovaro

namespace vidovaro::content {

void AddRedeemCashPage(Node& pages);
/// Lays out any page of that class, built with Backing::Backdrop.
void LayOutCashPage(TavrosiRedeemCashPage& page);

}  // namespace vidovaro::content
