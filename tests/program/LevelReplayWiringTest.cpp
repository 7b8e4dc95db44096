// Level replay as the program registers it: one object serves the contract
// and the registry hands out its remote record's handler and its two
// downloaders; switched off by the authored record, every caller finds no
// star level, no postcard and no countdown. Switched on by a value the local
// back end serves, the level data reader takes a star level of a street from
// the street's star-level file, and the level map's visit asks the one
// object (no level-replay question falls to the defaults).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "EventViewsShot.h"
#include "PlayerTaps.h"
#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "autoplay/Journey.h"
#include "autoplay/LevelRun.h"
#include "content/bundles/BundleFetch.h"
#include "contracts/Contract.h"
#include "contracts/DefaultsLog.h"
#include "contracts/LevelReplay.h"
#include "contracts/PopUps.h"
#include "core/net/LLServerDateTime.h"
#include "core/net/ServerTime.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/json/JsonNode.h"
#include "engine/render/Screen.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/ui/UiDriver.h"
#include "events/levelreplay/LevelReplayBundles.h"
#include "events/levelreplay/LevelReplayConfig.h"
#include "events/levelreplay/LevelReplayService.h"
#include "events/levelreplay/ui/LevelReplayIcon.h"
#include "events/levelreplay/ui/LevelReplayViews.h"
#include "events/levelreplay/ui/StarLevelSelection.h"
#include "gameplay/level/data/LevelData.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/ProgramInProcess.h"
#include "program/ProgramWithBackend.h"
#include "program/ReadableScreens.h"
#include "program/ScreenTexts.h"
#include "program/SideIconsUnderPopups.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelSelection.h"
#include "scenes/pastastreet/PastaStreetLevel.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/StreetShots.h"

namespace {

using contracts::Get;
using Corvane::Tarvello::Dependepncy::DataDependencies;

// The contract hands out a reference to its interface, so the concrete service is reached by a
// cast. The cast gives null when another implementation answers the contract, and that is why the
// first tests assert the pointer before they use it. The tests go through this for calls they make
// on the service itself, such as dataFault, countdownRunning and CollectNextPostCardPiece; what
// the screens would ask goes through Get<contracts::LevelReplay>().
events::levelreplay::LevelReplayService* Manager() {
  return dynamic_cast<events::levelreplay::LevelReplayService*>(&Get<contracts::LevelReplay>());
}

// Runs the program without putting a changed record on a back end, so the replay is seen as the
// authored values leave it: off. The fixture that switches it on is LevelReplayServedWiringTest.
class LevelReplayWiringTest : public programtest::ProgramInProcessTest {
 protected:
  LevelReplayWiringTest() : ProgramInProcessTest("levelreplay-wiring", "LevelReplayWiring#1") {}
};

TEST_F(LevelReplayWiringTest, OneObjectServesTheReplayAndWhileSwitchedOffNoStreetHasStarLevels) {
  programtest::ReturningPastaPlayer(40, 40, 20);
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_NE(Manager(), nullptr);
  // A dynamic_pointer_cast gives null for an empty pointer as well as for an object of another
  // type. One comparison therefore tells both that the registry has an entry and that the entry is
  // the replay's own class; the same holds for the two downloaders below.
  EXPECT_NE(std::dynamic_pointer_cast<events::levelreplay::LevelReplayabilityFirebaseDataHandler>(
                DataDependencies::LevelReplayabilityFirebaseDataHandler()),
            nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<events::levelreplay::LevelReplayabilityDataDownloader>(
                DataDependencies::LevelReplayabilityDataDownloader()),
            nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<events::levelreplay::LRLevelDataDownloadHandler>(
                DataDependencies::LRLevelDataDownloadHandler()),
            nullptr);
  // The message after << is evaluated when the expectation fails, so reading the fault's text
  // costs nothing on a good run.
  EXPECT_FALSE(Manager()->dataFault().has_value()) << Manager()->dataFault().value_or("");

  contracts::LevelReplay& replay = Get<contracts::LevelReplay>();
  // Every answer is asked once, in the order of the rows, while the table is being built. The loop
  // below then checks them with EXPECT, so one wrong answer does not hide the others and each is
  // reported by its own words.
  const struct {
    const char* what;
    bool answer;
  } off[] = {
      {"the replay event is on", replay.IsEventEnabled()},
      {"level 45 of street 3 is a star level", replay.IsStarLevel(3, 45)},
      {"a street has star levels", replay.IsCityHasStarLevelDataAndActiveAndUnlocked(0)},
      {"the level map hands its last level over", replay.IsStarLevelHandOverDue(0)},
      {"a postcard waits", replay.HasUnclaimedPostCardInAllCities()},
      {"the replay timer ended", replay.hasTimerEnded()},
  };
  for (const auto& row : off) EXPECT_FALSE(row.answer) << row.what;
  EXPECT_EQ(replay.GetStarsEarned(3, 45), 0);
  EXPECT_EQ(replay.GetLevelProgress(3), 0);
  // No postcard has to be nullopt and not 0, because 0 is a real street here: the pasta street.
  EXPECT_EQ(replay.GetUnclaimedPostCardInAllCities(), std::nullopt);
  EXPECT_NE(replay.postCardCollected(), nullptr) << "the city map and the level map can listen";
  EXPECT_TRUE(replay.LoadLevelReplayabilityAutoPopPrefabsToScene().empty()) << "no screens without the event bundle";
}

// The authored record switched on, as the live-ops team would publish it.
class LevelReplayServedWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  LevelReplayServedWiringTest() : ProgramWithBackendTest("levelreplay-served", "LevelReplayServed#1") {}
  // Serves the authored record with three fields changed and the rest left as the game ships it.
  // The record is edited as text and put in the server's database before the program starts, so
  // the program's own fetch brings it in and nothing is set on the service by hand.
  void BeforeTheProgramStarts() override {
    std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
    engine::JsonNode values;
    ASSERT_TRUE(engine::JsonNode::TryParse(std::string(std::istreambuf_iterator<char>(in), {}), values));
    const engine::JsonNode* authored = values.Find("TRV_LevelReplayability");
    ASSERT_NE(authored, nullptr);
    // The record is itself JSON kept as a string inside the values file. The text taken here has
    // plain quotes, which is what the patterns below are written against.
    std::string record = authored->text();
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{R"("runningStatus":false)", R"("runningStatus":true)"},
          {R"("enableFeature":false)", R"("enableFeature":true)"},
          {R"("eventEndTimer":5)", R"("eventEndTimer":)" + std::to_string(countdownMinutes_)}}) {
      // Each pattern must be found exactly as written, without a space after the colon. A field
      // that was renamed or already has another value stops the setup here, and the log shows the
      // record, where otherwise the tests would go on with a replay that is still off. With
      // countdownMinutes_ at 0, "eventEndTimer":5 becomes "eventEndTimer":0; with the default 5
      // the text is replaced by itself.
      const size_t at = record.find(from);
      ASSERT_NE(at, std::string::npos) << from << " in " << record;
      record.replace(at, from.size(), to);
    }
    platform::backend::remoteconfig::SetValue(server_->database(), "TRV_LevelReplayability", record);
    // The session and the two server clocks are static state of the process. They are cleared here
    // so that a countdown starts from this test's times and not from what an earlier test in the
    // same process left.
    SessionHandler::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    Corvane::Engine::Utilities::ServerTime::ResetForTests();
    ::DependencyResolver::ResetForTests();
  }
  // The clock is cleared after the base's teardown, not before it, so that nothing the teardown
  // leaves in it reaches the next test.
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    LLUtilities::ServerDateTime::ResetForTests();
  }
  // The event bundle the game ships, and street 0's postcard bundle, as an
  // earlier download left them on the device.
  static void BundlesOnTheDevice(bool postcards = true) {
    // Copies the shipped bundles to the places the downloader would have put them and writes the
    // version beside each. With postcards false the event bundle alone is copied, which lets a
    // test meet a postcard whose pictures are not there. Call it before the city map asks for the
    // bundles. A shipped file that is missing makes copy_file throw.
    const std::string content = engine::Paths::assetsPath() + "/content/EventAssets/LevelReplayability/";
    const std::pair<const events::bundles::EventBundleMember*, std::string> files[] = {
        {&events::levelreplay::EventBundleMember(), "EventAssets/Android/V_1.0/eventassets"},
        {events::levelreplay::PostCardBundleMember(0), "PostCardAssets/Android/CITY0/V_1.0/postcardcity_0"}};
    for (const auto& [member, shipped] : files) {
      // The members are told apart by address, so this relies on EventBundleMember() returning the
      // same object at each call.
      if (!postcards && member != &events::levelreplay::EventBundleMember()) continue;
      const std::filesystem::path file = content_bundles::PersistentFile(member->localFile);
      std::filesystem::create_directories(file.parent_path());
      // Overwriting lets the call succeed when the file is already there; without the option
      // copy_file would report an error for an existing target.
      std::filesystem::copy_file(content + shipped, file, std::filesystem::copy_options::overwrite_existing);
      // The version written is the one in the shipped paths above (V_1.0). The two have to change
      // together, because the key is the record of which version the copied file is.
      member->versionKey->SetString("V_1.0");
    }
  }
  // One press of the back key. Down and up each get a frame of their own, so the program sees the
  // key held for one frame and released in the next, and a second Back() right after is a new
  // press and not the same one held on.
  void Back() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    engine_.Step(programtest::kFrame);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    engine_.Step(programtest::kFrame);
  }
  // The menus reached and the city map shown, the feature on.
  bool OnTheCityMap() {
    // Walks to the city map by tapping the play button for as long as it shows, and succeeds on
    // the map once the replay reports itself on. A false result can therefore mean that the menus
    // were not reached, that the map was not reached, or that the served record did not switch the
    // feature on.
    if (!ReachTheMenus()) return false;
    return StepUntil(
        [] {
          // The condition has an effect: it is run on each step and taps as it goes. Both branches
          // wait while isBackDisabled is set, so no tap falls into a running change of screen, and
          // being on the map does not count until that change is over.
          if (programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled)
            return Get<contracts::LevelReplay>().IsEventEnabled();
          if (programtest::Screen() != StateID::CitySelectionState && programtest::Shown("PlayButton") &&
              !MenuSystem::isBackDisabled)
            engine::ui::UiDriver::Tap("PlayButton");
          return false;
        },
        3000);
  }
  // The queue's popup of a first visit, a Zuze introduction, closed by the player.
  bool CloseTheZuzeIntroduction() {
    // The popup may not come at all, so the wait is short and its absence is no failure: the
    // function answers false and the callers go on without looking at the result.
    if (!StepUntil([] { return programtest::Shown("ZuzePopup"); }, 60)) return false;
    return engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
  }
  // Read in BeforeTheProgramStarts, so a derived fixture has to set it in its constructor. A
  // change made in a test's body comes after the record has been served and does nothing.
  int countdownMinutes_ = 5;
};

