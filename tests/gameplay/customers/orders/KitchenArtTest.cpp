// The kitchen art tables: one per street with a kitchen, and together with the
// callout rules, art for every part of every order at every level.

#include <array>

#include "gameplay/customers/orders/CalloutBlocks.h"
#include "gameplay/customers/orders/OrdersTestSupport.h"

namespace orders_test {
namespace {

class KitchenArtTest : public OrdersTest {};

constexpr int kStreetsWithKitchens[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 24};

TEST_F(KitchenArtTest, EveryStreetWithAKitchenHasItsTable) {
  for (int street : kStreetsWithKitchens) {
    SCOPED_TRACE(street);
    const KitchenArt& art = KitchenArt::ForStreet(street);
    EXPECT_FALSE(art.empty());
    EXPECT_EQ(art.street(), street);
    EXPECT_NE(art.kitchen().find("KitchenManager"), std::string::npos) << art.kitchen();
    for (const std::string& field : art.Fields()) {
      const int count = art.Count(field);
      // One sprite, a dessert's three levels, or the four upgrade levels.
      EXPECT_TRUE(count == 1 || count == 3 || count == 4) << field << " has " << count;
      for (int i = 0; i < count; ++i) EXPECT_FALSE(art.Name(field, i).value_or("").empty()) << field << " " << i;
    }
  }
}

TEST_F(KitchenArtTest, AStreetWithoutATableHasNoArtAndSaysSo) {
  engine::LogCapture log;
  const KitchenArt& art = KitchenArt::ForStreet(22);
  EXPECT_TRUE(art.empty());
  EXPECT_FALSE(art.Name("plateSprites").has_value());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "KitchenArt/Street22"));
  // The callouts then keep their templates' art, with a warning.
  log.Clear();
  EXPECT_EQ(callouts::Art(22, "plateSprites", 1), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "street 22 has no plateSprites for level 1"));
}

TEST_F(KitchenArtTest, RecordsAndPointsAreReadByEntry) {
  const KitchenArt& tapas = KitchenArt::ForStreet(13);
  EXPECT_EQ(tapas.Count("cucumberFrescaManager.colaSprites"), 4);
  EXPECT_NE(tapas.Name("cucumberFrescaManager.colaSprites", 2, 0),
            tapas.Name("cucumberFrescaManager.colaSprites", 2, 1));
  EXPECT_FALSE(tapas.Name("cucumberFrescaManager.colaSprites", 2, 2).has_value());
  EXPECT_FALSE(tapas.Name("calamariSprites", 4).has_value());
  EXPECT_EQ(KitchenArt::ForStreet(4).Name("basePlateSprite"), "EmptyPlate");
  ASSERT_TRUE(KitchenArt::ForStreet(3).Point("hotChocklateShadowPos", 3).has_value());
  EXPECT_FALSE(KitchenArt::ForStreet(3).Point("hotChocklateShadowPos", 4).has_value());
}

// The parts a street's templates carry: its ingredient ids, and the plate,
// tray and pot parts named as the callout rules look for them.
std::vector<Part> PartsOfStreet(int street) {
  static constexpr std::array<std::array<int, 2>, 25> kIngredients{{
      {0, 6},     {10, 13},   {14, 19},   {22, 27}, {28, 34},  {35, 40},   {41, 50},   {51, 56},   {57, 65},
      {66, 75},   {76, 84},   {85, 89},   {90, 98}, {99, 107}, {108, 113}, {114, 123}, {124, 133}, {134, 138},
      {139, 148}, {151, 159}, {160, 164}, {0, -1},  {0, -1},   {0, -1},    {0, 6},
  }};
  std::vector<Part> parts;
  const auto& range = kIngredients[static_cast<size_t>(street)];
  for (int id = range[0]; id <= range[1]; ++id) parts.push_back({id, "part", true});
  for (const char* name : {"Plate", "ChipsPlate", "Tray", "Pot", "Soup", "KombuchaTea_Shadow", "SquareCakeBasePlate_M",
                           "RoundCakeBasePlate_M"})
    parts.push_back({-1, name, true});
  parts.push_back({-2, "Chopsticks", true});
  return parts;
}

TEST_F(KitchenArtTest, EveryOrderOfEveryStreetFindsItsArtAtEveryLevel) {
  for (int street : kStreetsWithKitchens) {
    SCOPED_TRACE(testing::Message() << "street " << street);
    TearDown();
    SetUp();
    BuildStreet(street);
    std::vector<int> products;
    for (int id = 0; id <= (street == 24 ? 28 : 992); ++id)
      if (street == 24 || callouts::StreetOfProduct(id) == street) products.push_back(id);
    std::vector<std::optional<int>> bases{std::nullopt};
    if (street == 1) bases = {7, 8, 9};
    if (street == 3) bases = {20, 21};

    for (const std::optional<int>& base : bases) {
      engine::GameObject* model = Template(0, 0, PartsOfStreet(street), base);
      handler->item.assign(130, engine::Ref<engine::GameObject>(model));
      for (int id : products) {
        model->GetComponent<ProductDetails>()->ID = id;
        for (int mode = 0; mode <= 4; ++mode) {
          upgrades->level = mode == 4 ? 0 : mode;
          Global::isSuperChefGameMode = mode == 4;
          engine::LogCapture log;
          for (engine::Transform* item : Order({id})) engine::DestroyImmediate(item->gameObject());
          for (const engine::LogMessage& m : log.messages()) {
            if (m.type != engine::LogType::Warning) continue;
            // A kitchen contract answering from its defaults (no kitchen in
            // this scene) is noted once a run; it is no missing art.
            if (m.text.find(" answered from its defaults ") != std::string::npos) continue;
            // A product the street has no callout for (its dessert, say) draws nothing.
            if (m.text.find("no order callout for product") != std::string::npos) continue;
            // The halwa, a dessert, has art for levels 0 to 2 only.
            if (street == 17 && mode == 3 && m.text.find("halwaDeliverySprite for level 3") != std::string::npos)
              continue;
            ADD_FAILURE() << "product " << id << ", level " << mode << ": " << m.text;
          }
        }
      }
      engine::DestroyImmediate(model);
    }
  }
}

}  // namespace
}  // namespace orders_test
