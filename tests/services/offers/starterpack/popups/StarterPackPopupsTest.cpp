// The starter-pack popups built from the shipped bundle: the game-start
// popups in list order, once per run; the Win, Lost and Abandon filter after
// a level; the back key; the popups handed to the popup queue; and the kill
// switch and a missing icon template.

#include <gtest/gtest.h>

#include "StarterPackPopupsTestSupport.h"
#include "app/popups/PopUp.h"
#include "state/global/Global.h"

namespace starterpack_test {
namespace {

// SetUp leaves the shipped bundle on the device under V_1.0, the version FakeOfferSource also
// reports, so these tests load it without scripting an HTTP reply.
class StarterPackPopupsTest : public StarterPackTest {
 protected:
  // The base set-up must run first: it reads the bundle bytes that PutBundleOnDevice writes.
  void SetUp() override {
    StarterPackTest::SetUp();
    PutBundleOnDevice("V_1.0");
  }
  // The three offers of the list; the third may not open at game start.
  void ThreeOffers() {
    // Offer 13 uses the same popup template as offer 11, so the two can be told apart by offer id
    // but not by template name.
    sp::StarterPackPopupOffer late = Offer(13, "StarterPackPopup_1");
    late.canDisplayAtGameStart = false;
    source->offers = {Offer(11, "StarterPackPopup_1", "StarterPackHudIcon"), Offer(12, "StarterPackPopup_2"), late};
  }
};

// Offers 11, 12 and 13 sit at positions 0, 1 and 2. Closing 11 leads to 12, and closing 12 ends
// the sequence because 13 is barred.
TEST_F(StarterPackPopupsTest, GameStartShowsTheOffersInListOrderOneAfterAnotherOncePerRun) {
  ThreeOffers();
  BuildMenuScene(StateID::CitySelectionState);
  // The city map asks before the bundle is there: the ask waits for it.
  popups->MarkPendingShowOfferOnCitySelectionEnter();
  EXPECT_TRUE(sp::StarterPackPopupHandler::PendingShowOfferOnCitySelectionEnter());
  ASSERT_TRUE(LoadContents());

  // All three popups are built, including the one barred from game start. That flag is applied
  // when a popup is chosen to show, not when popups are made.
  ASSERT_EQ(popups->activeOfferGameObjects.size(), 3u);
  EXPECT_EQ(ShownOffer(), 11);
  EXPECT_TRUE(BackgroundShown());
  // The display index is the offer's list position, 0 here, and not its id 11.
  EXPECT_EQ(source->displayIndex, 0);
  EXPECT_EQ(popups->ShownOfferPopup()->name(), "StarterPackPopup_1");

  popups->DisablePopup();
  EXPECT_EQ(ShownOffer(), 12) << "closing the first shows the second";
  EXPECT_EQ(source->displayIndex, 1);
  EXPECT_TRUE(BackgroundShown());

  popups->DisablePopup();
  EXPECT_EQ(ShownOffer(), -1) << "the third may not open at game start";
  EXPECT_FALSE(BackgroundShown());
  // Two popups were closed but the data was processed once, so the call belongs to the end of the
  // sequence and not to each close.
  EXPECT_EQ(source->processed, 1) << "the end of the sequence re-evaluates the offers";
  EXPECT_TRUE(sp::StarterPackPopupHandler::HasTriedShowOfferOnCitySelectionEnter());
  EXPECT_FALSE(sp::StarterPackPopupHandler::PendingShowOfferOnCitySelectionEnter());

  // Back on the city map later in the same run: no game-start popup again.
  popups->MarkPendingShowOfferOnCitySelectionEnter();
  // Entering the city map is what releases a waiting ask, as the next test shows. Here the run's
  // one attempt is already used, so the second ask must neither show a popup nor stay pending.
  popups->OnMenuStateChangedForIcons(StateID::CitySelectionState);
  EXPECT_EQ(ShownOffer(), -1);
  EXPECT_FALSE(sp::StarterPackPopupHandler::PendingShowOfferOnCitySelectionEnter());
}

TEST_F(StarterPackPopupsTest, GameStartSkipsInactiveOffersAndWaitsForTheCityMap) {
  // The set holds list positions, so 0 makes offer 11 inactive.
  source->inactivePositions = {0};
  BuildMenuScene(StateID::LevelSelectionState);
  popups->MarkPendingShowOfferOnCitySelectionEnter();
  ASSERT_TRUE(LoadContents());
  EXPECT_EQ(ShownOffer(), -1) << "the level map does not show the game-start popup";
  // Loading on the wrong screen must not use up the ask, or the city map would have nothing left
  // to show.
  EXPECT_TRUE(sp::StarterPackPopupHandler::PendingShowOfferOnCitySelectionEnter());

  // The host's current state and the argument of the call are changed together so that both name
  // the city map.
  host->currentStateID = StateID::CitySelectionState;
  popups->OnMenuStateChangedForIcons(StateID::CitySelectionState);
  EXPECT_EQ(ShownOffer(), 12) << "the inactive first offer is skipped";
  // Offer 12 is still open, so the sequence has not ended. A pending flag is accepted as long as
  // the tried flag is set as well; only an ask that is pending and untried fails.
  EXPECT_FALSE(sp::StarterPackPopupHandler::PendingShowOfferOnCitySelectionEnter() &&
               !sp::StarterPackPopupHandler::HasTriedShowOfferOnCitySelectionEnter());
}

// The pending ask is held in static state and the loaded contents in the bundle handler, so both
// outlive the menu scene. The second scene gets no LoadContents call of its own.
TEST_F(StarterPackPopupsTest, ALaterMenuSceneBuildsItsPopupsFromTheBundleLoadedBefore) {
  BuildMenuScene(StateID::LevelSelectionState);
  popups->MarkPendingShowOfferOnCitySelectionEnter();
  ASSERT_TRUE(LoadContents());
  ASSERT_EQ(ShownOffer(), -1);
  // The player plays a level: the menu scene is built again, on the city map.
  engine::Destroy(popups->gameObject());
  engine::Destroy(host->gameObject());
  // From here the old host and popups pointers must not be used; BuildMenuScene points both at new
  // objects.
  Frames(1);
  BuildMenuScene(StateID::CitySelectionState);
  EXPECT_TRUE(popups->activeOfferGameObjects.empty()) << "made when the scene starts, not while it is built";
  Frames(1);
  EXPECT_EQ(popups->activeOfferGameObjects.size(), 2u);
  EXPECT_EQ(ShownOffer(), 11) << "the game-start ask still pending shows now";
}

TEST_F(StarterPackPopupsTest, GameStartWaitsForTheConnection) {
  BuildMenuScene(StateID::CitySelectionState);
  ASSERT_TRUE(LoadContents());
  // The connection is dropped only after the contents are loaded, so the missing popup can come
  // only from the ask itself and not from a bundle that failed to load.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  popups->MarkPendingShowOfferOnCitySelectionEnter();
  EXPECT_EQ(ShownOffer(), -1);
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // Changing the reachability value does not show the popup by itself here; the test also makes
  // the call that reports the connection as restored.
  popups->OnInternetConnectionRestored();
  EXPECT_EQ(ShownOffer(), 11);
}

struct ResultCase {
  const char* name;
  Global::LevelResultValue result;
  // Both flags go to offer 11 only. Offer 12 keeps its default flags, and the expected lists show
  // that these let it appear after a win and after a loss.
  bool atWin;
  bool atLose;
  std::vector<int> shown;  // in order, one per close
};

class StarterPackResultFilterTest : public StarterPackPopupsTest, public ::testing::WithParamInterface<ResultCase> {};

// For a win offer after a loss, offer 11 is filtered out and the list read back is {12}. After a
// win the same offers give {11, 12}.
TEST_P(StarterPackResultFilterTest, TheLevelsResultPicksTheOffersThatMayShow) {
  const ResultCase& c = GetParam();
  sp::StarterPackPopupOffer flagged = Offer(11, "StarterPackPopup_1");
  flagged.canDisplayAtLevelWin = c.atWin;
  flagged.canDisplayAtLevelLose = c.atLose;
  source->offers = {flagged, Offer(12, "StarterPackPopup_2")};
  BuildMenuScene(StateID::LevelResultState);
  ASSERT_TRUE(LoadContents());
  // The result is global state and must be set before the ask that filters by it.
  Global::levelResultValue = c.result;
  popups->TryShowOfferPopupAfterLevelResult();
  std::vector<int> shown;
  // The limit of 3 is one more than the offers in the list. If closing stopped working, the loop
  // would end with {11, 11, 11} and fail the comparison instead of running forever.
  for (int i = 0; i < 3 && ShownOffer() != -1; ++i) {
    shown.push_back(ShownOffer());
    popups->DisablePopup();
  }
  EXPECT_EQ(shown, c.shown);
  EXPECT_FALSE(BackgroundShown());
}

// The Abandon case sets both flags to true and still expects an empty list, so that result
// overrides the flags of each offer. The case names become test names, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Results, StarterPackResultFilterTest,
    ::testing::Values(ResultCase{"WinOfferAfterWin", Global::LevelResultValue::Win, true, false, {11, 12}},
                      ResultCase{"WinOfferAfterLoss", Global::LevelResultValue::Lost, true, false, {12}},
                      ResultCase{"LoseOfferAfterLoss", Global::LevelResultValue::Lost, false, true, {11, 12}},
                      ResultCase{"LoseOfferAfterWin", Global::LevelResultValue::Win, false, true, {12}},
                      ResultCase{"AbandonShowsNone", Global::LevelResultValue::Abandon, true, true, {}}),
    [](const ::testing::TestParamInfo<ResultCase>& c) { return std::string(c.param.name); });

// The ask comes before any popup exists and must be remembered, since nothing repeats it after the
// load.
TEST_F(StarterPackPopupsTest, AResultAskedBeforeThePopupsExistShowsOnceTheyAreBuilt) {
  BuildMenuScene(StateID::LevelResultState);
  Global::levelResultValue = Global::LevelResultValue::Win;
  popups->TryShowOfferPopupAfterLevelResult();
  EXPECT_EQ(ShownOffer(), -1);
  ASSERT_TRUE(LoadContents());
  EXPECT_EQ(ShownOffer(), 11);
}

// OnBack returns true when it used the key to close a popup and false when the caller should
// handle it. Two offers therefore take two presses, and the third press returns false again.
TEST_F(StarterPackPopupsTest, TheBackKeyClosesTheShownPopupAndShowsTheNext) {
  BuildMenuScene(StateID::CitySelectionState);
  ASSERT_TRUE(LoadContents());
  EXPECT_FALSE(popups->OnBack()) << "nothing shown: the screen's own back handling runs";

  popups->MarkPendingShowOfferOnCitySelectionEnter();
  ASSERT_EQ(ShownOffer(), 11);
  EXPECT_TRUE(popups->OnBack());
  EXPECT_EQ(ShownOffer(), 12);
  EXPECT_TRUE(popups->OnBack());
  EXPECT_EQ(ShownOffer(), -1);
  EXPECT_FALSE(BackgroundShown());
  EXPECT_FALSE(popups->OnBack());
}

TEST_F(StarterPackPopupsTest, AnOfferThatEndsClosesItsPopupAndTheNextQueuedOneShows) {
  BuildMenuScene(StateID::CitySelectionState);
  ASSERT_TRUE(LoadContents());
  popups->MarkPendingShowOfferOnCitySelectionEnter();
  ASSERT_EQ(ShownOffer(), 11);
  // The first offer's countdown ends (or it was bought): it may not show again.
  source->inactivePositions = {0};
  // The event carries the list position. The source is marked inactive before the event fires,
  // because the handler may ask at once which offers can still show.
  source->timerEnded.Invoke(0);
  EXPECT_EQ(ShownOffer(), 12);
  source->inactivePositions = {0, 1};
  source->timerEnded.Invoke(1);
  EXPECT_EQ(ShownOffer(), -1);
  EXPECT_FALSE(BackgroundShown());
  // Both popups were closed by their timers and not by the player, yet the sequence still ends
  // with exactly one re-evaluation.
  EXPECT_EQ(source->processed, 1);
}

TEST_F(StarterPackPopupsTest, TheCloseButtonClosesThePopup) {
  // With a single offer, closing leaves nothing to follow, so ShownOffer can go straight to -1.
  source->offers = {Offer(11, "StarterPackPopup_1")};
  BuildMenuScene(StateID::CitySelectionState);
  ASSERT_TRUE(LoadContents());
  popups->MarkPendingShowOfferOnCitySelectionEnter();
  engine::GameObject* shown = popups->ShownOfferPopup();
  ASSERT_TRUE(shown);
  auto* view = shown->GetComponent<sp::StarterPackPopupView>();
  ASSERT_TRUE(view->closeButton);
  EXPECT_EQ(view->closeButton->gameObject()->name(), "StarterPackCloseButton");
  // Pressing the button tests the link from the view's button to the handler, which a direct
  // DisablePopup call would bypass.
  view->closeButton->Press();
  EXPECT_EQ(ShownOffer(), -1);
  EXPECT_FALSE(BackgroundShown());
}

TEST_F(StarterPackPopupsTest, AnIconTapOpensItsOfferAndAnUnknownIdOnlyTheBackground) {
  BuildMenuScene(StateID::CitySelectionState);
  ASSERT_TRUE(LoadContents());
  popups->OpenOfferPopup(99);
  EXPECT_EQ(ShownOffer(), -1);
  EXPECT_TRUE(BackgroundShown()) << "an id not in the list shows the background only";
  // DisablePopup must also clear a background that has no popup in front of it, or the screen
  // would stay covered.
  popups->DisablePopup();
  EXPECT_FALSE(BackgroundShown());

  // Two offers give one icon, because only offer 11 names an icon template.
  ASSERT_EQ(popups->eventOfferIcons.size(), 1u);
  auto* view = popups->eventOfferIcons[0]->GetComponent<sp::StarterPackIconView>();
  engine::GameObject* icon = view->Icon();
  EXPECT_EQ(icon->name(), "StarterPackHudIcon");
  EXPECT_TRUE(icon->activeInHierarchy()) << "shown on the city map, one of its screens";
  // With the offer manager built in, its countdown handler takes the tap.
  if (!view->button) return;
  icon->GetComponent<engine::ui::Button>()->Press();
  EXPECT_EQ(ShownOffer(), 11);
  EXPECT_EQ(source->displayIndex, 0);
}

TEST_F(StarterPackPopupsTest, IconsHideOnTheStoreAndOnScreensTheBundleDoesNotListForThem) {
  BuildMenuScene(StateID::CitySelectionState);
  ASSERT_TRUE(LoadContents());
  engine::GameObject* icon = popups->eventOfferIcons.at(0)->GetComponent<sp::StarterPackIconView>()->Icon();
  // The two hiding screens come first, so the last two steps also prove that a hidden icon is
  // turned on again.
  for (auto [screen, shown] : {std::pair{StateID::StoreMenuState, false},
                               {StateID::UpgradeMenuState, false},
                               {StateID::LevelSelectionState, true},
                               {StateID::CitySelectionState, true}}) {
    popups->OnMenuStateChangedForIcons(screen);
    EXPECT_EQ(icon->activeSelf(), shown) << StateIDName(screen);
  }
}

TEST_F(StarterPackPopupsTest, ThePopupsJoinThePopupQueueWithTheirGameStartFilter) {
  // The queue is created before the scene so that it is there to be joined when the popups are
  // built.
  PopUpManager* queue = engine::GameObject::Create("PopUpManager")->AddComponent<PopUpManager>();
  BuildMenuScene(StateID::CitySelectionState);
  ASSERT_TRUE(LoadContents());
  std::vector<PopUp*> entries = popups->GetPopUpsForAutoPopup();
  ASSERT_EQ(entries.size(), 2u);
  for (PopUp* e : entries) {
    EXPECT_EQ(e->popUpName, PopupItemList::StarterPack);
    EXPECT_TRUE(std::any_of(queue->popUpList.begin(), queue->popUpList.end(), [e](const engine::Ref<PopUp>& listed) {
      return listed.get() == e;
    })) << "each popup is in the queue's list";
  }
  // No filter is set yet. There are then no listed offers to report, but a single popup still
  // counts as eligible; a missing list excludes nothing.
  EXPECT_FALSE(popups->HasEligibleOffersForGameStart());
  EXPECT_TRUE(popups->IsPopUpEligibleForGameStart(entries[1]));
  const std::vector<int> only = {11};
  // The list is passed by address, so it must live through the checks below.
  popups->SetEligibleOfferIdsForGameStart(&only);
  EXPECT_TRUE(popups->HasEligibleOffersForGameStart());
  EXPECT_TRUE(popups->IsPopUpEligibleForGameStart(entries[0]));
  EXPECT_FALSE(popups->IsPopUpEligibleForGameStart(entries[1]));
  // A null entry stays eligible even while a filter is set.
  EXPECT_TRUE(popups->IsPopUpEligibleForGameStart(nullptr));
}

// The contents still load with the kill switch on. It stops the building of popups and icons, not
// the loading of the bundle.
TEST_F(StarterPackPopupsTest, TheKillSwitchBuildsNothing) {
  source->killSwitch = true;
  BuildMenuScene(StateID::CitySelectionState);
  popups->MarkPendingShowOfferOnCitySelectionEnter();
  ASSERT_TRUE(LoadContents());
  EXPECT_TRUE(popups->activeOfferGameObjects.empty());
  EXPECT_TRUE(popups->eventOfferIcons.empty());
  EXPECT_EQ(ShownOffer(), -1);
}

TEST_F(StarterPackPopupsTest, AnOfferWhoseIconTemplateIsMissingIsSkippedWhole) {
  // Offer 11 has a valid popup template but a missing icon, offer 12 is complete, and offer 13 has
  // no popup template. Only 12 may survive.
  source->offers = {Offer(11, "StarterPackPopup_1", "NoSuchIcon"),
                    Offer(12, "StarterPackPopup_2", "StarterPackHudIcon"), Offer(13, "NoSuchPopup")};
  BuildMenuScene(StateID::CitySelectionState);
  ASSERT_TRUE(LoadContents());
  EXPECT_TRUE(log().Contains(engine::LogType::Error, "[SP_ICON_PREFAB_MISSING] offerId=11 eventIconName=NoSuchIcon"));
  ASSERT_EQ(popups->activeOfferGameObjects.size(), 1u);
  EXPECT_EQ(popups->activeOfferGameObjects[0]->GetComponent<sp::StarterPackPopupView>()->offerIndex, 12);
  ASSERT_EQ(popups->eventOfferIcons.size(), 1u);
  // The two views use offerIndex differently: the popup holds offer id 12, while the icon holds
  // position 1. Skipping offer 11 must not move that position to 0.
  EXPECT_EQ(popups->eventOfferIcons[0]->GetComponent<sp::StarterPackIconView>()->offerIndex, 1)
      << "the icon holds its offer's list position";
}

}  // namespace
}  // namespace starterpack_test