// Switched on with no countdown to wait out.
class LevelReplayOpenedTest : public LevelReplayServedWiringTest {
 protected:
  // The base's initialiser has already put 5 in the field when this body runs, so 0 is what gets
  // served. The coming-soon announcement still opens first; the star levels' announcement can then
  // follow without minutes of waiting.
  LevelReplayOpenedTest() { countdownMinutes_ = 0; }
  static events::levelreplay::ui::LevelReplayabilityUiManager& Ui() {
    return events::levelreplay::ui::LevelReplayabilityUiManager::Instance();
  }
};

TEST_F(LevelReplayServedWiringTest, AServedRecordSendsTheLevelDataReaderToTheStreetsStarLevelFile) {
  programtest::ReturningPastaPlayer(40, 40, 20);
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_NE(Manager(), nullptr);
  // The record comes in by the program's own fetch, so the switch is waited for and not expected
  // at once. If it does not come, the message shows the service's data fault, or says that there
  // was none to blame.
  ASSERT_TRUE(StepUntil([] { return Get<contracts::LevelReplay>().IsEventEnabled(); }, 3000, 1.0f / 30.0f, true))
      << Manager()->dataFault().value_or("the served record did not switch the replay on");

  // The city map asks for the event bundle once the feature is on.
  BundlesOnTheDevice();
  // The bundle's files are laid down before the map is entered, so that the request the map makes
  // on entry finds them on the device.
  MenuSystem::instance()->changeState(StateID::CitySelectionState, false);
  ASSERT_TRUE(StepUntil([] { return Get<contracts::LevelReplay>().IsEventAssetLoaded(); }, 3000, 1.0f / 30.0f, true))
      << "the event bundle did not come";
  EXPECT_FALSE(Get<contracts::LevelReplay>().IsPostCardAssetLoaded(4)) << "street 4 has no star levels";

  // The reader takes the street and the level from these two globals. The street has 40 normal
  // levels, so level 41 is star level 41 - 40 = 1 and its key in the star-level file is Level1.
  Global::cityID = 0;
  Global::levelNumber = 41;
  EXPECT_TRUE(LevelData::ReadFromFile()) << "the street's star levels are authored";
  EXPECT_EQ(LevelData::lastFileName(), "LevelReplayability/StarLevelData/StartLevelDataCity0");
  EXPECT_EQ(LevelData::lastLevelKey(), "Level1") << "star level 1 of the street";
  EXPECT_GT(LevelData::maxCustomer, 0);
  // The other side of the border: with the same street and the replay still on, level 40 has to go
  // back to the normal file. The file name is what shows the choice, so the result of the read is
  // not checked.
  Global::levelNumber = 40;
  LevelData::ReadFromFile();
  EXPECT_EQ(LevelData::lastFileName(), "LevelData/CityLevelData") << "the street's last normal level";

  // The level map of a street whose last level is won asks the replay
  // whether to hand that level over.
  MenuSystem::instance()->changeState(StateID::LevelSelectionState, false);
  ASSERT_TRUE(
      StepUntil([] { return programtest::Screen() == StateID::LevelSelectionState && !MenuSystem::isBackDisabled; },
                3000, 1.0f / 30.0f, true));
  // A condition that stays false turns StepUntil into a plain run of that many frames; its result
  // is false by design and is not checked. Here it gives the level map 120 frames to ask its
  // questions before the defaults' log is read.
  StepUntil([] { return false; }, 120, 1.0f / 30.0f, true);
  // What the journey may still leave to the defaults: the screens' members,
  // which their own piece answers.
  const std::set<std::string> leftToTheirPieces = {"LevelReplay::OpenComingSoonAnnouncementScreen",
                                                   "LevelReplay::OpenStarLevelAnnouncementScreen",
                                                   "LevelReplay::OpenPostCardEarnScreen"};
  // The log holds the members that were answered by the contracts' defaults, of every feature.
  // Entries of other contracts are skipped, and a LevelReplay entry passes if it is one of the
  // three screens named above.
  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures()) {
    if (contracts::ContractOf(entry) != "LevelReplay") continue;
    EXPECT_TRUE(leftToTheirPieces.contains(entry)) << entry << " answered from the defaults";
  }
}

// The countdown running: the icon in the map's HUD counts it down behind its
// lock, and a tap opens the coming-soon announcement, which the back key closes.
TEST_F(LevelReplayServedWiringTest, TheHudIconCountsTheUnlockDownAndItsTapOpensTheComingSoonAnnouncement) {
  using events::levelreplay::ui::LRScreen;
  auto& ui = events::levelreplay::ui::LevelReplayabilityUiManager::Instance();
  programtest::ReturningPastaPlayer(40, 40, 20);
  BundlesOnTheDevice();
  ASSERT_TRUE(OnTheCityMap());
  ASSERT_TRUE(StepUntil([] { return Get<contracts::LevelReplay>().IsEventAssetLoaded(); }, 600, 1.0f / 30.0f, true));
  // The map was entered before the bundle had loaded. Its state change is announced once more now
  // that the screens exist, so that the popup queue runs again with something to open.
  MenuSystem::OnStateChanged(StateID::CitySelectionState);
  // The queue's announcement first, closed by the player.
  ASSERT_TRUE(StepUntil([&] { return ui.IsOpen(LRScreen::comingSoon); }, 900, 1.0f / 30.0f, true));
  Back();
  ASSERT_TRUE(Manager()->countdownRunning());
  // Cleared away in case it has opened, so that it is not lying over the HUD when the icon is
  // looked for.
  CloseTheZuzeIntroduction();

  auto* handler = events::levelreplay::ui::PostCardIconHandler::Instance();
  ASSERT_NE(handler, nullptr);
  // The handler can exist before its icon does, so both the pointer and the icon's visibility are
  // polled. activeInHierarchy also asks that every parent is on, which activeSelf would not.
  ASSERT_TRUE(StepUntil([&] { return handler->postCardIcon && handler->postCardIcon->activeInHierarchy(); }, 180))
      << "the icon shows for a qualified player";
  auto* icon = handler->postCardIcon->GetComponent<events::levelreplay::ui::PostCardIcon>();
  ASSERT_NE(icon, nullptr);
  // Some frames for the icon to write its lock and its timer text after it first shows.
  StepUntil([] { return false; }, 40, 1.0f / 30.0f, true);
  EXPECT_TRUE(icon->postCardLocked->activeSelf());
  const std::string shown = icon->txtTimer->text();
  // The countdown is five minutes from the start, and a few seconds may have run by now. 04m:57s
  // is as good as the untouched 05m:00s; a text from 03m down, or one in another format, fails.
  EXPECT_TRUE(shown.starts_with("04m:") || shown == "05m:00s") << shown;

  // The icon's handler is called directly, so this shows what a tap leads to and not whether the
  // icon can be hit. The level map's tests go through real pointer input.
  icon->OnTapIcon();
  EXPECT_TRUE(ui.IsOpen(LRScreen::comingSoon));
  Back();
  EXPECT_FALSE(Get<contracts::LevelReplay>().CheckLevelReplayabilityPopup());
  EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState);
}

