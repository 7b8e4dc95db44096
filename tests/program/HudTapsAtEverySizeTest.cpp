// The maps' HUD as a player taps it on the city map at every screen size the
// game is laid out for (1280x720, 800x600, 600x800, 700x320), against the
// local back end: the coin and the gem counters' pluses open the store, the
// level bar opens its experience info, the map's settings button (which the
// HUD's band stands beside) opens the settings, the limited-time deal's icon
// in its offer slot opens the deal and the side column's quest icon opens the
// quests screen; each closes again. A tap reaches each only where it is on the
// screen and nothing covers it: the HUD's tall and short arrangements moved
// the counters, the offers and the quest icon.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiDriver.h"
#include "platform/store/StoreClient.h"
#include "program/PlayerTaps.h"
#include "program/ProgramWithBackend.h"
#include "program/ReadableScreens.h"
#include "program/ScreenTexts.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"
#include "support/StreetShots.h"
#include "ui/sidehud/XpInfoHandler.h"

namespace {

using programtest::kFrame;

// A deal running from 2026 to the end of 2030.
constexpr const char* kHudDealRecord =
    R"({"killSwitch":false,"titleKey":"LTD_Title","descKey":"LTD_Description","endDate":1924991999000,)"
    R"("startDate":1767225600000,"unlockAtXp":3,"offerData":[)"
    R"({"packType":"CoinsPack","skuId":"ltd_coins_pack","iosSkuId":"ltd_coins_pack","rewardId":"IAP_Coins_3",)"
    R"("offerIndex":1,"defaultPrice":4.99}]})";

class HudTapsAtEverySize : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest>,
                           public ::testing::WithParamInterface<readable::ScreenSize> {
 protected:
  HudTapsAtEverySize()
      : WithPlayerTaps("hud-taps", "HudTapsAtEverySize#1", {{platform::store::kScriptVariable, "init=ok"}}) {}
  void SetUp() override {
    platform::store::ResetForTests();
    ServePackagedStore();
    ProgramWithBackendTest::SetUp();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    programtest::ReturningPastaPlayer(2, 3, 6);
    Global::set_IsDemoLevelCompleted(true);
    programtest::MenuLessonsBehind();
    Global::set_canEnableDailyQuestIcon(true);
  }
  void TearDown() override {
    SessionHandler::isServerTimeFetched = false;
    ProgramWithBackendTest::TearDown();
    platform::store::ResetForTests();
    engine::Screen::SetSize(1280, 720);
  }

  bool Reach(const std::string& name, int frames = 600) {
    return StepUntil([&name] { return Find(name) != nullptr; }, frames, kFrame, true);
  }
  bool Until(bool (*done)(), int frames = 300) {
    return StepUntil([done] { return done(); }, frames, kFrame, true);
  }
  void Escape() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Frames(4);
  }

  // The city map with its first popups closed and the deal running.
  void OnTheCityMapWithTheDeal() {
    ASSERT_TRUE(ReachTheMenus());
    MenuSystem::instance()->changeState(StateID::CitySelectionState, true);
    Frames(10);
    ASSERT_EQ(programtest::Screen(), StateID::CitySelectionState);
    StepUntil(
        [] {
          if (programtest::Shown("ZuzePopup")) engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
          return false;
        },
        60, kFrame, true);
    auto handler = Corvane::Tarvello::Dependepncy::DataDependencies::LTDFirebaseDataHandler();
    ASSERT_TRUE(handler);
    handler->ReceiveRemoteData(kHudDealRecord);
    SessionHandler::isServerTimeFetched = true;
    contracts::Offers& offers = contracts::Get<contracts::Offers>();
    ASSERT_TRUE(StepUntil(
        [&offers] {
          if (MenuSystem* menu = MenuSystem::instance()) MenuSystem::OnStateChanged.Invoke(menu->currentStateID);
          return offers.IsLTDOfferActive() && programtest::Shown("LTDHudIcon");
        },
        600, kFrame, true))
        << "the deal did not start";
    Frames(10);
  }

