/*
 * Works as a state machine stepped once per look: the shown buttons and the game time come in, at
 * most one tap or back key goes out, and true tells the caller that the tower has the turn. What
 * was already done lives in the members between looks, so one object has to see the whole visit,
 * with a clock that does not run backwards. The taps and back keys share one retap timer.
 */
#include "autoplay/TowerMeet.h"

#include <string_view>

#include "app/popups/PopUpManager.h"
#include "autoplay/Journey.h"
#include "engine/core/GameObject.h"

namespace autoplay {
namespace {

// A shown button under the popup of that root name (a made copy's root
// carries "(Clone)").
const Tappable* Under(const std::vector<Tappable>& shown, std::string_view root, std::string_view button = {}) {
  for (const Tappable& t : shown) {
    const std::string_view path = t.path;
    std::string_view first = path.substr(0, path.find('/'));
    // A path without a slash is the root object itself, not something under it.
    if (first.size() == path.size()) continue;
    if (first.ends_with("(Clone)")) first.remove_suffix(std::string_view("(Clone)").size());
    if (first == root && (button.empty() || t.object->name() == button)) return &t;
  }
  return nullptr;
}

bool IsTowerKind(PopupItemList kind) {
  const int k = static_cast<int>(kind);
  return k >= static_cast<int>(PopupItemList::ZadudUvAruziraAnnouncement) &&
         k <= static_cast<int>(PopupItemList::ZadudUvAruziraDownload);
}

}  // namespace

bool TowerMeet::TowerPopupQueued() {
  PopUpManager* queue = PopUpManager::Instance();
  if (queue == nullptr) return false;
  for (const engine::Ref<PopUp>& entry : queue->autoPopupList)
    if (entry && IsTowerKind(entry->popUpName)) return true;
  return false;
}

bool TowerMeet::Due(float now) {
  // Asking uses up the turn: after a true at 10.0, calls are refused until 12.0. Callers therefore
  // test Due last, once their other conditions hold.
  if (now - answeredAt_ < kRetapSeconds) return false;
  answeredAt_ = now;
  return true;
}

bool TowerMeet::Look(const std::vector<Tappable>& shown, float now, bool onTheCityMap, const Tap& tap, const Back& back,
                     const Print& print) {
  const Tappable* entry = Under(shown, "EventStartPopup");
  const Tappable* rules = Under(shown, "InfoScreens");
  const Tappable* run = Under(shown, "GameplayMainScreen");
  const Tappable* quit = Under(shown, "ExitPopup", "QuitButton");
  const Tappable* gathered = Under(shown, "RewardScreen_1");
  const Tappable* other = Under(shown, "ComingSoonPopup");
  if (other == nullptr) other = Under(shown, "EventLockedPopup");

  if (entry != nullptr && !out_.entryShown) {
    out_.entryShown = true;
    print("tower entry shown");
  }
  // The screens over the run first, then the run, the rules, the entry.
  if (quit != nullptr) {
    if (Due(now)) {
      out_.runLeft = true;
      print("tower run: left");
      tap(*quit);
    }
    return true;
  }
  if (gathered != nullptr || run != nullptr || rules != nullptr || other != nullptr) {
    // Marked even when Due refuses the back key, since the entry branch later reads it to close
    // the popup without waiting out kRunSeconds.
    if (run != nullptr && playTapped_ && !out_.played) {
      out_.played = true;
      print("tower entry: play");
    }
    if (Due(now)) back();
    return true;
  }
  if (entry != nullptr) {
    // Set once and kept while the rules cover the popup. First seen at 100.0, Play can be tapped
    // from 102.5.
    if (entrySince_ < 0) entrySince_ = now;
    if (!playTapped_) {
      const Tappable* play = Under(shown, "EventStartPopup", "PlayButton");
      if (play != nullptr && now - entrySince_ >= kSettleSeconds && Due(now)) {
        playTapped_ = true;
        playedAt_ = now;
        tap(*play);
      }
      return true;
    }
    // Play was answered: the run came and went, or none came in time.
    if ((out_.played || now - playedAt_ >= kRunSeconds) && Due(now)) back();
    return true;
  }
  if (out_.entryShown && !out_.closed) {
    out_.closed = true;
    print("tower entry: closed");
  }
  // Nothing of the tower's shows: the map waits for a queued one, bounded.
  // Another automatic popup open is the journey's to close.
  PopUpManager* queue = PopUpManager::Instance();
  const bool otherOpen = queue != nullptr && queue->isAnyPopupActive;
  if (!onTheCityMap || waitOver_ || out_.entryShown || otherOpen || !TowerPopupQueued()) {
    // Leaving the map restarts the wait in full, but waitOver_ is never cleared, so a wait that
    // ran out is final.
    if (!onTheCityMap) waitSince_ = -1;
    return false;
  }
  if (waitSince_ < 0) waitSince_ = now;
  if (now - waitSince_ > kWaitSeconds) {
    waitOver_ = true;
    print("tower: its queued popup did not come on the city map");
    return false;
  }
  // Nothing is tapped here; true alone keeps the map still.
  return true;
}

}  // namespace autoplay