// A returning player who finished the pasta street: the queue announces the
// star levels coming, the countdown ends, the queue announces them open; a
// three-star star level's piece is handed over by the queue's piece screen
// once, and the back key closes each screen and goes no further.
TEST_F(LevelReplayOpenedTest, TheQueueAnnouncesTheStarLevelsAndHandsOverAThreeStarPieceOnce) {
  using events::levelreplay::ui::LRScreen;
  programtest::ReturningPastaPlayer(40, 40, 20);
  BundlesOnTheDevice();
  ASSERT_TRUE(OnTheCityMap());
  ASSERT_TRUE(StepUntil([] { return Get<contracts::LevelReplay>().IsEventAssetLoaded(); }, 600, 1.0f / 30.0f, true));
  MenuSystem::OnStateChanged(StateID::CitySelectionState);

  // The order is part of the check. The coming-soon screen has to open and be closed first, and
  // the star levels' announcement has to follow from the queue by itself, without another state
  // change from the test.
  for (LRScreen screen : {LRScreen::comingSoon, LRScreen::starLevelAnnouncement}) {
    SCOPED_TRACE(std::string(events::levelreplay::ui::GetPrefabName(screen)));
    ASSERT_TRUE(StepUntil([&] { return Ui().IsOpen(screen); }, 900, 1.0f / 30.0f, true)) << "the queue did not open it";
    EXPECT_TRUE(Get<contracts::LevelReplay>().CheckLevelReplayabilityPopup());
    Back();
    EXPECT_FALSE(Ui().IsOpen(screen)) << "the city map's back key reached the replay";
    EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState) << "and went no further";
  }
  EXPECT_TRUE(Manager()->IsCityHasStarLevelDataAndActiveAndUnlocked(0)) << "the pasta street shows star levels";
  EXPECT_TRUE(Get<contracts::LevelReplay>().IsStarLevelHandOverDue(0));
  // The scroll index counts from 0 and the level number from 1: star level 1 is level 41 and sits
  // at index 40. Once it is won the index moves on to 41, which is level 42, star level 2.
  EXPECT_EQ(Get<contracts::LevelReplay>().StarLevelScrollIndex(0), 40) << "the level map scrolls to star level 1";

  // The result of star level 1 won with three stars, as the result screen reports it.
  Global::cityID = 0;
  // The level is given as the street's level number, 41, and not as star number 1. Three stars are
  // what earn a postcard piece, as HasUnclaimedPostCard confirms on the next line.
  Get<contracts::LevelReplay>().SetStarsEarned(0, 41, 3);
  ASSERT_TRUE(Get<contracts::LevelReplay>().HasUnclaimedPostCard(0));
  EXPECT_EQ(Get<contracts::LevelReplay>().StarLevelScrollIndex(0), 41) << "and then on to star level 2";
  ASSERT_TRUE(StepUntil([] { return Get<contracts::LevelReplay>().IsPostCardAssetLoaded(0); }, 600))
      << "a piece to collect brings the street's postcard bundle in";
  // The result raises the queue's piece flag; the map's next visit reads the queue again.
  Get<contracts::PopUps>().set_IsPostCardPieceEarnEnabledForUser(true);
  // No result screen ran in this test, so the queue's flag is set by hand, and the queue is then
  // made to read its details again instead of keeping what it read before the win.
  Get<contracts::PopUps>().ReadDetailsForcefully();
  CloseTheZuzeIntroduction();
  ASSERT_TRUE(StepUntil([] { return Ui().IsOpen(LRScreen::postCardEarn); }, 900, 1.0f / 30.0f, true));
  auto* earned = Ui().GetPopUpAs<events::levelreplay::ui::PostCardEarnScreen>(LRScreen::postCardEarn);
  ASSERT_NE(earned, nullptr);
  // A piece number of 0 or more means that a piece was handed out.
  EXPECT_GE(earned->pieceId, 0);
  // Read while the screen is still open: the piece is booked when the screen shows, not when the
  // player closes it, so leaving the game at this point would not cost it.
  EXPECT_EQ(Manager()->GetPostCardProgress(0), 1) << "the piece is kept as it shows";
  EXPECT_TRUE(programtest::Shown("Piece")) << "the street's piece picture";
  Back();
  EXPECT_FALSE(Ui().IsOpen(LRScreen::postCardEarn));
  EXPECT_FALSE(Get<contracts::LevelReplay>().HasUnclaimedPostCard(0));
  // The same three-star result is reported a second time. The progress has to stay at 1, because
  // the piece belongs to the star level and not to the win.
  Get<contracts::LevelReplay>().SetStarsEarned(0, 41, 3);
  EXPECT_EQ(Manager()->GetPostCardProgress(0), 1) << "a replay of the star level gives no second piece";

  // The countdown over, the icon shows its open look and, a street showing
  // star levels, its tap the postcard collection.
  CloseTheZuzeIntroduction();
  auto* handler = events::levelreplay::ui::PostCardIconHandler::Instance();
  ASSERT_NE(handler, nullptr);
  ASSERT_TRUE(StepUntil([&] { return handler->postCardIcon && handler->postCardIcon->activeInHierarchy(); }, 180));
  auto* icon = handler->postCardIcon->GetComponent<events::levelreplay::ui::PostCardIcon>();
  EXPECT_FALSE(icon->postCardLocked->activeSelf());
  EXPECT_TRUE(icon->postCardBgObj->activeSelf());
  icon->OnTapIcon();
  EXPECT_TRUE(Ui().IsOpen(LRScreen::postCardCollection));
  Back();
  EXPECT_FALSE(Get<contracts::LevelReplay>().CheckLevelReplayabilityPopup());

  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures())
    EXPECT_NE(contracts::ContractOf(entry), "LevelReplay") << entry << " answered from the defaults";
}

