// Saved-value encodings, the saved properties generated from the catalogue,
// the catalogue table and the properties whose accessors do more.

#include "state/global/Global.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "contracts/Quests.h"
#include "contracts/Session.h"
#include "contracts/events/Carnival.h"
#include "core/savedkeys/SavedKeyStore.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "engine/text/Format.h"
#include "state/global/GlobalLinks.h"
#include "state/global/GlobalPrefs.h"

using engine::PreferenceValue;

// --- The scramble ----------------------------------------------------------------
namespace {

// Bit k (k < 31) moves to bit (7k + 3) mod 31; 7 is prime to 31, so this is a
// permutation of bits 0 to 30. Bit 31, the sign, stays put.
constexpr std::array<int, 32> MakePermutation() {
  std::array<int, 32> p{};
  for (int k = 0; k < 31; ++k) p[k] = (7 * k + 3) % 31;
  p[31] = 31;
  return p;
}
constexpr std::array<int, 32> MakeInverse(const std::array<int, 32>& p) {
  std::array<int, 32> inv{};
  for (int k = 0; k < 32; ++k) inv[p[k]] = k;
  return inv;
}
constexpr std::array<int, 32> kPermutation = MakePermutation();
constexpr std::array<int, 32> kInverse = MakeInverse(kPermutation);
// Sign bit clear, so scrambling never flips a value's sign.
constexpr uint32_t kMask = 0x5A3C96E1u;
static_assert((kMask & 0x80000000u) == 0);

uint32_t Permute(uint32_t bits, const std::array<int, 32>& to) {
  uint32_t out = 0;
  for (int k = 0; k < 32; ++k) {
    if (bits & (1u << k)) out |= 1u << to[k];
  }
  return out;
}

}  // namespace

int32_t Global::Shuffle(int32_t value) {
  return static_cast<int32_t>(Permute(static_cast<uint32_t>(value), kPermutation) ^ kMask);
}

int32_t Global::Unshuffle(int32_t value) {
  return static_cast<int32_t>(Permute(static_cast<uint32_t>(value) ^ kMask, kInverse));
}

namespace {

// The check of the stored text: a mix of the scrambled bits in which every
// input bit changes about half of the output bits, so a changed digit of
// either half fails it.
uint32_t CheckOf(uint32_t scrambled) {
  uint32_t h = scrambled ^ 0x3B9AC6F5u;
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  return h;
}

std::optional<uint32_t> ParseHex8(std::string_view digits) {
  uint32_t out = 0;
  for (char c : digits) {
    uint32_t d;
    if (c >= '0' && c <= '9') {
      d = static_cast<uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      d = static_cast<uint32_t>(c - 'a' + 10);
    } else {
      return std::nullopt;
    }
    out = (out << 4) | d;
  }
  return out;
}

// The scrambled bits under key, as stored: the checked text, or the int of
// earlier runs. Nothing when the key is missing or holds no usable value;
// a damaged value is noted, with the checked text of handedOut as what its
// reader got, so the write-back of that default leaves the damaged value in
// place.
std::optional<int32_t> ReadScrambledBits(std::string_view key, int32_t handedOut) {
  const std::optional<PreferenceValue> stored = SavedKeyStore::FindValue(key);
  if (!stored) return std::nullopt;
  std::string_view problem;
  if (const int32_t* old = std::get_if<int32_t>(&*stored)) {
    // No value the game keeps scrambles to 0 (it unscrambles to
    // 1,822,202,290), and 0 is what a damaged int row read as in earlier
    // builds of the store: it is taken for the damage it is.
    if (*old != 0) return *old;
    problem = "which no scrambled integer is stored as";
  } else if (const std::string* text = std::get_if<std::string>(&*stored)) {
    if (text->size() == 16) {
      const std::optional<uint32_t> bits = ParseHex8(std::string_view(*text).substr(0, 8));
      const std::optional<uint32_t> check = ParseHex8(std::string_view(*text).substr(8));
      if (bits && check && *check == CheckOf(*bits)) return static_cast<int32_t>(*bits);
    }
    problem = "whose scrambled integer fails its check";
  } else {
    problem = "not the type it is read as";
  }
  SavedKeyStore::NoteDamaged(key, *stored, PreferenceValue(Global::ScrambledText(handedOut)), problem);
  return std::nullopt;
}

}  // namespace

