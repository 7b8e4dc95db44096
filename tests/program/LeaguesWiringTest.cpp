// The weekly league in the running program against the local back end with
// the league switched on: the city map's first entry brings the week and
// picks the league level, a won league level's stars go from the result
// screen through the entry quest to the board, and the back end's week end
// (its clock moved on) brings the week's result through the inbox to the
// result panel, whose claim pays it once.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "EventViewsShot.h"
#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "autoplay/Journey.h"
#include "autoplay/LevelRun.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "contracts/Tutorial.h"
#include "core/net/LLServerDateTime.h"
#include "core/net/ServerTime.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/json/JsonNode.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDriver.h"
#include "events/leagues/LeagueKeys.h"
#include "events/leagues/LeaguesService.h"
#include "events/leagues/ui/LeagueBoard.h"
#include "events/leagues/ui/LeagueEntryPopup.h"
#include "events/leagues/ui/LeagueInfoScreen.h"
#include "events/leagues/ui/LeagueLevelComplete.h"
#include "events/leagues/ui/LeagueLevelGoalPopup.h"
#include "events/leagues/ui/LeagueNameInput.h"
#include "events/leagues/ui/LeagueNoticePopup.h"
#include "events/leagues/ui/LeagueRewardScreen.h"
#include "events/leagues/ui/LeagueStarTrail.h"
#include "gameplay/level/boosters/ExtraTimeBooster.h"
#include "gameplay/level/boosters/LeagueExtraTimeOffer.h"
#include "gameplay/level/data/LevelData.h"
#include "platform/backend/leagues/LeaguesModule.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "platform/backend/timeservice/TimeServiceModule.h"
#include "program/ProgramInProcess.h"
#include "program/ProgramWithBackend.h"
#include "progression/citymap/CitySelectionState.h"
#include "scenes/pastastreet/PastaStreetLevel.h"
#include "services/session/SessionHandler.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using contracts::Get;

class LeaguesWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  LeaguesWiringTest() : ProgramWithBackendTest("leagues-wiring", "LeaguesWiring#1") {}

  platform::backend::ModuleSettings BackendModuleSettings() const override { return {.clock = clock_}; }
  // The back end serves the players' placeholder thumbnails, as from the
  // packaged content.
  void BeforeTheBackEndStarts(platform::backend::Backend& /*backend*/) override {
    const std::string folder = platform::backend::leagues::kPlaceholderImagesFolder;
    std::filesystem::create_directories(data_.path() + "/" + folder);
    std::filesystem::copy(engine::Paths::assetsPath() + "/content/" + folder, data_.path() + "/" + folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
  }

  // The authored record switched on, as the live-ops team would publish it.
  void BeforeTheProgramStarts() override {
    std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
    engine::JsonNode values;
    ASSERT_TRUE(engine::JsonNode::TryParse(std::string(std::istreambuf_iterator<char>(in), {}), values));
    const engine::JsonNode* authored = values.Find("TRV_Leaderboard");
    ASSERT_NE(authored, nullptr);
    std::string record = authored->text();
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{R"("runningStatus":false)", R"("runningStatus":true)"},
          {R"("killSwitch":true)", R"("killSwitch":false)"}}) {
      const size_t at = record.find(from);
      ASSERT_NE(at, std::string::npos) << from << " in " << record;
      record.replace(at, from.size(), to);
    }
    platform::backend::remoteconfig::SetValue(server_->database(), "TRV_Leaderboard", record);
    SessionHandler::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    Corvane::Engine::Utilities::ServerTime::ResetForTests();
    ::DependencyResolver::ResetForTests();
    // The league clock on the back end's time, as the time service's first
    // answer sets it (the headless start reaches the menus before it asks).
    LLUtilities::ServerDateTime::SetServerTime(
        LLUtilities::DateTimeUtilities::GetDateFromUnixStyleValue(clock_->Now() * 1000));
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    LLUtilities::ServerDateTime::ResetForTests();
  }

  static leagues::LeaguesService* League() {
    return dynamic_cast<leagues::LeaguesService*>(&Get<contracts::Leagues>());
  }
  // The menus reached, the city map shown and the week running there.
  bool OnTheCityMapWithTheWeek() {
    if (!ReachTheMenus()) return false;
    return StepUntil(
        [] {
          if (programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled)
            return Get<contracts::Leagues>().IsRunning();
          if (programtest::Screen() != StateID::CitySelectionState && programtest::Shown("PlayButton") &&
              !MenuSystem::isBackDisabled)
            engine::ui::UiDriver::Tap("PlayButton");
          return false;
        },
        3000);
  }
  // A returning pasta-street player on the city map with the week running,
  // who chose `leagueName` for the board before (none: no name yet): the
  // leagues' one object, or null with the failure recorded.
  leagues::LeaguesService* AReturningPastaPlayersWeek(const std::string& leagueName = "Chef Ada") {
    programtest::ReturningPastaPlayer(18, 19, 10);
    if (!leagueName.empty()) leagues::kDisplayNameKey.SetString(leagueName);
    if (!OnTheCityMapWithTheWeek()) {
      ADD_FAILURE() << "the city map's first entry did not bring the week";
      return nullptr;
    }
    leagues::LeaguesService* league = League();
    if (league == nullptr) ADD_FAILURE() << "the leagues' one object does not serve the contract";
    return league;
  }
  void Back() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    engine_.Step(programtest::kFrame);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    engine_.Step(programtest::kFrame);
  }
  // To a street's level map and back, as a player looks at a street.
  void ThroughTheLevelMapBackToTheCityMap() {
    for (StateID screen : {StateID::LevelSelectionState, StateID::CitySelectionState}) {
      MenuSystem::instance()->changeState(screen, false);
      ASSERT_TRUE(StepUntil([screen] { return programtest::Screen() == screen && !MenuSystem::isBackDisabled; }, 600))
          << "not on screen " << static_cast<int>(screen);
    }
  }
  // Steps until the popup queue has shown the league's result panel, the
  // player closing a first visit's Zuze introduction on the way.
  bool ResultPanelShown() {
    return StepUntil(
        [] {
          if (programtest::Shown("ZuzePopup")) engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
          return Get<contracts::Leagues>().IsPopupEnabled();
        },
        2400, 1.0f / 30.0f);
  }
  // Steps a while, the player closing a first visit's Zuze introduction
  // over the city map.
  void CloseTheZuzeIntroduction() {
    StepUntil(
        [] {
          if (programtest::Shown("ZuzePopup")) engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
          return false;
        },
        120, 1.0f / 30.0f);
  }
  // The week's result for the player, as the back end's inbox gift brings it.
  static void AResultArrives(leagues::LeaguesService* league, uint32_t currentLeague, uint32_t nextLeague, int rank) {
    leagues::PlayerToPromoteDemote result;
    result.playerId = league->OwnPlayerId();
    result.currentLeagueId = currentLeague;
    result.nextLeagueId = nextLeague;
    result.rank = rank;
    result.leagueStartTime = 1;
    engine::JsonNode gift = engine::JsonNode::Object();
    gift.Set("report", engine::JsonNode::Parse(engine::ToJson(result)));
    ASSERT_TRUE(league->ApplyLeagueRewardGift(gift.Dump()));
  }
  // The player's own row on the back end's board, fetched now.
  const leagues::LLEntry* OwnEntryOnTheBackEnd() {
    if (BoardScore() < 0) return nullptr;
    leagues::LeaguesService* league = League();
    return league->leaderboard() ? league->leaderboard()->GetUserEntry(league->OwnPlayerId()) : nullptr;
  }
  int BoardScore() {
    leagues::LeaguesService* league = League();
    bool done = false;
    league->FetchLeaderboard([&done](bool) { done = true; });
    if (!StepUntil([&] { return done; }, 600)) return -1;
    const auto& bucket = league->leaderboard();
    const leagues::LLEntry* own = bucket ? bucket->GetUserEntry(league->OwnPlayerId()) : nullptr;
    return own ? own->score : -1;
  }

  // The rows the shown main screen holds.
  static std::vector<leagues::ui::BoardRow> BoardRowsShown() {
    std::vector<leagues::ui::BoardRow> rows;
    for (leagues::ui::LeagueBoard* board : engine::FindObjectsOfType<leagues::ui::LeagueBoard>(true)) {
      if (!board->IsShown()) continue;
      for (const auto& row : board->rows)
        if (row.get() && row->gameObject()->activeSelf()) rows.push_back(row->shown);
    }
    return rows;
  }
  // The entry popup while it shows.
  static leagues::ui::LeagueEntryPopup* EntryPopupShown() {
    for (leagues::ui::LeagueEntryPopup* popup : engine::FindObjectsOfType<leagues::ui::LeagueEntryPopup>(true))
      if (popup->IsShown()) return popup;
    return nullptr;
  }
  // To the street's level map from the city map, where the queue gives the
  // entry popup its turn.
  void ToTheLevelMap() {
    MenuSystem::instance()->changeState(StateID::LevelSelectionState, false);
    ASSERT_TRUE(StepUntil(
        [] { return programtest::Screen() == StateID::LevelSelectionState && !MenuSystem::isBackDisabled; }, 600));
  }
  // Posts the stars of a few won league levels past the entry quest.
  void PostPastTheEntryQuest(std::initializer_list<int> levels) {
    leagues::LeaguesService* league = League();
    leagues::kQuestStarsKey.SetInt(10);
    for (int stars : levels) {
      league->PostScoreToLeaderboard(stars);
      ASSERT_TRUE(StepUntil([&] { return league->Pending().empty(); }, 600)) << "the post did not go";
    }
  }

  // A player's tap on what the screen shows of that object: false when it
  // is covered or off the screen.
  bool TapOnScreen(engine::GameObject* target) {
    for (const autoplay::Tappable& t : autoplay::VisibleTappables()) {
      if (t.object != target) continue;
      const engine::Vector2 at = t.screen.center();
      engine::InputFeed::PointerMove(at);
      engine::InputFeed::PointerDown(at);
      engine_.Step(programtest::kFrame);
      engine::InputFeed::PointerUp(at);
      engine_.Step(programtest::kFrame);
      return true;
    }
    return false;
  }
  // How often the league's clip of that name started since the last look.
  size_t ClipStarts(const std::string& clip) {
    size_t n = 0;
    for (const engine::NullAudioBackend::Call& call : audio_->calls())
      if (call.op == engine::NullAudioBackend::Op::Play && call.clip == clip) ++n;
    return n;
  }
  // The league icon's star trail.
  static leagues::ui::LeagueStarTrail* Trail() {
    engine::GameObject* icon = Get<contracts::Leagues>().FindLeaderboardIcon();
    return icon ? icon->GetComponent<leagues::ui::LeagueStarTrail>() : nullptr;
  }

  // The parts of the league icon that show, by name, and its time text.
  static std::string IconParts() {
    engine::GameObject* icon = Get<contracts::Leagues>().FindLeaderboardIcon();
    if (!engine::ShownInHierarchy(icon)) return "hidden";
    std::string parts;
    for (const char* name : {"Active", "Locked", "Announcement/ComingSoon", "Announcement/AnnouncementTimer"}) {
      engine::Transform* part = icon->transform()->Find(name);
      if (part && engine::ShownInHierarchy(part->gameObject())) parts += (parts.empty() ? "" : " ") + std::string(name);
    }
    return parts;
  }
  // Sets the held status and refreshes the icon, as a status from the back
  // end does.
  // endTime 0 keeps the held week's end.
  static void IconWith(leagues::LeaguesService* league, int status, int64_t startTime, int64_t endTime = 0) {
    leagues::LLStatus week = league->leaderboardStatus();
    week.status = status;
    week.startTime = startTime;
    if (endTime != 0) week.endTime = endTime;
    league->set_leaderboardStatus(week);
    league->EnableIcon();
  }

  std::shared_ptr<platform::backend::timeservice::Clock> clock_ =
      std::make_shared<platform::backend::timeservice::Clock>();
};

