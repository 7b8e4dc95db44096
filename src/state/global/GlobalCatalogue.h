#pragma once
// The shape of Global's saved properties: how each is stored, how it is read,
// and one table row per property (GlobalCatalogue.def lists them). The cloud
// snapshot and the data reset walk the table instead of naming every property.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// How a value sits in the preference store.
enum class GlobalEncoding {
  Flag,          // integer 1 for true, 0 for false; any other integer reads false
  PlainInt,      // the integer itself
  ScrambledInt,  // Global::ScrambledText of the integer (earlier runs: the int Global::Shuffle gives)
  Text,          // the text itself
  Float,         // a 32-bit float
};

// How a property's getter and setter treat the stored value beyond its encoding.
enum class GlobalAccess {
  Standard,
  // Scrambled integers read through GetSecureInt2 rather than GetSecureInt
  // (the two behave alike; kept so each property names the reader it uses).
  SecureInt2,
  // A flag read as "stored integer is 1" with no default of its own.
  FlagWithoutDefault,
  // A text whose absent key reads as no value at all (std::nullopt).
  NullText,
  // A text whose default is the zero date-time in the invariant date text.
  ZeroDateDefault,
  // A text whose default is the session handler's current server time as text.
  ServerTimeDefault,
  // A text whose default is the leagues module's server clock as text.
  LeaguesTimeDefault,
  // A flag whose every write is also handed to the daily-quest manager.
  MirroredToDailyQuest,
  // A scrambled integer whose stored form below 1 reads 0 whatever the
  // default (the kitchen upgrade levels and their start times).
  ScrambledAboveZero,
};

// The families of properties, as the game groups them.
enum class GlobalGroup {
  KitchenUnlocks,  // unlocked ingredients, dishes and stations; special-item stocks
  AutoCookers,     // the four auto-cooker flags of each street that has one
  Statistics,      // lifetime statistics and street mission counters
  FirstPlay,       // the first-play tutorial funnel markers
  Onboarding,      // feature and street onboarding flags
  ChefEvents,      // the super-chef and Pelbin events
  LiveEvents,      // carnival challenge, quests, seasonal and star-haul events, party bus, casino
  Offers,          // purchases, offers and remote switches
  Settings,        // settings, language, account and social records
  Launch,          // launches, progress markers, versions
  Wallet,          // coins, gems, boosters and the player's experience
  Features,        // the saved choices and records of the screens and features around the global state
  Streets,         // per-street and per-level records (the families of indexed keys)
  Upgrades,        // the kitchen upgrade levels, their start times and the exterior records
};

// The default given in the table: nothing (for a NullText), a flag, an integer,
// a float or a text.
struct GlobalNone {
  bool operator==(const GlobalNone&) const = default;
};
using GlobalDefault = std::variant<GlobalNone, bool, int32_t, float, std::string_view>;

// A property's value, whatever its type.
using GlobalValue = std::variant<bool, int32_t, float, std::string, std::optional<std::string>>;

// The C++ type of a property of a given encoding and access.
template <GlobalEncoding E, GlobalAccess A>
using GlobalValueType = std::conditional_t<
    E == GlobalEncoding::Flag, bool,
    std::conditional_t<
        E == GlobalEncoding::PlainInt || E == GlobalEncoding::ScrambledInt, int32_t,
        std::conditional_t<E == GlobalEncoding::Float, float,
                           std::conditional_t<A == GlobalAccess::NullText, std::optional<std::string>, std::string>>>>;

struct GlobalCatalogueEntry {
  std::string_view name;  // the property's name: Global::name() and Global::set_name(v)
  std::string_view key;   // the preference key, exactly as stored
  GlobalGroup group;
  GlobalEncoding encoding;
  GlobalAccess access;
  GlobalDefault defaultValue;  // for the time-defaulted texts the default is computed when read
  // The getter or setter does more than read or write its key (a log line, a
  // re-seed, a notification of another feature); see the property's comment.
  bool customAccessors;
  // The property's getter and setter; set throws std::bad_variant_access when
  // handed a value of another type than the property's.
  GlobalValue (*get)();
  void (*set)(const GlobalValue& value);
};

// A family of saved values under indexed keys: the key of element i is the
// prefix followed by the decimal i ("curLN" and 7 give "curLN7"); a family of
// two indexes puts the infix between them ("CITY", 3, "LAS", 12 give
// "CITY3LAS12"; an empty infix joins them, "NCIUL", 0, 5 give "NCIUL05").
// GlobalFamilies.def lists them; the values use the encodings above.
struct GlobalFamilyEntry {
  std::string_view name;                  // the accessors: Global::Indexed::name(i) and set_name(i, v)
  std::string_view prefix;                // the key text before the first index, exactly as stored
  std::optional<std::string_view> infix;  // two indexes: the text between them
  GlobalGroup group;
  GlobalEncoding encoding;
  GlobalAccess access;
  GlobalDefault defaultValue;
  // The family's getter and setter; a family of one index ignores second. set
  // throws std::bad_variant_access when handed a value of another type.
  GlobalValue (*get)(int first, int second);
  void (*set)(int first, int second, const GlobalValue& value);

  // The key of element (first) or (first, second).
  std::string Key(int first) const;
  std::string Key(int first, int second) const;
  // Whether key is one of this family's keys: the prefix, digits, and for two
  // indexes the infix and digits again.
  bool Matches(std::string_view key) const;
};
