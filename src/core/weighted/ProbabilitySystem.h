#pragma once
// Draws from a bag: each item is added with an integer weight, and one fill of
// the bag holds each item as many times as its weight. A draw picks uniformly
// among the entries still in the fill, leaving out the entries drawn most
// recently (maxRepeatCount of them) so short runs do not repeat; when the fill
// is empty it is made again from the weights. Over one fill every item comes up
// exactly as often as its weight: the weights shape the fill, not the chance
// of a single draw.
//
// Entries are shared objects: two entries are the same only when they are one
// object, so an entry drawn before a refill excludes nothing after it.
// Main thread only (the generator comes from the engine's random source).

#include <algorithm>
#include <compare>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/system/Random.h"

namespace Vessik::Core::Utilities::Probability {

class InvalidOperationException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

template <class T>
class ProbableItem {
 public:
  ProbableItem(T item, int probability) : item_(std::move(item)), probability_(probability) {}

  const T& Item() const { return item_; }
  int Probability() const { return probability_; }
  void set_Probability(int p) { probability_ = p; }

  // 1 when other is absent; else the items' order. Counts are not compared.
  int CompareTo(const ProbableItem* other) const {
    if (!other) return 1;
    if (item_ < other->item_) return -1;
    if (other->item_ < item_) return 1;
    return 0;
  }
  int CompareTo(const std::shared_ptr<ProbableItem>& other) const { return CompareTo(other.get()); }

  size_t GetHashCode() const { return std::hash<T>{}(item_); }

 private:
  T item_;
  int probability_;
};

template <class T>
class ProbabilitySystem {
 public:
  using Entry = std::shared_ptr<ProbableItem<T>>;

  ProbabilitySystem() : ProbabilitySystem(0) {}
  explicit ProbabilitySystem(int maxNonRepeatCount)
      : random(engine::Random::NewGenerator()), maxRepeatCount(maxNonRepeatCount) {}
  // With a generator of the caller's (tests, replays).
  ProbabilitySystem(int maxNonRepeatCount, engine::RandomGenerator generator)
      : random(generator), maxRepeatCount(maxNonRepeatCount) {}

  // Weights below 1 are ignored. The item joins at the next refill; adding an
  // item twice gives two entries.
  void AddItem(T itemName, int probability) {
    if (probability < 1) return;
    allItems.push_back(std::make_shared<ProbableItem<T>>(std::move(itemName), probability));
  }

  // The drawn entry; its Probability tells how often it may still come up in
  // this fill. Throws InvalidOperationException when no item was added.
  Entry GetRandomItem() {
    if (allItems.empty()) throw InvalidOperationException("No Item with probabilities have been added.");
    if (pendingItems.empty()) ResetPendingItems();
    Entry drawn = SelectItemWithProbability();
    noRepeat.insert(noRepeat.begin(), drawn);
    // Only the first maxRepeatCount entries are ever read.
    if (noRepeat.size() > static_cast<size_t>(std::max(maxRepeatCount, 1))) noRepeat.pop_back();
    drawn->set_Probability(drawn->Probability() - 1);
    RemovePendingItemWithZeroOrNegativeValue();
    return drawn;
  }

  // usesInfo was used elsewhere: one copy of it leaves the fill.
  void UsesInfo(const T& usesInfo) {
    Entry e = FindPending(usesInfo);
    if (!e) return;
    e->set_Probability(e->Probability() - 1);
    RemovePendingItemWithZeroOrNegativeValue();
  }

  // count more copies of the item in this fill (only until the next refill).
  // A count below 1 is ignored: an entry without copies in the fill could
  // leave a draw with no candidate.
  void AddExtraItem(const T& itemToBeAdded, int count) {
    if (count < 1) return;
    Entry e = FindPending(itemToBeAdded);
    if (!e) {
      e = std::make_shared<ProbableItem<T>>(itemToBeAdded, 0);
      pendingItems.push_back(e);
    }
    e->set_Probability(e->Probability() + count);
  }

  // Copies of the fill's entries; changing them leaves the fill alone.
  std::vector<Entry> GetPendingItems() const {
    std::vector<Entry> copies;
    copies.reserve(pendingItems.size());
    for (const Entry& e : pendingItems)
      copies.push_back(std::make_shared<ProbableItem<T>>(e->Item(), e->Probability()));
    return copies;
  }

 private:
  Entry SelectItemWithProbability() {
    if (pendingItems.empty()) ResetPendingItems();
    const int fill = static_cast<int>(pendingItems.size());
    const int n = std::max(0, std::min(maxRepeatCount, fill - 1));
    const std::vector<Entry> excluded = RemoveLastItems(n);
    std::vector<Entry> candidates;
    for (const Entry& e : pendingItems)
      if (e->Probability() > 0 && std::find(excluded.begin(), excluded.end(), e) == excluded.end())
        candidates.push_back(e);
    return candidates[static_cast<size_t>(random.Next(static_cast<int>(candidates.size())))];
  }

  void ResetPendingItems() {
    pendingItems.clear();
    for (const Entry& e : allItems)
      pendingItems.push_back(std::make_shared<ProbableItem<T>>(e->Item(), e->Probability()));
  }

  void RemovePendingItemWithZeroOrNegativeValue() {
    std::erase_if(pendingItems, [](const Entry& e) { return e->Probability() < 1; });
  }

  // The latest getLastTopCount draws, newest first.
  std::vector<Entry> RemoveLastItems(int getLastTopCount) const {
    const size_t count = std::min(noRepeat.size(), static_cast<size_t>(std::max(getLastTopCount, 0)));
    return std::vector<Entry>(noRepeat.begin(), noRepeat.begin() + static_cast<std::ptrdiff_t>(count));
  }

  Entry FindPending(const T& item) const {
    for (const Entry& e : pendingItems)
      if (e->Item() == item) return e;
    return nullptr;
  }

  std::vector<Entry> allItems;
  std::vector<Entry> pendingItems;
  std::vector<Entry> noRepeat;  // newest first
  engine::RandomGenerator random;
  int maxRepeatCount = 0;
};

}  // namespace Vessik::Core::Utilities::Probability