TEST_F(LeaguesWiringTest, AWonLeagueLevelsStarsGoThroughTheEntryQuestToTheBoard) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek();
  ASSERT_NE(league, nullptr);
  std::string why;
  ASSERT_TRUE(league->IsPlayerLoggedIn(why)) << why;
  EXPECT_EQ(league->CityNumber(), 0) << "the first level without a star: the pasta street's";
  EXPECT_EQ(league->LevelNumber(), 18);
  EXPECT_EQ(league->LeagueLevelFor(0), 18) << "the level map's league mark";

  // Nine of the week's ten entry-quest stars collected before, in three
  // won league levels the back end heard of.
  for (int i = 0; i < 3; ++i) {
    league->PostScoreToLeaderboard(3);
    ASSERT_TRUE(StepUntil([&] { return league->Pending().empty(); }, 600)) << "the post did not go";
  }
  ASSERT_EQ(league->QuestStarsCollected(), 9);
  league->SetSelectedLeaderboardLevel(18);  // the level map's pick of level 19
  autoplay::PlayOptions play;
  play.frameSeconds = 0.125f;
  const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, 19}, play);
  ASSERT_TRUE(outcome.won()) << autoplay::Describe(outcome);
  ASSERT_TRUE(StepUntil([&] { return league->Pending().empty() && league->leaderboard().has_value(); }, 600))
      << "the result screen's stars were not posted";
  EXPECT_EQ(league->QuestStarsCollected(), 10);
  EXPECT_EQ(BoardScore(), 9 + outcome.stars) << "the post that filled the quest carried its stars too";
  EXPECT_EQ(league->LeaderboardStarCount(), 9 + outcome.stars);

  // The back end's entry reward came through the inbox; back on the level
  // map the entry popup shows the full bar and the reward's sparkle.
  const int64_t week = league->leaderboardStatus().startTime;
  ASSERT_TRUE(StepUntil([&] { return leagues::LeaguesService::IsEntryRewardPaid(week, 1); }, 900))
      << "the entry reward's gift did not reach the league";
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("HomeButton"); }, 900)) << "the result screen's way home";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("HomeButton"));
  ASSERT_TRUE(StepUntil([] { return EntryPopupShown() != nullptr; }, 1800))
      << "the level that completed the entry quest brought no entry popup";
  EXPECT_EQ(EntryPopupShown()->progressText->text(), "10/10");
  EXPECT_TRUE(EntryPopupShown()->gemParticle->activeSelf()) << "the reward's sparkle";
  // The board the player joined follows.
  ASSERT_TRUE(StepUntil([] { return !BoardRowsShown().empty(); }, 600)) << "the board did not follow the reward";
  EXPECT_EQ(EntryPopupShown(), nullptr);
  Back();
}

// A league level the player taps on the level map and wins: back on the map
// the truck jumps on and one star for each star the level gave the league
// flies from the level's star to the league icon, with the trail's sound;
// the stars are gone a few seconds later.
TEST_F(LeaguesWiringTest, AWonLeagueLevelTappedOnTheLevelMapFliesItsStarsToTheIconOnce) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek();
  ASSERT_NE(league, nullptr);
  PostPastTheEntryQuest({3});
  ASSERT_EQ(league->CityNumber(), 0);
  ASSERT_EQ(league->LevelNumber(), 18) << "the league level is the pasta street's level 19";
  programtest::MenuLessonsBehind();
  pastastreet::MarkLessonsDone();
  ToTheLevelMap();
  // The map's own popups closed as a player would, then the league level's tap.
  engine::GameObject* level = engine::GameObject::Find("Level_19/Button");
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(StepUntil(
      [&] {
        if (Get<contracts::Leagues>().IsPopupEnabled()) Back();
        if (programtest::Shown("ZuzePopup")) engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
        return !MenuSystem::isBackDisabled && TapOnScreen(level);
      },
      900))
      << "level 19 cannot be tapped on the level map";
  ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "City1"; }, 900, 1.0f / 30.0f))
      << "the tap did not open the pasta street's kitchen";
  EXPECT_TRUE(league->IsPlayingLeaderboardLevel()) << "the map told the league which level was tapped";
  autoplay::PlayOptions play;
  play.frameSeconds = 0.125f;
  play.loadScene = false;
  play.prepare = false;
  const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, 19}, play);
  ASSERT_TRUE(outcome.won()) << autoplay::Describe(outcome);
  ASSERT_GT(outcome.stars, 0);
  ASSERT_TRUE(StepUntil([&] { return league->Pending().empty(); }, 600)) << "the level's stars were not posted";
  EXPECT_EQ(league->starCount(), outcome.stars) << "the result screen hands the trail the posted stars";
  EXPECT_EQ(league->levelNumberforLbAnimation(), 18) << "the trail flies from the league level";

  // On to the level map, every screen on the way left by its own button:
  // the stars fly once the map's popups are closed.
  audio_->ClearCalls();
  ASSERT_TRUE(StepUntil(
      [] {
        if (programtest::Screen() == StateID::LevelSelectionState && !MenuSystem::isBackDisabled) return true;
        for (const char* name : {"NextButton", "UpgradeScreen/NextButton", "ZuzePopup/Panel/OkButton"})
          if (programtest::Shown(name) && !MenuSystem::isBackDisabled) engine::ui::UiDriver::Tap(name);
        return false;
      },
      3000, 1.0f / 30.0f))
      << "back to the level map";
  ASSERT_TRUE(StepUntil(
      [&] {
        if (Get<contracts::Leagues>().IsPopupEnabled()) Back();
        if (programtest::Shown("ZuzePopup")) engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
        leagues::ui::LeagueStarTrail* trail = Trail();
        return trail && !trail->myStarlist.empty();
      },
      2400, 1.0f / 30.0f))
      << "no star flew on the level map (" << engine::SceneManager::GetActiveScene().name() << ", screen "
      << static_cast<int>(programtest::Screen()) << ", icon " << IconParts() << ", stars due " << league->starCount()
      << ")";
  leagues::ui::LeagueStarTrail* trail = Trail();
  ASSERT_EQ(trail->myStarlist.size(), static_cast<size_t>(outcome.stars)) << "one star for each posted star";
  EXPECT_EQ(league->starCount(), 0) << "a trail flies once a post";
  const std::optional<engine::Rect> icon = engine::ui::ScreenRectOf(league->FindLeaderboardIcon());
  ASSERT_TRUE(icon.has_value());
  // Every star lands on the icon within its flight.
  StepUntil([] { return false; }, 60, 1.0f / 30.0f);
  ASSERT_EQ(trail->myStarlist.size(), static_cast<size_t>(outcome.stars));
  for (const auto& star : trail->myStarlist) {
    ASSERT_NE(star.get(), nullptr);
    EXPECT_TRUE(star->activeSelf());
    const engine::Vector3 at = star->transform()->position();
    EXPECT_TRUE(icon->Contains({at.x, at.y})) << "a star stopped at " << at.x << "," << at.y << " off the icon";
  }
  EXPECT_EQ(ClipStarts("Sound/SFX_LB_STAR_TRAIL"), static_cast<size_t>(2 * outcome.stars))
      << "the trail's sound as each star is made and as it sets off";
  EXPECT_TRUE(StepUntil([trail] { return trail->myStarlist.empty(); }, 200, 1.0f / 30.0f))
      << "the stars stayed after the flight";
}

// The board's rows show each player's thumbnail from the back end (kept on
// the device under a name made from its address), in place of the default
// chef.
TEST_F(LeaguesWiringTest, TheBoardShowsEachPlayersThumbnailFromTheBackEnd) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek();
  ASSERT_NE(league, nullptr);
  PostPastTheEntryQuest({3});
  league->OpenMainScreenPopup();
  ASSERT_TRUE(StepUntil([] { return !BoardRowsShown().empty(); }, 600));
  const auto pictured = [] {
    int n = 0;
    for (leagues::ui::LeagueBoard* board : engine::FindObjectsOfType<leagues::ui::LeagueBoard>(true))
      for (const auto& row : board->rows)
        if (row.get() && row->gameObject()->activeSelf() && row->picture->sprite() &&
            row->picture->sprite()->name().rfind("RemoteImage_", 0) == 0)
          ++n;
    return n;
  };
  ASSERT_TRUE(StepUntil([&] { return pictured() == static_cast<int>(BoardRowsShown().size()); }, 600))
      << pictured() << " of " << BoardRowsShown().size() << " rows show their player's picture";
  const std::string url = league->PlayerImageUrl(league->OwnPlayerId());
  ASSERT_FALSE(url.empty());
  EXPECT_TRUE(std::filesystem::exists(league->playerImages().CopyPathOf(url))) << "kept on the device";
  EXPECT_TRUE(league->PlayerImageUrl("../../x").empty()) << "an id that is no plain id names no address";
  Back();
}

