// The limited-time deal's popup and HUD icon on the objects the menu scene
// makes for them: the icon shows on the maps while the deal is live and opens
// the popup, made at that first opening; the popup shows both bundles with
// their buy buttons and the countdown, fits a desktop's and a phone's screen
// with nothing covering its buttons, and its cross closes it. Screenshots
// are kept in $TARVELLO_SCREENSHOT_DIR when set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "contracts/Session.h"
#include "core/net/LLServerDateTime.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "scenes/limitedtime/LimitedTimeScenes.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/offers/limitedtime/LTDOfferHandler.h"
#include "services/offers/limitedtime/LTDScreens.h"
#include "services/store/serverfiles/ServerControlLocalization.h"
#include "state/experience/PlayerExperience.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace limitedtimescene {
namespace {

using engine::GameObject;
using engine::ui::UiDriver;
using offers::limitedtime::LTDFirebaseData;
using offers::limitedtime::LTDOfferHandler;
using offers::limitedtime::LTDPopupHandler;

// Reward lookup kept in memory, registered as the contracts::Rewards service in SetUp. Its two ids
// must match the rewardId values of the record built there, or a pack would ask for a reward this
// table does not hold.
struct Rewards : contracts::Rewards {
  std::map<std::string, std::vector<contracts::RewardsData>> table{
      {"ltd_coins", {{contracts::RewardDataType::Coins, 12000, "ltd_coins", "", ""}}},
      {"ltd_gems", {{contracts::RewardDataType::Gems, 80, "ltd_gems", "", ""}}}};
  // Uses find rather than operator[], so an unknown id gives an empty list and adds no entry to
  // the table. A known id gives a copy, which the caller may change freely.
  std::vector<contracts::RewardsData> GetRewardData(const std::string& id) override {
    auto it = table.find(id);
    return it == table.end() ? std::vector<contracts::RewardsData>{} : it->second;
  }
};

// Reports the server time as fetched from the start; SetUp supplies the matching clock through
// SetServerTime, so no test waits for a server.
struct Session : contracts::Session {
  bool isServerTimeFetched() override { return true; }
};

// One screen size to run every test at. The name ends up in the test's name and in the
// screenshot's file name, so keep it to letters, digits and underscores, and unique in the list.
struct Shape {
  const char* name;
  int width, height;
};

// Builds the menu host, its HUD and a live two-pack deal afresh for each test and each screen
// shape. The deal handler, popup and server clock are static state, so whatever a test touches
// there has to be cleared in ResetStatics.
class LimitedTimeSceneTest : public viewtest::ViewTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    // The services go in before the deal handler and the scene objects are made, so those find the
    // in-memory versions from their first lookup.
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine().SetService<contracts::Rewards>(std::make_shared<Rewards>());
    engine().SetService<contracts::Session>(std::make_shared<Session>());
    LLUtilities::ServerDateTime::ResetForTests();
    // The fixed moment every countdown is measured from. The record below ends at 2027-03-13
    // 00:00, which leaves one day and twelve hours: the "01d:12h:00m" the first test expects on
    // the icon and in the popup.
    LLUtilities::ServerDateTime::SetServerTime(engine::DateTime(2027, 3, 11, 12, 0, 0));
    // Player level 5 lies above the record's unlockAtXp of 3, so the level does not hold the deal
    // back.
    PlayerExperience::set_PL(5);

    // The run's deal handler is made before the scenes, as at the program's start.
    LTDOfferHandler::EnsureInstance();
    // TapTarget needs a current event system for its raycast; without one it returns null and each
    // "something covers" check would fail.
    GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    GameObject* hostObject = GameObject::Create("MenuSystem");
    host_ = hostObject->AddComponent<MenuSystem>();
    engine::ui::Canvas* hud = viewkit::RootCanvas("MenuHUD", 9);
    AddLimitedTimeToMenuScene(hostObject, host_, hud->gameObject());
    Step();

