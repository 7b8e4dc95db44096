#pragma once
// Plain records to and from JSON by field name, the way the game's saved data,
// remote configuration and server replies are written:
//  - members are written in declaration order, compact or indented;
//  - enumerations are written as their numbers; std::optional that holds
//    nothing is written as null;
//  - reading starts from the record as it is (FromJson: a default record) and
//    overwrites only the members present: a missing member keeps its default,
//    an unknown member is ignored, a member of the wrong type keeps its value;
//    a list or map member present in the text replaces the whole default list;
//  - empty or invalid text, or a root of the wrong shape, yields no record.
//
// A record lists its fields once, first in its body:
//
//   struct ZuzePopupProgress {
//     TRV_JSON_FIELDS(ZuzePopupProgress, isNewUser, hasShownPopup)
//     bool isNewUser = true;
//     bool hasShownPopup = false;
//   };
//
// A record that stores a field under another key, or extends a base record,
// writes the visitor itself (the base's members first, so a derived record's text starts like its base's):
//
//   template <class Self, class V>
//   static void TrvJsonVisit(Self& self, V&& visit) {
//     Base::TrvJsonVisit(static_cast<engine::LikeConst<Self, Base>&>(self), visit);
//     visit("energyBalance", self._energyBalance);
//   }
//
// Member types: bool, every integer type (int8_t/uint8_t as numbers), float,
// double, std::string, enumerations, records, JsonNode (any JSON), and
// std::vector, std::optional and maps (std::map, std::unordered_map or any
// type with key_type, mapped_type and operator[]; keys text, integers or
// enumerations) of those.

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/JsonNode.h"
#include "engine/json/JsonText.h"

namespace engine {

struct JsonReadOptions {
  // When no key matches exactly, take a member whose key matches ignoring
  // ASCII letter case.
  bool ignoreKeyCase = false;
  // Enumerations also accept a member's name (any letter case, needs
  // TRV_JSON_ENUM_NAMES) or its number as a string.
  bool enumNames = false;
  // Numbers and flags also read from strings ("5", "true"); text fields also
  // take a number's text.
  bool convertText = false;

  // The engine's record reader: exact keys, enumerations as numbers.
  static constexpr JsonReadOptions Exact() { return {}; }
  // The general-purpose reader of the newer modules (exact key first, then any
  // letter case; enumeration names; text conversions).
  static constexpr JsonReadOptions Lenient() { return {true, true, true}; }
};

template <class E>
struct JsonEnumName {
  E value;
  std::string_view name;
};

// const Base when Self is const, for calling a base record's visitor.
template <class Self, class Base>
using LikeConst = std::conditional_t<std::is_const_v<Self>, const Base, Base>;

}  // namespace engine

// --- declaration macros ---
#define TRV_PP_PARENS ()
#define TRV_PP_EXPAND(...) TRV_PP_EXPAND4(TRV_PP_EXPAND4(TRV_PP_EXPAND4(TRV_PP_EXPAND4(__VA_ARGS__))))
#define TRV_PP_EXPAND4(...) TRV_PP_EXPAND3(TRV_PP_EXPAND3(TRV_PP_EXPAND3(TRV_PP_EXPAND3(__VA_ARGS__))))
#define TRV_PP_EXPAND3(...) TRV_PP_EXPAND2(TRV_PP_EXPAND2(TRV_PP_EXPAND2(TRV_PP_EXPAND2(__VA_ARGS__))))
#define TRV_PP_EXPAND2(...) TRV_PP_EXPAND1(TRV_PP_EXPAND1(TRV_PP_EXPAND1(TRV_PP_EXPAND1(__VA_ARGS__))))
#define TRV_PP_EXPAND1(...) __VA_ARGS__
// Applies macro to every argument (up to about 340 of them).
#define TRV_PP_FOR_EACH(macro, ...) __VA_OPT__(TRV_PP_EXPAND(TRV_PP_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define TRV_PP_FOR_EACH_HELPER(macro, a1, ...) \
  macro(a1) __VA_OPT__(TRV_PP_FOR_EACH_AGAIN TRV_PP_PARENS(macro, __VA_ARGS__))
#define TRV_PP_FOR_EACH_AGAIN() TRV_PP_FOR_EACH_HELPER

