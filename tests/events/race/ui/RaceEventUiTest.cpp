// The race's popups as the game shows them: each kind made once per scene and
// re-shown with the latest callback, nothing but the download popup without
// the bundle (and then no callback), the back key's order, the automatic
// popups handed to the queue, and the three popups that frame the rounds:
// the announcement that starts a round and leads to the main screen, the
// lost popup that restarts the race, and the event-over popup's countdown.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Contract.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "events/race/RaceService.h"
#include "events/race/RaceTestFixture.h"
#include "events/race/RaceViewsPort.h"
#include "events/race/ui/RaceEventRoundPopups.h"
#include "events/race/ui/RaceEventUIManager.h"
#include "scenes/raceviews/RaceViewTemplates.h"

namespace events::race::ui {
namespace {

using K = contracts::RaceEventPopup;
using events::race::testing::RaceTest;

// The texts the popups fill in, in English and Arabic.
constexpr const char* kTexts =
    "KEY,English,Arabic\n"
    "raceEventRounds,Round $: #,الجولة $: #\n"
    "raceRound1,City Sprint,سباق المدينة\n"
    "raceRound2,Highway Dash,الطريق السريع\n"
    "raceEventAnnouncement,Race to the finish!,إلى خط النهاية\n"
    "raceRoundWin,You won $!,لقد فزت في $\n"
    "raceEventEndTimer,Next race in HH:MM:SS,السباق التالي HH:MM:SS\n";

// Sets up one race shared by the popups and the tests, as the screens' suite does, but without a
// MenuSystem object. The first two rounds get names, which is as far as these tests go.
class RaceEventUiTest : public RaceTest {
 protected:
  void SetUp() override {
    RaceTest::SetUp();
    // The keys must match rows of kTexts, or the round names expected below would not be found.
    config_.eventEarlyUnlocked.raceEventRounds[0].roundNameKey = "raceRound1";
    config_.eventEarlyUnlocked.raceEventRounds[1].roundNameKey = "raceRound2";
    RaceWorld w = m().world();
    race_ = std::make_shared<RaceService>(std::move(w));
    race_->manager().data().botNames = names_;
    race_->manager().data().truckIcons.truckIcons = {"a", "b", "c", "d", "e", "f"};
    race_->manager().data().botScoreData = bots_;
    // Reads race_ at the time of the call, so it must not be used once TearDown has reset the
    // pointer.
    analytics_->slots = [this] { return &race_->manager().analytics().slots(); };
    engine().SetService<contracts::RaceEvent>(race_);
    ASSERT_TRUE(Localization::LoadCsv(kTexts));
    raceviews::RegisterRaceViewTemplates();
    RaceEventUIManager::InstallForRun();
    MenuSystem::isBackDisabled = false;
  }
  void TearDown() override {
    // The port lets go of the views before the service is released, and the texts stay loaded
    // until both are done.
    RaceViewsPort::Install(nullptr);
    race_.reset();
    Localization::ResetForTests();
    RaceTest::TearDown();
  }

  static RaceEventUIManager& Ui() { return RaceEventUIManager::Instance(); }
  RaceManager& Race() { return race_->manager(); }
  static std::string Text(engine::Ref<engine::ui::Text>& label) { return label ? label->text() : "<none>"; }