  // Each tab of the quests screen, read as a player reads it: its texts at
  // 12 pixels or more, none cut or covered, the close button in reach. On a
  // phone's short landscape the desktop's panel was drawn at 45 %, its rows'
  // descriptions at 7 pixels, and a narrowed row had too little height for
  // its description at a readable size.
  void ReadTheQuestsScreensTabs() {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas_DailyQuests");
    ASSERT_NE(canvas, nullptr);
    const engine::Vector2 size{static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    const std::pair<const char*, const char*> tabs[] = {{"QuestTabAchievements", "Page_Achievements"},
                                                        {"QuestTabMissions", "Page_Missions"},
                                                        {"QuestTabDaily", "Page_DailyQuest"}};
    for (const auto& [tab, page] : tabs) {
      SCOPED_TRACE(tab);
      Tap(tab);
      Frames(10);
      std::string small;
      for (const readable::ShownText& t : readable::ShownTexts()) {
        bool onTheScreen = false;
        for (engine::GameObject* go = t.text->gameObject(); go; go = go->parentObject()) onTheScreen |= go == canvas;
        if (onTheScreen && t.pixels > 0 && t.pixels < readable::kSmallestReadablePixels - 0.25f)
          small += "\n  " + readable::PathOf(t.text->gameObject()) + " at " + std::to_string(t.pixels) + " px";
      }
      EXPECT_TRUE(small.empty()) << "texts under 12 pixels:" << small;
      // The tabs' own labels stand under their selected look by design.
      engine::GameObject* shown = engine::GameObject::Find(page);
      ASSERT_TRUE(shown && shown->activeInHierarchy()) << page << " does not show";
      const std::vector<programtest::SeenText> cut = programtest::CutOrCoveredTexts(shown, size);
      EXPECT_TRUE(cut.empty()) << cut.size() << " labels cut or covered:" << programtest::Listed(cut);
      EXPECT_TRUE(Find("DailyQuestCloseButton")) << "the close button is covered or off the screen";
      shots_.Shoot(std::string("quests-") + tab + "-" + GetParam().name);
    }
  }

  streetshots::Shots shots_{"hud-taps"};
};

TEST_P(HudTapsAtEverySize, EveryTapTargetOfTheHudOpensWhatItNamesAndItCloses) {
  OnTheCityMapWithTheDeal();
  ASSERT_FALSE(HasFatalFailure());

  for (const char* plus : {"CoinPlusButton", "GemPlusButton"}) {
    SCOPED_TRACE(plus);
    ASSERT_TRUE(Reach(plus));
    Tap(plus);
    EXPECT_TRUE(Until([] { return programtest::Shown("StoreScreen"); })) << "the store did not open";
    ASSERT_TRUE(Reach("StoreCloseButton"));
    Tap("StoreCloseButton");
    EXPECT_TRUE(Until([] { return !programtest::Shown("StoreScreen"); })) << "the store did not close";
  }

  Tap("XPBar");
  XpInfoHandler* info = XpInfoHandler::Instance();
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->isInfoPopupOpened) << "the level bar did not open its info";
  Escape();
  EXPECT_FALSE(info->isInfoPopupOpened) << "the experience info did not close";

  Tap("MapSettingsButton");
  EXPECT_TRUE(Until([] { return programtest::Shown("SettingScreen"); })) << "the settings did not open";
  Escape();
  EXPECT_TRUE(Until([] { return !programtest::Shown("SettingScreen"); })) << "the settings did not close";

  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  Tap("LTDHudIcon");
  EXPECT_TRUE(offers.IsLTDPopupShown()) << "the deal's icon did not open the deal";
  Escape();
  EXPECT_FALSE(offers.IsLTDPopupShown()) << "the deal did not close";

  ASSERT_TRUE(Reach("DailyQuestIcon")) << "the quest icon does not show";
  Tap("DailyQuestIcon");
  EXPECT_TRUE(Until([] { return programtest::Shown("DailyQuestScreen"); }))
      << "the quest icon did not open the quests screen";
  ReadTheQuestsScreensTabs();
  Escape();
  EXPECT_TRUE(Until([] { return !programtest::Shown("DailyQuestScreen"); })) << "the quests screen did not close";
  EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudTapsAtEverySize, ::testing::ValuesIn(readable::kSupportedScreens),
                         [](const ::testing::TestParamInfo<readable::ScreenSize>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace
