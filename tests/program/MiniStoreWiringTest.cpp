// The mini store and the street purchase in the running program, against the
// local back end and the platform store's stand-in scripted to sell: a player
// in a level who is short of gems for the extra-time offer gets the mini store
// over the level, buys a pack, is paid once the back end accepted the
// receipt, and the level goes on; a locked street offered for money on the
// city map is bought and unlocked. Both are shown wholly and uncovered on a
// wide and a tall screen, in English and in Arabic ($TARVELLO_SCREENSHOT_DIR
// keeps the shots).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/localisation/Localization.h"
#include "autoplay/Journey.h"
#include "autoplay/LevelRun.h"
#include "contracts/Contract.h"
#include "contracts/ExtraTimeBooster.h"
#include "contracts/Store.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/boosters/ExtraTimeBooster.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "platform/store/StoreClient.h"
#include "program/PlayerTaps.h"
#include "program/ProgramWithBackend.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/upgrades/refills/SpecialItems.h"
#include "services/store/street/IAPStreetData.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/StreetShots.h"

namespace {

using programtest::kFrame;

constexpr int kExtraTimePrice = 45;

class MiniStoreWiringTest : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest> {
 protected:
  MiniStoreWiringTest()
      : WithPlayerTaps("ministore-wiring", "MiniStoreWiringPassword#1",
                       {{platform::store::kScriptVariable, "init=ok;buy=succeed"}}) {}
  void SetUp() override {
    platform::store::ResetForTests();
    // The back end sells the game's own product list.
    std::filesystem::create_directories(data_.path() + "/Store");
    std::filesystem::copy_file(engine::Paths::assetsPath() + "/content/Store/Products.json",
                               data_.path() + "/Store/Products.json",
                               std::filesystem::copy_options::overwrite_existing);
    ProgramWithBackendTest::SetUp();
    programtest::ReturningPastaPlayer(2, 3, 4);
    Global::set_IsDemoLevelCompleted(true);
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    platform::store::ResetForTests();
  }

  static engine::GameObject* ExtraTimePopup() {
    return contracts::Get<contracts::ExtraTimeBooster>().boosterMainPopUp();
  }

  // Level 1 of the pasta street with its time run out below the first
  // target and the player `gems` short of the extra-time offer.
  // `whilePlaying` runs before the time runs out.
  void ShortOfGemsAtTheEndOfALevel(int gemsShort, const std::function<void()>& whilePlaying = {}) {
    programtest::ReturningPastaPlayer(2, 3, 4);
    Global::CatalogueKey(EtbFirebaseData::kPreferenceKey).SetString(R"({"enableFeature":true})");
    PlayingALevel();
    if (HasFatalFailure()) return;
    if (whilePlaying) whilePlaying();
    if (HasFatalFailure()) return;
    GameManagerWallet::set_TG(kExtraTimePrice - gemsShort);
    LevelEarnings::OfThisRun().SetOutright(1);
    LevelData::levelTimer = CustomerHandler::instance()->time - 0.5f;
    Frames(2);
    ASSERT_TRUE(programtest::Shown("ExtraTimeBoosterPopUp")) << "a lost level did not offer more time";
  }

  // Level 1 of the pasta street under way.
  void PlayingALevel() {
    autoplay::PrepareLevel({false, 1});
    engine::SceneManager::LoadScene("City1");
    bool playing = false;
    for (int i = 0; i < 400 && !playing; ++i) {
      Frames(1);
      GameManager* session = GameManager::instance();
      playing = session && session->gameObject()->activeInHierarchy() && GameManager::canGoInside;
    }
    ASSERT_TRUE(playing) << "play did not start on City1";
    Frames(4);
  }

