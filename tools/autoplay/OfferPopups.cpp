#include "autoplay/OfferPopups.h"

#include <chrono>
#include <string_view>

#include "autoplay/Journey.h"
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
constexpr const char* kStarterPackClose = "StarterPackCloseButton";

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool Shown(const char* name) {
  GameObject* go = GameObject::Find(name);
  return go && go->activeInHierarchy();
}

bool SheetShown() { return Shown("StoreSheetBuy") || Shown("StoreSheetCancel") || Shown("StoreSheetFail"); }

bool LoadingShown() {
  GameObject* loading = contracts::Get<contracts::Store>().thanksGivingLoadingScreen();
  return loading && loading->activeInHierarchy();
}

// The tappable named `name` inside the popup, or null.
const Tappable* Inside(const std::vector<Tappable>& shown, const GameObject* popup, std::string_view name,
                       std::string_view within = {}) {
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

GameObject* OfferPopups::ShownStarterPack() {
  for (GameObject* go : engine::AllSceneObjects(false))
    if (go->activeInHierarchy() && go->name().rfind(kStarterPackPrefix, 0) == 0) return go;
  return nullptr;
}

const std::vector<std::string>& OfferPopups::CloseButtons() {
  static const std::vector<std::string> names = {kStarterPackClose, "PersistentPackCloseButton", "PitchCloseButton",
                                                 "LTDCloseButton"};
  return names;
}

bool OfferPopups::CloseStarterPack(GameObject* popup, const std::vector<Tappable>& shown, float now, const Tap& tap,
                                   const Print& print) {
  if (tappedAt_ && now - *tappedAt_ < kRetapSeconds) return true;
  const Tappable* close = Inside(shown, popup, kStarterPackClose);
  if (!close) return false;  // covered: the journey closes what is in front of it
  print("starter pack closed");
  tap(*close);
  tappedAt_ = now;
  return true;
}

bool OfferPopups::Look(const std::vector<Tappable>& shown, float now, const Tap& tap, const Print& print) {
  GameObject* popup = ShownStarterPack();
  if (popup != seen_) {
    seen_ = popup;
    tappedAt_.reset();
    shownAt_ = now;
    if (popup) {
      ++shown_;
      print("starter pack shown (" + popup->name() + ", " + engine::SceneManager::GetActiveScene().name() + ")");
    }
  }
  switch (step_) {
    case Step::Idle: {
      if (!popup) return false;
      if (answer_.empty() || answered_) return CloseStarterPack(popup, shown, now, tap, print);
      const Tappable* buy = Inside(shown, popup, "BuyButton", "StarterPackSlot1");
      if (!buy) {
        // The slots may still be laid out; a popup without them is left.
        if (now - shownAt_ < kSheetWaitSeconds) return true;
        coinsBefore_ = coinsAfter_ = GameManagerWallet::TC();
        gemsBefore_ = gemsAfter_ = GameManagerWallet::TG();
        print("starter pack " + answer_ + ": no buy button on " + popup->name() + "; " +
              Wallet(coinsBefore_, coinsAfter_, gemsBefore_, gemsAfter_));
        answered_ = true;
        return CloseStarterPack(popup, shown, now, tap, print);
      }
      coinsBefore_ = GameManagerWallet::TC();
      gemsBefore_ = GameManagerWallet::TG();
      print("starter pack buy (" + buy->path + ")");
      tap(*buy);
      tappedAt_ = buyTappedAt_ = now;
      tappedWall_ = WallSeconds();
      step_ = Step::Sheet;
      return true;
    }
    case Step::Sheet: {
      const char* button = answer_ == "buy"      ? "StoreSheetBuy"
                           : answer_ == "cancel" ? "StoreSheetCancel"
                                                 : "StoreSheetFail";
      if (const Tappable* answer = NamedTappable(shown, button)) {
        print("starter pack sheet " + answer_);
        tap(*answer);
        outcomeWallStart_ = WallSeconds();
        step_ = Step::Outcome;
        return true;
      }
      // Timed from the buy tap itself: the popup may go or change meanwhile.
      if (now - buyTappedAt_ > kSheetWaitSeconds && WallSeconds() - tappedWall_ > kSheetWallSeconds) {
        // The slot sells for gems or an ad, or the store did not start.
        coinsAfter_ = GameManagerWallet::TC();
        gemsAfter_ = GameManagerWallet::TG();
        print("starter pack " + answer_ + ": no purchase sheet; " +
              Wallet(coinsBefore_, coinsAfter_, gemsBefore_, gemsAfter_));
        answered_ = true;
        step_ = Step::Idle;
        tappedAt_.reset();
      }
      return true;
    }
    case Step::Outcome: {
      const bool changed = GameManagerWallet::TC() != coinsBefore_ || GameManagerWallet::TG() != gemsBefore_;
      const bool settled = !SheetShown() && !LoadingShown() && (answer_ != "buy" || changed || !popup);
      if (!settled && WallSeconds() - outcomeWallStart_ < kOutcomeWallSeconds) return true;
      coinsAfter_ = GameManagerWallet::TC();
      gemsAfter_ = GameManagerWallet::TG();
      print("starter pack " + answer_ + ": " + Wallet(coinsBefore_, coinsAfter_, gemsBefore_, gemsAfter_) +
            (popup ? "" : ", popup closed"));
      answered_ = true;
      step_ = Step::Idle;
      tappedAt_.reset();
      return popup != nullptr;
    }
  }
  return false;
}

}  // namespace autoplay
