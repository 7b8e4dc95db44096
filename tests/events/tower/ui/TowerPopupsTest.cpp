// The reward tower's popups as the game opens them through the tower's
// serving object: the back key closes the first open popup of the tower's
// table and is declined while a popup's animation blocks it or the store is
// the screen; every tower popup but the download popup counts as showing;
// each popup reports its kind on opening; the announcement and the entry
// popup are made hidden with the queue's entries and made again after a
// scene change; the
// texts take their marks and numbers, and the rules' dot row follows its page.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopupTypes.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "events/tower/TowerService.h"
#include "events/tower/TowerViewsPort.h"
#include "events/tower/ui/TowerViews.h"
#include "events/tower/ui/ZadudUvAruziraUiManager.h"
#include "scenes/towerviews/TowerViewTemplates.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace events::tower::ui {
namespace {

using K = TowerScreen;

constexpr int64_t kHour = 3600;
// Monday 1 January 2024, 12:00 UTC: five hours before the default window opens.
constexpr int64_t kMondayNoon = 1'704'110'400;

// The first row names the columns. The marks are filled in when a popup writes its text: [0] and
// [1] become the opening and closing colour tags, and [N] becomes the unlock level.
constexpr const char* kTexts =
    "KEY,English\n"
    "TOF_ComingSoon_Text_1,Earn [0]golden skillets[1] now\n"
    "TOF_EventLocked_Text_1,Reach level [N] first\n";

struct QuietCloud : contracts::CloudSave {
  void SaveAllDataToCloud() override {}
};

// The clock and the level are fixed here, Monday noon and level 20, so what changes in a test
// comes from the popups it opens, the back key, the scene or the frames it steps. Tower() goes
// through the contract as the game does, while Ui() reaches the manager behind it for checks and
// for popups opened directly.
class TowerPopupsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine().SetService<contracts::CloudSave>(std::make_shared<QuietCloud>());
    TowerWorld w;
    w.now = [] { return kMondayNoon; };
    w.playerLevel = [] { return 20; };
    w.config = [] {
      ZadudUvAruziraFirebaseData config;
      config.enableFeature = true;
      return config;
    };
    w.knownReward = [](const std::string&) { return true; };
    w.starsBefore = [] { return std::optional<int>(0); };
    w.levelCoins = [] { return 0; };
    w.setPopupFlag = [](TowerPopupFlag, bool) {};
    w.rebuildPopups = [] {};
    service_ = std::make_shared<TowerService>(std::move(w));
    engine().SetService<contracts::TowerEvent>(service_);
    // The texts are loaded before any popup exists, since the popups look them up when they open.
    ASSERT_TRUE(Localization::LoadCsv(kTexts));
    // The scene builds nothing, so whatever is found after loading it was either made there later
    // or wrongly carried over.
    engine::SceneManager::RegisterScene("Elsewhere", [] {});
    towerviews::RegisterTowerViewTemplates();
    ZadudUvAruziraUiManager::InstallForRun();
    MenuSystem::isBackDisabled = false;
    host_ = engine::GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
    host_->set_enabled(false);  // its own start-up would change screens
    host_->currentStateID = StateID::CitySelectionState;
  }
  void TearDown() override {
    // This is a static that a test may leave set when an assertion stops it early, and it would
    // then block the back key in the next test.
    MenuSystem::isBackDisabled = false;
    TowerViewsPort::Install(nullptr);
    service_.reset();
    Localization::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }

  static ZadudUvAruziraUiManager& Ui() { return ZadudUvAruziraUiManager::Instance(); }
  contracts::TowerEvent& Tower() { return *service_; }
  static bool Open(K kind) { return Ui().IsOpen(kind); }
  static std::string Text(const engine::Ref<engine::ui::Text>& label) { return label ? label->text() : "<none>"; }
  // Reads the object's own switch and not its parents', so a page can count as shown inside a
  // closed popup. A null reference counts as not shown.
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  // Steps frames of a thirtieth of a second until the time is used up; 1.2 seconds takes about 36
  // of them.
  void Seconds(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 30) Step(1, 1.0f / 30);
  }
  // Every popup built into the app open at once.
  void OpenAllBuiltIn() {
    Ui().OpenEventLockedPopupScreen();
    Tower().OpenAnnouncmentPopupScreen();
    Ui().OpenDownloadScreen();
    Ui().OpenInfoPopupScreen(0);
  }

  std::shared_ptr<TowerService> service_;
  MenuSystem* host_ = nullptr;
};