// The open icon takes the player to the postcard collection: a stamp per
// street with star levels, the pieces out of ten, and once the pasta
// street's card is whole its claim pays the street's reward once, saved as
// claimed before the grant, and the stamp then shows it paid.
TEST_F(LevelReplayOpenedTest, TheCollectionPaysAWholePostcardOnceThroughItsClaim) {
  using events::levelreplay::ui::LRScreen;
  using events::levelreplay::ui::PostCardCollectionScreen;
  using events::levelreplay::ui::StarLevelRewardScreen;
  // The whole path of one card: nine pieces and a claim that must be refused, each side screen
  // opened and closed, the tenth piece, the claim, a second claim that must pay nothing, and the
  // closing of the reward back to the map. The wallet is compared at the claim, after the second
  // tap and at the very end.
  programtest::ReturningPastaPlayer(40, 40, 20);
  BundlesOnTheDevice();
  ASSERT_TRUE(OnTheCityMap());
  ASSERT_TRUE(StepUntil([] { return Get<contracts::LevelReplay>().IsEventAssetLoaded(); }, 600, 1.0f / 30.0f, true));
  MenuSystem::OnStateChanged(StateID::CitySelectionState);
  // Both announcements are opened and closed first, since the collection opens from the icon's
  // open look, and so that the queue does not put one over the screens checked below.
  for (LRScreen screen : {LRScreen::comingSoon, LRScreen::starLevelAnnouncement}) {
    ASSERT_TRUE(StepUntil([&] { return Ui().IsOpen(screen); }, 900, 1.0f / 30.0f, true));
    Back();
  }
  ASSERT_TRUE(Manager()->IsCityHasStarLevelDataAndActiveAndUnlocked(0));
  CloseTheZuzeIntroduction();
  auto* handler = events::levelreplay::ui::PostCardIconHandler::Instance();
  ASSERT_NE(handler, nullptr);
  ASSERT_TRUE(StepUntil([&] { return handler->postCardIcon && handler->postCardIcon->activeInHierarchy(); }, 180));
  auto* icon = handler->postCardIcon->GetComponent<events::levelreplay::ui::PostCardIcon>();

  // Nine three-star star levels, each piece collected: the card is short of one.
  for (int level = 41; level <= 49; ++level) {
    // Levels 41 to 49 are star levels 1 to 9. Each piece is collected at once through the service,
    // in place of the piece screen, so the loop ends with 9 of the card's 10.
    Get<contracts::LevelReplay>().SetStarsEarned(0, level, 3);
    ASSERT_GE(Manager()->CollectNextPostCardPiece(0), 0);
  }
  icon->OnTapIcon();
  ASSERT_TRUE(Ui().IsOpen(LRScreen::postCardCollection)) << "the open icon leads to the collection";
  auto* collection = Ui().GetPopUpAs<PostCardCollectionScreen>(LRScreen::postCardCollection);
  auto* pasta = collection->StampOf(0);
  ASSERT_NE(pasta, nullptr) << "the pasta street has star levels and a stamp";
  EXPECT_EQ(pasta->progressBarTxt->text(), "9 / 10");
  EXPECT_FALSE(pasta->postCardLocked->activeSelf());
  EXPECT_FALSE(pasta->claimBtn->gameObject()->activeSelf()) << "nothing to claim short of ten pieces";
  // The button is hidden, but its handler is called all the same: with nine pieces the claim
  // itself has to refuse, and not merely be out of the player's reach.
  pasta->OnClaimButtonTap();
  EXPECT_FALSE(Ui().IsOpen(LRScreen::starLevelReward));
  EXPECT_FALSE(collection->postCardFeaturelocked->activeSelf()) << "a street has a piece";
  // The stamp shows the card so far; without the street's pictures the first
  // tap brings them in and the next shows the card.
  pasta->OnPostCardTap();
  ASSERT_TRUE(StepUntil([] { return Get<contracts::LevelReplay>().IsPostCardAssetLoaded(0); }, 600));
  // The first tap may open the card straight away if the pictures are already in, or just fetch
  // them. The second tap is made when the card is not open, so both cases end on the same screen.
  if (!Ui().IsOpen(LRScreen::postCardView)) pasta->OnPostCardTap();
  ASSERT_TRUE(Ui().IsOpen(LRScreen::postCardView));
  auto* view = Ui().GetPopUpAs<events::levelreplay::ui::PostCardScreen>(LRScreen::postCardView);
  EXPECT_EQ(view->progressText->text(), events::levelreplay::ui::PostCardScreen::PiecesText(9));
  EXPECT_NE(view->progressText->text().find("9/10"), std::string::npos) << view->progressText->text();
  // A piece counts as coloured when its picture's name holds _Piece. An entry without a picture
  // counts as not coloured instead of being read through null.
  int coloured = 0;
  for (const auto& piece : view->postCardPiecesList)
    coloured += piece->sprite() && piece->sprite()->name().find("_Piece") != std::string::npos ? 1 : 0;
  EXPECT_EQ(coloured, 9) << "one grey piece is left";
  EXPECT_FALSE(view->postCardComplete->activeSelf());
  Back();
  EXPECT_FALSE(Ui().IsOpen(LRScreen::postCardView));
  // The card was opened over the collection, so closing the card has to leave the collection open
  // beneath it.
  ASSERT_TRUE(Ui().IsOpen(LRScreen::postCardCollection));
  // A street without a piece: its cover tells where the pieces come from.
  auto* pizza = collection->StampOf(1);
  ASSERT_NE(pizza, nullptr);
  ASSERT_TRUE(pizza->postCardLocked->activeSelf());
  pizza->OnLockedPostCardTap();
  ASSERT_TRUE(Ui().IsOpen(LRScreen::postCardLocked));
  const auto* missing = Ui().GetPopUpAs<events::levelreplay::ui::PostCardLockedScreen>(LRScreen::postCardLocked);
  EXPECT_NE(missing->completeLevelTxt->text().find(Localization::Get("pizzaStreet")), std::string::npos)
      << missing->completeLevelTxt->text();
  // The authored text carries the marker [N] where the street's name goes. Finding the name and no
  // marker shows that it was replaced and not just added.
  EXPECT_EQ(missing->completeLevelTxt->text().find("[N]"), std::string::npos);
  Back();
  EXPECT_FALSE(Ui().IsOpen(LRScreen::postCardLocked));
  EXPECT_TRUE(Ui().IsOpen(LRScreen::postCardCollection)) << "the back key closes one screen at a time";
  // How the postcards work, from the collection's info button.
  ASSERT_TRUE(collection->infoIcon->activeSelf()) << "a street has a piece";
  collection->OnInfoButtonTap();
  ASSERT_TRUE(Ui().IsOpen(LRScreen::starLevelInfo));
  const auto* info = Ui().GetPopUpAs<events::levelreplay::ui::StarLevelInfoScreen>(LRScreen::starLevelInfo);
  // The info screen has two pages and shows one at a time. Index 0 has to be off and index 1, the
  // page opened from the collection, on.
  ASSERT_EQ(info->infoScreenList.size(), 2u);
  EXPECT_FALSE(info->infoScreenList[0]->activeSelf());
  EXPECT_TRUE(info->infoScreenList[1]->activeSelf()) << "the postcards' page";
  // The authored text writes its line breaks as the two characters /n. None may be left in what
  // the player reads.
  EXPECT_EQ(info->infoText3->text().find("/n"), std::string::npos) << "the line breaks are made";
  Back();
  EXPECT_FALSE(Ui().IsOpen(LRScreen::starLevelInfo));
  EXPECT_TRUE(Ui().IsOpen(LRScreen::postCardCollection));
  Back();
  EXPECT_FALSE(Ui().IsOpen(LRScreen::postCardCollection)) << "the back key closes the collection";
  EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState);

  // Level 50 is star level 10 and brings the tenth piece. The icon is tapped again because the
  // stamps take their new numbers when the collection opens.
  Get<contracts::LevelReplay>().SetStarsEarned(0, 50, 3);
  ASSERT_GE(Manager()->CollectNextPostCardPiece(0), 0);
  icon->OnTapIcon();
  ASSERT_TRUE(Ui().IsOpen(LRScreen::postCardCollection));
  // pasta was taken from the first opening and is read again here, as view is further down. The
  // test relies on the screens and stamps being kept and refreshed between openings, not built
  // anew.
  EXPECT_EQ(pasta->progressBarTxt->text(), "10 / 10") << "reopening refreshes the stamps";
  ASSERT_TRUE(pasta->claimBtn->gameObject()->activeSelf());

  // Both balances are read before the claim, and the expected reward is added up from the street's
  // own data, so the test still holds when the authored amounts change.
  const int coins = GameManagerWallet::TC();
  const int gems = GameManagerWallet::TG();
  const std::vector<contracts::RewardsData>* rewards = Manager()->GetRewardDataForCity(0);
  ASSERT_NE(rewards, nullptr);
  int coinReward = 0, gemReward = 0;
  for (const auto& reward : *rewards) {
    if (reward.rewardType == contracts::RewardDataType::Coins) coinReward += reward.rewardValue;
    if (reward.rewardType == contracts::RewardDataType::Gems) gemReward += reward.rewardValue;
  }
  // With a coin reward of 0 the comparisons below would hold even if nothing was paid, so the data
  // has to carry coins. Gems may be 0.
  ASSERT_GT(coinReward, 0);
  pasta->OnClaimButtonTap();
  ASSERT_TRUE(Ui().IsOpen(LRScreen::starLevelReward));
  EXPECT_TRUE(Manager()->IsRewardClaimed(0)) << "saved as claimed";
  // The wallet is paid at the tap, before the reward screen is collected. Only the HUD lags
  // behind, held by dontUpdateHUD, so that the balance seems to rise with the collect.
  EXPECT_EQ(GameManagerWallet::TC(), coins + coinReward);
  EXPECT_EQ(GameManagerWallet::TG(), gems + gemReward);
  auto* reward = Ui().GetPopUpAs<StarLevelRewardScreen>(LRScreen::starLevelReward);
  EXPECT_TRUE(MainMenuState::dontUpdateHUD) << "the HUD shows the old balances until the reward is collected";
  // The cards come one by one, a card per reward above 0, each type's effect
  // kept for the collect.
  size_t paidKinds = 0;
  // An entry of the reward list with the value 0 gets no card. A list with two entries above 0 and
  // one at 0 therefore waits for two cards.
  for (const auto& r : *rewards) paidKinds += r.rewardValue > 0 ? 1 : 0;
  EXPECT_TRUE(reward->lstRewardCards.empty()) << "the first card waits a moment";
  ASSERT_TRUE(StepUntil([&] { return reward->lstRewardCards.size() == paidKinds; }, 120, 1.0f / 30.0f, false));
  ASSERT_GE(reward->lstRewardCards.size(), 1u);
  EXPECT_EQ(reward->lstRewardCards[0]->rewardType, contracts::RewardDataType::Coins);
  EXPECT_EQ(reward->lstRewardCards[0]->txtRewardQuantity->text(), std::to_string(coinReward));
  for (const auto& card : reward->lstRewardCards) EXPECT_TRUE(card->gameObject()->activeInHierarchy());
  ASSERT_TRUE(reward->effectsToEnable.contains(contracts::RewardDataType::Coins));
  // The object is kept as a plain pointer because it is read twice more: after the collect, when
  // it has to be on, and after the screen has gone, when it has to be off again.
  engine::GameObject* coinEffect = reward->effectsToEnable.at(contracts::RewardDataType::Coins).get();
  EXPECT_FALSE(coinEffect->activeSelf()) << "the effects wait for the collect";
  // The claim's handler is called a second time while the reward is still showing. The card is
  // already saved as claimed, so the coins must stay at the balance after the first payment.
  pasta->OnClaimButtonTap();
  EXPECT_EQ(GameManagerWallet::TC(), coins + coinReward) << "a second tap pays nothing";
  Back();
  EXPECT_TRUE(coinEffect->activeSelf()) << "the collect plays the coins' effect";
  EXPECT_FALSE(MainMenuState::dontUpdateHUD) << "and lets the HUD show the new balances";
  EXPECT_TRUE(Ui().IsOpen(LRScreen::starLevelReward)) << "a moment before the screen goes";
  // The first press started the collect and the screen stays up for a moment. A second press in
  // that time must neither collect again nor fall through to the collection underneath.
  Back();
  EXPECT_TRUE(reward->isClosing) << "a second press while it closes changes nothing";
  ASSERT_TRUE(StepUntil([] { return !Ui().IsOpen(LRScreen::starLevelReward); }, 90, 1.0f / 30.0f, false))
      << "the back key collects";
  EXPECT_FALSE(coinEffect->activeSelf());
  EXPECT_TRUE(reward->lstRewardCards.empty());
  // When the reward goes, the finished card opens by itself over the collection. That is why two
  // more presses of the back key are needed to stand on the city map.
  ASSERT_TRUE(Ui().IsOpen(LRScreen::postCardView)) << "and the whole card shows";
  EXPECT_TRUE(view->postCardComplete->activeSelf());
  EXPECT_NE(view->progressText->text().find("10/10"), std::string::npos);
  Back();
  EXPECT_TRUE(Ui().IsOpen(LRScreen::postCardCollection)) << "one screen at a time";
  EXPECT_FALSE(pasta->claimBtn->gameObject()->activeSelf()) << "a paid card has no claim";
  EXPECT_TRUE(pasta->postCardCompletionStamp->activeSelf());
  Back();
  EXPECT_FALSE(Get<contracts::LevelReplay>().CheckLevelReplayabilityPopup());
  EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState);
  // The wallet once more, after every screen has closed: the closing has paid nothing on top.
  EXPECT_EQ(GameManagerWallet::TC(), coins + coinReward);

  // Unlike the first served test, no LevelReplay entry at all may be left to the defaults here,
  // the three announcement screens included.
  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures())
    EXPECT_NE(contracts::ContractOf(entry), "LevelReplay") << entry << " answered from the defaults";
}

