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

// The lessons' canvas: a lesson's message, hand and dark screen are drawn
// over the popup they explain, which still owns the back key.
inline constexpr const char* kLessonCanvasName = "Canvas_OnBoarding";
// The loading curtain between screens: it covers everything while it is
// drawn, and no popup opens under it; the back key waits for it anyway.
inline constexpr const char* kCurtainCanvasName = "Canvas_Cloud";

// Whether another canvas's part that takes taps is drawn over the middle of
// `shown` (a shown popup's panel or its dimmer): a popup opened over it. A
// popup under another leaves the back key to the one on top. False when
// `shown` is not shown or nothing takes taps there; a lesson or the loading
// curtain drawn over it covers nothing.
bool IsUnderAnotherPopup(const engine::GameObject* shown);

}  // namespace popups
