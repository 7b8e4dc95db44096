#pragma once
// The reader table tests' words for a gesture (what the bot touches, the
// holder it takes it from and where it lets go, as a player would tell it)
// and the side stations as every street shows them ready.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/Readers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace autoplaytest {

// A kitchen object's child by its place or by its name, and a switch for
// whether an object takes a touch or is drawn.
inline engine::GameObject* Child(engine::GameObject* parent, int i) {
  return parent->transform()->GetChild(i)->gameObject();
}
inline engine::GameObject* Named(engine::GameObject* parent, const char* name) {
  return parent->transform()->Find(name)->gameObject();
}
inline void Collider(engine::GameObject* go, bool on) { go->GetComponent<engine::BoxCollider>()->set_enabled(on); }
inline void Drawn(engine::GameObject* go, bool on) { go->GetComponent<engine::SpriteRenderer>()->set_enabled(on); }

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
// it shows now; "asks nothing" for a step it only reads and taps on.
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
// A plate laid out on plate place `place` (its dish "Item" is child 0) with
// the dish's layers named in `layers` shown: the dish drawn with the stack's
// picture `plate`, as the kitchen lays it.
inline engine::GameObject* LayPlate(engine::Transform* place, engine::SpritePtr plate,
                                    const std::vector<const char*>& layers) {
  engine::GameObject* item = place->GetChild(0)->gameObject();
  item->SetActive(true);
  auto* look = item->GetComponent<engine::SpriteRenderer>();
  look->set_enabled(true);
  look->set_sprite(std::move(plate));
  for (const char* layer : layers) item->transform()->Find(layer)->gameObject()->SetActive(true);
  return item;
}
// What lies on a holder (a pan, a warmer's place): its child 0 shown, under
// the name the holder gives it.
inline void LiesOn(engine::Transform* holder, const std::string& name) {
  engine::GameObject* item = holder->GetChild(0)->gameObject();
  item->SetActive(true);
  item->set_name(name);
}
// A street whose main items fry on pans (scenes/street/StreetPans.h) as its
// kitchen shows it at the start of a level with every station of level 0
// bought and every item unlocked: the plate places open, the level-0 object
// of each stock of `stocks` (the sides, the raw appetizer), the plate stack,
// each main item's raw stock, every pan and hot-plate place, the appetizer
// station with its plates.
template <class Street>
void ShowPanStreetAtLevelZero(const Street& s, std::initializer_list<const std::vector<engine::GameObject*>*> stocks) {
  for (engine::Transform* plate : s.slab) plate->GetChild(1)->gameObject()->SetActive(false);  // the lock
  for (const auto* stock : stocks) (*stock)[0]->SetActive(true);
  s.plateChunk[0][0]->SetActive(true);
  for (size_t m = 0; m < 3; ++m) s.ingredientCookable[m * 4]->SetActive(true);
  for (engine::Transform* pan : s.fryingPan) pan->gameObject()->SetActive(true);
  for (engine::Transform* place : s.storage) place->gameObject()->SetActive(true);
  s.stewPot->SetActive(true);
  for (engine::GameObject* plate : s.appetizerPlates) plate->SetActive(true);
}
// A special item's tray taking a touch with a piece on it.
inline void TrayStocked(engine::BoxCollider* tray, engine::GameObject* piece) {
  tray->set_enabled(true);
  piece->SetActive(true);
}

// A counter with one customer waiting, patience full, who wants `wants`;
// `specialItem` the product the street's "SpecialItem2" callouts stand for.
inline autoplay::Counter OneWaiting(int specialItem, engine::GameObject* customer, std::vector<int> wants) {
  autoplay::Counter c = autoplay::SeeCounter(specialItem);
  c.customers.push_back({customer, std::move(wants), 1.0f});
  return c;
}
// A row of a reader's table of orders: what the kitchen shows (arranged on
// a fresh street), what the one customer waiting wants, and the gesture a
// quick player picks (as Say tells it).
struct OrderCase {
  const char* what;
  std::vector<int> wants;
  std::function<void()> arrange;
  std::string gesture;
};
// Each case on a fresh street (`fresh` builds it again), its gesture as
// `choose` reads it for a customer wanting the case's order.
inline void ExpectEachGesture(const std::vector<OrderCase>& cases, const std::function<void()>& fresh,
                              const std::function<std::string(std::vector<int>)>& choose) {
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    c.arrange();
    EXPECT_EQ(choose(c.wants), c.gesture);
  }
}

}  // namespace autoplaytest
