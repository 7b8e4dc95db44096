// The seasonal offers in the running program, against the local back end
// serving the game's own remote values: their windows' record reaches the
// offers, the main menu's not-enough-currency message offers the running
// Christmas sale through the one Offers object, its popup is made at that
// first showing and shot on a wide and a tall screen ($TARVELLO_SCREENSHOT_DIR
// keeps the shots), its coin pack bought there is paid once through the
// store's purchase road and counted, and its cross closes it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "autoplay/Journey.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/storage/Paths.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "platform/store/StoreClient.h"
#include "program/PlayerTaps.h"
#include "program/ProgramWithBackend.h"
#include "services/offers/seasonal/SeasonalCalendar.h"
#include "services/offers/seasonal/SeasonalOffers.h"
#include "services/session/SessionHandler.h"
#include "services/store/purchasing/Purchaser.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/StreetShots.h"

namespace {

using programtest::kFrame;

class SeasonalWiringTest : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest> {
 protected:
  SeasonalWiringTest()
      : WithPlayerTaps("seasonal-wiring", "SeasonalWiring#1",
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
  }
  void TearDown() override {
    SessionHandler::isServerTimeFetched = false;
    ProgramWithBackendTest::TearDown();
    platform::store::ResetForTests();
  }

  // The session's server time, as the time service would have set it.
  static void ServerTimeIs(engine::DateTime now) {
    SessionHandler* session = SessionHandler::instance();
    ASSERT_NE(session, nullptr);
    SessionHandler::isServerTimeFetched = true;
    session->currentTimeFromServerViaTimestamp = now;
  }
};

TEST_F(SeasonalWiringTest, TheMenusNotEnoughCurrencyMessageOffersTheRunningChristmasSale) {
  ASSERT_TRUE(ReachTheMenus());
  streetshots::Shots shots("seasonal");
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  // The back end's record switches the offers on with this season's windows.
  ASSERT_TRUE(StepUntil([] { return Global::isChristmasOfferEnabledOnServer; }, 600, kFrame, true))
      << "the windows' record never reached the seasonal offers";
  EXPECT_EQ(offers::seasonal::Windows().christmas.startDate, "12/12/2026 11:00:00");
  EXPECT_EQ(engine::GameObject::Find("christmasOfferPopUp"), nullptr) << "the popup is made when first shown";

  // Before the window nothing is offered.
  PlayerExperience::set_PL(10);
  ServerTimeIs(engine::DateTime(2026, 12, 1, 12, 0, 0));
  EXPECT_EQ(offers.GetChristmasOfferDay(), -1);
  EXPECT_EQ(engine::GameObject::Find("christmasOfferPopUp"), nullptr);

  // Its first day: the sale opens by itself once, whoever asks first.
  ServerTimeIs(engine::DateTime(2026, 12, 12, 18, 0, 0));
  EXPECT_EQ(offers.GetChristmasOfferDay(), 0);
  ASSERT_TRUE(programtest::Shown("christmasOfferPopUp"));
  EXPECT_EQ(Global::pitchID, "Auto Popup Pitch");
  Tap("christmasCloseButton");
  EXPECT_FALSE(programtest::Shown("christmasOfferPopUp"));

  // The menu's not-enough-coins message, closed, offers the sale.
  MainMenuState* menu = MainMenuState::instance();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->popupText.get());
  menu->popupText.get()->set_text(Localization::Get("notEnoughCoins"));
  menu->DisableTextPopUp();
  ASSERT_TRUE(programtest::Shown("christmasOfferPopUp")) << "the menu did not offer the running sale";
  EXPECT_EQ(Global::pitchID, "Not Enough Currency Pitch");
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("christmasCoinBuyButton"); }, 60, kFrame, true));
  ShootBothSizes(shots, "christmas-popup", {"christmasCoinBuyButton", "christmasGemBuyButton", "christmasCloseButton"});

  // The day's coin pack bought there: paid once, counted against the sale.
  ASSERT_TRUE(StepUntil([] { return store::Purchaser::Instance() && store::Purchaser::Instance()->IsInitialized(); },
                        600, kFrame, true));
  const int coins = GameManagerWallet::TC();
  Tap("christmasCoinBuyButton");
  ASSERT_TRUE(StepUntil([] { return offers::seasonal::ChristmasOffer::OfferBuyCounterDuringChristmas() == 1; }, 3000,
                        kFrame, true))
      << "the Christmas pack was not granted";
  StepUntil([] { return false; }, 60, kFrame, true);
  EXPECT_GT(GameManagerWallet::TC(), coins);
  EXPECT_EQ(offers::seasonal::ChristmasOffer::OfferBuyCounterDuringChristmas(), 1) << "counted more than once";
  // The purchase is thanked for over the popup, for all it paid (the pack
  // and the day's bonus); its OK closes the thanks.
  ASSERT_TRUE(menu->notificationPopUp.get() && menu->notificationPopUp.get()->activeInHierarchy())
      << "no thanks for the purchase";
  ASSERT_TRUE(menu->notificationText.get());
  EXPECT_NE(menu->notificationText.get()->text().find(std::to_string(GameManagerWallet::TC() - coins)),
            std::string::npos)
      << "the thanks names " << menu->notificationText.get()->text() << ", not the " << GameManagerWallet::TC() - coins
      << " coins paid";
  menu->DisableNotificationPopUp();
  Frames(2);

  if (programtest::Shown("christmasOfferPopUp")) Tap("christmasCloseButton");
  EXPECT_FALSE(programtest::Shown("christmasOfferPopUp"));
}

