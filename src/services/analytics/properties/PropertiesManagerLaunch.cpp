// The launch-time properties the scene object sends 2 seconds after its start.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "platform/android/AndroidNative.h"
#include "platform/android/AndroidPlatform.h"
#include "services/analytics/properties/PropertiesManager.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace TopicsAndProperties {

namespace {

engine::DateTime ServerNow() { return contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp(); }

bool Flag(const std::vector<bool>& flags, int index) {
  // An index outside the list reads as false, so callers may pass lists of different lengths
  // without testing each one.
  return index >= 0 && index < static_cast<int>(flags.size()) && flags[static_cast<size_t>(index)];
}

// The weekly challenge runs on the weekend; nothing on the other days.
std::optional<ChallengeModeDay> WeekendDay(engine::DayOfWeek day) {
  switch (day) {
    case engine::DayOfWeek::Friday:
      return ChallengeModeDay::Friday;
    case engine::DayOfWeek::Saturday:
      return ChallengeModeDay::Saturday;
    case engine::DayOfWeek::Sunday:
      return ChallengeModeDay::Sunday;
    default:
      return std::nullopt;
  }
}

// The challenge levels of street c with at least one star.
int ChallengeLevelsCleared(int c) {
  Global::LoadChallangeStarsAchievedPerLevel();
  // c must not be negative, since the test covers just the upper end; SendLaunchProperties rules
  // that out. A street beyond the table gets n = 0 and so a count of 0.
  const int n = c < static_cast<int>(Global::totalChallengeLevelsPerCity.size())
                    ? Global::totalChallengeLevelsPerCity[static_cast<size_t>(c)]
                    : 0;
  const std::vector<int>& stars = Global::starsAchievedPerChallangeLevel;
  int count = 0;
  // The stars are read as one flat list in which street c starts at c * n: with c = 2 and n = 5
  // the loop visits 10 to 14. The 64-bit product cannot overflow, and positions past the list's
  // end are not counted.
  for (int64_t i = static_cast<int64_t>(c) * n; i < static_cast<int64_t>(c) * n + n; ++i)
    if (i >= 0 && i < static_cast<int64_t>(stars.size()) && stars[static_cast<size_t>(i)] > 0) ++count;
  return count;
}

bool NotificationsAllowed() {
  AndroidNative* bridge = AndroidNative::instance();
  // Without the Android bridge the answer is false, the same as for a permission that is not
  // granted.
  return bridge && bridge->AreNotificationsEnabledForAndroid() ==
                       static_cast<int>(platform::NotificationPermissionStatus::Allowed);
}

}  // namespace

void PropertiesManager::SendLaunchProperties() {
  // Saving the date below makes this test fail from then on, so the property is set once. One
  // string serves both, so the sent and the saved date agree.
  if (Global::IsFirstLaunch() && Global::FirstLaunchDate().empty()) {
    const std::string now = ServerNow().ToString();
    SetPlayerFirstLaunchDate(now);
    Global::set_FirstLaunchDate(now);
  }
  SetPlayerLastLaunchDate(ServerNow().ToString());
  SetLastActiveDate(ServerNow().ToString());
  SetStatPartyActive(Global::IsPartyBusOnBoardingDone());
  SetPlayerTotalConversions(Global::noOfPurchasesDone());
  // The first street's entry less one: 7 is sent as 6, and an empty list as 0.
  SetStatPastaLevel(Global::latestLevelUnlocked.empty() ? 0 : Global::latestLevelUnlocked[0] - 1);

  // A saved street outside the tables counts as no challenge street.
  int c = Global::cityIDForEnableChallenge();
  if (c < 0 || c >= static_cast<int>(Global::isChallengeEnabled.size())) c = -1;
  SetChallengeModeActive(c != -1 && Flag(Global::isChallengeEnabled, c) && Flag(Global::isChallangeUnlocked, c));
  if (c == -1) {
    SetChallengeModeClearance(0);
    SetChallengeModeDay(std::nullopt);
  } else {
    SetChallengeModeClearance(ChallengeLevelsCleared(c));
    if (Flag(Global::isChallangeUnlocked, c)) {
      // From Monday to Thursday the day keeps its previous value.
      if (const std::optional<ChallengeModeDay> day = WeekendDay(ServerNow().DayOfWeek())) SetChallengeModeDay(day);
    } else {
      // A locked challenge street overwrites the earlier day with none, whereas an unlocked one on
      // a weekday makes no call at all.
      SetChallengeModeDay(std::nullopt);
    }
  }

  // Each balance is read once, so the two properties that carry it get the same number.
  const int32_t coins = GameManagerWallet::TC();
  const int32_t gems = GameManagerWallet::TG();
  SetWalletPcAtLaunch(coins);
  SetWalletGcAtLaunch(gems);
  SetPlayerGemWallet(gems);
  SetPlayerCoinWallet(coins);
  SetPlayerCurrentXP(PlayerExperience::PL());
  SetPayerorNonpayer(Global::noOfPurchasesDone() > 0);
  SetPushnotification(NotificationsAllowed());
}

}  // namespace TopicsAndProperties
