#pragma once
// The ids of every orderable item of streets 0 to 20 (dishes, drinks, side
// items, desserts), the street markers, and the experience values of the
// items of fixed recipe. Level data names a customer's order by these ids,
// kitchens and plates compare them, serving pays what the item's
// ProductDetails holds.
//
// Ids are global: each street owns one contiguous run, in street order from
// 0; 747 to 750 and 846 to 972 belong to no item. A first-item marker equals
// its street's first id; the two last-item markers are one past the street's
// last item.
//
// The experience statics are not constants: experience rebalancing writes most
// of them at run time, so readers always take the current value. The six
// base prices keep their defaults for the whole run.
//
// The game-data reader ParseProductDetails takes the friend-invite settings.
// On purpose, a game-data text without a readable "Invite" list logs an
// error and leaves the invite settings as they were; it never throws into the
// game-data load, so the sections read after it (achievements, missions, burn
// times) still get their turn.
//
// Main thread only.

#include <span>
#include <string>
#include <string_view>

#include "engine/json/JsonRecord.h"

class Products {
 public:
#define PRODUCT(name, id, street) static constexpr int name = id;
#define PRODUCT_MARKER(name, value) static constexpr int name = value;
#define PRODUCT_XP(name, value) static inline int name = value;
#include "gameplay/kitchen/catalogue/ProductCatalogue.def"

  // One street's runs of item and ingredient ids.
  struct StreetRun {
    int street;
    int firstProduct;
    int productCount;
    int firstIngredient;
    int ingredientCount;
  };

  // Streets 0 to 20, in street order.
  static std::span<const StreetRun> Streets();
  // The run of a street; null for a street without one (the festival truck
  // keeps its own catalogue).
  static const StreetRun* Street(int street);

  // Whether id names an item (markers and the gaps between runs do not).
  static bool IsItem(int id);
  // The item's name as the catalogue writes it ("RCOP"); empty for no item.
  static std::string_view NameOf(int id);
  // The street whose run holds the item; -1 for no item.
  static int StreetOf(int id);

  // Reads the first record of the game data's "Invite" list into the social
  // module's invite statics (contracts::Social). A member missing from the
  // record reads 0.
  static void ParseProductDetails(const std::string& jsonString);

  // The experience and base-price statics back to their defaults.
  static void ResetForTests();
};

// The friend-invite settings of the game data.
struct Invite {
  TRV_JSON_FIELDS(Invite, invite_friend_count, coin_reward, gem_reward)
  int invite_friend_count = 0;  // friends needed for the invite reward
  int coin_reward = 0;          // coins rewarded for inviting
  int gem_reward = 0;           // gems rewarded for inviting
};
