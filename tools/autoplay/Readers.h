#pragma once
// What the bot reads of a street, split by street: the counter every street
// shares (the waiting customers' order callouts and patience bars, the coins
// lying on the counter; scenes/street/StreetScene.h) is read here, each
// street's kitchen by its own station reader, written against the object
// names and the hierarchy of that street's scene.
//
// A station reader reads only what a player sees: names, active flags and
// pictures of shown objects, never the kitchen's records. It picks the next
// gesture of play for the waiting customers, and the gesture a shown lesson
// step of its street asks for.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contracts/TutorialSteps.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace autoplay {

struct Customer {
  engine::GameObject* character = nullptr;
  std::vector<int> wants;  // products of the shown callout items
  float patience = 1;      // the patience bar's height, 1 full
};

// The counter, as every street shows it.
struct Counter {
  std::vector<Customer> customers;  // waiting, least patience first
  std::vector<engine::GameObject*> coins;
};

// `specialItem`: the product a callout named "SpecialItem2" stands for on
// the street (its special item).
Counter SeeCounter(int specialItem);

// engine::GameObject::Find for the holders a street's scene has one of
// ("Kitchen", "Customers"): the object found is kept while it stays alive,
// active and so named, so a look at the scene every frame does not search
// the whole scene for it.
engine::GameObject* FindHolder(std::string_view name);

struct Gesture {
  enum Kind { None, Tap, Drag } kind = None;
  engine::GameObject* item = nullptr;
  engine::GameObject* onto = nullptr;
  std::string why;
  // A tap whose finger stays on the item this long (a station that works
  // while it is held); 0: a plain tap.
  float holdSeconds = 0;
  // The lesson steps that show a player this gesture (the same touch on the
  // same kind of thing); none listed: no lesson shows it.
  std::vector<InGameBoardingIDs> taughtBy{};
};
Gesture TapOn(engine::GameObject* item, std::string why);
Gesture DragTo(engine::GameObject* item, engine::GameObject* onto, std::string why);
// The gesture, as the lesson steps `steps` show it.
Gesture TaughtBy(Gesture g, std::initializer_list<InGameBoardingIDs> steps);

class StationReader {
 public:
  virtual ~StationReader() = default;
  // The product a "SpecialItem2" callout stands for.
  virtual int SpecialItem() const = 0;
  // Reads the kitchen's stations as they show now.
  virtual void See() = 0;
  // The next gesture of play; none: nothing to do yet.
  virtual Gesture Choose(const Counter& counter) = 0;
  // Whether a lesson step of the street asks for a gesture (else it asks for
  // time, and the bot reads the message and taps on).
  virtual bool LessonAsks(InGameBoardingIDs step) const = 0;
  // The gesture the step asks for, when what it needs shows.
  virtual Gesture Lesson(InGameBoardingIDs step, const Counter& counter) = 0;
  // What a tap that reads a message on touches: a station that takes no
  // touch the lesson does not ask for; null when none shows.
  virtual engine::GameObject* ReadOnTarget() = 0;
  // Screen pixels a carried item rides above the finger on the 720-pixel
  // reference screen.
  virtual float CarryLift() const = 0;
};

// The reader of a street's kitchen; null for a street the bot cannot play.
std::unique_ptr<StationReader> ReaderFor(int street);
// Each street's reader, Make<Reader>Reader() of the street list
// (contracts/Streets.def), in tools/autoplay/<Reader>Reader.cpp.
#define TARVELLO_STREET(id, folder, builder, botName, scene, kitchen, reader, art) \
  std::unique_ptr<StationReader> Make##reader##Reader();
#include "contracts/Streets.def"
#undef TARVELLO_STREET

// Small readings of shown objects, shared by the readers.
namespace look {
bool Shown(const engine::GameObject* go);
engine::GameObject* Child(const engine::GameObject* parent, std::string_view path);
// Child(parent, path) for a place that asks for the same path at every
// look: what it found is kept while the parent is the same live object and
// its tree stands as it was (Transform::treeStamp: a child added, removed,
// destroyed, re-ordered or renamed anywhere below it; the child found is
// held by the tree while the stamp stands), so a look does not walk a
// station's many children by name each time. One per place that asks.
class KeptChild {
 public:
  explicit KeptChild(std::string path) : path_(std::move(path)) {}
  engine::GameObject* Of(const engine::GameObject* parent);

 private:
  std::string path_;
  const engine::GameObject* parent_ = nullptr;
  int parentId_ = 0;  // the parent's instance id: never given to another object
  uint64_t stamp_ = 0;
  engine::GameObject* child_ = nullptr;  // null: nothing answers the path
};
engine::GameObject* ChildAt(const engine::GameObject* parent, int i);
bool Has(std::string_view text, std::string_view part);
bool StartsWith(std::string_view text, std::string_view prefix);
// Shown, and its picture (if it has one) drawn.
bool Drawn(const engine::GameObject* go);
// Shown with a collider switched on.
bool Touchable(const engine::GameObject* go);
std::string SpriteName(const engine::GameObject* go);
std::optional<int> NumberName(std::string_view name);
// The shown, touchable one of a station's per-level objects whose name starts with prefix.
engine::GameObject* ShownStation(engine::GameObject* parent, std::string_view prefix);
// The drinks ready to serve ("Main Beverage") on the machines of a street's
// "BeverageManager" (scenes/street/StreetStations.h).
std::vector<engine::GameObject*> ReadyDrinks(engine::GameObject* drinks);
// An appetizer station as every street builds it (scenes/street/StreetStations.h):
// its start ("Appetizer_Raw" taking a touch), the portions ready on its
// plates "<plate><i>", and whether it cooks (its lamp "<lamp>LightRed" lit).
struct AppetizerView {
  engine::GameObject* start = nullptr;
  std::vector<engine::GameObject*> ready;
  bool busy = false;
};
AppetizerView ReadAppetizer(engine::GameObject* station, std::string_view plate, std::string_view lamp);
// A special item's tray (scenes/street/StreetStations.h) a touch takes its
// next piece from: the tray while it takes a touch and shows a piece, else null.
engine::GameObject* StockedTray(engine::GameObject* tray);
// The first customer waiting who wants `product`, or the first one waiting.
engine::GameObject* CustomerFor(const Counter& counter, int product);
}  // namespace look

}  // namespace autoplay
