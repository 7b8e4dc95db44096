#include "progression/achievements/QuestClock.h"

#include <algorithm>
#include <cstdio>

#include "contracts/Contract.h"
#include "contracts/Quests.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace achievements {

engine::DateTime QuestClock::Now() {
  if (serverTimeKnown) return currentServerDateTimeForQuest;
  if (SessionHandler* session = SessionHandler::instance()) return session->CurrentTimeFromServerViaTimestamp();
  return engine::DateTime::Now();
}

void QuestClock::Advance(double seconds) {
  if (serverTimeKnown) currentServerDateTimeForQuest = currentServerDateTimeForQuest.AddSeconds(seconds);
}

std::optional<engine::TimeSpan> QuestClock::TimeLeft() {
  const std::string start = contracts::Get<contracts::Quests>().startQuestTimer();
  if (start.empty() || Global::serverTimeForQuest.empty()) return std::nullopt;
  const engine::DateTime started = Global::ConvertDate(start);
  return engine::TimeSpan::FromHours(24) - (Now() - started);
}

std::string QuestClock::Format(engine::TimeSpan left) {
  const int64_t total = static_cast<int64_t>(left.TotalSeconds());
  const int64_t hours = total / 3600;
  const int64_t minutes = (total / 60) % 60;
  const int64_t seconds = total % 60;
  char text[64];
  std::snprintf(text, sizeof text, "%02lldh:%02lldm:%02llds", static_cast<long long>(hours),
                static_cast<long long>(minutes), static_cast<long long>(seconds));
  return text;
}

bool QuestClock::Over(engine::TimeSpan left) { return left.TotalSeconds() < 1.0; }

QuestClock::Payout QuestClock::EndPeriod(bool giftBoxFull, bool online) {
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  Payout paid;
  Global::set_autoEnableQuestPopup(true);
  quests.set_isQuestEnded(true);
  quests.set_isQuestStarted(false);
  quests.set_isQuestCalloutShown(false);
  quests.set_startQuestTimer("");

  // The street of the next location-specific quest.
  const std::vector<int>& places = quests.specificQuestLocation();
  const int n = static_cast<int>(places.size());
  int g = Global::specificQuestLocationIndex;
  if (n > 0) {
    if (g + 1 == n) Global::specificQuestLocationIndex = 0;
    for (int i = Global::specificQuestLocationIndex; i < n; ++i)
      if (places[static_cast<size_t>(i)] != -1 && i != g) {
        Global::specificQuestLocationIndex = i;
        break;
      }
  }

  for (int i = 0; i < kRunningQuests; ++i) {
    const std::optional<contracts::RunningQuest> quest = quests.runningQuest(i);
    if (!quest || !quest->isUnlocked || quest->isClaimed) continue;
    const int amount = std::max(0, quest->rewardAmount);
    (amount < 10 ? paid.gems : paid.coins) += amount;
    quests.MarkRunningQuestClaimed(i);
  }
  if (giftBoxFull && !Global::isGiftBoxClaimed()) {
    paid.coins += kGiftBoxCoins;
    paid.gems += Global::isLowPayoutQuestBucket() ? kGiftBoxGemsLowPayout : kGiftBoxGems;
    Global::set_isGiftBoxClaimed(true);
    paid.giftBox = true;
  }
  // Paid before the quest data is cleared, in the same batch of writes.
  if (paid.coins > 0) GameManagerWallet::set_TC(GameManagerWallet::TC() + paid.coins);
  if (paid.gems > 0) GameManagerWallet::set_TG(GameManagerWallet::TG() + paid.gems);

  Global::ResetQuestData();
  for (int i = 0; i < kRunningQuests; ++i)
    engine::PlayerPrefs::SetInt(Global::IndexedKey("currentQuestRewardAmount", i), 0);
  if (online) {
    const std::string now = Now().ToString();
    Global::serverTimeForQuest = now;
    quests.set_startQuestTimer(now);
  }
  engine::PlayerPrefs::Save();
  quests.InitQuest();
  return paid;
}

void QuestClock::AssignServerTime(bool online) {
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  if (!online || !quests.startQuestTimer().empty()) return;
  const std::string now = Now().ToString();
  Global::serverTimeForQuest = now;
  quests.set_startQuestTimer(now);
}

void QuestClock::ResetForTests() {
  currentServerDateTimeForQuest = {};
  serverTimeKnown = false;
  waitForInitialization = false;
}

}  // namespace achievements