std::string Global::ScrambledText(int32_t value) {
  const uint32_t bits = static_cast<uint32_t>(Shuffle(value));
  char text[17];
  std::snprintf(text, sizeof text, "%08x%08x", static_cast<unsigned>(bits), static_cast<unsigned>(CheckOf(bits)));
  return text;
}

int32_t Global::GetSecureInt(std::string_view key, int32_t defaultValue) {
  const std::optional<int32_t> bits = ReadScrambledBits(key, defaultValue);
  return bits ? Unshuffle(*bits) : defaultValue;
}

int32_t Global::GetSecureInt2(std::string_view key, int32_t defaultValue) { return GetSecureInt(key, defaultValue); }

Global::IndexedName::IndexedName(std::string_view base, int index) {
  char digits[12];
  const size_t count = static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, index).ptr - digits);
  if (base.size() > kShortBase) {
    longKey_.reserve(base.size() + count);
    longKey_.append(base).append(digits, count);
    return;
  }
  std::memcpy(key_, base.data(), base.size());
  std::memcpy(key_ + base.size(), digits, count);
  size_ = base.size() + count;
}

std::string Global::IndexedKey(std::string_view base, int index) {
  // Built in one allocation.
  return std::string(std::string_view(IndexedName(base, index)));
}

// --- The five encodings ------------------------------------------------------------
namespace global_detail {

bool ReadFlag(std::string_view key, bool defaultValue) {
  // A stored flag is found with one look-up; only a key that holds no
  // integer is looked for again, to tell a missing key (the default) from a
  // flag of another type, which reads false (the 0 handed out, noted as
  // damage), as it always has.
  if (const std::optional<int32_t> stored = SavedKey(key).FindInt(0)) return *stored == 1;
  return SavedKey(key).Has() ? false : defaultValue;
}

bool ReadFlagWithoutDefault(std::string_view key) { return SavedKey(key).GetInt(0) == 1; }

void WriteFlag(std::string_view key, bool value) { SavedKey(key).SetInt(value ? 1 : 0); }

int32_t ReadInt(std::string_view key, int32_t defaultValue) { return SavedKey(key).GetInt(defaultValue); }

void WriteInt(std::string_view key, int32_t value) { SavedKey(key).SetInt(value); }

void WriteScrambled(std::string_view key, int32_t value) { SavedKey(key).SetString(Global::ScrambledText(value)); }

float ReadFloat(std::string_view key, float defaultValue) { return SavedKey(key).GetFloat(defaultValue); }

void WriteFloat(std::string_view key, float value) { SavedKey(key).SetFloat(value); }

std::string ReadText(std::string_view key, std::string_view defaultValue) {
  return SavedKey(key).GetString(defaultValue);
}

void WriteText(std::string_view key, std::string_view value) { SavedKey(key).SetString(value); }

std::optional<std::string> ReadNullText(std::string_view key) { return SavedKeyStore::FindString(key); }

void WriteNullText(std::string_view key, const std::optional<std::string>& value) {
  if (value) {
    SavedKey(key).SetString(*value);
  } else {
    SavedKey(key).Delete();
  }
}

engine::DateTime SessionServerNow() { return contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp(); }

engine::DateTime LeaguesServerNow() {
  engine::DateTime now;
  if (contracts::Get<contracts::Leagues>().ServerDateTimeNow(now)) return now;
  return engine::DateTime::Now();
}

}  // namespace global_detail

