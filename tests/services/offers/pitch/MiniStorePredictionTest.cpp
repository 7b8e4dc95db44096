// The pack prediction's strip in the mini store as the store's views build
// it: opening the mini store for a shortfall of gems shows the catalogue's
// first gem pack above it, with the default price while the store has no
// prices; a combo shortfall shows the first combo pack; the strip's buy
// button asks the store for that pack. Shot at a wide and a tall screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "scenes/store/MiniStoreViews.h"
#include "services/offers/kit/OfferTestKit.h"
#include "services/offers/pitch/PackPrediction.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/ministore/MiniStoreScript.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"
#include "support/StreetShots.h"

#if defined(TARVELLO_HAVE_SDL_FONTS)
#include "engine/backends/sdl/SdlFontRasterizer.h"
#include "engine/render/Painter.h"
#endif

namespace {

using contracts::RewardDataType;
using store::catalogue::BundleData;
using store::catalogue::ComboBundleData;
using store::ministore::MiniStoreScript;

// Checks which catalogue pack the strip picks by opening the mini store on a small made-up
// catalogue of three gem packs and one combo. The pack's id doubles as its reward id, so the
// reward table must hold an entry of the same name for the amounts to be found. A test sets the
// shortfall in Global::packType and Global::amountNeeded before calling DisplayMiniStore, then
// steps the engine and looks the strip's objects up by name. Those globals, the registry and the
// mini store's own state outlive a test, so the fixture clears them around each one.
BundleData CataloguePack(const char* sku, const char* type, float price) {
  BundleData b;
  b.packType = type;
  b.skuId = sku;
  b.rewardId = sku;
  b.accessibleTo = "Both";
  b.defaultPrice = price;
  return b;
}

class MiniStorePredictionTest : public testing_support::EngineTest {
 protected:
  // Built from the bottom up: the registry is emptied before the catalogue's services go into it,
  // and the view is added last, when the purchase script, the rewards and the catalogue are in
  // place.
  void SetUp() override {
    EngineTest::SetUp();
    ::DependencyResolver::ResetForTests();
    MiniStoreScript::ResetForTests();
    store::catalogue::IAPDependency::Initialize();
    store::InAppPurchaseScript::InstallForRun(engine());
    // The fixture and the engine share this one table, so entries written after SetService are
    // seen by the store too.
    rewards = std::make_shared<offer_kit::RewardTable>();
    engine().SetService<contracts::Rewards>(rewards);
    rewards->table["gem100"] = {{RewardDataType::Gems, 100, "gem100", "", ""}};
    rewards->table["gem500"] = {{RewardDataType::Gems, 500, "gem500", "", ""}};
    rewards->table["gem1200"] = {{RewardDataType::Gems, 1200, "gem1200", "", ""}};
    // A combo's reward is a list, and the strip shows its coins and its gems in separate texts.
    rewards->table["combo1"] = {{RewardDataType::Coins, 2000, "combo1", "", ""},
                                {RewardDataType::Gems, 40, "combo1", "", ""}};
    store::catalogue::IapBundleData catalogue;
    catalogue.iapStoreData = {CataloguePack("gem100", "GemsPack", 0.99f), CataloguePack("gem500", "GemsPack", 4.99f),
                              CataloguePack("gem1200", "GemsPack", 9.99f)};
    ComboBundleData combo;
    // Assigns only the base part; the fields ComboBundleData adds keep their defaults.
    static_cast<BundleData&>(combo) = CataloguePack("combo1", "Combo", 2.99f);
    catalogue.comboPackData = {combo};
    // Done before the handover, so the handler is given the converted catalogue.
    catalogue.ConvertBundleData();
    store::catalogue::IAPDependency::IAPDataHandler()->set_bundleData(catalogue);
    storescene::AddMiniStoreView(nullptr);
#if defined(TARVELLO_HAVE_SDL_FONTS)
    auto fonts = std::make_shared<engine::SdlFontRasterizer>();
    // Without any font found the painter is left as it was, and the tests still run, since they
    // read the texts and not the pixels.
    if (!fonts->faces().empty()) engine::Painter::SetFontRasterizer(fonts);
#endif
  }
  void TearDown() override {
#if defined(TARVELLO_HAVE_SDL_FONTS)
    engine::Painter::SetFontRasterizer(nullptr);
#endif
    MiniStoreScript::ResetForTests();
    ::DependencyResolver::ResetForTests();
    // Both tests choose a pack type and an amount; the values put back here keep them from leaking
    // into other tests.
    Global::packType = PackType::CoinsPack;
    Global::amountNeeded = 0;
    EngineTest::TearDown();
  }
  // Takes the first object of that name that carries a Text. The fallback keeps a missing object
  // distinct from a text that is merely blank.
  static std::string TextOf(engine::GameObject* parent, const char* name) {
    for (engine::Transform* t : parent->GetComponentsInChildren<engine::Transform>(true))
      if (t->gameObject()->name() == name)
        if (auto* text = t->gameObject()->GetComponent<engine::ui::Text>()) return text->text();
    return "<none>";
  }
  // False covers two cases, an object that is not found and one that is hidden itself or through a
  // parent.
  static bool Shown(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go && go->activeInHierarchy();
  }
  std::shared_ptr<offer_kit::RewardTable> rewards;
};

TEST_F(MiniStorePredictionTest, AGemShortfallShowsTheFirstGemPackAboveIt) {
  Global::packType = PackType::GemsPack;
  // 100 falls short of 450, and 500 is the first that covers it; 1200 would too but comes later.
  Global::amountNeeded = 450;
  MiniStoreScript* mini = MiniStoreScript::instance();
  ASSERT_NE(mini, nullptr);
  mini->DisplayMiniStore();
  Step(2);
  ASSERT_TRUE(Shown("PackPrediction"));
  EXPECT_TRUE(Shown("PackPredictionPack"));
  EXPECT_FALSE(Shown("PackPredictionCombo"));
  EXPECT_FALSE(Shown("PackPredictionLoading"));
  engine::GameObject* pack = engine::GameObject::Find("PackPredictionPack");
  EXPECT_EQ(TextOf(pack, "Value"), "500");
  EXPECT_EQ(TextOf(pack, "Price"), "$4.99");
  auto* panel = engine::GameObject::Find("PackPrediction")->GetComponent<offers::pitch::PackPrediction>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->skuName, "gem500");

