#pragma once
// Dictionary merging and copying. A target is always a live map here (C++
// maps are values); an absent source is a null pointer.

#include <type_traits>

namespace Vessik::Core::Extensions {

class KeyValuePairExtensions {
 public:
  // Without the flag: every key of source is written into target (added or
  // overwritten), other keys of target stay. With it: Copy. A null source
  // leaves target as it is.
  template <class Map>
  static Map& Merge(Map& target, const Map* source, bool removeIsSourceHasNotValue = false) {
    if (!source) return target;
    if (removeIsSourceHasNotValue) return Copy(target, source);
    for (const auto& [key, value] : *source) target[key] = value;
    return target;
  }
  template <class Map>
  static Map& Merge(Map& target, const Map& source, bool removeIsSourceHasNotValue = false) {
    return Merge(target, &source, removeIsSourceHasNotValue);
  }

  // target becomes a copy of source; a null source leaves it empty.
  template <class Map>
  static Map& Copy(Map& target, const Map* source) {
    if (source == &target) return target;
    target.clear();
    if (source)
      for (const auto& [key, value] : *source) target[key] = value;
    return target;
  }
  template <class Map>
  static Map& Copy(Map& target, const Map& source) {
    return Copy(target, &source);
  }
};

}  // namespace Vessik::Core::Extensions
