// The screens of the store, its offers, the ads, the upgrades and the maps as
// a player reads them in the running program, against the local back end and
// the platform store's stand-in: the store's short and full views (down to
// its free section), the server's offer tiles, the limited-time deal's
// popup, the rewarded and the interstitial ad screens, the kitchen upgrade
// screen, the decor screen, the achievements screen's two tabs, the level-up
// screen, the city map with Zuze's introduction, a locked street's popup and
// a street's stat screen, the splash's login choice, the main menu's tip, a
// level's goal popup and a won level's result. On each, every text and
// picture a player sees is read (ScreenTexts.h): none is a raw id, a key or
// an art name's label, and none of the screen's own labels is cut or drawn
// over another, on a desktop's and a phone's shape, in English, German and
// Arabic; the store's, the ad screens', the deal's, the decor screen's, the
// kitchen screen's, the achievements screen's, the level-up screen's,
// Zuze's, the city map's, the stat screen's, the splash's, the main menu's
// and the result's texts read at 12 pixels or more at both shapes. Each
// screen is shot at 1280x720 and 600x800 ($TARVELLO_SCREENSHOT_DIR keeps the
// shots); the result, the achievements, kitchen, decor and level-up
// screens, Zuze's introduction, a level's goal popup, the city map with its
// HUD and a street's stat screen at a phone's short landscape (700x320) too.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/adsheet/AdSheet.h"
#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "autoplay/Journey.h"
#include "autoplay/LevelRun.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/MainMenu.h"
#include "contracts/Offers.h"
#include "contracts/Store.h"
#include "contracts/events/Carnival.h"
#include "contracts/events/CarnivalSwitch.h"
#include "contracts/events/StreakEvent.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/remoteconfig/CVLoginFirebaseDataHandler.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiModule.h"
#include "events/streak/StreakProgress.h"
#include "events/streak/StreakService.h"
#include "events/tower/TowerConfig.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "platform/ads/MediationClient.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "platform/store/StoreClient.h"
#include "program/PlayerTaps.h"
#include "program/ProgramWithBackend.h"
#include "program/ReadableScreens.h"
#include "program/ScreenTexts.h"
#include "scenes/exterior/ExteriorUpgradeView.h"
#include "scenes/kitchenupgrade/KitchenUpgradeView.h"
#include "scenes/maps/CityMapView.h"
#include "services/session/SessionHandler.h"
#include "services/store/offers/OfferStack.h"
#include "services/store/offers/ServerOffers.h"
#include "services/store/purchasing/Purchaser.h"
#include "services/store/slots/PackSlots.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/StreetShots.h"
#include "ui/sidehud/HUDOfferSlotKeeper.h"
#include "ui/sidehud/HUDScrollContent.h"
#include "ui/sidehud/HUDScrollItem.h"

