#pragma once
// The offers' popups a player meets on the menus, answered whenever they
// show, before the journey's next stop:
//
//   starter pack   a starter-pack popup up (its root named after the offer's
//                  template, "StarterPackPopup_<n>"): "starter pack shown
//                  (<popup>, <scene>)" is printed once per showing. With an
//                  answer (JourneyOptions::starterPack) the first time: the
//                  first slot's "StarterPackSlot1/.../BuyButton" is tapped,
//                  the store's purchase sheet answered Buy, Cancel or Fail
//                  ("StoreSheetBuy", "StoreSheetCancel", "StoreSheetFail"),
//                  and the wallet waited on until it changes or the sheet
//                  and the loading screen are gone (at most kOutcomeWallSeconds
//                  of the wall clock): "starter pack <answer>: coins A -> B,
//                  gems C -> D" (", popup closed" when the purchase closed the
//                  popup). A popup still up after that, or any later one, is
//                  closed with its "StarterPackCloseButton" ("starter pack
//                  closed").
//   other offers   the persistent starter pack's, the pitch offer's and the
//                  limited-time deal's popups are closed with their close
//                  buttons ("PersistentPackCloseButton", "PitchCloseButton",
//                  "LTDCloseButton") when they stand in the journey's way.
//
// While a popup is handled Look answers true and the journey taps nothing
// else.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace autoplay {

struct Tappable;

class OfferPopups {
 public:
  static constexpr float kOutcomeWallSeconds = 15.0f;
  // Game seconds the purchase sheet may take to come after the slot's tap.
  static constexpr float kSheetWaitSeconds = 10.0f;
  // The store asks for the purchase a moment of real time after the tap;
  // the bot's frames run far ahead of it, so the sheet is waited for on the
  // wall clock.
  static constexpr float kSheetWallSeconds = 30.0f;
  // Game seconds a tap may take before it is tapped again.
  static constexpr float kRetapSeconds = 4.0f;

  using Tap = std::function<void(const Tappable&)>;
  using Print = std::function<void(const std::string&)>;
  // `starterPackAnswer`: "buy", "cancel" or "fail"; empty: every starter
  // pack is closed unbought.
  explicit OfferPopups(std::string starterPackAnswer) : answer_(std::move(starterPackAnswer)) {}

  // One look at the screen (now in game seconds); true while a popup is handled.
  bool Look(const std::vector<Tappable>& shown, float now, const Tap& tap, const Print& print);

  // The shown starter-pack popup, or null.
  static engine::GameObject* ShownStarterPack();
  // The names of the close buttons of the offers' popups.
  static const std::vector<std::string>& CloseButtons();

  int starterPacksShown() const { return shown_; }
  // The starter pack's purchase was answered and its outcome seen.
  bool answered() const { return answered_; }
  int coinsBefore() const { return coinsBefore_; }
  int coinsAfter() const { return coinsAfter_; }
  int gemsBefore() const { return gemsBefore_; }
  int gemsAfter() const { return gemsAfter_; }

 private:
  enum class Step { Idle, Sheet, Outcome };
  bool CloseStarterPack(engine::GameObject* popup, const std::vector<Tappable>& shown, float now, const Tap& tap,
                        const Print& print);

  std::string answer_;
  Step step_ = Step::Idle;
  bool answered_ = false;
  int shown_ = 0;
  // The popup seen at the last look (a new showing once it is gone and back).
  const engine::GameObject* seen_ = nullptr;
  std::optional<float> tappedAt_;
  float shownAt_ = 0;  // game seconds when the popup seen last came
  double outcomeWallStart_ = 0;
  float buyTappedAt_ = 0;  // game seconds
  double tappedWall_ = 0;
  int coinsBefore_ = -1, coinsAfter_ = -1, gemsBefore_ = -1, gemsAfter_ = -1;
};

}  // namespace autoplay
