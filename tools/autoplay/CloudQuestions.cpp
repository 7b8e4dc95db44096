/*
 * Answers the cloud save's questions by polling: each Look reads the current scene, sends at most
 * one tap and returns whether a question holds the screen. The other device's question is handled
 * first, and the choice between the copies is reached only when that one is not up. Taps go
 * through Tapped, which remembers the last path and time so that repeated looks do not hammer one
 * button. The choice takes several looks, with sidePicked_ carrying its progress between them.
 */
#include "autoplay/CloudQuestions.h"

#include "app/menusystem/MenuSystem.h"
#include "autoplay/Journey.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "services/cloudsave/conflict/DataConflictManager.h"

namespace autoplay {

namespace {

bool PathEndsWith(std::string_view text, std::string_view tail) {
  // The size test must come first: with a longer tail the subtraction would wrap and substr would
  // throw.
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The tappable whose path ends in `tail` (a whole name or names), or null.
const Tappable* PathEnding(const std::vector<Tappable>& shown, std::string_view tail) {
  // The first match wins. The character before the tail must be a slash, so "Panel/YesButton"
  // matches "YesButton" but "Panel/OldYesButton" does not; equal lengths are settled by the first
  // test, which keeps that index in range.
  for (const Tappable& t : shown)
    if (t.path == tail || (PathEndsWith(t.path, tail) && t.path[t.path.size() - tail.size() - 1] == '/')) return &t;
  return nullptr;
}

bool ObjectUp(const char* name) {
  engine::GameObject* go = engine::GameObject::Find(name);
  return go && go->activeInHierarchy();
}

// The generic popup asks the multi-device question now.
bool GenericQuestionUp() {
  engine::GameObject* popup = engine::GameObject::Find("Canvas_GenericPopup");
  if (!popup || !popup->activeInHierarchy()) return false;
  for (engine::ui::Text* text : popup->GetComponentsInChildren<engine::ui::Text>(false))
    if (text->text() == cloudsave::DataConflictManager::MULTI_DEVICE_INFO_TEXT) return true;
  return false;
}

std::string ShownText(const engine::Ref<engine::ui::Text>& text) { return text ? text->text() : std::string("?"); }

std::string SceneAndTime(float now) {
  // Rounding before the split lets the carry reach the seconds: 12.96 gives 130 tenths, printed as
  // "13.0".
  const int tenths = static_cast<int>(now * 10.0f + 0.5f);
  return " (" + engine::SceneManager::GetActiveScene().name() + ", " + std::to_string(tenths / 10) + "." +
         std::to_string(tenths % 10) + " s)";
}

}  // namespace

std::optional<OtherDevice> ParseOtherDevice(std::string_view text) {
  if (text == "yes") return OtherDevice::Yes;
  if (text == "no") return OtherDevice::No;
  if (text == "no-then-yes") return OtherDevice::NoThenYes;
  return std::nullopt;
}

std::optional<SyncChoice> ParseSyncChoice(std::string_view text) {
  if (text == "device") return SyncChoice::Device;
  if (text == "cloud") return SyncChoice::Cloud;
  return std::nullopt;
}

bool CloudQuestions::Tapped(const Tappable& t, float now, const Tap& tap) {
  // Only the same path is held back; a different button is tapped at once.
  if (t.path == lastTapped_ && now - lastTappedAt_ < kRetapSeconds) return false;
  lastTapped_ = t.path;
  lastTappedAt_ = now;
  tap(t);
  return true;
}

bool CloudQuestions::Look(const std::vector<Tappable>& shown, float now, const Tap& tap, const Print& print) {
  // The other device's question, on the loading scene or over the menus.
  const bool loadingAsks = ObjectUp("MultipleDeviceOnlinePopUp");
  if (loadingAsks || GenericQuestionUp()) {
    const bool yes =
        otherDevice_ == OtherDevice::Yes || (otherDevice_ == OtherDevice::NoThenYes && otherDeviceAsked_ > 0);
    const char* button = yes ? "YesButton" : "NoButton";
    const Tappable* t = loadingAsks ? PathEnding(shown, std::string("MultipleDeviceOnlinePopUp/Panel/") + button)
                                    : PathEnding(shown, std::string("ConfirmationButtons/") + button);
    if (t != nullptr && Tapped(*t, now, tap)) {
      ++otherDeviceAsked_;
      print(std::string("other device: ") + (yes ? "continue here" : "restart the loading") + SceneAndTime(now));
    }
    // Held even when no button was tappable or the tap was too soon.
    return true;
  }
  // The choice between the copies.
  if (!ObjectUp("ResetSyncPopUp")) {
    // The popup is gone, so a later one starts with a fresh pick.
    sidePicked_ = false;
    return false;
  }
  if (ObjectUp("CloudConfirmationPopUp")) {
    if (const Tappable* t = PathEnding(shown, "CloudConfirmationPopUp/Panel/YesButton")) Tapped(*t, now, tap);
    return true;
  }
  if (!sidePicked_) {
    const Tappable* side = PathEnding(shown, sync_ == SyncChoice::Device ? "MobileData" : "CloudData");
    // Nothing is counted or marked yet, so the next look tries again.
    if (side == nullptr) return true;
    if (MenuSystem* host = MenuSystem::instance()) {
      print("sync choice: device coins " + ShownText(host->mobileData.coins) + " gems " +
            ShownText(host->mobileData.gems) + ", cloud coins " + ShownText(host->cloudData.coins) + " gems " +
            ShownText(host->cloudData.gems) + " -> " + (sync_ == SyncChoice::Device ? "device" : "cloud"));
    }
    ++syncChoices_;
    sidePicked_ = true;
    // sidePicked_ is already set, so a pick refused by the retap guard would not be retried;
    // forgetting the last path prevents that.
    lastTapped_.clear();
    Tapped(*side, now, tap);
    return true;
  }
  // Reached on looks after the pick, and repeated every kRetapSeconds while the popup stays.
  if (const Tappable* confirm = PathEnding(shown, "ConfirmButton")) Tapped(*confirm, now, tap);
  return true;
}

}  // namespace autoplay
