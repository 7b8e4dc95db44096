// The league main screen's rows: the bucket's order and places, the player's
// own row, the promotion and demotion marks, the window of rows kept round
// the player, and the league countdown's three forms.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "events/leagues/LeagueRecords.h"
#include "events/leagues/ui/LeagueBoard.h"
#include "events/leagues/ui/LeagueRewardScreen.h"
#include "support/EngineTest.h"

namespace {

using leagues::LLEntry;
using leagues::LLObject;
using leagues::PlayerPositionState;
using leagues::ui::BoardRow;

LLEntry Entry(int position, const std::string& id, const std::string& name, int score, PlayerPositionState zone) {
  LLEntry e;
  e.position = position;
  e.playerId = id;
  e.displayName = name;
  e.score = score;
  e.playerPositionState = zone;
  return e;
}

TEST(LeagueBoardTest, RowsFollowTheBucketWithTheOwnRowAndZonesMarked) {
  LLObject bucket;
  bucket.leaderboard = {
      Entry(0, "A1", "Mira", 30, PlayerPositionState::Up),
      Entry(1, "ME", "<b>Chef</b>", 21, PlayerPositionState::Up),
      Entry(2, "B2", "Tomas", 12, PlayerPositionState::None),
      Entry(3, "C3", "", 0, PlayerPositionState::Down),
  };
  struct Case {
    const char* own;
    std::vector<BoardRow> rows;
  };
  const Case cases[] = {
      {"ME",
       {{1, "Mira", 30, false, PlayerPositionState::Up},
        {2, "<b>Chef</b>", 21, true, PlayerPositionState::Up},
        {3, "Tomas", 12, false, PlayerPositionState::None},
        {4, "", 0, false, PlayerPositionState::Down}}},
      // Not (yet) in the bucket, or no id at all: no row is the player's.
      {"ZZ",
       {{1, "Mira", 30, false, PlayerPositionState::Up},
        {2, "<b>Chef</b>", 21, false, PlayerPositionState::Up},
        {3, "Tomas", 12, false, PlayerPositionState::None},
        {4, "", 0, false, PlayerPositionState::Down}}},
  };
  for (const Case& c : cases) EXPECT_EQ(leagues::ui::BoardRowsOf(bucket, c.own), c.rows) << c.own;

  LLObject nameless = bucket;
  nameless.leaderboard[2].playerId.clear();
  for (const BoardRow& row : leagues::ui::BoardRowsOf(nameless, "")) EXPECT_FALSE(row.own) << row.rank;
  EXPECT_TRUE(leagues::ui::BoardRowsOf(LLObject{}, "ME").empty());
}

TEST(LeagueBoardTest, WindowKeepsThePlayerInViewInsideTheList) {
  struct Case {
    int count, own, visible, first;
  };
  const Case cases[] = {
      {5, 4, 8, 0},                     // all rows fit
      {30, -1, 8, 0},                   // no own row: from the top
      {30, 0, 8, 0},                    // near the top
      {30, 3, 8, 0},   {30, 12, 8, 8},  // centred
      {30, 27, 8, 22},                  // near the end: the last rows fill the window
      {30, 29, 8, 22}, {8, 7, 8, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(leagues::ui::BoardWindowStart(c.count, c.own, c.visible), c.first) << c.count << " " << c.own;
}

TEST(LeagueBoardTest, CountdownForms) {
  constexpr int64_t s = 1000, m = 60 * s, h = 60 * m, d = 24 * h;
  struct Case {
    int64_t left;
    const char* text;
  };
  const Case cases[] = {
      {0, "00m:00s"},
      {-5 * s, "00m:00s"},  // past the end
      {59 * m + 59 * s, "59m:59s"},
      {h, "01h:00m"},
      {23 * h + 59 * m + 59 * s, "23h:59m"},
      {d, "01d:00h"},
      {6 * d + 5 * h + 30 * m, "06d:05h"},
      {12 * d, "12d:00h"},
  };
  for (const Case& c : cases) EXPECT_EQ(leagues::ui::LeagueCountdown(c.left), c.text) << c.left;
}

// Each row's reward is the band of its place in the player's league, the
// band the week's result pays; a place no band holds has none.
TEST(LeagueBoardTest, EachRowCarriesThePlacesRewardOfThePlayersLeague) {
  leagues::LeagueRewardData rewards;
  rewards.League2 = {{1, 1, 50, 0}, {2, 3, 0, 1000}, {4, 10, 50, 1000}};
  LLObject bucket;
  for (int place = 0; place < 12; ++place)
    bucket.leaderboard.push_back(Entry(place, "P" + std::to_string(place), "", 12 - place, PlayerPositionState::None));
  struct Case {
    int leagueId;
    int rank;
    bool rewarded;
    int gems;
    int coins;
  };
  const Case cases[] = {
      {2, 1, true, 50, 0}, {2, 3, true, 0, 1000}, {2, 10, true, 50, 1000}, {2, 11, false, 0, 0},  // past the last band
      {1, 1, false, 0, 0},  // a league whose table has no bands
  };
  for (const Case& c : cases) {
    const std::vector<BoardRow> rows = leagues::ui::BoardRowsOf(bucket, "P0", &rewards, c.leagueId);
    const BoardRow& row = rows[static_cast<size_t>(c.rank - 1)];
    EXPECT_EQ(row.rank, c.rank);
    EXPECT_EQ(row.rewarded, c.rewarded) << "league " << c.leagueId << " place " << c.rank;
    EXPECT_EQ(row.gems, c.gems) << "league " << c.leagueId << " place " << c.rank;
    EXPECT_EQ(row.coins, c.coins) << "league " << c.leagueId << " place " << c.rank;
  }
}

// The reward screen's card of a band: its places as "#1" or "#4- #10", the
// two amounts or the single one (coins when it pays coins, else gems), and
// the player's marker only for the player's place in the player's own league.
TEST(LeagueBoardTest, RewardCardsShowTheirPlacesTheirRewardAndThePlayersMarker) {
  struct Case {
    leagues::RewardBand band;
    bool currentLeague;
    int playerPlace;
    std::string header;
    bool both;
    bool singleIsCoin;
    bool marker;
  };
  const Case cases[] = {
      {{1, 1, 20, 500}, true, 1, "#1", true, false, true},
      {{2, 3, 15, 300}, true, 3, "#2- #3", true, false, true},
      {{4, 10, 5, 150}, true, 3, "#4- #10", true, false, false},   // the player's place is in another band
      {{4, 10, 5, 150}, false, 4, "#4- #10", true, false, false},  // another league's tab
      {{1, 1, 50, 0}, true, 0, "#1", false, false, false},         // no place known
      {{2, 3, 0, 1000}, true, 2, "#2- #3", false, true, true},
      {{11, 20, 0, 0}, false, 15, "#11- #20", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header + " place " + std::to_string(c.playerPlace));
    const leagues::ui::RewardCardView card = leagues::ui::RewardCardOf(c.band, c.currentLeague, c.playerPlace);
    EXPECT_EQ(card.header, c.header);
    EXPECT_EQ(card.both, c.both);
    EXPECT_EQ(card.singleIsCoin, c.singleIsCoin);
    EXPECT_EQ(card.playerMarker, c.marker);
    EXPECT_EQ(card.gems, c.band.Gems);
    EXPECT_EQ(card.coins, c.band.Coins);
  }
}

class LeagueBoardRowTest : public testing_support::EngineTest {};

// A band of gems alone shows the gems, one of coins alone the coins, one of
// both the two; a row reused for a place without a reward shows none.
TEST_F(LeagueBoardRowTest, ThePlacesRewardShowsItsGemsItsCoinsOrBoth) {
  engine::GameObject* plate = engine::GameObject::Create("Row_1");
  auto* row = plate->AddComponent<leagues::ui::LeagueBoardRow>();
  row->gemCount = engine::GameObject::Create("GemReward", plate->transform())->AddComponent<engine::ui::Text>();
  row->coinCount = engine::GameObject::Create("CoinReward", plate->transform())->AddComponent<engine::ui::Text>();
  struct Case {
    const char* what;
    bool rewarded;
    int gems;
    int coins;
    bool gemsShown;
    bool coinsShown;
  };
  const Case cases[] = {
      {"50 gems and no coins", true, 50, 0, true, false},
      {"no gems and 1000 coins", true, 0, 1000, false, true},
      {"50 gems and 1000 coins", true, 50, 1000, true, true},
      {"a place without a reward", false, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    BoardRow shown{4, "Mira", 9, false, PlayerPositionState::None, c.rewarded, c.gems, c.coins};
    row->Configure(shown);
    EXPECT_EQ(row->gemCount->gameObject()->activeSelf(), c.gemsShown) << c.what;
    EXPECT_EQ(row->coinCount->gameObject()->activeSelf(), c.coinsShown) << c.what;
    if (c.gemsShown) {
      EXPECT_EQ(row->gemCount->text(), std::to_string(c.gems)) << c.what;
    }
    if (c.coinsShown) {
      EXPECT_EQ(row->coinCount->text(), std::to_string(c.coins)) << c.what;
    }
  }
}

}  // namespace
