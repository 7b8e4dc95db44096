// The automatic popup queue of the running program on the city map: the
// built popup views the queue opens carry their entries (kind, automatic,
// hidden until their turn), and an entry's turn opens its view over the map,
// whose close shows the map again and leaves it taking taps.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "autoplay/Journey.h"
#include "core/crypto/CipherSettings.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/ui/UiDriver.h"
#include "program/Backends.h"
#include "program/Features.h"
#include "program/HeadlessProgram.h"
#include "program/ProgramInProcess.h"
#include "program/ProgramOptions.h"
#include "program/Scenes.h"
#include "progression/citymap/CitySelectionState.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "support/TempFolder.h"
#include "ui/genericui/GenericUi.h"

namespace citymappopupqueue {
namespace {

using programtest::Screen;
using programtest::Shown;

// Shown, and not under anything that takes the tap (the cloud curtain).
bool Reachable(const char* name) {
  // Every reason the object can't take a tap gives a plain false: no object of that name, an
  // inactive one (itself or a parent), or the back-disabled flag, which stands here for the
  // curtain being down.
  engine::GameObject* go = engine::GameObject::Find(name);
  if (!go || !go->activeInHierarchy() || MenuSystem::isBackDisabled) return false;
  // The part that takes the tap may sit below the named object, so the walk goes from each visible
  // tappable up through its parents. The name matches if it is the tappable itself or any ancestor
  // of it.
  for (const autoplay::Tappable& t : autoplay::VisibleTappables())
    for (engine::Transform* at = t.object ? t.object->transform() : nullptr; at; at = at->parent())
      if (at->gameObject() == go) return true;
  return false;
}

class CityMapPopupQueueTest : public programtest::ProgramInProcessTest {
 protected:
  CityMapPopupQueueTest() : ProgramInProcessTest("citymap-popup-queue", "CityMapPopupQueuePassword#1") {}
  void SetUp() override {
    ProgramInProcessTest::SetUp();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    programtest::ReturningPastaPlayer(6, 7, 10);
  }

  // Steps the engine until done() holds or the given game time is used up, and tells which. Time
  // is counted in frames, not by the clock: 10 seconds at 1/30 is about 300 steps. Names in
  // onTheWay are tapped on every frame they are reachable; with none given, the run only waits.
  bool RunUntil(const std::function<bool()>& done, float seconds, std::vector<const char*> onTheWay = {}) {
    for (float t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      for (const char* name : onTheWay)
        if (Reachable(name)) engine::ui::UiDriver::Tap(name);
      engine_.Step(kFrame);
    }
    // The condition may be met by the very last step, after the loop's own check, so it is asked
    // once more.
    return done();
  }
  bool EnterTheCityMap() {
    engine::SceneManager::LoadScene(program::kFirstScene);
    // The state alone is not enough: the map can be the current state while back is still
    // disabled, and a test starting then would find its taps held off.
    auto onCityMap = [] { return Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled; };
    // The order of the names does not matter. A button that is not reachable is skipped, so a
    // start that lacks one of these screens still gets through.
    const bool reached = RunUntil(onCityMap, 120, {"ConsentAcceptButton", "AcceptButton", "GuestButton", "PlayButton"});
    // A fatal ASSERT needs a function returning void, so the failure is only recorded here and the
    // caller stops on the returned false.
    if (!reached)
      ADD_FAILURE() << "stuck on screen " << static_cast<int>(Screen()) << " in "
                    << engine::SceneManager::GetActiveScene().name();
    return reached;
  }
  static bool MapShown() {
    // A missing state, an empty canvas list and an empty first reference all read as not shown.
    // Only the first canvas is looked at.
    CitySelectionState* city = CitySelectionState::instance();
    engine::GameObject* canvas =
        !city || city->CityMapScreenCanvas.empty() ? nullptr : city->CityMapScreenCanvas[0].get();
    return canvas && canvas->activeInHierarchy();
  }