  // The object's rect in screen pixels lies on the screen.
  static void ExpectOnScreen(engine::GameObject* go, int width, int height) {
    ASSERT_TRUE(go);
    engine::ui::UiModule::UpdateLayoutIfDue();
    engine::ui::Canvas* canvas = engine::ui::UiModule::NearestCanvas(go);
    const engine::Rect r = engine::ui::RectTransformUtility::ScreenBounds(engine::ui::RectTransform::Of(go),
                                                                          canvas ? canvas->eventCamera() : nullptr);
    const engine::Rect screen(0, 0, static_cast<float>(width), static_cast<float>(height));
    EXPECT_TRUE(screen.Contains({r.xMin(), r.yMin()}) && screen.Contains({r.xMax(), r.yMax()}))
        << go->name() << " runs off the screen";
  }
};

TEST_F(MiniStoreWiringTest, ShortOfGemsInALevelTheMiniStoreSellsAPackAndTheLevelGoesOn) {
  ASSERT_TRUE(ReachTheMenus());
  // The time runs out below the first target: the extra-time offer, which
  // the player cannot pay.
  ShortOfGemsAtTheEndOfALevel(20);
  EXPECT_FALSE(programtest::Shown("MiniStore")) << "the mini store is made when first shown";
  Tap("BuyButton");
  ASSERT_TRUE(contracts::Get<contracts::Store>().IsMiniStoreShown()) << "short of gems, no mini store";
  EXPECT_TRUE(programtest::Shown("MiniStore"));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the level runs on under the mini store";

  const int gems = GameManagerWallet::TG();
  // What the pack's tap and its payment report, and what the purchase
  // report reads at the moment it goes out.
  std::vector<std::string> sent;
  std::vector<std::string> clicks;
  std::string pitchResult, paidSku, paidGems;
  const int listener = engine::Log::Subscribe([&](const engine::LogMessage& m) {
    const std::string::size_type at = m.text.find("EventName: ");
    if (at != std::string::npos) sent.push_back(m.text.substr(at + 11));
    if (m.text.rfind("EnableFirebaseAnalytics: ", 0) == 0) clicks.push_back(Global::ui_button_click.value_or(""));
    if (m.text.find("EventName: pitch_action_taken") != std::string::npos) {
      pitchResult = Global::pitchResult;
      paidSku = Global::skuOfProduct;
      paidGems = Global::pcSourced;
    }
  });
  Tap("MiniStoreBuy_combo_pack_cms_5");
  const bool ended =
      StepUntil([] { return !contracts::Get<contracts::Store>().IsMiniStoreShown(); }, 3000, kFrame, true);
  engine::Log::Unsubscribe(listener);
  ASSERT_TRUE(ended) << "the purchase did not end";
  for (const char* event :
       {"iap_gp_transaction_initated", "iap_dia_iap_tapped", "store_iap_cta_tapped", "pitch_action_taken"})
    EXPECT_THAT(sent, ::testing::Contains(event)) << "the mini store's pack did not report " << event;
  EXPECT_THAT(clicks, ::testing::Contains("IAPMinistore")) << "the tap's button click was not reported";
  EXPECT_EQ(pitchResult, "Purchase Successful");
  EXPECT_EQ(paidSku, "combo_pack_cms_5");
  EXPECT_EQ(paidGems, "25") << "the purchase report carries another pack's gems";
  EXPECT_EQ(GameManagerWallet::TG(), gems + 25) << "the pack's gems";
  EXPECT_FALSE(programtest::Shown("PurchaseLoadingScreen"));
  StepUntil([] { return false; }, 20, kFrame, true);
  EXPECT_EQ(GameManagerWallet::TG(), gems + 25) << "paid once";

  // Now the player can pay: more time, and the level goes on.
  ASSERT_TRUE(programtest::Shown("ExtraTimeBoosterPopUp"));
  Tap("BuyButton");
  EXPECT_FALSE(engine::ShownInHierarchy(ExtraTimePopup()));
  EXPECT_TRUE(GameManager::canGoInside) << "play did not go on";
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(GameManagerWallet::TG(), gems + 25 - kExtraTimePrice);
}

// The level's time runs out while the cheesecake refill popup is up and the
// player is short of gems for more time: the mini store takes the place of
// the refill popup, which stayed open behind it and was back when the mini
// store closed.
TEST_F(MiniStoreWiringTest, TheMiniStoreTakesThePlaceOfAnOpenRefillPopup) {
  ASSERT_TRUE(ReachTheMenus());
  ShortOfGemsAtTheEndOfALevel(20, [] {
    const SpecialItemStreet* tray = SpecialItemStreet::For(1);
    ASSERT_NE(tray, nullptr);
    tray->set_count(0);
    SpecialItems::EnableRefillPopupForSpecialItem2();
    ASSERT_TRUE(programtest::Shown("Refill_Popup"));
  });
  if (HasFatalFailure()) return;
  ASSERT_TRUE(programtest::Shown("Refill_Popup")) << "the time-out closed the refill popup itself";
  Tap("BuyButton");
  ASSERT_TRUE(contracts::Get<contracts::Store>().IsMiniStoreShown()) << "short of gems, no mini store";
  EXPECT_FALSE(programtest::Shown("Refill_Popup")) << "the refill popup stayed open behind the mini store";
  Tap("MiniStoreClose");
  EXPECT_FALSE(contracts::Get<contracts::Store>().IsMiniStoreShown());
  EXPECT_FALSE(programtest::Shown("Refill_Popup"));
}

TEST_F(MiniStoreWiringTest, ALockedStreetOfferedForMoneyIsBoughtAndUnlocked) {
  ASSERT_TRUE(ReachTheMenus());
  programtest::ReturningPastaPlayer(2, 3, 4);
  // The first street still locked.
  int street = 1;
  while (street < 23 && Global::citiesUnlocked[static_cast<size_t>(street)]) ++street;
  ASSERT_LT(street, 23);
  CitySelectionState* map = CitySelectionState::instance();
  ASSERT_TRUE(map);
  Global::cityID = street;
  // With the served record the street purchase is off: its popup is not
  // even made.
  map->OnClickStatPlayButton();
  Frames(2);
  ASSERT_TRUE(engine::ShownInHierarchy(map->cityUnlockInfoObjects.cityLockedPopUp.get()));
  EXPECT_EQ(engine::GameObject::Find("StreetPurchasePopup"), nullptr);
  map->OnClickCloseCityNotUnlockedPopUp();
  Frames(2);

  // The remote record switches the street purchase on with a product the
  // back end sells.
  auto handler = store::street::IAPStreetDataHandler::Resolve();
  ASSERT_TRUE(handler);
  handler->ReceiveRemoteData(
      R"({"killSwitch":false,"purchaseSkuId":"location_purchase_non_payer","usdStreetPrice":"2.99","unlockXP":3})");
  Global::cityID = street;
  map->OnClickStatPlayButton();
  Frames(2);
  ASSERT_TRUE(programtest::Shown("StreetPurchasePopup")) << "the locked street is not offered for money";
  // The player's level has reached the street's: no "required level" line.
  ASSERT_TRUE(map->cityUnlockInfoObjects.unlockInfoText);
  EXPECT_FALSE(engine::ShownInHierarchy(map->cityUnlockInfoObjects.unlockInfoText->gameObject()))
      << "the required-level line shows while the street's price does";
  // Beside the coin and gem offer, which stays tappable, on a wide and a tall screen.
  streetshots::Shots shots("street-purchase");
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{600, 800}}) {
    engine::Screen::SetSize(width, height);
    Frames(2);
    ExpectOnScreen(engine::GameObject::Find("StreetPurchasePopup")->transform()->Find("Panel")->gameObject(), width,
                   height);
    for (const char* button : {"StreetPurchaseBuy", "StreetPurchaseClose"})
      EXPECT_TRUE(Find(button)) << button << " is covered or off the screen";
    EXPECT_TRUE(engine::ShownInHierarchy(map->cityUnlockInfoObjects.unlockGreen.get()) &&
                Find(map->cityUnlockInfoObjects.unlockGreen->name()))
        << "the street purchase covers the coin unlock";
    shots.Shoot("street-purchase-" + std::to_string(width) + "x" + std::to_string(height));
  }
  engine::Screen::SetSize(1280, 720);
  Frames(2);
  Tap("StreetPurchaseBuy");
  ASSERT_TRUE(StepUntil([&] { return Global::citiesUnlocked[static_cast<size_t>(street)]; }, 3000, kFrame, true))
      << "the street stayed locked";
  EXPECT_FALSE(programtest::Shown("PurchaseLoadingScreen"));
  EXPECT_FALSE(programtest::Shown("StreetPurchasePopup")) << "the popup stays over the unlocked street";
  // A street above the player's level says which level it needs.
  map->OnClickCloseCityNotUnlockedPopUp();
  Frames(2);
  int above = street + 1;
  while (above < 23 && (Global::citiesUnlocked[static_cast<size_t>(above)] ||
                        Global::unlockCityExperienceLevel[static_cast<size_t>(above)] <= PlayerExperience::PL()))
    ++above;
  ASSERT_LT(above, 23);
  Global::cityID = above;
  map->OnClickStatPlayButton();
  Frames(2);
  ASSERT_TRUE(engine::ShownInHierarchy(map->cityUnlockInfoObjects.cityLockedPopUp.get()));
  EXPECT_TRUE(engine::ShownInHierarchy(map->cityUnlockInfoObjects.unlockInfoText->gameObject()))
      << "a street above the player's level does not say which level it needs";
}

