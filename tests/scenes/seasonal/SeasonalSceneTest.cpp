// The seasonal offers' popups on the objects the menu scene makes for them:
// nothing is made before an offer first needs it; the running Christmas sale
// shows its HUD button, which opens its popup; each popup (Christmas, Chinese
// New Year, Thanksgiving, Cyber Monday, the offer-over popup) fits a desktop's
// and a phone's screen with its buy buttons and cross uncovered, and its
// cross closes it. Screenshots are kept in $TARVELLO_SCREENSHOT_DIR when set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "scenes/seasonal/SeasonalScenes.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/liveops/sheets/ServerDataConfigHandler.h"
#include "services/offers/seasonal/SeasonalInstall.h"
#include "services/offers/seasonal/SeasonalOffers.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace seasonalscene {
namespace {

using engine::GameObject;
using engine::ui::UiDriver;
using offers::seasonal::SeasonalOffers;

// The clock the offers read. It stands still until a test writes a new time into it, so each offer
// can be put inside or outside its dates at will.
struct Session : contracts::Session {
  // Three days and one hour after the Christmas sale starts, which is the offer day 3 that the
  // first test expects.
  engine::DateTime now{2026, 12, 15, 12, 0, 0};
  bool isServerTimeFetched() override { return true; }
  engine::DateTime CurrentTimeFromServerViaTimestamp() override { return now; }
};

struct Shape {
  const char* name;
  int width, height;
};

// Two date styles are in play: Christmas and Chinese New Year are written month first and carry an
// end date, while Thanksgiving and Cyber Monday are written year first and give only a start.
constexpr const char* kSeason =
    R"({"christmas":{"enabled":true,"startDate":"12/12/2026 11:00:00","endDate":"01/01/2027 11:00:00"},)"
    R"("chineseNewYear":{"enabled":true,"startDate":"02/06/2027 11:00:00","endDate":"02/16/2027 11:00:00"},)"
    R"("thanksgiving":{"enabled":true,"startDate":"2026/11/26 11:00:00"},)"
    R"("cyberMonday":{"enabled":true,"startDate":"2026/11/30 11:00:00"}})";

// Sets up the menu scene with all four offers configured and the clock inside the Christmas sale.
// The tests reach the other offers by moving the session's clock, not by loading another record.
class SeasonalSceneTest : public viewtest::ViewTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    // The fixture keeps its own pointer to the registered session, so a time written through
    // session_ is the time the offers read next.
    engine().SetService<contracts::Session>(session_);
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    PlayerExperience::set_PL(10);
    liveops::sheets::ServerDataConfigHandler::set_IsStarterPackExpired(true);

    // The offers are installed and given their dates before the menu scene gets its seasonal
    // parts, and the map state is set before the first step, so that step already runs with
    // everything in place.
    offers::seasonal::InstallSeasonalForRun(engine());
    offers::seasonal::ApplySeasonalRecord(kSeason);
    GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    GameObject* hostObject = GameObject::Create("MenuSystem");
    host_ = hostObject->AddComponent<MenuSystem>();
    engine::ui::Canvas* hud = viewkit::RootCanvas("MenuHUD", 9);
    AddSeasonalToMenuScene(hostObject, host_, hud->gameObject());
    host_->currentStateID = StateID::CitySelectionState;
    Step();

    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    // The variable is tested for null before its first character is read; unset or empty, the
    // pictures go to the temporary folder.
    folder_ = keep && *keep ? keep : temp_.path();
    std::filesystem::create_directories(folder_);
  }
  // The views builder is dropped, the offers' instance destroyed and the dates emptied, since all
  // three are held outside the fixture and would otherwise reach the next test with objects of a
  // scene that is gone.
  void ResetStatics() override {
    ViewTest::ResetStatics();
    offers::seasonal::SetSeasonalViewsBuilder(nullptr);
    SeasonalOffers::DestroyInstance();
    offers::seasonal::ApplyWindows(offers::seasonal::SeasonalWindows{});
  }

  // The steps let the popup settle before the picture is taken. Reading the file back shows that
  // it is a usable PNG; what it depicts is left to the eye.
  void Shoot(const std::string& name) {
    Step(3);
    const std::string path = folder_ + "/" + name + "_" + GetParam().name + ".png";
    engine::Image image;
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
  }
  static bool Inside(const GameObject* go) {
    std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // The empty rectangle is ruled out first, so the fields are read only when there is one. All
    // four edges get the same half pixel of slack: a left edge at -0.4 passes, one at -0.6 does
    // not.
    return r && r->x >= -0.5f && r->y >= -0.5f && r->x + r->width <= w + 0.5f && r->y + r->height <= h + 0.5f;
  }
  // Finds what a player's tap on the middle of the object would really reach. If another clickable
  // thing lies on top, that one is returned, and the caller's comparison fails.
  static GameObject* TapTarget(const GameObject* go) {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
    if (!events || !r) return nullptr;
    const auto hits = events->RaycastAll(r->center());
    if (hits.empty()) return nullptr;
    return engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(hits.front().gameObject.get());
  }
  // Returns nothing because the ASSERT macros need a void function. A failed ASSERT leaves only
  // this helper, so the calling test goes on to its next button.
  static void ExpectTappable(const std::string& name) {
    auto* button = UiDriver::Find<engine::ui::Button>(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << name;
    EXPECT_TRUE(Inside(button->gameObject())) << name << " is off the screen";
    EXPECT_EQ(TapTarget(button->gameObject()), button->gameObject()) << "something covers " << name;
  }

  std::shared_ptr<Session> session_ = std::make_shared<Session>();
  MenuSystem* host_ = nullptr;
  testing_support::TempFolder temp_{"seasonal-scene"};
  std::string folder_;
};