#define TRV_JSON_VISIT_FIELD(f) visit(#f, self.f);

// The record's fields, in the order they are written; each is stored under its
// own name.
#define TRV_JSON_FIELDS(Type, ...)                                                 \
  template <class TrvSelf, class TrvVisitor>                                       \
  static void TrvJsonVisit(TrvSelf& self, TrvVisitor&& visit) {                    \
    static_assert(std::is_same_v<std::remove_const_t<TrvSelf>, Type>,              \
                  "a record derived from a record needs TRV_JSON_FIELDS_DERIVED"); \
    TRV_PP_FOR_EACH(TRV_JSON_VISIT_FIELD, __VA_ARGS__)                             \
  }

// As TRV_JSON_FIELDS for a record extending another record: Base's fields first.
#define TRV_JSON_FIELDS_DERIVED(Type, Base, ...)                                           \
  template <class TrvSelf, class TrvVisitor>                                               \
  static void TrvJsonVisit(TrvSelf& self, TrvVisitor&& visit) {                            \
    static_assert(std::is_same_v<std::remove_const_t<TrvSelf>, Type>,                      \
                  "a record derived from a record needs its own TRV_JSON_FIELDS_DERIVED"); \
    Base::TrvJsonVisit(static_cast<::engine::LikeConst<TrvSelf, Base>&>(self), visit);     \
    TRV_PP_FOR_EACH(TRV_JSON_VISIT_FIELD, __VA_ARGS__)                                     \
  }

#define TRV_JSON_ENUM_ENTRY(m) ::engine::JsonEnumName<TrvEnum>{TrvEnum::m, #m},

// Member names of an enumeration, for readers with JsonReadOptions::enumNames.
// At namespace scope, next to the enumeration:
#define TRV_JSON_ENUM_NAMES(Enum, ...)                                    \
  constexpr auto TrvJsonEnumNames(Enum) {                                 \
    using TrvEnum = Enum;                                                 \
    return std::array{TRV_PP_FOR_EACH(TRV_JSON_ENUM_ENTRY, __VA_ARGS__)}; \
  }
// Inside the class, for an enumeration nested in a class:
#define TRV_JSON_ENUM_NAMES_IN_CLASS(Enum, ...)                           \
  friend constexpr auto TrvJsonEnumNames(Enum) {                          \
    using TrvEnum = Enum;                                                 \
    return std::array{TRV_PP_FOR_EACH(TRV_JSON_ENUM_ENTRY, __VA_ARGS__)}; \
  }