namespace screensasread {
namespace {

using programtest::kFrame;
namespace mediation = platform::ads;

// A deal of the game's own reward table from 2026 to the end of 2030, with a
// struck-out price on its gems pack.
constexpr const char* kDealRecord =
    R"({"killSwitch":false,"titleKey":"LTD_Title","descKey":"LTD_Description","endDate":1924991999000,)"
    R"("startDate":1767225600000,"unlockAtXp":3,"offerData":[)"
    R"({"packType":"CoinsPack","skuId":"ltd_coins_pack","iosSkuId":"ltd_coins_pack","rewardId":"IAP_Coins_3",)"
    R"("offerIndex":1,"defaultPrice":4.99},)"
    R"({"packType":"GemsPack","skuId":"ltd_gems_pack","iosSkuId":"ltd_gems_pack","rewardId":"IAP_Gems_3",)"
    R"("strikeOutValue":50,"offerIndex":1,"defaultPrice":9.99}]})";

class ScreensAsRead : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest>,
                      public ::testing::WithParamInterface<const char*> {
 protected:
  ScreensAsRead()
      : WithPlayerTaps("screens-as-read", "ScreensAsRead#1",
                       {{platform::store::kScriptVariable, "init=ok;buy=succeed"},
                        {mediation::kScriptVariable, "*:fill=yes,delay=0,seconds=5"}}) {}
  void SetUp() override {
    platform::store::ResetForTests();
    ServePackagedStore();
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

  // The named button comes to be tapped.
  bool Reach(const std::string& name, int frames = 600) {
    return StepUntil([&name] { return Find(name) != nullptr; }, frames, kFrame, true);
  }
  void Open(StateID id) {
    MenuSystem::instance()->changeState(id, true);
    Frames(10);
  }

  // The desktop's, the small landscape's and the portrait's sizes.
  inline static const std::vector<std::pair<int, int>> kThreeShapes = {{1280, 720}, {800, 600}, {600, 800}};
  // The three and a phone's short landscape.
  inline static const std::vector<std::pair<int, int>> kFourShapes = {{1280, 720}, {800, 600}, {600, 800}, {700, 320}};

  // The screen read at both shapes: nothing on the whole screen a player
  // should not read, nothing of the screen's own root cut or covered; shot
  // as <name>-<language>-<size>; the buttons stay within reach.
  void Read(const std::string& name, engine::GameObject* root, const std::vector<const char*>& buttons = {},
            const std::vector<std::pair<int, int>>& sizes = {{1280, 720}, {600, 800}}) {
    ASSERT_NE(root, nullptr) << name << " has no root";
    for (const auto& [width, height] : sizes) {
      SCOPED_TRACE(name + " at " + std::to_string(width) + "x" + std::to_string(height));
      engine::Screen::SetSize(width, height);
      Frames(2);
      const std::vector<programtest::SeenText> unreadable = programtest::UnreadableTexts();
      EXPECT_TRUE(unreadable.empty()) << unreadable.size()
                                      << " texts a player should not read:" << programtest::Listed(unreadable);
      const std::vector<programtest::SeenText> cut =
          programtest::CutOrCoveredTexts(root, {static_cast<float>(width), static_cast<float>(height)});
      EXPECT_TRUE(cut.empty()) << cut.size() << " labels cut or covered:" << programtest::Listed(cut);
      for (const char* button : buttons) EXPECT_TRUE(Find(button)) << button << " is covered or off the screen";
      if (LaidOutForSmallWindows(root)) {
        std::string small;
        for (const readable::ShownText& t : readable::ShownTexts())
          if (Within(t.text->gameObject(), root) && t.pixels > 0 &&
              t.pixels < readable::kSmallestReadablePixels - 0.25f)
            small += "\n  " + readable::PathOf(t.text->gameObject()) + " at " + std::to_string(t.pixels) + " px: '" +
                     t.text->text() + "'";
        EXPECT_TRUE(small.empty()) << "texts under 12 pixels:" << small;
      }
      shots_.Shoot(name + "-" + GetParam() + "-" + std::to_string(width) + "x" + std::to_string(height));
    }
    engine::Screen::SetSize(1280, 720);
    Frames(2);
  }

  // The button takes a tap at each of its corners at every size, where
  // another canvas's parts lay over it.
  void ExpectTapsAtEachCorner(const char* path) {
    engine::GameObject* button = engine::GameObject::Find(path);
    ASSERT_NE(button, nullptr) << path;
    for (const auto& [width, height] : kFourShapes) {
      SCOPED_TRACE(std::string(path) + " at " + std::to_string(width) + "x" + std::to_string(height));
      engine::Screen::SetSize(width, height);
      Frames(2);
      const std::optional<engine::Rect> box = engine::ui::ScreenRectOf(button);
      ASSERT_TRUE(box);
      constexpr float kIn = 4;
      for (const engine::Vector2 corner : {engine::Vector2{box->x + kIn, box->y + kIn},
                                           {box->x + box->width - kIn, box->y + kIn},
                                           {box->x + kIn, box->y + box->height - kIn},
                                           {box->x + box->width - kIn, box->y + box->height - kIn}})
        EXPECT_EQ(HitAt(corner), button) << "a tap at (" << corner.x << ", " << corner.y << ") reaches "
                                         << (HitAt(corner) ? readable::PathOf(HitAt(corner)) : "nothing");
    }
    engine::Screen::SetSize(1280, 720);
    Frames(2);
  }

  // The screens laid out for the small windows, whose texts a player reads
  // at 12 pixels or more at both shapes.
  static bool LaidOutForSmallWindows(engine::GameObject* root) {
    engine::GameObject* top = root;
    while (top->parentObject()) top = top->parentObject();
    for (const char* name : {"StoreScreen",
                             "AdSheet",
                             "Canvas_LevelResult",
                             "LTDPopupCanvas",
                             "Canvas_ExteriorUpgrade",
                             "Canvas_CityMap",
                             "Canvas_CityMapPopups",
                             "Canvas_LevelGoal",
                             "Canvas_OnBoarding",
                             "StarterPackCanvas",
                             "Canvas_MenuHUD",
                             "Canvas_InGameHUD",
                             "Canvas_Achievements",
                             "Canvas_KitchenUpgrade",
                             "Canvas_ZuzePopup",
                             "Canvas_LevelUp",
                             "Canvas_Settings",
                             "StoreSheet",
                             "Canvas_Consent",
                             "Canvas_StatScreen",
                             "Canvas_CarnivalCookOff",
                             "StreakEventMainScreen(Clone)",
                             "StreakEventInfo(Clone)",
                             "StreakEventMilestoneComplete(Clone)",
                             "StreakEventStreakLost(Clone)",
                             "Canvas_Splash",
                             "Canvas_MainMenu"})
      if (top->name() == name) return true;
    return false;
  }
  // The button a tap at the screen point reaches: the first object the event
  // system hits there or the button it lies in; none where it hits nothing.
  static engine::GameObject* HitAt(engine::Vector2 at) {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!events) return nullptr;
    const auto hits = events->RaycastAll(at);
    if (hits.empty() || !hits.front().gameObject) return nullptr;
    for (engine::Transform* t = hits.front().gameObject->transform(); t; t = t->parent())
      if (t->gameObject()->GetComponent<engine::ui::Button>()) return t->gameObject();
    return hits.front().gameObject.get();
  }
  static bool Within(const engine::GameObject* go, const engine::GameObject* root) {
    for (; go; go = go->parentObject())
      if (go == root) return true;
    return false;
  }

  // The scrolling list under the view scrolled to its end.
  void ScrollToTheEnd(engine::GameObject* view) {
    for (engine::ui::ScrollRect* scroll : view->GetComponentsInChildren<engine::ui::ScrollRect>(false))
      if (scroll->vertical) scroll->set_verticalNormalizedPosition(0.0f);
    Frames(2);
  }

  streetshots::Shots shots_{"screens-as-read"};
};

TEST_P(ScreensAsRead, TheStoresViewsShowNoRawIdAndNothingCut) {
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(Reach("CoinPlusButton"));
  Tap("CoinPlusButton");
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StoreShortView"); }, 300, kFrame, true));
  // The store's own prices, once it has started.
  StepUntil([] { return false; }, 60, kFrame, true);
  Read("store-short", engine::GameObject::Find("StoreScreen"), {"StoreMoreButton", "StoreCloseButton"});
  Tap("StoreMoreButton");
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StoreFullView"); }, 300, kFrame, true));
  Read("store-full", engine::GameObject::Find("StoreScreen"), {"StoreCloseButton"});
  ScrollToTheEnd(engine::GameObject::Find("StoreFullView"));
  Read("store-full-end", engine::GameObject::Find("StoreScreen"), {"StoreCloseButton"});
  Tap("StoreCloseButton");
  EXPECT_TRUE(StepUntil([] { return !programtest::Shown("StoreScreen"); }, 300, kFrame, true));
}

// The desktop's short view shows its coin and gem packs both under its
// combo packs: the gems stood a scroll below the coins, out of sight.
TEST_P(ScreensAsRead, TheStoresShortViewShowsItsCoinAndGemPacksAtOnce) {
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(Reach("CoinPlusButton"));
  Tap("CoinPlusButton");
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StoreShortView"); }, 300, kFrame, true));
  StepUntil([] { return false; }, 60, kFrame, true);
  // Where the slots wrap (the smaller windows) the list scrolls on to the gems.
  engine::GameObject* view = engine::GameObject::Find("StoreShortView/Viewport");
  ASSERT_NE(view, nullptr);
  const std::optional<engine::Rect> list = engine::ui::ScreenRectOf(view);
  ASSERT_TRUE(list);
  for (const char* section : {"StoreComboPacksRow", "StoreCoinPacksRow", "StoreGemPacksRow"}) {
    engine::GameObject* row = engine::GameObject::Find(std::string("StoreShortView/Viewport/Sections/") + section);
    if (!row) row = engine::GameObject::Find(std::string("StoreShortView/Viewport/Sections/StorePacksPair/") + section);
    ASSERT_TRUE(row && row->activeInHierarchy()) << section << " does not show";
    const std::optional<engine::Rect> at = engine::ui::ScreenRectOf(row);
    ASSERT_TRUE(at);
    EXPECT_TRUE(at->yMin() >= list->yMin() - 1 && at->yMax() <= list->yMax() + 1)
        << section << " " << readable::Str(*at) << " is not whole in the list " << readable::Str(*list);
  }
}

// The $2.99 combo pack is a non-payer's: bought, its card leaves the open
// store, and the cards after it close up from the row's start, leaving no
// hole where it stood.
TEST_P(ScreensAsRead, ABoughtNonPayersComboLeavesNoHoleInTheRow) {
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(Reach("CoinPlusButton"));
  Tap("CoinPlusButton");
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StoreShortView"); }, 300, kFrame, true));
  StepUntil([] { return false; }, 60, kFrame, true);
  const std::string first = store::slots::BuyButtonName("com.corvane.tarvello.combo_pack_1");
  ASSERT_TRUE(Reach(first)) << first << " does not show";
  Tap(first);
  ASSERT_TRUE(StepUntil([&first] { return !programtest::Shown(first.c_str()); }, 1200, kFrame, true))
      << "the bought non-payer's combo still shows";
  StepUntil([] { return false; }, 60, kFrame, true);
  engine::GameObject* row =
      engine::GameObject::Find("StoreShortView/Viewport/Sections/StoreComboPacksRow/StoreComboPacks");
  ASSERT_NE(row, nullptr);
  const std::optional<engine::Rect> line = engine::ui::ScreenRectOf(row);
  ASSERT_TRUE(line);
  std::vector<engine::Rect> cards;
  for (int i = 0; i < row->transform()->childCount(); ++i) {
    engine::GameObject* card = row->transform()->GetChild(i)->gameObject();
    if (card->activeInHierarchy() && card->GetComponent<store::slots::IAPComboSlotData>())
      if (const std::optional<engine::Rect> at = engine::ui::ScreenRectOf(card)) cards.push_back(*at);
  }
  ASSERT_FALSE(cards.empty()) << "no combo pack shows after the purchase";
  const bool arabic = std::string(GetParam()) == "Arabic";
  std::sort(cards.begin(), cards.end(), [arabic](const engine::Rect& a, const engine::Rect& b) {
    return arabic ? a.xMin() > b.xMin() : a.xMin() < b.xMin();
  });
  const float gap = arabic ? line->xMax() - cards.front().xMax() : cards.front().xMin() - line->xMin();
  EXPECT_LT(gap, 20.0f) << "the row's first card stands " << gap << " px from the row's start";
  for (size_t i = 1; i < cards.size(); ++i) {
    const float between = arabic ? cards[i - 1].xMin() - cards[i].xMax() : cards[i].xMin() - cards[i - 1].xMax();
    EXPECT_LT(between, 20.0f) << "a hole of " << between << " px before card " << i;
  }
}

// The platform's purchase sheet a pack's buy button opens names the pack by
// what it gives, in the player's language: it read the store's stand-in
// name "Coin Pack 1".
TEST_P(ScreensAsRead, ThePurchaseSheetNamesThePackInThePlayersLanguage) {
  platform::store::SetScript(platform::store::ParseScript("init=ok;buy=sheet"));
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(Reach("CoinPlusButton"));
  Tap("CoinPlusButton");
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StoreShortView"); }, 300, kFrame, true));
  StepUntil([] { return false; }, 60, kFrame, true);
  const std::string buy = store::slots::BuyButtonName("com.corvane.tarvello.coin_pack_1");
  ASSERT_TRUE(Reach(buy)) << buy << " does not show";
  Tap(buy);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StoreSheetTitle"); }, 600, kFrame, true))
      << "no purchase sheet opened";
  const std::string title = engine::GameObject::Find("StoreSheetTitle")->GetComponent<engine::ui::Text>()->text();
  EXPECT_EQ(title.find("Coin Pack"), std::string::npos) << title;
  EXPECT_NE(title.find("1000"), std::string::npos) << title;
  EXPECT_NE(title.find(Localization::Get("storeCoinPacks")), std::string::npos) << title;
  Read("store-sheet", engine::GameObject::Find("StoreSheet"), {"StoreSheetCancel"});
  Tap("StoreSheetCancel");
  EXPECT_TRUE(StepUntil([] { return !programtest::Shown("StoreSheetTitle"); }, 300, kFrame, true));
}

// A paying player's store: the combo packs with their amounts before the
// bonus beside the x2 and x3 badges.
TEST_P(ScreensAsRead, APayingPlayersStoreShowsNoRawIdAndNothingCut) {
  Global::set_noOfPurchasesDone(1);
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(Reach("CoinPlusButton"));
  Tap("CoinPlusButton");
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StoreShortView"); }, 300, kFrame, true));
  StepUntil([] { return false; }, 60, kFrame, true);
  Read("store-short-payer", engine::GameObject::Find("StoreScreen"), {"StoreMoreButton", "StoreCloseButton"});
}

// The server's offer tiles at the top of the store's full view, their texts
// drawn at 9 to 10 pixels on a portrait window where the desktop's row
// scaled them to its height.
TEST_P(ScreensAsRead, TheServerOffersTilesShowNoRawIdAndNothingCut) {
  ASSERT_TRUE(ReachTheMenus());
  store::offers::ServerOffers* offers = store::offers::ServerOffers::Instance();
  ASSERT_NE(offers, nullptr);
  // A run whose store files are current, with one offer of coins and gems.
  offers->filesChangedThisRun = [] { return false; };
  offers->documentText = [] {
    return std::string(R"({"offerData":[{"id":"spring","type":"coin","priority":"0","minLevel":"-1",
      "maxCount":"3","startDate":"-1","validDays":"-1","endDate":"-1","popUpId":"springOffer","showPopUp":"false",
      "offerEndPopup":"-1","skuName":"spring_offer_pack","coinRewarded":"1000","gemRewarded":"10",
      "offerCoinMultipier":"2","offerGemMultipier":"1","offerPercent":"0","offerCoinRewarded":"0",
      "offerGemRewarded":"0","price":"$4.99"}]})");
  };
  offers->localizedText = [] { return std::string(R"({"autoPopupData":[]})"); };
  ASSERT_TRUE(StepUntil([&] { return offers->cascade.FindCounter("spring") != nullptr; }, 300, kFrame, true));
  ASSERT_TRUE(Reach("CoinPlusButton"));
  Tap("CoinPlusButton");
  ASSERT_TRUE(Reach("StoreMoreButton"));
  Tap("StoreMoreButton");
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("OfferTile_spring_offer_pack"); }, 300, kFrame, true))
      << "the offer's tile does not show in the store's full view";
  StepUntil([] { return false; }, 30, kFrame, true);
  Read("store-offers", engine::GameObject::Find("StoreScreen"), {"OfferTileBuy_spring_offer_pack", "StoreCloseButton"});
}