    LTDFirebaseData record;
    record.titleKey = "LTD_Title";
    record.descKey = "LTD_Description";
    // Dates are in milliseconds since 1970. The start lies a day and a half before the clock set
    // above and the end a day and a half after it, so the deal is in the middle of its run.
    record.startDate = 1804636800000LL;  // 2027-03-10 00:00 UTC
    record.endDate = 1804896000000LL;    // 2027-03-13 00:00 UTC
    record.unlockAtXp = 3;
    // Two packs, one of coins and one of gems. The first test counts on exactly this: two buy
    // buttons, and one coin or gem picture in each slot.
    record.offerData.resize(2);
    record.offerData[0].packType = "CoinsPack";
    record.offerData[0].skuId = "ltd_coins_pack";
    record.offerData[0].rewardId = "ltd_coins";
    record.offerData[0].offerIndex = 1;
    record.offerData[0].defaultPrice = 4.99f;
    record.offerData[1].packType = "GemsPack";
    record.offerData[1].skuId = "ltd_gems_pack";
    record.offerData[1].rewardId = "ltd_gems";
    record.offerData[1].strikeOutValue = 50;
    record.offerData[1].defaultPrice = 9.99f;
    LTDOfferHandler::EnsureInstance().InitOfferData(record);
    // Sets the state directly, without invoking OnStateChanged. The icon therefore stays hidden
    // until a test raises that event itself, which the first test checks before doing so.
    host_->currentStateID = StateID::CitySelectionState;

    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    // An unset variable and an empty one are treated alike: both fall back to the fixture's own
    // temporary folder.
    folder_ = keep && *keep ? keep : temp_.path();
    std::filesystem::create_directories(folder_);
  }
  void ResetStatics() override {
    ViewTest::ResetStatics();
    LTDOfferHandler::DestroyInstance();
    // A static flag, so destroying the instance does not clear it; left set, it would carry over
    // into the next test.
    LTDOfferHandler::isShownOnce = false;
    LTDPopupHandler::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
  }

  // Steps three frames so the picture shows the settled screen, then reads the file back to prove
  // it is a PNG that loads. The shape's name keeps the two runs apart, as in ltd_popup_desktop.png
  // and ltd_popup_phone.png.
  void Shoot(const std::string& name) {
    Step(3);
    const std::string path = folder_ + "/" + name + "_" + GetParam().name + ".png";
    engine::Image image;
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
  }
  // True when the object's whole screen rectangle lies on the screen, with half a pixel of slack
  // for rounding: on the 600 wide phone a right edge at 600.5 passes and one at 601 fails. An
  // object with no rectangle counts as outside.
  static bool Inside(const GameObject* go) {
    std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    return r && r->x >= -0.5f && r->y >= -0.5f && r->x + r->width <= w + 0.5f && r->y + r->height <= h + 0.5f;
  }
  // Finds what a tap on the middle of the object would reach: the first raycast hit, turned into
  // the object that handles its clicks. A hit on a button's child can so resolve to the button,
  // and the tests compare the result with the button itself. Only the centre is probed, and null
  // means nothing there takes the tap.
  static GameObject* TapTarget(const GameObject* go) {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
    if (!events || !r) return nullptr;
    const auto hits = events->RaycastAll(r->center());
    if (hits.empty()) return nullptr;
    return engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(hits.front().gameObject.get());
  }
  // Searches every root of the active scene, inactive objects included, because the HUD icon has
  // to be found while it is still hidden. Callers that want only visible objects filter the result
  // themselves.
  static std::vector<GameObject*> Named(const std::string& name) {
    std::vector<GameObject*> out;
    for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
      for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject()->name() == name) out.push_back(t->gameObject());
    return out;
  }

  // Not owned: the host is a component of the "MenuSystem" object made in SetUp.
  MenuSystem* host_ = nullptr;
  testing_support::TempFolder temp_{"ltd-scene"};
  std::string folder_;
};

