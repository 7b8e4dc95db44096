// The persistent starter pack's data: the list in force for each variant,
// family, window and day; the countdown texts; the packaged data files of
// the three variants (every list the popup and the tiles read, with
// products the sale sells); the price localization of the data text.

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/Resources.h"
#include "services/offers/persistentpack/PersistentPackData.h"

namespace {

using namespace offers::persistentpack;
using C = PersistentPackCycle;
using V = PersistentStarterPackType;
using S = contracts::StarterPackSkuSet;

engine::TimeSpan Hours(double h) { return engine::TimeSpan::FromHours(h); }

TEST(PersistentPackDataTest, TheListInForceFollowsVariantFamilyWindowAndDay) {
  struct Case {
    V variant;
    S skuSet;
    int cycleNumber;
    double hoursIntoWindow;
    C expected;
  };
  const Case cases[] = {
      // A first window, day 1, with the escalating family.
      {V::Var1, S::var_escalating_combo_pack, 1, 0, C::EscalateCycle1Day1},
      // Whole days truncate: 23h59 is still day 1, exactly 24h is day 2.
      {V::Var1, S::var_escalating_combo_pack, 1, 23.99, C::EscalateCycle1Day1},
      {V::Var1, S::var_escalating_combo_pack, 1, 24, C::EscalateCycle1Day2},
      {V::Var1, S::var_escalating_combo_pack, 1, 48, C::EscalateCycle1Day3},
      // Past the window's end the last day's list stays.
      {V::Var1, S::var_escalating_combo_pack, 1, 100, C::EscalateCycle1Day3},
      // The large family on day 2: cycle 1 for the first window, cycle 2 after.
      {V::Var1, S::var_large_combo_pack, 1, 30, C::LargeCycle1Day2},
      {V::Var1, S::var_large_combo_pack, 2, 30, C::LargeCycle2Day2},
      {V::Var1, S::var_large_combo_pack, 5, 30, C::LargeCycle2Day2},
      {V::Var1, S::var_escalating_combo_pack, 2, 50, C::EscalateCycle2Day3},
      // The other variants keep to the escalating cycle-1 lists.
      {V::Var2, S::var_large_combo_pack, 3, 30, C::EscalateCycle1Day2},
      {V::Var3, S::var_large_combo_pack, 1, 50, C::EscalateCycle1Day3},
      {V::Var3, S::var_escalating_combo_pack, 4, 1, C::EscalateCycle1Day1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseCycle(c.variant, c.skuSet, c.cycleNumber, Hours(c.hoursIntoWindow)), c.expected)
        << "variant " << static_cast<int>(c.variant) << ", cycle " << c.cycleNumber << ", hour " << c.hoursIntoWindow;
}

TEST(PersistentPackDataTest, CountdownTextsOfTheTilesAndThePopup) {
  const engine::TimeSpan left = Hours(24 + 5) + engine::TimeSpan::FromMinutes(3) + engine::TimeSpan::FromSeconds(7);
  EXPECT_EQ(TileCountdownText(left), "1d:5h:3m");
  EXPECT_EQ(TileCountdownText(Hours(71) + engine::TimeSpan::FromMinutes(59)), "2d:23h:59m");
  // The popup counts hours past a day: 1 day 5 hours is 29 hours. Each
  // figure reads as a clock's, two digits (the seconds' zero went missing:
  // "71:47:0" for five seconds).
  EXPECT_EQ(PopupCountdownText("Ends in [HH]:[MM]:[SS]", left, false), "Ends in 29:03:07");
  EXPECT_EQ(PopupCountdownText("[]HH-[]MM-[]SS", left, true), "29-03-07");
  EXPECT_EQ(PopupCountdownText("[HH]-[MM]", left, true), "29-03");
  EXPECT_EQ(PopupCountdownText("[HH]:[MM]:[SS]",
                               Hours(71) + engine::TimeSpan::FromMinutes(47) + engine::TimeSpan::FromSeconds(5), false),
            "71:47:05");
  // Under a day nothing is added.
  EXPECT_EQ(PopupCountdownText("[HH]", Hours(5), false), "05");
}

TEST(PersistentPackDataTest, VariantsAndTheirFiles) {
  EXPECT_EQ(VariantOfAbValue("1"), V::Var2);
  EXPECT_EQ(VariantOfAbValue("2"), V::Var3);
  for (const char* other : {"0", "", "3", "x"}) EXPECT_EQ(VariantOfAbValue(other), V::Var1) << other;
  EXPECT_EQ(FileNameAccordingToVariant(V::Var1), "PersistentStarterPack/PersistentStarterPackData-Var1");
  EXPECT_EQ(FileNameAccordingToVariant(V::Var3), "PersistentStarterPack/PersistentStarterPackData-Var3");
  EXPECT_EQ(ListKey(C::EscalateCycle2Day1), "Escalate_Cycle2_Day1");
  EXPECT_EQ(CycleOfListKey("Large_Cycle1_Day3"), C::LargeCycle1Day3);
  EXPECT_FALSE(CycleOfListKey("Large_Cycle3_Day1").has_value());
}

// The packaged file as the game reads it.
std::string PackagedText(V variant) {
  return engine::Resources::LoadText(FileNameAccordingToVariant(variant)).value_or("");
}

TEST(PersistentPackDataTest, EachPackagedFileHoldsTwelveListsOfTheSalesProducts) {
  for (V variant : {V::Var1, V::Var2, V::Var3}) {
    std::string why;
    const std::optional<PersistentStarterPack> pack = ParsePersistentStarterPack(PackagedText(variant), &why);
    ASSERT_TRUE(pack.has_value()) << static_cast<int>(variant) << ": " << why;
    for (size_t i = 0; i < pack->lists.size(); ++i) {
      const auto& list = pack->lists[i];
      const std::string name(ListKey(static_cast<C>(i)));
      // The popup shows the first three: a coin, a gem and a combo pack.
      ASSERT_GE(list.size(), 3u) << name;
      EXPECT_EQ(list[0].type, "coin") << name;
      EXPECT_EQ(list[1].type, "gem") << name;
      EXPECT_EQ(list[2].type, "gemAndCoin") << name;
      for (const PersistentPackCycleData& p : list) {
        EXPECT_TRUE(IsPersistentStarterPackSku(p.skuName)) << name << ": " << p.skuName;
        EXPECT_GT(Number(p.coinDisplay) + Number(p.gemDisplay), 0) << name << ": " << p.id;
        EXPECT_FALSE(p.price.empty()) << name << ": " << p.id;
      }
    }
  }
}

TEST(PersistentPackDataTest, BadTextsReadAsNoRecord) {
  for (const char* bad : {"", "   \n", "not json", "[1,2]"}) {
    std::string why;
    EXPECT_FALSE(ParsePersistentStarterPack(bad, &why).has_value()) << bad;
    EXPECT_FALSE(why.empty()) << bad;
  }
  // A missing list is empty, an entry that is not an object is skipped, and
  // every field is read as its text.
  const auto pack = ParsePersistentStarterPack(
      R"({"Escalate_Cycle1_Day1":[7,{"skuName":"starter_v3_coin_pack1","coinDisplay":"2500","showTimer":"TRUE"}]})");
  ASSERT_TRUE(pack.has_value());
  ASSERT_EQ(pack->List(C::EscalateCycle1Day1).size(), 1u);
  EXPECT_EQ(pack->List(C::EscalateCycle1Day1)[0].coinDisplay, "2500");
  EXPECT_TRUE(Flag(pack->List(C::EscalateCycle1Day1)[0].showTimer));
  EXPECT_TRUE(pack->List(C::LargeCycle2Day3).empty());
}

TEST(PersistentPackDataTest, LocalizedPricesReplaceOnlyTheListsTheVariantUses) {
  const std::string text = R"({"Escalate_Cycle1_Day1":[{"skuName":"starter_v3_coin_pack1","price":"$0.99"}],)"
                           R"("Large_Cycle2_Day3":[{"skuName":"starter_v3_coin_pack1","price":"$0.99"}]})";
  const auto price = [](const std::string& sku) { return sku == "starter_v3_coin_pack1" ? "0,89 €" : ""; };
  const std::optional<std::string> var1 = LocalizePrices(text, V::Var1, price);
  ASSERT_TRUE(var1.has_value());
  const auto all = ParsePersistentStarterPack(*var1);
  EXPECT_EQ(all->List(C::EscalateCycle1Day1)[0].price, "0,89 €");
  EXPECT_EQ(all->List(C::LargeCycle2Day3)[0].price, "0,89 €");
  const auto firstThree = ParsePersistentStarterPack(*LocalizePrices(text, V::Var2, price));
  EXPECT_EQ(firstThree->List(C::EscalateCycle1Day1)[0].price, "0,89 €");
  EXPECT_EQ(firstThree->List(C::LargeCycle2Day3)[0].price, "$0.99");
  // No price known: nothing to write.
  EXPECT_FALSE(LocalizePrices(text, V::Var1, [](const std::string&) { return std::string(); }).has_value());
}

}  // namespace