// The board opened again after the player climbed: the overtake sound and
// the player's row coming up past the rows it overtook, each of which moves
// one place down; the run's first opening compares with nothing.
TEST_F(LeaguesWiringTest, TheBoardOpenedAfterAClimbPlaysTheOvertakeAndTheRowClimbsPastTheOvertakenRows) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek();
  ASSERT_NE(league, nullptr);
  PostPastTheEntryQuest({3});
  const auto ownPlace = [league] {
    const auto& bucket = league->leaderboard();
    const leagues::LLEntry* own = bucket ? bucket->GetUserEntry(league->OwnPlayerId()) : nullptr;
    return own ? own->position : -1;
  };
  const auto shownBoard = []() -> leagues::ui::LeagueBoard* {
    for (leagues::ui::LeagueBoard* board : engine::FindObjectsOfType<leagues::ui::LeagueBoard>(true))
      if (board->IsShown()) return board;
    return nullptr;
  };
  const char* kOvertake = "Sound/SFX_LB_OVERTAKE_ANIMATION";
  audio_->ClearCalls();
  league->OpenMainScreenPopup();
  ASSERT_TRUE(StepUntil([] { return !BoardRowsShown().empty(); }, 600));
  StepUntil([] { return false; }, 60);
  const int before = ownPlace();
  ASSERT_GT(before, 3) << "three stars leave the player low in the bucket";
  EXPECT_EQ(ClipStarts(kOvertake), 0u) << "the first opening of the run compares with nothing";
  ASSERT_NE(shownBoard(), nullptr);
  EXPECT_FALSE(shownBoard()->IsClimbing());
  Back();

  // Thirteen more won league levels take the player to the top.
  PostPastTheEntryQuest({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
  ASSERT_EQ(BoardScore(), 42);
  const int after = ownPlace();
  ASSERT_LT(after, before);
  league->OpenMainScreenPopup();
  ASSERT_TRUE(StepUntil([&] { return shownBoard() && shownBoard()->IsClimbing(); }, 120))
      << "the player's row did not climb";
  EXPECT_EQ(ClipStarts(kOvertake), 1u) << "the overtake sounds once";
  leagues::ui::LeagueBoard* board = shownBoard();
  // Midway, the player's row is still below its place and the row after it
  // (one the player passed) still above its own.
  StepUntil([] { return false; }, 30);
  ASSERT_TRUE(board->IsClimbing());
  size_t ownSlot = board->rows.size();
  std::vector<float> midway;
  for (size_t i = 0; i < board->rows.size(); ++i) {
    midway.push_back(engine::ui::RectTransform::Of(board->rows[i]->gameObject())->anchoredPosition().y);
    if (board->rows[i]->shown.own) ownSlot = i;
  }
  ASSERT_LT(ownSlot + 1, board->rows.size()) << "the player's row and a passed row below it are shown";
  ASSERT_TRUE(StepUntil([board] { return !board->IsClimbing(); }, 120)) << "the climb never ended";
  const float ownAt = engine::ui::RectTransform::Of(board->rows[ownSlot]->gameObject())->anchoredPosition().y;
  const float nextAt = engine::ui::RectTransform::Of(board->rows[ownSlot + 1]->gameObject())->anchoredPosition().y;
  EXPECT_LT(midway[ownSlot], ownAt) << "the player's row comes up from below";
  EXPECT_GT(midway[ownSlot + 1], nextAt) << "a passed row moves down to its place";
  EXPECT_EQ(board->rows[ownSlot]->shown.rank, after + 1);
  Back();
}

// The entry reward is paid from the back end's gift alone: once, when the
// posts it took complete the week's entry quest; reopening the popup or
// reading the inbox again pays nothing.
TEST_F(LeaguesWiringTest, TheEntryRewardIsPaidOnceFromTheBackEndsGift) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek();
  ASSERT_NE(league, nullptr);
  const leagues::LeagueRow& bronze = league->CurrentLeagueData();
  ASSERT_GT(bronze.GemReward + bronze.CoinReward, 0);
  const int gems = GameManagerWallet::TG();
  const int coins = GameManagerWallet::TC();
  const auto post = [&](int stars) {
    league->PostScoreToLeaderboard(stars);
    ASSERT_TRUE(StepUntil([&] { return league->Pending().empty(); }, 600)) << "the post did not go";
  };
  for (int i = 0; i < 3; ++i) post(3);
  StepUntil([] { return false; }, 60);
  EXPECT_EQ(GameManagerWallet::TG(), gems) << "an unfinished quest pays nothing";
  post(3);
  ASSERT_TRUE(StepUntil([&] { return GameManagerWallet::TG() != gems || GameManagerWallet::TC() != coins; }, 900))
      << "the completed quest's gift did not pay";
  EXPECT_EQ(GameManagerWallet::TG(), gems + bronze.GemReward);
  EXPECT_EQ(GameManagerWallet::TC(), coins + bronze.CoinReward);

  league->OpenEntryscreenPopup();
  ASSERT_NE(EntryPopupShown(), nullptr);
  Back();
  post(3);
  ThroughTheLevelMapBackToTheCityMap();
  StepUntil([] { return false; }, 120);
  EXPECT_EQ(GameManagerWallet::TG(), gems + bronze.GemReward) << "paid once";
  EXPECT_EQ(GameManagerWallet::TC(), coins + bronze.CoinReward);
}

// A quest only the device says is done (its stars never posted) earns no
// gift, and the full bar of the entry popup pays nothing.
TEST_F(LeaguesWiringTest, AnEntryQuestOnlyTheDeviceSawPaysNothing) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek();
  ASSERT_NE(league, nullptr);
  const int gems = GameManagerWallet::TG();
  const int coins = GameManagerWallet::TC();
  PostPastTheEntryQuest({3});
  league->OpenEntryscreenPopup();
  ASSERT_NE(EntryPopupShown(), nullptr);
  EXPECT_EQ(EntryPopupShown()->progressText->text(), "10/10");
  Back();
  ThroughTheLevelMapBackToTheCityMap();
  StepUntil([] { return false; }, 120);
  EXPECT_EQ(GameManagerWallet::TG(), gems);
  EXPECT_EQ(GameManagerWallet::TC(), coins);
  EXPECT_FALSE(leagues::LeaguesService::IsEntryRewardPaid(league->leaderboardStatus().startTime, 1));
}

TEST_F(LeaguesWiringTest, TheEntryPopupComesOnceOnTheLevelMapTheIconReopensItAndTheBackKeyClosesIt) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek();
  ASSERT_NE(league, nullptr);
  leagues::kQuestStarsKey.SetInt(9);
  const int gems = GameManagerWallet::TG();
  const int coins = GameManagerWallet::TC();

  ToTheLevelMap();
  ASSERT_TRUE(StepUntil([] { return EntryPopupShown() != nullptr; }, 900))
      << "the popup queue did not show the entry popup on the level map";
  leagues::ui::LeagueEntryPopup* popup = EntryPopupShown();
  EXPECT_TRUE(league->IsPopupEnabled());
  EXPECT_EQ(popup->progressText->text(), "9/10");
  EXPECT_EQ(popup->starCountText->text(), Localization::ReplaceLocalizeWithArabicFix("LL_ActiveStateText3", "$", "10"));
  // The bar fills to its share and stands there.
  StepUntil([popup] { return popup->progressbar->fillAmount() >= 0.9f - 1e-6f; }, 600);
  StepUntil([] { return false; }, 30);
  EXPECT_FLOAT_EQ(popup->progressbar->fillAmount(), 0.9f);
  EXPECT_FALSE(popup->gemParticle->activeSelf()) << "9 of 10 earns no entry reward";
  EXPECT_EQ(GameManagerWallet::TG(), gems);
  EXPECT_EQ(GameManagerWallet::TC(), coins);

  Back();
  EXPECT_EQ(EntryPopupShown(), nullptr) << "the back key closes the entry popup";
  EXPECT_FALSE(league->IsPopupEnabled());
  EXPECT_EQ(programtest::Screen(), StateID::LevelSelectionState) << "and leaves the level map where it was";

  // Once a day: the level map reached again shows nothing by itself.
  ThroughTheLevelMapBackToTheCityMap();
  ToTheLevelMap();
  StepUntil([] { return false; }, 300);
  EXPECT_EQ(EntryPopupShown(), nullptr) << "the entry popup came a second time the same day";

  // The league icon opens it while the entry quest is not complete.
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("LeaderboardIcon"); }, 300));
  ASSERT_TRUE(engine::ui::UiDriver::Tap("LeaderboardIcon"));
  ASSERT_TRUE(StepUntil([] { return EntryPopupShown() != nullptr; }, 60)) << "the icon did not reopen it";
  EXPECT_TRUE(BoardRowsShown().empty()) << "the board waits for the entry quest";
  Back();
  EXPECT_EQ(EntryPopupShown(), nullptr);
}

// The level map's lessons wait for the entry popup the queue opens there:
// the daily quests' first lesson, due on this map, came the frame after the
// popup and stood its guide and hand over the popup's panel. It shows once
// the player has closed the popup.
TEST_F(LeaguesWiringTest, TheLevelMapsLessonWaitsForTheEntryPopupAndShowsOnceItCloses) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek();
  ASSERT_NE(league, nullptr);
  contracts::Tutorial& tutorial = Get<contracts::Tutorial>();
  ToTheLevelMap();
  ASSERT_TRUE(StepUntil([] { return EntryPopupShown() != nullptr; }, 900))
      << "the popup queue did not show the entry popup on the level map";
  StepUntil([] { return false; }, 90);
  EXPECT_FALSE(tutorial.onBoardingPlaying())
      << "lesson " << static_cast<int>(tutorial.currentBoardingID()) << " came over the entry popup";
  Back();
  ASSERT_EQ(EntryPopupShown(), nullptr);
  EXPECT_TRUE(StepUntil(
      [&] {
        engine::GameObject* message = tutorial.inGameOnBoardingObj(InGameBoardingIDs::dailyQuestEnable);
        return tutorial.currentBoardingID() == InGameBoardingIDs::dailyQuestEnable && message &&
               message->activeInHierarchy();
      },
      300))
      << "the quests' lesson did not come once the popup closed";
}