TEST_P(ScreensAsRead, TheLimitedTimeDealShowsNoRawIdAndNothingCut) {
  ASSERT_TRUE(ReachTheMenus());
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  auto handler = Corvane::Tarvello::Dependepncy::DataDependencies::LTDFirebaseDataHandler();
  ASSERT_TRUE(handler);
  handler->ReceiveRemoteData(kDealRecord);
  SessionHandler::isServerTimeFetched = true;
  ASSERT_TRUE(StepUntil(
      [&offers] {
        if (MenuSystem* menu = MenuSystem::instance()) MenuSystem::OnStateChanged.Invoke(menu->currentStateID);
        return offers.IsLTDOfferActive() && programtest::Shown("LTDHudIcon");
      },
      600, kFrame, true))
      << "the deal did not start";
  StepUntil([] { return false; }, 60, kFrame, true);
  Read("deal-icon", engine::GameObject::Find("MenuHUD"), {"LTDHudIcon", "CoinPlusButton", "GemPlusButton"},
       kThreeShapes);
  Tap("LTDHudIcon");
  ASSERT_TRUE(offers.IsLTDPopupShown());
  // The store's prices of the deal's packs, with the gems pack's struck one.
  ASSERT_TRUE(StepUntil(
      [] {
        return store::Purchaser::Instance() && store::Purchaser::Instance()->GetProductStatusBySkuId("ltd_gems_pack") ==
                                                   store::ProductStatus::Available;
      },
      600, kFrame, true));
  Frames(2);
  Read("deal", engine::GameObject::Find("LTDPopup"), {"LTDBuyButton", "LTDCloseButton"});
  // The gems pack's struck price shows at once, in the store's currency.
  std::vector<std::string> struck;
  for (engine::ui::Text* text : engine::GameObject::Find("LTDPopup")->GetComponentsInChildren<engine::ui::Text>(false))
    if (text->gameObject()->name() == "StrikeOutPriceText") struck.push_back(text->text());
  ASSERT_EQ(struck.size(), 1u) << "the gems pack's struck price does not show";
  EXPECT_EQ(struck[0].rfind("$", 0), 0u) << struck[0];
  // Its name shows once (a ribbon said it again over the title), and nothing
  // of it but the dimmer lies over the HUD's coin and gem counters.
  engine::GameObject* canvas = engine::GameObject::Find("LTDPopupCanvas");
  ASSERT_NE(canvas, nullptr);
  engine::ui::UiModule::UpdateLayout();
  int titles = 0;
  for (engine::ui::Text* text : canvas->GetComponentsInChildren<engine::ui::Text>(false))
    if (text->text() == (Localization::IsArabicSelected() ? Localization::GetWithArabicFix("LTD_Title")
                                                          : Localization::Get("LTD_Title")))
      ++titles;
  EXPECT_EQ(titles, 1) << "the deal's name is not shown once";
  for (const char* counter : {"CoinCounter", "GemCounter"}) {
    const std::optional<engine::Rect> hud = engine::ui::ScreenRectOf(engine::GameObject::Find(counter));
    ASSERT_TRUE(hud) << counter;
    for (engine::ui::Image* image : canvas->GetComponentsInChildren<engine::ui::Image>(false)) {
      if (image->gameObject()->name() == "LTDPopupBG" || image->color().a < 0.5f) continue;
      const std::optional<engine::Rect> r = engine::ui::ScreenRectOf(image->gameObject());
      EXPECT_FALSE(r && programtest::Overlap(*r, *hud) > 0)
          << programtest::ObjectPathOf(image->gameObject()) << " covers the HUD's " << counter;
    }
  }
  Tap("LTDCloseButton");
  EXPECT_FALSE(offers.IsLTDPopupShown());
  // The store's full view sells the deal's packs too, with their struck price.
  ASSERT_TRUE(Reach("CoinPlusButton"));
  Tap("CoinPlusButton");
  ASSERT_TRUE(Reach("StoreMoreButton"));
  Tap("StoreMoreButton");
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StoreFullView"); }, 300, kFrame, true));
  Frames(2);
  Read("store-deal", engine::GameObject::Find("StoreScreen"), {"StoreCloseButton"});
}

TEST_P(ScreensAsRead, TheAdScreensShowNoPlacementId) {
  ASSERT_TRUE(ReachTheMenus());
  struct Ad {
    const char* name;
    bool rewarded;
    const char* placement;
  };
  for (const Ad& ad : {Ad{"ad-rewarded", true, "Level_Earning_Booster"}, Ad{"ad", false, "LevelSelection"}}) {
    SCOPED_TRACE(ad.name);
    if (ad.rewarded) {
      mediation::LoadRewardedAd("screens-unit");
      ASSERT_TRUE(StepUntil([] { return mediation::IsRewardedAdReady("screens-unit"); }, 600, kFrame, true));
      mediation::ShowRewardedAd("screens-unit", ad.placement);
    } else {
      mediation::LoadInterstitial("screens-unit");
      ASSERT_TRUE(StepUntil([] { return mediation::IsInterstitialReady("screens-unit"); }, 600, kFrame, true));
      mediation::ShowInterstitial("screens-unit", ad.placement);
    }
    ASSERT_TRUE(StepUntil([] { return adsheet::Shown() != nullptr; }, 600, kFrame, true));
    Read(ad.name, adsheet::Shown(), {"AdSheetClose"});
    Tap("AdSheetClose");
    ASSERT_TRUE(StepUntil([] { return adsheet::Shown() == nullptr; }, 600, kFrame, true));
  }
}

