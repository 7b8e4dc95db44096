// The sandwich street's grill: the layer key picks and stacks the layers, the
// grill cooks and burns every layer, and the reset empties the stack.

#include <gtest/gtest.h>

#include "PanTestFixture.h"
#include "contracts/kitchens/SandwichKitchen.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/composition/CompositionLinks.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/level/sprites/SandwichKitchenManagerSprites.h"

namespace pantest {
namespace {

// Grills a layered sandwich on the fixture's own item stack and checks which layers show, where
// they sit and how their sprites change as they cook and burn. A comma-separated key of layer ids
// goes through Grill to StartSandwichGrill; frames then move the stack from raw to cooked to
// burnt, and the reset empties it. Sprites come from this kitchen component and offsets from the
// Layout service, both put in place before the grill is made. The ProductManager flags, not the
// item's name, tell the tests when a stage has ended.
class SandwichKitchen : public SandwichKitchenManagerSprites {
  TRV_COMPONENT(SandwichKitchen, "pantest.SandwichKitchen")
};

// Stands in for the street's layout. The offsets differ for each layer, so a position shows which
// entries were added up, and the grey colour can be told apart from plain white.
struct Layout : contracts::SandwichKitchen {
  bool Present() override { return true; }
  std::vector<float> x{10, 11, 12, 13, 14, 15, 16, 17};
  std::vector<float> y{1, 2, 3, 4, 5, 6, 7, 8};
  const std::vector<float>& sandwich_Item_OffsetForX() override { return x; }
  const std::vector<float>& sandwich_Item_OffsetForY() override { return y; }
  engine::Transform* itemPositionLayer1(int) override { return nullptr; }
  engine::Color normalColor() override { return {0.5f, 0.5f, 0.5f, 1}; }
};

// Layer ids in child order: the bottom bread, then bread to onion.
constexpr int kLayerIds[] = {-1, 28, 29, 30, 31, 32, 33, 34};

class SandwichGrillTest : public PanTest {
 protected:
  void SetUp() override {
    PanTest::SetUp();
    Global::cityID = FryingPanDetails::kSandwichStreet;
    auto layout = std::make_shared<Layout>();
    engine().SetService<contracts::SandwichKitchen>(layout);
    kitchen = engine::GameObject::Create("SandwichKitchen")->AddComponent<SandwichKitchen>();
    // Gives a table four named pictures, one for each level. Just the bread, cheese and ham tables
    // are filled, as the keys used below hold no other ids.
    auto fill = [this](std::vector<engine::SpritePtr>& table, const std::string& name) {
      for (int level = 0; level < 4; ++level) table.push_back(stations.Art(name + "_" + std::to_string(level)));
    };
    fill(kitchen->downBreadSprites, "DownBread");
    fill(kitchen->breadSprites, "Bread");
    fill(kitchen->cheeseSprites, "Cheese");
    fill(kitchen->hamSprites, "Ham");
    fill(kitchen->downBreadSpritesCooked, "DownBreadCooked");
    fill(kitchen->breadSpritesCooked, "BreadCooked");
    fill(kitchen->cheeseSpritesCooked, "CheeseCooked");
    fill(kitchen->hamSpritesCooked, "HamCooked");
    // No burnt table is filled for the top bread, because it is expected to take its burnt look
    // from this one.
    fill(kitchen->downBreadSpritesBurnt, "DownBreadBurnt");
    fill(kitchen->cheeseSpritesBurnt, "CheeseBurnt");
    fill(kitchen->hamSpritesBurnt, "HamBurnt");
    // The ids follow the ingredient index: 28 + 0 is bread at level 2, 28 + 1 cheese at level 1
    // and 28 + 5 ham at level 3.
    upgrades->SetIngredient(4, 0, 2);
    upgrades->SetIngredient(4, 1, 1);
    upgrades->SetIngredient(4, 5, 3);
    upgrades->SetAppliance(4, 1, 0, {2});

    grill = MakePan(0);
    // This stack replaces the station's plain item once it is assigned to the grill below.
    // ItemName and TicksUntilRenamed still look at the station's item, so they are of no use here.
    stack = appliancekit::StationBuilder::Sprite("Item", station.slot);
    // Starts disabled so that the grilling test can see cooking turn it on.
    stack->AddComponent<engine::BoxCollider>()->set_enabled(false);
    plate = stack->AddComponent<ProductManager>();
    // Children are added in the order of kLayerIds, so an index into layers is also the child
    // index and the index into the offset lists.
    for (int id : kLayerIds) {
      engine::GameObject* layer = appliancekit::StationBuilder::Sprite("Layer" + std::to_string(id), stack);
      layer->AddComponent<IngredientDetails>()->ID = id;
      layer->SetActive(false);
      layers.push_back(layer);
    }
    stack->SetActive(false);
    grill->item = stack->transform();
  }

  engine::SpritePtr LayerSprite(int child) const {
    return layers[child]->GetComponent<engine::SpriteRenderer>()->sprite();
  }
  // MakePan leaves the component disabled, so it is enabled first, as PutOn does for the other
  // streets.
  void Grill(const std::string& key) {
    grill->set_enabled(true);
    grill->StartSandwichGrill(key);
  }
  // Steps one-second frames and tests the condition after each one. It returns the number of
  // frames needed, or -1 after 30, which fails the comparisons against a tick count.
  int TicksUntil(const std::function<bool()>& done) {
    for (int i = 1; i <= 30; ++i) {
      Frame(1.0f);
      if (done()) return i;
    }
    return -1;
  }