// The play buttons of the main screen and the entry popup lead to the
// league level's street: on the city map its stat screen opens, on that
// street's level map the map is told to show the league level.
TEST_F(LeaguesWiringTest, ThePlayButtonsLeadToTheLeagueLevelsStreet) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek();
  ASSERT_NE(league, nullptr);
  ASSERT_EQ(league->CityNumber(), 0) << "the league level is the pasta street's";
  auto taps = std::make_shared<int>(0);
  league->LLPlayButtonTapped()->Add([taps] { ++*taps; });

  // The board, on the city map.
  PostPastTheEntryQuest({3});
  CitySelectionState::isPlayButtonClicked = false;
  league->OpenMainScreenPopup();
  ASSERT_TRUE(StepUntil([] { return !BoardRowsShown().empty(); }, 600));
  ASSERT_TRUE(engine::ui::UiDriver::Tap("LeaguePlayButton"));
  EXPECT_FALSE(league->IsPopupEnabled()) << "the play button closes the board";
  CitySelectionState* city = CitySelectionState::instance();
  ASSERT_NE(city, nullptr);
  EXPECT_TRUE(StepUntil([city] { return engine::ShownInHierarchy(city->stats.statScreen.get()); }, 120))
      << "the league street's stat screen";
  EXPECT_EQ(Global::cityID, 0);
  EXPECT_TRUE(CitySelectionState::isPlayButtonClicked);
  EXPECT_EQ(*taps, 0);
  city->OnClickHideStatButton();
  StepUntil([] { return false; }, 30);

  // The entry popup, on the league street's level map.
  leagues::kQuestStarsKey.SetInt(4);
  ToTheLevelMap();
  league->OpenEntryscreenPopup();
  ASSERT_NE(EntryPopupShown(), nullptr);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("LeaguePlayButton"));
  EXPECT_EQ(EntryPopupShown(), nullptr) << "the play button closes the entry popup";
  EXPECT_EQ(*taps, 1) << "the level map is told to show the league level";
  EXPECT_EQ(programtest::Screen(), StateID::LevelSelectionState);
}

// The result panel's league part after a won level: the league body with
// the stars the level gave the league on the league's level, the common body
// on any other.
class LeagueLevelResult : public LeaguesWiringTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LeagueLevelResult, AWonLevelsResultShowsTheLeaguesStarsOnlyForTheLeagueLevel) {
  const bool leagueLevel = GetParam();
  leagues::LeaguesService* league = AReturningPastaPlayersWeek();
  ASSERT_NE(league, nullptr);
  leagues::kQuestStarsKey.SetInt(10);
  if (leagueLevel) league->SetSelectedLeaderboardLevel(18);  // the level map's pick of level 19
  autoplay::PlayOptions play;
  play.frameSeconds = 0.125f;
  // The league's goal popup as the level starts, and whether it is gone a
  // second into play.
  struct GoalSeen {
    std::string level, goal, league;
    int target = -1;
    bool gone = false;
  } seen;
  float sincePlay = -1;
  play.onStarted = [&sincePlay] { sincePlay = 0; };
  play.frame = [&](float& stepped) {
    stepped = play.frameSeconds;
    PacedStep(stepped);
    for (auto* goal : engine::FindObjectsOfType<leagues::ui::LeagueLevelGoalPopup>(true)) {
      if (goal->IsShown() && sincePlay < 0) {
        seen.level = goal->LBlevelNoTxt->text();
        seen.goal = goal->LBlevelGoalTxt->text();
        seen.league = goal->LBleageName->text();
        seen.target = LevelData::levelTarget[0];
      }
      if (sincePlay >= 1.0f && !seen.gone) seen.gone = !goal->IsShown();
    }
    if (sincePlay >= 0) sincePlay += stepped;
    return true;
  };
  const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, 19}, play);
  ASSERT_TRUE(outcome.won()) << autoplay::Describe(outcome);
  ASSERT_GE(outcome.stars, 1);
  if (leagueLevel) {
    EXPECT_EQ(seen.level, Localization::Get("level") + " 19") << "the league level's goal popup at its start";
    EXPECT_EQ(seen.goal, std::to_string(seen.target)) << "its first star's coins";
    EXPECT_EQ(seen.league, Localization::Get("LL_LeagueName") + " 1");
    EXPECT_TRUE(seen.gone) << "the goal popup gone once play began";
  } else {
    EXPECT_TRUE(seen.level.empty()) << "an ordinary level shows no league goal";
  }

  leagues::ui::LeagueLevelComplete* part = nullptr;
  for (auto* placed : engine::FindObjectsOfType<leagues::ui::LeagueLevelComplete>(true)) part = placed;
  ASSERT_NE(part, nullptr) << "the result panel carries no league part";
  auto starsShown = [part] {
    int shown = 0;
    for (const auto& star : part->Stars) shown += star.get() && star->activeSelf() ? 1 : 0;
    return shown;
  };
  const int expected = leagueLevel ? outcome.stars : 0;
  StepUntil([&] { return starsShown() == expected && !MenuSystem::isBackDisabled; }, 600);
  EXPECT_EQ(part->LeaderBoardLevelCompleteScreen->activeSelf(), leagueLevel);
  EXPECT_EQ(starsShown(), expected) << "the stars the level gave the league";
  EXPECT_EQ(league->starCount(), expected);
  if (leagueLevel) {
    EXPECT_EQ(league->levelNumberforLbAnimation(), 18) << "the league level's stars fly on the level map";
    // A first week's player is in the first league.
    EXPECT_EQ(part->Leagename->text(), Localization::Get("LL_LeagueName") + " 1");
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LeagueLevelResult, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& level) {
  return level.param ? "TheLeaguesLevel" : "AnOrdinaryLevel";
});

// A league level that ends with a star but short of its top target holds on
// the league's extra-time offer: bought with the player's gems the level goes
// on; closed (or short of gems) its quit confirmation leads to the result.
class LeagueExtraTime : public LeaguesWiringTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LeagueExtraTime, ALeagueLevelShortOfItsTopTargetOffersMoreTimeForTheLeaguesGemPrice) {
  const bool gemsForIt = GetParam();
  leagues::LeaguesService* league = AReturningPastaPlayersWeek();
  ASSERT_NE(league, nullptr);
  leagues::kQuestStarsKey.SetInt(10);
  league->SetSelectedLeaderboardLevel(18);  // the level map's pick of level 19
  const int price = EtbFirebaseData::Saved().leaderboardGemCost;
  GameManagerWallet::SetOutright(contracts::Currency::Gems, gemsForIt ? price : 0, "test");

  autoplay::PlayOptions play;
  play.frameSeconds = 0.125f;
  // The top target out of reach, so the level ends short of it.
  play.onStarted = [] { LevelData::levelTarget[2] = 1'000'000; };
  struct Seen {
    int offers = 0, quits = 0;
    int marks = -1;  // the offer's star marks lit
    bool held = false;
    std::string price;
  } seen;
  bool offerUp = false, quitUp = false;
  play.frame = [&](float& stepped) {
    stepped = play.frameSeconds;
    PacedStep(stepped);
    contracts::Leagues& leagues = Get<contracts::Leagues>();
    const bool offer = engine::ShownInHierarchy(leagues.ExtraTimeboosterPopup());
    const bool quit = engine::ShownInHierarchy(leagues.QuitPopup());
    if (offer && !offerUp) {
      ++seen.offers;
      seen.held = engine::Time::timeScale() == 0.0f;
      LeagueExtraTimeOffer* shown = LeagueExtraTimeOffer::InScene();
      seen.marks = 0;
      for (const auto& mark : shown->GoldStarExtratime) seen.marks += mark->activeSelf() ? 1 : 0;
      seen.price = shown->Gemvalue->text();
    }
    if (quit && !quitUp) ++seen.quits;
    offerUp = offer;
    quitUp = quit;
    return true;
  };
  const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, 19}, play);
  ASSERT_TRUE(outcome.won()) << autoplay::Describe(outcome);
  ASSERT_GE(seen.offers, 1) << "no league extra-time offer";
  EXPECT_TRUE(seen.held) << "the level holds while the offer shows";
  EXPECT_EQ(seen.price, std::to_string(price));
  EXPECT_GE(seen.marks, 1) << "the stars earned, lit";
  EXPECT_LE(seen.marks, 2);
  EXPECT_EQ(seen.quits, 1) << "the offer left once, through its quit confirmation";
  EXPECT_EQ(outcome.offersTaken, gemsForIt ? 1 : 0);
  EXPECT_EQ(seen.offers, gemsForIt ? 2 : 1) << "bought, the level ends again and offers again";
  EXPECT_EQ(GameManagerWallet::TG(), 0) << "the price exactly leaves no gems; none taken without them";
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the result runs on";
  EXPECT_TRUE(StepUntil([] { return autoplay::ResultScreenUp(); }, 300)) << "the quit leads to the result";
}

INSTANTIATE_TEST_SUITE_P(Offers, LeagueExtraTime, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& gems) {
  return gems.param ? "WithTheGems" : "WithoutGems";
});

TEST_F(LeaguesWiringTest, TheBackEndsWeekEndBringsTheResultThroughTheInboxAndItPaysOnce) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek();
  ASSERT_NE(league, nullptr);
  // Twelve three-star results while offline wait on the device; the next
  // one, online, takes them all to the board, ahead of the bucket's bots.
  leagues::kQuestStarsKey.SetInt(10);
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  for (int i = 0; i < 12; ++i) league->PostScoreToLeaderboard(3);
  EXPECT_EQ(league->Pending().value, 36);
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  league->PostScoreToLeaderboard(3);
  ASSERT_TRUE(StepUntil([&] { return league->Pending().empty(); }, 600));
  ASSERT_EQ(BoardScore(), 39);

  // A week on, the back end ends the week at the next league call; the city
  // map's inbox read takes its result.
  clock_->MoveOnDays(7);
  auto statusReplies = std::make_shared<int>(0);
  league->LeaderboardStatusUpdated()->Add([statusReplies] { ++*statusReplies; });
  league->GetLeaderboardStatus();
  ASSERT_TRUE(StepUntil([&] { return *statusReplies > 0; }, 600));
  // Back on the city map from a street, its inbox read takes the result.
  audio_->ClearCalls();
  ThroughTheLevelMapBackToTheCityMap();
  ASSERT_TRUE(StepUntil([&] { return league->PendingResult().has_value(); }, 900))
      << "the inbox's LeaderboardReward gift did not reach the league";
  const leagues::PlayerToPromoteDemote result = *league->PendingResult();
  EXPECT_EQ(result.playerId, league->OwnPlayerId());
  EXPECT_EQ(result.currentLeagueId, 1u);
  EXPECT_EQ(result.nextLeagueId, 2u) << "the first place is promoted";
  ASSERT_EQ(result.rank, 1);
  const leagues::RewardBand* band = league->leagueRewardData().BandFor(1, result.rank);
  ASSERT_NE(band, nullptr);

  const int gems = GameManagerWallet::TG();
  const int coins = GameManagerWallet::TC();
  // The popup queue shows the result on the city map with the promotion's
  // sound; its claim pays.
  ASSERT_TRUE(ResultPanelShown()) << "the popup queue did not show the result panel";
  EXPECT_EQ(ClipStarts("Sound/SFX_LB_LEAGUE_PROMOTION"), 1u);
  EXPECT_EQ(ClipStarts("Sound/SFX_LB_STAYING_ANIMATION") + ClipStarts("Sound/SFX_LB_LEAGUE_DEMOTION"), 0u);
  EXPECT_TRUE(league->leaderboardStatus().Is(leagues::LeaderboardStatus::NextLeaderboardScheduled));
  ASSERT_TRUE(engine::ui::UiDriver::Tap("ClaimButton"));
  EXPECT_FALSE(league->IsPopupEnabled());
  EXPECT_EQ(GameManagerWallet::TG(), gems + band->Gems);
  EXPECT_EQ(GameManagerWallet::TC(), coins + band->Coins);
  EXPECT_EQ(league->LeagueLeaderboardDataLeagueId(), 2);
  EXPECT_FALSE(league->ClaimLeagueReward()) << "nothing left to claim";

  // The inbox read again: the gift was claimed, nothing comes or pays twice.
  ThroughTheLevelMapBackToTheCityMap();
  StepUntil([] { return false; }, 120);
  EXPECT_FALSE(league->PendingResult());
  EXPECT_FALSE(league->ClaimLeagueReward());
  EXPECT_EQ(GameManagerWallet::TG(), gems + band->Gems);
  EXPECT_EQ(GameManagerWallet::TC(), coins + band->Coins);
}

