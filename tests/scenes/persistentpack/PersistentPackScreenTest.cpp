// The persistent starter pack's popup, floating offer button and offer tiles
// on their scene objects: the popup opens from the button with the day's
// three packs and leaves by its close button; the tiles take the store's
// special-offer grid; headless screenshots at a desktop's and a phone's
// shape (kept in $TARVELLO_SCREENSHOT_DIR when set) with every button on
// the screen and uncovered.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "scenes/persistentpack/PersistentPackScenes.h"
#include "scenes/store/OfferViews.h"
#include "scenes/store/PackSlotViews.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/offers/persistentpack/PersistentPackInstall.h"
#include "services/offers/persistentpack/PersistentStarterPackSystem.h"
#include "services/store/offers/OfferStack.h"
#include "state/global/Global.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace persistentpackscene {
namespace {

using engine::GameObject;
using engine::ui::UiDriver;
using offers::persistentpack::PersistentStarterPackSystem;

// Runs the sale's popup, button and tiles through stepped frames and taps at two screen shapes.
// SetUp sets the screen size and the fixed services, installs the sale and only then builds the
// scene. Objects are looked up by name among the active ones, so a null result means either not
// built or not shown. Both tests start the sale with StartPackTimer and step frames to let the
// views follow. The first marks the automatic showing as already done and opens the popup by a
// tap; the second leaves that mark alone and expects the popup to come by itself.
const engine::DateTime kNow(2027, 3, 1, 10, 0, 0);

// The first active object of that name.
GameObject* Named(std::string_view name) {
  engine::Transform* t = UiDriver::Find<engine::Transform>(name);
  return t ? t->gameObject() : nullptr;
}

// Every call returns the same instant, reported as already fetched, so what is read through this
// service does not depend on the machine's date or on how long a test runs.
struct FixedSession : contracts::Session {
  bool HasInstance() override { return true; }
  engine::DateTime CurrentTimeFromServerViaTimestamp() override { return kNow; }
  bool isServerTimeFetched() override { return true; }
};

// Puts the player in the new starter pack group and drops the events sent, so no test here can
// check analytics.
struct NewStarterPackGroup : contracts::Analytics {
  contracts::StarterPackType starterPackType() override { return contracts::StarterPackType::var_new_starter_pack; }
  void SendAnalyticsEvent(contracts::AnalyticsEventName) override {}
};

struct Shape {
  // Serves both as the screenshot's suffix and as the source of the test's name, which needs an x
  // in it.
  const char* name;
  int width, height;
};

class PersistentPackScreenTest : public viewtest::ViewTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine().SetService<contracts::Session>(std::make_shared<FixedSession>());
    engine().SetService<contracts::Analytics>(std::make_shared<NewStarterPackGroup>());
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Global::starsAchievedPerLevel[1] = 2;
    offers::persistentpack::InstallPersistentPackForRun(engine());

