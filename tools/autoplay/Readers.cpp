/*
 * Reads the shown scene into plain values and builds gestures. Most look helpers take a null
 * object and answer null or false, so lookups can be nested without checks between them;
 * SpriteName needs a real object. SeeCounter reaches the customers through FindHolder and their
 * parts through KeptChild, both of which keep what they found between calls. It hands the
 * customers on sorted by patience, and CustomerFor relies on that order. ReaderFor picks the
 * kitchen's reader from the street list.
 */
#include "autoplay/Readers.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace autoplay {

using engine::GameObject;
using engine::Transform;

namespace look {

bool Shown(const GameObject* go) { return go != nullptr && go->activeInHierarchy(); }
GameObject* Child(const GameObject* parent, std::string_view path) {
  if (parent == nullptr) return nullptr;
  Transform* t = parent->transform()->Find(path);
  return t != nullptr ? t->gameObject() : nullptr;
}
GameObject* KeptChild::Of(const GameObject* parent) {
  if (parent == nullptr) return nullptr;
  const uint64_t stamp = parent->transform()->treeStamp();
  // The instance id tells a new object at a reused address from the old parent. A null child is
  // kept as well, so a path that found nothing is not searched again until the stamp or the parent
  // changes.
  if (parent == parent_ && stamp == stamp_ && parent->GetInstanceID() == parentId_ && parent->alive()) return child_;
  child_ = Child(parent, path_);
  parent_ = parent;
  parentId_ = parent->GetInstanceID();
  stamp_ = stamp;
  return child_;
}
GameObject* ChildAt(const GameObject* parent, int i) {
  if (parent == nullptr) return nullptr;
  const auto& children = parent->transform()->childObjects();
  // The sign is tested before the cast, which would turn -1 into a huge index. Out of range gives
  // null.
  return i >= 0 && static_cast<size_t>(i) < children.size() ? children[static_cast<size_t>(i)].get() : nullptr;
}
bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
// substr stops at the end of the text, so a text shorter than the prefix just compares unequal. An
// empty prefix matches everything.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool Drawn(const GameObject* go) {
  if (!Shown(go)) return false;
  auto* r = go->GetComponent<engine::SpriteRenderer>();
  // An object without a sprite renderer counts as drawn as long as it shows.
  return r == nullptr || r->enabled();
}
bool Touchable(const GameObject* go) {
  if (!Shown(go)) return false;
  auto* c = go->GetComponent<engine::Collider>();
  return c != nullptr && c->enabled();
}
std::string SpriteName(const GameObject* go) {
  auto* r = go->GetComponent<engine::SpriteRenderer>();
  return r != nullptr && r->sprite() ? r->sprite()->name() : std::string();
}
std::optional<int> NumberName(std::string_view name) {
  int value = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
  // The whole name must be the number: "12" gives 12, while "12a" stops early and is refused, as
  // is a value too large for int.
  if (name.empty() || ec != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return value;
}
GameObject* ShownStation(GameObject* parent, std::string_view prefix) {
  if (!Shown(parent)) return nullptr;
  for (int i = 0; i < parent->transform()->childCount(); ++i) {
    GameObject* go = ChildAt(parent, i);
    if (Touchable(go) && StartsWith(go->name(), prefix)) return go;
  }
  return nullptr;
}
std::vector<GameObject*> ReadyDrinks(GameObject* drinks) {
  std::vector<GameObject*> ready;
  // Shown stands first in the condition so that a null manager is never dereferenced.
  for (int i = 0; Shown(drinks) && i < drinks->transform()->childCount(); ++i) {
    // The glass is the first child of each machine; a machine without children gives null, which
    // Touchable turns down.
    GameObject* glass = ChildAt(ChildAt(drinks, i), 0);
    if (Touchable(glass) && Drawn(glass) && glass->name() == "Main Beverage") ready.push_back(glass);
  }
  return ready;
}
AppetizerView ReadAppetizer(GameObject* station, std::string_view plate, std::string_view lamp) {
  AppetizerView v;
  if (!Shown(station)) return v;
  for (int i = 0; i < station->transform()->childCount(); ++i) {
    GameObject* part = ChildAt(station, i);
    if (!Shown(part)) continue;
    if (part->name() == "Appetizer_Raw" && Touchable(part)) v.start = part;
    if (StartsWith(part->name(), plate)) {
      // The portion is found by position, the plate's second child, whatever its name; reordering
      // a plate's children would break this.
      GameObject* portion = ChildAt(part, 1);
      if (Touchable(portion) && Drawn(portion)) v.ready.push_back(portion);
    }
  }
  // A lamp word "Pot" looks for "PotLightRed". The name is a path from the station itself.
  v.busy = Shown(Child(station, std::string(lamp) + "LightRed"));
  return v;
}
GameObject* StockedTray(GameObject* tray) {
  if (!Touchable(tray)) return nullptr;
  for (int i = 0; i < tray->transform()->childCount(); ++i)
    if (Drawn(ChildAt(tray, i))) return tray;
  return nullptr;
}
GameObject* CustomerFor(const Counter& counter, int product) {
  // In a Counter from SeeCounter the least patient come first, so the first match is the most
  // urgent one. When nobody wants the product the front customer is returned, so a result does not
  // prove that the product was ordered.
  for (const Customer& c : counter.customers)
    if (std::find(c.wants.begin(), c.wants.end(), product) != c.wants.end()) return c.character;
  return counter.customers.empty() ? nullptr : counter.customers.front().character;
}

}  // namespace look