// The collection's stamps name their streets at a size a player reads at
// every supported window, the narrow ones too.
TEST_F(LevelReplayOpenedTest, TheCollectionsStreetNamesReadAtEveryWindowSize) {
  using events::levelreplay::ui::LRScreen;
  using events::levelreplay::ui::PostCardCollectionScreen;
  programtest::ReturningPastaPlayer(40, 40, 20);
  BundlesOnTheDevice();
  ASSERT_TRUE(OnTheCityMap());
  ASSERT_TRUE(StepUntil([] { return Get<contracts::LevelReplay>().IsEventAssetLoaded(); }, 600, 1.0f / 30.0f, true));
  MenuSystem::OnStateChanged(StateID::CitySelectionState);
  for (LRScreen screen : {LRScreen::comingSoon, LRScreen::starLevelAnnouncement}) {
    ASSERT_TRUE(StepUntil([&] { return Ui().IsOpen(screen); }, 900, 1.0f / 30.0f, true));
    Back();
  }
  CloseTheZuzeIntroduction();
  // One piece is collected, so the collection is opened as a player with a started card sees it.
  Get<contracts::LevelReplay>().SetStarsEarned(0, 41, 3);
  ASSERT_GE(Manager()->CollectNextPostCardPiece(0), 0);
  auto* handler = events::levelreplay::ui::PostCardIconHandler::Instance();
  ASSERT_NE(handler, nullptr);
  ASSERT_TRUE(StepUntil([&] { return handler->postCardIcon && handler->postCardIcon->activeInHierarchy(); }, 180));
  handler->postCardIcon->GetComponent<events::levelreplay::ui::PostCardIcon>()->OnTapIcon();
  ASSERT_TRUE(Ui().IsOpen(LRScreen::postCardCollection));
  auto* collection = Ui().GetPopUpAs<PostCardCollectionScreen>(LRScreen::postCardCollection);
  ASSERT_NE(collection->StampOf(0), nullptr);
  streetshots::Shots shots("levelreplay-collection");
  for (const auto& [width, height] :
       {std::pair{1280, 720}, std::pair{600, 800}, std::pair{800, 600}, std::pair{700, 320}}) {
    engine::Screen::SetSize(width, height);
    // A few frames for the layout to follow the new window size before the picture is taken and
    // the texts are measured.
    StepUntil([] { return false; }, 3);
    shots.Shoot("postcard-collection-" + std::to_string(width) + "x" + std::to_string(height));
    std::string small;
    int names = 0;
    for (const readable::ShownText& t : readable::ShownTexts()) {
      // Every text on the screen is listed, so the street names are picked out by their object's
      // name and by lying inside the collection's content. The collection's own heading, or a
      // title of a screen behind it, is not counted.
      if (t.text->gameObject()->name() != "Title" || !t.text->transform()->IsChildOf(collection->content.get()))
        continue;
      ++names;
      // A quarter of a pixel is allowed for rounding in the scaled layout. Against a limit of 12
      // pixels, 11.8 passes and 11.7 is listed.
      if (t.pixels < readable::kSmallestReadablePixels - 0.25f)
        small += "\n  '" + t.text->text() + "' at " + std::to_string(t.pixels) + " px";
    }
    // Without this a window that shows no name at all would pass, since an empty list has nothing
    // too small in it.
    EXPECT_GT(names, 0) << "no street name shows at " << width << "x" << height;
    EXPECT_TRUE(small.empty()) << "street names under 12 pixels at " << width << "x" << height << ":" << small;
    // Nor is a name's second line under its stamp's bar, nor a stamp past the panel.
    const std::vector<programtest::SeenText> cut = programtest::CutOrCoveredTexts(
        collection->gameObject(), {static_cast<float>(width), static_cast<float>(height)});
    EXPECT_TRUE(cut.empty()) << cut.size() << " texts cut or covered at " << width << "x" << height << ":"
                             << programtest::Listed(cut);
  }
  // The desktop's window again, for what the process runs next.
  engine::Screen::SetSize(1280, 720);
  // The size belongs to the process and not to this test. The loop above uses EXPECT throughout,
  // so a failure in one window still comes through here and the size is put back.
  StepUntil([] { return false; }, 3);
}

// The star levels on a finished street's level map, played from it.
class LevelReplayMapTest : public programtest::WithPlayerTaps<LevelReplayOpenedTest> {
 protected:
  using StarLevelSelection = events::levelreplay::ui::StarLevelSelection;
  // The map's star levels, shown or not.
  static events::levelreplay::ui::LevelReplayabilityLevelSelectionHandler* StarLevels() {
    // Gives null while there is no level map or its grid is not set. The handler hangs on the
    // grid's own object, so it is looked up anew at each call and a pointer to an earlier map is
    // not kept.
    LevelSelection* map = LevelSelection::instance();
    if (!map || !map->scrollGrid) return nullptr;
    return map->scrollGrid->gameObject()
        ->GetComponent<events::levelreplay::ui::LevelReplayabilityLevelSelectionHandler>();
  }
  // Counts from 1, as the player sees the star levels: star 1 is entry 0 of the handler's list. A
  // number outside the list gives null, and so does a map that is not there, so it can be polled
  // while the map loads.
  static StarLevelSelection* StarButton(int star) {
    auto* handler = StarLevels();
    if (!handler || star < 1 || star > static_cast<int>(handler->starLevels.size())) return nullptr;
    return handler->starLevels[static_cast<size_t>(star - 1)].get();
  }
  // A player's tap on what the screen shows of that object.
  bool TapObject(engine::GameObject* target) {
    // Goes through the pointer input, at the middle of the area the object shows on the screen, so
    // it takes the path of a real tap. Down and up have a frame each. True means that the object
    // was there to be tapped and the tap was made, not that it had an effect; false means that it
    // is not among the visible ones.
    for (const autoplay::Tappable& t : autoplay::VisibleTappables()) {
      if (t.object != target) continue;
      const engine::Vector2 at = t.screen.center();
      engine::InputFeed::PointerMove(at);
      engine::InputFeed::PointerDown(at);
      Frames(1);
      engine::InputFeed::PointerUp(at);
      Frames(1);
      return true;
    }
    return false;
  }
  // For failure messages: what a player could have tapped at that moment, which tells a covered
  // button from a screen that did not open.
  static std::string ShownTappables() {
    std::string names;
    for (const autoplay::Tappable& t : autoplay::VisibleTappables())
      if (t.object) names += " " + t.object->name();
    return names;
  }
  bool OnTheLevelMap() {
    return StepUntil(
        [] { return programtest::Screen() == StateID::LevelSelectionState && !MenuSystem::isBackDisabled; }, 3000,
        1.0f / 30.0f, true);
  }
  // The city map with the feature's announcements behind, then the pasta
  // street's level map through its play button.
  // `starsPerLevel` on each of the street's forty levels.
  void ToThePastaStreetsMap(int starsPerLevel = 2, const std::function<void()>& onTheCityMap = {}) {
    // An ASSERT that fails in here leaves this helper and not the test that called it. Each caller
    // therefore has to check HasFatalFailure() before it goes on.
    programtest::ReturningPastaPlayer(40, 40, 20);
    // Forty levels with starsPerLevel stars each: the default 2 gives the street 80 stars, and 1
    // gives 40, which is just what star level 1 asks for. The stars are saved before the menus are
    // reached.
    for (int slot = 0; slot < 40; ++slot) Global::starsAchievedPerLevel[static_cast<size_t>(slot)] = starsPerLevel;
    Global::SaveStarsAchievedPerLevel();
    programtest::MenuLessonsBehind();
    pastastreet::MarkLessonsDone();
    BundlesOnTheDevice();
    ASSERT_TRUE(OnTheCityMap());
    ASSERT_TRUE(StepUntil([] { return Get<contracts::LevelReplay>().IsEventAssetLoaded(); }, 600, 1.0f / 30.0f, true));
    MenuSystem::OnStateChanged(StateID::CitySelectionState);
    for (auto screen :
         {events::levelreplay::ui::LRScreen::comingSoon, events::levelreplay::ui::LRScreen::starLevelAnnouncement}) {
      ASSERT_TRUE(StepUntil([&] { return Ui().IsOpen(screen); }, 900, 1.0f / 30.0f, true));
      Back();
    }
    CloseTheZuzeIntroduction();
    // The finished pasta street is marked for its star levels; the pizza street, not begun, is not.
    EXPECT_TRUE(programtest::Shown("City_1/Unlocked/Frame/Body/StarLevelMark"));
    // The map's objects count the streets from 1 and the service from 0: City_1 is street 0, the
    // pasta street, and City_2 is street 1, the pizza street.
    EXPECT_FALSE(programtest::Shown("City_2/Unlocked/Frame/Body/StarLevelMark"));
    // The caller's own step runs here, after the announcements and before the level map is
    // entered, so that the map is built with what it changed, such as stars already won on a star
    // level.
    if (onTheCityMap) onTheCityMap();
    ASSERT_TRUE(StepUntil([&] { return Find("Play_City1") != nullptr; }, 600))
        << "no play button on the pasta street; shown:" << ShownTappables();
    Tap("Play_City1");
    ASSERT_TRUE(StepUntil([&] { return Find("StatPlayButton") != nullptr; }, 600)) << "no stat screen";
    Tap("StatPlayButton");
    ASSERT_TRUE(OnTheLevelMap()) << "the level map never came";
    // A reminder the map may open over itself (unclaimed daily quests) is closed as a player would.
    StepUntil(
        [&] {
          // The condition stays false on purpose: all 30 frames are run, and the reminder is
          // closed in whichever of them it shows. A run without the reminder just passes the
          // frames.
          if (Find("DailyQuestUnclaimedOk")) Tap("DailyQuestUnclaimedOk");
          return false;
        },
        30, 1.0f / 30.0f, true);
  }
};

