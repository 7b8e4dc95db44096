#pragma once
// Customer support's restore of a player's lost progress (CustSupport).
//
// A message only comes from the back end: a "CustomerSupport" gift of the
// player's own inbox, which the inbox claims once by its message id and hands
// to StoreSupportGift. A push that names customer support only asks for an
// inbox read, and nothing the client writes becomes a gift. The gift's "data"
// record is checked whole (SupportMessage.h) and kept as the saved text
// Global::FirebaseMessage ("PUSH|<data>|") until it is applied; a refused one
// is logged once and nothing of it is kept. The text is applied
// (SavePlayerLostData) on entering the city map, a street's level map or an
// upgrade screen while the last scene change was the one out of the loading
// scene ("Splash"), and right away when it arrives on one of those screens:
// coins and gems, experience and player level, streets with their levels and
// three stars each (the level map's slot rule), the level-replay levels'
// stars, auto-cookers, carnival and seasonal progress, custom achievements.
// Then the city map's customer-service popup is queued, the text emptied and
// csApplied raised. Main thread only.

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "services/social/support/SupportMessage.h"

namespace social::support {

class CustSupport {
 public:
  // The message the gift's JSON (the inbox's claim) makes: "PUSH" with its
  // "data" record, then "ENABLE" with its "enable" record and "CLEAR" with
  // its "clear" record where it has them; nullopt when the gift has no data
  // record.
  static std::optional<std::string> MessageOfGift(const std::string& giftJson);

  // A claimed gift: kept as the waiting message and applied at once where
  // the waiting check lets it. True when it is handled for good (kept, or
  // refused and logged); false while an earlier message still waits, so the
  // gift stays on the device for a later read instead of overwriting it.
  bool StoreSupportGift(const std::string& giftJson);

  // Sets canGo when the screen may apply a waiting message now: the city
  // map, a level map or an upgrade screen, with the back key free.
  void CheckSavePlayerLostData();
  bool canGo() const { return canGo_; }

  // Applies the waiting message when the loading-scene gate lets it.
  void SavePlayerLostData();

  engine::Event<>& csApplied() { return csApplied_; }

  // A street was opened through support for this run (the city map clears it).
  bool isCityUnlockedUsingCustomerSupport() const { return cityUnlocked_; }
  void set_isCityUnlockedUsingCustomerSupport(bool value) { cityUnlocked_ = value; }

 private:
  void Apply(const SupportMessage& message);
  void ApplyPush(const Push1& push);
  void ApplyEnable(const Enable& enable);
  void CompleteAchievements(const std::vector<int>& ids);

  bool canGo_ = false;
  bool cityUnlocked_ = false;
  engine::Event<> csApplied_;
};

}  // namespace social::support