  streetshots::Shots shots("ministore-prediction");
  // The size is set before stepping, so the layout has frames to settle in before the shot is
  // taken.
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{600, 800}}) {
    engine::Screen::SetSize(width, height);
    Step(2);
    shots.Shoot("ministore-prediction-" + std::to_string(width) + "x" + std::to_string(height));
  }
  // Back to the wide size, so the second half of the test does not run on the tall layout.
  engine::Screen::SetSize(1280, 720);

  // Closed and opened for a combo shortfall: the combo pack, no single pack.
  mini->DisableMiniStore(false);
  Step(1);
  // The amount is still 450 here. Only the type changes, and the single combo is shown although it
  // holds 40 gems.
  Global::packType = PackType::Combo;
  mini->DisplayMiniStore();
  Step(2);
  EXPECT_TRUE(Shown("PackPredictionCombo"));
  EXPECT_FALSE(Shown("PackPredictionPack"));
  engine::GameObject* combo = engine::GameObject::Find("PackPredictionCombo");
  EXPECT_EQ(TextOf(combo, "CoinValue"), "2000");
  EXPECT_EQ(TextOf(combo, "GemValue"), "40");
  // The pointer was taken before the store was closed, so the same component must have swapped
  // gem500 for the combo.
  EXPECT_EQ(panel->skuName, "combo1");
}

// The catalogue has no pack of type CoinsPack. The combo does contain 2000 coins, but its type is
// Combo, so it must not be offered for a coin shortfall.
TEST_F(MiniStorePredictionTest, WithoutAPackOfTheTypeTheLoaderStays) {
  Global::packType = PackType::CoinsPack;
  Global::amountNeeded = 100;
  MiniStoreScript::instance()->DisplayMiniStore();
  Step(2);
  EXPECT_TRUE(Shown("PackPredictionLoading"));
  EXPECT_FALSE(Shown("PackPredictionPack"));
  // No product may be named while the loader shows, or the strip would hold a pack that the player
  // cannot see.
  EXPECT_TRUE(
      engine::GameObject::Find("PackPrediction")->GetComponent<offers::pitch::PackPrediction>()->skuName.empty());
}

}  // namespace
