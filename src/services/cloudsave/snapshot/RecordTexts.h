#pragma once
// A record's JSON text kept while the record stays the same: the cloud save
// captures every street and its catalogue entries at every save, and most of
// them have not changed since the last one, so their text is written again
// only when a field differs.
//
// Two records are the same when every field the JSON writer writes is: texts,
// numbers and flags equal, floats bit for bit (0 and -0 are written
// differently), lists and nested records field by field. What the writer
// would write for the record is then what was written for the kept one.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace cloudsave {

template <class T>
bool SameRecord(const T& a, const T& b);

namespace recordtexts {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
concept FieldRecord = requires(const T& t) {
  T::TrvJsonVisit(t, [](const char*, const auto&) {});
};

template <class T>
bool Same(const T& a, const T& b) {
  if constexpr (std::is_same_v<T, float>) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
  } else if constexpr (std::is_same_v<T, double>) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
  } else if constexpr (IsOptional<T>::value) {
    return a.has_value() == b.has_value() && (!a || Same(*a, *b));
  } else if constexpr (IsVector<T>::value) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!Same(static_cast<const typename T::value_type&>(a[i]), static_cast<const typename T::value_type&>(b[i])))
        return false;
    return true;
  } else if constexpr (FieldRecord<T>) {
    return SameRecord(a, b);
  } else {
    return a == b;
  }
}

}  // namespace recordtexts

// Field i of a against field i of b, in the order the writer writes them.
template <class T>
bool SameRecord(const T& a, const T& b) {
  bool same = true;
  std::size_t i = 0;
  T::TrvJsonVisit(a, [&](const char*, const auto& fa) {
    if (same) {
      std::size_t j = 0;
      T::TrvJsonVisit(b, [&](const char*, const auto& fb) {
        if constexpr (std::is_same_v<decltype(fa), decltype(fb)>) {
          if (j == i) same = recordtexts::Same(fa, fb);
        }
        ++j;
      });
    }
    ++i;
  });
  return same;
}

// The text of the record (or list) last given, written again only when one that
// is not the same comes.
template <class T>
class KeptText {
 public:
  const std::string& Of(const T& record) {
    if (!kept_ || !recordtexts::Same(*kept_, record)) {
      // Written into room for the longest text of its type so far: a street's
      // record is some 9 KB, and grown from nothing it was copied a dozen
      // times on the way.
      static std::size_t longest = 0;
      std::string text;
      text.reserve(std::max(text_.size(), longest));
      engine::AppendJson(text, record);
      longest = std::max(longest, text.size());
      text_ = std::move(text);
      kept_ = record;
    }
    return text_;
  }

 private:
  std::optional<T> kept_;
  std::string text_;
};

}  // namespace cloudsave
