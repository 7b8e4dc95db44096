// The words on the web shop's screens and on the store's pack cards come from
// the packaged text table in every language the settings offer, and each fits
// its box (shrunk or wrapped, never cut off): a key missing from the table
// shows the key itself, an English literal shows in every language.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/localisation/Localization.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "scenes/store/PackSlotViews.h"
#include "scenes/webshop/WebShopScenes.h"
#include "services/store/slots/PackSlots.h"
#include "support/ViewTestSupport.h"

namespace viewtest {
namespace {

class WebShopTextsTest : public ViewTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override { SetUpIn(GetParam()); }

  // The web shop's three screens as the bundle's templates make them, and
  // the store's three pack cards, all in the test's scene.
  static void BuildTheScreens() {
    webshopscene::RegisterWebShopTemplates();
    engine::Engine& engine = engine::Engine::Current();
    for (std::string_view name : {webshopscene::kRewardScreenTemplate, webshopscene::kLoginRequiredTemplate,
                                  webshopscene::kStoreSlotTemplate}) {
      engine::GameObject* screen = engine.PrefabTemplate(name);
      ASSERT_NE(screen, nullptr) << name;
      engine::Instantiate(screen);
    }
    engine::Transform* section = engine::GameObject::Create("StorePacks")->transform();
    storescene::BuildPackSlot(section);
    storescene::BuildComboSlot(section);
    storescene::BuildSpecialSlot(section);
  }
};

TEST_P(WebShopTextsTest, EveryTextIsInTheTableAndFitsItsBox) {
  BuildTheScreens();
  Step();
  const std::vector<std::string> keys = LocalisedKeys();
  for (const char* key : {"webShopTitle", "webShopLoginMessage", "storeMostPopular", "storeBestValue"})
    EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key << " is not on the screens";
  for (const std::string& key : keys) {
    if (key.empty()) continue;  // a label whose text the code sets (the buy buttons' prices)
    SCOPED_TRACE(key);
    EXPECT_TRUE(Localization::Exists(key));
    EXPECT_NE(Localization::Get(key), key) << "the label shows its key";
  }
  if (!hasFont()) GTEST_SKIP() << "no font back end: texts measure as empty";
  EXPECT_GT(ExpectLocalisedLabelsFit(), 8);
}

INSTANTIATE_TEST_SUITE_P(Languages, WebShopTextsTest, ::testing::ValuesIn(TableLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace viewtest