namespace engine {

namespace jsondetail {

struct ProbeVisitor {
  template <class F>
  void operator()(std::string_view, F&) const {}
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires(E e) {
  TrvJsonEnumNames(e);
};

}  // namespace jsondetail

template <class T>
concept JsonRecord = requires(T& t) {
  T::TrvJsonVisit(t, jsondetail::ProbeVisitor{});
};

template <class T>
concept JsonMapLike = !std::is_same_v<T, std::string> && requires(T & m, const typename T::key_type& k) {
  typename T::key_type;
  typename T::mapped_type;
  m[k];
  m.begin();
  m.clear();
};

namespace jsondetail {

template <class I>
bool ParseIntegral(std::string_view text, I& out) {
  if constexpr (std::is_signed_v<I>) {
    int64_t v;
    if (!jsontext::ParseJsonInt64(text, v)) return false;
    if (v < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
        v > static_cast<int64_t>(std::numeric_limits<I>::max()))
      return false;
    out = static_cast<I>(v);
  } else {
    uint64_t v;
    if (!jsontext::ParseJsonUInt64(text, v)) return false;
    if (v > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
    out = static_cast<I>(v);
  }
  return true;
}

template <class E>
bool ParseEnum(std::string_view text, E& out, const JsonReadOptions& o) {
  std::underlying_type_t<E> raw;
  if (ParseIntegral(text, raw)) {
    out = static_cast<E>(raw);
    return true;
  }
  if constexpr (HasEnumNames<E>) {
    for (const auto& entry : TrvJsonEnumNames(E{}))
      if (jsontext::EqualsIgnoreCase(entry.name, text)) {
        out = entry.value;
        return true;
      }
  }
  return false;
}

template <class K>
std::string KeyText(const K& k) {
  if constexpr (std::is_convertible_v<const K&, std::string_view>) {
    return std::string(std::string_view(k));
  } else if constexpr (std::is_enum_v<K>) {
    return std::to_string(static_cast<std::underlying_type_t<K>>(k));
  } else {
    static_assert(std::is_integral_v<K>, "map keys are text, integers or enumerations");
    return std::to_string(k);
  }
}

template <class K>
bool ParseKey(const std::string& text, K& out, const JsonReadOptions& o) {
  if constexpr (std::is_same_v<K, std::string>) {
    out = text;
    return true;
  } else if constexpr (std::is_enum_v<K>) {
    return ParseEnum(text, out, o);
  } else {
    return ParseIntegral(text, out);
  }
}

const JsonNode* FindMember(const JsonNode& object, std::string_view key, const JsonReadOptions& o);

}  // namespace jsondetail

// --- writing ---

template <class T>
JsonNode ToJsonNode(const T& v) {
  if constexpr (std::is_same_v<T, JsonNode>) {
    return v;
  } else if constexpr (std::is_same_v<T, bool>) {
    return JsonNode(v);
  } else if constexpr (std::is_integral_v<T>) {
    static_assert(!std::is_same_v<T, char>, "write a char member as an integer type or text");
    if constexpr (std::is_signed_v<T>)
      return JsonNode(static_cast<long long>(v));
    else
      return JsonNode(static_cast<unsigned long long>(v));
  } else if constexpr (std::is_floating_point_v<T>) {
    return JsonNode(v);  // non-finite values are written as null
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return JsonNode(std::string_view(v));
  } else if constexpr (std::is_enum_v<T>) {
    return ToJsonNode(static_cast<std::underlying_type_t<T>>(v));
  } else if constexpr (jsondetail::IsOptional<T>::value) {
    return v ? ToJsonNode(*v) : JsonNode();
  } else if constexpr (jsondetail::IsVector<T>::value) {
    JsonNode out = JsonNode::Array();
    for (const auto& item : v) out.Add(ToJsonNode(static_cast<const typename T::value_type&>(item)));
    return out;
  } else if constexpr (JsonMapLike<T>) {
    JsonNode out = JsonNode::Object();
    for (const auto& [k, item] : v) out.Append(jsondetail::KeyText(k), ToJsonNode(item));
    return out;
  } else if constexpr (JsonRecord<T>) {
    JsonNode out = JsonNode::Object();
    T::TrvJsonVisit(v, [&out](std::string_view key, const auto& field) { out.Append(key, ToJsonNode(field)); });
    return out;
  } else {
    static_assert(sizeof(T) == 0, "type cannot be written as JSON: give it TRV_JSON_FIELDS");
  }
}

namespace jsondetail {

inline void AppendNewline(std::string& out, int indent, int depth) {
  if (indent < 0) return;
  out += '\n';
  out.append(static_cast<size_t>(indent) * static_cast<size_t>(depth), ' ');
}

inline bool IsAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// A field's name as the visitor gives it is the one written for it: a name
// literal compared by its length and letters, with no search for its end.
template <class K>
bool IsFieldName(const K& key, std::string_view name) {
  if constexpr (std::is_array_v<K>) {
    return sizeof(K) - 1 == name.size() && std::char_traits<char>::compare(key, name.data(), name.size()) == 0;
  } else {
    return std::string_view(key) == name;
  }
}

// What the compact writer puts before each field of a record of type T, made
// once from the first record written: the name in quotes and the colon, a
// comma before every name but the first. Nothing when a name is not plain
// ASCII (such records go through the tree). The saves write thousands of
// small records, and each name was checked and written anew for every one.
template <class T>
struct CompactFieldHeads {
  std::vector<std::string> names;
  std::vector<std::string> heads;
  bool plainNames = true;

