#pragma once

namespace vidovaro {
class ChestFlying;
class CountdownChest;
class Node;
}  // namespace vidovaro

namespace vidovaro::content {

ChestFlying& AddFlyingChest(Node& village);
/// Takes one place of a SideColumn, also while the chest is away, so that the buttons below stay put.
CountdownChest& AddCountdownChest(Node& column);
void AddPearlShopPage(Node& pages);

}  // namespace vidovaro::content
