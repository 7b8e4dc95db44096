// The festival's icon on the city map of the running program: hidden while
// the authored record keeps the festival off, shown in the events column
// once a served record switches it on, with the running event's time left,
// hidden while the game is offline; a tap on it while no event has started
// says why in the log, and below the unlock level opens the unlock popup;
// the golden key's purchase popup starts the pass's purchase in the store.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "autoplay/Journey.h"
#include "content/paths/AwsConstants.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "contracts/events/Festival.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/system/Application.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "events/festival/FestivalConfig.h"
#include "events/festival/popups/FestivalPopupViews.h"
#include "events/festival/ui/RvfUiManager.h"
#include "program/ProgramInProcess.h"
#include "program/ProgramWithBackend.h"
#include "program/Scenes.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "state/experience/PlayerExperience.h"
#include "ui/sidehud/HUDScrollItem.h"

namespace {

using programtest::Screen;
namespace rvf = Corvane::Tarvello::RuvaneFestival::Ui;

// Shown, and the first thing a tap at its place reaches (nothing covers it).
bool FestivalHudReachable(const char* name) {
  engine::GameObject* go = engine::GameObject::Find(name);
  if (!go || !go->activeInHierarchy()) return false;
  for (const autoplay::Tappable& t : autoplay::VisibleTappables())
    for (engine::Transform* at = t.object ? t.object->transform() : nullptr; at; at = at->parent())
      if (at->gameObject() == go) return true;
  return false;
}

class FestivalHudJourneyTest : public programtest::ProgramWithBackendTest {
 protected:
  FestivalHudJourneyTest() : ProgramWithBackendTest("festival-hud-journey", "FestivalHudJourney#1") {}
  void SetUp() override {
    ProgramWithBackendTest::SetUp();
    Online(true);
    programtest::ReturningPastaPlayer(6, 7, 10);
  }
  // The session asks the back end's time service: the festival runs on the server's clock only.
  void BeforeTheProgramStarts() override {
    ::setenv(Corvane::Tarvello::AWS::AwsConstants::kTimeServiceUrlVariable, server_->baseUrl().c_str(), 1);
  }
  void TearDown() override {
    Online(true);
    LLUtilities::ServerDateTime::ResetForTests();
    ProgramWithBackendTest::TearDown();
    ::unsetenv(Corvane::Tarvello::AWS::AwsConstants::kTimeServiceUrlVariable);
  }
  static void Online(bool online) {
    engine::Application::set_internetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                         : engine::NetworkReachability::NotReachable);
  }
  bool EnterTheCityMap() {
    engine::SceneManager::LoadScene(program::kFirstScene);
    const std::vector<const char*> onTheWay = {"ConsentAcceptButton", "AcceptButton", "GuestButton", "PlayButton"};
    for (float t = 0; t < 120; t += kHudFrame) {
      if (Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled) break;
      for (const char* name : onTheWay)
        if (FestivalHudReachable(name)) engine::ui::UiDriver::Tap(name);
      engine_.Step(kHudFrame);
    }
    engine_.StepSeconds(4.0f, kHudFrame);
    if (programtest::Shown("ZuzePopup")) {
      engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
      engine_.StepSeconds(1.0f, kHudFrame);
    }
    return Screen() == StateID::CitySelectionState;
  }
  static void ServeTheFestivalOn() {
    std::dynamic_pointer_cast<events::festival::RvfFirebaseDataHandler>(
        ::DependencyResolver::Resolve<::RvfFirebaseDataHandler>())
        ->ReceiveRemoteData(R"({"enableFeature":true})");
  }
  static constexpr float kHudFrame = 1.0f / 30.0f;
  static std::string TimerText() {
    engine::GameObject* go = engine::GameObject::Find("RvfEventIconTimerText");
    auto* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : std::string("(no timer)");
  }
};