TEST_P(LimitedTimeSceneTest, TheIconOpensThePopupWithBothBundlesAndItsCrossClosesIt) {
  EXPECT_EQ(UiDriver::Find<engine::ui::Text>("LTDTimer"), nullptr) << "the popup was made before its first opening";
  // at(0) throws when the scene made no icon, so the test fails here instead of reading past an
  // empty list.
  GameObject* icon = Named("LTDHudIcon").at(0);
  EXPECT_FALSE(icon->activeSelf()) << "the icon showed before the deal started";

  // A screen change starts the deal: the icon shows on the city map.
  LTDOfferHandler::Instance()->ProcessData();
  MenuSystem::OnStateChanged.Invoke(StateID::CitySelectionState);
  Step();
  ASSERT_TRUE(icon->activeSelf());
  EXPECT_TRUE(Inside(icon));
  EXPECT_EQ(TapTarget(icon), icon) << "something covers the icon";
  auto* hudTimer = UiDriver::Find<engine::ui::Text>("LTDHudTimer");
  ASSERT_NE(hudTimer, nullptr);
  EXPECT_EQ(hudTimer->text(), "01d:12h:00m");
  EXPECT_TRUE(Inside(hudTimer->gameObject()));
  Shoot("ltd_hud_icon");

  ASSERT_TRUE(UiDriver::Tap("LTDHudIcon"));
  Step();
  // The other tests get a popup from instance() without any tap, so this one asks for the instance
  // that the tap on the icon should have made.
  LTDPopupHandler* popup = LTDPopupHandler::instanceIfMade();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsShown());
  Shoot("ltd_popup");
  auto* timer = UiDriver::Find<engine::ui::Text>("LTDTimer");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->text(), "01d:12h:00m");
  EXPECT_TRUE(Inside(timer->gameObject()));

  std::vector<GameObject*> shownBuys;
  for (GameObject* buy : Named("LTDBuyButton"))
    if (buy->activeInHierarchy()) shownBuys.push_back(buy);
  ASSERT_EQ(shownBuys.size(), 2u) << "one buy button for each bundle";
  for (GameObject* buy : shownBuys) {
    EXPECT_TRUE(Inside(buy));
    EXPECT_EQ(TapTarget(buy), buy) << "something covers a buy button";
  }
  // Each shown pack: its coin or gem picture is real art (a missing picture
  // would print its name), and its value badge leaves its countdown readable.
  int packsShown = 0;
  for (GameObject* buy : shownBuys) {
    // The button's parent is the pack's slot; searching below it keeps one pack's picture, timer
    // and badge from being mistaken for the other's.
    GameObject* slot = buy->transform()->parent()->gameObject();
    ++packsShown;
    int looks = 0;
    // Inactive children are left out, so a slot may hold both looks as long as it shows just one.
    for (auto* image : slot->GetComponentsInChildren<engine::ui::Image>(false)) {
      const std::string name = image->gameObject()->name();
      if (name != "CoinLook" && name != "GemLook") continue;
      ++looks;
      ASSERT_NE(image->sprite(), nullptr) << name;
      EXPECT_FALSE(image->sprite()->isPlaceholder()) << name << " shows \"" << image->sprite()->name() << "\"";
    }
    EXPECT_EQ(looks, 1) << "one picture per pack";
    // Both stay empty if the slot has no such active object, and the assertion after the loop
    // stops the test before either is dereferenced.
    std::optional<engine::Rect> timerRect, badgeRect;
    for (engine::Transform* t : slot->GetComponentsInChildren<engine::Transform>(false)) {
      const std::string name = t->gameObject()->name();
      if (name == "TimerText") timerRect = engine::ui::ScreenRectOf(t->gameObject());
      // rfind with position 0 is a "starts with" test, so any ending after "PackValue_" matches.
      if (name.rfind("PackValue_", 0) == 0) badgeRect = engine::ui::ScreenRectOf(t->gameObject());
    }
    ASSERT_TRUE(timerRect && badgeRect) << "a pack shows its countdown and its value badge";
    EXPECT_FALSE(timerRect->Overlaps(*badgeRect)) << "the value badge covers the pack's countdown";
  }
  EXPECT_EQ(packsShown, 2);

  auto* close = UiDriver::Find<engine::ui::Button>("LTDCloseButton");
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(Inside(close->gameObject()));
  EXPECT_EQ(TapTarget(close->gameObject()), close->gameObject());

  ASSERT_TRUE(UiDriver::Tap("LTDCloseButton"));
  Step();
  EXPECT_FALSE(popup->IsShown());

  // Off the maps the icon hides.
  MenuSystem::OnStateChanged.Invoke(StateID::InGameState);
  // Checked with no Step in between: the icon has to hide within the event call itself.
  EXPECT_FALSE(icon->activeSelf());
}

