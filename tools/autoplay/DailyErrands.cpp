#include "autoplay/DailyErrands.h"

#include <chrono>

#include "autoplay/Journey.h"
#include "autoplay/WallSeconds.h"
#include "contracts/Contract.h"
#include "contracts/DailyReward.h"
#include "engine/core/GameObject.h"
#include "progression/dailyquests/manager/DailyQuestManager.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace autoplay {

namespace {

// Game seconds the quests screen may stay open without the awaited claim
// button before the quest is given up on for the run.
constexpr float kClaimButtonWaitSeconds = 10.0f;

// Wall seconds the quests' lesson may take on the quests screen (its steps
// time out on the wall clock) before the screen is left all the same.
constexpr double kLessonWallSeconds = 40.0;

bool Up(const char* name) {
  engine::GameObject* go = engine::GameObject::Find(name);
  return go && go->activeInHierarchy();
}

// The tappable whose path ends in "/<name>" (or is the name).
const Tappable* Button(const std::vector<Tappable>& shown, const std::string& name) {
  for (const Tappable& t : shown) {
    const std::string& p = t.path;
    if (p == name || (p.size() > name.size() && p.compare(p.size() - name.size(), name.size(), name) == 0 &&
                      p[p.size() - name.size() - 1] == '/'))
      return &t;
  }
  return nullptr;
}

int Wallet() { return GameManagerWallet::TC(); }
int Gems() { return GameManagerWallet::TG(); }
std::string Coins(int before, int after) { return "coins " + std::to_string(before) + " -> " + std::to_string(after); }

// The day's quest shown in row N: its slot of the day, else its place in the list.
int RowOf(const dailyquests::DailyQuest& quest, size_t index) {
  return quest.m_iQuestID >= 1 && quest.m_iQuestID <= 3 ? quest.m_iQuestID : static_cast<int>(index) + 1;
}

}  // namespace

std::optional<RewardChoice> ParseRewardChoice(std::string_view text) {
  if (text == "claim") return RewardChoice::Claim;
  if (text == "double") return RewardChoice::Double;
  return std::nullopt;
}

bool DailyErrands::StillWaiting(std::optional<float>& missingSince, float now) {
  if (!missingSince) missingSince = now;
  return now - *missingSince < kCoveredSeconds;
}

bool DailyErrands::QuestToClaim() {
  for (const dailyquests::DailyQuest& q : dailyquests::DailyQuestManager::list_DailyQuest)
    if (q.m_bIsCompleted && !q.m_bIsClaimed) return true;
  return false;
}

bool DailyErrands::Look(const std::vector<Tappable>& shown, float now, const Tap& tap, const Print& print) {
  return LookAtReward(shown, now, tap, print) || LookAtQuests(shown, now, tap, print);
}

bool DailyErrands::LookAtReward(const std::vector<Tappable>& shown, float now, const Tap& tap, const Print& print) {
  const bool up = Up("DailyRewardPopup");
  if (rewardDone_) {
    // Paid: a popup that stays is closed as a player closes it.
    if (!up) return false;
    const Tappable* close = Button(shown, "DailyRewardCloseButton");
    if (!close) return StillWaiting(rewardButtonMissingSince_, now);
    rewardButtonMissingSince_.reset();
    if (now - rewardClosedAt_ >= kRetapSeconds) {
      tap(*close);
      rewardClosedAt_ = now;
    }
    return true;
  }
  if (!rewardTappedAt_) {
    // The city map said the reward will show: the popup is waited for a
    // moment, so the journey does not tap on under it.
    if (!up && Global::isShowingDailyReward) {
      if (!rewardAnnouncedAt_) rewardAnnouncedAt_ = now;
      return now - *rewardAnnouncedAt_ < kPopupWaitSeconds;
    }
    if (!up) return false;
    const Tappable* button =
        Button(shown, choice_ == RewardChoice::Double ? "DailyRewardDoubleButton" : "DailyRewardClaimButton");
    // The popup is up and its buttons still on their way in, or another
    // popup covers them.
    if (!button) return StillWaiting(rewardButtonMissingSince_, now);
    rewardButtonMissingSince_.reset();
    rewardDay_ = contracts::Get<contracts::DailyReward>().userCurrentDayInGame();
    rewardCoinsBefore_ = Wallet();
    rewardGemsBefore_ = Gems();
    tap(*button);
    rewardTappedAt_ = now;
    rewardTappedWall_ = WallSeconds();
    return true;
  }
  const int coins = Wallet();
  // A day may pay gems (or gems only).
  const bool paid = coins != rewardCoinsBefore_ || Gems() != rewardGemsBefore_;
  if (!paid && WallSeconds() - rewardTappedWall_ < kPaymentWallSeconds) {
    // A claim tap that did not take is tapped again; the double's is not,
    // as a second one would start a second ad.
    if (up && choice_ == RewardChoice::Claim && now - *rewardTappedAt_ >= kRetapSeconds)
      if (const Tappable* again = Button(shown, "DailyRewardClaimButton")) {
        tap(*again);
        rewardTappedAt_ = now;
      }
    return true;
  }
  print("daily reward: day " + std::to_string(rewardDay_) + " " + Coins(rewardCoinsBefore_, coins) +
        (paid ? "" : ", nothing paid"));
  if (paid) ++rewardsClaimed_;
  rewardDone_ = true;
  return up;
}