TEST_F(TowerPopupsTest, TheBackKeyClosesTheFirstOpenPopupOfTheTowersTableAndIsDeclinedWhileBlockedOrInTheStore) {
  OpenAllBuiltIn();
  ASSERT_TRUE(Open(K::locked) && Open(K::announcement) && Open(K::downloadPopup) && Open(K::info));

  // The two reasons to decline are tried one at a time: the block is lifted before the store
  // becomes the current screen, so each false has a single cause.
  MenuSystem::isBackDisabled = true;
  EXPECT_FALSE(Tower().OnBack()) << "a popup's animation blocks the key";
  MenuSystem::isBackDisabled = false;
  host_->currentStateID = StateID::StoreMenuState;
  EXPECT_FALSE(Tower().OnBack()) << "the store over the map keeps the key";
  host_->currentStateID = StateID::CitySelectionState;
  EXPECT_TRUE(Open(K::info)) << "nothing closed while declined";

  const K order[] = {K::info, K::downloadPopup, K::announcement, K::locked};
  for (K closing : order) {
    ASSERT_TRUE(Open(closing));
    EXPECT_TRUE(Tower().OnBack());
    EXPECT_FALSE(Open(closing)) << "press for " << static_cast<int>(closing);
    for (K later : order) {
      // Closing one popup must leave the rest of the row open. Kinds are compared by their enum
      // numbers, so the ones already closed are left out as long as the order array lists them by
      // rising number. After info closes, for example, the other three must still be open.
      if (static_cast<int>(later) > static_cast<int>(closing)) {
        EXPECT_TRUE(Open(later)) << static_cast<int>(later);
      }
    }
  }
  EXPECT_FALSE(Tower().OnBack()) << "nothing open: the key passes on";
}

TEST_F(TowerPopupsTest, EveryTowerPopupButTheDownloadPopupCountsAsShowingAndReportsItsKindOnOpening) {
  // The last two rows open a popup that neither counts as showing nor reports a kind, yet the back
  // key still closes it. Being open and counting as showing are separate things.
  const struct {
    const char* what;
    std::function<void()> open;
    bool showing;
    const char* reported;
  } rows[] = {
      {"announcement", [this] { Tower().OpenAnnouncmentPopupScreen(); }, true, "tof_main_event"},
      {"locked", [] { Ui().OpenEventLockedPopupScreen(); }, true, "tof_unlock_condition"},
      {"rules", [] { Ui().OpenInfoPopupScreen(1); }, true, "tof_skillet_condition"},
      {"download", [] { Ui().OpenDownloadScreen(); }, false, ""},
      {"no internet", [] { Ui().OpenNoInternetScreen(); }, false, ""},
  };
  for (const auto& row : rows) {
    EXPECT_FALSE(Tower().CheckZadudUvAruziraPopup()) << row.what;
    // Cleared before opening, so a kind left by the previous row cannot match, and an empty result
    // means that this popup wrote nothing.
    Global::PopupCustomAttrib1 = "";
    row.open();
    EXPECT_EQ(Tower().CheckZadudUvAruziraPopup(), row.showing) << row.what;
    EXPECT_EQ(Global::PopupCustomAttrib1, row.reported) << row.what;
    EXPECT_TRUE(Tower().OnBack()) << row.what << ": the back key closes it";
    EXPECT_FALSE(Tower().CheckZadudUvAruziraPopup()) << row.what;
  }
}

TEST_F(TowerPopupsTest, TheQueueGetsTheAnnouncementAndTheEntryPopupHiddenOncePerScene) {
  // LoadPopup() answers null for these six kinds rather than failing, so callers have to check
  // what it returns.
  for (K unmade : {K::exit, K::burntExit, K::burnt, K::reward, K::quitReward, K::mainGameplay})
    EXPECT_EQ(Ui().LoadPopup(unmade), nullptr) << static_cast<int>(unmade);
  EXPECT_TRUE(Tower().GetPopupsForTOF().empty()) << "no run screens without the tower's bundle";

  Tower().LoadTOFAutoPopupToScene();
  // GetPopUp() finds a view that has been made even if it is hidden, while IsOpen() tells whether
  // it is showing. The pair of checks proves that the popup is there and waiting.
  TowerView* door = Ui().GetPopUp(K::entry);
  ASSERT_NE(door, nullptr);
  EXPECT_FALSE(Open(K::entry)) << "made hidden";
  ASSERT_NE(door->gameObject()->GetComponent<PopUp>(), nullptr);
  EXPECT_EQ(door->gameObject()->GetComponent<PopUp>()->popUpName, PopupItemList::ZadudUvAruziraEntry);
  TowerView* announcement = Ui().GetPopUp(K::announcement);
  ASSERT_NE(announcement, nullptr);
  EXPECT_FALSE(Open(K::announcement)) << "made hidden";
  PopUp* entry = announcement->gameObject()->GetComponent<PopUp>();
  ASSERT_NE(entry, nullptr) << "the queue gathers the entry on the scene's objects";
  EXPECT_EQ(entry->popUpName, PopupItemList::ZadudUvAruziraAnnouncement);
  // A second call in the same scene must hand back the very same object; a duplicate would give
  // the queue two entries for one popup.
  Tower().LoadTOFAutoPopupToScene();
  EXPECT_EQ(Ui().GetPopUp(K::announcement), announcement) << "one announcement per scene";

  Tower().OpenAnnouncmentPopupScreen();
  // The announcement is open when the scene changes, so the manager has to drop both its open
  // state and its record of the view. The pointers taken above belong to the old scene, and from
  // here on the test asks the manager afresh.
  engine::SceneManager::LoadScene("Elsewhere");
  Step(2);
  EXPECT_FALSE(Tower().CheckZadudUvAruziraPopup()) << "a new scene starts with nothing open";
  EXPECT_FALSE(Ui().HasPopupLoaded(K::announcement));
  Tower().LoadTOFAutoPopupToScene();
  EXPECT_TRUE(Ui().HasPopupLoaded(K::announcement)) << "made again in the new scene";
}

