#pragma once
// Lists as stacks (Push/Pull at the front), filtered copies and merging by
// content. A target is always a live list here; an absent list or source is a
// null pointer.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/extensions/ExtensionErrors.h"
#include "core/extensions/JsonExtensions.h"
#include "core/extensions/ObjectExtension.h"

namespace Vessik::Core::Extensions {

class ListArrayExtensions {
 public:
  // Inserts item at the front; a null list is left alone.
  template <class T>
  static void Push(std::vector<T>* list, T item) {
    if (list) list->insert(list->begin(), std::move(item));
  }
  template <class T>
  static void Push(std::vector<T>& list, T item) {
    Push(&list, std::move(item));
  }

  // Removes and returns the front item (the last one pushed).
  template <class T>
  static T Pull(std::vector<T>* list) {
    if (!list) throw ArgumentNullException("list", "List object is null can not be pull item from null Object.");
    if (list->empty())
      throw ArgumentOutOfRangeException("list", "List does not have any element. Can not pull any item from it.");
    T item = std::move(list->front());
    list->erase(list->begin());
    list->shrink_to_fit();
    return item;
  }
  template <class T>
  static T Pull(std::vector<T>& list) {
    return Pull(&list);
  }

  // target becomes the items of source that are not null by the in-house rule
  // (absent items and blank texts are skipped). A null source leaves target
  // untouched, not emptied.
  template <class T>
  static std::vector<T>& Copy(std::vector<T>& target, const std::vector<T>* source) {
    if (!source) return target;
    if (source == &target) {
      std::erase_if(target, [](const T& item) { return ObjectExtension::IsNull(item); });
      return target;
    }
    target.clear();
    target.shrink_to_fit();
    for (const T& item : *source)
      if (!ObjectExtension::IsNull(item)) target.push_back(item);
    return target;
  }
  template <class T>
  static std::vector<T>& Copy(std::vector<T>& target, const std::vector<T>& source) {
    return Copy(target, &source);
  }

  // Appends each item of source unless target already holds one with exactly
  // the same JSON text; duplicates inside source are appended once.
  template <class T>
  static std::vector<T>& Merge(std::vector<T>& target, const std::vector<T>* source) {
    if (!source) return target;
    std::vector<std::string> present;
    present.reserve(target.size() + source->size());
    for (const T& item : target) present.push_back(JsonExtensions::ToJson(item, Formatting::None));
    for (const T& item : *source) {
      std::string text = JsonExtensions::ToJson(item, Formatting::None);
      if (std::find(present.begin(), present.end(), text) != present.end()) continue;
      present.push_back(std::move(text));
      target.push_back(item);
    }
    return target;
  }
  template <class T>
  static std::vector<T>& Merge(std::vector<T>& target, const std::vector<T>& source) {
    return Merge(target, &source);
  }
};

}  // namespace Vessik::Core::Extensions