  static const CompactFieldHeads& Of(const T& v) {
    static const CompactFieldHeads made = [&v] {
      CompactFieldHeads h;
      T::TrvJsonVisit(v, [&h](const auto& key, const auto&) {
        const std::string_view name(key);
        if (!IsAscii(name)) h.plainNames = false;
        std::string head = h.heads.empty() ? std::string() : std::string(",");
        AppendJsonString(head, name);
        head += ':';
        h.names.emplace_back(name);
        h.heads.push_back(std::move(head));
      });
      return h;
    }();
    return made;
  }
};

// A flag or a whole number put down with the name before it in one piece
// (the saves' records are mostly such fields, and each piece appended cost
// more than writing it): the text AppendJson writes for the value.
inline constexpr size_t kShortHead = 48;
template <class V>
constexpr bool kScalarField = std::is_same_v<V, bool> || (std::is_integral_v<V> && !std::is_same_v<V, char>);

template <class V>
void AppendHeadAndScalar(std::string& out, const std::string& head, V v) {
  char piece[kShortHead + 24];
  std::memcpy(piece, head.data(), head.size());
  char* end = piece + head.size();
  if constexpr (std::is_same_v<V, bool>) {
    if (v) {
      std::memcpy(end, "true", 4);
      end += 4;
    } else {
      std::memcpy(end, "false", 5);
      end += 5;
    }
  } else {
    end = std::to_chars(end, piece + sizeof piece, v).ptr;
  }
  out.append(piece, static_cast<size_t>(end - piece));
}

// A list of whole numbers, compact, written a few hundred characters at a
// time (the snapshot's and the catalogue's lists hold thousands of them).
template <class V>
void AppendWholeNumbers(std::string& out, const V& list) {
  char piece[512];
  char* at = piece;
  *at++ = '[';
  bool first = true;
  for (const auto& item : list) {
    // Room for a comma, the longest number and the closing bracket.
    if (piece + sizeof piece - at < 24) {
      out.append(piece, static_cast<size_t>(at - piece));
      at = piece;
    }
    if (!first) *at++ = ',';
    first = false;
    at = std::to_chars(at, piece + sizeof piece, item).ptr;
  }
  *at++ = ']';
  out.append(piece, static_cast<size_t>(at - piece));
}

}  // namespace jsondetail

// Appends the text ToJsonNode(value).Dump(indent) gives, as written `depth`
// levels down, straight from the value: the saves write large records often,
// and the tree would only be built to be walked once. A name that is not
// plain ASCII goes through the tree, whose writer keeps such names apart.
template <class T>
void AppendJson(std::string& out, const T& v, int indent = -1, int depth = 0) {
  using jsondetail::AppendNewline;
  if constexpr (std::is_same_v<T, JsonNode>) {
    v.DumpTo(out, indent, depth);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (v)
      out.append("true", 4);
    else
      out.append("false", 5);
  } else if constexpr (std::is_integral_v<T>) {
    static_assert(!std::is_same_v<T, char>, "write a char member as an integer type or text");
    if constexpr (std::is_signed_v<T>)
      AppendJsonNumber(out, static_cast<long long>(v));
    else
      AppendJsonNumber(out, static_cast<unsigned long long>(v));
  } else if constexpr (std::is_floating_point_v<T>) {
    AppendJsonNumber(out, v);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    AppendJsonString(out, std::string_view(v));
  } else if constexpr (std::is_enum_v<T>) {
    AppendJson(out, static_cast<std::underlying_type_t<T>>(v), indent, depth);
  } else if constexpr (jsondetail::IsOptional<T>::value) {
    if (v)
      AppendJson(out, *v, indent, depth);
    else
      out.append("null", 4);
  } else if constexpr (jsondetail::IsVector<T>::value) {
    if (v.empty()) {
      out += "[]";
      return;
    }
    using Item = typename T::value_type;
    if constexpr (jsondetail::kScalarField<Item> && !std::is_same_v<Item, bool>) {
      if (indent < 0) {
        jsondetail::AppendWholeNumbers(out, v);
        return;
      }
    }
    out += '[';
    bool first = true;
    for (const auto& item : v) {
      if (!first) out += ',';
      first = false;
      AppendNewline(out, indent, depth + 1);
      AppendJson(out, static_cast<const typename T::value_type&>(item), indent, depth + 1);
    }
    AppendNewline(out, indent, depth);
    out += ']';
  } else if constexpr (JsonMapLike<T>) {
    if (v.begin() == v.end()) {
      out += "{}";
      return;
    }
    if constexpr (std::is_convertible_v<const typename T::key_type&, std::string_view>) {
      for (const auto& entry : v)
        if (!jsondetail::IsAscii(std::string_view(entry.first))) {
          ToJsonNode(v).DumpTo(out, indent, depth);
          return;
        }
    }
    out += '{';
    bool first = true;
    for (const auto& [k, item] : v) {
      if (!first) out += ',';
      first = false;
      AppendNewline(out, indent, depth + 1);
      AppendJsonString(out, jsondetail::KeyText(k));
      out += indent < 0 ? ":" : ": ";
      AppendJson(out, item, indent, depth + 1);
    }
    AppendNewline(out, indent, depth);
    out += '}';
  } else if constexpr (JsonRecord<T>) {
    const size_t start = out.size();
    if (indent < 0) {
      const jsondetail::CompactFieldHeads<T>& made = jsondetail::CompactFieldHeads<T>::Of(v);
      if (made.plainNames) {
        // A visitor whose fields are not the ones it gave first (none in the
        // game) is written field by field below.
        bool same = true;
        size_t i = 0;
        out += '{';
        T::TrvJsonVisit(v, [&](const auto& key, const auto& field) {
          if (!same) return;
          if (i >= made.heads.size() || !jsondetail::IsFieldName(key, made.names[i])) {
            same = false;
            return;
          }
          const std::string& head = made.heads[i++];
          if constexpr (jsondetail::kScalarField<std::decay_t<decltype(field)>>) {
            if (head.size() <= jsondetail::kShortHead) {
              jsondetail::AppendHeadAndScalar(out, head, field);
              return;
            }
          }
          out += head;
          AppendJson(out, field, indent, depth + 1);
        });
        if (same && i == made.heads.size()) {
          out += '}';
          return;
        }
        out.resize(start);
      }
    }
    bool any = false;
    bool plainNames = true;
    out += '{';
    T::TrvJsonVisit(v, [&](std::string_view key, const auto& field) {
      if (!plainNames) return;
      if (!jsondetail::IsAscii(key)) {
        plainNames = false;
        return;
      }
      if (any) out += ',';
      any = true;
      AppendNewline(out, indent, depth + 1);
      AppendJsonString(out, key);
      out += indent < 0 ? ":" : ": ";
      AppendJson(out, field, indent, depth + 1);
    });
    if (!plainNames) {
      out.resize(start);
      ToJsonNode(v).DumpTo(out, indent, depth);
      return;
    }
    if (any) AppendNewline(out, indent, depth);
    out += '}';
  } else {
    static_assert(sizeof(T) == 0, "type cannot be written as JSON: give it TRV_JSON_FIELDS");
  }
}

// Compact, or indented by two spaces per level (the indented form of the
// general-purpose writer).
template <class T>
std::string ToJson(const T& value, bool pretty = false) {
  std::string out;
  AppendJson(out, value, pretty ? 2 : -1);
  return out;
}

// Indented by `spaces` per level (the engine's own pretty form uses 4).
template <class T>
std::string ToJsonIndented(const T& value, int spaces) {
  std::string out;
  AppendJson(out, value, spaces);
  return out;
}

// --- reading ---

// Reads node into target. False (target unchanged) when the node's kind does
// not fit; inside a record, vector or map a misfit leaves only that part at its
// previous or default value.
template <class T>
bool FromJsonNode(const JsonNode& n, T& out, const JsonReadOptions& o = {}) {
  using jsondetail::ParseIntegral;
  if constexpr (std::is_same_v<T, JsonNode>) {
    out = n;
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (n.IsBool()) {
      out = n.AsBool();
      return true;
    }
    if (o.convertText && n.IsString()) {
      const std::string_view t = jsontext::Trim(n.text());
      if (jsontext::EqualsIgnoreCase(t, "true") || jsontext::EqualsIgnoreCase(t, "false")) {
        out = jsontext::EqualsIgnoreCase(t, "true");
        return true;
      }
    }
    return false;
  } else if constexpr (std::is_integral_v<T>) {
    if (n.IsNumber()) return ParseIntegral(n.text(), out);
    if (o.convertText && n.IsString()) return ParseIntegral(jsontext::Trim(n.text()), out);
    return false;
  } else if constexpr (std::is_same_v<T, float>) {
    if (n.IsNumber()) return jsontext::ParseJsonFloat(n.text(), out);
    if (o.convertText && n.IsString()) return jsontext::ParseJsonFloat(jsontext::Trim(n.text()), out);
    return false;
  } else if constexpr (std::is_same_v<T, double>) {
    if (n.IsNumber()) return jsontext::ParseJsonDouble(n.text(), out);
    if (o.convertText && n.IsString()) return jsontext::ParseJsonDouble(jsontext::Trim(n.text()), out);
    return false;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (n.IsString() || (o.convertText && n.IsNumber())) {
      out = n.text();
      return true;
    }
    return false;
  } else if constexpr (std::is_enum_v<T>) {
    if (n.IsNumber()) {
      std::underlying_type_t<T> raw;
      if (!ParseIntegral(n.text(), raw)) return false;
      out = static_cast<T>(raw);
      return true;
    }
    if (o.enumNames && n.IsString()) return jsondetail::ParseEnum(jsontext::Trim(n.text()), out, o);
    return false;
  } else if constexpr (jsondetail::IsOptional<T>::value) {
    if (n.IsNull()) {
      out.reset();
      return true;
    }
    typename T::value_type v = out ? *out : typename T::value_type{};
    if (!FromJsonNode(n, v, o)) return false;
    out = std::move(v);
    return true;
  } else if constexpr (jsondetail::IsVector<T>::value) {
    if (!n.IsArray()) return false;
    T fresh;
    fresh.reserve(n.Count());
    for (const JsonNode& item : n.items()) {
      typename T::value_type v{};
      FromJsonNode(item, v, o);
      fresh.push_back(std::move(v));
    }
    out = std::move(fresh);
    return true;
  } else if constexpr (JsonMapLike<T>) {
    if (!n.IsObject()) return false;
    out.clear();
    for (size_t i = 0; i < n.Count(); ++i) {
      typename T::key_type k{};
      if (!jsondetail::ParseKey(n.KeyAt(i), k, o)) continue;
      typename T::mapped_type v{};
      FromJsonNode(n[i], v, o);
      out[k] = std::move(v);
    }
    return true;
  } else if constexpr (JsonRecord<T>) {
    if (!n.IsObject()) return false;
    T::TrvJsonVisit(out, [&n, &o](std::string_view key, auto& field) {
      if (const JsonNode* m = jsondetail::FindMember(n, key, o)) FromJsonNode(*m, field, o);
    });
    return true;
  } else {
    static_assert(sizeof(T) == 0, "type cannot be read from JSON: give it TRV_JSON_FIELDS");
  }
}

// Overwrites the members present in text. False, with target untouched, for
// empty or invalid text or a root that does not fit T.
template <class T>
bool FromJsonOverwrite(std::string_view text, T& target, const JsonReadOptions& o = {}) {
  JsonNode root;
  if (!JsonNode::ParseStrict(text, root)) return false;
  T copy = target;
  if (!FromJsonNode(root, copy, o)) return false;
  target = std::move(copy);
  return true;
}

// A default T overwritten from text; nothing for empty or invalid text or a
// root that does not fit T (the text "null" included).
template <class T>
std::optional<T> FromJson(std::string_view text, const JsonReadOptions& o = {}) {
  JsonNode root;
  if (!JsonNode::ParseStrict(text, root)) return std::nullopt;
  T out{};
  if (!FromJsonNode(root, out, o)) return std::nullopt;
  return out;
}

// As FromJson, but a default T when nothing could be read.
template <class T>
T FromJsonOrDefault(std::string_view text, const JsonReadOptions& o = {}) {
  std::optional<T> r = FromJson<T>(text, o);
  return r ? std::move(*r) : T{};
}

// As FromJson, for callers that must stop on bad text: throws
// JsonParseError for empty or invalid text or a root that does not fit T.
template <class T>
T FromJsonOrThrow(std::string_view text, const JsonReadOptions& o = {}) {
  JsonNode root;
  std::string error;
  if (!JsonNode::ParseStrict(text, root, &error)) throw JsonParseError(error);
  T out{};
  if (!FromJsonNode(root, out, o)) throw JsonParseError("JSON value does not fit the expected type");
  return out;
}

}  // namespace engine