// The star levels' announcement over the city map covers the HUD's side
// columns, the replay's own star icon among them: with every side icon shown,
// each is drawn under its dim and a tap at its middle reaches the popup.
TEST_F(LevelReplayMapTest, TheAnnouncementOverTheCityMapCoversEverySideIconAndTakesItsTaps) {
  using events::levelreplay::ui::LRScreen;
  // The steps of ToThePastaStreetsMap are written out here because that helper closes the star
  // levels' announcement, and this test needs it to stay open.
  programtest::ReturningPastaPlayer(40, 40, 20);
  programtest::MenuLessonsBehind();
  pastastreet::MarkLessonsDone();
  BundlesOnTheDevice();
  ASSERT_TRUE(OnTheCityMap());
  ASSERT_TRUE(StepUntil([] { return Get<contracts::LevelReplay>().IsEventAssetLoaded(); }, 600, 1.0f / 30.0f, true));
  MenuSystem::OnStateChanged(StateID::CitySelectionState);
  ASSERT_TRUE(StepUntil([&] { return Ui().IsOpen(LRScreen::comingSoon); }, 900, 1.0f / 30.0f, true));
  Back();
  ASSERT_TRUE(StepUntil([&] { return Ui().IsOpen(LRScreen::starLevelAnnouncement); }, 900, 1.0f / 30.0f, true))
      << "the star levels' announcement did not open";
  events::levelreplay::ui::LevelReplayView* announcement = Ui().GetPopUp(LRScreen::starLevelAnnouncement);
  ASSERT_NE(announcement, nullptr);
  // The dim is not part of the announcement's own object but hangs at the top of its tree, so the
  // search starts from the outermost parent.
  engine::GameObject* root = announcement->gameObject();
  while (root->parentObject()) root = root->parentObject();
  engine::Transform* dim = root->transform()->Find("Dimmer");
  ASSERT_NE(dim, nullptr) << "the announcement has no dim";
  // All side icons are switched on whatever the player has unlocked, so the check does not depend
  // on which events happen to run.
  const std::vector<engine::GameObject*> icons = programtest::ShowEverySideIcon();
  Frames(2);
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1280, 720}, {600, 800}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    engine::Screen::SetSize(width, height);
    Frames(2);
    const programtest::SideIconsUnderAPopup seen =
        programtest::ReadSideIconsUnder(icons, dim->gameObject(), width, height);
    // A reading of few or no icons would bring no faults and look like a success, so a minimum is
    // asked for first.
    EXPECT_GT(seen.read, 2) << "too few side icons on the screen";
    // Each fault is reported on its own without ending the test, so the second window is still
    // read and the size is put back below.
    for (const std::string& fault : seen.faults) ADD_FAILURE() << fault;
  }
  engine::Screen::SetSize(1280, 720);
  Frames(2);
}

TEST_F(LevelReplayMapTest, AFinishedStreetsMapShowsItsStarLevelsAndItsFirstPlaysForStarsAndAPieceOnce) {
  using events::levelreplay::ButtonState;
  ToThePastaStreetsMap();
  if (HasFatalFailure()) return;
  // Added up before the star level is played, 40 times 2 = 80, to be compared after the win. The
  // star level's stars must not be written into the street's own forty entries.
  const int normalStars = [] {
    int total = 0;
    for (int slot = 0; slot < 40; ++slot) total += Global::starsAchievedPerLevel[static_cast<size_t>(slot)];
    return total;
  }();

  ASSERT_NE(StarLevels(), nullptr);
  EXPECT_TRUE(StarLevels()->shown()) << "the pasta street shows its star levels";
  // Ten star levels after the forty: the first waits to be played, the rest are shut.
  for (int star = 1; star <= 10; ++star) {
    SCOPED_TRACE("star level " + std::to_string(star));
    StarLevelSelection* button = StarButton(star);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->gameObject()->activeInHierarchy());
    EXPECT_EQ(button->level, 40 + star);
    // With 80 stars the first star level is open. The second stays shut although the stars would
    // do for it, because the first has not been won yet.
    EXPECT_EQ(button->levelState, star == 1 ? ButtonState::Active : ButtonState::InActive);
  }
  StarLevelSelection* first = StarButton(1);
  engine::GameObject* glow = engine::GameObject::Find("StarLevelGlow");
  ASSERT_NE(glow, nullptr);
  EXPECT_TRUE(glow->activeInHierarchy());
  EXPECT_EQ(glow->transform()->parent(), first->transform()) << "the glow is under the active star level";
  // The truck jumps from the street's last level onto it, once.
  ASSERT_TRUE(StepUntil([&] { return first->truckObj->activeInHierarchy(); }, 200, 1.0f / 30.0f, true))
      << "the truck did not come to the active star level";
  // The truck's place is kept as a level number, so star level 1 is 41. It is kept per street,
  // which lets the next visit start the jump from there.
  EXPECT_EQ(Manager()->GetTruckLastPos(0), 41);

  // The player's tap on star level 1 opens it in the street's kitchen.
  ASSERT_TRUE(TapObject(first->levelButton->gameObject())) << "star level 1 is covered or off the screen";
  EXPECT_EQ(Global::levelNumber, 41);
  EXPECT_TRUE(Manager()->HasStarLevelStartTracked(0)) << "the street's first star level start is reported";
  ASSERT_TRUE(
      StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "City1"; }, 900, 1.0f / 30.0f, true))
      << "the street's scene";
  // The tap has already prepared the level and loaded the street's scene. With loadScene and
  // prepare off, the bot plays the level that the map opened, and the check covers the map's way
  // in and not one of the bot's own.
  autoplay::PlayOptions play;
  play.frameSeconds = 0.125f;
  play.loadScene = false;
  play.prepare = false;
  const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, 41}, play);
  ASSERT_TRUE(outcome.won()) << autoplay::Describe(outcome);
  EXPECT_EQ(LevelData::lastFileName(), "LevelReplayability/StarLevelData/StartLevelDataCity0");

  const int stars = Get<contracts::LevelReplay>().GetStarsEarned(0, 41);
  ASSERT_EQ(stars, 3) << "the bot wins the star level outright: " << autoplay::Describe(outcome);
  EXPECT_EQ(Get<contracts::LevelReplay>().GetTotalStarsEarned(0), stars) << "counted once";
  int normalAfter = 0;
  for (int slot = 0; slot < 40; ++slot) normalAfter += Global::starsAchievedPerLevel[static_cast<size_t>(slot)];
  EXPECT_EQ(normalAfter, normalStars) << "the street's own levels are untouched";
  // Either answer is right at this moment: the piece is still owed, or it has already been handed
  // over.
  EXPECT_TRUE(Manager()->HasUnclaimedPostCard(0) || Manager()->GetPostCardProgress(0) == 1)
      << "three stars owe a piece";

  // Back on the map: the result's way out, every screen on the way left by its own button.
  ASSERT_TRUE(StepUntil(
      [&] {
        if (programtest::Screen() == StateID::LevelSelectionState && !MenuSystem::isBackDisabled) return true;
        // The way back can lead over several screens, so each frame looks for the known buttons
        // and taps those that show, outside a change of screen. None of them has to appear.
        for (const char* name : {"NextButton", "UpgradeScreen/NextButton", "ZuzePopup/Panel/OkButton"})
          if (programtest::Shown(name) && !MenuSystem::isBackDisabled) engine::ui::UiDriver::Tap(name);
        return false;
      },
      3000, 1.0f / 30.0f, true))
      << "back to the level map";
  StepUntil([] { return false; }, 60, 1.0f / 30.0f, true);
  // The piece screen over the map hands the piece over; the back key closes it.
  ASSERT_TRUE(
      StepUntil([] { return Ui().IsOpen(events::levelreplay::ui::LRScreen::postCardEarn); }, 900, 1.0f / 30.0f, true))
      << "the piece screen";
  // The piece screen may have another replay screen with it, so the back key is pressed until none
  // is open. Five presses are the limit, so a screen that will not close fails the next line
  // instead of hanging the test.
  for (int i = 0; i < 5 && Get<contracts::LevelReplay>().CheckLevelReplayabilityPopup(); ++i) Back();
  EXPECT_FALSE(Get<contracts::LevelReplay>().CheckLevelReplayabilityPopup());
  EXPECT_EQ(Manager()->GetPostCardProgress(0), 1) << "the piece is collected";
  EXPECT_FALSE(Manager()->HasUnclaimedPostCard(0)) << "once";
  ASSERT_NE(StarButton(1), nullptr);
  EXPECT_EQ(StarButton(1)->levelState, ButtonState::Completed);
  EXPECT_EQ(StarButton(2)->levelState, ButtonState::Active) << "star level 2 waits next";
  ASSERT_TRUE(StepUntil([] { return StarButton(2)->truckObj->activeInHierarchy(); }, 200, 1.0f / 30.0f, true))
      << "the truck moves on to star level 2";
  EXPECT_EQ(Get<contracts::LevelReplay>().GetTotalStarsEarned(0), stars) << "no second count on the way back";
  // A new run's manager over the saved records finds the same stars and piece.
  {
    // A second service is built from nothing but what was saved. If it finds the same stars and
    // the same piece, they are in the store and do not live in the first object alone. It is gone
    // again before the next frame is run.
    events::levelreplay::LevelReplayService again;
    EXPECT_EQ(again.GetStarsEarned(0, 41), 3);
    EXPECT_EQ(again.GetTotalStarsEarned(0), 3);
    EXPECT_EQ(again.GetPostCardProgress(0), 1);
    EXPECT_FALSE(again.HasUnclaimedPostCard(0));
  }

  // The back key leaves the map for the city map.
  Back();
  EXPECT_TRUE(
      StepUntil([] { return programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled; }, 600,
                1.0f / 30.0f, true));
  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures())
    EXPECT_NE(contracts::ContractOf(entry), "LevelReplay") << entry << " answered from the defaults";
}