TEST_F(LeaguesWiringTest, TheIconOpensTheBoardWithThePostedStarsAndTheBackKeyClosesIt) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek();
  ASSERT_NE(league, nullptr);
  PostPastTheEntryQuest({3, 2});
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("LeaderboardIcon"); }, 300))
      << "the running week shows no league icon on the city map";
  // A first visit's Zuze introduction, which the queue may open over the
  // map in its turn, would take the tap.
  CloseTheZuzeIntroduction();
  engine::LogCapture log;
  ASSERT_TRUE(engine::ui::UiDriver::Tap("LeaderboardIcon"));
  ASSERT_TRUE(StepUntil([] { return !BoardRowsShown().empty(); }, 600)) << "the icon opened no board";
  EXPECT_TRUE(league->IsPopupEnabled());
  // The opening is reported as the league's popup.
  EXPECT_TRUE(log.Contains("Successfully tracked single event: pop_up"));
  EXPECT_TRUE(log.Contains("Key: 'pop_up_name', Value: 'leaderboard'"));

  const std::vector<leagues::ui::BoardRow> rows = BoardRowsShown();
  int own = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].rank, rows[0].rank + static_cast<int>(i)) << "rows by place";
    if (i > 0) {
      EXPECT_LE(rows[i].stars, rows[i - 1].stars) << "best first";
    }
    if (!rows[i].own) continue;
    ++own;
    EXPECT_EQ(rows[i].stars, 5) << "the two posts' stars";
    EXPECT_EQ(rows[i].stars, league->LeaderboardStarCount());
  }
  EXPECT_EQ(own, 1) << "the player's own row, marked once";

  Back();
  EXPECT_FALSE(league->IsPopupEnabled()) << "the back key closes the board";
  EXPECT_TRUE(BoardRowsShown().empty());
  EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState) << "and leaves the city map where it was";
}

// The league icon on the city map shows the league's phase: locked below
// the unlock level, "coming soon" between weeks without a start ahead, the
// time to the next week's start, the busy back end's statuses leaving it as
// it was, and the running week's time left. Its tap tells what the phase
// means: the locked notice with the unlock level, the next week's
// announcement (counting down while a start lies ahead), the notice that the
// places are being counted, nothing while the back end hands out rewards,
// the league's screens while the week runs; the back key closes each.
TEST_F(LeaguesWiringTest, TheIconShowsTheLeaguesPhase) {
  programtest::ReturningPastaPlayer(18, 19, 10);
  ASSERT_TRUE(OnTheCityMapWithTheWeek());
  leagues::LeaguesService* league = League();
  ASSERT_NE(league, nullptr);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("LeaderboardIcon"); }, 300));
  // A first visit's Zuze introduction over the city map closed first.
  StepUntil(
      [] {
        if (programtest::Shown("ZuzePopup")) engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
        return false;
      },
      120, 1.0f / 30.0f);
  engine::GameObject* iconObject = league->FindLeaderboardIcon();
  auto* icon = iconObject->GetComponent<leagues::ui::LeagueIcon>();
  ASSERT_NE(icon, nullptr);
  const int64_t weekStart = league->leaderboardStatus().startTime;
  const int level = PlayerExperience::PL();
  using S = leagues::LeaderboardStatus;
  constexpr int64_t kMinute = 60'000, kHour = 60 * kMinute, kDay = 24 * kHour;
  struct Case {
    const char* what;
    S status;
    int64_t startFromNow;  // 0: no start date
    int playerLevel;
    std::string parts;
    std::string time;   // the shown timer's text; empty: not looked at
    std::string opens;  // what the icon's tap opens
  };
  const Case cases[] = {
      {"below the unlock level", S::Running, -kDay, 3, "Locked", "", "locked"},
      {"stopped", S::Stopped, 0, level, "Announcement/ComingSoon", "", "announcement"},
      {"ended, its start behind", S::Ended, -kDay, level, "Announcement/ComingSoon", "", "counting, timed"},
      {"the next week in days", S::NextLeaderboardScheduled, 2 * kDay + 4 * kHour + 30 * kMinute, level,
       "Announcement/AnnouncementTimer", "2d:04h", "announcement, timed"},
      {"the back end busy with rewards", S::DistributingReward, 0, level, "Announcement/AnnouncementTimer", "",
       "nothing"},
      {"the next week within the hour", S::ReadyToScheduleNextLeaderboard, 59 * kMinute + 5'500, level,
       "Announcement/AnnouncementTimer", "59m:05s", "announcement, timed"},
      {"counting the places, no start", S::CalculatingPositions, 0, level, "Announcement/ComingSoon", "", "counting"},
      {"the week runs again", S::Running, 0, level, "Active", "", "a league screen"},
  };
  // What shows after the icon's tap.
  const auto opened = [league]() -> std::string {
    if (leagues::ui::LeagueNoticePopup* notice = league->NoticeShown()) {
      const bool timed = engine::ShownInHierarchy(notice->timer->gameObject());
      const char* kind = notice->kind() == leagues::ui::LeagueNotice::Locked         ? "locked"
                         : notice->kind() == leagues::ui::LeagueNotice::Announcement ? "announcement"
                                                                                     : "counting";
      return std::string(kind) + (timed ? ", timed" : "");
    }
    return league->IsPopupEnabled() ? "a league screen" : "nothing";
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerExperience::set_PL(c.playerLevel);
    const int64_t now = LLUtilities::ServerDateTime::GetUnixStyleTime();
    // A next week announced ahead comes with its own week's end.
    IconWith(league, static_cast<int>(c.status),
             c.status == S::Running && c.startFromNow == 0 ? weekStart
             : c.startFromNow == 0                         ? 0
                                                           : now + c.startFromNow,
             c.startFromNow > 0 ? now + c.startFromNow + 7 * kDay : 0);
    EXPECT_EQ(IconParts(), c.parts);
    if (!c.time.empty()) {
      EXPECT_EQ(icon->announcementTimer->text(), c.time);
    }
    ASSERT_TRUE(engine::ui::UiDriver::Tap("LeaderboardIcon"));
    StepUntil([league] { return league->IsPopupEnabled(); }, 30);
    EXPECT_EQ(opened(), c.opens);
    if (leagues::ui::LeagueNoticePopup* notice = league->NoticeShown()) {
      const std::string info = notice->infoText->text();
      if (c.opens == "locked") {
        EXPECT_NE(info.find('8'), std::string::npos) << "the unlock level: " << info;
      } else {
        EXPECT_EQ(info, Localization::Get(c.opens.find("timed") != std::string::npos ? "LL_announcementtext1"
                                                                                     : "LL_announcementtext2"));
      }
    }
    if (c.opens == "nothing") continue;
    Back();
    EXPECT_FALSE(league->IsPopupEnabled()) << "the back key closes what the icon opened";
  }
  EXPECT_EQ(icon->activeTimer->text().empty(), false) << "the week's time left";
}

// The icon's tap while the league cannot open tells why in a plain message:
// no internet, or the league's sign-in or clock not there yet. Once the league
// can open, the same tap opens its screen instead; the back key and the OK
// button close the message.
TEST_F(LeaguesWiringTest, TheIconsTapTellsWhyTheLeagueCannotOpen) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek();
  ASSERT_NE(league, nullptr);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("LeaderboardIcon"); }, 300));
  StepUntil(
      [] {
        if (programtest::Shown("ZuzePopup")) engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
        return false;
      },
      120, 1.0f / 30.0f);
  const engine::DateTime serverNow = LLUtilities::ServerDateTime::Now();
  struct Case {
    const char* what;
    bool online;
    bool clockSet;
    const char* message;  // null: the league's own screen opens
    bool closeWithOk;
  };
  const Case cases[] = {
      {"offline", false, true, "noInternetConnection", false},
      {"online, the league's clock not set", true, false, "LB_retry", true},
      {"online and ready", true, true, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Application::set_internetReachability(c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                           : engine::NetworkReachability::NotReachable);
    if (c.clockSet) {
      LLUtilities::ServerDateTime::SetServerTime(serverNow);
    } else {
      LLUtilities::ServerDateTime::ResetForTests();
    }
    ASSERT_TRUE(engine::ui::UiDriver::Tap("LeaderboardIcon"));
    StepUntil([league] { return league->IsPopupEnabled(); }, 30);
    ASSERT_TRUE(league->IsPopupEnabled()) << "the tap always answers";
    leagues::ui::LeagueNoticePopup* notice = league->NoticeShown();
    if (c.message == nullptr) {
      EXPECT_TRUE(notice == nullptr || notice->kind() != leagues::ui::LeagueNotice::CannotOpen);
    } else {
      ASSERT_NE(notice, nullptr);
      EXPECT_EQ(notice->kind(), leagues::ui::LeagueNotice::CannotOpen);
      EXPECT_EQ(notice->infoText->text(), Localization::Get(c.message));
      EXPECT_NE(notice->infoText->text(), c.message) << "a text, not its key";
      EXPECT_FALSE(engine::ShownInHierarchy(notice->header->gameObject())) << "a plain message has no header";
      EXPECT_FALSE(engine::ShownInHierarchy(notice->timer->gameObject()));
    }
    if (c.closeWithOk) {
      ASSERT_TRUE(engine::ui::UiDriver::Tap("NoticeOkButton"));
    } else {
      Back();
    }
    EXPECT_FALSE(league->IsPopupEnabled()) << "closed, the map is back";
  }
  // A notice after the message shows its header again.
  PlayerExperience::set_PL(3);
  league->EnableIcon();
  ASSERT_TRUE(engine::ui::UiDriver::Tap("LeaderboardIcon"));
  ASSERT_NE(league->NoticeShown(), nullptr);
  EXPECT_TRUE(engine::ShownInHierarchy(league->NoticeShown()->header->gameObject()));
}

