// The Play Points announcement on the screen the menu scene's builder makes:
// not made until needed, it names the pending products' rewards, grants them
// once, fits a desktop's and a phone's screen with its continue button free,
// and that button closes it. Screenshots are kept in $TARVELLO_SCREENSHOT_DIR
// when set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "scenes/playpoints/PlayPointsScenes.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/store/playpoints/GooglePlayPoints.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace playpointsscene {
namespace {

using engine::GameObject;
using engine::ui::UiDriver;
using store::playpoints::GooglePlayPointsFirebaseDataHandler;
using store::playpoints::GooglePlayPointsUiManager;

// Pays and answers as a wallet without bounds and a festival that counts
// boosters would.
struct Rewards : contracts::Rewards {
  int coins = 0, gems = 0, calls = 0;
  // Adds up the amounts by type and ignores the other arguments. A type outside the four adds
  // nothing, but the call is still counted, even for an empty list. Only coins and gems are summed
  // across calls; boosters appear in the returned amounts alone. The pack set up below gives 10000
  // coins, 150 gems and 3 NoBurn.
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool, engine::Vector3, bool,
                                       int) override {
    ++calls;
    contracts::RewardAmounts credited;
    for (const auto& r : rewards) {
      if (r.rewardType == contracts::RewardDataType::Coins) credited.coins += r.rewardValue;
      if (r.rewardType == contracts::RewardDataType::Gems) credited.gems += r.rewardValue;
      if (r.rewardType == contracts::RewardDataType::NoBurn) credited.noBurn += r.rewardValue;
      if (r.rewardType == contracts::RewardDataType::JukeBox) credited.jukebox += r.rewardValue;
    }
    coins += static_cast<int>(credited.coins);
    gems += static_cast<int>(credited.gems);
    return credited;
  }
};

// The name ends up in both the test's name and the screenshot's file name, so it must be unique
// and made of letters and digits.
struct Shape {
  const char* name;
  int width, height;
};

class PlayPointsSceneTest : public viewtest::ViewTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    // Set after the base's set-up, so the shape's size replaces one chosen there, and before a
    // canvas is made, so the layout starts from the right size.
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    // A new store for each test, so what one run saves is not found by the next.
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    // The fixture keeps a pointer to the same object, which is how the test reads what was paid.
    engine().SetService<contracts::Rewards>(rewards_);
    GooglePlayPointsFirebaseDataHandler::Register();
    // The product's rewards must be known before the purchase is reported. Types 0, 1 and 2 come
    // out as Coins, Gems and NoBurn in the text the test expects.
    GooglePlayPointsFirebaseDataHandler::Resolve()->ReceiveRemoteData(
        R"({"gppProductIdList":[{"productId":"gpp_combo_pack_1","rewards":[)"
        R"({"rewardType":0,"rewardValue":10000},{"rewardType":1,"rewardValue":150},{"rewardType":2,"rewardValue":3}]}]})");
    // Without an event system TapTarget finds nothing and the button check fails.
    GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    GameObject* hostObject = GameObject::Create("MenuSystem");
    host_ = hostObject->AddComponent<MenuSystem>();
    engine::ui::Canvas* hud = viewkit::RootCanvas("MenuHUD", 9);
    AddPlayPointsToMenuScene(hostObject, host_, hud->gameObject());
    Step();
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    // A variable that is set but empty counts as unset, so the pictures then go to the temporary
    // folder and not to a path starting at the root.
    folder_ = keep && *keep ? keep : temp_.path();
    std::filesystem::create_directories(folder_);
  }
  void ResetStatics() override {
    ViewTest::ResetStatics();
    // The manager is used through static calls, so an announcement or pending product left in it
    // would outlast the test.
    GooglePlayPointsUiManager::ResetForTests();
    ::DependencyResolver::ResetForTests();
  }
  // Lets three frames pass so that the screen has settled, then writes for example
  // playpoints_announcement_phone.png; the shape in the name keeps the two runs from overwriting
  // each other. Loading the file again shows that it is a readable picture.
  void Shoot(const std::string& name) {
    Step(3);
    const std::string path = folder_ + "/" + name + "_" + GetParam().name + ".png";
    engine::Image image;
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
  }
  // Allows half a pixel of rounding at each edge: on a 600 wide screen a right edge at 600.4
  // passes and one at 600.6 fails. An object without a screen rectangle counts as outside.
  static bool Inside(const GameObject* go) {
    std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    return r && r->x >= -0.5f && r->y >= -0.5f && r->x + r->width <= w + 0.5f && r->y + r->height <= h + 0.5f;
  }
  // Gives the object that would take a click at the centre of go. The front hit may be a child,
  // such as a button's label, so it is resolved to its click handler before the caller compares
  // it. With no event system, rectangle or hit the result is null, which fails the comparison
  // instead of crashing. Only the centre is probed, so a cover over an edge goes unnoticed.
  static GameObject* TapTarget(const GameObject* go) {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
    if (!events || !r) return nullptr;
    const auto hits = events->RaycastAll(r->center());
    if (hits.empty()) return nullptr;
    return engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(hits.front().gameObject.get());
  }

  std::shared_ptr<Rewards> rewards_ = std::make_shared<Rewards>();
  MenuSystem* host_ = nullptr;
  testing_support::TempFolder temp_{"playpoints-scene"};
  std::string folder_;
};

TEST_P(PlayPointsSceneTest, TheAnnouncementNamesAndPaysWhatWasReceivedAndItsButtonClosesIt) {
  // Nothing waits: the scene's start makes nothing.
  GooglePlayPointsUiManager::LoadGooglePlayPointsAutoPopPrefabsToScene();
  EXPECT_EQ(GooglePlayPointsUiManager::GetAnnouncementScreen(), nullptr);

  // An assertion, because without an accepted purchase there is no announcement for the later
  // steps to look at.
  ASSERT_TRUE(GooglePlayPointsUiManager::OnProcessIAPPurchase("gpp_combo_pack_1"));
  GooglePlayPointsUiManager::OpenGooglePlayPointsAnnouncementScreen();
  Step();
  store::playpoints::PlayPointsAnnouncementScreen* screen = GooglePlayPointsUiManager::GetAnnouncementScreen();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->IsShown());
  auto* text = UiDriver::Find<engine::ui::Text>("PlayPointsInformationText");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "You recieved\n10000 Coins & 150 Gems & 3 NoBurn\nwith Play Points!!!");
  // Read before the button is pressed: opening the announcement has already paid, in a single call
  // for all three rewards.
  EXPECT_EQ(rewards_->calls, 1);
  EXPECT_EQ(rewards_->coins, 10000);
  EXPECT_EQ(rewards_->gems, 150);
  Shoot("playpoints_announcement");
  EXPECT_TRUE(Inside(text->gameObject()));
  auto* ok = UiDriver::Find<engine::ui::Button>("PlayPointsContinueButton");
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(Inside(ok->gameObject()));
  EXPECT_EQ(TapTarget(ok->gameObject()), ok->gameObject()) << "something covers the continue button";

  ASSERT_TRUE(UiDriver::Tap("PlayPointsContinueButton"));
  Step();
  EXPECT_FALSE(screen->IsShown());
  // Still one call, so closing the announcement does not pay a second time.
  EXPECT_EQ(rewards_->calls, 1);
}

// One wide and one upright screen, so a layout that fits only one of them fails. The last argument
// names the runs desktop and phone instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Shapes, PlayPointsSceneTest,
                         ::testing::Values(Shape{"desktop", 1280, 720}, Shape{"phone", 600, 800}),
                         [](const ::testing::TestParamInfo<Shape>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace playpointsscene
