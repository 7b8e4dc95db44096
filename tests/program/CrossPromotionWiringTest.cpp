// The cross-promotion in the running program: remote configuration's record
// reaches the registry's handler, the city map's entry writes the built-in
// promotions' start dates into their saved keys, and the quests screen opened
// from the city map's side column shows the card, which pays its gems once
// into the wallet and opens its link; the claim is in the cloud copy's record
// and the card does not come back. The card is shot on a wide and a tall
// screen ($TARVELLO_SCREENSHOT_DIR keeps the shots).

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/system/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiDriver.h"
#include "program/ProgramInProcess.h"
#include "program/Scenes.h"
#include "progression/citymap/CitySelectionState.h"
#include "scenes/pastastreet/PastaStreetLevel.h"
#include "services/offers/crosspromotion/CrossPromotionKeys.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/StreetShots.h"

namespace crosspromotionwiring {

using engine::GameObject;
using offers::crosspromotion::kCrossPromotionKeys;
using programtest::Screen;

constexpr float kFrame = 1.0f / 30.0f;
constexpr const char* kLink = "https://play.google.com/store/apps/details?id=com.corvane.stonewick";
constexpr const char* kRecord =
    R"({"enableFeature":true,"unlockXp":5,"crosspromotions":[{"promotionType":"SWK","enablePromotion":true,)"
    R"("redirectionUrl":"https://play.google.com/store/apps/details?id=com.corvane.stonewick","gemReward":25}]})";

bool Shown(const char* name) {
  GameObject* go = GameObject::Find(name);
  return go && go->activeInHierarchy();
}

// Whether a tap at the middle of the card's claim reaches it.
bool ClaimReachable() {
  GameObject* claim = GameObject::Find("CrossPromotionClaim_SWK");
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  const std::optional<engine::Rect> at = claim ? engine::ui::ScreenRectOf(claim) : std::nullopt;
  if (!events || !at || !claim->activeInHierarchy()) return false;
  const auto hits = events->RaycastAll(at->center());
  for (engine::Transform* t = hits.empty() ? nullptr : hits.front().gameObject->transform(); t; t = t->parent())
    if (t->gameObject() == claim) return true;
  return false;
}

class CrossPromotionWiringTest : public programtest::ProgramInProcessTest {
 protected:
  CrossPromotionWiringTest() : ProgramInProcessTest("crosspromotion-wiring", "CrossPromotionWiringPassword#1") {}
  void SetUp() override {
    ProgramInProcessTest::SetUp();
    engine::Application::SetUrlOpener(links_);
  }
  void TearDown() override {
    engine::Application::SetUrlOpener(nullptr);
    ProgramInProcessTest::TearDown();
  }

  bool RunUntil(const std::function<bool()>& done, float seconds, std::initializer_list<const char*> onTheWay = {}) {
    for (float t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      for (const char* name : onTheWay)
        if (Shown(name) && !MenuSystem::isBackDisabled) engine::ui::UiDriver::Tap(name);
      engine_.Step(kFrame);
    }
    return done();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Step(kFrame);
  }

  // A returning player of the pasta street past its level 10 and the quests'
  // lessons, online.
  static void QuestsPlayer() {
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    programtest::ReturningPastaPlayer(18, 19, 10);
    Global::currentLevelNo[0] = Global::nextLevelNo[0] = 18;
    Global::SaveCurrentLevelOfCities();
    Global::levelNumber = 19;
    pastastreet::MarkLessonsDone();
    Global::set_IsDemoLevelCompleted(true);
    Global::set_isLetsStartCookingOnBoardingDone(true);
    programtest::MenuLessonsBehind();
  }

  bool ReachTheCityMap() {
    engine::SceneManager::LoadScene(program::kFirstScene);
    auto onCityMap = [] { return Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled; };
    return RunUntil(onCityMap, 120, {"ConsentAcceptButton", "AcceptButton", "GuestButton", "PlayButton"});
  }