  static constexpr float kFrame = 1.0f / 30.0f;
};

TEST_F(CityMapPopupQueueTest, TheBuiltPopupViewsCarryTheirQueueEntries) {
  ASSERT_TRUE(EnterTheCityMap());
  PopUpManager* queue = PopUpManager::Instance();
  ASSERT_NE(queue, nullptr);
  struct Case {
    PopupItemList kind;
    // The end of the object's path from the scene root, spelled as the scene's objects are,
    // because it is compared as text.
    const char* view;
  };
  const Case cases[] = {
      {PopupItemList::CarnivalChallenge, "challangeModepopup/Panel"},
      {PopupItemList::CarnivalChallengeEnd, "ChallangeModeFineshPopupParent/Panel"},
      {PopupItemList::CustomerService, "CustomerSupportPopup"},
      {PopupItemList::LocationComplete, "NewAllLevelsCompletedPopup"},
      {PopupItemList::ItemDelivery, "UpgradeItemDeliveryPopUp"},
      {PopupItemList::GenericRewardPopup, "Canvas_GenericRewardPopup(Clone)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.kind));
    // The entry the queue gathered for the kind, and the view it sits on.
    PopUp* entry = nullptr;
    // The search does not stop at a match, so with several entries of one kind the last one is
    // checked.
    for (const engine::Ref<PopUp>& e : queue->popUpList)
      if (e && e->popUpName == c.kind) entry = e.get();
    ASSERT_NE(entry, nullptr) << "the queue gathered the kind's entry on the scene's load";
    std::string path = entry->gameObject()->name();
    // Parents are put in front one by one up to the root: "Panel" becomes
    // "challangeModepopup/Panel", then gains whatever lies above. That is why only the path's end
    // is compared.
    for (engine::GameObject* up = entry->gameObject()->parentObject(); up; up = up->parentObject())
      path = up->name() + "/" + path;
    EXPECT_TRUE(path.ends_with(c.view)) << path;
    EXPECT_EQ(entry->popUpType, PopUpType::Autopopup);
    EXPECT_FALSE(entry->gameObject()->activeInHierarchy()) << "hidden until its turn";
    EXPECT_FALSE(entry->IsActive);
  }
  EXPECT_FALSE(queue->isAnyPopupActive);
}

TEST_F(CityMapPopupQueueTest, TheCustomerNoticesTurnOpensItOverTheMapAndItsOkShowsTheMap) {
  // What the support desk raises when it has an answer for the player.
  PopUpManager::set_IsCustomerSupportEnabledForUser(true);
  ASSERT_TRUE(EnterTheCityMap());
  // No names to tap are passed, so the popup has to come up without any input.
  ASSERT_TRUE(RunUntil([] { return Shown("CustomerSupportPopup"); }, 10)) << "the queue's turn";
  EXPECT_FALSE(MapShown());
  ASSERT_TRUE(PopUpManager::Instance()->isAnyPopupActive) << "the queue waits while it is open";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("CustomerSupportPopup/Panel/Button"));
  // One frame is all the close gets: the popup, the map, the queue's flag and the support flag
  // must all have changed by the checks below.
  engine_.Step(kFrame);
  EXPECT_FALSE(Shown("CustomerSupportPopup"));
  EXPECT_TRUE(MapShown());
  EXPECT_FALSE(PopUpManager::Instance()->isAnyPopupActive);
  EXPECT_FALSE(PopUpManager::IsCustomerSupportEnabledForUser()) << "shown once";
  EXPECT_EQ(Screen(), StateID::CitySelectionState);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("Play_City1")) << "the map takes taps";
  engine_.Step(kFrame);
  CitySelectionState* city = CitySelectionState::instance();
  ASSERT_NE(city, nullptr);
  EXPECT_TRUE(city->stats.statScreen && city->stats.statScreen->activeInHierarchy()) << "the street's stat screen";
}

TEST_F(CityMapPopupQueueTest, ARewardMessagesTurnOpensItOnTheMapAndItsOkRunsTheRewardsAction) {
  ASSERT_TRUE(EnterTheCityMap());
  auto popups = Corvane::Tarvello::Generi::Ui::GenericUiDependencies::GenericUi();
  ASSERT_NE(popups, nullptr);
  ASSERT_TRUE(popups->rewardPopup) << "preloaded with the scene";
  engine::GameObject* view = popups->rewardPopup->gameObject();
  // Hidden before the reward is set, so its showing later comes from the call below and not from
  // the scene's load.
  ASSERT_FALSE(view->activeInHierarchy());
  int paid = 0;
  // Counting the calls, rather than noting that one came, lets the check for 1 catch an action run
  // twice as well as one never run.
  popups->SetRewardPopup("50 gems", [&paid] { ++paid; });
  ASSERT_TRUE(RunUntil([view] { return view->activeInHierarchy(); }, 10)) << "the queue's turn";
  EXPECT_TRUE(PopUpManager::Instance()->isAnyPopupActive);
  ASSERT_TRUE(popups->rewardPopup->btnOk);
  // Fires the button's click event directly, without going through the tap driver, so this covers
  // what OK does and not whether a touch reaches it.
  popups->rewardPopup->btnOk->onClick.Invoke();
  engine_.Step(kFrame);
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(view->activeInHierarchy());
  EXPECT_FALSE(PopUpManager::Instance()->isAnyPopupActive);
  EXPECT_TRUE(MapShown());
  EXPECT_EQ(Screen(), StateID::CitySelectionState);
}

}  // namespace
}  // namespace citymappopupqueue