TEST_F(TowerPopupsTest, TheAnnouncementAndTheLockedPopupWriteTheirMarksNumbersAndCountdown) {
  Tower().OpenAnnouncmentPopupScreen();
  auto* announcement = Ui().GetPopUpAs<AnnouncementPopupScreen>(K::announcement);
  ASSERT_NE(announcement, nullptr);
  EXPECT_EQ(Text(announcement->comingsoonDescText), "Earn <color=#176fb7>golden skillets</color> now");
  // The default window opens Monday 17:15, five and a quarter hours away.
  EXPECT_EQ(Text(announcement->timerText), "05h:15m");
  // 59 * 60 + 7 is 3547 seconds. Below an hour the text changes from hours and minutes to minutes
  // and seconds, each with two digits.
  service_->manager().ZadudUvAruziraTimer.Invoke(59 * 60 + 7);
  EXPECT_EQ(Text(announcement->timerText), "59m:07s") << "the manager's countdown drives it";
  announcement->CloseAnnouncementPopupScreen();
  // The closed popup's label is still read here, so closing hides the view and keeps it. Had it
  // gone on listening, 30 seconds would have replaced the old text.
  service_->manager().ZadudUvAruziraTimer.Invoke(30);
  EXPECT_EQ(Text(announcement->timerText), "59m:07s") << "a closed announcement stops listening";

  // The popup opens although the player is at level 20, because the level is not checked on this
  // direct path. The number in the text is the level required, not the player's own.
  Ui().OpenEventLockedPopupScreen();
  auto* locked = Ui().GetPopUpAs<EventLockedPopupScreen>(K::locked);
  ASSERT_NE(locked, nullptr);
  EXPECT_EQ(Text(locked->lockedText), "Reach level 10 first") << "the authored unlock level";
}

TEST_F(TowerPopupsTest, TheRulesOpenOnTheAskedPageAndTheirDotRowFollowsASecondLater) {
  // Pages are counted from 0, so page 1 is infoScreen2 and its dot is circleIndicator[1].
  Ui().OpenInfoPopupScreen(1);
  auto* info = Ui().GetPopUpAs<InfoPopupScreen>(K::info);
  ASSERT_NE(info, nullptr);
  // Checked as fatal because the dots are indexed below. The row has no field used here, so it is
  // reached as the parent of the first dot.
  ASSERT_EQ(info->circleIndicator.size(), 2u);
  engine::GameObject* row = info->circleIndicator[0]->transform()->parent()->gameObject();
  EXPECT_TRUE(Shown(info->infoScreen2));
  EXPECT_FALSE(Shown(info->infoScreen1));
  EXPECT_FALSE(row->activeSelf()) << "the dot row waits";
  // 1.2 seconds leaves a little room past the one-second wait, so the check does not hang on the
  // exact frame.
  Seconds(1.2f);
  EXPECT_TRUE(row->activeSelf());
  EXPECT_TRUE(Shown(info->circleIndicator[1]));
  EXPECT_FALSE(Shown(info->circleIndicator[0]));

  // Once the row is showing, a page tap moves the page and its dot at once, with no frames stepped
  // in between.
  info->OnFirstPageTap();
  EXPECT_TRUE(Shown(info->infoScreen1));
  EXPECT_TRUE(Shown(info->circleIndicator[0]));
  info->OnSecondPageTap();
  // Closing puts the popup back to its starting state, first page and hidden dot row, so the next
  // opening does not begin with what was left behind.
  info->CloseInfoPopupScreen();
  EXPECT_TRUE(Shown(info->infoScreen1)) << "closed on page 1, it waits on page 0";
  EXPECT_FALSE(Shown(info->infoScreen2));
  EXPECT_FALSE(row->activeSelf());
  // The valid pages are 0 and 1. A number past them shows neither page instead of falling back to
  // one of them.
  info->OpenInfoScreen(2);
  EXPECT_FALSE(Shown(info->infoScreen1) || Shown(info->infoScreen2)) << "no third page";
}

}  // namespace
}  // namespace events::tower::ui