// The info buttons of the main screen and the entry popup open the league's
// information over them: how a week works, then the list of leagues with
// the player's own marked; the next button turns the page and closes it from
// the list, the back key closes only the information. Opened, the
// information counts as seen. Offline it does not open and the message
// tells why.
TEST_F(LeaguesWiringTest, TheInfoButtonsOpenTheLeaguesInformationOverTheirScreen) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek();
  ASSERT_NE(league, nullptr);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("LeaderboardIcon"); }, 300));
  struct Case {
    const char* what;
    bool board;  // the main screen, else the entry popup
  };
  const Case cases[] = {{"the entry popup", false}, {"the main screen", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Global::set_isLeaderboardInfoShowed(false);
    if (c.board) {
      PostPastTheEntryQuest({3, 3});
      Get<contracts::Leagues>().OpenMainScreenPopup();
      ASSERT_TRUE(StepUntil([] { return !BoardRowsShown().empty(); }, 600));
    } else {
      leagues::kQuestStarsKey.SetInt(6);
      Get<contracts::Leagues>().OpenEntryscreenPopup();
      ASSERT_TRUE(StepUntil([] { return EntryPopupShown() != nullptr; }, 300));
    }
    const auto screenShown = [&] { return c.board ? !BoardRowsShown().empty() : EntryPopupShown() != nullptr; };
    ASSERT_EQ(league->InfoShown(), nullptr);
    ASSERT_TRUE(engine::ui::UiDriver::Tap("LeagueInfoButton"));
    leagues::ui::LeagueInfoScreen* info = league->InfoShown();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Page(), 1);
    EXPECT_TRUE(Global::isLeaderboardInfoShowed()) << "the information counts as seen";
    ASSERT_TRUE(engine::ui::UiDriver::Tap("InfoNextButton"));
    EXPECT_EQ(info->Page(), 2);
    int names = 0, marked = -1;
    for (size_t i = 0; i < info->leagueNames.size(); ++i) {
      if (!engine::ShownInHierarchy(info->leagueNames[i]->gameObject())) continue;
      ++names;
      EXPECT_EQ(info->leagueNames[i]->text(), Localization::Get("LL_LeagueName") + " " + std::to_string(i + 1));
      if (engine::ShownInHierarchy(info->markers[i].get())) {
        EXPECT_EQ(marked, -1) << "one league marked";
        marked = static_cast<int>(i);
      }
    }
    EXPECT_EQ(names, 5) << "every league of the league list";
    EXPECT_EQ(marked, league->LeagueId() - 1) << "the player's own league";
    Back();
    EXPECT_EQ(league->InfoShown(), nullptr) << "the back key closes the information";
    EXPECT_TRUE(screenShown()) << "and only it";
    // Page by page: the list's next button closes it.
    ASSERT_TRUE(engine::ui::UiDriver::Tap("LeagueInfoButton"));
    ASSERT_TRUE(engine::ui::UiDriver::Tap("InfoNextButton"));
    ASSERT_TRUE(engine::ui::UiDriver::Tap("InfoNextButton"));
    EXPECT_EQ(league->InfoShown(), nullptr);
    EXPECT_TRUE(screenShown());
    // Offline the information does not open; the message tells why.
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(engine::ui::UiDriver::Tap("LeagueInfoButton"));
    EXPECT_EQ(league->InfoShown(), nullptr);
    ASSERT_NE(league->NoticeShown(), nullptr);
    EXPECT_EQ(league->NoticeShown()->kind(), leagues::ui::LeagueNotice::CannotOpen);
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Back();
    EXPECT_EQ(league->NoticeShown(), nullptr);
    EXPECT_TRUE(screenShown());
    Back();
    EXPECT_FALSE(league->IsPopupEnabled()) << "the screen closes last";
  }
}

// A week whose end comes while the player is on the city map: the icon's
// countdown ends it on the device, the back end ends it when asked, and its
// result comes through the inbox at once and shows there, without the
// player leaving the map; its claim pays it once.
TEST_F(LeaguesWiringTest, AWeekThatEndsWhileTheGameRunsShowsItsResultInThatSession) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek();
  ASSERT_NE(league, nullptr);
  PostPastTheEntryQuest({3, 3});
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("LeaderboardIcon"); }, 300));
  CloseTheZuzeIntroduction();
  ASSERT_FALSE(league->PendingResult());
  // The back end's week is over; on the device it ends in two seconds.
  clock_->MoveOnDays(7);
  IconWith(league, static_cast<int>(leagues::LeaderboardStatus::Running), league->leaderboardStatus().startTime,
           LLUtilities::ServerDateTime::GetUnixStyleTime() + 2'000);
  ASSERT_TRUE(StepUntil([&] { return league->PendingResult().has_value(); }, 900))
      << "the week's end brought no result";
  EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState) << "the player stayed on the city map";
  const leagues::PlayerToPromoteDemote result = *league->PendingResult();
  const leagues::RewardBand* band = league->leagueRewardData().BandFor(1, result.rank);
  const int gems = GameManagerWallet::TG();
  const int coins = GameManagerWallet::TC();
  ASSERT_TRUE(ResultPanelShown()) << "the popup queue did not show the result";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("ClaimButton"));
  EXPECT_FALSE(league->PendingResult());
  EXPECT_EQ(GameManagerWallet::TG(), gems + (band ? band->Gems : 0));
  EXPECT_EQ(GameManagerWallet::TC(), coins + (band ? band->Coins : 0));
  ThroughTheLevelMapBackToTheCityMap();
  StepUntil([] { return false; }, 120);
  EXPECT_FALSE(league->PendingResult()) << "the inbox read again brings nothing";
  EXPECT_EQ(GameManagerWallet::TG(), gems + (band ? band->Gems : 0));
}

// A player with no league name meets the name input in the board's place;
// the back key leaves it and the next opening asks again. A refused name
// (none, spaces only, a banned word inside a longer one, names the back end
// refuses) shows the error panel, whose OK brings the entry back, and keeps
// no name. A taken name is saved without the spaces round it, is the
// player's on the back end's board, and the board it stood in for opens;
// from then on the board opens at once.
TEST_F(LeaguesWiringTest, TheBoardAsksForTheLeagueNameFirst) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek("");
  ASSERT_NE(league, nullptr);
  PostPastTheEntryQuest({3});
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("LeaderboardIcon"); }, 300));
  CloseTheZuzeIntroduction();
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    ASSERT_TRUE(engine::ui::UiDriver::Tap("LeaderboardIcon"));
    StepUntil([] { return false; }, 30);
    ASSERT_NE(league->NameInputShown(), nullptr);
    EXPECT_TRUE(BoardRowsShown().empty()) << "the board waits for a name";
    EXPECT_TRUE(league->IsPopupEnabled());
    Back();
    EXPECT_FALSE(league->IsPopupEnabled()) << "the back key leaves the name input";
    EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState);
  }
  ASSERT_TRUE(engine::ui::UiDriver::Tap("LeaderboardIcon"));
  leagues::ui::LeagueNameInput* input = league->NameInputShown();
  ASSERT_NE(input, nullptr);
  for (const char* name : {"", "   ", "Mr Bitchy", "Al", "Chef<b>"}) {
    SCOPED_TRACE(std::string("\"") + name + "\"");
    ASSERT_TRUE(engine::ui::UiDriver::SetInputText("PlayerNameField", name));
    ASSERT_TRUE(engine::ui::UiDriver::Tap("NameOkButton"));
    ASSERT_TRUE(StepUntil([input] { return input->IsErrorShown(); }, 600)) << "the name was not refused";
    EXPECT_EQ(league->DisplayName(), "");
    ASSERT_TRUE(engine::ui::UiDriver::Tap("NameErrorOkButton"));
    EXPECT_FALSE(input->IsErrorShown());
    EXPECT_TRUE(engine::ShownInHierarchy(input->nameEnterPopUp.get())) << "the entry is back";
  }
  ASSERT_TRUE(engine::ui::UiDriver::SetInputText("PlayerNameField", "  Chef Mira "));
  ASSERT_TRUE(engine::ui::UiDriver::Tap("NameOkButton"));
  ASSERT_TRUE(StepUntil([] { return !BoardRowsShown().empty(); }, 600)) << "the board did not follow the name";
  EXPECT_EQ(league->NameInputShown(), nullptr);
  EXPECT_EQ(league->DisplayName(), "Chef Mira");
  int ownRows = 0;
  for (const leagues::ui::BoardRow& row : BoardRowsShown())
    if (row.own) {
      ++ownRows;
      EXPECT_EQ(row.name, "Chef Mira");
    }
  EXPECT_EQ(ownRows, 1);
  Back();
  const leagues::LLEntry* own = OwnEntryOnTheBackEnd();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->displayName, "Chef Mira") << "the back end's board holds the name";

  ASSERT_TRUE(engine::ui::UiDriver::Tap("LeaderboardIcon"));
  ASSERT_TRUE(StepUntil([] { return !BoardRowsShown().empty(); }, 600));
  EXPECT_EQ(league->NameInputShown(), nullptr) << "a saved name is not asked again";
  Back();
  EXPECT_FALSE(league->IsPopupEnabled());
}

// The league with the player profile switched off (its record live, its
// kill switch on): the settings offer the league's own name entry.
class LeaguesWithTheProfileOff : public LeaguesWiringTest {
 protected:
  void BeforeTheProgramStarts() override {
    LeaguesWiringTest::BeforeTheProgramStarts();
    std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
    engine::JsonNode values;
    ASSERT_TRUE(engine::JsonNode::TryParse(std::string(std::istreambuf_iterator<char>(in), {}), values));
    const engine::JsonNode* authored = values.Find("TRV_PlayerProfile");
    ASSERT_NE(authored, nullptr);
    std::string record = authored->text();
    const std::string from = R"("runningStatus":false)";
    const size_t at = record.find(from);
    ASSERT_NE(at, std::string::npos) << record;
    record.replace(at, from.size(), R"("runningStatus":true)");
    ASSERT_NE(record.find(R"("killSwitch":true)"), std::string::npos) << record;
    platform::backend::remoteconfig::SetValue(server_->database(), "TRV_PlayerProfile", record);
  }
};

