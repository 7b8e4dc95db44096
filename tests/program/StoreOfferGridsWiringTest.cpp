// The store screen's own special-offer grid in the running program, against
// the local back end serving the game's remote values and the platform
// store's stand-in scripted to sell: while the Chinese New Year offer runs
// its sixth day, the store's full view shows a paying player the
// anniversary combo with its purchases left and the day's anniversary packs;
// a pack bought there is paid once through the store's purchase road, and
// the combo bought counts its purchases down. The grid is shot on a wide and
// a tall screen in English and in Arabic ($TARVELLO_SCREENSHOT_DIR keeps the
// shots).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/localisation/Localization.h"
#include "contracts/Store.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Text.h"
#include "platform/store/StoreClient.h"
#include "program/PlayerTaps.h"
#include "program/ProgramWithBackend.h"
#include "program/ScreenTexts.h"
#include "services/liveops/sheets/ServerDataConfigHandler.h"
#include "services/offers/seasonal/SeasonalOffers.h"
#include "services/session/SessionHandler.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/offers/OfferStack.h"
#include "services/store/offers/ServerOffers.h"
#include "services/store/purchasing/Purchaser.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/StreetShots.h"

namespace {

using programtest::kFrame;

constexpr const char* kCombo = "combo_pack_pu_anniversary_offer";
constexpr const char* kCoinPack = "coin_pack4_pu_anniversary_offer";

class StoreOfferGridsWiringTest : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest>,
                                  public ::testing::WithParamInterface<const char*> {
 protected:
  StoreOfferGridsWiringTest()
      : WithPlayerTaps("store-offer-grids", "StoreOfferGrids#1",
                       {{platform::store::kScriptVariable, "init=ok;buy=succeed"}}) {}
  void SetUp() override {
    platform::store::ResetForTests();
    for (const char* file : {"Store/Products.json", "RemoteConfig/RemoteConfigValues.json"}) {
      const std::filesystem::path to = data_.path() + "/" + file;
      std::filesystem::create_directories(to.parent_path());
      std::filesystem::copy_file(engine::Paths::assetsPath() + "/content/" + file, to,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    ProgramWithBackendTest::SetUp();
    programtest::ReturningPastaPlayer(2, 3, 6);
    Global::set_IsDemoLevelCompleted(true);
    Global::set_oldLanguageSelected(GetParam());
    Localization::set_language(GetParam());
  }
  void TearDown() override {
    SessionHandler::isServerTimeFetched = false;
    ProgramWithBackendTest::TearDown();
    platform::store::ResetForTests();
    Localization::set_language("English");
    Global::set_oldLanguageSelected("English");
  }

  static store::offers::OfferStack* Tile(const std::string& sku) {
    engine::GameObject* go = engine::GameObject::Find("OfferTile_" + sku);
    return go ? go->GetComponent<store::offers::OfferStack>() : nullptr;
  }
  static std::string Text(const engine::Ref<engine::ui::Text>& text) { return text ? text->text() : "(none)"; }
  // The named button comes to be tapped; the offer's own popup, which opens
  // by itself once its day runs, is closed on the way as a player does.
  bool Reach(const std::string& name, int frames = 600) {
    return StepUntil(
        [this, &name] {
          if (Find("chineseCloseButton")) Tap("chineseCloseButton");
          return Find(name) != nullptr;
        },
        frames, kFrame, true);
  }
  // A tap on `button` that leads to `next`; a tap the offer's popup took as
  // it opened is made again, as a player taps again.
  bool TapOn(const std::string& button, const std::string& next) {
    for (int tries = 0; tries < 3; ++tries) {
      if (!Reach(button, 300)) return false;
      Tap(button);
      if (Reach(next, 90)) return true;
    }
    return false;
  }
  static std::string Listed() {
    std::string names;
    for (const autoplay::Tappable& t : autoplay::VisibleTappables()) names += t.path + "; ";
    return names;
  }
};

TEST_P(StoreOfferGridsWiringTest, TheSeasonalDaysPacksShowInTheStoreAndAreEachPaidOnce) {
  ASSERT_TRUE(ReachTheMenus());
  streetshots::Shots shots("store-offer-grids");
  ASSERT_TRUE(StepUntil([] { return Global::isChineseOfferEnabledOnServer; }, 600, kFrame, true))
      << "the windows' record never reached the seasonal offers";
  // A paying player past the starter pack, on the offer's sixth day.
  PlayerExperience::set_PL(10);
  Global::set_noOfPurchasesDone(1);
  liveops::sheets::ServerDataConfigHandler::set_IsStarterPackExpired(true);
  store::InAppPurchaseScript::set_OfferBuyCount(0);
  SessionHandler* session = SessionHandler::instance();
  ASSERT_NE(session, nullptr);
  SessionHandler::isServerTimeFetched = true;
  session->currentTimeFromServerViaTimestamp = engine::DateTime(2027, 2, 11, 12, 0, 0);
  ASSERT_EQ(offers::seasonal::SeasonalOffers::Instance()->chinese.DayNow(), 5);
  ASSERT_TRUE(StepUntil([] { return store::Purchaser::Instance() && store::Purchaser::Instance()->IsInitialized(); },
                        600, kFrame, true));

  // The store's full view holds the grid.
  ASSERT_TRUE(TapOn("CoinPlusButton", "StoreMoreButton")) << "no store: " << Listed();
  ASSERT_TRUE(TapOn("StoreMoreButton", std::string("OfferTileBuy_") + kCombo))
      << "no anniversary combo in the store: " << Listed();
  store::offers::OfferStack* combo = Tile(kCombo);
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(Text(combo->offerLimit), "10");
  EXPECT_EQ(Text(combo->offerLimitMaximum), "/10");
  EXPECT_EQ(Text(combo->coinAmountText), "400,000");
  EXPECT_EQ(Text(combo->gemAmountText), "3,000");
  store::offers::ServerOffers* offers = store::offers::ServerOffers::Instance();
  ASSERT_NE(offers, nullptr);
  const int dayPacks = store::offers::ServerOffers::seasonalStoreOnlyPacks(5, contracts::TypeOfPayer::Payer);
  ASSERT_GT(dayPacks, 0) << "the offer's sixth day sells no store-only packs";
  EXPECT_EQ(offers->screenTiles.size(), static_cast<size_t>(1 + std::min(dayPacks, 4)))
      << "the combo and the day's store-only packs";
  const std::string coinBuy = std::string("OfferTileBuy_") + kCoinPack;
  // At a desktop's and a phone's shape, the offer's own popup closed first
  // whenever it opened meanwhile.
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{600, 800}}) {
    engine::Screen::SetSize(width, height);
    Frames(2);
    for (const std::string& button : {std::string("StoreCloseButton"), coinBuy, std::string("OfferTileBuy_") + kCombo})
      EXPECT_TRUE(Reach(button, 60)) << button << " is covered or off the screen at " << width << "x" << height;
    // Each tile's rows read apart: the combo's time left and its purchases
    // left were drawn over each other.
    const std::vector<programtest::SeenText> unreadable = programtest::UnreadableTexts();
    EXPECT_TRUE(unreadable.empty()) << programtest::Listed(unreadable);
    const std::vector<programtest::SeenText> cut = programtest::CutOrCoveredTexts(
        engine::GameObject::Find("StoreScreen"), {static_cast<float>(width), static_cast<float>(height)});
    EXPECT_TRUE(cut.empty()) << "at " << width << "x" << height << ":" << programtest::Listed(cut);
    shots.Shoot(std::string("store-seasonal-grid-") + GetParam() + "-" + std::to_string(width) + "x" +
                std::to_string(height));
  }
  engine::Screen::SetSize(1280, 720);
  Frames(2);
  EXPECT_NE(Text(Tile(kCoinPack)->buyPrice), "$") << "the store's price never reached the tile";

  // A day pack bought there: paid once.
  const int coins = GameManagerWallet::TC();
  ASSERT_TRUE(Reach(coinBuy, 300)) << Listed();
  Tap(coinBuy);
  ASSERT_TRUE(StepUntil([coins] { return GameManagerWallet::TC() >= coins + 300000; }, 3000, kFrame, true))
      << "the anniversary coin pack was not paid";
  StepUntil([] { return false; }, 60, kFrame, true);
  EXPECT_EQ(GameManagerWallet::TC(), coins + 300000) << "paid more or less than once";

  // The combo bought: paid once; each of the offer's purchases counts
  // against the combo's limit.
  const int gems = GameManagerWallet::TG();
  ASSERT_TRUE(Reach(std::string("OfferTileBuy_") + kCombo, 300)) << Listed();
  Tap(std::string("OfferTileBuy_") + kCombo);
  ASSERT_TRUE(StepUntil([gems] { return GameManagerWallet::TG() >= gems + 3000; }, 3000, kFrame, true))
      << "the anniversary combo was not paid";
  StepUntil([] { return false; }, 60, kFrame, true);
  EXPECT_EQ(GameManagerWallet::TG(), gems + 3000) << "paid more or less than once";
  EXPECT_EQ(store::InAppPurchaseScript::OfferBuyCount(), 2);
  ASSERT_NE(Tile(kCombo), nullptr);
  EXPECT_EQ(Text(Tile(kCombo)->offerLimit), "8");
  EXPECT_TRUE(Reach("StoreCloseButton", 300)) << "the store cannot be left after the purchases";
}

INSTANTIATE_TEST_SUITE_P(Languages, StoreOfferGridsWiringTest, ::testing::Values("English", "Arabic"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

}  // namespace
