// The rolling offers' main screen and HUD icon on the objects the menu scene
// makes for them: the icon shows on the maps while the run is joined and
// opens the screen, made at that first opening; the screen shows its queue
// of trucks with the front one unlocked and the countdown, fits a desktop's
// and a phone's screen with nothing covering its buttons, rolls the queue on
// after a claim, and its cross closes it. Screenshots are kept in
// $TARVELLO_SCREENSHOT_DIR when set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "core/net/LLServerDateTime.h"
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
#include "scenes/rollingoffers/RollingOffersScenes.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/offers/rollingoffers/RollingOffersBundle.h"
#include "services/offers/rollingoffers/RollingOffersInstall.h"
#include "services/offers/rollingoffers/RollingOffersLiveOps.h"
#include "services/offers/rollingoffers/RollingOffersManager.h"
#include "services/offers/rollingoffers/RollingOffersScreens.h"
#include "state/experience/PlayerExperience.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace rollingoffersscene {
namespace {

using engine::GameObject;
using engine::ui::UiDriver;
using offers::rollingoffers::RollingOfferMainScreenUIView;
using offers::rollingoffers::RollingOffersBundleHandler;
using offers::rollingoffers::RollingOffersLiveOpsHandler;
using offers::rollingoffers::RollingOffersManager;
using offers::rollingoffers::RollingOffersUIManager;
using T = contracts::RewardDataType;

// Answers reward look-ups from a fixed table and counts the grants without changing any balance,
// so the test sees that a claim reached the rewards service and how often.
struct Rewards : contracts::Rewards {
  // The keys are the reward ids the record's trucks name. An id can stand for several rewards, as
  // ro_combo does with coins and gems.
  std::map<std::string, std::vector<contracts::RewardsData>> table{
      {"ro_coins", {{T::Coins, 1000, "ro_coins", "", ""}}},
      {"ro_gems", {{T::Gems, 10, "ro_gems", "", ""}}},
      {"ro_combo", {{T::Coins, 5000, "ro_combo", "", ""}, {T::Gems, 50, "ro_combo", "", ""}}}};
  // Counts calls, not single rewards: granting the two rewards of ro_combo in one call would add
  // 1.
  int given = 0;
  std::vector<contracts::RewardsData> GetRewardData(const std::string& id) override {
    // An unknown id gives an empty list. Looking it up with find also keeps the table from gaining
    // an empty entry, which operator[] would add.
    auto it = table.find(id);
    return it == table.end() ? std::vector<contracts::RewardsData>{} : it->second;
  }
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>&, bool, engine::Vector3, bool,
                                       int) override {
    ++given;
    return {};
  }
};

// The adjacent literals join into one JSON text. The run opens on day 5 at 11:00 and lasts 90
// minutes, so it ends at 12:30. Its four trucks are one more than the queue shows at once, which
// leaves truck 4 to enter after a claim.
constexpr const char* kRecord =
    R"({"killSwitch":false,"eventDetails":{"eventStartDay":5,"eventStartTime":"11:00","eventDuration":90},)"
    R"("rollingOffersDatas":[{"truckId":"1","truckType":0,"rewardId":"ro_coins"},)"
    R"({"truckId":"2","truckType":2,"rewardId":"ro_gems"},)"
    R"({"truckId":"3","truckType":1,"skuIdForPurchase":"rolling_offer_golden_1","defaultPrice":"$1.99","rewardId":"ro_combo"},)"
    R"({"truckId":"4","truckType":0,"rewardId":"ro_coins"}]})";

// The name becomes part of both the test's name and the screenshot's file name, so it must be
// unique and made of letters, digits or underscores.
struct Shape {
  const char* name;
  int width, height;
};