namespace {

using namespace global_detail;

// The default a reader of an encoding and access is handed: a value of the
// property's type, a text's as the table's literal, nothing for a text that
// has none.
template <GlobalEncoding E, GlobalAccess A>
using ReadDefault =
    std::conditional_t<E == GlobalEncoding::Text,
                       std::conditional_t<A == GlobalAccess::NullText, GlobalNone, const char*>, GlobalValueType<E, A>>;

template <GlobalEncoding E, GlobalAccess A>
GlobalValueType<E, A> ReadProperty(std::string_view key, ReadDefault<E, A> def) {
  if constexpr (E == GlobalEncoding::Flag) {
    if constexpr (A == GlobalAccess::FlagWithoutDefault) {
      return ReadFlagWithoutDefault(key);
    } else {
      return ReadFlag(key, def);
    }
  } else if constexpr (E == GlobalEncoding::PlainInt) {
    return ReadInt(key, def);
  } else if constexpr (E == GlobalEncoding::ScrambledInt) {
    if constexpr (A == GlobalAccess::ScrambledAboveZero) {
      // Missing or damaged reads 0, and so does a stored form below 1.
      const std::optional<int32_t> raw = ReadScrambledBits(key, 0);
      return !raw || *raw < 1 ? 0 : Global::Unshuffle(*raw);
    } else if constexpr (A == GlobalAccess::SecureInt2) {
      return Global::GetSecureInt2(key, def);
    } else {
      return Global::GetSecureInt(key, def);
    }
  } else if constexpr (E == GlobalEncoding::Float) {
    return ReadFloat(key, def);
  } else if constexpr (A == GlobalAccess::NullText) {
    return ReadNullText(key);
  } else if constexpr (A == GlobalAccess::ZeroDateDefault) {
    return ReadText(key, engine::DateTime::MinValue.ToString());
  } else if constexpr (A == GlobalAccess::ServerTimeDefault) {
    return ReadText(key, SessionServerNow().ToString());
  } else if constexpr (A == GlobalAccess::LeaguesTimeDefault) {
    return ReadText(key, LeaguesServerNow().ToString());
  } else {
    return ReadText(key, def);
  }
}

template <GlobalEncoding E, GlobalAccess A>
void WriteProperty(std::string_view key, const GlobalValueType<E, A>& value) {
  if constexpr (E == GlobalEncoding::Flag) {
    WriteFlag(key, value);
    if constexpr (A == GlobalAccess::MirroredToDailyQuest) {
      contracts::Get<contracts::Quests>().SetPlayerPrefInDictionary(std::string(key),
                                                                    contracts::e_DailyQuest_PlayerPrefType::BoolVal);
    }
  } else if constexpr (E == GlobalEncoding::PlainInt) {
    WriteInt(key, value);
  } else if constexpr (E == GlobalEncoding::ScrambledInt) {
    WriteScrambled(key, value);
  } else if constexpr (E == GlobalEncoding::Float) {
    WriteFloat(key, value);
  } else if constexpr (A == GlobalAccess::NullText) {
    WriteNullText(key, value);
  } else {
    WriteText(key, value);
  }
}

// One reader and one writer per encoding and access, made once and never
// inlined: each of the thousand generated accessors below is a call of one of
// them with its key's characters, its key's length and its default, all
// constants, and compiles as such.
template <GlobalEncoding E, GlobalAccess A>
[[gnu::noinline]] GlobalValueType<E, A> ReadNamed(const char* key, size_t length, ReadDefault<E, A> def) {
  return ReadProperty<E, A>(std::string_view(key, length), def);
}

template <GlobalEncoding E, GlobalAccess A>
[[gnu::noinline]] void WriteNamed(const char* key, size_t length, const GlobalValueType<E, A>& value) {
  WriteProperty<E, A>(std::string_view(key, length), value);
}

// The catalogue's and the families' rows hand their values over as a
// GlobalValue; these do it once per value type, so a row's two functions are a
// call each.
template <class T>
[[gnu::noinline]] GlobalValue BoxedValue(T (*get)()) {
  return GlobalValue(std::in_place_type<T>, get());
}

template <class T>
[[gnu::noinline]] void StoreBoxed(void (*set)(const T&), const GlobalValue& value) {
  set(std::get<T>(value));
}

// A catalogue row's getter and setter.
template <auto get>
GlobalValue RowValue() {
  return BoxedValue(get);
}

template <auto set>
void StoreRowValue(const GlobalValue& value) {
  StoreBoxed(set, value);
}

constexpr GlobalDefault MakeDefault(GlobalNone) { return GlobalNone{}; }
constexpr GlobalDefault MakeDefault(bool value) { return value; }
constexpr GlobalDefault MakeDefault(int value) { return static_cast<int32_t>(value); }
constexpr GlobalDefault MakeDefault(float value) { return value; }
constexpr GlobalDefault MakeDefault(const char* value) { return std::string_view(value); }

}  // namespace

// --- Generated accessors -------------------------------------------------------------
// A key or prefix of the tables as its characters and its length, which the
// compiler counts ("" text: the tables' keys are literals, and anything else
// does not compile here).
#define GLOBAL_LITERAL(text) std::string_view(text, sizeof("" text) - 1)
#define GLOBAL_KEY_ARGS(text) text, sizeof("" text) - 1

