/*
 * Steps each offer through its purchase as a small state machine, one step per look at the screen.
 * Look hands the offers in turn to LookAt and stops at the first that reports itself handled; the
 * party bus gets its look only when none does. An offer with an answer goes from Idle (open, buy
 * or close the popup) to Sheet (answer the purchase sheet) to Outcome (wait for the wallet), then
 * back to Idle, where a popup still up is closed. Progress lives in each offer's Handling between
 * looks, so no call blocks.
 */
#include "autoplay/OfferPopups.h"

#include <chrono>
#include <iterator>
#include <string_view>

#include "autoplay/Journey.h"
#include "autoplay/WallSeconds.h"
#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "state/wallet/GameManagerWallet.h"

namespace autoplay {

namespace {

using engine::GameObject;

constexpr std::string_view kStarterPackPrefix = "StarterPackPopup";

// Each offer's popup (the starter pack's by its prefix), buy button (inside
// `within` when set), close button and the HUD icon that opens the popup.
struct OfferParts {
  // Null only for the starter pack, whose root name varies; ShownPopup branches on the offer
  // before it would read this.
  const char* popup;
  const char* buy;
  const char* within;
  const char* close;
  // Null where the bot has no icon to tap: OpenWithIcon then gives up at once, and the offer waits
  // for its popup to come by itself.
  const char* icon;
};
// Rows stand in the order of the Offer enum, because PartsOf indexes by the enum's value and
// CloseButtons by plain numbers. A new offer needs its row at the same position.
constexpr OfferParts kParts[] = {
    {nullptr, "BuyButton", "StarterPackSlot1", "StarterPackCloseButton", nullptr},
    {"PersistentPackPopup", "PersistentPackBuyButton", nullptr, "PersistentPackCloseButton", nullptr},
    {"LTDPopup", "LTDBuyButton", nullptr, "LTDCloseButton", "LTDHudIcon"},
    {"PiggyBankPopUp", "PiggyBankBuyButton", nullptr, "PiggyBankCloseButton", "PiggyBankIcon"},
    {"christmasOfferPopUp", "christmasGemBuyButton", nullptr, "christmasCloseButton", "christmasOfferButton"},
};
// Catches a missing or extra row, but not two rows swapped.
static_assert(std::size(kParts) == OfferPopups::kOffers.size());
const OfferParts& PartsOf(OfferPopups::Offer offer) { return kParts[static_cast<size_t>(offer)]; }

bool Shown(const char* name) {
  GameObject* go = GameObject::Find(name);
  return go && go->activeInHierarchy();
}

// The offer can be bought now: the piggy bank once it holds its minimum
// (its icon's mark shows), the others whenever their popup shows.
bool Buyable(OfferPopups::Offer offer) { return offer != OfferPopups::Offer::PiggyBank || Shown("PiggyBankClaimable"); }

bool SheetShown() { return Shown("StoreSheetBuy") || Shown("StoreSheetCancel") || Shown("StoreSheetFail"); }

bool LoadingShown() {
  GameObject* loading = contracts::Get<contracts::Store>().thanksGivingLoadingScreen();
  return loading && loading->activeInHierarchy();
}

// The tappable named `name` inside the popup, or null.
const Tappable* Inside(const std::vector<Tappable>& shown, const GameObject* popup, std::string_view name,
                       std::string_view within = {}) {
  // The slashes on both sides make whole path segments match: "/Canvas/LTDPopup/LTDBuyButton"
  // contains "/LTDPopup/", while a parent called "LTDPopupOld" would not count. The path gets a
  // leading slash below so that a popup at its very start matches too.
  const std::string root = "/" + popup->name() + "/";
  for (const Tappable& t : shown) {
    if (t.object->name() != name) continue;
    const std::string path = "/" + t.path;
    if (path.find(root) == std::string::npos) continue;
    if (!within.empty() && path.find("/" + std::string(within) + "/") == std::string::npos) continue;
    return &t;
  }
  return nullptr;
}

const Tappable* NamedTappable(const std::vector<Tappable>& shown, std::string_view name) {
  for (const Tappable& t : shown)
    if (t.object->name() == name) return &t;
  return nullptr;
}

std::string Wallet(int coinsBefore, int coinsAfter, int gemsBefore, int gemsAfter) {
  return "coins " + std::to_string(coinsBefore) + " -> " + std::to_string(coinsAfter) + ", gems " +
         std::to_string(gemsBefore) + " -> " + std::to_string(gemsAfter);
}

}  // namespace

OfferPopups::OfferPopups(Answers answers) {
  Of(Offer::StarterPack).answer = std::move(answers.starterPack);
  Of(Offer::PersistentPack).answer = std::move(answers.persistentPack);
  Of(Offer::Deal).answer = std::move(answers.deal);
  Of(Offer::PiggyBank).answer = std::move(answers.piggyBank);
  Of(Offer::Seasonal).answer = std::move(answers.seasonal);
  bus_ = PartyBusVisit(answers.partyBus);
  // Handling defaults to StarterPack, so without this loop each entry would look up the starter
  // pack's popup and label.
  for (Offer offer : kOffers) Of(offer).offer = offer;
}

GameObject* OfferPopups::ShownPopup(Offer offer) {
  if (offer != Offer::StarterPack) {
    GameObject* popup = GameObject::Find(PartsOf(offer).popup);
    return popup && popup->activeInHierarchy() ? popup : nullptr;
  }
  // The starter pack is found by scanning for an active object whose name starts with the prefix,
  // so "StarterPackPopup_2" matches; the first match wins.
  for (GameObject* go : engine::AllSceneObjects(false))
    if (go->activeInHierarchy() && go->name().rfind(kStarterPackPrefix, 0) == 0) return go;
  return nullptr;
}

const char* OfferPopups::Label(Offer offer) {
  switch (offer) {
    case Offer::StarterPack:
      return "starter pack";
    case Offer::PersistentPack:
      return "persistent pack";
    case Offer::Deal:
      return "deal";
    case Offer::PiggyBank:
      return "piggy bank";
    case Offer::Seasonal:
      return "seasonal offer";
  }
  return "";
}

const std::vector<std::string>& OfferPopups::CloseButtons() {
  static const std::vector<std::string> names = {kParts[0].close, kParts[1].close, "PitchCloseButton",
                                                 kParts[2].close, kParts[3].close, "PiggyBankInfoCloseButton",
                                                 kParts[4].close};
  return names;
}

// Offers without an answer don't count, so with nothing asked for this is true from the start.
bool OfferPopups::AllAnswered() const {
  for (const Handling& h : offers_)
    if (!h.answer.empty() && !h.out.answered) return false;
  return !bus_.asked() || bus_.outcome().done;
}

// An offer already answered still counts while its popup is up, unlike in AllAnswered.
bool OfferPopups::AskedOfferShown() const {
  for (const Handling& h : offers_)
    if (!h.answer.empty() && ShownPopup(h.offer)) return true;
  return bus_.asked() && !bus_.outcome().done && (bus_.outcome().screen || PartyBusVisit::ScreenShown());
}

bool OfferPopups::Close(Handling& h, GameObject* popup, const std::vector<Tappable>& shown, float now, const Tap& tap,
                        const Print& print) {
  // A recent tap counts as handled so that the popup has time to go: after a tap at 20.0, a look
  // at 23.9 still waits and one at 24.0 may tap again.
  if (h.tappedAt && now - *h.tappedAt < kRetapSeconds) return true;
  const Tappable* close = Inside(shown, popup, PartsOf(h.offer).close);
  if (!close) return false;  // covered: the journey closes what is in front of it
  print(std::string(Label(h.offer)) + " closed");
  tap(*close);
  h.tappedAt = now;
  return true;
}

bool OfferPopups::OpenWithIcon(Handling& h, const std::vector<Tappable>& shown, float now, const Tap& tap,
                               const Print& print) {
  const char* name = PartsOf(h.offer).icon;
  if (!name || h.answer.empty() || h.out.answered || h.iconTaps >= kIconTaps || !Buyable(h.offer)) return false;
  if (h.tappedAt && now - *h.tappedAt < kRetapSeconds) return true;
  const Tappable* icon = NamedTappable(shown, name);
  if (!icon) return false;
  // Counted only when the icon is really tapped, and not reset by a new showing, so the limit
  // holds for the object's whole life.
  ++h.iconTaps;
  print(std::string(Label(h.offer)) + " icon (" + icon->path + ")");
  tap(*icon);
  h.tappedAt = now;
  return true;
}

bool OfferPopups::Look(const std::vector<Tappable>& shown, float now, const Tap& tap, const Print& print) {
  for (Handling& h : offers_)
    if (LookAt(h, shown, now, tap, print)) return true;
  return bus_.Look(shown, now, tap, print);
}

bool OfferPopups::LookAt(Handling& h, const std::vector<Tappable>& shown, float now, const Tap& tap,
                         const Print& print) {
  const std::string label = Label(h.offer);
  GameObject* popup = ShownPopup(h.offer);
  // A change of popup, including its going away, starts a new showing: the retap wait is dropped
  // so that a wait begun on the icon doesn't delay closing the popup it opened.
  if (popup != h.seen) {
    h.seen = popup;
    h.tappedAt.reset();
    h.shownAt = now;
    if (popup) {
      ++h.out.shown;
      print(label + " shown (" + popup->name() + ", " + engine::SceneManager::GetActiveScene().name() + ")");
    }
  }
  Outcome& out = h.out;
  switch (h.step) {
    case Step::Idle: {
      if (!popup) return OpenWithIcon(h, shown, now, tap, print);
      // Only the starter pack is closed unasked; the others are the journey's.
      if (h.answer.empty()) return h.offer == Offer::StarterPack && Close(h, popup, shown, now, tap, print);
      // The bank's automatic popup before it can be bought is closed; the answer waits for a full bank.
      if (out.answered || !Buyable(h.offer)) return Close(h, popup, shown, now, tap, print);
      const OfferParts& parts = PartsOf(h.offer);
      const Tappable* buy = Inside(shown, popup, parts.buy, parts.within ? parts.within : "");
      if (!buy) {
        // The popup may still be laid out; a popup without it is left.
        if (now - h.shownAt < kSheetWaitSeconds) return true;
        // Before and after get the same reading, so the outcome reports no change rather than the
        // -1 defaults.
        out.coinsBefore = out.coinsAfter = GameManagerWallet::TC();
        out.gemsBefore = out.gemsAfter = GameManagerWallet::TG();
        print(label + " " + h.answer + ": no buy button on " + popup->name() + "; " +
              Wallet(out.coinsBefore, out.coinsAfter, out.gemsBefore, out.gemsAfter));
        out.answered = true;
        return Close(h, popup, shown, now, tap, print);
      }
      // The wallet is read before the tap, as Outcome compares against these values to tell
      // whether a purchase has paid.
      out.coinsBefore = GameManagerWallet::TC();
      out.gemsBefore = GameManagerWallet::TG();
      print(label + " buy (" + buy->path + ")");
      tap(*buy);
      // Two stamps, because tappedAt is cleared when the popup changes while buyTappedAt must
      // survive to time the sheet.
      h.tappedAt = h.buyTappedAt = now;
      h.tappedWall = WallSeconds();
      h.step = Step::Sheet;
      return true;
    }
    case Step::Sheet: {
      // Any answer other than "buy" or "cancel" presses the fail button.
      const char* button = h.answer == "buy"      ? "StoreSheetBuy"
                           : h.answer == "cancel" ? "StoreSheetCancel"
                                                  : "StoreSheetFail";
      // Searched among all tappables rather than inside the popup, which may already be gone.
      if (const Tappable* answer = NamedTappable(shown, button)) {
        print(label + " sheet " + h.answer);
        tap(*answer);
        h.outcomeWall = WallSeconds();
        h.step = Step::Outcome;
        return true;
      }
      // Timed from the buy tap itself: the popup may go or change meanwhile.
      if (now - h.buyTappedAt > kSheetWaitSeconds && WallSeconds() - h.tappedWall > kSheetWallSeconds) {
        // The pack sells for gems or an ad, or the store did not start.
        out.coinsAfter = GameManagerWallet::TC();
        out.gemsAfter = GameManagerWallet::TG();
        print(label + " " + h.answer + ": no purchase sheet; " +
              Wallet(out.coinsBefore, out.coinsAfter, out.gemsBefore, out.gemsAfter));
        out.answered = true;
        h.step = Step::Idle;
        // Lets the next look close a remaining popup without waiting out the retap time.
        h.tappedAt.reset();
      }
      return true;
    }
    case Step::Outcome: {
      const bool changed = GameManagerWallet::TC() != out.coinsBefore || GameManagerWallet::TG() != out.gemsBefore;
      // A bought offer may close its popup before the back end's receipt
      // check has paid: a buy is settled once the wallet moved (or at the
      // wall-clock bound).
      const bool settled = !SheetShown() && !LoadingShown() && (h.answer != "buy" || changed);
      // With the sheet answered at wall second 100, an unsettled purchase is waited on until 115;
      // then the wallet is recorded as it stands, and the offer counts as answered even if nothing
      // changed.
      if (!settled && WallSeconds() - h.outcomeWall < kOutcomeWallSeconds) return true;
      out.coinsAfter = GameManagerWallet::TC();
      out.gemsAfter = GameManagerWallet::TG();
      print(label + " " + h.answer + ": " + Wallet(out.coinsBefore, out.coinsAfter, out.gemsBefore, out.gemsAfter) +
            (popup ? "" : ", popup closed"));
      out.answered = true;
      h.step = Step::Idle;
      h.tappedAt.reset();
      // A popup still up keeps the journey from tapping; the next look finds the offer answered
      // and closes it. With the popup gone, the remaining offers get their look at once.
      return popup != nullptr;
    }
  }
  return false;
}

}  // namespace autoplay
