// A new player's name from the name entry to the weekly league's board, with
// the local back end serving both the profile and the league switched on: a
// name chosen while the back end is down is saved on the device and waits
// unsynced; with the back end up again, the city map's resync at the next
// start sends it, the back end's leagues module stores it once (read from its
// own table), the board shows it on the player's own row, and a restart
// keeps the name, the avatar and the sync without sending the name again.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "contracts/Social.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Paths.h"
#include "events/leagues/LeagueKeys.h"
#include "events/leagues/LeaguesService.h"
#include "events/leagues/ui/LeagueBoard.h"
#include "events/profile/ProfileHandlers.h"
#include "events/profile/ProfileService.h"
#include "platform/backend/Backend.h"
#include "platform/backend/Database.h"
#include "platform/backend/modules/Modules.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/ProgramInProcess.h"
#include "program/ProgramOverRestarts.h"

namespace {

using contracts::Get;
using events::profile::NameRefusal;
using events::profile::ProfileService;

constexpr const char* kProfileOn =
    R"({"runningStatus":false,"experimentData":{"killSwitch":false,"assetBundleVersion":"V_1.0",)"
    R"("avatarDataVersion":"V_1.0","defaultAvatarInfo":{"defaultId":"chef0001","defaultName":"Guest123"}}})";

class PlayerProfileLeagueJourneyTest : public programtest::ProgramOverRestartsTest {
 protected:
  PlayerProfileLeagueJourneyTest() : ProgramOverRestartsTest("profile-league", "ProfileLeague#1") {}

  void BeforeTheFirstRun(platform::backend::Backend& backend) override {
    platform::backend::remoteconfig::SetValue(backend.database(), "TRV_PlayerProfile", kProfileOn);
    // The authored league record switched on, as the live-ops team would publish it.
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
    platform::backend::remoteconfig::SetValue(backend.database(), "TRV_Leaderboard", record);
    WatchTheStoredNames(backend);
  }

  // Each name the leagues module writes to a player's record, kept in a
  // table of the test's own beside the module's.
  static void WatchTheStoredNames(platform::backend::Backend& backend) {
    backend.database().Run([](platform::backend::Database::Statements& sql) {
      sql.Execute("CREATE TABLE IF NOT EXISTS names_stored (player TEXT, name TEXT)");
      sql.Execute(
          "CREATE TRIGGER IF NOT EXISTS name_stored AFTER UPDATE OF display_name ON league_players "
          "BEGIN INSERT INTO names_stored VALUES (NEW.player, NEW.display_name); END");
      return true;
    });
  }
  std::vector<std::string> NamesStoredFor(const std::string& player) {
    std::vector<std::string> names;
    server_->database().Run([&](platform::backend::Database::Statements& sql) {
      for (const auto& row : sql.Execute("SELECT name FROM names_stored WHERE player = ?1", {player}))
        names.push_back(std::get<std::string>(row[0]));
      return true;
    });
    return names;
  }
  // The player's name on the back end's record and on its own bucket row.
  std::pair<std::string, std::string> NameOnTheBackEnd(const std::string& player) {
    std::pair<std::string, std::string> names;
    server_->database().Run([&](platform::backend::Database::Statements& sql) {
      const auto record = sql.Execute("SELECT display_name FROM league_players WHERE player = ?1", {player});
      if (!record.empty()) names.first = std::get<std::string>(record[0][0]);
      const auto entry = sql.Execute("SELECT display_name FROM league_entries WHERE player = ?1 AND bot = 0", {player});
      if (entry.size() == 1) names.second = std::get<std::string>(entry[0][0]);
      return true;
    });
    return names;
  }

  // The back end down, as a player on a train meets it, then up again on
  // its data and its address.
  void TheBackEndGoesDown() { server_.reset(); }
  void TheBackEndComesBack() {
    server_ = std::make_unique<platform::backend::Backend>(
        platform::backend::BackendSettings{.contentRoot = data_.path(),
                                           .dataFolder = data_.path() + "/backend",
                                           .modules = platform::backend::Modules({.clock = clock_})});
    ASSERT_GT(server_->Start(platform::backend::Backend::kKeptPort), 0) << server_->lastError();
  }