// Star level 1 won with two stars on a street of one-star levels: 42 stars,
// short of the 44 star level 2 asks for.
TEST_F(LevelReplayMapTest, AStarLevelShortOfItsStarsWaitsWithTheGlowAndItsTapTellsTheStarsItNeeds) {
  using events::levelreplay::ButtonState;
  using events::levelreplay::ui::LRScreen;
  // The numbers: 40 levels with one star each are 40, and the two stars of star level 1 make 42.
  // Star level 2 asks for 44, so two are missing. The stars are reported on the city map, before
  // the level map is built.
  ToThePastaStreetsMap(1, [] { Get<contracts::LevelReplay>().SetStarsEarned(0, 41, 2); });
  if (HasFatalFailure()) return;
  ASSERT_NE(StarButton(2), nullptr);
  EXPECT_EQ(StarButton(1)->levelState, ButtonState::Completed);
  EXPECT_EQ(StarButton(2)->levelState, ButtonState::ToBeActive);
  EXPECT_EQ(StarButton(3)->levelState, ButtonState::InActive);
  // 42 is a level number here, 40 + 2. That the street also has 42 stars is chance.
  EXPECT_EQ(StarLevels()->activeLevel, 42) << "the waiting one is the active level";
  EXPECT_EQ(engine::GameObject::Find("StarLevelGlow")->transform()->parent(), StarButton(2)->transform());
  EXPECT_TRUE(StarButton(1)->starsHolder->activeSelf()) << "a won star level shows its stars";
  EXPECT_FALSE(StarButton(2)->starsHolder->activeSelf());
  // Each button's node: its star number and the street's 42 stars against
  // what it asks for, bright on the won one, dim on the waiting and shut ones.
  struct NodeCase {
    int star;
    bool bright;
    const char* progress;
  };
  // Each star level asks for four stars more than the one before, from 40 on: 40 + 4 × (n - 1),
  // which gives 44 for the second, 48 for the third and 76 for the tenth. The left number is the
  // street's total, the same on each node.
  for (const NodeCase& c : {NodeCase{1, true, "42/40"}, NodeCase{2, false, "42/44"}, NodeCase{3, false, "42/48"},
                            NodeCase{10, false, "42/76"}}) {
    SCOPED_TRACE("star level " + std::to_string(c.star));
    const auto* nodes = StarButton(c.star)->starLevelNodeHandler.get();
    ASSERT_NE(nodes, nullptr);
    ASSERT_TRUE(nodes->activeNode && nodes->inActiveNode);
    EXPECT_EQ(nodes->activeNode->gameObject()->activeInHierarchy(), c.bright);
    EXPECT_EQ(nodes->inActiveNode->gameObject()->activeInHierarchy(), !c.bright);
    // Each button has a bright and a dim node, of which one shows at a time. The texts are read
    // from the one the player sees.
    const auto* shown = c.bright ? nodes->activeNode.get() : nodes->inActiveNode.get();
    EXPECT_EQ(shown->levelNoTxt->text(), std::to_string(c.star));
    EXPECT_EQ(shown->starProgressTxt->text(), c.progress);
  }

  // The tap is tried on each frame until the button is among the visible ones, since the map may
  // still be scrolling to it. The condition ends the wait as soon as a tap has been made, so there
  // is one tap.
  ASSERT_TRUE(StepUntil([&] { return TapObject(StarButton(2)->levelButton->gameObject()); }, 200, 1.0f / 30.0f, true))
      << "star level 2 is covered or off the screen; shown:" << ShownTappables();
  ASSERT_TRUE(Ui().IsOpen(LRScreen::starLevelLocked)) << "the locked screen";
  EXPECT_FALSE(Global::isGamePlayState) << "no level is opened";
  const auto* locked = Ui().GetPopUpAs<events::levelreplay::ui::StarLevelLockedScreen>(LRScreen::starLevelLocked);
  EXPECT_NE(locked->getStartxt->text().find("44"), std::string::npos) << locked->getStartxt->text();
  EXPECT_NE(locked->totalStartxt->text().find("42"), std::string::npos) << locked->totalStartxt->text();
  EXPECT_EQ(locked->getStartxt->text().find("[N]"), std::string::npos);
  Back();
  EXPECT_FALSE(Ui().IsOpen(LRScreen::starLevelLocked)) << "the back key closes it";
  EXPECT_EQ(programtest::Screen(), StateID::LevelSelectionState) << "and goes no further";
  // Its continue explains the star levels.
  ASSERT_TRUE(StepUntil([&] { return TapObject(StarButton(2)->levelButton->gameObject()); }, 120, 1.0f / 30.0f, true))
      << "star level 2 cannot be tapped again";
  ASSERT_TRUE(Ui().IsOpen(LRScreen::starLevelLocked));
  // The pointer was taken as const for reading the texts, while the button's handler changes the
  // screen. The object itself is not const, so the cast is allowed. It is the pointer from the
  // first opening, which relies on the screen being kept when it closes.
  const_cast<events::levelreplay::ui::StarLevelLockedScreen*>(locked)->OnContinueButtonTap();
  EXPECT_FALSE(Ui().IsOpen(LRScreen::starLevelLocked));
  EXPECT_TRUE(Ui().IsOpen(LRScreen::starLevelInfo));
  Back();
  EXPECT_FALSE(Get<contracts::LevelReplay>().CheckLevelReplayabilityPopup());
}

// The map fixture with pictures taken, run once for each window size of the instantiation below.
// The checks around the pictures make sure that the named screen is really open before it is shot.
class LevelReplayMapShot : public programtest::EventViewsShot<LevelReplayMapTest> {
 protected:
  LevelReplayMapShot() : EventViewsShot("levelreplay") {}
};

TEST_P(LevelReplayMapShot, TheStarLevelsOnTheMapAndTheLockedScreen) {
  ToThePastaStreetsMap(1, [] { Get<contracts::LevelReplay>().SetStarsEarned(0, 41, 2); });
  if (HasFatalFailure()) return;
  // StarButton gives null until the map has its star levels, so that is asked first. The wait for
  // the truck puts the picture after its jump and not in the middle of it.
  ASSERT_TRUE(
      StepUntil([] { return StarButton(2) && StarButton(2)->truckObj->activeInHierarchy(); }, 200, 1.0f / 30.0f, true));
  Shoot("level-map-star-levels");
  ASSERT_TRUE(TapObject(StarButton(2)->levelButton->gameObject()));
  ASSERT_TRUE(Ui().IsOpen(events::levelreplay::ui::LRScreen::starLevelLocked));
  Shoot("star-level-locked");
  Back();
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelReplayMapShot, programtest::kEventShotSizes, programtest::EventShotName);

// A postcard the player asks for before its pictures are on the device: the
// download popup shows the street's download from 0, and offline the panel
// that asks for the internet; the back key closes it and stops the download.
TEST_F(LevelReplayOpenedTest, APostcardAskedForBeforeItsPicturesShowsTheDownloadUntilTheyAreIn) {
  using events::levelreplay::ui::LRCommonPopup;
  using events::levelreplay::ui::LRScreen;
  programtest::ReturningPastaPlayer(40, 40, 20);
  // The event bundle alone is on the device: the screens can open, but no street's postcard
  // pictures are there.
  BundlesOnTheDevice(false);
  ASSERT_TRUE(OnTheCityMap());
  ASSERT_TRUE(StepUntil([] { return Get<contracts::LevelReplay>().IsEventAssetLoaded(); }, 600, 1.0f / 30.0f, true));
  MenuSystem::OnStateChanged(StateID::CitySelectionState);
  for (LRScreen screen : {LRScreen::comingSoon, LRScreen::starLevelAnnouncement}) {
    ASSERT_TRUE(StepUntil([&] { return Ui().IsOpen(screen); }, 900, 1.0f / 30.0f, true));
    Back();
  }
  ASSERT_FALSE(Get<contracts::LevelReplay>().IsPostCardAssetLoaded(1));

  // The back key closes the popup and stops the download.
  Ui().OpenPostCardScreen(1, true, events::levelreplay::ui::PostCardState::Incomplete);
  // The card was asked for and the download popup opened in its place. The popup names the street
  // and remembers it in cityStateID, here 1 for the pizza street.
  ASSERT_TRUE(Ui().IsOpen(LRScreen::downloadPopup)) << "the download popup";
  auto* popup = Ui().GetPopUpAs<LRCommonPopup>(LRScreen::downloadPopup);
  EXPECT_TRUE(popup->downloadPopup->activeSelf());
  EXPECT_FALSE(popup->noInternetPopup->activeSelf());
  EXPECT_EQ(popup->progressBar->fillAmount(), 0.0f);
  EXPECT_EQ(popup->headerText->text(), Localization::Get("pizzaStreet"));
  EXPECT_EQ(popup->cityStateID, 1);
  Back();
  EXPECT_FALSE(Ui().IsOpen(LRScreen::downloadPopup));
  // The back key has closed the popup. These 120 frames give a download that is still running the
  // time to finish, so that the next line would notice it.
  StepUntil([] { return false; }, 120, 1.0f / 30.0f, true);
  EXPECT_FALSE(Get<contracts::LevelReplay>().IsPostCardAssetLoaded(1)) << "the stopped download brings nothing";

  // Offline, the popup says the download needs the internet.
  struct Reconnect {
    // The reachability is a setting of the whole process. It is put back in a destructor because a
    // failed ASSERT returns from the test at once, and the tests after it would otherwise run
    // offline.
    engine::NetworkReachability was = engine::Application::internetReachability();
    ~Reconnect() { engine::Application::set_internetReachability(was); }
  } reconnect;
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  Ui().OpenPostCardScreen(0, true, events::levelreplay::ui::PostCardState::Incomplete);
  ASSERT_TRUE(Ui().IsOpen(LRScreen::downloadPopup));
  // The same popup object serves both cases and has to change its panel: the progress goes off and
  // the request for the internet comes on.
  EXPECT_FALSE(popup->downloadPopup->activeSelf());
  EXPECT_TRUE(popup->noInternetPopup->activeSelf());
  EXPECT_EQ(popup->headerText->text(), Localization::Get("pastaStreet"));
  // Offline too, the city map's first back press closes it, not the Zuze
  // introduction the queue opened under it.
  const bool zuzeUnder = programtest::Shown("ZuzePopup");
  // Whether the introduction lies underneath depends on the queue, so its state is noted just
  // before the press and has to be the same after it. Either state will do.
  Back();
  EXPECT_FALSE(Ui().IsOpen(LRScreen::downloadPopup)) << "one press closes the popup";
  EXPECT_EQ(programtest::Shown("ZuzePopup"), zuzeUnder) << "a popup under it keeps the next press";
  EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState);
  EXPECT_FALSE(Get<contracts::LevelReplay>().IsPostCardAssetLoaded(0));
  EXPECT_FALSE(Get<contracts::LevelReplay>().CheckLevelReplayabilityPopup());
}

