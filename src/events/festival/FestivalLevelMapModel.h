#pragma once
// What the festival street's level map shows and does for the selected
// phase: fifteen level cards (number, tick, glow and button sprite of the
// next level, the free and golden reward lists, the golden reward's lock,
// claim and claimed marks), quick play, claim-all and get-key, the golden
// fridge's counter, where the scroll snaps and where the truck goes; the
// answer to a level button, to quick play and to the claims.
//
// Only the next uncompleted level of a phase can be played. Without the
// pass only in the running phase outside its cool-down hour; with it in
// any phase and during the cool-down hour.
//
// The claims are the festival's (FestivalClaims): a card's claim button
// takes the level's golden list, claim-all what the phase still owes; each
// saves its marks before it pays, so a game killed in between pays it once.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "events/festival/FestivalMainScreenModel.h"
#include "events/festival/FestivalRecords.h"
#include "events/festival/FestivalScreenFacts.h"

namespace events::festival {

// levelBtnSprites: the active level's button, a level not yet done, a completed level.
enum class LevelButtonSprite { Active = 0, NotDone = 1, Completed = 2 };

struct LevelCardView {
  int levelNo = 1;  // as the player sees it, from 1
  // Each list sorted by reward type (stable); a group shows only when its list is not empty.
  std::vector<RewardData> blue;
  std::vector<RewardData> golden;
  bool goldenLock = false;
  bool claimButton = false;
  bool claimed = false;
  bool completedTick = false;
  bool glow = false;
  LevelButtonSprite sprite = LevelButtonSprite::NotDone;
};

// Where the truck stands once the map is drawn.
struct TruckPlacement {
  enum class Move {
    // No level left to play: the truck stays as it was drawn (hidden on every card).
    None,
    // On card `from`, where it already stands.
    Stand,
    // From card `from` (the level it stood at) to card `to` (the next level),
    // after which `to` is saved as its place.
    Teleport,
  };
  Move move = Move::None;
  int from = 0;
  int to = 0;
};

struct LevelMapView {
  int phase = 0;
  bool claimAll = false;
  bool getKey = false;
  // The next level to play, 0-based; none when every level is done.
  std::optional<int> activeLevel;
  std::array<LevelCardView, kEventTotalLevel> cards;
  bool quickPlay = false;
  std::string quickPlayText = "0";
  // Levels done in all phases, "n/60", and the gauge's target fill 0 to 1.
  std::string levelCounter;
  double fridgeTarget = 0;
  // The card the row scrolls to when drawn: the next level's, else the first.
  int snapCard = 0;
  TruckPlacement truck;
};

// What a claim took: the rewards handed out and shown in the reward popup.
struct RewardClaim {
  std::vector<RewardData> rewards;
  // The claim_free / claim_golden / claim_total popup report's type by the
  // sources of `rewards` (empty when nothing was taken).
  std::string popupType;
  // Claim-all: what was taken from the free and from the golden lists.
  std::vector<RewardData> blueTaken;
  std::vector<RewardData> goldenTaken;
  bool Empty() const { return rewards.empty(); }
};

class FestivalLevelMapModel {
 public:
  FestivalLevelMapModel() = delete;

  static constexpr int kAllLevels = kEventTotalPhases * kEventTotalLevel;

  static LevelMapView View(const FestivalScreenFacts& facts, const RvfPhaseRewardData& table, int phase);
  // The list sorted by reward type, equal types in their order.
  static std::vector<RewardData> SortedByType(std::vector<RewardData> rewards);
  // The card the tutorial's "to the end of the map" trigger scrolls to.
  static int EndOfMapCard(int trigger) { return trigger >= 1 ? kEventTotalLevel - 1 : 0; }

  // A level button, `level` 0-based.
  static ScreenTap LevelTapped(const FestivalScreenFacts& facts, int phase, int level);
  static ScreenTap QuickPlayTapped(const FestivalScreenFacts& facts, int phase);
  // Get-key: the purchase while the event runs, else back to the city map.
  static ScreenTap GetKeyTapped(const FestivalScreenFacts& facts);

  // The claim buttons as played: nothing but back to the city map while the
  // event does not run; otherwise the festival claims them from the saved
  // progress (marks saved, then paid) and hands what it paid to `handOut`,
  // which opens the reward popup; nothing claimed calls no `handOut`.
  using HandOut = std::function<void(const RewardClaim&)>;
  static ScreenTap ClaimLevel(const FestivalScreenFacts& facts, const RvfPhaseRewardData& table, int phase, int level,
                              const HandOut& handOut);
  static ScreenTap ClaimAll(const FestivalScreenFacts& facts, const RvfPhaseRewardData& table, int phase,
                            const HandOut& handOut);
};

}  // namespace events::festival
