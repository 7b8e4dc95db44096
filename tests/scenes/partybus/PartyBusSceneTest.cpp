// The party-bus screen (screen state 11) on the objects the menu scene makes
// for it: its views are made when the screen is first set up; at the stop it
// shows the bus, the host and the send button, at the cap the host's cap
// message without the button, away the trip's countdown, back the claim
// button; every button lies on the screen with nothing over it, at a
// desktop's and a phone's shape. Screenshots are kept in
// $TARVELLO_SCREENSHOT_DIR when set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/shells/SlotMachineState.h"
#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Session.h"
#include "contracts/events/PartyBus.h"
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
#include "scenes/partybus/PartyBusScenes.h"
#include "scenes/startup/AppScreens.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/offers/OffersService.h"
#include "services/offers/partybus/CoinToGemConverter.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace partybusscene {
namespace {

using engine::GameObject;
using engine::ui::UiDriver;
using offers::partybus::CoinToGemConverter;
using offers::partybus::PartyBusState;

struct Ads : contracts::Ads {
  std::vector<std::function<void(bool)>> shows;
  bool IsRewardedAdAvailable(contracts::AdPlacement) override { return true; }
  void ShowRewardedAd(contracts::AdPlacement, std::function<void(bool)> onClosed) override {
    shows.push_back(std::move(onClosed));
  }
};

struct Trips : contracts::PartyBus {
  std::vector<contracts::PartyBusTrip> PartyBusTrips() override { return {{2500, 2, 6, 2.0f, 40}}; }
};

struct Session : contracts::Session {
  engine::DateTime now{2027, 1, 1, 12, 0, 0};
  bool HasInstance() override { return true; }
  bool isServerTimeFetched() override { return true; }
  engine::DateTime CurrentTimeFromServerViaTimestamp() override { return now; }
};

struct Shape {
  const char* name;
  int width, height;
};

class PartyBusSceneTest : public viewtest::ViewTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine().SetService<contracts::Offers>(std::make_shared<offers::OffersService>());
    engine().SetService<contracts::Ads>(ads);
    engine().SetService<contracts::PartyBus>(std::make_shared<Trips>());
    engine().SetService<contracts::Session>(session);
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    GameManagerWallet::set_TG(12);
    GameManagerWallet::set_TC(3400);

    GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    GameObject* hostObject = GameObject::Create("MenuSystem");
    host_ = hostObject->AddComponent<MenuSystem>();
    engine::ui::Canvas* hud = viewkit::RootCanvas("MenuHUD", 9);
    screen_ = startup::AddSlotMachineScreen(hostObject, hud->gameObject());
    host_->states.emplace_back(screen_);
    AddPartyBusToMenuScene(hostObject, host_, hud->gameObject());
    Step();
    host_->currentStateID = StateID::SlotMachineState;

    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    folder_ = keep && *keep ? keep : temp_.path();
    std::filesystem::create_directories(folder_);
  }
  void ResetStatics() override {
    ViewTest::ResetStatics();
    CoinToGemConverter::capLimit = CoinToGemConverter::kDefaultCapLimit;
  }

  // The state shot, its texts read at 12 pixels or more.
  void Shoot(const std::string& name) {
    Step(3);
    if (hasFont()) {
      const std::string small = viewtest::TextsUnder12Pixels(screen_->slotMachineUI->transform()->root()->gameObject());
      EXPECT_TRUE(small.empty()) << name << ", texts under 12 pixels:" << small;
    }
    const std::string path = folder_ + "/" + name + "_" + GetParam().name + ".png";
    engine::Image image;
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
  }
  static bool Inside(const GameObject* go) {
    std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    return r && r->x >= -0.5f && r->y >= -0.5f && r->x + r->width <= w + 0.5f && r->y + r->height <= h + 0.5f;
  }
  static GameObject* TapTarget(const GameObject* go) {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
    if (!events || !r) return nullptr;
    const auto hits = events->RaycastAll(r->center());
    if (hits.empty()) return nullptr;
    return engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(hits.front().gameObject.get());
  }
  // The named button shows, lies on the screen and takes the tap.
  void ExpectTappable(const char* name) {
    auto* button = UiDriver::Find<engine::ui::Button>(name);
    ASSERT_NE(button, nullptr) << name;
    GameObject* go = button->gameObject();
    EXPECT_TRUE(go->activeInHierarchy()) << name;
    EXPECT_TRUE(Inside(go)) << name;
    EXPECT_EQ(TapTarget(go), go) << "something covers " << name;
  }
  // Objects of that name, shown or not.
  static std::vector<GameObject*> Named(const std::string& name) {
    std::vector<GameObject*> out;
    for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
      for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject()->name() == name) out.push_back(t->gameObject());
    return out;
  }
  static bool AnyShown(const std::string& name) {
    for (GameObject* go : Named(name))
      if (go->activeInHierarchy()) return true;
    return false;
  }
  std::string Callout() const {
    CoinToGemConverter* bus = CoinToGemConverter::instance();
    return bus && bus->npcCalloutTextReference ? bus->npcCalloutTextReference->text() : "";
  }

  std::shared_ptr<Ads> ads = std::make_shared<Ads>();
  std::shared_ptr<Session> session = std::make_shared<Session>();
  MenuSystem* host_ = nullptr;
  SlotMachineState* screen_ = nullptr;
  testing_support::TempFolder temp_{"partybus-scene"};
  std::string folder_;
};