    // TapTarget asks for the current event system and returns null without one, so every
    // reachability check depends on this object.
    GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    GameObject* hostObject = GameObject::Create("MenuSystem");
    host_ = hostObject->AddComponent<MenuSystem>();
    engine::ui::Canvas* hud = viewkit::RootCanvas("MenuHUD", 9);
    // The store panel with its special-offer grid, and the store's tile template.
    engine::ui::Canvas* store = viewkit::RootCanvas("StoreCanvas", 20);
    engine::ui::Image* panel =
        viewkit::Panel("StorePanel", viewkit::T(store), {1200, 640}, {}, viewkit::palette::kPanel);
    storescene::BuildPackListsView(panel->gameObject(), viewkit::T(panel), {1160, 330}, {0, 80});
    storeCanvas_ = store->gameObject();
    storescene::AddServerOfferViews(hostObject, hud->gameObject());
    AddPersistentPackToMenuScene(hostObject, host_, hud->gameObject());
    Step();
    // Set after a first frame, so that nothing the new components do while starting can replace
    // it.
    host_->currentStateID = StateID::CitySelectionState;
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    // An unset variable and an empty one both fall back to the temporary folder.
    folder_ = keep && *keep ? keep : temp_.path();
    std::filesystem::create_directories(folder_);
  }
  // The sale route and the preferences are static state, so what one test leaves there would reach
  // the next.
  void TearDown() override {
    store::offers::OfferStack::saleRoute = nullptr;
    engine::PlayerPrefs::ResetForTests();
    ViewTest::TearDown();
  }

  // Runs three frames first so that changes just made reach the picture. The shape in the name
  // keeps the two runs apart, as in persistent_pack_popup_600x800.png.
  void Shoot(const std::string& name) {
    Step(3);
    const std::string path = folder_ + "/" + name + "_" + GetParam().name + ".png";
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
  }
  // Allows half a pixel of rounding on each edge: on a screen 600 wide a right edge at 600.4
  // passes and one at 600.6 fails. An object without a screen rectangle counts as outside.
  static bool Inside(const GameObject* go) {
    std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    return r && r->x >= -0.5f && r->y >= -0.5f && r->x + r->width <= w + 0.5f && r->y + r->height <= h + 0.5f;
  }
  // Finds what a click at the centre of go would reach: the first raycast hit, then the object
  // that handles clicks for it, so hitting a button's label still gives the button. Returns null
  // without an event system, a rectangle or a hit. Only the centre is probed, so a cover over a
  // corner goes unnoticed.
  static GameObject* TapTarget(const GameObject* go) {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
    if (!events || !r) return nullptr;
    const auto hits = events->RaycastAll(r->center());
    if (hits.empty()) return nullptr;
    return engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(hits.front().gameObject.get());
  }
  // The ASSERT leaves only this helper, so a missing button does not stop the caller from checking
  // the rest. The name must be that of the object handling the click, since a child's name would
  // resolve to its parent and fail the comparison.
  static void ExpectReachable(const char* name) {
    SCOPED_TRACE(name);
    GameObject* go = Named(name);
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->activeInHierarchy());
    EXPECT_TRUE(Inside(go)) << "on the screen";
    EXPECT_EQ(TapTarget(go), go) << "nothing covers it";
  }

  MenuSystem* host_ = nullptr;
  // The store screen, shown only for the tiles.
  GameObject* storeCanvas_ = nullptr;
  testing_support::TempFolder temp_{"scenes-persistentpack"};
  std::string folder_;
};

TEST_P(PersistentPackScreenTest, TheButtonOpensThePopupOfTheDaysPacksAndItsCloseButtonLeavesIt) {
  PersistentStarterPackSystem* sale = PersistentStarterPackSystem::Instance();
  ASSERT_NE(sale, nullptr);
  // Nothing of the popup is made before it is first shown.
  EXPECT_EQ(Named("PersistentPackCanvas"), nullptr);
  storeCanvas_->SetActive(false);
  // Shown once automatically already: the player opens it from the button.
  sale->set_savedValues([&] {
    auto v = sale->savedValues();
    v.IsPersistentStarterPackShownOnce = true;
    return v;
  }());
  sale->StartPackTimer();
  ASSERT_TRUE(sale->isTimerRunning());
  Step();
  EXPECT_EQ(Named("PersistentPackPopup"), nullptr);
  ExpectReachable("PersistentPackOfferButton");

  ASSERT_TRUE(UiDriver::Tap("PersistentPackOfferButton"));
  Step();
  GameObject* popup = Named("PersistentPackPopup");
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->activeInHierarchy());
  Shoot("persistent_pack_popup");
  for (const char* name : {"PersistentPackBuyButton", "PersistentPackCoinBuyButton", "PersistentPackGemBuyButton",
                           "PersistentPackCloseButton"})
    ExpectReachable(name);
  GameObject* timer = Named("PersistentPackTimer");
  ASSERT_NE(timer, nullptr);
  // The timer is not a button, so only its place on the screen matters, not what a tap there would
  // reach.
  EXPECT_TRUE(Inside(timer));
  // The combo card shows the day's third pack.
  const auto& list = sale->GetCycleDataBySku({});
  // Guards the read of list[2] below, the third pack counting from zero.
  ASSERT_GE(list.size(), 3u);
  GameObject* combo = Named("PersistentPackComboPack");
  ASSERT_NE(combo, nullptr);
  // Walks down from the combo card, so the price read is that of this card's own button.
  auto* price = combo->transform()
                    ->Find("PersistentPackBuyButton")
                    ->Find("Price")
                    ->gameObject()
                    ->GetComponent<engine::ui::Text>();
  EXPECT_EQ(price->text(), list[2].price);

  ASSERT_TRUE(UiDriver::Tap("PersistentPackCloseButton"));
  Step();
  // Uses the pointer kept from before, because a lookup by name skips inactive objects. Closing
  // must therefore hide the popup and not destroy it.
  EXPECT_FALSE(popup->activeInHierarchy());
}