TEST_P(ScreensAsRead, TheKitchenAndDecorScreensShowNoRawIdAndNothingCut) {
  GameManagerWallet::set_TC(5000);
  GameManagerWallet::set_TG(50);
  Global::set_isUpgradeScreenOnBoardingDone(true);
  Global::set_isExteriorUpgradeOnBoardingDone(true);
  ASSERT_TRUE(ReachTheMenus());
  Global::cityID = 0;
  Open(StateID::LevelSelectionState);
  Open(StateID::UpgradeMenuState);
  ASSERT_EQ(programtest::Screen(), StateID::UpgradeMenuState);
  engine::GameObject* kitchen = engine::GameObject::Find(kitchenupgradescene::kKitchenUpgradeCanvasName);
  // Down to a phone's short landscape, where its cards drew their texts at 8
  // to 10 pixels.
  const std::vector<std::pair<int, int>> sizes{{1280, 720}, {600, 800}, {700, 320}};
  Read("kitchen-upgrades", kitchen, {"BackButton", "NextButton", "IngredientsTabButton"}, sizes);
  // A level bought: its install counts down beside the gems that finish it
  // now, and the next level's price shows.
  ASSERT_TRUE(Reach("BuyButton"));
  Tap("BuyButton");
  Frames(10);
  Read("kitchen-upgrades-installing", kitchen, {"BackButton", "NextButton"}, sizes);
  Open(StateID::LevelSelectionState);
  Open(StateID::ExteriorUpgradeState);
  ASSERT_EQ(programtest::Screen(), StateID::ExteriorUpgradeState);
  engine::GameObject* decor = engine::GameObject::Find(exteriorscene::kExteriorCanvasName);
  // Also on a phone's short landscape, where the desktop's height drew its
  // cards' names, prices and install at 8 to 11 pixels.
  Read("decor", decor, {"NextButton"}, sizes);
  // A decoration chosen shows its price; bought, its install and the gems
  // that finish it now.
  ASSERT_TRUE(Reach("ItemImage"));
  Tap("ItemImage");
  ASSERT_TRUE(Reach("UpgradeButton"));
  Read("decor-chosen", decor, {"UpgradeButton", "NextButton"}, sizes);
  Tap("UpgradeButton");
  ASSERT_TRUE(Reach("InstantInstallButton"));
  Read("decor-installing", decor, {"InstantInstallButton", "NextButton"}, sizes);
  // A card chosen keeps its info button clear of its buy button, on the
  // desktop and chosen on the short landscape itself: the button lay on the
  // buy button's end, and the screen put it at the desktop's height on the
  // short card, over the price.
  for (const auto& [card, width, height] : {std::tuple{"Item_2", 1280, 720}, {"Item_3", 700, 320}}) {
    SCOPED_TRACE(std::string(card) + " chosen at " + std::to_string(width) + "x" + std::to_string(height));
    engine::Screen::SetSize(width, height);
    Frames(2);
    const std::string at = card;
    ASSERT_TRUE(engine::ui::UiDriver::Tap(at + "/ItemImage"));
    Frames(4);
    const std::optional<engine::Rect> info = engine::ui::ScreenRectOf(engine::GameObject::Find(at + "/InfoButton"));
    const std::optional<engine::Rect> buy =
        engine::ui::ScreenRectOf(engine::GameObject::Find(at + "/Price/UpgradeButton"));
    ASSERT_TRUE(info && buy && programtest::Shown((at + "/Price/UpgradeButton").c_str()));
    EXPECT_EQ(programtest::Overlap(*info, *buy), 0)
        << "the info button " << readable::Str(*info) << " lies on the buy button " << readable::Str(*buy);
    // Within its card: it stood over the card's right edge.
    const std::optional<engine::Rect> face = engine::ui::ScreenRectOf(engine::GameObject::Find(at));
    ASSERT_TRUE(face);
    EXPECT_TRUE(info->xMin() >= face->xMin() && info->xMax() <= face->xMax())
        << "the info button " << readable::Str(*info) << " stands over the card's edge " << readable::Str(*face);
  }
  // Its info popup shows whole at each size, opened on the short landscape
  // (its opening drew it at the desktop's size there, cut at the left and
  // its close cross under the HUD's counters).
  ASSERT_TRUE(Reach("InfoButton"));
  Tap("InfoButton");
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("InfoPopUp"); }, 120, kFrame, true));
  Frames(30);
  Read("decor-info", engine::GameObject::Find("InfoPopUp"), {"CloseButton"}, {{700, 320}, {1280, 720}, {600, 800}});
  // Its close cross takes a tap at each of its corners: at 1280x720 the
  // HUD's "Free Gems" lay over its left half and took the taps there.
  ExpectTapsAtEachCorner("InfoPopUp/Panel/CloseButton");
}

// The achievements screen the level map's trophy opens, its achievements and
// then its missions tab, down to the phone's short landscape, where its
// rows of 1 020 units drew their texts at 7 to 9 pixels and ran past the
// window's sides.
TEST_P(ScreensAsRead, TheAchievementsScreenShowsNoRawIdAndNothingCut) {
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isMissionOnBoardingDone(true);
  ASSERT_TRUE(ReachTheMenus());
  Global::cityID = 0;
  Open(StateID::LevelSelectionState);
  Open(StateID::AchievementState);
  ASSERT_EQ(programtest::Screen(), StateID::AchievementState);
  engine::GameObject* screen = engine::GameObject::Find("AchievementScreen");
  const std::vector<std::pair<int, int>> sizes{{1280, 720}, {600, 800}, {700, 320}};
  // The HUD stands over the screen: at its readable scale on a portrait
  // window its counters covered the close button and the missions tab (the
  // one tab showing its "Unselected" button).
  Read("achievements", screen, {"CloseButton", "Unselected"}, sizes);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("Tab_Missions/Unselected"));
  Frames(4);
  ASSERT_TRUE(programtest::Shown("MissionGrid")) << "the missions tab does not show";
  // Every offer of the HUD's row shown, as the offers running at once show
  // them: none stands over the screen's dim (the persistent pack's "Best
  // Deal" stood there over the missions), none takes a tap, and the screen's
  // own buttons stay in reach.
  engine::GameObject* hud = engine::GameObject::Find("Canvas_MenuHUD/MenuHUD");
  ASSERT_TRUE(hud);
  std::vector<engine::GameObject*> offers;
  for (HUDOfferSlotKeeper* keeper : hud->GetComponentsInChildren<HUDOfferSlotKeeper>(true)) {
    keeper->gameObject()->SetActive(true);
    offers.push_back(keeper->gameObject());
  }
  ASSERT_FALSE(offers.empty());
  Frames(2);
  const auto offerSeen = [&offers] {
    std::vector<std::string> seen;
    for (engine::GameObject* offer : offers) {
      const std::optional<engine::Rect> at = engine::ui::ScreenRectOf(offer);
      if (!offer->activeInHierarchy() || !at) continue;
      const engine::GameObject* hit = HitAt({at->x + at->width / 2, at->y + at->height / 2});
      if (readable::GroupAlpha(offer) > 0.1f || (hit && Within(hit, offer))) seen.push_back(readable::PathOf(offer));
    }
    return seen;
  };
  for (const auto& [width, height] : sizes) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    engine::Screen::SetSize(width, height);
    Frames(2);
    const std::vector<std::string> seen = offerSeen();
    EXPECT_TRUE(seen.empty()) << seen.size() << " offers over the screen's dim, the first " << seen.front();
  }
  Read("achievements-missions", screen, {"CloseButton"}, sizes);
  Open(StateID::LevelSelectionState);
  Frames(2);
  EXPECT_FALSE(offerSeen().empty()) << "back on the level map the offers show again";
}