// Builds the menu objects, the run and its services anew for each screen shape. SetUp stops short
// of joining the run, so the test can look at the state before and after that step.
class RollingOffersSceneTest : public viewtest::ViewTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    // The size is set before any canvas is made, so the whole interface is built for the shape
    // under test.
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    // Preferences live in memory and are new for each test, so a claim or a joined run from an
    // earlier shape is not remembered.
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine().SetService<contracts::Rewards>(rewards_);
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    LLUtilities::ServerDateTime::ResetForTests();
    // Friday 2027-01-01 12:00: half an hour of the run left.
    LLUtilities::ServerDateTime::SetServerTime(engine::DateTime(2027, 1, 1, 12, 0, 0));
    PlayerExperience::set_PL(5);

    // The services above are registered before the installation, and the bindings below are
    // replaced before the record arrives, so the run never works with the real loaders.
    offers::rollingoffers::InstallRollingOffersForRun(engine());
    RollingOffersManager* m = RollingOffersManager::Instance();
    // The bundle counts as loaded and of the right version, and both load calls do nothing, so
    // opening the screen waits for no download.
    m->binding().isBundleLoaded = [] { return true; };
    m->binding().isBundleVersionMismatch = [] { return false; };
    m->binding().loadBundle = [](bool) {};
    m->binding().loadAd = [] {};
    // Taps and the TapTarget ray cast both need an event system in the scene.
    GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    GameObject* hostObject = GameObject::Create("MenuSystem");
    host_ = hostObject->AddComponent<MenuSystem>();
    engine::ui::Canvas* hud = viewkit::RootCanvas("MenuHUD", 9);
    AddRollingOffersToMenuScene(hostObject, host_, hud->gameObject());
    Step();
    // Only the field is set; no state change is announced. The test raises OnStateChanged itself
    // once the run is joined.
    host_->currentStateID = StateID::CitySelectionState;
    // Receiving the record does not show the icon yet: the run is joined only when the test has
    // the manager check for it.
    RollingOffersLiveOpsHandler::Resolve()->ReceiveRemoteData(kRecord);

    // An unset variable and an empty one both fall back to the temporary folder. A folder that
    // already exists is no error.
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    folder_ = keep && *keep ? keep : temp_.path();
    std::filesystem::create_directories(folder_);
  }
  // The feature's managers and the server clock live in statics that outlast the fixture. Left as
  // they were, they would carry one shape's screen and time into the next shape's run.
  void ResetStatics() override {
    ViewTest::ResetStatics();
    RollingOffersUIManager::ResetForTests();
    RollingOffersBundleHandler::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
  }

  // Compares no pixels: it proves that the capture was written and reads back as a PNG. The
  // shape's name keeps the runs apart, as in rolling_offers_main_phone.png.
  void Shoot(const std::string& name) {
    Step(3);
    const std::string path = folder_ + "/" + name + "_" + GetParam().name + ".png";
    engine::Image image;
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
  }
  // Half a pixel of slack absorbs rounding: on a screen 600 wide a right edge at 600.4 passes and
  // one at 600.6 fails. An object without a screen rectangle counts as outside.
  static bool Inside(const GameObject* go) {
    std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    return r && r->x >= -0.5f && r->y >= -0.5f && r->x + r->width <= w + 0.5f && r->y + r->height <= h + 0.5f;
  }
  // Casts a ray at the object's centre and resolves the front hit to the object that handles its
  // click, so a label drawn on a button still counts as the button. Null means no event system, no
  // rectangle or nothing hit.
  static GameObject* TapTarget(const GameObject* go) {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
    if (!events || !r) return nullptr;
    const auto hits = events->RaycastAll(r->center());
    if (hits.empty()) return nullptr;
    return engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(hits.front().gameObject.get());
  }
  // The search walks inactive objects too, but keeps only those active along with all their
  // parents. An empty result therefore means not showing, not necessarily not made.
  static std::vector<GameObject*> Named(const std::string& name) {
    std::vector<GameObject*> out;
    for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
      for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject()->name() == name && t->gameObject()->activeInHierarchy()) out.push_back(t->gameObject());
    return out;
  }

  std::shared_ptr<Rewards> rewards_ = std::make_shared<Rewards>();
  MenuSystem* host_ = nullptr;
  testing_support::TempFolder temp_{"ro-scene"};
  std::string folder_;
};

