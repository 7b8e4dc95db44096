#pragma once
// The offers' popups a player meets on the menus, answered whenever they
// show, before the journey's next stop:
//
//   starter pack     a starter-pack popup up (its root named after the
//                    offer's template, "StarterPackPopup_<n>"); its buy
//                    button the first slot's "StarterPackSlot1/.../BuyButton",
//                    its close "StarterPackCloseButton"
//   persistent pack  "PersistentPackPopup"; its buy button the combo card's
//                    "PersistentPackBuyButton", its close
//                    "PersistentPackCloseButton"
//   deal             the limited-time deal's "LTDPopup"; "LTDBuyButton",
//                    "LTDCloseButton"
//   piggy bank       "PiggyBankPopUp"; "PiggyBankBuyButton",
//                    "PiggyBankCloseButton" (its info popup's
//                    "PiggyBankInfoCloseButton" closed as well); bought
//                    only once the bank can be bought (the icon's
//                    "PiggyBankClaimable" mark shows): before that its
//                    automatic popup is closed and the answer kept
//   seasonal         the Christmas offer's "christmasOfferPopUp";
//                    "christmasGemBuyButton", "christmasCloseButton"
//   party bus        the bus screen (PartyBusVisit.h)
//
// "<offer> shown (<popup>, <scene>)" is printed once per showing. With an
// answer for the offer (Answers) the first time it shows: its buy button is
// tapped, the store's purchase sheet answered Buy, Cancel or Fail
// ("StoreSheetBuy", "StoreSheetCancel", "StoreSheetFail"), then waited on
// until the sheet and the loading screen are gone and, after a buy, the
// wallet has changed (at most kOutcomeWallSeconds of the wall clock): "<offer> <answer>: coins
// A -> B, gems C -> D" (", popup closed" when the purchase closed the popup).
// The deal's, the bank's and the seasonal offer's popups, asked for and not
// up, are opened with their HUD icons "LTDHudIcon", "PiggyBankIcon" and
// "christmasOfferButton" where they show ("<offer> icon (<path>)"; kIconTaps
// times at most).
// A popup still up after that, or any later one, is closed with its close
// button ("<offer> closed"). A starter pack without an answer is closed at
// once; the other offers without one are left to the journey, which closes
// them (CloseButtons) when they stand in its way.
//
// While a popup is handled Look answers true and the journey taps nothing
// else.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/PartyBusVisit.h"

namespace engine {
class GameObject;
}

namespace autoplay {

struct Tappable;

class OfferPopups {
 public:
  static constexpr float kOutcomeWallSeconds = 15.0f;
  // Game seconds the purchase sheet may take to come after the buy tap.
  static constexpr float kSheetWaitSeconds = 10.0f;
  // The store asks for the purchase a moment of real time after the tap;
  // the bot's frames run far ahead of it, so the sheet is waited for on the
  // wall clock.
  static constexpr float kSheetWallSeconds = 30.0f;
  // Game seconds a tap may take before it is tapped again.
  static constexpr float kRetapSeconds = 4.0f;
  // Taps of the deal's HUD icon that may fail to open its popup before the
  // bot gives up on it.
  static constexpr int kIconTaps = 3;

  enum class Offer { StarterPack, PersistentPack, Deal, PiggyBank, Seasonal };
  static constexpr std::array<Offer, 5> kOffers{Offer::StarterPack, Offer::PersistentPack, Offer::Deal,
                                                Offer::PiggyBank, Offer::Seasonal};

  // "buy", "cancel" or "fail" per offer; empty: not bought. partyBus: the
  // bus screen visited (PartyBusVisit.h).
  struct Answers {
    std::string starterPack, persistentPack, deal, piggyBank, seasonal;
    bool partyBus = false;
  };
  // What became of an offer on the way.
  struct Outcome {
    int shown = 0;          // its popups shown
    bool answered = false;  // its purchase answered and the outcome seen
    int coinsBefore = -1, coinsAfter = -1, gemsBefore = -1, gemsAfter = -1;
  };

  using Tap = std::function<void(const Tappable&)>;
  using Print = std::function<void(const std::string&)>;
  explicit OfferPopups(Answers answers);
  explicit OfferPopups(std::string starterPackAnswer)
      : OfferPopups(Answers{std::move(starterPackAnswer), {}, {}, {}, {}, false}) {}

  // One look at the screen (now in game seconds); true while a popup is handled.
  bool Look(const std::vector<Tappable>& shown, float now, const Tap& tap, const Print& print);

  // The offer's shown popup, or null.
  static engine::GameObject* ShownPopup(Offer offer);
  static engine::GameObject* ShownStarterPack() { return ShownPopup(Offer::StarterPack); }
  // "starter pack", "persistent pack", "deal", "piggy bank", "seasonal offer".
  static const char* Label(Offer offer);
  // The names of the close buttons of the offers' popups.
  static const std::vector<std::string>& CloseButtons();

  bool Asked(Offer offer) const { return !Of(offer).answer.empty(); }
  // Every offer with an answer has had its purchase answered.
  bool AllAnswered() const;
  // An offer with an answer shows its popup now.
  bool AskedOfferShown() const;
  const Outcome& outcome(Offer offer) const { return Of(offer).out; }
  const PartyBusVisit& partyBus() const { return bus_; }
  void set_adsClosed(int closed) { bus_.set_adsClosed(closed); }

  int starterPacksShown() const { return outcome(Offer::StarterPack).shown; }
  // The starter pack's purchase was answered and its outcome seen.
  bool answered() const { return outcome(Offer::StarterPack).answered; }
  int coinsBefore() const { return outcome(Offer::StarterPack).coinsBefore; }
  int coinsAfter() const { return outcome(Offer::StarterPack).coinsAfter; }
  int gemsBefore() const { return outcome(Offer::StarterPack).gemsBefore; }
  int gemsAfter() const { return outcome(Offer::StarterPack).gemsAfter; }

 private:
  enum class Step { Idle, Sheet, Outcome };
  struct Handling {
    Offer offer = Offer::StarterPack;
    std::string answer;
    Step step = Step::Idle;
    Outcome out;
    // The popup seen at the last look (a new showing once it is gone and back).
    const engine::GameObject* seen = nullptr;
    std::optional<float> tappedAt;
    float shownAt = 0;       // game seconds when the popup seen last came
    float buyTappedAt = 0;   // game seconds
    double tappedWall = 0;   // the buy tap on the wall clock
    double outcomeWall = 0;  // the sheet's answer on the wall clock
    int iconTaps = 0;        // the offer's HUD icon tapped to open its popup
  };
  Handling& Of(Offer offer) { return offers_[static_cast<size_t>(offer)]; }
  const Handling& Of(Offer offer) const { return offers_[static_cast<size_t>(offer)]; }
  static bool LookAt(Handling& h, const std::vector<Tappable>& shown, float now, const Tap& tap, const Print& print);
  // An offer asked for and its popup not up: its HUD icon opens it.
  static bool OpenWithIcon(Handling& h, const std::vector<Tappable>& shown, float now, const Tap& tap,
                           const Print& print);
  static bool Close(Handling& h, engine::GameObject* popup, const std::vector<Tappable>& shown, float now,
                    const Tap& tap, const Print& print);

  std::array<Handling, kOffers.size()> offers_;
  PartyBusVisit bus_;
};

}  // namespace autoplay