// The level-up screen over the level map, grown in: its rewards' caption
// drew at 11 pixels on a portrait window, and on a phone's short landscape
// the panel took the window's height.
TEST_P(ScreensAsRead, TheLevelUpScreenShowsNoRawIdAndNothingCut) {
  // Its lessons, whose dark screen holds Collect until tapped, are behind
  // this player (the journeys read them).
  Global::set_isLevelUpOnBoardingDone(true);
  ASSERT_TRUE(ReachTheMenus());
  Global::cityID = 0;
  Open(StateID::LevelSelectionState);
  contracts::Get<contracts::MainMenu>().ShowPlayerLevelUp();
  engine::GameObject* panel = nullptr;
  ASSERT_TRUE(StepUntil(
      [&panel] {
        for (const char* screen : {"PlayerLevelUpScreen/Panel", "NewCityUnlockLevelUpScreen/Panel"})
          if (programtest::Shown(screen)) panel = engine::GameObject::Find(screen);
        return panel != nullptr;
      },
      300, kFrame, true))
      << "no level-up screen showed";
  Frames(30);
  Read("level-up", panel, {"CollectButton"}, {{1280, 720}, {600, 800}, {700, 320}});
}

// The city map with its streets' buttons, names and counters, a locked
// street's popup and a street's stat screen.
TEST_P(ScreensAsRead, TheCityMapShowsNoRawIdAndNothingCut) {
  ASSERT_TRUE(ReachTheMenus());
  Open(StateID::CitySelectionState);
  ASSERT_EQ(programtest::Screen(), StateID::CitySelectionState);
  // The map's first popup, Zuze's introduction, read (its line drew at 11
  // pixels on a portrait window) and closed.
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("ZuzePopup"); }, 120, kFrame, true))
      << "Zuze's introduction did not show";
  Frames(10);
  Read("zuze", engine::GameObject::Find("ZuzePopup"), {"OkButton"}, {{1280, 720}, {600, 800}, {700, 320}});
  StepUntil(
      [] {
        if (programtest::Shown("ZuzePopup")) engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
        return false;
      },
      60, kFrame, true);
  ASSERT_FALSE(programtest::Shown("ZuzePopup"));
  Read("citymap", engine::GameObject::Find("Canvas_CityMap"), {"Play_City1", "Lock_City2", "MapSettingsButton"},
       kFourShapes);
  // The HUD over it at every size: its level bar's next-reward line and the
  // offers' labels were drawn at 6 to 8 pixels on a portrait window.
  Read("citymap-hud", engine::GameObject::Find("MenuHUD"),
       {"XPBar", "CoinPlusButton", "GemPlusButton", "MapSettingsButton", "Play_City1"}, kFourShapes);
  // The next level's reward stands under the experience bar, not over it
  // (its strip lay over the bar's lower edge).
  for (const auto& [width, height] : kFourShapes) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    engine::Screen::SetSize(width, height);
    Frames(2);
    const std::optional<engine::Rect> bar = engine::ui::ScreenRectOf(engine::GameObject::Find("XPBar/Track"));
    const std::optional<engine::Rect> strip =
        engine::ui::ScreenRectOf(engine::GameObject::Find("XPBar/Track/NextReward/Backing"));
    ASSERT_TRUE(bar && strip);
    EXPECT_EQ(programtest::Overlap(*bar, *strip), 0) << "the strip lies over the bar";
  }
  engine::Screen::SetSize(1280, 720);
  Frames(2);
  Tap("Lock_City2");
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("CityLockedPopUp"); }, 300, kFrame, true));
  Frames(10);
  Read("citymap-locked", engine::GameObject::Find("CityLockedPopUp"), {"UnlockButton"}, kThreeShapes);
  Tap("CloseButton");
  ASSERT_TRUE(StepUntil([] { return !programtest::Shown("CityLockedPopUp"); }, 300, kFrame, true));
  // The pasta street's stat screen, as the map's play shortcut opens it.
  contracts::Get<contracts::CityMapLive>().SetStatScreen(0);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StatScreen"); }, 300, kFrame, true));
  Frames(10);
  // Also at 800x600, whose narrow layout drew its rows and numbers over each other.
  Read("statscreen", engine::GameObject::Find("StatScreen"), {"StatPlayButton"}, kFourShapes);
}

// The weekend cook-off's popup on the city map, read at every size: its
// lines drew at 9 pixels on a phone's short landscape.
TEST_P(ScreensAsRead, TheCookOffPopupShowsNoRawIdAndNothingCut) {
  struct Switch : contracts::CarnivalSwitch {
    std::optional<contracts::CarnivalSwitchRecord> carnivalFirebaseData() override {
      return contracts::CarnivalSwitchRecord{true, 5};
    }
  };
  ASSERT_TRUE(ReachTheMenus());
  Open(StateID::CitySelectionState);
  if (programtest::Shown("ZuzePopup")) engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
  engine_.SetService<contracts::CarnivalSwitch>(std::make_shared<Switch>());
  Global::citiesUnlocked[0] = true;
  Global::isChallangeUnlocked[0] = true;
  contracts::Get<contracts::Carnival>().OnClickCookOffButton(0);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("challangeModepopup"); }, 120, kFrame, true))
      << "the cook-off does not show";
  Frames(10);
  Read("cookoff", engine::GameObject::Find("challangeModepopup"), {}, kFourShapes);
  // Its close cross takes a tap at every size: at 700x320 the menu HUD's
  // band and counters lay over the popup's top and took the taps there.
  ExpectTapsAtEachCorner("challangeModepopup/Panel/CloseButton");
}

