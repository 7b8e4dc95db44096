#pragma once
// The lookup behind MethodRegistry and AnimationEventReceivers: calls kept by
// method name, one per class, each with a test of whether a behaviour is of
// that class or derives from it. An entry for the behaviour's exact class wins
// over one for a base class; among base classes the first registered wins.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

template <class Call>
class MethodTable {
 public:
  // Registering a name twice for one class is harmless: the first stays.
  void Add(std::string name, const std::type_info& type, std::function<bool(const Behaviour*)> matches, Call call) {
    auto& list = entries_[std::move(name)];
    for (auto& e : list)
      if (e.type == std::type_index(type)) return;
    list.push_back(Entry{std::type_index(type), std::move(matches), std::move(call)});
  }

  // Null when b's class has no method of that name. The pointer lasts until
  // the next Add: a caller copies the call before running it, since the call
  // may register more and move the table.
  const Call* Find(const Behaviour& b, std::string_view name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    std::type_index exact(typeid(b));
    for (auto& e : it->second)
      if (e.type == exact) return &e.call;
    for (auto& e : it->second)
      if (e.matches(&b)) return &e.call;
    return nullptr;
  }

  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    std::type_index type;
    std::function<bool(const Behaviour*)> matches;
    Call call;
  };
  std::map<std::string, std::vector<Entry>, std::less<>> entries_;
};

}  // namespace engine
