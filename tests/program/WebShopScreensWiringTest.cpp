// The web shop's screens in the running program, against the local back end
// as the content server: with the feature on (the orders' side stood in by a
// small answer of its own), the city map's bundle check through the Store
// object fetches "xsollabundle", the handler the registry hands out is the
// web shop's, the popup queue holds the reward screen's entry, the screen
// opened through the Store object lists the rewards, and its claim button
// closes it. The screen is shot on a wide and a tall screen
// ($TARVELLO_SCREENSHOT_DIR keeps the shots).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/popups/PopUp.h"
#include "autoplay/Journey.h"
#include "content/paths/AwsConstants.h"
#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "program/PlayerTaps.h"
#include "program/ProgramWithBackend.h"
#include "services/store/webshopui/WebShopGame.h"
#include "services/store/webshopui/XsollaBundleHandler.h"
#include "state/global/Global.h"
#include "support/StreetShots.h"

namespace {

namespace ws = store::webshopui;
using programtest::kFrame;

// The orders' side: the feature on, two granted orders' rewards to show.
class OrdersSide : public ws::NoWebShopGame {
 public:
  ws::XsollaScreenRecord Record() override {
    ws::XsollaScreenRecord record;
    record.enableFeature = true;
    record.siteUrl = "https://shop.example/tarvello";
    return record;
  }
  bool IsFeatureActive() override { return true; }
  std::vector<contracts::RewardsData> GetRewardsToDisplay() override {
    contracts::RewardsData gems, coins;
    gems.rewardType = contracts::RewardDataType::Gems;
    gems.rewardValue = 500;
    coins.rewardType = contracts::RewardDataType::Coins;
    coins.rewardValue = 20000;
    return std::exchange(rewards, {}).empty() ? std::vector<contracts::RewardsData>{}
                                              : std::vector<contracts::RewardsData>{gems, coins};
  }
  std::vector<int> rewards = {1};
};

class WebShopScreensWiringTest : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest> {
 protected:
  WebShopScreensWiringTest() : WithPlayerTaps("webshop-screens-wiring", "WebShopWiringPassword#1") {
    std::filesystem::create_directories(data_.path() + "/EventAssets");
    std::filesystem::copy(engine::Paths::assetsPath() + "/content/EventAssets/Xsolla",
                          data_.path() + "/EventAssets/Xsolla", std::filesystem::copy_options::recursive);
  }
  void SetUp() override {
    ProgramWithBackendTest::SetUp();
    programtest::ReturningPastaPlayer(2, 3, 6);
    Global::set_IsDemoLevelCompleted(true);
  }
  void TearDown() override {
    ws::SetWebShopGame(nullptr);
    ProgramWithBackendTest::TearDown();
    ::unsetenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
  }
};

TEST_F(WebShopScreensWiringTest, TheCityMapsCheckFetchesTheBundleAndTheRewardScreenOpensAndClaims) {
  ASSERT_TRUE(ReachTheMenus());
  streetshots::Shots shots("webshop");
  auto handler = ws::XsollaBundleHandler::Resolve();
  ASSERT_TRUE(handler) << "the registry still hands out the stand-in";
  EXPECT_EQ(std::dynamic_pointer_cast<ws::XsollaBundleHandler>(
                Corvane::Tarvello::Dependepncy::DataDependencies::XsollaBundleHandler()),
            handler);

  // Switched off (nothing installed for the orders yet): nothing is fetched.
  contracts::Store& shop = contracts::Get<contracts::Store>();
  shop.CheckForXsollaBundle();
  Frames(10);
  EXPECT_FALSE(handler->IsBundleLoaded());

  ws::SetWebShopGame(std::make_shared<OrdersSide>());
  ::setenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable, server_->baseUrl().c_str(), 1);
  Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
  shop.CheckForXsollaBundle();
  ASSERT_TRUE(StepUntil([&] { return handler->IsBundleLoaded(); }, 1200, kFrame, true))
      << "the bundle was not fetched and opened";
  EXPECT_TRUE(engine::File::Exists(engine::Paths::persistentDataPath() + "/Xsolla/EventAssets/xsollabundle"));
  const std::vector<PopUp*> entries = shop.GetXsollaPopUpForAutoPopup();
  ASSERT_EQ(entries.size(), 1u) << "the reward screen was not handed to the popup queue";
  EXPECT_EQ(entries[0]->popUpName, PopupItemList::XsollaRewardScreen);

  shop.ShowXsollaPopup(contracts::XsollaPopup::RewardScreen);
  Frames(2);
  ASSERT_TRUE(programtest::Shown("XsollaRewardScreen"));
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{600, 800}}) {
    engine::Screen::SetSize(width, height);
    Frames(2);
    EXPECT_TRUE(Find("ClaimButton")) << "the claim button is covered or off the screen at " << width << "x" << height;
    shots.Shoot("webshop-reward-" + std::to_string(width) + "x" + std::to_string(height));
  }
  engine::Screen::SetSize(1280, 720);
  Frames(2);
  Tap("ClaimButton");
  ASSERT_TRUE(StepUntil([] { return !programtest::Shown("XsollaRewardScreen"); }, 600, kFrame, true))
      << "the claim did not close the screen";
  EXPECT_FALSE(shop.WebShopOnBack()) << "nothing of the web shop is left for the back key";
}

}  // namespace
