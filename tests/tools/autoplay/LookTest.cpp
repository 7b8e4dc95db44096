// The bot's small readings of a station: a child asked for by name at every
// look and kept between looks answers as a fresh look would after any change
// below its station, and a station's numbered places are read in their
// numbers' order up to the first number missing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "autoplay/PlaceDishes.h"
#include "autoplay/Readers.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

class LookTest : public testing_support::EngineTest {};

// Two lookups live through the whole test while the tree changes under them. After each change the
// kept answer is compared with a fresh look, so an answer remembered too long shows up as a
// mismatch.
TEST_F(LookTest, AKeptChildAnswersAsAFreshLookAfterEveryChangeBelowItsStation) {
  GameObject* station = GameObject::Create("Station");
  GameObject* other = GameObject::Create("OtherStation");
  GameObject* first = GameObject::Create("Tray", station->transform());
  GameObject* second = GameObject::Create("Spare", station->transform());
  // A second "Tray" under another station, so that a lookup asked about a different parent cannot
  // pass by repeating its last answer.
  GameObject* elsewhere = GameObject::Create("Tray", other->transform());
  GameObject* bulb = GameObject::Create("Lamp", elsewhere->transform());

  // These must outlive the loop: made anew for each case, they would have nothing kept to go
  // stale.
  autoplay::look::KeptChild tray("Tray"), lamp("Tray/Lamp");
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* path;
    GameObject* parent;
  };
  // The order matters, as each change starts from the tree the earlier ones left. For example,
  // "Spare" is renamed "Tray" and later moved to the other station, so it is the "Tray" still
  // there once the first one, with its lamp, is destroyed.
  const std::vector<Case> cases = {
      {"the first look", [] {}, "Tray", station},
      {"a look with nothing changed", [] {}, "Tray", station},
      {"the found child renamed", [&] { first->set_name("OldTray"); }, "Tray", station},
      {"another child given the name", [&] { second->set_name("Tray"); }, "Tray", station},
      {"the first name given back, ahead of it", [&] { first->set_name("Tray"); }, "Tray", station},
      {"the sibling order changed", [&] { second->transform()->SetSiblingIndex(0); }, "Tray", station},
      {"the found child moved to another station", [&] { second->transform()->SetParent(other->transform()); }, "Tray",
       station},
      {"the found child destroyed", [&] { engine::DestroyImmediate(first); }, "Tray", station},
      {"a new child of the name made", [&] { GameObject::Create("Tray", station->transform()); }, "Tray", station},
      {"the same path asked below another station", [] {}, "Tray", other},
      {"a path two deep", [] {}, "Tray/Lamp", other},
      {"the child's child renamed", [&] { bulb->set_name("Bulb"); }, "Tray/Lamp", other},
      {"the child's child named back", [&] { bulb->set_name("Lamp"); }, "Tray/Lamp", other},
      {"the child holding it destroyed", [&] { engine::DestroyImmediate(elsewhere); }, "Tray/Lamp", other},
      {"the other station asked again", [] {}, "Tray", other},
      {"the station itself destroyed", [&] { engine::DestroyImmediate(other); }, "Tray", other},
  };
  for (const Case& c : cases) {
    c.change();
    autoplay::look::KeptChild& kept = std::string(c.path) == "Tray" ? tray : lamp;
    // The expected child is looked up after the change, so the table need not name it, and a
    // missing child is compared in the same way.
    EXPECT_EQ(kept.Of(c.parent), autoplay::look::Child(c.parent, c.path)) << c.what;
  }
  EXPECT_EQ(tray.Of(nullptr), nullptr) << "no station, no child";
}

// A single value is enough to fill the kind that the place template and the reading ask for.
enum class Place { Plate };

TEST_F(LookTest, NumberedPlacesAreReadInOrderUpToTheFirstNumberMissing) {
  GameObject* plates = GameObject::Create("Plates");
  // Every place gets a collider, an item and a lock object; only whether the lock is active tells
  // a locked place from an open one.
  auto place = [&](const char* name, bool locked = false) {
    GameObject* go = GameObject::Create(name, plates->transform());
    go->AddComponent<engine::BoxCollider>();
    GameObject::Create("Item", go->transform());
    GameObject::Create("Lock", go->transform())->SetActive(locked);
    return go;
  };
  // Made out of order, with names a look by number does not reach.
  GameObject* three = place("Plate_3");
  GameObject* one = place("Plate_1");
  place("Plate_07");
  place("Plate_x");
  place("Plate_");
  // The locked place keeps its number: it is left out of the dishes, yet the reading goes on to 3
  // and 4. Had the unlocked second "Plate_2" answered instead, four dishes would be read.
  GameObject* two = place("Plate_2", true);
  place("Plate_2");  // a second of the name: the first one answers
  GameObject* four = place("Plate_4");
  place("Plate_6");  // after the missing 5: not reached
  place("PlateStack_1");

  std::vector<autoplay::PlaceDish<Place>> read;
  std::vector<GameObject*> items;
  GameObject* firstTouchable = nullptr;
  autoplay::ReadPlaces(
      plates, "Plate_", Place::Plate, read,
      [&](GameObject*, GameObject* item, autoplay::PlaceDish<Place>&) { items.push_back(item); }, &firstTouchable);

  std::vector<GameObject*> places;
  for (const auto& d : read) places.push_back(d.place);
  EXPECT_EQ(places, (std::vector<GameObject*>{one, three, four})) << "the locked Plate_2 is passed by";
  EXPECT_EQ(firstTouchable, one);
  // Stops the test before the indexing below if fewer items came back. The items follow the
  // places' order 1, 3, 4, so index 1 belongs to "Plate_3".
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[1], autoplay::look::Child(three, "Item"));

  one->SetActive(false);
  // Both results are reset so that nothing from the first reading can satisfy the second. With
  // "Plate_1" hidden and "Plate_2" locked, the two dishes left are those of 3 and 4.
  read.clear();
  firstTouchable = nullptr;
  autoplay::ReadPlaces(
      plates, "Plate_", Place::Plate, read, [](GameObject*, GameObject*, autoplay::PlaceDish<Place>&) {},
      &firstTouchable);
  EXPECT_EQ(firstTouchable, two) << "a hidden place takes no touch; the locked one does";
  EXPECT_EQ(read.size(), 2u);
}

}  // namespace