// The program with the streak switched on as live operations serve it (its
// authored record with the switch on), so the streak runs on the city map
// and its icon stands in the HUD's events column.
class ScreensAsReadWithAnEvent : public ScreensAsRead {
 protected:
  void BeforeTheProgramStarts() override {
    std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json values = nlohmann::json::parse(text.str(), nullptr, false);
    nlohmann::json record = nlohmann::json::parse(values.value("TRV_StreakEvent", std::string()), nullptr, false);
    record["experimentData"]["enableFeature"] = true;
    platform::backend::remoteconfig::SetValue(server_->database(), "TRV_StreakEvent", record.dump());
  }
  void SetUp() override {
    ScreensAsRead::SetUp();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
};

// While an event runs, no icon of the HUD's two side columns covers a street
// card the map shows, and the events' icons leave the level bar's star
// whole: at 700x320 and at 1280x720 the events column stood over the first
// street's card, its name and play button under the event icons; at 700x320
// the quests icon stood 10 pixels over the corner of the card beside it, and
// at 1280x720 the streak icon touched the foot of the star. A card scrolled
// part-way past the events column is cut at its edge: it stood under the
// event icons wherever the strip was not at its start. No event icon stands
// in an offer's slot either: with the reward tower on, its icon, first in
// the events' column, stood over the starter pack's icon at 1280x720.
TEST_P(ScreensAsReadWithAnEvent, TheHudsSideIconsCoverNoStreetCardNorTheLevelStar) {
  ASSERT_TRUE(ReachTheMenus());
  Open(StateID::CitySelectionState);
  ASSERT_TRUE(StepUntil(
      [] { return contracts::Get<contracts::StreakEvent>().currentState() == contracts::StreakEventState::Running; },
      600, kFrame, true))
      << "the served switch does not start the streak";
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakEventIcon"); }, 180, kFrame, true))
      << "no streak icon on the map";
  // The reward tower's window on the server's day, its icon first in the column.
  const auto tower = std::dynamic_pointer_cast<events::tower::ZadudUvAruziraFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::ZadudUvAruziraFirebaseDataHandler>());
  ASSERT_NE(tower, nullptr);
  {
    std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json values = nlohmann::json::parse(text.str(), nullptr, false);
    nlohmann::json record = nlohmann::json::parse(values.value("TRV_ZadudUvAruzira", std::string()), nullptr, false);
    nlohmann::json& data = record["experimentData"];
    data["enableFeature"] = true;
    data["dayOfWeek"] = events::tower::WeekdayOf(LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds());
    data["eventStartHour"] = 0;
    data["eventStartMin"] = 0;
    tower->ReceiveRemoteData(data.dump());
  }
  MenuSystem::OnStateChanged(StateID::CitySelectionState);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("ZadudUvAruziraIcon"); }, 180, kFrame, true))
      << "no reward tower icon on the map";
  if (programtest::Shown("ZuzePopup")) engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
  Frames(10);
  engine::GameObject* events = engine::GameObject::Find("LeftHUD");
  engine::GameObject* hud = engine::GameObject::Find("Canvas_MenuHUD/MenuHUD");
  ASSERT_TRUE(hud);
  engine::GameObject* quests = engine::GameObject::Find("RightHUD");
  engine::GameObject* star = engine::GameObject::Find("Canvas_MenuHUD/MenuHUD/XPBar/LevelStar");
  engine::GameObject* view = engine::GameObject::Find("StreetView");
  engine::ui::RectTransform* grid = engine::ui::RectTransform::Of(engine::GameObject::Find("StreetGrid"));
  ASSERT_TRUE(events && quests && star && view && grid);
  // What a player sees of a card: its part within the streets' view.
  const auto shownPart = [](const engine::Rect& card, const engine::Rect& within) -> std::optional<engine::Rect> {
    const float x0 = std::max(card.x, within.x), y0 = std::max(card.y, within.y);
    const float x1 = std::min(card.x + card.width, within.x + within.width);
    const float y1 = std::min(card.y + card.height, within.y + within.height);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return engine::Rect{x0, y0, x1 - x0, y1 - y0};
  };
  for (const auto& [width, height] : kFourShapes) {
    engine::Screen::SetSize(width, height);
    Frames(2);
    // Where the map enters, and scrolled by half a card, as a player's drag
    // or an entry at a later street leaves it.
    for (const char* place : {"where the map enters", "scrolled by half a card"}) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " " + place);
      if (place[0] == 's') {
        grid->set_anchoredPosition(grid->anchoredPosition() - engine::Vector2{130, 0});
        Frames(2);
      }
      const std::optional<engine::Rect> room = engine::ui::ScreenRectOf(view);
      ASSERT_TRUE(room);
      const engine::Rect window{0, 0, static_cast<float>(width), static_cast<float>(height)};
      std::vector<std::pair<int, engine::Rect>> cards;
      for (int street = 1; street <= mapscene::kStreetButtonCount; ++street) {
        engine::GameObject* card = engine::GameObject::Find("StreetGrid/City_" + std::to_string(street));
        const std::optional<engine::Rect> at = card ? engine::ui::ScreenRectOf(card) : std::nullopt;
        const std::optional<engine::Rect> shown = at ? shownPart(*at, *room) : std::nullopt;
        if (shown && programtest::Overlap(*shown, window) > 0) cards.emplace_back(street, *shown);
      }
      EXPECT_FALSE(cards.empty()) << "no street card shows";
      const std::optional<engine::Rect> starAt = engine::ui::ScreenRectOf(star);
      ASSERT_TRUE(starAt);
      for (engine::GameObject* column : {events, quests}) {
        int icons = 0;
        for (HUDScrollItem* item : column->GetComponentsInChildren<HUDScrollItem>(false)) {
          const std::optional<engine::Rect> icon = engine::ui::ScreenRectOf(item->gameObject());
          if (!icon) continue;
          ++icons;
          const std::string name = item->gameObject()->name();
          for (const auto& [street, at] : cards)
            EXPECT_EQ(programtest::Overlap(*icon, at), 0)
                << name << " " << readable::Str(*icon) << " stands over street " << street << "'s card, shown at "
                << readable::Str(at);
          if (column == events) {
            EXPECT_FALSE(icon->Overlaps(*starAt))
                << name << " " << readable::Str(*icon) << " touches the level star " << readable::Str(*starAt);
            // Where each offer's icon stands, shown or not.
            for (HUDOfferSlotKeeper* slot : hud->GetComponentsInChildren<HUDOfferSlotKeeper>(true)) {
              const std::optional<engine::Rect> offer = engine::ui::ScreenRectOf(slot->gameObject());
              if (!offer) continue;
              EXPECT_EQ(programtest::Overlap(*icon, *offer), 0)
                  << name << " " << readable::Str(*icon) << " stands over the offers' slot "
                  << static_cast<int>(slot->slot) << " (" << slot->gameObject()->name() << ") "
                  << readable::Str(*offer);
            }
          }
        }
        EXPECT_GT(icons, 0) << "no icon shows in " << column->name();
      }
      // The events' icons' time left (on its plate or bare) and the streak's
      // count stand clear of each other: the streak's count on its top
      // corner stood in the time left of the tower's icon above it.
      struct Part {
        std::string name;
        const engine::GameObject* icon;
        bool count;
        engine::Rect at;
      };
      std::vector<Part> parts;
      for (HUDScrollItem* item : events->GetComponentsInChildren<HUDScrollItem>(false))
        for (engine::Transform* part : item->GetComponentsInChildren<engine::Transform>(false)) {
          const std::string name = part->gameObject()->name();
          const bool count = name == "CountPlate" || name == "MilestoneNum";
          if (!count && name != "TimerPlate" && name != "Timer") continue;
          if (const auto* text = part->gameObject()->GetComponent<engine::ui::Text>(); text && text->text().empty())
            continue;
          if (const std::optional<engine::Rect> at = engine::ui::ScreenRectOf(part->gameObject()))
            parts.push_back({item->gameObject()->name() + "/" + name, item->gameObject(), count, *at});
        }
      EXPECT_GE(parts.size(), 4u) << "the tower's time left and the streak's time left and count";
      for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j) {
          if (parts[i].icon == parts[j].icon && parts[i].count == parts[j].count) continue;
          EXPECT_EQ(programtest::Overlap(parts[i].at, parts[j].at), 0)
              << parts[i].name << " " << readable::Str(parts[i].at) << " covers " << parts[j].name << " "
              << readable::Str(parts[j].at);
        }
      shots_.Shoot(std::string("citymap-event-") + GetParam() + "-" + std::to_string(width) + "x" +
                   std::to_string(height) + (place[0] == 's' ? "-scrolled" : ""));
    }
  }
  engine::Screen::SetSize(1280, 720);
  Frames(2);
}

// With every icon of the HUD's side columns shown at once, no icon, badge,
// time plate or count of one icon stands over any part of another: the
// column packed its icons 8 units into each other, so the icon below stood
// over the time left of the one above ("1d:23h" of the chef challenge under
// the level replay's star, the tower's "11h 59m" under the streak's icon).
// The icons are read where the column lays them out, scrolled into its
// window or not.
TEST_P(ScreensAsReadWithAnEvent, TheHudsSideIconsCoverNoneOfEachOtherWithEveryIconShown) {
  ASSERT_TRUE(ReachTheMenus());
  Open(StateID::CitySelectionState);
  if (programtest::Shown("ZuzePopup")) engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
  std::vector<HUDScrollContent*> columns;
  for (const char* name : {"LeftHUD", "RightHUD"}) {
    engine::GameObject* column = engine::GameObject::Find(name);
    ASSERT_TRUE(column) << name;
    for (HUDScrollItem* item : column->GetComponentsInChildren<HUDScrollItem>(true))
      item->gameObject()->SetActive(true);
    columns.push_back(column->GetComponent<HUDScrollContent>());
    ASSERT_TRUE(columns.back()) << name;
  }
  Frames(2);
  for (const auto& [width, height] : kFourShapes) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    engine::Screen::SetSize(width, height);
    Frames(2);
    for (HUDScrollContent* column : columns) {
      // Each drawn part of each icon: its face and what it carries.
      struct Part {
        std::string name;
        const engine::GameObject* icon;
        engine::Rect at;
      };
      std::vector<Part> parts;
      int icons = 0;
      for (HUDScrollItem* item : column->GetComponentsInChildren<HUDScrollItem>(false)) {
        ++icons;
        for (engine::ui::Graphic* graphic : item->GetComponentsInChildren<engine::ui::Graphic>(false)) {
          if (graphic->color().a <= 0.0f) continue;
          if (const std::optional<engine::Rect> at = engine::ui::ScreenRectOf(graphic->gameObject()))
            parts.push_back({readable::PathOf(graphic->gameObject()), item->gameObject(), *at});
        }
      }
      EXPECT_GE(icons, 2) << column->gameObject()->name() << " shows fewer than two icons";
      for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j)
          if (parts[i].icon != parts[j].icon) {
            EXPECT_LT(programtest::Overlap(parts[i].at, parts[j].at), 0.5f)
                << parts[i].name << " " << readable::Str(parts[i].at) << " and " << parts[j].name << " "
                << readable::Str(parts[j].at) << " cover each other";
          }
    }
    shots_.Shoot(std::string("citymap-every-side-icon-") + GetParam() + "-" + std::to_string(width) + "x" +
                 std::to_string(height));
  }
  engine::Screen::SetSize(1280, 720);
  Frames(2);
}