TEST_P(PartyBusSceneTest, TheBusScreenShowsEachStateWithItsButtonsOnScreen) {
  EXPECT_TRUE(Named("PartyBusSendButton").empty()) << "the bus screen's views were made before it was first shown";
  screen_->OnEnter();
  Step(2);
  // At the stop: the send button, the host's greeting, the back button.
  ExpectTappable("PartyBusSendButton");
  ExpectTappable("BackButton");
  EXPECT_EQ(Callout(), "Watch a video and I'll take the bus out partying. It brings back gems!");
  Shoot("partybus_at_stop");

  // Sent by a granted ad: the countdown at sea.
  ASSERT_TRUE(UiDriver::Tap("PartyBusSendButton"));
  ASSERT_EQ(ads->shows.size(), 1u);
  ads->shows.front()(true);
  Step();
  EXPECT_TRUE(PartyBusState::IsCoolDownPeriodOn());
  EXPECT_FALSE(AnyShown("PartyBusSendButton"));
  engine::ui::Text* countdown = CoinToGemConverter::instance()->cooldownTimer.get();
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown->text(), "02H:00M:00S");
  EXPECT_TRUE(Inside(countdown->gameObject()));
  Shoot("partybus_away");

  // Back: the claim button pays the trip's gems.
  session->now = session->now.AddHours(2);
  Step(70, 1.0f / 60.0f);
  ExpectTappable("PartyBusClaimButton");
  Shoot("partybus_back");
  ASSERT_TRUE(UiDriver::Tap("PartyBusClaimButton"));
  Step();
  EXPECT_EQ(GameManagerWallet::TG(), 14);

  // At the cap: the host's message and no send button.
  GameManagerWallet::set_TG(40);
  screen_->OnEnter();
  Step(2);
  EXPECT_EQ(Callout(), "You hold 40 gems or more. Come back when you have 39 or fewer!");
  EXPECT_FALSE(AnyShown("PartyBusSendButton"));
  Shoot("partybus_cap");

  // Every word of the screen, and each of the host's lines in the callout
  // with the numbers the code puts in, fits its box in every language the
  // settings offer.
  if (!hasFont()) GTEST_SKIP() << "no font back end: texts measure as empty";
  EXPECT_GT(viewtest::ExpectLocalisedLabelsFitInEveryLanguage(), 2 * 13);
  engine::ui::Text* callout = CoinToGemConverter::instance()->npcCalloutTextReference.get();
  ASSERT_NE(callout, nullptr);
  const auto numbers = [](std::string text) {
    for (const auto& [marker, value] :
         {std::pair<std::string, std::string>{"[X-1]", "1999"}, {"[X]", "2000"}, {"[HH:MM:SS]", "01:59:59"}})
      for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker))
        text.replace(at, marker.size(), value);
    return text;
  };
  for (const char* key : {CoinToGemConverter::kDefaultNPCText, CoinToGemConverter::kIntractionOff,
                          CoinToGemConverter::kNpcCalloutTextAtTrip, CoinToGemConverter::kNpcCalloutTextAtClaim})
    viewtest::ExpectTextFitsInEveryLanguage(*callout, key, numbers);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PartyBusSceneTest,
                         ::testing::Values(Shape{"desktop", 1280, 720}, Shape{"phone", 600, 800},
                                           Shape{"shortphone", 700, 320}),
                         [](const ::testing::TestParamInfo<Shape>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace partybusscene