  SandwichKitchen* kitchen = nullptr;
  FryingPanDetails* grill = nullptr;
  engine::GameObject* stack = nullptr;
  ProductManager* plate = nullptr;
  std::vector<engine::GameObject*> layers;
};

TEST_F(SandwichGrillTest, TheKeyShowsItsLayersAndTheBottomBreadStackedFromTheTop) {
  Grill("28,29,33,");
  EXPECT_EQ(sound.Count(SoundState::SFX_FRY_SANDWICH), 1);
  EXPECT_FALSE(station.collider->enabled());
  EXPECT_TRUE(Shown(stack));
  EXPECT_EQ(grill->spriteKeyForSandwich, "28,29,33,");
  // Ids 28, 29 and 33 are children 1, 2 and 6. Child 0, the bottom bread with id -1, shows without
  // being named in the key.
  const bool shown[] = {true, true, true, false, false, false, true, false};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Shown(layers[i]), shown[i]) << "layer " << kLayerIds[i];
  EXPECT_EQ(LayerSprite(0), kitchen->downBreadSprites[2]);
  EXPECT_EQ(LayerSprite(1), kitchen->breadSprites[2]);
  EXPECT_EQ(LayerSprite(2), kitchen->cheeseSprites[1]);
  EXPECT_EQ(LayerSprite(6), kitchen->hamSprites[3]);
  EXPECT_EQ(layers[6]->GetComponent<engine::SpriteRenderer>()->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  // Each shown layer sits on those with a higher index.
  const struct {
    int child;
    engine::Vector3 at;
  } stacked[] = {{6, {16, 7, 0}}, {2, {12, 10, 0}}, {1, {11, 12, 0}}, {0, {10, 13, 0}}};
  for (const auto& s : stacked) EXPECT_EQ(layers[s.child]->transform()->localPosition(), s.at) << s.child;
}

TEST_F(SandwichGrillTest, GrillingCooksEveryLayerAndBurningUsesTheFirstBurntLook) {
  plate->productID = Products::BCHTAOL;
  Grill("28,29,33,");
  ASSERT_EQ(TicksUntil([this] { return plate->isItemPrepared; }), 2);
  EXPECT_TRUE(plate->isSandwichBurned) << "the kitchen's pick-up test reads either flag";
  EXPECT_TRUE(stack->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_EQ(LayerSprite(0), kitchen->downBreadSpritesCooked[2]);
  EXPECT_EQ(LayerSprite(2), kitchen->cheeseSpritesCooked[1]);
  EXPECT_EQ(LayerSprite(6), kitchen->hamSpritesCooked[3]);
  EXPECT_TRUE(Global::isMainDishMadeInKitchen);
  EXPECT_TRUE(Global::isSandwichMadewithAllIngredients);
  EXPECT_TRUE(calls.Has("missions"));
  EXPECT_TRUE(Shown(station.fried->gameObject()));

  // Burning clears isItemPrepared again, which is how the end of the second stage is seen.
  ASSERT_EQ(TicksUntil([this] { return !plate->isItemPrepared; }), Global::dishBurnTime);
  // Burnt looks use entry 0 whatever the level, whereas the cooked ones above followed levels 2, 1
  // and 3.
  EXPECT_EQ(LayerSprite(0), kitchen->downBreadSpritesBurnt[0]);
  EXPECT_EQ(LayerSprite(1), kitchen->downBreadSpritesBurnt[0]) << "the top bread burns like the bottom one";
  EXPECT_EQ(LayerSprite(2), kitchen->cheeseSpritesBurnt[0]);
  EXPECT_EQ(LayerSprite(6), kitchen->hamSpritesBurnt[0]);
  EXPECT_EQ(sound.Count(SoundState::SFX_CAKE_BURNT), 1);
  EXPECT_EQ(sound.Count(SoundState::SFX_BURNT), 0);
  EXPECT_EQ(Global::totalNoOfDishesBurned(), 1);
  EXPECT_FALSE(grill->isItemBurnt) << "no burnt-meal count for a sandwich";
}

TEST_F(SandwichGrillTest, ThePutAwayResetEmptiesTheStack) {
  Grill("28,29,");
  ASSERT_EQ(TicksUntil([this] { return plate->isItemPrepared; }), 2);
  grill->ResetAfterPuttingInRightPlace();
  EXPECT_FALSE(Shown(stack));
  EXPECT_EQ(stack->name(), "Item");
  EXPECT_TRUE(grill->spriteKeyForSandwich.empty());
  EXPECT_TRUE(station.collider->enabled());
  EXPECT_FALSE(stack->GetComponent<engine::BoxCollider>()->enabled());
  for (engine::GameObject* layer : layers) {
    EXPECT_FALSE(Shown(layer));
    // The layers are hidden by deactivating their objects while the renderers stay enabled, so
    // activating a layer is enough to show it in the next sandwich.
    EXPECT_TRUE(layer->GetComponent<engine::SpriteRenderer>()->enabled());
  }
  EXPECT_FALSE(grill->enabled());
}

}  // namespace
}  // namespace pantest
