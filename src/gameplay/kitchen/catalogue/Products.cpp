/*
 * Looks up items by binary search in a compile-time table and derives from it, and from the
 * ingredient catalogue, which id runs belong to each street. The runs are computed on the first
 * request and shared by Streets and Street from then on. Reading the invite settings is
 * independent of these tables: it passes values from the game data on to the social module. The
 * experience values are plain statics, restored by expanding the catalogue a second time.
 */
#include "gameplay/kitchen/catalogue/Products.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include "contracts/Contract.h"
#include "contracts/Social.h"
#include "core/storage/GameDataTree.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"

namespace {

struct ItemEntry {
  int id;
  std::string_view name;
  int street;
};

constexpr ItemEntry kItems[] = {
#define PRODUCT(name, id, street) {id, #name, street},
#include "gameplay/kitchen/catalogue/ProductCatalogue.def"
};

// Streets 0 to 20. BuildStreetRuns indexes its array with catalogue streets unchecked, so a row
// for a higher street needs this raised first.
constexpr int kStreetCount = 21;

// lower_bound stops at the first id not below the one asked for, so a gap id such as 747 lands on
// a larger id or the end, and the equality test turns that into null.
const ItemEntry* FindItem(int id) {
  // The table is in ascending id order.
  const auto* it = std::lower_bound(std::begin(kItems), std::end(kItems), id,
                                    [](const ItemEntry& e, int value) { return e.id < value; });
  return it != std::end(kItems) && it->id == id ? it : nullptr;
}

std::array<Products::StreetRun, kStreetCount> BuildStreetRuns() {
  std::array<Products::StreetRun, kStreetCount> runs{};
  // A first id of -1 marks a run that has met no entry yet; a street without entries keeps it,
  // with count 0.
  for (int s = 0; s < kStreetCount; ++s) runs[s] = {s, -1, 0, -1, 0};
  for (const ItemEntry& e : kItems) {
    Products::StreetRun& run = runs[static_cast<size_t>(e.street)];
    // The ascending table makes the first row met the smallest id. The last id is firstProduct +
    // productCount - 1, which holds only while the run has no gaps.
    if (run.firstProduct < 0) run.firstProduct = e.id;
    ++run.productCount;
  }
  for (int id = 0; id < Ingredients::kIngredientCount; ++id) {
    Products::StreetRun& run = runs[static_cast<size_t>(Ingredients::StreetOf(id))];
    if (run.firstIngredient < 0) run.firstIngredient = id;
    ++run.ingredientCount;
  }
  return runs;
}

const std::array<Products::StreetRun, kStreetCount>& StreetRuns() {
  // Static storage keeps the pointers and spans handed out by Street and Streets valid for the
  // rest of the run.
  static const std::array<Products::StreetRun, kStreetCount> runs = BuildStreetRuns();
  return runs;
}

}  // namespace

std::span<const Products::StreetRun> Products::Streets() { return StreetRuns(); }

const Products::StreetRun* Products::Street(int street) {
  if (street < 0 || street >= kStreetCount) return nullptr;
  return &StreetRuns()[static_cast<size_t>(street)];
}

bool Products::IsItem(int id) { return FindItem(id) != nullptr; }

std::string_view Products::NameOf(int id) {
  const ItemEntry* e = FindItem(id);
  return e ? e->name : std::string_view();
}

int Products::StreetOf(int id) {
  const ItemEntry* e = FindItem(id);
  return e ? e->street : -1;
}

void Products::ParseProductDetails(const std::string& jsonString) {
  try {
    // The tree the other readers of the game data take in the same frame.
    std::string error;
    const std::shared_ptr<const engine::JsonNode> tree = Utilities::ReadGameDataTree(jsonString, &error);
    if (!tree) throw std::runtime_error("the game data does not read: " + error);
    const engine::JsonNode& list = (*tree)["Invite"];
    if (!list.IsArray() || list.Count() == 0) throw std::runtime_error("the game data has no \"Invite\" list");
    const engine::JsonNode& first = list[0];
    Invite invite;
    if (!first.IsObject() || !engine::FromJsonNode(first, invite))
      throw std::runtime_error("the first \"Invite\" entry is not a record");
    // The setters come after every check on the data, so an unreadable record changes none of the
    // three settings.
    contracts::Social& social = contracts::Get<contracts::Social>();
    social.set_friendsNeeded(invite.invite_friend_count);
    social.set_coinRewardedForInvite(invite.coin_reward);
    social.set_gemRewardedForInvite(invite.gem_reward);

  } catch (const std::exception& e) {
    // One unreadable section must not cost the player the rest of the game data.
    engine::Log::Error(std::string("[Products] invite settings not read: ") + e.what());
  }
}

void Products::ResetForTests() {
// Item rows expand to nothing here, which leaves the experience rows to become assignments to the
// class's statics.
#define PRODUCT(name, id, street)
#define PRODUCT_XP(name, value) name = value;
#include "gameplay/kitchen/catalogue/ProductCatalogue.def"
}