TEST_F(FestivalHudJourneyTest, AServedRecordPutsTheFestivalsIconWithItsTimeLeftOnTheCityMapWhileOnline) {
  ASSERT_TRUE(EnterTheCityMap());
  engine::GameObject* column = engine::GameObject::Find("LeftHUD");
  ASSERT_NE(column, nullptr);
  const auto items = column->GetComponentsInChildren<HUDScrollItem>(true);
  ASSERT_EQ(std::count_if(items.begin(), items.end(),
                          [](HUDScrollItem* item) {
                            return item->HUDId == HUDItems::RuvaneFestival &&
                                   item->gameObject()->name() == "RvfEventIcon";
                          }),
            1)
      << "the events column has no festival icon";
  EXPECT_FALSE(FestivalHudReachable("RvfEventIcon")) << "the authored record keeps the festival off";
  ASSERT_TRUE(StepUntil([] { return contracts::Get<contracts::Session>().isServerTimeFetched(); }, 600, kHudFrame))
      << "the back end's time service answers the session";

  ServeTheFestivalOn();
  engine_.StepSeconds(1.5f, kHudFrame);
  ASSERT_TRUE(FestivalHudReachable("RvfEventIcon")) << "switched on: shown while locked, so a tap can tell why";
  EXPECT_FALSE(programtest::Shown("RvfEventIconTimer")) << "no event runs";
  {
    engine::LogCapture log;
    ASSERT_TRUE(engine::ui::UiDriver::Tap("RvfEventIcon"));
    EXPECT_TRUE(log.Contains("RVF:: Event is not unlocked!"));
  }
  // Below the unlock level the tap tells how the festival opens; the back key closes that popup.
  PlayerExperience::set_PL(9);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("RvfEventIcon"));
  engine_.Step(kHudFrame);
  rvf::RvfUiManager& views = rvf::RvfDependencies::RvfUiManager();
  ASSERT_NE(views.ViewAs<rvf::Announcement>(rvf::FestivalViewSlot::announcement), nullptr);
  EXPECT_TRUE(views.IsOpen(rvf::FestivalViewSlot::announcement));
  EXPECT_TRUE(contracts::Get<contracts::Festival>().OnBack());
  EXPECT_FALSE(views.IsOpen(rvf::FestivalViewSlot::announcement));
  PlayerExperience::set_PL(10);

  // The festival's check on the server's time starts the event for a player at level 10.
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  ASSERT_EQ(PlayerExperience::PL(), 10);
  festival.CheckEventTimings();
  ASSERT_EQ(festival.eventState(), contracts::FestivalEventState::Running);
  engine_.StepSeconds(1.5f, kHudFrame);
  EXPECT_TRUE(FestivalHudReachable("RvfEventIcon"));
  EXPECT_TRUE(programtest::Shown("RvfEventIconTimer"));
  // Four phases of 167 hours and three hours of cool-down: 27 days 23 hours, less the seconds gone.
  EXPECT_TRUE(TimerText() == "27d:22h" || TimerText() == "27d:23h") << TimerText();

  // Uncovered in its column on a wide and a tall screen.
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{600, 800}}) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    engine::Screen::SetSize(width, height);
    engine_.StepSeconds(0.5f, kHudFrame);
    EXPECT_TRUE(FestivalHudReachable("RvfEventIcon")) << size;
    if (const char* folder = std::getenv("TARVELLO_SHOTS_DIR"); folder && *folder)
      engine::Screenshot::Capture(std::string(folder) + "/festival-icon-" + size + ".png");
  }
  engine::Screen::SetSize(1280, 720);

  Online(false);
  engine_.Step(kHudFrame);
  EXPECT_FALSE(programtest::Shown("RvfEventIcon")) << "offline";
  Online(true);
  engine_.Step(kHudFrame);
  EXPECT_TRUE(FestivalHudReachable("RvfEventIcon")) << "online again";

  // Last, since the store answers over the map: the golden key's purchase
  // popup buys the pass through the store's purchase road.
  contracts::Get<contracts::Festival>().OpenGoldenKeyPurchaseScreenPopup();
  auto* key = views.ViewAs<rvf::GoldenKeyPurchase>(rvf::FestivalViewSlot::goldenKeyPurchase);
  ASSERT_NE(key, nullptr);
  ASSERT_TRUE(key->IsOpen());
  key->OnBuyButtonClick();
  EXPECT_FALSE(key->IsOpen()) << "hidden before the store answers";
  ASSERT_NE(store::InAppPurchaseScript::Instance(), nullptr);
  EXPECT_EQ(store::InAppPurchaseScript::Instance()->productSKU, "battle_pass_purchase");
  EXPECT_EQ(store::InAppPurchaseScript::Instance()->skuCategory, "Golden Key Purchase")
      << "bought as the festival's pass";
}

}  // namespace
