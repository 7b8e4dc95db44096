#pragma once
// Which popup the player's finger and the back key belong to when popups
// stand over each other. A popup may open over another one left open (an
// event's round reward over the queue's starter pack): the one drawn on top
// takes the taps first, as the event system sends them, and so it must take
// the back key first too, whatever order the screen asks its popups in.

namespace engine {
class GameObject;
}

namespace popups {

// Whether another canvas's part that takes taps is drawn over the middle of
// `shown` (a shown popup's panel or its dimmer): a popup opened over it. A
// popup under another leaves the back key to the one on top. False when
// `shown` is not shown or nothing takes taps there.
bool IsUnderAnotherPopup(const engine::GameObject* shown);

}  // namespace popups