// The settings' edit-name button, shown while the league runs and the
// profile is off, opens the league's name input over the settings with the
// saved name in its field. The back key closes the input first, the
// settings staying; a name taken there is the league's and opens no board.
TEST_F(LeaguesWithTheProfileOff, TheSettingsEditNameButtonOpensTheLeagueNameInput) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek("Chef Ada");
  ASSERT_NE(league, nullptr);
  CloseTheZuzeIntroduction();
  ASSERT_TRUE(engine::ui::UiDriver::Tap("MapSettingsButton"));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("LeaderBoardEditButton"); }, 300))
      << "the settings offer no edit-name button";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("LeaderBoardEditButton"));
  leagues::ui::LeagueNameInput* input = league->NameInputShown();
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->Typed(), "Chef Ada") << "the saved name in its field";
  Back();
  EXPECT_EQ(league->NameInputShown(), nullptr) << "the back key closes the name input";
  EXPECT_TRUE(programtest::Shown("LeaderBoardEditButton")) << "and leaves the settings open";

  ASSERT_TRUE(engine::ui::UiDriver::Tap("LeaderBoardEditButton"));
  ASSERT_TRUE(engine::ui::UiDriver::SetInputText("PlayerNameField", "Chef Bo"));
  ASSERT_TRUE(engine::ui::UiDriver::Tap("NameOkButton"));
  ASSERT_TRUE(StepUntil([league] { return league->NameInputShown() == nullptr; }, 600));
  EXPECT_EQ(league->DisplayName(), "Chef Bo");
  StepUntil([] { return false; }, 30);
  EXPECT_TRUE(BoardRowsShown().empty()) << "a name saved in the settings opens no board";
  EXPECT_TRUE(programtest::Shown("LeaderBoardEditButton"));
  const leagues::LLEntry* own = OwnEntryOnTheBackEnd();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->displayName, "Chef Bo");
}

// The entry reward gives way to the board; with no league name yet the name
// input comes first, and the board once the name is taken.
TEST_F(LeaguesWiringTest, TheEntryRewardLeadsThroughTheNameInputToTheBoard) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek("");
  ASSERT_NE(league, nullptr);
  // Nine of the entry quest's ten stars, from three won league levels the
  // back end heard of; the popup shows while the fourth completes it.
  for (int i = 0; i < 3; ++i) {
    league->PostScoreToLeaderboard(3);
    ASSERT_TRUE(StepUntil([&] { return league->Pending().empty(); }, 600)) << "the post did not go";
  }
  league->OpenEntryscreenPopup();
  ASSERT_NE(EntryPopupShown(), nullptr);
  league->PostScoreToLeaderboard(3);
  ASSERT_TRUE(StepUntil([&] { return league->NameInputShown() != nullptr; }, 1200))
      << "the entry reward did not lead to the name input";
  EXPECT_TRUE(leagues::LeaguesService::IsEntryRewardPaid(league->leaderboardStatus().startTime, 1));
  EXPECT_EQ(EntryPopupShown(), nullptr);
  EXPECT_TRUE(BoardRowsShown().empty());
  ASSERT_TRUE(engine::ui::UiDriver::SetInputText("PlayerNameField", "Chef Noor"));
  ASSERT_TRUE(engine::ui::UiDriver::Tap("NameOkButton"));
  ASSERT_TRUE(StepUntil([] { return !BoardRowsShown().empty(); }, 600)) << "the board did not follow the name";
  Back();
  EXPECT_FALSE(league->IsPopupEnabled());
}

// A tap outside the entry popup's panel opens the league's information while
// the player has not seen it, and closes the popup once it has been seen; a
// tap on the panel does neither.
TEST_F(LeaguesWiringTest, TheEntryPopupsTapOutsideShowsTheInformationUntilSeenThenCloses) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek();
  ASSERT_NE(league, nullptr);
  CloseTheZuzeIntroduction();
  leagues::kQuestStarsKey.SetInt(4);
  Global::set_isLeaderboardInfoShowed(false);
  league->OpenEntryscreenPopup();
  ASSERT_NE(EntryPopupShown(), nullptr);
  const engine::Vector2 outside{6, 6};
  engine::Vector2 onPanel;
  ASSERT_TRUE(engine::ui::UiDriver::ScreenCenterOf("QuestText", onPanel));

  ASSERT_TRUE(engine::ui::UiDriver::TapAt(onPanel));
  EXPECT_EQ(league->InfoShown(), nullptr) << "a tap on the panel";
  ASSERT_TRUE(engine::ui::UiDriver::TapAt(outside));
  ASSERT_NE(league->InfoShown(), nullptr) << "the information was not seen: it opens";
  EXPECT_EQ(league->InfoShown()->Page(), 1);
  EXPECT_NE(EntryPopupShown(), nullptr);
  Back();
  EXPECT_EQ(league->InfoShown(), nullptr);
  ASSERT_NE(EntryPopupShown(), nullptr);
  EXPECT_TRUE(Global::isLeaderboardInfoShowed());

  ASSERT_TRUE(engine::ui::UiDriver::TapAt(onPanel));
  EXPECT_NE(EntryPopupShown(), nullptr) << "a tap on the panel";
  ASSERT_TRUE(engine::ui::UiDriver::TapAt(outside));
  EXPECT_EQ(EntryPopupShown(), nullptr) << "seen, the tap outside closes the popup";
  EXPECT_EQ(league->InfoShown(), nullptr);
  EXPECT_FALSE(league->IsPopupEnabled());
}

// The league's other openings tell why they cannot open offline, in the
// plain message the icon's tap shows: the main screen opened by itself, the
// entry popup's play button, the rewards button and the week's result's
// claim, whose panel closes and pays nothing; the result waits.
TEST_F(LeaguesWiringTest, TheLeaguesOtherOpeningsTellWhyTheyCannotOpen) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek();
  ASSERT_NE(league, nullptr);
  CloseTheZuzeIntroduction();
  leagues::kQuestStarsKey.SetInt(4);
  const auto offline = [] { engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable); };
  struct Case {
    const char* what;
    std::function<void()> online;   // what the player had open
    std::function<void()> offline;  // the opening that fails
    std::function<bool()> closed;   // what must not show
  };
  const Case cases[] = {
      {"the main screen by itself", [] {}, [league] { league->OpenMainScreenPopup(); },
       [] { return BoardRowsShown().empty(); }},
      {"the entry popup's play button", [league] { league->OpenEntryscreenPopup(); },
       [] { engine::ui::UiDriver::Tap("LeaguePlayButton"); }, [] { return EntryPopupShown() == nullptr; }},
      {"the rewards button", [league] { league->OpenEntryscreenPopup(); },
       [] { engine::ui::UiDriver::Tap("LeagueRewardsButton"); },
       [league] { return league->RewardScreenShown() == nullptr; }},
      {"the week's result's claim",
       [&] {
         AResultArrives(league, 2, 3, 2);
         ASSERT_TRUE(ResultPanelShown());
       },
       [] { engine::ui::UiDriver::Tap("ClaimButton"); }, [] { return !programtest::Shown("ClaimButton"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.online();
    const int gems = GameManagerWallet::TG();
    const int coins = GameManagerWallet::TC();
    offline();
    c.offline();
    StepUntil([] { return false; }, 5);
    leagues::ui::LeagueNoticePopup* notice = league->NoticeShown();
    ASSERT_NE(notice, nullptr) << "nothing told why";
    EXPECT_EQ(notice->kind(), leagues::ui::LeagueNotice::CannotOpen);
    EXPECT_EQ(notice->infoText->text(), Localization::Get("noInternetConnection"));
    EXPECT_TRUE(c.closed());
    EXPECT_EQ(GameManagerWallet::TG(), gems);
    EXPECT_EQ(GameManagerWallet::TC(), coins);
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    for (int i = 0; i < 3 && league->IsPopupEnabled(); ++i) Back();
    EXPECT_FALSE(league->IsPopupEnabled());
  }
  EXPECT_TRUE(league->PendingResult().has_value()) << "the result waits for its next turn";
}

// The rewards buttons of the main screen and the entry popup open what each
// league pays by place over them: at the tab of the player's own league,
// the card of the player's place marked; another tab shows its own league's
// table, unmarked. The back key closes only the reward screen.
TEST_F(LeaguesWiringTest, TheRewardsButtonsShowEachLeaguesRewardsByPlace) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek();
  ASSERT_NE(league, nullptr);
  PostPastTheEntryQuest({3, 3, 3, 3, 3, 3, 3, 3});
  const leagues::LLEntry* own =
      league->leaderboard() ? league->leaderboard()->GetUserEntry(league->OwnPlayerId()) : nullptr;
  ASSERT_NE(own, nullptr);
  const int place = own->position + 1;
  struct Case {
    const char* what;
    bool board;
  };
  for (const Case& c : {Case{"the main screen", true}, Case{"the entry popup", false}}) {
    SCOPED_TRACE(c.what);
    if (c.board) {
      league->OpenMainScreenPopup();
      ASSERT_TRUE(StepUntil([] { return !BoardRowsShown().empty(); }, 600));
    } else {
      league->OpenEntryscreenPopup();
      ASSERT_NE(EntryPopupShown(), nullptr);
    }
    ASSERT_TRUE(engine::ui::UiDriver::Tap("LeagueRewardsButton"));
    leagues::ui::LeagueRewardScreen* screen = league->RewardScreenShown();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->tab(), 1) << "the player's own league";
    for (size_t i = 0; i < screen->banners.size(); ++i) {
      EXPECT_EQ(engine::ShownInHierarchy(screen->banners[i].get()), i == 0) << "tab " << i + 1;
      EXPECT_EQ(screen->headers[i]->text(), Localization::Get("LL_LeagueName") + " " + std::to_string(i + 1));
    }
    const auto cardsShown = [screen] {
      std::vector<leagues::ui::LeagueRewardCard*> shown;
      for (const auto& card : screen->rewardCards)
        if (engine::ShownInHierarchy(card->gameObject())) shown.push_back(card.get());
      return shown;
    };
    std::vector<leagues::ui::LeagueRewardCard*> cards = cardsShown();
    ASSERT_EQ(cards.size(), 3u) << "one card a band of the first league";
    const char* headers[] = {"#1", "#2- #3", "#4- #10"};
    int marked = 0;
    for (size_t k = 0; k < cards.size(); ++k) {
      EXPECT_EQ(cards[k]->header->text(), headers[k]);
      const leagues::RewardBand& band = league->leagueRewardData().League1[k];
      EXPECT_EQ(cards[k]->gemCount->text(), std::to_string(band.Gems));
      EXPECT_EQ(cards[k]->coinCount->text(), std::to_string(band.Coins));
      if (engine::ShownInHierarchy(cards[k]->playerRewardIndicator.get())) {
        ++marked;
        EXPECT_TRUE(band.IsPlayerPosAvailable(place)) << "the marked card holds place " << place;
      }
    }
    EXPECT_EQ(marked, place <= 10 ? 1 : 0);

    ASSERT_TRUE(engine::ui::UiDriver::Tap("Tab_03"));
    EXPECT_EQ(screen->tab(), 3);
    cards = cardsShown();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->gemCount->text(), std::to_string(league->leagueRewardData().League3[0].Gems));
    for (leagues::ui::LeagueRewardCard* card : cards)
      EXPECT_FALSE(engine::ShownInHierarchy(card->playerRewardIndicator.get())) << "not the player's league";

    Back();
    EXPECT_EQ(league->RewardScreenShown(), nullptr) << "the back key closes the reward screen";
    EXPECT_TRUE(c.board ? !BoardRowsShown().empty() : EntryPopupShown() != nullptr) << "and only it";
    Back();
    EXPECT_FALSE(league->IsPopupEnabled());
  }
}

