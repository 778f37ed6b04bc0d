#pragma once

#include <initializer_list>

namespace vidovaro {

class BuyButtonBehavior;
class Button;

/// What every button that asks for a rewarded video does first. True when a video can be asked for, and the
/// caller then asks the gateway, `TavrosiGameManager::I`, which is then there. Without one, each of `wobbles`
/// shakes its head for a second with the failure haptic, and the answer is false: nothing else happens, so
/// the page stays as it is and pays nothing.
bool CanWatchVideo(std::initializer_list<BuyButtonBehavior*> wobbles);
/// The same, shaking the pressed button by its own wobble, which every video button has.
bool CanWatchVideo(const Button& pressed);

}  // namespace vidovaro