TEST_F(SeasonalWiringTest, OnAChristmasDayTheStoreMarksThePacksThatPayTheDaysBonus) {
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(StepUntil([] { return Global::isChristmasOfferEnabledOnServer; }, 600, kFrame, true));
  PlayerExperience::set_PL(10);
  // Day 12 for a player who has not paid yet: the popup's 5-dollar packs and,
  // from day 10, the 3-dollar packs pay 75% on top.
  ServerTimeIs(engine::DateTime(2026, 12, 24, 12, 0, 0));
  ASSERT_EQ(contracts::Get<contracts::Offers>().GetChristmasOfferDay(), 12);
  if (programtest::Shown("christmasOfferPopUp")) Tap("christmasCloseButton");
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("CoinPlusButton"); }, 600));
  Tap("CoinPlusButton");
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StoreShortView"); }, 120)) << "no store";
  Tap("StoreMoreButton");
  ASSERT_TRUE(programtest::Shown("StoreFullView"));

  const auto label = [](const std::string& sku) -> engine::GameObject* {
    engine::GameObject* buy = engine::GameObject::Find("StoreBuy_" + sku);
    if (!buy || !buy->transform()->parent()) return nullptr;
    engine::Transform* plate = buy->transform()->parent()->Find("SeasonalExtra");
    return plate ? plate->gameObject() : nullptr;
  };
  struct Case {
    const char* sku;
    bool marked;
  };
  for (const Case c : {Case{"com.corvane.tarvello.coin_pack_1", false}, Case{"com.corvane.tarvello.coin_pack_2", true},
                       Case{"com.corvane.tarvello.coin_pack_3", true}, Case{"com.corvane.tarvello.coin_pack_4", false},
                       Case{"com.corvane.tarvello.gems_pack_2", true}}) {
    engine::GameObject* plate = label(c.sku);
    ASSERT_TRUE(plate) << c.sku << " has no slot";
    EXPECT_EQ(plate->activeInHierarchy(), c.marked) << c.sku;
    if (c.marked) {
      EXPECT_EQ(plate->transform()->Find("Text")->gameObject()->GetComponent<engine::ui::Text>()->text(), "+75%");
    }
  }
  EXPECT_FALSE(programtest::Shown("StoreThanksGivingDecoration")) << "no Thanksgiving in December";
  // Scrolled to the coin and gem packs, as a player would.
  engine::GameObject* full = engine::GameObject::Find("StoreFullView");
  engine::Transform* port = full ? full->transform()->Find("Viewport") : nullptr;
  engine::ui::ScrollRect* scroll = port ? port->gameObject()->GetComponent<engine::ui::ScrollRect>() : nullptr;
  ASSERT_TRUE(scroll);
  scroll->set_verticalNormalizedPosition(0.45f);
  streetshots::Shots shots("seasonal");
  ShootBothSizes(shots, "christmas-store", {"StoreCloseButton"});
}

