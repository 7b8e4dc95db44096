/*
 * Walks the quests screen through its tabs as a state machine that is advanced by repeated looks.
 * A call to Look handles the current step only: it reads the scene, taps or waits, and Next moves
 * to the following step and restarts the clocks. Claim steps store the wallet balance in
 * coinsBefore_ before tapping, and the paid step after them compares the wallet with it. Results
 * gather in out_, whose over flag ends the errand on success and failure alike. Look returns true
 * while the errand holds the screen and false when the journey may act.
 */
#include "autoplay/QuestTabsErrand.h"

#include <chrono>
#include <string_view>

#include "app/menusystem/MenuSystem.h"
#include "autoplay/Journey.h"
#include "autoplay/WallSeconds.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "state/wallet/GameManagerWallet.h"

namespace autoplay {

namespace {

using engine::GameObject;

bool TabsShown(const char* name) {
  GameObject* go = GameObject::Find(name);
  return go && go->activeInHierarchy();
}

// Stricter than the state check alone: with the back key disabled the map does not count as
// reached, so the errand neither taps the quests button nor reports its return.
bool OnTheLevelMap() {
  MenuSystem* host = MenuSystem::instance();
  return host && host->currentStateID == StateID::LevelSelectionState && !MenuSystem::isBackDisabled;
}

// `within` must match a whole path segment, which the added slashes ensure: "Page_Achievements" is
// found in "X/Page_Achievements/Y" but not in "X/Page_Achievements_Grid/Y". An empty `within`
// accepts any path. The result points into `shown`, so it must not outlive that vector.
const Tappable* TappableIn(const std::vector<Tappable>& shown, std::string_view name, std::string_view within) {
  for (const Tappable& t : shown) {
    if (t.object->name() != name) continue;
    if (!within.empty() && ("/" + t.path + "/").find("/" + std::string(within) + "/") == std::string::npos) continue;
    return &t;
  }
  return nullptr;
}

// A tab's rows as its list holds them: those shown, and those of them whose
// claim button shows (scrolled into view or not).
struct Rows {
  int shown = 0, claimable = 0;
};
// A missing list gives zero rows, the same as an empty one.
Rows RowsOf(const char* grid) {
  Rows rows;
  GameObject* list = GameObject::Find(grid);
  if (!list) return rows;
  for (const auto& child : list->transform()->childObjects()) {
    if (!child->alive() || !child->activeSelf()) continue;
    ++rows.shown;
    engine::Transform* claim = child->transform()->Find("ClaimButton");
    if (claim && claim->gameObject()->activeSelf()) ++rows.claimable;
  }
  return rows;
}

std::string Coins(int before, int after) { return "coins " + std::to_string(before) + " -> " + std::to_string(after); }

}  // namespace

// True means a tap was made or a recent one is still being given time; false means the button is
// not shown. After a tap at 10.0, looks before 14.0 return true without searching. Callers test
// the timeout only on false, so a step fails for an absent button, not a slow one.
bool QuestTabsErrand::TapNamed(const std::vector<Tappable>& shown, const std::string& name, const std::string& within,
                               float now, const Tap& tap) {
  if (tappedAt_ && now - *tappedAt_ < kRetapSeconds) return true;
  const Tappable* t = TappableIn(shown, name, within);
  if (!t) return false;
  tap(*t);
  tappedAt_ = now;
  return true;
}

// Clearing tappedAt_ lets the new step tap at once instead of waiting out the previous step's
// retap delay.
void QuestTabsErrand::Next(Step step, float now) {
  step_ = step;
  tappedAt_.reset();
  since_ = now;
  wallAt_ = WallSeconds();
}

// Returns false so that Look can return the call directly and give the screen back to the journey.
bool QuestTabsErrand::Fail(const std::string& why, const Print& print) {
  out_.failure = why;
  out_.over = true;
  print("quests tabs: failed: " + why);
  return false;
}

bool QuestTabsErrand::Look(const std::vector<Tappable>& shown, float now, const Tap& tap, const Key& back,
                           const Print& print) {
  if (over()) return false;
  const bool screenUp = TabsShown("DailyQuestScreen");
  // Open and Back are exempt because the screen is expected to be closed at some point in both.
  if (step_ != Step::Open && step_ != Step::Back && !screenUp)
    return Fail("the quests screen closed before the back key", print);
  // Any change of balance counts as paid. It has meaning only in the paid steps, after
  // coinsBefore_ was taken.
  const bool paid = GameManagerWallet::TC() != coinsBefore_;
  const bool paymentDue = WallSeconds() - wallAt_ < kPaymentWallSeconds;
  switch (step_) {
    case Step::Open: {
      if (screenUp) {
        out_.opened = true;
        print("quests tabs: screen open");
        Next(Step::Achievements, now);
        return true;
      }
      MenuSystem* host = MenuSystem::instance();
      if (!host || host->currentStateID != StateID::LevelSelectionState) {
        // Off the level map the clock is unset, so that time does not count. Arriving at 50 sets
        // the limit at 70.
        since_ = -1;
        return false;
      }
      if (since_ < 0) since_ = now;
      // A popup or the curtain in between: the journey deals with it first.
      if (OnTheLevelMap() && TapNamed(shown, "DailyQuestIconButton", "", now, tap)) return true;
      if (TimedOut(now))
        return Fail(std::string("no quests button on the level map") +
                        (contracts::Get<contracts::Tutorial>().onBoardingPlaying() ? " while a lesson holds it" : ""),
                    print);
      return false;
    }
    case Step::Achievements: {
      if (TabsShown("Page_Achievements")) {
        const Rows rows = RowsOf("Page_Achievements_Grid");
        out_.achievementRows = rows.shown;
        out_.achievementsToClaim = rows.claimable;
        print("quests tabs: achievements tab, " + std::to_string(rows.shown) + " rows, " +
              std::to_string(rows.claimable) + " to claim");
        Next(Step::Claim, now);
        return true;
      }
      if (!TapNamed(shown, "QuestTabAchievements", "", now, tap) && TimedOut(now))
        return Fail("no achievements tab", print);
      return true;
    }
    case Step::Claim: {
      // Mission rows name their button "ClaimButton" too, hence the page restriction.
      const Tappable* claim = TappableIn(shown, "ClaimButton", "Page_Achievements");
      if (!claim) {
        // The row count may include a button that is not yet tappable, so it is waited for;
        // running out of time here skips the claim rather than failing.
        if (out_.achievementsToClaim > 0 && !TimedOut(now)) return true;
        print("quests tabs: no achievement to claim");
        Next(Step::ClaimAll, now);
        return true;
      }
      // Read before the tap: a payment made during the tap would otherwise become the baseline and
      // look like no payment.
      coinsBefore_ = GameManagerWallet::TC();
      out_.coinsBeforeClaim = coinsBefore_;
      tap(*claim);
      Next(Step::ClaimPaid, now);
      return true;
    }
    case Step::ClaimPaid: {
      // Leaves on the first look that sees a changed balance, or after 15 wall seconds, when the
      // claim is recorded as unpaid and the errand goes on.
      if (!paid && paymentDue) return true;
      out_.coinsAfterClaim = GameManagerWallet::TC();
      out_.claimed = paid;
      print("quests tabs: achievement claimed " + Coins(coinsBefore_, out_.coinsAfterClaim) +
            (paid ? "" : ", nothing paid"));
      Next(Step::ClaimAll, now);
      return true;
    }
    case Step::ClaimAll: {
      // The button takes taps only while a row is left to claim.
      const Tappable* all = TappableIn(shown, "ClaimAllAchievements", "");
      if (!all) {
        print("quests tabs: claim-all: nothing left to claim");
        Next(Step::Missions, now);
        return true;
      }
      // A fresh baseline keeps the single claim's payment from counting towards claim-all.
      coinsBefore_ = GameManagerWallet::TC();
      out_.coinsBeforeAll = coinsBefore_;
      tap(*all);
      Next(Step::ClaimAllPaid, now);
      return true;
    }
    case Step::ClaimAllPaid: {
      if (!paid && paymentDue) return true;
      out_.coinsAfterAll = GameManagerWallet::TC();
      out_.claimedAll = paid;
      print("quests tabs: claim-all " + Coins(coinsBefore_, out_.coinsAfterAll) + (paid ? "" : ", nothing paid"));
      Next(Step::Missions, now);
      return true;
    }
    case Step::Missions: {
      if (!TabsShown("Page_Missions")) {
        if (!TapNamed(shown, "QuestTabMissions", "", now, tap) && TimedOut(now)) return Fail("no missions tab", print);
        return true;
      }
      const Rows rows = RowsOf("Page_Missions_Grid");
      out_.missionRows = rows.shown;
      out_.missionsToClaim = rows.claimable;
      print("quests tabs: missions tab, " + std::to_string(rows.shown) + " rows, " + std::to_string(rows.claimable) +
            " to claim");
      if (const Tappable* all = TappableIn(shown, "ClaimAllMissions", "")) {
        coinsBefore_ = GameManagerWallet::TC();
        tap(*all);
        Next(Step::MissionsPaid, now);
        return true;
      }
      Next(Step::Back, now);
      return true;
    }
    case Step::MissionsPaid: {
      if (!paid && paymentDue) return true;
      out_.missionsClaimedAll = paid;
      print("quests tabs: missions claim-all " + Coins(coinsBefore_, GameManagerWallet::TC()) +
            (paid ? "" : ", nothing paid"));
      Next(Step::Back, now);
      return true;
    }
    case Step::Back: {
      // Checked before the key is pressed, so no further press follows once the map is back.
      if (!screenUp && OnTheLevelMap()) {
        out_.back = true;
        out_.over = true;
        print("quests tabs: back on the level map");
        return false;
      }
      if (!tappedAt_ || now - *tappedAt_ >= kRetapSeconds) {
        back();
        tappedAt_ = now;
      }
      if (TimedOut(now)) return Fail("the back key does not close the quests screen", print);
      return true;
    }
  }
  return false;
}

}  // namespace autoplay