// Entered at a later street whose card the strip's start shows, the map
// stands at its start: the first street's card shows whole beside the
// events column, where it stood cut part-way at the column's edge.
TEST_P(ScreensAsReadWithAnEvent, TheMapEnteredAtALaterStreetShowsTheFirstStreetWhole) {
  ASSERT_TRUE(ReachTheMenus());
  Global::set_LatestPlayedCityID(2);
  Open(StateID::CitySelectionState);
  Frames(10);
  const std::optional<engine::Rect> room = engine::ui::ScreenRectOf(engine::GameObject::Find("StreetView"));
  const std::optional<engine::Rect> first = engine::ui::ScreenRectOf(engine::GameObject::Find("StreetGrid/City_1"));
  const std::optional<engine::Rect> latest = engine::ui::ScreenRectOf(engine::GameObject::Find("StreetGrid/City_3"));
  ASSERT_TRUE(room && first && latest);
  for (const auto& [what, card] : {std::pair{"the first street's card", *first}, {"the tex-mex card", *latest}})
    EXPECT_TRUE(card.x >= room->x && card.x + card.width <= room->x + room->width)
        << what << " " << readable::Str(card) << " is not whole in the streets' view " << readable::Str(*room);
}

// The streak's screens as its icon opens them, read at every size: its
// ladder with the info over it, the ladder alone, its milestone and its
// lost popups. Drawn at the desktop's room shrunk onto a portrait window
// (0.47), the popups' reward amounts read at 8 to 9 pixels and their lines
// at 11; the ladder, 1160 units wide, wrote its step rewards at 10 pixels
// at 600x800 and its two-reward bubbles at 11 even at 1280x720, and the
// milestone popup's amounts read 11 pixels at 700x320. On a phone's short
// landscape the ladder's tall panel was drawn at about 0.5, its two-reward
// amounts at 9 pixels.
TEST_P(ScreensAsReadWithAnEvent, TheStreaksScreensShowNoRawIdAndNothingCut) {
  ASSERT_TRUE(ReachTheMenus());
  Open(StateID::CitySelectionState);
  ASSERT_TRUE(StepUntil(
      [] { return contracts::Get<contracts::StreakEvent>().currentState() == contracts::StreakEventState::Running; },
      600, kFrame, true))
      << "the served switch does not start the streak";
  auto* streak = dynamic_cast<events::streak::StreakService*>(&contracts::Get<contracts::StreakEvent>());
  ASSERT_NE(streak, nullptr);
  // The event's pictures on the device, as a player who opened it before has them.
  const std::filesystem::path bundle = streak->bundle().LocalBundlePath();
  std::filesystem::create_directories(bundle.parent_path());
  std::filesystem::copy_file(engine::Paths::assetsPath() + "/content/EventAssets/StreakEvent/Android/V_1.0/streakevent",
                             bundle, std::filesystem::copy_options::overwrite_existing);
  streak->bundle().set_LocalBundleVersion(*streak->RemoteBundleVersion());
  streak->LoadBundleFromDisk(bundle.string());
  ASSERT_TRUE(StepUntil([&] { return streak->IsBundleLoaded(); }, 300, kFrame, true));
  streak->set_isTopOnFTUECompleted(true);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakEventIcon"); }, 180, kFrame, true));
  if (programtest::Shown("ZuzePopup")) engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
  ASSERT_TRUE(engine::ui::UiDriver::Tap("StreakEventIcon"));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakMainCloseButton"); }, 120, kFrame, true))
      << "the icon does not open the ladder";
  Frames(30);
  Read("streak-info", engine::GameObject::Find("StreakEventInfo(Clone)"), {}, kFourShapes);
  ASSERT_TRUE(contracts::Get<contracts::StreakEvent>().OnBack()) << "the info closes";
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StreakMainPlayButton") && !MenuSystem::isBackDisabled; }, 120,
                        kFrame, true));
  Frames(30);
  Read("streak-ladder", engine::GameObject::Find("StreakEventMainScreen(Clone)"),
       {"StreakMainPlayButton", "StreakMainCloseButton"}, kFourShapes);
  // Its right arrow taken to the ladder's end, where the steps of two
  // rewards stand beyond the first view.
  for (int taps = 0; programtest::Shown("LadderRight") && taps < 20; ++taps) {
    ASSERT_TRUE(engine::ui::UiDriver::Tap("LadderRight"));
    Frames(30);
  }
  EXPECT_FALSE(programtest::Shown("LadderRight")) << "the right arrow does not reach the ladder's end";
  Read("streak-ladder-end", engine::GameObject::Find("StreakEventMainScreen(Clone)"), {"StreakMainPlayButton"},
       kFourShapes);
  ASSERT_TRUE(contracts::Get<contracts::StreakEvent>().OnBack()) << "the ladder closes";

  // A win to the rewarded step 5 and its milestone popup; then a streak of
  // 4 lost and its popup.
  struct Popup {
    const char* name;
    int wins, prev;
    contracts::StreakStatus status;
    const char* canvas;
    const char* button;
    const std::vector<std::pair<int, int>>& sizes;
  };
  for (const Popup& p : {Popup{"streak-milestone", 5, 4, contracts::StreakStatus::Won,
                               "StreakEventMilestoneComplete(Clone)", "StreakClaimButton", kFourShapes},
                         Popup{"streak-lost", 0, 4, contracts::StreakStatus::Lost, "StreakEventStreakLost(Clone)",
                               "StreakWatchAdButton", kFourShapes}}) {
    SCOPED_TRACE(p.name);
    events::streak::StreakEventProgressData progress = events::streak::StreakProgress::Progress();
    progress.milestoneNum = p.wins;
    progress.prevMilestoneNum = p.prev;
    progress.streakStatus = p.status;
    events::streak::StreakProgress::SetProgress(progress);
    streak->ShowPopup(contracts::StreakEventPopup::mainScreen, nullptr);
    const std::string button = p.button;
    ASSERT_TRUE(StepUntil([&] { return programtest::Shown(button.c_str()); }, 600, kFrame, true));
    Frames(30);
    Read(p.name, engine::GameObject::Find(p.canvas), {p.button}, p.sizes);
    while (contracts::Get<contracts::StreakEvent>().OnBack()) Frames(2);
  }
}

// The splash's way in: the consent form, then the login choice with the gift
// of an account's first sign-in beside the guest's button, and the terms
// line under them.
TEST_P(ScreensAsRead, TheSplashsLoginChoiceShowsNoRawIdAndNothingCut) {
  engine::SceneManager::LoadScene(program::kFirstScene);
  // The privacy consent form on the way, read at every shape.
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("ConsentPopUp"); }, 600, kFrame, true))
      << "the consent form did not show";
  Frames(10);
  Read("consent", engine::GameObject::Find("ConsentPopUp"), {"ConsentAcceptButton", "ConsentDeclineButton"},
       {{1280, 720}, {600, 800}, {700, 320}});
  ASSERT_TRUE(StepUntil(
      [] {
        // The account login with its first-login gems on, as the live
        // record has it (this back end's start serves no value for it).
        using Vessik::Core::Dependency::DependencyResolver;
        if (auto config = DependencyResolver::Resolve<CVLoginFirebaseDataHandler>();
            config && !config->IsRewardTagEnabled())
          config->ReceiveRemoteData(R"({"isActive":true,"isRewardEnabled":true,"gemsAmount":5})");
        for (const char* name : {"ConsentAcceptButton", "AcceptButton"})
          if (programtest::Shown(name)) engine::ui::UiDriver::Tap(name);
        return programtest::Shown("GuestButton");
      },
      1200, kFrame, true))
      << "the login choice did not show";
  Frames(10);
  EXPECT_TRUE(programtest::Shown("TermsOfUse")) << "the terms line does not show";
  EXPECT_TRUE(programtest::Shown("GiftBox")) << "the sign-in's gift does not show";
  Read("splash", engine::GameObject::Find("Canvas_Splash"), {"GuestButton"}, {{1280, 720}, {600, 800}, {700, 320}});
}