TEST_P(SeasonalSceneTest, TheChristmasHudButtonOpensThePopupAndItsCrossClosesIt) {
  // Has to stand before the offers are first reached through Instance(): a few lines further down
  // the popup is already showing, and its buttons exist.
  EXPECT_EQ(UiDriver::Find<engine::ui::Button>("christmasCoinBuyButton"), nullptr) << "made before it was needed";
  SeasonalOffers& offers = *SeasonalOffers::Instance();
  ASSERT_EQ(offers.christmas.GetOfferDay(), 3);
  // The day's automatic opening; closed, the HUD button stays to open it again.
  ASSERT_TRUE(offers.christmas.IsPopUpShown());
  // The popup that opened by itself is closed first; only then can the HUD button be tapped and be
  // seen to cause the second opening.
  ASSERT_TRUE(UiDriver::Tap("christmasCloseButton"));
  Step();
  EXPECT_FALSE(offers.christmas.IsPopUpShown());
  ExpectTappable("christmasOfferButton");
  Shoot("seasonal_hud_button");
  ASSERT_TRUE(UiDriver::Tap("christmasOfferButton"));
  Step();
  EXPECT_TRUE(offers.christmas.IsPopUpShown());
}

// Takes the four offer popups one after another through the same steps, then the offer-over popup,
// and last measures the texts of everything made on the way.
TEST_P(SeasonalSceneTest, EveryPopupFitsTheScreenWithItsButtonsUncovered) {
  SeasonalOffers& offers = *SeasonalOffers::Instance();
  // The opening and the shown check are stored as functions so that nothing happens while the
  // table is built; each case moves the clock only when its turn comes.
  struct Case {
    const char* shot;
    const char* prefix;
    std::function<void()> open;
    std::function<bool()> shown;
  };
  const std::vector<Case> cases = {
      {"seasonal_christmas_popup", "christmas", [&] { offers.christmas.DisplayChristmasOfferPopUp(); },
       [&] { return offers.christmas.IsPopUpShown(); }},
      {"seasonal_chinese_popup", "chinese",
       [&] {
         // Two days into the Chinese New Year dates, which run from 6 to 16 February 2027.
         session_->now = engine::DateTime(2027, 2, 8, 12, 0, 0);
         offers.chinese.DisplayChineseOfferPopUp();
       },
       [&] { return offers.chinese.IsPopUpShown(); }},
      {"seasonal_thanksgiving_popup", "thanksGiving",
       [&] {
         // One day and one hour after Thanksgiving starts. The clock jumps back here from the
         // February of the case before.
         session_->now = engine::DateTime(2026, 11, 27, 12, 0, 0);
         offers.thanksGiving.DisplayThanksGivingPopUp();
       },
       [&] { return offers.thanksGiving.IsThanksGivingPopUpShown(); }},
      {"seasonal_cybermonday_popup", "cyberMonday",
       [&] {
         // Four hours after Cyber Monday opens at 11:00 on the same day.
         session_->now = engine::DateTime(2026, 11, 30, 15, 0, 0);
         offers.thanksGiving.DisplayCyberMondayPopUp();
       },
       [&] { return offers.thanksGiving.IsCyberMondayPopUpShown(); }},
  };
  for (const Case& c : cases) {
    // Adds the prefix to every failure in this round, including those reported from inside the
    // helpers, which do not know the case.
    SCOPED_TRACE(c.prefix);
    c.open();
    Step();
    ASSERT_TRUE(c.shown());
    const std::string prefix = c.prefix;
    // The buttons are found by name, prefix and part joined, as in christmasCoinBuyButton. A popup
    // whose parts are named otherwise would fail as missing.
    for (const char* part : {"CoinBuyButton", "GemBuyButton", "CloseButton"}) ExpectTappable(prefix + part);
    Shoot(c.shot);
    // Each popup is closed before the next one opens, so it cannot lie over the buttons checked in
    // the following round.
    ASSERT_TRUE(UiDriver::Tap(prefix + "CloseButton"));
    Step();
    EXPECT_FALSE(c.shown());
  }
  // The offer-over popup of Thanksgiving, once its four days are over for a
  // player who saw it (the run's start already ended it unseen).
  Global::set_IsThanksGivingOfferOver(false);
  // Together with the cleared over flag above, this makes the player one who saw the offer and has
  // not yet been told that it ended.
  Global::set_IsThanksGivingOfferAutoShownOnce(true);
  // Four days from 26 November 11:00 end on 30 November 11:00, so noon on 2 December is well past
  // them.
  session_->now = engine::DateTime(2026, 12, 2, 12, 0, 0);
  // This question also acts: asked after the end, it answers no, sets the over flag and brings up
  // the offer-over popup that the next lines look for.
  EXPECT_FALSE(offers.thanksGiving.IsTriggerConditionReachedForThanksGivingEvent());
  EXPECT_TRUE(Global::IsThanksGivingOfferOver());
  Step();
  ASSERT_TRUE(offers.thanksGiving.IsEventOverPopUpShown());
  // Both ways out of the popup must be reachable, though only the OK button is pressed.
  ExpectTappable("eventOverPopUpOkButton");
  ExpectTappable("eventOverPopUpCloseButton");
  Shoot("seasonal_event_over_popup");
  ASSERT_TRUE(UiDriver::Tap("eventOverPopUpOkButton"));
  Step();
  EXPECT_FALSE(offers.thanksGiving.IsEventOverPopUpShown());

  // Every word of the popups, the HUD buttons and the offer-over popups fits
  // its box in every language the settings offer, the Cyber Monday title the
  // code puts over the Thanksgiving one too.
  if (!hasFont()) GTEST_SKIP() << "no font back end: texts measure as empty";
  // The count must pass 260, so the check cannot succeed by finding few labels or none. It runs
  // this late because the labels exist only once their popups have been made.
  EXPECT_GT(viewtest::ExpectLocalisedLabelsFitInEveryLanguage(), 20 * 13);
  // The views are made on demand, so both the pointer and the title in it are checked before the
  // title is used.
  offers::seasonal::SeasonalViews* views = offers::seasonal::MadeSeasonalViews();
  ASSERT_TRUE(views && views->eventOverPopUpTitle);
  // Measured on its own because the label does not carry this key at the moment, so the sweep
  // above would not try the Cyber Monday wording in it.
  viewtest::ExpectTextFitsInEveryLanguage(*views->eventOverPopUpTitle, "cyberMondayEventEndedTitle");
}

// Both tests run in both shapes, four runs in all, each with its own fixture and screenshots.
INSTANTIATE_TEST_SUITE_P(Shapes, SeasonalSceneTest,
                         ::testing::Values(Shape{"desktop", 1280, 720}, Shape{"phone", 600, 800}),
                         [](const ::testing::TestParamInfo<Shape>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace seasonalscene