bool DailyErrands::LookAtQuests(const std::vector<Tappable>& shown, float now, const Tap& tap, const Print& print) {
  const auto& quests = dailyquests::DailyQuestManager::list_DailyQuest;
  if (questAwaited_) {
    const int coins = Wallet();
    const bool paid = coins != questCoinsBefore_ || Gems() != questGemsBefore_;
    if (!paid && WallSeconds() - questTappedWall_ < kPaymentWallSeconds) return true;
    print("daily quest: quest " + std::to_string(*questAwaited_) + " claimed " + Coins(questCoinsBefore_, coins) +
          (paid ? "" : ", nothing paid"));
    if (paid) ++questsClaimed_;
    questAwaited_.reset();
    screenTappedAt_ = -100;
    return true;
  }
  if (const Tappable* ok = Button(shown, "DailyQuestUnclaimedOk")) {
    tap(*ok);
    return true;
  }
  std::optional<int> due;
  for (size_t i = 0; i < quests.size() && !due; ++i)
    if (quests[i].m_bIsCompleted && !quests[i].m_bIsClaimed && !questsTapped_.count(RowOf(quests[i], i)))
      due = RowOf(quests[i], i);
  if (!Up("DailyQuestScreen")) {
    openedAt_.reset();
    if (!due) return false;
    // The level map's opener, or the city map's icon in its side column.
    const Tappable* icon = Button(shown, "DailyQuestIconButton");
    if (!icon) icon = Button(shown, "DailyQuestIcon");
    // Not on a screen with the quests' icon: the errand waits for one.
    if (!icon) return false;
    if (now - screenTappedAt_ < kRetapSeconds) return true;
    tap(*icon);
    screenTappedAt_ = now;
    dailyTabChosen_ = false;
    return true;
  }
  if (!openedAt_) {
    openedAt_ = now;
    openedWall_ = WallSeconds();
  }
  // The quests' lesson opened the screen and shows its parts one by one, each
  // for a while of the wall clock: nothing is tapped until it ends, as a
  // player watches it.
  if (Global::showOnBoardingForDailyQuest() && !Global::isDailyQuestGeneralOnBoardingDone() &&
      WallSeconds() - openedWall_ < kLessonWallSeconds)
    return true;
  if (!due) {
    // Nothing left to claim: the screen is closed.
    const Tappable* close = Button(shown, "DailyQuestCloseButton");
    if (!close) return StillWaiting(questCloseMissingSince_, now);
    questCloseMissingSince_.reset();
    if (now - screenTappedAt_ >= kRetapSeconds) {
      tap(*close);
      screenTappedAt_ = now;
    }
    return true;
  }
  if (!dailyTabChosen_)
    if (const Tappable* tab = Button(shown, "QuestTabDaily")) {
      tap(*tab);
      dailyTabChosen_ = true;
      return true;
    }
  const Tappable* claim = Button(shown, "DailyQuestClaim" + std::to_string(*due));
  if (!claim) {
    if (now - *openedAt_ >= kClaimButtonWaitSeconds) {
      print("daily quest: quest " + std::to_string(*due) + " shows no claim button");
      questsTapped_.insert(*due);
      openedAt_ = now;
    }
    return true;
  }
  questCoinsBefore_ = Wallet();
  questGemsBefore_ = Gems();
  tap(*claim);
  questsTapped_.insert(*due);
  questAwaited_ = *due;
  questTappedWall_ = WallSeconds();
  return true;
}

}  // namespace autoplay