// The result panel, as the popup queue shows it on the city map.
class LeagueScreensShot : public programtest::EventViewsShot<LeaguesWiringTest> {
 protected:
  LeagueScreensShot() : EventViewsShot("leagues") {}
};

TEST_P(LeagueScreensShot, TheIconsPhases) {
  programtest::ReturningPastaPlayer(18, 19, 10);
  ASSERT_TRUE(OnTheCityMapWithTheWeek());
  leagues::LeaguesService* league = League();
  ASSERT_NE(league, nullptr);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("LeaderboardIcon"); }, 300));
  const int64_t now = LLUtilities::ServerDateTime::GetUnixStyleTime();
  IconWith(league, static_cast<int>(leagues::LeaderboardStatus::NextLeaderboardScheduled), now + 3 * 24 * 3'600'000LL);
  Shoot("icon-starts");
  IconWith(league, static_cast<int>(leagues::LeaderboardStatus::Stopped), 0);
  Shoot("icon-soon");
  PlayerExperience::set_PL(3);
  league->EnableIcon();
  Shoot("icon-locked");
}

// The icon's notices: the next week's announcement with its countdown,
// the counting of the places and the locked notice.
TEST_P(LeagueScreensShot, TheIconsNotices) {
  programtest::ReturningPastaPlayer(18, 19, 10);
  ASSERT_TRUE(OnTheCityMapWithTheWeek());
  leagues::LeaguesService* league = League();
  ASSERT_NE(league, nullptr);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("LeaderboardIcon"); }, 300));
  StepUntil(
      [] {
        if (programtest::Shown("ZuzePopup")) engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
        return false;
      },
      120, 1.0f / 30.0f);
  const int64_t now = LLUtilities::ServerDateTime::GetUnixStyleTime();
  constexpr int64_t kDay = 24 * 3'600'000LL;
  IconWith(league, static_cast<int>(leagues::LeaderboardStatus::NextLeaderboardScheduled), now + 2 * kDay,
           now + 9 * kDay);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("LeaderboardIcon"));
  ASSERT_NE(league->NoticeShown(), nullptr);
  Shoot("notice-announcement");
  Back();
  IconWith(league, static_cast<int>(leagues::LeaderboardStatus::CalculatingPositions), 0);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("LeaderboardIcon"));
  Shoot("notice-counting");
  Back();
  PlayerExperience::set_PL(3);
  league->EnableIcon();
  ASSERT_TRUE(engine::ui::UiDriver::Tap("LeaderboardIcon"));
  Shoot("notice-locked");
  ASSERT_TRUE(engine::ui::UiDriver::Tap("NoticeOkButton"));
  EXPECT_EQ(league->NoticeShown(), nullptr) << "its OK button closes it";
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("LeaderboardIcon"));
  ASSERT_NE(league->NoticeShown(), nullptr);
  Shoot("notice-offline");
  Back();
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_P(LeagueScreensShot, TheWeeksResultPanel) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek();
  ASSERT_NE(league, nullptr);
  leagues::PlayerToPromoteDemote result;
  result.playerId = league->OwnPlayerId();
  result.currentLeagueId = 2;
  result.nextLeagueId = 3;
  result.rank = 2;
  result.leagueStartTime = 1;
  engine::JsonNode gift = engine::JsonNode::Object();
  gift.Set("report", engine::JsonNode::Parse(engine::ToJson(result)));
  ASSERT_TRUE(league->ApplyLeagueRewardGift(gift.Dump()));
  ASSERT_TRUE(ResultPanelShown());
  Shoot("result");
  Back();
  EXPECT_FALSE(league->IsPopupEnabled()) << "the back key claims and closes it";
}

TEST_P(LeagueScreensShot, TheMainScreen) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek();
  ASSERT_NE(league, nullptr);
  PostPastTheEntryQuest({3, 3, 3, 3, 3, 3, 3, 3});  // up among the places that pay
  Get<contracts::Leagues>().OpenMainScreenPopup();
  ASSERT_TRUE(StepUntil([] { return !BoardRowsShown().empty(); }, 600));
  // The players' thumbnails in.
  StepUntil([league] { return league->playerImages().InFlight() == 0; }, 300);
  StepUntil([] { return false; }, 5);
  Shoot("board");
  ASSERT_TRUE(engine::ui::UiDriver::Tap("LeagueInfoButton"));
  Shoot("info-page1");
  ASSERT_TRUE(engine::ui::UiDriver::Tap("InfoNextButton"));
  Shoot("info-page2");
  Back();
  Back();
  EXPECT_FALSE(league->IsPopupEnabled());
}

TEST_P(LeagueScreensShot, TheEntryPopupOnTheLevelMap) {
  programtest::ReturningPastaPlayer(18, 19, 10);
  ASSERT_TRUE(OnTheCityMapWithTheWeek());
  leagues::kQuestStarsKey.SetInt(6);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("LeaderboardIcon"); }, 300));
  Shoot("hub");
  ToTheLevelMap();
  ASSERT_TRUE(StepUntil([] { return EntryPopupShown() != nullptr; }, 900));
  StepUntil([] { return false; }, 200);  // the bar filled
  Shoot("entry");
  ASSERT_TRUE(engine::ui::UiDriver::Tap("LeagueInfoButton"));
  Shoot("entry-info");
  Back();
  Back();
  EXPECT_EQ(EntryPopupShown(), nullptr);
}

// The name input in the board's place, its error panel, and the reward
// screen over the board.
TEST_P(LeagueScreensShot, TheNameInputAndTheRewardScreen) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek("");
  ASSERT_NE(league, nullptr);
  CloseTheZuzeIntroduction();
  PostPastTheEntryQuest({3, 3, 3, 3, 3, 3, 3, 3});
  league->OpenMainScreenPopup();
  ASSERT_NE(league->NameInputShown(), nullptr);
  Shoot("name-input-empty");
  ASSERT_TRUE(engine::ui::UiDriver::SetInputText("PlayerNameField", "Chef Mira"));
  Shoot("name-input");
  ASSERT_TRUE(engine::ui::UiDriver::SetInputText("PlayerNameField", ""));
  ASSERT_TRUE(engine::ui::UiDriver::Tap("NameOkButton"));
  Shoot("name-error");
  ASSERT_TRUE(engine::ui::UiDriver::Tap("NameErrorOkButton"));
  ASSERT_TRUE(engine::ui::UiDriver::SetInputText("PlayerNameField", "Chef Mira"));
  ASSERT_TRUE(engine::ui::UiDriver::Tap("NameOkButton"));
  ASSERT_TRUE(StepUntil([] { return !BoardRowsShown().empty(); }, 600));
  StepUntil([league] { return league->playerImages().InFlight() == 0; }, 300);
  Shoot("board-named");
  ASSERT_TRUE(engine::ui::UiDriver::Tap("LeagueRewardsButton"));
  ASSERT_NE(league->RewardScreenShown(), nullptr);
  Shoot("rewards");
  ASSERT_TRUE(engine::ui::UiDriver::Tap("Tab_05"));
  Shoot("rewards-top-league");
  Back();
  // Offline, the message of why stands over the board.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("LeagueRewardsButton"));
  ASSERT_NE(league->NoticeShown(), nullptr);
  Shoot("board-offline");
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  Back();
  Back();
  EXPECT_FALSE(league->IsPopupEnabled());
}

TEST_P(LeagueScreensShot, TheLeagueLevelsResult) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek();
  ASSERT_NE(league, nullptr);
  leagues::kQuestStarsKey.SetInt(10);
  league->SetSelectedLeaderboardLevel(18);
  autoplay::PlayOptions play;
  play.frameSeconds = 0.125f;
  // The league's goal popup, once, as the level starts.
  bool goalShot = false;
  play.frame = [&](float& stepped) {
    stepped = play.frameSeconds;
    PacedStep(stepped);
    for (auto* goal : engine::FindObjectsOfType<leagues::ui::LeagueLevelGoalPopup>(true))
      if (goal->IsShown() && !goalShot) {
        goalShot = true;
        Shoot("goal");
      }
    return true;
  };
  ASSERT_TRUE(autoplay::PlayLevel({false, 19}, play).won());
  EXPECT_TRUE(goalShot);
  StepUntil([] { return !MenuSystem::isBackDisabled && Get<contracts::Leagues>().starCount() > 0; }, 600);
  StepUntil([] { return false; }, 120);
  Shoot("level-result");
}

TEST_P(LeagueScreensShot, TheLeagueLevelsExtraTimeOfferAndItsQuitConfirmation) {
  leagues::LeaguesService* league = AReturningPastaPlayersWeek();
  ASSERT_NE(league, nullptr);
  leagues::kQuestStarsKey.SetInt(10);
  league->SetSelectedLeaderboardLevel(18);
  autoplay::PlayOptions play;
  play.frameSeconds = 0.125f;
  play.onStarted = [] { LevelData::levelTarget[2] = 1'000'000; };
  bool offerShot = false, quitShot = false;
  play.frame = [&](float& stepped) {
    stepped = play.frameSeconds;
    PacedStep(stepped);
    contracts::Leagues& leagues = Get<contracts::Leagues>();
    if (!offerShot && engine::ShownInHierarchy(leagues.ExtraTimeboosterPopup())) {
      offerShot = true;
      Shoot("extratime");
    }
    if (!quitShot && engine::ShownInHierarchy(leagues.QuitPopup())) {
      quitShot = true;
      Shoot("extratime-quit");
    }
    return true;
  };
  ASSERT_TRUE(autoplay::PlayLevel({false, 19}, play).won());
  EXPECT_TRUE(offerShot);
  EXPECT_TRUE(quitShot);
}

INSTANTIATE_TEST_SUITE_P(Screens, LeagueScreensShot, programtest::kEventShotSizes, programtest::EventShotName);

}  // namespace