// The main menu with its loading tip.
TEST_P(ScreensAsRead, TheMainMenusTipShowsNoRawIdAndNothingCut) {
  ASSERT_TRUE(ReachTheMenus());
  Open(StateID::MainMenuState);
  ASSERT_EQ(programtest::Screen(), StateID::MainMenuState);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("TipsPanel"); }, 300, kFrame, true));
  Read("main-menu", engine::GameObject::Find("Canvas_MainMenu"), {"PlayButton"}, {{1280, 720}, {600, 800}, {700, 320}});
}

// The goal popup a level opens with, read while it shows: the demo level's,
// whose sentence stands in a box shrunk to its amount's (it drew at 6 to 7
// pixels at 600x800 and 700x320).
TEST_P(ScreensAsRead, ALevelsGoalShowsNoRawIdAndNothingCut) {
  ASSERT_TRUE(ReachTheMenus());
  autoplay::PrepareLevel({true, 0});
  engine::SceneManager::LoadScene("City1");
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("LevelGoalDisplay"); }, 600, kFrame, true))
      << "the level opened with no goal";
  // Grown in to its size.
  Frames(8);
  ASSERT_TRUE(programtest::Shown("LevelGoalDisplay")) << "the goal went before it was read";
  Read("level-goal", engine::GameObject::Find("Canvas_LevelGoal"), {}, {{1280, 720}, {600, 800}, {700, 320}});
}

TEST_P(ScreensAsRead, AWonLevelsResultShowsNoRawIdAndNothingCut) {
  ASSERT_TRUE(ReachTheMenus());
  autoplay::PrepareLevel({false, 1});
  engine::SceneManager::LoadScene("City1");
  ASSERT_TRUE(StepUntil([] { return GameManager::instance() && GameManager::canGoInside; }, 600, kFrame, true));
  Frames(4);
  LevelEarnings::OfThisRun().SetOutright(LevelData::levelTarget[0] + 5);
  LevelData::levelTimer = CustomerHandler::instance()->time - 0.5f;
  ASSERT_TRUE(StepUntil([] { return autoplay::ResultScreenUp(); }, 1200, kFrame, true));
  StepUntil([] { return false; }, 120, kFrame, true);
  // Also on a phone's short landscape, where the panel is laid out shorter.
  Read("level-result", engine::GameObject::Find("Canvas_LevelResult"), {"RetryButton", "HomeButton", "NextButton"},
       {{1280, 720}, {600, 800}, {700, 320}});
}

// The settings the city map's button opens: the player's id stood under the
// panel, over the map, and the id line's 32 characters shrank to 9 pixels.
TEST_P(ScreensAsRead, TheSettingsScreenShowsNoRawIdAndNothingCut) {
  ASSERT_TRUE(ReachTheMenus());
  Open(StateID::CitySelectionState);
  StepUntil(
      [] {
        if (programtest::Shown("ZuzePopup")) engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
        return false;
      },
      120, kFrame, true);
  ASSERT_TRUE(Reach("MapSettingsButton"));
  Tap("MapSettingsButton");
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("SettingScreen"); }, 300, kFrame, true));
  Frames(10);
  engine::GameObject* screen = engine::GameObject::Find("SettingScreen");
  // Its player id drew at 7 to 9 pixels on the small windows.
  Read("settings", screen, {"ResetButton", "DeleteProfileButton", "UserIdCopyButton"}, kThreeShapes);
  const auto rect = [](const char* path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    return go && go->activeInHierarchy() ? engine::ui::ScreenRectOf(go) : std::nullopt;
  };
  const std::optional<engine::Rect> panel = rect("SettingScreen/Panel");
  ASSERT_TRUE(panel);
  for (const char* part : {"UserIdText", "UserIdCopyButton", "PlayfabIdButton"}) {
    const std::optional<engine::Rect> at = rect(part);
    if (!at) continue;
    EXPECT_TRUE(at->xMin() >= panel->xMin() && at->xMax() <= panel->xMax() && at->yMin() >= panel->yMin() &&
                at->yMax() <= panel->yMax())
        << part << " " << readable::Str(*at) << " stands outside the panel " << readable::Str(*panel);
  }
  // The language list, whose longest name ("Bahasa Indonesia") shrank under
  // 12 pixels on a portrait window.
  Tap("DropDownButton");
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("LanguageSelectionPopUp"); }, 120, kFrame, true));
  Frames(10);
  Read("settings-languages", engine::GameObject::Find("LanguageSelectionPopUp"), {}, kThreeShapes);
}

// The career screen the city map's Facebook button opens, with its log-in
// popup: a locked street's card drew its name three times (twice on the
// lock, once through it), and the log-in's reward read 0 coins and 0 gems
// where it pays the store's first free pack.
TEST_P(ScreensAsRead, TheCareerScreenNamesEachStreetOnceAndItsLogInsReward) {
  ASSERT_TRUE(ReachTheMenus());
  Open(StateID::CitySelectionState);
  // The map's first popup, Zuze's introduction, closed first.
  StepUntil([] { return programtest::Shown("ZuzePopup"); }, 120, kFrame, true);
  StepUntil(
      [] {
        if (programtest::Shown("ZuzePopup")) engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
        return false;
      },
      60, kFrame, true);
  ASSERT_FALSE(programtest::Shown("ZuzePopup"));
  Open(StateID::CareerState);
  ASSERT_EQ(programtest::Screen(), StateID::CareerState);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("fbLoginPopUp"); }, 120, kFrame, true));
  contracts::Store& store = contracts::Get<contracts::Store>();
  ASSERT_TRUE(store.freePackCoinValue(0) && store.freePackGemValue(0));
  ASSERT_GT(*store.freePackCoinValue(0), 0);
  const auto shownText = [](const char* path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    engine::ui::Text* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
    return text && go->activeInHierarchy() ? text->text() : std::string("(not shown)");
  };
  EXPECT_EQ(shownText("fbLoginCoins"), std::to_string(*store.freePackCoinValue(0)));
  EXPECT_EQ(shownText("fbLoginGems"), std::to_string(*store.freePackGemValue(0)));
  // The pizza street's card, locked for this player.
  engine::GameObject* card = engine::GameObject::Find("streetCardGrid/Card1");
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(programtest::Shown("streetCardGrid/Card1/lockImage"));
  engine::GameObject* lock = engine::GameObject::Find("streetCardGrid/Card1/lockImage");
  // What the card draws under an opaque lock is not seen.
  const bool lockHidesTheCard = lock->GetComponent<engine::ui::Image>()->color().a > 0.99f;
  // The name as the screen writes it (shaped in Arabic).
  const std::string name = shownText("streetCardGrid/Card1/lockImage/lockImageCityName");
  ASSERT_NE(name.find(Localization::IsArabicSelected() ? "" : Localization::Get("pizzaStreet1")), std::string::npos)
      << name;
  int drawn = 0;
  for (const readable::ShownText& t : readable::ShownTexts())
    if (Within(t.text->gameObject(), card) && t.text->text() == name &&
        (Within(t.text->gameObject(), lock) || !lockHidesTheCard))
      ++drawn;
  EXPECT_EQ(drawn, 1) << "the locked card draws its street's name " << drawn << " times";
  // The cards' row scrolls sideways past the screen's edges; the log-in
  // popup over it is read whole.
  Read("career", engine::GameObject::Find("fbLoginPopUp"), {"LoginButton"}, {{1280, 720}, {800, 600}});
  // A guest always meets the log-in popup, which has no cross: the screen's
  // own back button, above the popup's dim, takes the player to the map.
  ASSERT_TRUE(engine::ui::UiDriver::Tap("careerUI/BackButton"));
  EXPECT_TRUE(StepUntil([] { return programtest::Screen() == StateID::CitySelectionState; }, 120, kFrame, true));
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreensAsRead, ::testing::Values("English", "German", "Arabic"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });
INSTANTIATE_TEST_SUITE_P(Languages, ScreensAsReadWithAnEvent, ::testing::Values("English"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

}  // namespace
}  // namespace screensasread