class LevelReplayScreensShot : public programtest::EventViewsShot<LevelReplayOpenedTest> {
 protected:
  LevelReplayScreensShot() : EventViewsShot("levelreplay") {}
};

// Walks through the replay's screens in one run and takes a picture of each. The order matters,
// since the later ones build on the pieces gathered before: one from the piece screen, seven for
// the unfinished card, ten for the reward.
TEST_P(LevelReplayScreensShot, TheTwoAnnouncementsAndThePieceScreen) {
  using events::levelreplay::ui::LRScreen;
  programtest::ReturningPastaPlayer(40, 40, 20);
  BundlesOnTheDevice();
  ASSERT_TRUE(OnTheCityMap());
  ASSERT_TRUE(StepUntil([] { return Get<contracts::LevelReplay>().IsEventAssetLoaded(); }, 600, 1.0f / 30.0f, true));
  MenuSystem::OnStateChanged(StateID::CitySelectionState);
  ASSERT_TRUE(StepUntil([] { return Ui().IsOpen(LRScreen::comingSoon); }, 900, 1.0f / 30.0f, true));
  Shoot("coming-soon");
  Back();
  ASSERT_TRUE(StepUntil([] { return Ui().IsOpen(LRScreen::starLevelAnnouncement); }, 900, 1.0f / 30.0f, true));
  Shoot("star-levels-open");
  Back();
  Global::cityID = 0;
  Get<contracts::LevelReplay>().SetStarsEarned(0, 41, 3);
  ASSERT_TRUE(StepUntil([] { return Get<contracts::LevelReplay>().IsPostCardAssetLoaded(0); }, 600));
  Get<contracts::PopUps>().set_IsPostCardPieceEarnEnabledForUser(true);
  Get<contracts::PopUps>().ReadDetailsForcefully();
  CloseTheZuzeIntroduction();
  ASSERT_TRUE(StepUntil([] { return Ui().IsOpen(LRScreen::postCardEarn); }, 900, 1.0f / 30.0f, true));
  Shoot("piece-earned");
  Back();
  auto* handler = events::levelreplay::ui::PostCardIconHandler::Instance();
  ASSERT_NE(handler, nullptr);
  ASSERT_TRUE(StepUntil([&] { return handler->postCardIcon && handler->postCardIcon->activeInHierarchy(); }, 180));
  Shoot("hud-icon");
  // Starts at 42 because the piece of level 41 has already been handed over by the piece screen.
  // Calling it again with a higher level repeats the earlier results, which add no second piece.
  const auto collectUpTo = [](int last) {
    for (int level = 42; level <= last; ++level) {
      Get<contracts::LevelReplay>().SetStarsEarned(0, level, 3);
      Manager()->CollectNextPostCardPiece(0);
    }
  };
  // Levels 42 to 47 are six more pieces, seven with the first.
  collectUpTo(47);
  Ui().OpenPostCardCollectionScreen();
  ASSERT_TRUE(Ui().IsOpen(LRScreen::postCardCollection));
  Shoot("postcard-collection");
  Ui().OpenPostCardLockedScreen(1);
  // The locked screen lies over the collection. One Back() closes it and leaves the collection
  // open for the next picture.
  Shoot("missing-postcard");
  Back();
  Ui().OpenStarLevelInfoScreen(1);
  Shoot("postcard-info");
  Back();
  ASSERT_TRUE(StepUntil([] { return Get<contracts::LevelReplay>().IsPostCardAssetLoaded(0); }, 600));
  Ui().OpenPostCardScreen(0, true, events::levelreplay::ui::PostCardState::Incomplete);
  ASSERT_TRUE(Ui().IsOpen(LRScreen::postCardView));
  Shoot("postcard-incomplete");
  Back();
  // The download and the offline request are two panels of the same popup, so the single Back()
  // after both pictures closes it, as the assertion then confirms.
  Ui().OpenDownloadScreen(2);
  Ui().SetDownloadProgress(0.4f);
  Shoot("download");
  Ui().OpenNoInternetScreen(2);
  Shoot("download-offline");
  Back();
  ASSERT_FALSE(Ui().IsOpen(LRScreen::downloadPopup));
  // Levels 48 to 50 bring the last three pieces: 7 + 3 = 10, a whole card, without which the
  // reward screen would have nothing to pay.
  collectUpTo(50);
  ASSERT_TRUE(Ui().OpenStarLevelRewardScreen(0));
  // The reward cards come one after another. The frames let them arrive, so that the picture shows
  // the full row.
  StepUntil([] { return false; }, 45, 1.0f / 30.0f, false);
  Shoot("postcard-reward");
  Back();
  // The press has collected the reward, but the screen stays a moment longer. Six frames later the
  // effects are playing and the screen is still there to be shot.
  StepUntil([] { return false; }, 6, 1.0f / 30.0f, false);
  Shoot("postcard-reward-collected");
  ASSERT_TRUE(StepUntil([] { return !Ui().IsOpen(LRScreen::starLevelReward); }, 90, 1.0f / 30.0f, false));
  ASSERT_TRUE(Ui().IsOpen(LRScreen::postCardView));
  Shoot("postcard-complete");
  Back();
  // Two presses for two screens: the finished card first, then the collection under it.
  Back();
  // Goes through the table of the replay's screens, so a screen added to the table is checked
  // without a change here.
  for (const auto& row : events::levelreplay::ui::LRPrefabNames())
    EXPECT_FALSE(Ui().IsOpen(row.screen)) << row.prefabName;
  EXPECT_FALSE(Get<contracts::LevelReplay>().CheckLevelReplayabilityPopup());
}

// The bot's one-level journey, as a returning player of a finished street
// plays it: from the first scene to the street's map, where the star levels
// stand after its last level, the first of them played (not the street's
// last level again), won and its stars counted.
TEST_F(LevelReplayMapTest, TheBotsJourneyOnAFinishedStreetPlaysItsFirstStarLevelFromTheMap) {
  programtest::ReturningPastaPlayer(40, 40, 20);
  // Three stars on each of the forty levels make 120, far above the 40 that star level 1 asks for,
  // so the journey is not held up by a locked star level. ReachTheMenus is not called: the way
  // through the menus is the journey's own.
  for (int slot = 0; slot < 40; ++slot) Global::starsAchievedPerLevel[static_cast<size_t>(slot)] = 3;
  Global::SaveStarsAchievedPerLevel();
  programtest::MenuLessonsBehind();
  pastastreet::MarkLessonsDone();
  BundlesOnTheDevice();
  autoplay::JourneyOptions journey;
  // The journey does not run frames of its own but asks for each through this callback, so it
  // moves the program that the fixture started.
  journey.frame = [this](float& stepped) { return StepFrame(stepped); };
  std::vector<std::string> lines;
  journey.print = [&lines](const std::string& line) { lines.push_back(line); };
  const autoplay::JourneyOutcome outcome = autoplay::PlayJourney(journey);
  ASSERT_TRUE(outcome.finished) << outcome.failure << "\n" << ::testing::PrintToString(lines);
  // The journey's printed line is compared word for word, so a change of its wording has to be
  // made here too. It shows that the star level was chosen on purpose; the level number below
  // shows that it was played.
  EXPECT_NE(
      std::find(lines.begin(), lines.end(), "journey: the street is finished; its star level 1 (level 41) is next"),
      lines.end())
      << ::testing::PrintToString(lines);
  EXPECT_EQ(Global::levelNumber, 41) << "the level played";
  EXPECT_EQ(Get<contracts::LevelReplay>().GetStarsEarned(0, 41), 3) << "the star level's stars";
}

// Runs the screens' picture test once for each of the shared window sizes, with the size in the
// test's name.
INSTANTIATE_TEST_SUITE_P(Screens, LevelReplayScreensShot, programtest::kEventShotSizes, programtest::EventShotName);

}  // namespace
