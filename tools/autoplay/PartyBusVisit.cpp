/*
 * Carries one visit to the bus screen as a small state machine that Look advances, making at most
 * one tap per call. The path runs from the map to the screen, then through a claim or a send and
 * its outcome, and back to the map; a screen offering neither goes straight to leaving. Taps and
 * the settling time are paced by the caller's game clock, while waits for the ad and the payment
 * use the wall clock. The caller must keep set_adsClosed current, since a closed ad is noticed
 * only through that count.
 */
#include "autoplay/PartyBusVisit.h"

#include <chrono>
#include <string_view>

#include "app/menusystem/MenuSystem.h"
#include "autoplay/Journey.h"
#include "autoplay/WallSeconds.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "state/wallet/GameManagerWallet.h"

namespace autoplay {

namespace {

using engine::GameObject;

bool BusObjectShown(const char* name) {
  GameObject* go = GameObject::Find(name);
  return go && go->activeInHierarchy();
}

// The slashes make `within` match a whole path segment above the object: "Canvas_A" matches
// "Canvas_A/Panel/BackButton" but not "Canvas_AB/BackButton". The result points into `shown`, so
// it must not outlive that vector.
const Tappable* FindOnBusScreen(const std::vector<Tappable>& shown, std::string_view name, std::string_view within) {
  for (const Tappable& t : shown) {
    if (t.object->name() != name) continue;
    if (!within.empty() && ("/" + t.path).find("/" + std::string(within) + "/") == std::string::npos) continue;
    return &t;
  }
  return nullptr;
}

bool BusFromTheCityMap() {
  MenuSystem* host = MenuSystem::instance();
  return host && host->currentStateID == StateID::CitySelectionState;
}

bool MapOpensAStreet() { return contracts::Get<contracts::CityMapLive>().isInteractedWithCity(); }

// The bus left: its trip at sea or its countdown shows.
bool BusAway() { return BusObjectShown("PartyBusTrip") || BusObjectShown("PartyBusCountdown"); }

constexpr const char* kBusBackCanvas = "Canvas_SlotMachineState";

}  // namespace

bool PartyBusVisit::ScreenShown() {
  MenuSystem* host = MenuSystem::instance();
  return host && host->currentStateID == StateID::SlotMachineState && BusObjectShown("SlotMachineUI");
}

bool PartyBusVisit::TapNamed(const std::vector<Tappable>& shown, const std::string& name, float now, const Tap& tap,
                             const std::string& within) {
  // True here means a recent tap is still given time, even if the button is gone: after a tap at
  // 10.0, nothing is tapped before 14.0. The one timestamp serves every button name.
  if (tappedAt_ && now - *tappedAt_ < kRetapSeconds) return true;
  const Tappable* t = FindOnBusScreen(shown, name, within);
  if (!t) return false;
  tap(*t);
  tappedAt_ = now;
  return true;
}

bool PartyBusVisit::Look(const std::vector<Tappable>& shown, float now, const Tap& tap, const Print& print) {
  if (!asked_ || out_.done) return false;
  const bool screen = ScreenShown();
  switch (step_) {
    case Step::Map: {
      if (screen) {
        out_.screen = true;
        print("party bus screen (" + engine::SceneManager::GetActiveScene().name() + ")");
        step_ = Step::Screen;
        screenSince_ = now;
        // Forget the venue's tap; otherwise a claim or send within its retap window would be
        // swallowed by TapNamed while the step still moved on.
        tappedAt_.reset();
        return true;
      }
      // The screen check above comes first, so the last permitted tap can still open the screen.
      if (!BusFromTheCityMap() || venueTaps_ >= kVenueTaps) return false;
      // While the map opens a street (a card tapped, a bought street's art
      // on its way to its stat screen) it refuses the venue's tap, as it
      // does a player's: the visit waits for the map, where it spent its
      // taps on refusals and gave up.
      if (MapOpensAStreet()) return false;
      if (tappedAt_ && now - *tappedAt_ < kRetapSeconds) return true;
      const Tappable* venue = FindOnBusScreen(shown, "PartyBusPlay", {});
      if (!venue) return false;
      ++venueTaps_;
      print("party bus venue (" + venue->path + ")");
      tap(*venue);
      tappedAt_ = now;
      return true;
    }
    case Step::Screen: {
      if (!screen) {
        // venueTaps_ is kept, so the tap limit spans the whole visit.
        step_ = Step::Map;
        return false;
      }
      // Claiming has priority: if both buttons show, the visit claims and leaves without sending.
      if (FindOnBusScreen(shown, "PartyBusClaimButton", {})) {
        out_.gemsBefore = GameManagerWallet::TG();
        print("party bus claim tapped");
        TapNamed(shown, "PartyBusClaimButton", now, tap);
        wallAt_ = WallSeconds();
        step_ = Step::ClaimOutcome;
        return true;
      }
      if (FindOnBusScreen(shown, "PartyBusSendButton", {})) {
        out_.gemsBefore = GameManagerWallet::TG();
        print("party bus send tapped");
        // Taken before the tap, so ads closed earlier don't count: with 2 closed here, only a
        // third ends this wait.
        adsClosedAtSend_ = adsClosed_;
        adOverWall_ = -1;
        TapNamed(shown, "PartyBusSendButton", now, tap);
        wallAt_ = WallSeconds();
        step_ = Step::AdOutcome;
        return true;
      }
      if (now - screenSince_ < kSettleSeconds) return true;
      out_.away = true;
      print("party bus away: nothing to send or claim");
      step_ = Step::Leave;
      tappedAt_.reset();
      return true;
    }
    case Step::AdOutcome: {
      if (BusAway()) {
        out_.sent = true;
        print("party bus sent: trip under way");
      } else if (adsClosed_ > adsClosedAtSend_ && adOverWall_ < 0) {
        // Starts the shorter wait once. With the send at 100 and the ad seen closed at 112, the
        // visit gives up at 122; with no ad, at 130.
        adOverWall_ = WallSeconds();
        return true;
      } else if ((adOverWall_ >= 0 && WallSeconds() - adOverWall_ >= kAdSettleWallSeconds) ||
                 WallSeconds() - wallAt_ >= kOutcomeWallSeconds) {
        // The ad came and went (the journey answers it) and the bus is
        // still at its stop; or no ad came at all.
        out_.notSent = true;
        print("party bus not sent: no trip");
      } else {
        return true;
      }
      out_.gemsAfter = GameManagerWallet::TG();
      step_ = Step::Leave;
      tappedAt_.reset();
      return true;
    }
    case Step::ClaimOutcome: {
      // Any change in the balance counts as payment. On timeout the claim is still recorded, and
      // equal before and after amounts show that nothing arrived.
      const bool paid = GameManagerWallet::TG() != out_.gemsBefore;
      if (!paid && WallSeconds() - wallAt_ < kOutcomeWallSeconds) return true;
      out_.claimed = true;
      out_.gemsAfter = GameManagerWallet::TG();
      print("party bus claim: gems " + std::to_string(out_.gemsBefore) + " -> " + std::to_string(out_.gemsAfter));
      step_ = Step::Leave;
      tappedAt_.reset();
      return true;
    }
    case Step::Leave: {
      if (BusFromTheCityMap()) {
        out_.done = true;
        print("party bus: back on the city map");
        return false;
      }
      // The canvas name keeps another screen's "BackButton" from being tapped.
      if (TapNamed(shown, "BackButton", now, tap, kBusBackCanvas)) return true;
      return false;
    }
  }
  return false;
}

}  // namespace autoplay