  std::shared_ptr<RaceService> race_;
};

TEST_F(RaceEventUiTest, APopupIsMadeOncePerSceneAndTheLatestCallbackIsTheOneRun) {
  int first = 0, second = 0;
  // Reaches the race through the contract, as other parts of the game do. It is the object that
  // race_ holds, registered in SetUp.
  contracts::RaceEvent& race = contracts::Get<contracts::RaceEvent>();
  race.ShowPopup(K::infoScreen, [&] { ++first; });
  RaceEventView* view = Ui().GetPopUp(K::infoScreen);
  ASSERT_NE(view, nullptr);
  race.ShowPopup(K::infoScreen, [&] { ++second; });
  EXPECT_EQ(Ui().GetPopUp(K::infoScreen), view) << "the open popup is shown again, not made twice";
  // Closing the popup is what runs the callback. The second request replaced the first one's
  // callback instead of adding to it, so the counts are 0 and 1.
  EXPECT_TRUE(race.OnBack());
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(view->IsGameobjectActive());

  // The scene's end takes the popup with it; the next request makes a new one.
  engine::Destroy(view->gameObject());
  // A frame of zero length lets the destruction take effect without moving the clock. After it the
  // manager must no longer count the destroyed view as loaded.
  engine().Step(0.0f);
  EXPECT_FALSE(Ui().HasPopupLoaded(K::infoScreen));
  race.ShowPopup(K::infoScreen, nullptr);
  EXPECT_TRUE(Ui().HasPopupLoaded(K::infoScreen));
}

TEST_F(RaceEventUiTest, WithoutTheBundleOnlyTheDownloadPopupShowsAndTheQueueGetsNothing) {
  bundle_ = false;
  int answered = 0;
  for (K kind : {K::mainScreen, K::announcementScreen, K::lostScreen, K::eventOverScreen, K::rewardScreen}) {
    // Each request is dropped and not kept for later. A caller that waits for its callback would
    // wait for ever, so the callback cannot be relied on to say that a popup was refused.
    race_->ShowPopup(kind, [&] { ++answered; });
    EXPECT_FALSE(Ui().HasPopupLoaded(kind)) << static_cast<int>(kind);
  }
  EXPECT_EQ(answered, 0) << "a popup that cannot be made never answers its callback";
  // The pre-load obeys the same rule as a direct request: without the bundle it makes nothing, so
  // the queue's list is empty and there is no main screen.
  race_->PreLoadAutoPopups();
  EXPECT_TRUE(race_->GetPopUpForAutoPopup().empty());
  EXPECT_EQ(race_->mainScreen(), nullptr);

  race_->ShowPopup(K::downloadPopup, nullptr);
  ASSERT_TRUE(Ui().HasPopupLoaded(K::downloadPopup));
  EXPECT_TRUE(Ui().IsAnyPopupActive());
}

TEST_F(RaceEventUiTest, TheQueueGetsTheAutomaticPopupsHiddenWithTheirKindsInOrder) {
  EXPECT_TRUE(race_->GetPopUpForAutoPopup().empty()) << "nothing before the pre-load";
  race_->PreLoadAutoPopups();
  const std::vector<PopUp*> entries = race_->GetPopUpForAutoPopup();
  std::vector<PopupItemList> kinds;
  for (PopUp* entry : entries) kinds.push_back(entry->popUpName);
  // The order matters as much as the content, since the whole list is compared: announcement, main
  // screen, lost, over.
  EXPECT_EQ(kinds, (std::vector<PopupItemList>{PopupItemList::RaceEventAnnouncement, PopupItemList::RaceEventMainScreen,
                                               PopupItemList::RaceEventLost, PopupItemList::RaceEventOver}));
  EXPECT_FALSE(Ui().IsAnyPopupActive()) << "pre-loaded popups wait hidden for their turn";
  // Compares pointers, so asking again must return the popups already made.
  EXPECT_EQ(race_->GetPopUpForAutoPopup(), entries) << "the same entries, not new ones";
  ASSERT_NE(race_->mainScreen(), nullptr);
  EXPECT_FALSE(race_->mainScreen()->activeSelf());
}

TEST_F(RaceEventUiTest, TheBackKeyClosesOnlyTheFirstOpenPopupInTheTablesOrder) {
  race_->ShowPopup(K::mainScreen, nullptr);
  race_->ShowPopup(K::infoScreen, nullptr);
  // Each press closes one popup and returns true for having used the key. The info goes first
  // although the main screen was opened before it, and the main screen stays until the second
  // press.
  EXPECT_TRUE(race_->OnBack());
  EXPECT_FALSE(Ui().GetPopUp(K::infoScreen)->IsGameobjectActive()) << "the info over the main screen goes first";
  EXPECT_TRUE(Ui().GetPopUp(K::mainScreen)->IsGameobjectActive());
  EXPECT_TRUE(race_->OnBack());
  EXPECT_FALSE(Ui().IsAnyPopupActive());
  EXPECT_FALSE(race_->OnBack()) << "with nothing open the key goes on to the map";
}

TEST_F(RaceEventUiTest, TheAnnouncementStartsTheRoundNamesItAndLeadsToTheMainScreen) {
  Race().StartProcess();
  ASSERT_EQ(Race().currentState(), RaceEventState::Running);
  PopUpManager::set_IsRaceEventAnnouncementEnableForUser(true);
  race_->ShowPopup(K::announcementScreen, nullptr);
  auto* shown = Ui().GetPopUpAs<RaceEventAnnouncementScreen>(K::announcementScreen);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(Text(shown->descTxt), "Race to the finish!") << "the first round's line";
  EXPECT_EQ(Text(shown->roundNameTxt), "Round 1: City Sprint");
  EXPECT_EQ(Text(shown->timerTxt), "3d:00h");
  // Nothing in this test calls StartNextRound, so showing the announcement is what starts the
  // round.
  EXPECT_EQ(P().GetCurrentRound()->roundStatus, RaceEventRoundStatus::Started);
  EXPECT_FALSE(PopUpManager::IsRaceEventAnnouncementEnableForUser()) << "it clears its own flag";

  // The button only begins the exit. Until the animation is over the popup stays active and the
  // back key is blocked, so OnBack returns false and does not close anything twice.
  shown->OnClickContinueButton();
  EXPECT_TRUE(MenuSystem::isBackDisabled) << "its exit plays first, and nothing else acts meanwhile";
  EXPECT_FALSE(race_->OnBack());
  Step(30);
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_FALSE(shown->IsGameobjectActive());
  ASSERT_NE(race_->mainScreen(), nullptr);
  EXPECT_TRUE(race_->mainScreen()->activeSelf()) << "a closed announcement leads to the main screen";

  // After a won round the next announcement names the round won.
  race_->OnBack();
  RaceEventProgress p = P();
  // Index 1 is the second round. The description takes its name from the round before, index 0,
  // while the title takes the current one: "You won City Sprint!" above "Round 2: Highway Dash".
  p.currentRoundIndex = 1;
  RaceManager::SetProgress(p);
  race_->ShowPopup(K::announcementScreen, nullptr);
  EXPECT_EQ(Text(shown->descTxt), "You won City Sprint!");
  EXPECT_EQ(Text(shown->roundNameTxt), "Round 2: Highway Dash");
  EXPECT_EQ(P().GetCurrentRound()->roundId, 2);
  EXPECT_EQ(P().GetCurrentRound()->roundStatus, RaceEventRoundStatus::Started);
}

TEST_F(RaceEventUiTest, TheLostPopupNamesTheLostRoundWhileTheRaceStartsOverAndHandsOnToTheMainScreen) {
  Race().StartProcess();
  Race().StartNextRound();
  RaceEventProgress p = P();
  // Moves the race to its second round before it is lost, so that the lost round and the restarted
  // one have different names and numbers.
  p.currentRoundIndex = 1;
  RaceManager::SetProgress(p);
  Race().StartNextRound();
  PopUpManager::set_IsRaceEventLostEnableForUser(true);
  race_->ShowPopup(K::lostScreen, nullptr);
  auto* lost = Ui().GetPopUpAs<RaceEventLostScreen>(K::lostScreen);
  ASSERT_NE(lost, nullptr);
  // By now the saved race is back at index 0, so the popup has to take the lost round's name
  // before it restarts the race. Read afterwards, the label would say "Round 1: City Sprint".
  EXPECT_EQ(Text(lost->roundNameTxt), "Round 2: Highway Dash");
  EXPECT_EQ(P().currentRoundIndex, 0) << "the race starts over from its first round";
  EXPECT_EQ(P().GetCurrentRound()->roundStatus, RaceEventRoundStatus::Started);
  EXPECT_FALSE(PopUpManager::IsRaceEventLostEnableForUser());

  lost->OnClickContinueButton();
  Step(30);
  EXPECT_FALSE(lost->IsGameobjectActive());
  // The main screen is not opened directly here. A flag is raised for it, and the popup flow shows
  // it when its turn comes.
  EXPECT_TRUE(PopUpManager::IsRaceEventMainScreenEnableForUser()) << "the restarted race's main screen is due";
}

TEST_F(RaceEventUiTest, TheEventOverPopupMarksTheEndShownAndCountsDownFromZero) {
  Race().StartProcess();
  PopUpManager::set_IsRaceEventOverEnableForUser(true);
  race_->ShowPopup(K::eventOverScreen, nullptr);
  auto* over = Ui().GetPopUpAs<RaceEventEndScreen>(K::eventOverScreen);
  ASSERT_NE(over, nullptr);
  // The HH:MM:SS in the text is replaced as a whole by the formatted time, which brings its own
  // unit letters.
  EXPECT_EQ(Text(over->timerTxt), "Next race in 00h:00m:00s");
  EXPECT_TRUE(P().isEndPopUpShown);
  EXPECT_FALSE(PopUpManager::IsRaceEventOverEnableForUser());

  // Arabic: the line is shaped with the countdown in it.
  Localization::set_language("Arabic");
  // The line is written when the popup is enabled, so a change of language shows only after the
  // object has been switched off and on.
  over->gameObject()->SetActive(false);
  over->gameObject()->SetActive(true);
  // The countdown is put in first and the finished line is shaped afterwards. Shaping the text
  // before that would leave the time out of the reordering.
  EXPECT_EQ(Text(over->timerTxt), Localization::ArabicFix("السباق التالي 00h:00m:00s", false));

  EXPECT_TRUE(race_->OnBack());
  Step(30);
  EXPECT_FALSE(over->IsGameobjectActive());
}

// A popup whose scene went mid-exit, or whose exit never ends, would leave
// the back key blocked on every screen after it.
TEST_F(RaceEventUiTest, APopupGoneMidExitOrWhoseExitNeverEndsStillFreesTheBackKey) {
  Race().StartProcess();
  race_->ShowPopup(K::eventOverScreen, nullptr);
  auto* over = Ui().GetPopUpAs<RaceEventEndScreen>(K::eventOverScreen);
  ASSERT_NE(over, nullptr);
  ASSERT_TRUE(race_->OnBack());
  ASSERT_TRUE(MenuSystem::isBackDisabled);
  // Destroyed during its exit, the popup can no longer finish it. The back key was blocked by that
  // exit, so the block has to end with the object.
  engine::Destroy(over->gameObject());
  Step(3);
  EXPECT_FALSE(MenuSystem::isBackDisabled);

  race_->ShowPopup(K::eventOverScreen, nullptr);
  over = Ui().GetPopUpAs<RaceEventEndScreen>(K::eventOverScreen);
  ASSERT_NE(over, nullptr);
  // A template whose animator has no exit clip.
  auto noExit = std::make_shared<engine::AnimatorController>();
  // The controller has a single looping state and no exit state, so an exit that waits for its
  // clip would never see it end.
  engine::AnimatorControllerLayer layer;
  engine::AnimatorState shown;
  shown.name = "Shown";
  shown.clip.loop = true;
  layer.states.push_back(shown);
  noExit->layers.push_back(layer);
  over->popupAnimator->set_runtimeAnimatorController(noExit);
  ASSERT_TRUE(race_->OnBack());
  // The popup is still waiting after 60 steps and gone after 120 more, so the limit on the wait
  // lies somewhere between 60 and 180. A change of that limit has to stay inside this range or
  // change the two numbers.
  Step(60);
  EXPECT_TRUE(over->IsGameobjectActive()) << "the exit is waited for";
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  Step(120);
  EXPECT_FALSE(over->IsGameobjectActive()) << "but not for ever";
  EXPECT_FALSE(MenuSystem::isBackDisabled);
}

}  // namespace
}  // namespace events::race::ui
