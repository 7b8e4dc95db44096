#pragma once
// What a shown lesson step asks of the player, read off the screen as a
// player reads it: the step's message (the tutorial canvas's shown message,
// named after its step) and the hint drawn with it - the tap hand (the
// point its finger tip's ripple rests on), the drag hint (from the middle
// of its left edge, where the drag starts, to the middle of its right edge,
// where it ends, as the hint is turned and stretched between the two), or
// the message's dark screen when it waits for a tap on it. A step that shows
// none of these asks the player to wait.
//
// The tutorial's scene objects are the tutorial scene's
// (scenes/tutorial/TutorialView.cpp): "Canvas_OnBoarding/Messages/<step>",
// "Tapping_Hand" and "Tapping_Hand2" with their
// "Corrected Tapping Palm/Tap With Ripple", "DragHolder/DragHint" and a
// message's "Dark Screen" and "Message Box".

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace autoplay {

struct LessonHint {
  enum Kind {
    Wait,   // nothing to do but wait: the step moves on by itself
    Tap,    // a tap at `at`, where the hand's finger tip rests
    Drag,   // a drag from `from` to `to`, along the drag hint
    TapOn,  // a tap at `at` on the dark screen that waits for one
  } kind = Wait;
  std::string step;  // the step's name ("tapOnPastaMsg")
  engine::GameObject* message = nullptr;
  engine::Vector2 at;  // screen pixels, origin bottom left
  engine::Vector2 from;
  engine::Vector2 to;
};

// The lesson step shown now and its hint; none while no step's message shows.
std::optional<LessonHint> ShownLessonHint();

// The screen point a tap hand's finger tip rests on, when a tap hand shows.
std::optional<engine::Vector2> ShownFingerTip();

// Where the drag hint starts and ends on the screen, when it shows.
struct DragEnds {
  engine::Vector2 from;
  engine::Vector2 to;
};
std::optional<DragEnds> ShownDragEnds();

}  // namespace autoplay
