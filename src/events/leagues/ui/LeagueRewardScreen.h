#pragma once
// The league's reward screen: what each league pays by final place. One tab
// a league (its name, a banner on the player's own league); the chosen
// tab's table shows as cards, one a band of places ("#1", "#2- #3", "#4-
// #10") with the gems and coins it pays, the card of the player's place
// marked on the tab of the player's own league. It opens over the main
// screen and the entry popup from their rewards button; its cross and the
// back key close it. It pays nothing: the week's reward is paid by the
// result panel from the back end's report. The leagues' one object fills
// it; it is made from its template once per scene, on its first opening.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/leagues/LeagueRecords.h"

namespace leagues::ui {

// The template's name.
inline constexpr std::string_view kRewardScreenName = "LeaderboardRewardScreen";
// The tabs (one a league) and the card slots.
inline constexpr int kRewardTabs = 5;
inline constexpr int kRewardCardSlots = 4;

// What one card shows of a band.
struct RewardCardView {
  std::string header;  // "#1", "#4- #10"
  int gems = 0;
  int coins = 0;
  // Both amounts, else the one of the single reward (coins when it has
  // coins, else gems).
  bool both = false;
  bool singleIsCoin = false;
  // The band holds the player's place in the player's own league.
  bool playerMarker = false;
};
// playerPlace: the player's place, 1-based (0: none).
RewardCardView RewardCardOf(const RewardBand& band, bool isCurrentLeague, int playerPlace);

class LeagueRewardCard : public engine::Behaviour {
  TRV_COMPONENT(LeagueRewardCard, "Corvane.TRV.LeaguesLeaderboard.UI.LeaderboardRewardCard")

 public:
  engine::Ref<engine::ui::Text> header;
  engine::Ref<engine::ui::Text> gemCount;
  engine::Ref<engine::ui::Text> coinCount;
  engine::Ref<engine::ui::Text> gemSingleCount;
  engine::Ref<engine::ui::Image> singleRewardImage;
  engine::Ref<engine::GameObject> singleReward;
  engine::Ref<engine::GameObject> multipleParent;
  engine::Ref<engine::GameObject> playerRewardIndicator;
  RewardCardView shown;

  void SetRewardCard(const RewardCardView& card);
  void DisableCard();
};

class LeagueRewardScreen : public engine::Behaviour {
  TRV_COMPONENT(LeagueRewardScreen, "Corvane.TRV.LeaguesLeaderboard.UI.LeaderboardRewardScreen")

 public:
  // One a league tab, in league order.
  std::vector<engine::Ref<engine::ui::Image>> buttons;
  std::vector<engine::Ref<engine::ui::Text>> headers;
  std::vector<engine::Ref<engine::GameObject>> banners;
  std::vector<engine::Ref<LeagueRewardCard>> rewardCards;

  // The tabs: one name a league (tabs beyond them hidden), the banner on
  // the tab `playerTab` (0-based; none when outside).
  void SetTabs(const std::vector<std::string>& names, int playerTab);
  // The cards of `tab` (1-based): slot k shows card k, slots beyond the
  // cards are hidden; the tab stands out from the others.
  void SetCards(int tab, const std::vector<RewardCardView>& cards);
  int tab() const { return tab_; }
  bool IsShown() const;
  void Show();
  void Hide();
  // A tab's tap: its league's table.
  void SelectTab(int tab);
  // The cross.
  void Close();

 private:
  int tab_ = 0;
  // Where the template placed each slot.
  std::vector<float> slotX_;
};

}  // namespace leagues::ui