using namespace look;

engine::GameObject* FindHolder(std::string_view name) {
  // A street's scene has a few holders: a short list, asked by name.
  static std::vector<std::pair<std::string, engine::Ref<GameObject>>> kept;
  auto it = std::find_if(kept.begin(), kept.end(), [name](const auto& held) { return held.first == name; });
  if (it != kept.end())
    if (GameObject* g = it->second.get(); g && g->activeInHierarchy() && !g->pendingDestroy() && g->name() == name)
      return g;
  GameObject* found = GameObject::Find(name);
  // emplace may move the list's storage, so the iterator is taken from its result.
  if (it == kept.end()) it = kept.emplace(kept.end(), std::string(name), engine::Ref<GameObject>());
  // A failed search leaves an empty reference, which fails the test above, so the next call
  // searches again.
  it->second = engine::Ref<GameObject>(found);
  return found;
}

Counter SeeCounter(int specialItem) {
  Counter v;
  // Each place in the pool's list of customers keeps its customer's callout
  // and patience bar while the customer's tree stands.
  struct CustomerParts {
    KeptChild callout{"ItemPlace"}, bar{"WaitingBar/Bar"};
  };
  static std::vector<CustomerParts> parts;
  if (GameObject* pool = FindHolder("Customers"); Shown(pool)) {
    const int count = pool->transform()->childCount();
    // The list only grows. A slot belongs to a child index, not to a customer: when another
    // customer takes the index, KeptChild sees a new parent and looks again.
    if (parts.size() < static_cast<size_t>(count)) parts.resize(static_cast<size_t>(count));
    v.customers.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      GameObject* c = ChildAt(pool, i);
      // "CustomerExit" also starts with "Customer", so it has to be ruled out by itself.
      if (!Shown(c) || !StartsWith(c->name(), "Customer") || StartsWith(c->name(), "CustomerExit")) continue;
      CustomerParts& at = parts[static_cast<size_t>(i)];
      // The order callout shows once the customer stands at the counter.
      if (!Shown(at.callout.Of(c))) continue;
      Customer seen;
      seen.character = c;
      for (int k = 0; k < c->transform()->childCount(); ++k) {
        GameObject* item = ChildAt(c, k);
        if (!Shown(item)) continue;
        const std::string& name = item->name();
        // A child named by a plain number is an ordered product. The same number twice is two
        // orders, and Wanted counts both.
        if (std::optional<int> product = NumberName(name)) {
          // The bracket lets a copy's name such as "SpecialItem2(Clone)" through but keeps
          // "SpecialItem20" out.
          seen.wants.push_back(*product);
        } else if (name == "SpecialItem2" || StartsWith(name, "SpecialItem2(")) {
          seen.wants.push_back(specialItem);
        }
      }
      // Without a shown bar the patience stays 1, so the customer sorts as a full one.
      if (GameObject* bar = at.bar.Of(c); Shown(bar)) seen.patience = bar->transform()->localScale().y;
      // A callout in which no product was read leaves the customer out, so those listed have at
      // least one want.
      if (!seen.wants.empty()) v.customers.push_back(seen);
    }
    // Stable, so equal patience keeps the pool's order: 0.8, 0.3, 0.8 becomes 0.3 and then the two
    // 0.8 as they stood.
    std::stable_sort(v.customers.begin(), v.customers.end(),
                     [](const Customer& a, const Customer& b) { return a.patience < b.patience; });
  }
  if (GameObject* places = FindHolder("CustomerPlaces"); Shown(places)) {
    for (int i = 0; i < places->transform()->childCount(); ++i)
      if (GameObject* coin = Child(ChildAt(places, i), "Coin_Gold"); Touchable(coin)) v.coins.push_back(coin);
  }
  return v;
}

// The values fill Gesture's fields by position, so reordering kind, item, onto and why there
// breaks both builders. The hold stays 0.
Gesture TapOn(GameObject* item, std::string why) { return {Gesture::Tap, item, nullptr, std::move(why)}; }
Gesture DragTo(GameObject* item, GameObject* onto, std::string why) {
  return {Gesture::Drag, item, onto, std::move(why)};
}

Gesture TaughtBy(Gesture g, std::initializer_list<InGameBoardingIDs> steps) {
  // Replaces the steps a gesture already carried; it does not add to them.
  g.taughtBy.assign(steps.begin(), steps.end());
  return g;
}

std::unique_ptr<StationReader> ReaderFor(int street) {
  switch (street) {
// Each entry of the list becomes one case, so ids must be distinct constants or the switch does
// not compile. The parameters have to match the list's columns, though just id and reader are
// used.
#define TARVELLO_STREET(id, folder, builder, botName, scene, kitchen, reader, art) \
  case id:                                                                         \
    return Make##reader##Reader();
#include "contracts/Streets.def"
#undef TARVELLO_STREET
    default:
      return nullptr;
  }
}

}  // namespace autoplay
