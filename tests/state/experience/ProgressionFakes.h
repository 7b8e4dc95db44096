/*
 * Gives tests a clean engine and player state, and contract implementations that answer from plain
 * public fields. A test derives from the fixture, calls Install for the fakes it needs, and keeps
 * the returned pointer. The engine holds the same object, so a field changed after installation
 * shows in the next call made through the contract. Left untouched, the fakes answer with zeros,
 * false, null or no value. The achievements fake also logs the load and check calls it receives,
 * in order.
 */
#pragma once
// Stand-ins for the progression features the player state calls (upgrade
// catalogue, achievements, pitch offers), shared by the experience, snapshot
// and reset tests, and a fixture with a fresh engine and Global at its start.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Achievements.h"
#include "contracts/Offers.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/storage/PlayerPrefs.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace state_test {

class StateTest : public testing_support::EngineTest {
 protected:
  // The engine comes up before the two resets and goes down after them in TearDown, so both resets
  // run while it exists. Static state left by one test therefore can't reach the next.
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
    PlayerExperience::ResetForTests();
  }
  void TearDown() override {
    PlayerExperience::ResetForTests();
    Global::ResetForTests();
    EngineTest::TearDown();
  }

  // Installs a new T as the engine service of its interface and returns it.
  template <class T>
  std::shared_ptr<T> Install() {
    auto link = std::make_shared<T>();
    // Registered under the contract type, not T, because callers look services up by contract. T
    // must therefore declare an Interface alias and be default constructible.
    engine().SetService<typename T::Interface>(link);
    return link;
  }
};

struct FakeUpgradeCatalogue : contracts::UpgradeCatalogue {
  using Interface = contracts::UpgradeCatalogue;
  // While empty, playerXP() returns null. Otherwise it returns a pointer into this member, so
  // resetting the table or destroying the fake leaves earlier pointers dangling.
  std::optional<contracts::PlayerXP> table;
  int street0Appliances = 0, street0Products = 0, street0Ingredients = 0, street0Interior = 0;
  int street0ApplianceTimes = 0, street0ProductTimes = 0, street0IngredientTimes = 0;
  int newCityAppliances = 0, newCityProducts = 0, newCityIngredients = 0;
  // Keyed by street. A street without an entry reads as no value, which differs from an entry of
  // 0.
  std::map<int, int> exterior, appliances, products, ingredients;

  const contracts::PlayerXP* playerXP() override { return table ? &*table : nullptr; }
  int applianceUpgradeLevelCount() override { return street0Appliances; }
  int productUpgradeLevelCount() override { return street0Products; }
  int ingredientUpgradeLevelCount() override { return street0Ingredients; }
  int interiorUpgradeLevelCount() override { return street0Interior; }
  int applianceUpgradeStartimeCount() override { return street0ApplianceTimes; }
  int productUpgradeStartimeCount() override { return street0ProductTimes; }
  int ingredientUpgradeStartimeCount() override { return street0IngredientTimes; }
  int newCitiesApplianceItemCount() override { return newCityAppliances; }
  int newCitiesProductItemCount() override { return newCityProducts; }
  int newCitiesIngredientItemCount() override { return newCityIngredients; }
  std::optional<int> exteriorUpgradeCount(int street) override { return Lookup(exterior, street); }
  std::optional<int> applianceUpgradeCount(int street) override { return Lookup(appliances, street); }
  std::optional<int> productUpgradeCount(int street) override { return Lookup(products, street); }
  std::optional<int> ingredientUpgradeCount(int street) override { return Lookup(ingredients, street); }

  // Uses find rather than operator[], so asking about an unknown street adds no entry. With {{2,
  // 5}}, street 2 gives 5 and street 3 gives nullopt.
  static std::optional<int> Lookup(const std::map<int, int>& m, int street) {
    auto it = m.find(street);
    return it == m.end() ? std::nullopt : std::optional<int>(it->second);
  }
};

struct RecordingAchievements : contracts::Achievements {
  using Interface = contracts::Achievements;
  std::vector<int> ids;
  std::map<int, std::string> titles;
  // Returned as set and not derived from ids, so a test that needs the two to agree must set both.
  int count = 0;
  // "load" for LoadCustomAchievements, else the checked id.
  std::vector<std::string> calls;

  void LoadCustomAchievements() override { calls.push_back("load"); }
  void CheckAchievements(contracts::CustomAchievementsIDs id) override {
    calls.push_back(std::to_string(static_cast<int>(id)));
  }
  std::vector<contracts::CustomAchievementsIDs> achIDs() override {
    std::vector<contracts::CustomAchievementsIDs> out;
    for (int id : ids) out.push_back(static_cast<contracts::CustomAchievementsIDs>(id));
    return out;
  }
  // An id without a title reads as empty text; operator[] also inserts that empty entry into
  // titles.
  std::string title(contracts::CustomAchievementsIDs id) override { return titles[static_cast<int>(id)]; }
  int noOfAchievements() override { return count; }
};

struct FakePitchSystem : contracts::Offers {
  using Interface = contracts::Offers;
  bool timerEnded = false, offerAvailable = false, shown = false, higher = false, purchased = false, started = false;
  int purchasedId = 0;
  // No value and an empty text are different answers here, and CityIDStr passes either on
  // unchanged.
  std::optional<std::string> cityIds;
  bool IsStarterPackTimerEnded() override { return timerEnded; }
  bool IsOfferAvailable() override { return offerAvailable; }
  bool IsStarterPackShown() override { return shown; }
  bool IsPurchasedHigherThanStarterPack() override { return higher; }
  int PurchasedIAP_ID() override { return purchasedId; }
  bool IsPurchasedStarterPack() override { return purchased; }
  std::optional<std::string> CityIDStr() override { return cityIds; }
  bool IsStarterPackTimerStarted() override { return started; }
};

}  // namespace state_test
