// The city map's pitch starter pack in the running program, against the
// local back end, with the time service's starter-pack switch on: a
// returning player of level 3 enters the city map, its entry opens the
// starter pack's popup once, the close button brings the map back with the
// offer button, and the button opens the popup again. The popup is shot on
// a wide and a tall screen ($TARVELLO_SCREENSHOT_DIR keeps the shots).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "autoplay/Journey.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Session.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "program/PlayerTaps.h"
#include "program/ProgramWithBackend.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "support/StreetShots.h"
#include "support/ViewTestSupport.h"

namespace {

using programtest::kFrame;

class PitchOfferWiringTest : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest> {
 protected:
  PitchOfferWiringTest() : WithPlayerTaps("pitch-wiring", "PitchOfferWiringPassword#1") {}
  platform::backend::ModuleSettings BackendModuleSettings() const override {
    platform::backend::ModuleSettings settings;
    settings.pitchStarterPackSwitch = true;
    return settings;
  }
  void SetUp() override {
    ProgramWithBackendTest::SetUp();
    // The time service's switch as its reply leaves it (the headless run
    // starts offline, as the other program tests take the ads' switch).
    Global::isStarterPackSwitchOn = true;
    programtest::ReturningPastaPlayer(2, 3, 3);
    Global::set_IsDemoLevelCompleted(true);
  }
  // Through the menus onto the city map; the map's entry (or the time
  // service's reply while on it) opens the starter pack.
  bool StarterPackOpens() {
    if (!ReachTheMenus()) return false;
    return StepUntil(
        [] {
          if (programtest::Shown("PitchStarterPack")) return true;
          if (programtest::Screen() != StateID::CitySelectionState && programtest::Shown("PlayButton") &&
              !MenuSystem::isBackDisabled)
            engine::ui::UiDriver::Tap("PlayButton");
          // A popup the queue opened first is closed as a player would.
          if (programtest::Shown("DailyRewardPopup")) engine::ui::UiDriver::Tap("DailyRewardClaimButton");
          return false;
        },
        4000);
  }
};

TEST_F(PitchOfferWiringTest, TheCityMapOpensTheStarterPackOnceAndItsButtonOpensItAgain) {
  ASSERT_TRUE(StarterPackOpens()) << "the city map did not open the pitch starter pack: screen "
                                  << static_cast<int>(programtest::Screen()) << ", switch "
                                  << Global::isStarterPackSwitchOn << ", level " << PlayerExperience::PL() << ", open "
                                  << contracts::Get<contracts::Offers>().IsOfferAvailable() << ", ads "
                                  << Global::isAdEnabledFromServer << ", time "
                                  << contracts::Get<contracts::Session>().isServerTimeFetched();
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  EXPECT_TRUE(offers.IsOfferAvailable());
  EXPECT_TRUE(offers.IsStarterPackShown());
  EXPECT_TRUE(offers.IsPitchPopupShown());
  EXPECT_FALSE(Global::OfferTriggerTime().empty());
  Frames(10);
  engine::GameObject* timer = engine::GameObject::Find("PitchTimer");
  ASSERT_TRUE(timer);
  ASSERT_TRUE(timer->GetComponent<engine::ui::Text>());
  EXPECT_EQ(timer->GetComponent<engine::ui::Text>()->text().substr(0, 7), "3d:23h:");
  // Each pack shows what its grant pays, from the store's value tables.
  engine::GameObject* amount = engine::GameObject::Find("Amount");
  ASSERT_TRUE(amount && amount->GetComponent<engine::ui::Text>());
  EXPECT_FALSE(amount->GetComponent<engine::ui::Text>()->text().empty());

  streetshots::Shots shots("pitch");
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{600, 800}}) {
    engine::Screen::SetSize(width, height);
    Frames(2);
    EXPECT_TRUE(Find("PitchCloseButton"))
        << "the close button is covered or off the screen at " << width << "x" << height;
    EXPECT_TRUE(Find("PitchBuyButton")) << "no buy button can be tapped at " << width << "x" << height;
    shots.Shoot("pitch-starterpack-" + std::to_string(width) + "x" + std::to_string(height));
  }
  engine::Screen::SetSize(1280, 720);
  Frames(2);

  // Both phases' titles and the monthly offer's best-value mark fit their
  // boxes in every language the settings offer (measured where the machine
  // has the fonts).
  if (engine::Painter::fontRasterizer()) {
    engine::GameObject* popup = engine::GameObject::Find("PitchOfferPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_GE(viewtest::ExpectLocalisedLabelsFitInEveryLanguage(popup), 2 * 13);
    engine::GameObject* best = nullptr;
    for (engine::Transform* t : popup->GetComponentsInChildren<engine::Transform>(true))
      if (t->gameObject()->name() == "BestValue") best = t->gameObject();
    ASSERT_TRUE(best && best->GetComponent<engine::ui::Text>());
    viewtest::ExpectTextFitsInEveryLanguage(*best->GetComponent<engine::ui::Text>(), "bestValue");
    Frames(1);
  }

  Tap("PitchCloseButton");
  EXPECT_FALSE(offers.IsPitchPopupShown());
  // The popups the map held back meanwhile are closed as a player would;
  // then the map shows the offer button.
  ASSERT_TRUE(StepUntil(
      [] {
        if (programtest::Shown("ZuzePopup")) engine::ui::UiDriver::Tap("OkButton");
        return !programtest::Shown("ZuzePopup") && Find("PitchOfferButton");
      },
      600))
      << "no offer button to tap on the map";
  // The map's next entry checks do not open it by themselves again.
  offers.CheckOfferPackTriggerCondition();
  Frames(2);
  EXPECT_FALSE(offers.IsPitchPopupShown());

  shots.Shoot("pitch-citymap-button-1280x720");
  Tap("PitchOfferButton");
  EXPECT_TRUE(offers.IsPitchPopupShown());
  EXPECT_TRUE(programtest::Shown("PitchStarterPack"));

  // Once the starter pack has ended the same button opens the monthly
  // offer's popup, four packs wide.
  Tap("PitchCloseButton");
  offers.set_IsStarterPackTimerEnded(true);
  ASSERT_TRUE(StepUntil([] { return Find("PitchOfferButton") != nullptr; }, 300));
  Tap("PitchOfferButton");
  EXPECT_TRUE(programtest::Shown("PitchMonthlyOffer"));
  EXPECT_FALSE(programtest::Shown("PitchStarterPack"));
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{600, 800}}) {
    engine::Screen::SetSize(width, height);
    Frames(2);
    EXPECT_TRUE(Find("PitchCloseButton")) << width << "x" << height;
    shots.Shoot("pitch-monthly-" + std::to_string(width) + "x" + std::to_string(height));
  }
  engine::Screen::SetSize(1280, 720);
  Frames(2);
  Tap("PitchCloseButton");
  EXPECT_FALSE(offers.IsPitchPopupShown());
}

}  // namespace