TEST_F(MiniStoreWiringTest, TheMiniStoreShowsWhollyAndUncoveredOnWideAndTallScreensInEnglishAndArabic) {
  streetshots::Shots shots("ministore");
  ASSERT_TRUE(ReachTheMenus());
  struct Size {
    int width, height;
  };
  for (const char* language : {"English", "Arabic"}) {
    Global::set_oldLanguageSelected(language);
    Localization::set_language(language);
    for (const Size size : {Size{1280, 720}, Size{600, 800}}) {
      const std::string name =
          std::string(language) + "-" + std::to_string(size.width) + "x" + std::to_string(size.height);
      SCOPED_TRACE(name);
      ShortOfGemsAtTheEndOfALevel(20);
      engine::Screen::SetSize(size.width, size.height);
      Frames(2);
      Tap("BuyButton");
      ASSERT_TRUE(programtest::Shown("MiniStore"));
      engine::GameObject* panel = engine::GameObject::Find("MiniStore")->transform()->Find("Panel")->gameObject();
      ExpectOnScreen(panel, size.width, size.height);
      for (const char* button : {"MiniStoreBuy_combo_pack_cms_5", "MiniStoreBuy_combo_pack_cms_10",
                                 "MiniStoreBuy_combo_pack_cms_15", "MiniStoreClose"})
        EXPECT_TRUE(Find(button)) << button << " is covered or off the screen";
      // Nothing behind takes a tap while the mini store holds the screen.
      for (const autoplay::Tappable& t : autoplay::VisibleTappables())
        EXPECT_EQ(t.path.rfind("MiniStore/", 0), 0u) << t.path << " takes taps behind the mini store";
      shots.Shoot("ministore-" + name);
      Tap("MiniStoreClose");
      EXPECT_FALSE(programtest::Shown("MiniStore"));
    }
  }
}

}  // namespace