  static leagues::LeaguesService* League() {
    return dynamic_cast<leagues::LeaguesService*>(&Get<contracts::Leagues>());
  }
  bool OnTheMapWithProfileAndWeek() {
    return OnTheCityMap([] {
      return !events::profile::PlayerProfileFirebaseDataHandler::Current().killSwitch &&
             Get<contracts::Leagues>().IsRunning();
    });
  }
  // The rows the shown board holds.
  static std::vector<leagues::ui::BoardRow> BoardRowsShown() {
    std::vector<leagues::ui::BoardRow> rows;
    for (leagues::ui::LeagueBoard* board : engine::FindObjectsOfType<leagues::ui::LeagueBoard>(true)) {
      if (!board->IsShown()) continue;
      for (const auto& row : board->rows)
        if (row.get() && row->gameObject()->activeSelf()) rows.push_back(row->shown);
    }
    return rows;
  }
  // The board opened; the name on the player's own row (empty: no own row).
  std::string OwnRowsName() {
    Get<contracts::Leagues>().OpenMainScreenPopup();
    if (!StepUntil([] { return !BoardRowsShown().empty(); }, 600)) return {};
    std::string name;
    int own = 0;
    for (const leagues::ui::BoardRow& row : BoardRowsShown())
      if (row.own) {
        ++own;
        name = row.name;
      }
    EXPECT_EQ(own, 1) << "the player's own row, marked once";
    return name;
  }
};

TEST_F(PlayerProfileLeagueJourneyTest, ANameChosenWhileTheBackEndIsDownReachesTheBoardOnceAndSurvivesARestart) {
  programtest::ReturningPastaPlayer(18, 19, 10);
  ASSERT_TRUE(OnTheMapWithProfileAndWeek()) << "the served records did not reach the profile and the league";
  leagues::LeaguesService* league = League();
  ASSERT_NE(league, nullptr);
  const std::string player = league->OwnPlayerId();
  ASSERT_FALSE(player.empty());
  // Past the week's entry quest, so the board lists the player.
  leagues::kQuestStarsKey.SetInt(10);
  league->PostScoreToLeaderboard(3);
  ASSERT_TRUE(StepUntil([&] { return league->Pending().empty(); }, 600)) << "the post did not go";
  contracts::Social& social = Get<contracts::Social>();
  ASSERT_TRUE(social.isNameSyncedToLB()) << "a new profile has nothing to sync";

  // The name and avatar chosen with the back end down: saved, not synced.
  TheBackEndGoesDown();
  events::profile::PlayerProfileManager& profile = ProfileService::Manager();
  std::optional<bool> answered;
  ASSERT_EQ(profile.SubmitName("Ada Chef", [&](bool ok) { answered = ok; }), NameRefusal::None);
  ASSERT_TRUE(StepUntil([&] { return answered.has_value(); }, 900)) << "the league call never answered";
  EXPECT_FALSE(*answered);
  profile.ProgressionHandler().SetCurrentAvatar("chef0002");
  profile.ProgressionHandler().SaveData(true);
  EXPECT_EQ(social.currentPlayerName(), "Ada Chef");
  EXPECT_FALSE(social.isNameSyncedToLB());

  // The next start of the city map, with the back end up, resyncs the name.
  TheBackEndComesBack();
  ASSERT_TRUE(NamesStoredFor(player).empty()) << "nothing reached the back end while it was down";
  RestartLater(60);
  ASSERT_TRUE(OnTheMapWithProfileAndWeek());
  contracts::Social& online = Get<contracts::Social>();
  ASSERT_TRUE(StepUntil([&] { return online.isNameSyncedToLB(); }, 900)) << "the city map's resync sent nothing";
  StepUntil([] { return false; }, 120);
  EXPECT_EQ(NamesStoredFor(player), std::vector<std::string>{"Ada Chef"}) << "the leagues module stores it once";
  EXPECT_EQ(NameOnTheBackEnd(player), std::make_pair(std::string("Ada Chef"), std::string("Ada Chef")));
  EXPECT_EQ(OwnRowsName(), "Ada Chef");

  // A restart keeps the name, the avatar and the sync; the map sends nothing again.
  RestartLater(60);
  ASSERT_TRUE(OnTheMapWithProfileAndWeek());
  contracts::Social& again = Get<contracts::Social>();
  EXPECT_EQ(again.currentPlayerName(), "Ada Chef");
  EXPECT_EQ(again.currentAvatarSelected(), "chef0002");
  EXPECT_TRUE(again.isNameSyncedToLB());
  EXPECT_EQ(OwnRowsName(), "Ada Chef");
  EXPECT_EQ(NamesStoredFor(player), std::vector<std::string>{"Ada Chef"}) << "the name was sent again";
}

}  // namespace