// Nobody asks on the maps but the maps themselves: on the first Christmas
// day the popup opens by itself once, its HUD button shows, and the next day
// opens it once more.
TEST_F(SeasonalWiringTest, OnTheMapsTheChristmasPopupOpensByItselfOnceADayAndItsButtonShows) {
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(StepUntil([] { return Global::isChristmasOfferEnabledOnServer; }, 600, kFrame, true));
  PlayerExperience::set_PL(10);
  ServerTimeIs(engine::DateTime(2026, 12, 12, 18, 0, 0));
  // Not on the main menu: the maps ask.
  StepUntil([] { return false; }, 90, kFrame, true);
  EXPECT_FALSE(programtest::Shown("christmasOfferPopUp")) << "opened over the main menu";
  Tap("PlayButton");
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("christmasOfferPopUp"); }, 300, kFrame, true))
      << "the first day's popup did not open on the maps; screen "
      << (MenuSystem::instance() ? static_cast<int>(MenuSystem::instance()->currentStateID) : -1) << ", popup open "
      << (PopUpManager::Instance() && PopUpManager::Instance()->isAnyPopupActive);
  EXPECT_EQ(Global::pitchID, "Auto Popup Pitch");
  // Its buttons show what the store's sheet asks for the packs they buy.
  {
    const auto label = [](const char* name) {
      engine::GameObject* go = engine::GameObject::Find(name);
      engine::ui::Text* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
      return text ? text->text() : std::string("(none)");
    };
    store::Purchaser* purchaser = store::Purchaser::Instance();
    ASSERT_NE(purchaser, nullptr);
    const std::string coinPrice = purchaser->GetLocalizedIapStringValue("coin_pack2_christmas_offer");
    ASSERT_FALSE(coinPrice.empty()) << "the store sells no Christmas coin pack";
    EXPECT_EQ(label("christmasCoinPrice"), coinPrice);
    EXPECT_EQ(label("christmasGemPrice"), purchaser->GetLocalizedIapStringValue("gem_pack3_christmas_offer"));
  }
  Tap("christmasCloseButton");
  ASSERT_FALSE(programtest::Shown("christmasOfferPopUp"));
  // The queue held its next popup (Zuze's introduction) until the sale closed.
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("ZuzePopup"); }, 180, kFrame, true));
  Tap("OkButton");
  EXPECT_FALSE(StepUntil([] { return programtest::Shown("christmasOfferPopUp"); }, 180, kFrame, true))
      << "opened twice on one day";
  EXPECT_TRUE(Find("christmasOfferButton")) << "no HUD button while the offer runs";
  streetshots::Shots shots("seasonal");
  ShootBothSizes(shots, "christmas-city-map-button", {"christmasOfferButton"});
  // Its button opens it again.
  Tap("christmasOfferButton");
  EXPECT_TRUE(programtest::Shown("christmasOfferPopUp"));
  EXPECT_EQ(Global::pitchID, "Special Offer Cta");
  Tap("christmasCloseButton");

  ServerTimeIs(engine::DateTime(2026, 12, 13, 9, 0, 0));
  EXPECT_TRUE(StepUntil([] { return programtest::Shown("christmasOfferPopUp"); }, 300, kFrame, true))
      << "the next day's popup did not open";
}

}  // namespace
