#pragma once
// The shared generic popups for features without a screen of their own: a
// message with an Ok button, a yes/no question, and reward messages that wait
// their turn in the automatic popup queue. Reached through
// GenericUiDependencies::GenericUi(); the one service lives for the run, while
// the two popup instances belong to the current scene (the popup queue's scene
// set-up preloads them in every scene).
//
//   auto ui = GenericUiDependencies::GenericUi();
//   ui->ShowConfirmationPopup("Quit the game?", false, [] { Quit(); }, nullptr);
//   if (ui->OnBack()) return;   // a screen's back key asks the popups first
//
// Every Show call rebinds the buttons, so only the latest caller's actions run.
// A missing popup (not preloaded in this scene, or destroyed with it) makes the
// calls do nothing.
//
// Reward messages are kept in order: each SetRewardPopup adds one, and the
// queue shows them one at a time; when the shown one is hidden the next asks
// the queue for its turn. (One popup used to hold only the latest request, so
// a second reward asked for before the first was shown replaced it.)

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "ui/genericui/GenericUiPopup.h"

namespace Corvane::Tarvello::Generi::Ui {

class GenericUi {
 public:
  static constexpr std::string_view UiPrefabName = "Prefabs/Canvas_GenericPopup";
  static constexpr std::string_view RewardPrefabName = "Prefabs/Canvas_GenericRewardPopup";

  // The current scene's instances.
  engine::Ref<GenericUiPopup> popup;
  engine::Ref<GenericRewardPopup> rewardPopup;

  // Create the popup from its template in the active scene, keep its component
  // and hide it. A missing template (or one without the component) leaves the
  // popup missing, with an error in the log.
  void PreloadUiPopup();
  void PreloadRewardPopup();

  // A message with an Ok button; okButtonAction (may be empty) runs on Ok.
  void ShowPopup(const std::string& text, bool displayCloseButton, std::function<void()> okButtonAction);
  // The same with the text of a localisation key, under "Canvas_AlwaysOn"
  // when the scene has one.
  void ShowPopupWithLocalisation(std::string_view localisationKey, bool displayCloseButton,
                                 std::function<void()> okButtonAction);
  // A yes/no question.
  void ShowConfirmationPopup(const std::string& text, bool displayCloseButton, std::function<void()> yesButtonAction,
                             std::function<void()> noButtonAction);

  // Adds a reward message and asks the popup queue for its turn; nothing is
  // shown here.
  void SetRewardPopup(const std::string& text, std::function<void()> okButtonAction);
  // The queue's show step: puts the oldest waiting reward on the popup and
  // opens it through the queue. Nothing waiting: nothing is shown.
  void DisplayRewardPopup();
  // Rewards asked for and not shown yet.
  size_t pendingRewardCount() const { return pendingRewards_.size(); }

  // The back key: closes the open message (its No, else its Ok, runs) or the
  // open reward message (its Ok runs) and returns true; false when neither is
  // open, so the caller handles the key.
  bool OnBack();

  // The reward popup was hidden: the next waiting reward asks for its turn.
  void OnRewardPopupHidden();

 private:
  struct PendingReward {
    std::string text;
    std::function<void()> okButtonAction;
  };
  void RequestRewardTurn();
  bool IsShown(const engine::Behaviour* view) const;

  std::deque<PendingReward> pendingRewards_;
};

// The registry entry of the generic popups in the in-house dependency registry.
class GenericUiDependencies {
 public:
  // Registers GenericUi as its own implementation; called once at start-up
  // from the session handler's dependency registration.
  static void Initialize();
  // The one service, built on the first read; null before Initialize.
  static std::shared_ptr<::Corvane::Tarvello::Generi::Ui::GenericUi> GenericUi();
};

}  // namespace Corvane::Tarvello::Generi::Ui
