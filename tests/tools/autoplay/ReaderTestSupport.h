#pragma once
// The reader table tests' words for a gesture (what the bot touches, the
// holder it takes it from and where it lets go, as a player would tell it)
// and the side stations as every street shows them ready.

#include <string>

#include "autoplay/Readers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace autoplaytest {

// "tap <item>", "drag <item> (<its holder>) -> <onto>" or "none".
inline std::string Say(const autoplay::Gesture& g) {
  switch (g.kind) {
    case autoplay::Gesture::Tap:
      return "tap " + g.item->name();
    case autoplay::Gesture::Drag:
      return "drag " + g.item->name() + " (" + g.item->transform()->parent()->gameObject()->name() + ") -> " +
             g.onto->name();
    case autoplay::Gesture::None:
      break;
  }
  return "none";
}

// The next gesture of play the street's reader picks on the kitchen as it
// shows now; "no reader" for a street the bot cannot play.
inline std::string ChooseOn(int street, const autoplay::Counter& counter) {
  auto reader = autoplay::ReaderFor(street);
  if (!reader) return "no reader";
  reader->See();
  return Say(reader->Choose(counter));
}

// The gesture the street's reader picks for a lesson step on the kitchen as
// it shows now; "asks nothing" for a step that asks for no gesture.
inline std::string LessonOn(int street, InGameBoardingIDs step, const autoplay::Counter& counter) {
  auto reader = autoplay::ReaderFor(street);
  if (!reader) return "no reader";
  reader->See();
  if (!reader->LessonAsks(step)) return "asks nothing";
  return Say(reader->Lesson(step, counter));
}

// A drink machine's glass filled: its machine shown, the glass drawn and
// taking a touch, named as a drink ready to serve.
inline void DrinkReady(engine::GameObject* glass) {
  glass->transform()->parent()->gameObject()->SetActive(true);
  glass->GetComponent<engine::BoxCollider>()->set_enabled(true);
  glass->GetComponent<engine::SpriteRenderer>()->set_enabled(true);
  glass->set_name("Main Beverage");
}
// A portion ready on an appetizer station's plate: shown and drawn.
inline void PortionReady(engine::GameObject* portion) {
  portion->SetActive(true);
  portion->GetComponent<engine::SpriteRenderer>()->set_enabled(true);
}
// A special item's tray taking a touch with a piece on it.
inline void TrayStocked(engine::BoxCollider* tray, engine::GameObject* piece) {
  tray->set_enabled(true);
  piece->SetActive(true);
}

}  // namespace autoplaytest