TEST_P(PersistentPackScreenTest, TheFirstWindowOpensThePopupOnTheCityMapAndTheTilesTakeTheStoresGrid) {
  PersistentStarterPackSystem* sale = PersistentStarterPackSystem::Instance();
  storeCanvas_->SetActive(false);
  sale->StartPackTimer();
  // No tap is made and the shown-once mark is not set by hand, so the popup found next was opened
  // by the sale itself.
  Step(2);
  // The first showing comes by itself, once.
  GameObject* popup = Named("PersistentPackPopup");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(sale->savedValues().IsPersistentStarterPackShownOnce);
  ASSERT_TRUE(UiDriver::Tap("PersistentPackCloseButton"));
  Step();
  EXPECT_FALSE(popup->activeInHierarchy());

  storeCanvas_->SetActive(true);
  Step();
  const auto& list = sale->GetCycleDataBySku({});
  // The offer stack must hold exactly one element for each of the day's packs.
  ASSERT_EQ(sale->offerStackElements().size(), list.size());
  Shoot("persistent_pack_tiles");
  for (size_t i = 0; i < list.size() && i < 3; ++i) {
    // Tile names count from 1, so the pack at index 0 is PersistentPackTile1.
    const std::string name = "PersistentPackTile" + std::to_string(i + 1);
    SCOPED_TRACE(name);
    GameObject* tile = Named(name);
    ASSERT_NE(tile, nullptr);
    // The tile's title is the player's language's, never the pack's kind.
    const std::map<std::string, std::string> titles{{"coin", "Coins"}, {"gem", "Gems"}, {"gemAndCoin", "Combo Pack"}};
    engine::Transform* kind = tile->transform()->Find("Kind");
    ASSERT_NE(kind, nullptr);
    auto* title = kind->gameObject()->GetComponent<engine::ui::Text>();
    ASSERT_NE(title, nullptr);
    // Stops at an unknown kind with its name in the message; titles.at would throw instead. A
    // known one maps to its label, so gemAndCoin must read Combo Pack.
    ASSERT_TRUE(titles.count(list[i].type)) << list[i].type;
    EXPECT_EQ(title->text(), titles.at(list[i].type));
    engine::Transform* buy = tile->transform()->Find("BuyButton");
    ASSERT_NE(buy, nullptr);
    // The grid shows three tiles at once; the first two are in view.
    if (i < 2) {
      EXPECT_TRUE(Inside(buy->gameObject()));
      EXPECT_EQ(TapTarget(buy->gameObject()), buy->gameObject());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, PersistentPackScreenTest,
                         ::testing::Values(Shape{"1280x720", 1280, 720}, Shape{"600x800", 600, 800}),
                         [](const ::testing::TestParamInfo<Shape>& p) {
                           std::string n = p.param.name;
                           // Turns 1280x720 into 1280by720. Without an x, find returns npos and
                           // replace throws std::out_of_range.
                           return n.replace(n.find('x'), 1, "by");
                         });

}  // namespace
}  // namespace persistentpackscene