// The popup's title and description read as texts, never as their keys: the
// store files' table a back end serves may lack the deal's rows or the
// player's language, and the game's own table then gives them.
TEST_P(LimitedTimeSceneTest, ThePopupsTitleAndDescriptionAreTextsInThePlayersLanguage) {
  // Has a row, but neither of the deal's keys, so title and description must come from the game's
  // own table even though English is a served language.
  constexpr const char* kWithoutTheDeal = "KEY,English,French,Arabic\nMS_Title,Quick Top-up,Recharge rapide,x\n";
  constexpr const char* kWithTheDeal =
      "KEY,English,French,Arabic\nLTD_Title,Served Deal,Offre servie,x\nLTD_Description,Served text,Texte servi,x\n";
  struct Case {
    const char* what;
    const char* served;
    const char* language;
    const char* title;
    const char* description;
  };
  // The two tables cover both ways a served text can be missing, by key and by language. The last
  // case is the counterpart: when key and language are both there, the served words win over the
  // game's own.
  const Case cases[] = {
      {"served table without the deal's rows", kWithoutTheDeal, "English", "Limited-Time Deal",
       "Two special packs at a special price. Hurry!"},
      {"a language the served table lacks", kWithTheDeal, "German", "Zeitlich begrenztes Angebot",
       "Zwei Spezialpakete zum Sonderpreis. Beeil dich!"},
      {"served table with the deal's rows", kWithTheDeal, "French", "Offre servie", "Texte servi"},
  };
  LTDOfferHandler::Instance()->ProcessData();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Localization::set_language(c.language);
    // Drops the previous case's table before the next is loaded. The language is set again after
    // the load, and on both tables, since the popup's texts may come from either.
    store::serverfiles::ServerControlLocalization::ResetForTests();
    ASSERT_TRUE(store::serverfiles::ServerControlLocalization::LoadCSV(c.served));
    store::serverfiles::ServerControlLocalization::set_language(c.language);
    LTDPopupHandler* popup = LTDPopupHandler::instance();
    ASSERT_TRUE(popup && popup->TitleTxt && popup->DescTxt);
    popup->OpenOfferPopup();
    EXPECT_EQ(popup->TitleTxt->text(), c.title);
    EXPECT_EQ(popup->DescTxt->text(), c.description);
    // Closed again so that the next case goes through a full opening, which is what refreshes the
    // two texts.
    popup->DisablePopup();
  }
  // The chosen language and the served table are static, so both are put back for whatever runs
  // next.
  Localization::set_language("English");
  store::serverfiles::ServerControlLocalization::ResetForTests();
}

// The deal's title and description from the built-in server table, and the
// popup's own words, fit their boxes in every language the settings offer.
TEST_P(LimitedTimeSceneTest, ThePopupsWordsFitTheirBoxesInEveryLanguage) {
  // With nothing to measure, no text could overflow and the test would pass without checking
  // anything.
  if (!hasFont()) GTEST_SKIP() << "no font back end: texts measure as empty";
  namespace sc = store::serverfiles;
  LTDOfferHandler::Instance()->ProcessData();
  LTDPopupHandler* popup = LTDPopupHandler::instance();
  ASSERT_TRUE(popup && popup->TitleTxt && popup->DescTxt);
  sc::ServerControlLocalization::ResetForTests();
  ASSERT_TRUE(sc::ServerControlLocalization::LoadDictionary());
  for (const std::string& language : viewtest::TableLanguages()) {
    SCOPED_TRACE(language);
    viewtest::SelectLanguage(language);
    // Without this a missing language would fall back to the game's own table, and the loop would
    // measure those words instead of the built-in server table's.
    ASSERT_TRUE(sc::ServerControlLocalization::HasLanguage(language)) << "the built-in server table lacks it";
    sc::ServerControlLocalization::set_language(language);
    popup->OpenOfferPopup();
    // Gives the freshly opened popup a frame to settle before its boxes are measured.
    Step();
    for (engine::ui::Text* label : {popup->TitleTxt.get(), popup->DescTxt.get()})
      EXPECT_FALSE(label->ComputeLayout().overflowed)
          << "'" << label->text() << "' in " << label->rectTransform()->rect().width << " x "
          << label->rectTransform()->rect().height;
    popup->DisablePopup();
  }
  viewtest::SelectLanguage("English");
  sc::ServerControlLocalization::ResetForTests();
}

// Runs each test once per shape, landscape and portrait, with the shape's name closing the test's
// name, for example "/phone".
INSTANTIATE_TEST_SUITE_P(Shapes, LimitedTimeSceneTest,
                         ::testing::Values(Shape{"desktop", 1280, 720}, Shape{"phone", 600, 800}),
                         [](const ::testing::TestParamInfo<Shape>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace limitedtimescene