#define GLOBAL_PROPERTY(group, name, key, encoding, access, def)                                          \
  GlobalValueType<GlobalEncoding::encoding, GlobalAccess::access> Global::name() {                        \
    return ReadNamed<GlobalEncoding::encoding, GlobalAccess::access>(GLOBAL_KEY_ARGS(key), def);          \
  }                                                                                                       \
  void Global::set_##name(const GlobalValueType<GlobalEncoding::encoding, GlobalAccess::access>& value) { \
    WriteNamed<GlobalEncoding::encoding, GlobalAccess::access>(GLOBAL_KEY_ARGS(key), value);              \
  }
#define GLOBAL_CUSTOM_PROPERTY(group, name, key, encoding, access, def)
#include "state/global/GlobalCatalogue.def"
#undef GLOBAL_CUSTOM_PROPERTY
#undef GLOBAL_PROPERTY

// --- The catalogue table ----------------------------------------------------------------
#define GLOBAL_CATALOGUE_ROW(group, name, key, encoding, access, def, custom) \
  GlobalCatalogueEntry{#name,                                                 \
                       key,                                                   \
                       GlobalGroup::group,                                    \
                       GlobalEncoding::encoding,                              \
                       GlobalAccess::access,                                  \
                       MakeDefault(def),                                      \
                       custom,                                                \
                       &RowValue<&Global::name>,                              \
                       &StoreRowValue<&Global::set_##name>},

// Laid out by the compiler: built at run time, the thousand rows were one
// function that took longer to compile than any other source of the game.
std::span<const GlobalCatalogueEntry> Global::Catalogue() {
  static constexpr GlobalCatalogueEntry table[] = {
#define GLOBAL_PROPERTY(group, name, key, encoding, access, def) \
  GLOBAL_CATALOGUE_ROW(group, name, key, encoding, access, def, false)
#define GLOBAL_CUSTOM_PROPERTY(group, name, key, encoding, access, def) \
  GLOBAL_CATALOGUE_ROW(group, name, key, encoding, access, def, true)
#include "state/global/GlobalCatalogue.def"
#undef GLOBAL_CUSTOM_PROPERTY
#undef GLOBAL_PROPERTY
  };
  return table;
}
#undef GLOBAL_CATALOGUE_ROW

const GlobalCatalogueEntry* Global::FindProperty(std::string_view name) {
  for (const GlobalCatalogueEntry& entry : Catalogue()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

std::set<std::string, std::less<>> Global::TallyKeys() {
  std::set<std::string, std::less<>> keys;
  for (const GlobalCatalogueEntry& entry : Catalogue()) {
    const bool counter = entry.encoding == GlobalEncoding::PlainInt || entry.encoding == GlobalEncoding::ScrambledInt;
    if (entry.group == GlobalGroup::Statistics && counter) keys.emplace(entry.key);
  }
  return keys;
}

bool Global::HasSaved(std::string_view name) {
  const GlobalCatalogueEntry* entry = FindProperty(name);
  return entry && SavedKey(entry->key).Has();
}

// --- The families of indexed keys ---------------------------------------------------------

namespace {

bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

template <GlobalEncoding E>
using FamilyValue = GlobalValueType<E, GlobalAccess::Standard>;

}  // namespace

std::string GlobalFamilyEntry::Key(int first) const {
  std::string key(prefix);
  key += std::to_string(first);
  return key;
}

std::string GlobalFamilyEntry::Key(int first, int second) const {
  std::string key = Key(first);
  key += infix.value_or("");
  key += std::to_string(second);
  return key;
}

bool GlobalFamilyEntry::Matches(std::string_view key) const {
  if (key.substr(0, prefix.size()) != prefix) return false;
  std::string_view rest = key.substr(prefix.size());
  if (!infix || infix->empty()) return IsDigits(rest);
  // The first index ends where the infix starts.
  const size_t at = rest.find(*infix);
  return at != std::string_view::npos && IsDigits(rest.substr(0, at)) && IsDigits(rest.substr(at + infix->size()));
}

namespace {

// The key of element (a, b) of a family of two indexes.
std::string ElementKey(std::string_view prefix, int a, std::string_view infix, int b) {
  return Global::IndexedKey(std::string(prefix) + std::to_string(a) + std::string(infix), b);
}

// The families' readers and writers, made once per encoding and access like
// the properties' above: a generated element accessor is one call.
template <GlobalEncoding E, GlobalAccess A>
[[gnu::noinline]] FamilyValue<E> ReadElement(std::string_view prefix, int i, ReadDefault<E, A> def) {
  return ReadProperty<E, A>(Global::IndexedKey(prefix, i), def);
}

template <GlobalEncoding E, GlobalAccess A>
[[gnu::noinline]] FamilyValue<E> ReadElement(std::string_view prefix, int a, std::string_view infix, int b,
                                             ReadDefault<E, A> def) {
  return ReadProperty<E, A>(ElementKey(prefix, a, infix, b), def);
}

template <GlobalEncoding E>
[[gnu::noinline]] void WriteElement(std::string_view prefix, int i, const FamilyValue<E>& value) {
  WriteProperty<E, GlobalAccess::Standard>(Global::IndexedKey(prefix, i), value);
}

template <GlobalEncoding E>
[[gnu::noinline]] void WriteElement(std::string_view prefix, int a, std::string_view infix, int b,
                                    const FamilyValue<E>& value) {
  WriteProperty<E, GlobalAccess::Standard>(ElementKey(prefix, a, infix, b), value);
}

template <class T>
[[gnu::noinline]] GlobalValue BoxedElement(T (*get)(int), int a) {
  return GlobalValue(std::in_place_type<T>, get(a));
}

template <class T>
[[gnu::noinline]] GlobalValue BoxedElement(T (*get)(int, int), int a, int b) {
  return GlobalValue(std::in_place_type<T>, get(a, b));
}

template <class T>
[[gnu::noinline]] void StoreBoxedElement(void (*set)(int, const T&), int a, const GlobalValue& value) {
  set(a, std::get<T>(value));
}

template <class T>
[[gnu::noinline]] void StoreBoxedElement(void (*set)(int, int, const T&), int a, int b, const GlobalValue& value) {
  set(a, b, std::get<T>(value));
}

}  // namespace

#define GLOBAL_FAMILY(group, name, prefix, encoding, access, def)                                       \
  FamilyValue<GlobalEncoding::encoding> Global::Indexed::name(int i) {                                  \
    return ReadElement<GlobalEncoding::encoding, GlobalAccess::access>(GLOBAL_LITERAL(prefix), i, def); \
  }                                                                                                     \
  void Global::Indexed::set_##name(int i, const FamilyValue<GlobalEncoding::encoding>& value) {         \
    WriteElement<GlobalEncoding::encoding>(GLOBAL_LITERAL(prefix), i, value);                           \
  }
#define GLOBAL_FAMILY2(group, name, prefix, infix, encoding, access, def)                               \
  FamilyValue<GlobalEncoding::encoding> Global::Indexed::name(int a, int b) {                           \
    return ReadElement<GlobalEncoding::encoding, GlobalAccess::access>(GLOBAL_LITERAL(prefix), a,       \
                                                                       GLOBAL_LITERAL(infix), b, def);  \
  }                                                                                                     \
  void Global::Indexed::set_##name(int a, int b, const FamilyValue<GlobalEncoding::encoding>& value) {  \
    WriteElement<GlobalEncoding::encoding>(GLOBAL_LITERAL(prefix), a, GLOBAL_LITERAL(infix), b, value); \
  }
#include "state/global/GlobalFamilies.def"
#undef GLOBAL_FAMILY2
#undef GLOBAL_FAMILY
#undef GLOBAL_KEY_ARGS
#undef GLOBAL_LITERAL

std::span<const GlobalFamilyEntry> Global::Families() {
#define GLOBAL_FAMILY_ROW(group, name, prefix, infix, encoding, access, def, read, write)                \
  GlobalFamilyEntry{#name,                                                                               \
                    prefix,                                                                              \
                    infix,                                                                               \
                    GlobalGroup::group,                                                                  \
                    GlobalEncoding::encoding,                                                            \
                    GlobalAccess::access,                                                                \
                    MakeDefault(def),                                                                    \
                    +[]([[maybe_unused]] int a, [[maybe_unused]] int b) -> GlobalValue { return read; }, \
                    +[]([[maybe_unused]] int a, [[maybe_unused]] int b, const GlobalValue& value) { write; }},
  static const GlobalFamilyEntry table[] = {
#define GLOBAL_FAMILY(group, name, prefix, encoding, access, def)                                                      \
  GLOBAL_FAMILY_ROW(group, name, prefix, std::nullopt, encoding, access, def, BoxedElement(&Global::Indexed::name, a), \
                    StoreBoxedElement(&Global::Indexed::set_##name, a, value))
#define GLOBAL_FAMILY2(group, name, prefix, infix, encoding, access, def)                \
  GLOBAL_FAMILY_ROW(group, name, prefix, std::string_view(infix), encoding, access, def, \
                    BoxedElement(&Global::Indexed::name, a, b),                          \
                    StoreBoxedElement(&Global::Indexed::set_##name, a, b, value))
#include "state/global/GlobalFamilies.def"
#undef GLOBAL_FAMILY2
#undef GLOBAL_FAMILY
  };
#undef GLOBAL_FAMILY_ROW
  return table;
}

const GlobalFamilyEntry* Global::FindFamily(std::string_view name) {
  for (const GlobalFamilyEntry& entry : Families()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

bool Global::IsSavedKey(std::string_view key) {
  // Asked for every key a feature names (achievements and missions name
  // hundreds as they save); the catalogue's keys are put in a set once.
  static const std::unordered_set<std::string_view> keys = [] {
    std::unordered_set<std::string_view> all;
    for (const GlobalCatalogueEntry& entry : Catalogue()) all.insert(entry.key);
    return all;
  }();
  if (keys.contains(key)) return true;
  // A family's key is its prefix and then a digit, so the text before a
  // key's first digit is the text before its family's prefix's first digit
  // (the whole prefix when it has none): the only families a key may belong
  // to are those filed under that text.
  auto beforeFirstDigit = [](std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] < '0' || text[i] > '9')) ++i;
    return text.substr(0, i);
  };
  static const std::unordered_multimap<std::string_view, const GlobalFamilyEntry*> families = [&] {
    std::unordered_multimap<std::string_view, const GlobalFamilyEntry*> index;
    for (const GlobalFamilyEntry& entry : Families()) index.emplace(beforeFirstDigit(entry.prefix), &entry);
    return index;
  }();
  const auto [from, to] = families.equal_range(beforeFirstDigit(key));
  for (auto it = from; it != to; ++it)
    if (it->second->Matches(key)) return true;
  return false;
}

SavedKeyName Global::CatalogueKey(std::string_view key) {
  if (!IsSavedKey(key) && !IsDeviceOnlyKey(key))
    throw std::out_of_range("\"" + std::string(key) + "\" is no key of the saved state");
  return SavedKeyName(std::string(key));
}

bool Global::IsDeviceOnlyKey(std::string_view key) {
#define GLOBAL_DEVICE_KEY(deviceKey, why) \
  if (key == deviceKey) return true;
#define GLOBAL_DEVICE_FAMILY(prefix, why)                                                        \
  if (GlobalFamilyEntry{"", prefix, std::nullopt, GlobalGroup::Launch, GlobalEncoding::PlainInt, \
                        GlobalAccess::Standard, GlobalNone{}, nullptr, nullptr}                  \
          .Matches(key))                                                                         \
    return true;
#include "state/global/GlobalDeviceOnly.def"
#undef GLOBAL_DEVICE_FAMILY
#undef GLOBAL_DEVICE_KEY
  return false;
}

// --- Properties with accessors of their own ----------------------------------------------

// A player whose drink counter is still 0 starts it from the pasta street's
// coffee counter; a counter that reads 0 is re-seeded on every read until
// something else is written.
int32_t Global::totalNoOfDrinksServed() {
  constexpr std::string_view key = "totalNoOfDrinksServed";
  if (GetSecureInt2(key, 0) == 0) WriteScrambled(key, totalNoOfCoffeeServed());
  return GetSecureInt2(key, 0);
}

void Global::set_totalNoOfDrinksServed(const int32_t& value) { WriteScrambled("totalNoOfDrinksServed", value); }

float Global::totalUsdSpentOnIap() {
  float value = ReadFloat("totalUsdSpentOnIap", 0.0f);
  engine::Log::Info(engine::Format("[Data Sync] Total Usd Spent - Getter - {0}", value));
  return value;
}

void Global::set_totalUsdSpentOnIap(const float& value) {
  engine::Log::Info(engine::Format("[Data Sync] Total Usd Spent - Setter - {0}", value));
  WriteFloat("totalUsdSpentOnIap", value);
}

int32_t Global::noOfPurchasesDone() { return ReadInt("noOfPurchasesDone", 0); }

// A purchase count change may turn the player into a payer; the store's server
// configuration has separate sections for payers and non-payers, so it is
// created or restarted to match, and analytics learns the new count.
void Global::set_noOfPurchasesDone(const int32_t& value) {
  contracts::Store& store = contracts::Get<contracts::Store>();
  const TypeOfPayer payerBefore = store.typeOfPayer();

  const int32_t oldCount = ReadInt("noOfPurchasesDone", 0);
  WriteInt("noOfPurchasesDone", value);
  const bool updateAvailable = IsUpdateAvailable();
  if (value != 0) store.set_typeOfPayer(TypeOfPayer::Payer);

  const bool handlerExists = store.HandlerExists();
  if (!handlerExists && !updateAvailable) {
    store.CreateHandler();
  } else if (value != 0 && oldCount == 0 && updateAvailable) {
    // The update prompt comes first; the configuration is left as it is.
  } else if (store.typeOfPayer() != payerBefore && handlerExists) {
    store.RestartFromLocal();
  }

  contracts::Get<contracts::Analytics>().SetPlayerTotalConversions(value);
}

// A new profile's analytics level reads 1 unstored: the first level's
// preparation setting it to 1 leaves it so, and any other value is saved.
int32_t Global::levelNoForAnalytics() { return ReadInt("levelNoForAnalytics", 1); }

void Global::set_levelNoForAnalytics(const int32_t& value) { SavedKey("levelNoForAnalytics").SaveInt(value, 1); }

int32_t Global::LatestUnlockedCityID() { return ReadInt("LatestUnlockedCityID", 0); }

// The street id is stored first, so it is in place whatever the refresh does.
void Global::set_LatestUnlockedCityID(const int32_t& value) {
  WriteInt("LatestUnlockedCityID", value);
  contracts::Get<contracts::Analytics>().SetHighestCityUnlocked();
}

// The master pack is switched on for everyone: the stored value is kept for
// the record but never read.
std::string Global::F_RMC_AB_Value_TRV_MLPack_Master() { return "1"; }

void Global::set_F_RMC_AB_Value_TRV_MLPack_Master(const std::string& value) {
  WriteText("F_RMC_AB_Value_TRV_MLPack_Master", value);
}

std::vector<std::string>& Global::UserFBAgeRange() {
  if (userFBAgeRange.empty()) {
    userFBAgeRange.push_back(ReadText("UFBAR0", "null"));
    userFBAgeRange.push_back(ReadText("UFBAR1", "null"));
  }
  return userFBAgeRange;
}

void Global::set_UserFBAgeRange(const std::vector<std::string>& list) {
  std::vector<std::string> copy = list;  // list may be userFBAgeRange itself
  userFBAgeRange = std::move(copy);
  for (size_t i = 0; i < userFBAgeRange.size(); ++i) {
    WriteText(IndexedKey("UFBAR", static_cast<int>(i)), userFBAgeRange[i]);
  }
}

std::string Global::DefalutUserModeForPB() { return "guest"; }

// --- Computed properties ---------------------------------------------------------------

bool Global::isCarnivalChallengeOn() {
  std::optional<contracts::CarnivalSwitchRecord> record = contracts::Get<contracts::Carnival>().carnivalFirebaseData();
  if (!record) return false;
  // The player level is kept scrambled under "PL", level 1 for a new player.
  const int32_t playerLevel = PL();
  return record->enableFeature && playerLevel >= record->unlockAtXp;
}

int Global::GetPlayerAge() {
  try {
    const int32_t firstLaunch = FirstLaunchTimestamp();
    if (firstLaunch == 0) return 0;
    const engine::DateTime now = SessionServerNow();
    const engine::DateTime first = ConvertTimestampToDateTimeUTC(firstLaunch);
    const int days = static_cast<int>((now - first).TotalDays());
    engine::Log::Info(engine::Format("---->>>> Player Age In Days: {0}", days));
    return days;
  } catch (const std::exception&) {
    return 0;
  }
}

int Global::GetPlayerAgeInMinutes() {
  const int32_t tutorialStart = PastaKitchenFTUETimestamp();
  if (tutorialStart == 0) return 100;
  try {
    return static_cast<int>((engine::DateTime::Now() - ConvertTimestampToDateTimeLocal(tutorialStart)).TotalMinutes());
  } catch (const std::exception&) {
    return 0;
  }
}

std::string Global::NetworkType() {
  switch (engine::Application::internetReachability()) {
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
      return "mobiledata";
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
      return "wifi";
    default:
      return "nonetwork";
  }
}

// --- Enumeration names ----------------------------------------------------------------

std::string_view Global::ToString(FriendReferShareLocation value) {
  switch (value) {
    case FriendReferShareLocation::auto_pop:
      return "auto_pop";
    case FriendReferShareLocation::city_map:
      return "city_map";
    case FriendReferShareLocation::level_map:
      return "level_map";
    case FriendReferShareLocation::free_gems:
      return "free_gems";
  }
  return {};
}

std::string_view Global::ToString(FriendReferRewardFrom value) {
  switch (value) {
    case FriendReferRewardFrom::claim_reward:
      return "claim_reward";
    case FriendReferRewardFrom::share:
      return "share";
  }
  return {};
}

std::string_view Global::ToString(LevelResultValue value) {
  switch (value) {
    case LevelResultValue::Win:
      return "Win";
    case LevelResultValue::Lost:
      return "Lost";
    case LevelResultValue::Abandon:
      return "Abandon";
  }
  return {};
}

std::string_view Global::ToString(LimitedTypeEventName value) {
  switch (value) {
    case LimitedTypeEventName::Carnival:
      return "Carnival";
    case LimitedTypeEventName::StarHaul:
      return "StarHaul";
    case LimitedTypeEventName::SuperChef:
      return "SuperChef";
  }
  return {};
}

std::string_view Global::ToString(CitymapEventCashType value) {
  switch (value) {
    case CitymapEventCashType::Coins:
      return "Coins";
    case CitymapEventCashType::Free:
      return "Free";
    case CitymapEventCashType::Ad:
      return "Ad";
    case CitymapEventCashType::Null:
      return "Null";
  }
  return {};
}

std::string_view Global::ToString(ItemPurchaseType value) {
  switch (value) {
    case ItemPurchaseType::Ingredient:
      return "Ingredient";
    case ItemPurchaseType::Appliances:
      return "Appliances";
    case ItemPurchaseType::Exterior:
      return "Exterior";
    case ItemPurchaseType::Location:
      return "Location";
    case ItemPurchaseType::Tickets:
      return "Tickets";
    case ItemPurchaseType::Booster:
      return "Booster";
    case ItemPurchaseType::Speedup:
      return "Speedup";
    case ItemPurchaseType::ETBooster:
      return "ETBooster";
  }
  return {};
}

std::string_view Global::ToString(IAP_PercentageValue value) {
  switch (value) {
    case IAP_PercentageValue::Zero:
      return "Zero";
    case IAP_PercentageValue::Positive25:
      return "Positive25";
    case IAP_PercentageValue::Negetive25:
      return "Negetive25";
  }
  return {};
}

// --- Session fields -------------------------------------------------------------------

// In the rows' order, so a start value can read a field above it. Nothing
// reads a session field while the program's statics start up: the scalar
// fields are constants the compiler lays out, the others start here.
#define GLOBAL_FIELD(type, name, ...) decltype(Global::name) Global::name = __VA_ARGS__;
#include "state/global/GlobalSession.def"
#undef GLOBAL_FIELD
engine::Event<> Global::CheckHUDItems;

void Global::ResetForTests() {
#define GLOBAL_FIELD(type, name, ...) name = __VA_ARGS__;
#include "state/global/GlobalSession.def"
#undef GLOBAL_FIELD
  CheckHUDItems.Clear();
}

void Global::ResetLevelCounters() {
#define GLOBAL_FIELD(type, name, ...)
#define GLOBAL_LEVEL_FIELD(type, name, ...) name = __VA_ARGS__;
#include "state/global/GlobalSession.def"
#undef GLOBAL_LEVEL_FIELD
#undef GLOBAL_FIELD
}