TEST_P(RollingOffersSceneTest, TheIconOpensTheScreenWhoseFrontTruckIsClaimedAndRollsOnAndItsCrossClosesIt) {
  // Both checks must come before the run is joined and the icon tapped, since those steps bring
  // the icon and the screen into being.
  EXPECT_EQ(GameObject::Find("RollingOffersMainScreen"), nullptr) << "the screen was made before its first opening";
  ASSERT_EQ(Named("RollingOffersHudIcon").size(), 0u) << "the icon showed before the run was joined";

  RollingOffersManager::Instance()->CheckForRollingOfferEventRunning();
  ASSERT_TRUE(RollingOffersManager::Instance()->EventManager().IsEventActive());
  MenuSystem::OnStateChanged.Invoke(StateID::CitySelectionState);
  Step(70);
  const std::vector<GameObject*> icons = Named("RollingOffersHudIcon");
  // Serves the failure message only, telling an icon that is missing from one switched off itself
  // or hidden by a parent.
  GameObject* anyIcon = GameObject::Find("RollingOffersHudIcon");
  ASSERT_EQ(icons.size(), 1u) << "the icon does not show on the city map: "
                              << (anyIcon ? (anyIcon->activeSelf() ? "active, hidden above" : "inactive") : "none");
  EXPECT_TRUE(Inside(icons[0]));
  EXPECT_EQ(TapTarget(icons[0]), icons[0]) << "something covers the icon";
  auto* hudTimer = UiDriver::Find<engine::ui::Text>("RollingOffersHudTimer");
  ASSERT_NE(hudTimer, nullptr);
  // The clock was set to 12:00 and the run ends at 12:30, so once any time has passed the label
  // reads 29 minutes and some seconds. Comparing three characters keeps the seconds out of it.
  EXPECT_EQ(hudTimer->text().substr(0, 3), "29m") << hudTimer->text();
  Shoot("rolling_offers_hud_icon");

  ASSERT_TRUE(UiDriver::Tap("RollingOffersHudIcon"));
  Step(70);
  RollingOfferMainScreenUIView* screen = RollingOffersUIManager::GetPopUp(contracts::RollingOffersPopup::MainScreen);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->IsPopupActive());
  auto* timer = UiDriver::Find<engine::ui::Text>("RollingOffersTimer");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->text().substr(0, 3), "29m") << timer->text();
  Shoot("rolling_offers_main");

  std::vector<GameObject*> claims = Named("RollingOffersClaimButton");
  ASSERT_EQ(claims.size(), 3u) << "three trucks queue, the last place free";
  for (GameObject* claim : claims) EXPECT_TRUE(Inside(claim)) << "a truck is off the screen";
  ASSERT_TRUE(Named("RollingOffersTruckLock").size() == 2u) << "every truck but the front one is locked";
  // The front truck is taken from the screen's own queue, because Named returns buttons in
  // hierarchy order, which need not be the queue's.
  GameObject* front = screen->spawned[0]->claimBtn->gameObject();
  EXPECT_EQ(TapTarget(front), front) << "something covers the front truck's claim button";
  GameObject* close = Named("RollingOffersCloseButton").at(0);
  EXPECT_TRUE(Inside(close));
  EXPECT_EQ(TapTarget(close), close);

  // Tapped by position, as three claim buttons share one name and a tap by name could not say
  // which is meant.
  ASSERT_TRUE(UiDriver::TapAt(engine::ui::ScreenRectOf(front)->center()));
  EXPECT_EQ(rewards_->given, 1);
  // Gives the queue time to roll before its places are read. The trucks then stand as 2, 3, 4
  // instead of 1, 2, 3, which is why the priced truck 3 is now in the middle and the free truck 4
  // at the end.
  Step(180);
  EXPECT_EQ(screen->spawned[0]->data.truckId, "2");
  EXPECT_EQ(screen->spawned[2]->data.truckId, "4") << "the next truck did not enter";
  EXPECT_EQ(screen->spawned[2]->calimBtnTxt->text(), "Free");
  EXPECT_EQ(screen->spawned[1]->calimBtnTxt->text(), "$1.99");
  Shoot("rolling_offers_rolled");

  ASSERT_TRUE(UiDriver::Tap("RollingOffersCloseButton"));
  Step();
  EXPECT_FALSE(screen->IsPopupActive());
  // Leaving the maps must hide the icon within the event itself, since no step runs before the
  // check.
  MenuSystem::OnStateChanged.Invoke(StateID::InGameState);
  EXPECT_EQ(Named("RollingOffersHudIcon").size(), 0u) << "the icon shows off the maps";
}

// One wide and one tall screen, so a layout that fits only one orientation fails. The last
// argument names the runs after their shapes instead of numbering them.
INSTANTIATE_TEST_SUITE_P(Shapes, RollingOffersSceneTest,
                         ::testing::Values(Shape{"desktop", 1280, 720}, Shape{"phone", 600, 800}),
                         [](const ::testing::TestParamInfo<Shape>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace rollingoffersscene