  // Opens the quests screen from the side column, taking away what the
  // popup queue puts in front first.
  bool OpenTheQuestsScreen() {
    auto open = [] { return Shown("DailyQuestScreen"); };
    return RunUntil(
        [&] {
          if (open()) return true;
          if (Shown("DailyQuestIcon") && !MenuSystem::isBackDisabled) engine::ui::UiDriver::Tap("DailyQuestIcon");
          return open();
        },
        20, {"OkButton"});
  }

  std::shared_ptr<engine::RecordingUrlOpener> links_ = std::make_shared<engine::RecordingUrlOpener>();
};

TEST_F(CrossPromotionWiringTest, TheRemoteCardOnTheQuestsScreenPaysItsGemsOnceAndOpensItsLink) {
  QuestsPlayer();
  ASSERT_TRUE(ReachTheCityMap());
  EXPECT_FALSE(kCrossPromotionKeys["PromotionStartDate"].GetString("").empty())
      << "the city map's entry writes the built-in promotions' dates";
  EXPECT_FALSE(kCrossPromotionKeys["SwkPromotionStartDate"].GetString("").empty());

  auto handler = Corvane::Tarvello::Dependepncy::DataDependencies::CrossPromotionFirebaseHandler();
  ASSERT_TRUE(handler);
  handler->ReceiveRemoteData(kRecord);

  ASSERT_TRUE(OpenTheQuestsScreen()) << "the quests screen";
  ASSERT_TRUE(RunUntil([] { return Shown("CrossPromotionCard_SWK"); }, 2))
      << "the card did not show: the registry may still hand out the stand-in";
  // The popup queue may put its own popup over the screen: the player takes it away.
  // It is reachable for a second on end once the queue has nothing more to show.
  int reachableFrames = 0;
  ASSERT_TRUE(RunUntil(
      [&reachableFrames] {
        reachableFrames = ClaimReachable() ? reachableFrames + 1 : 0;
        return reachableFrames >= 30;
      },
      15, {"OkButton"}))
      << "something covers the card's claim";
  streetshots::Shots shots("crosspromotion");
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{600, 800}}) {
    engine::Screen::SetSize(width, height);
    Frames(2);
    EXPECT_TRUE(ClaimReachable()) << "the claim is covered or off the screen at " << width << "x" << height;
    shots.Shoot("crosspromotion-card-" + std::to_string(width) + "x" + std::to_string(height));
  }
  engine::Screen::SetSize(1280, 720);
  Frames(2);

  const int gems = GameManagerWallet::TG();
  ASSERT_TRUE(engine::ui::UiDriver::Tap("CrossPromotionClaim_SWK"));
  ASSERT_TRUE(RunUntil([gems] { return GameManagerWallet::TG() != gems; }, 5)) << "the claim paid nothing";
  Frames(10);
  EXPECT_EQ(GameManagerWallet::TG(), gems + 25);
  EXPECT_EQ(links_->opened, std::vector<std::string>{kLink});
  GameObject* card = GameObject::Find("CrossPromotionCard_SWK");
  ASSERT_TRUE(card);
  engine::Transform* claimed = card->transform()->Find("Claimed");
  EXPECT_TRUE(claimed && claimed->gameObject()->activeInHierarchy()) << "the claimed mark";
  const std::optional<std::string> cloud = contracts::Get<contracts::Offers>().CrossPromotionProgressData();
  ASSERT_TRUE(cloud);
  EXPECT_NE(cloud->find(R"({"promotionType":2,"isQuestCompleted":true})"), std::string::npos) << *cloud;

  ASSERT_TRUE(engine::ui::UiDriver::Tap("DailyQuestCloseButton"));
  Frames(2);
  ASSERT_TRUE(OpenTheQuestsScreen());
  Frames(20);
  EXPECT_FALSE(Shown("CrossPromotionCard_SWK")) << "a claimed promotion came back";
  EXPECT_EQ(GameManagerWallet::TG(), gems + 25);
}

}  // namespace crosspromotionwiring
