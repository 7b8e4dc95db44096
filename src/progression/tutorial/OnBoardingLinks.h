#pragma once
// What the tutorial needs of features that are not built yet: the merge
// module's own tutorial system and data store, and the partner wallet's main
// handler. Each is looked up as a service when needed; without one the step
// that needs it shows nothing or ends without it.

#include <memory>
#include <string>

namespace engine {
class GameObject;
}

// The merge module's tutorial step over its HUD icon (RootFtueStep). The
// module's own overlay draws it; the tutorial only hands it on.
struct RootFtueStep {
  std::string dialogLocKey;
  bool showHand = false;
  bool showCharacter = false;
};

// The merge module's tutorial system (IMergeEventFtueSystem).
class IMergeEventFtueSystem {
 public:
  virtual ~IMergeEventFtueSystem() = default;
  // The module's step for a screen (HudIcon is 20); null when it has none.
  virtual std::shared_ptr<RootFtueStep> GetRootFtueStep(int screen) = 0;
  // Shows the step over the icon (FtueSignal) and takes it down again
  // (HideFtueSignal).
  virtual void ShowFtue(const RootFtueStep& step, engine::GameObject* hudIcon) = 0;
  virtual void HideFtue() = 0;
  // The module's HUD icon (MergeEventHudIconHandler.Instance.mergeEventIcon).
  virtual engine::GameObject* mergeEventIcon() = 0;
  // The progression record of the data store (IMergeEventDataReadWrite).
  virtual int completedFtueId() = 0;
  virtual void set_isFtueRunning(bool running) = 0;
};

// The partner wallet's main handler (IMainHandler).
class IMainHandler {
 public:
  virtual ~IMainHandler() = default;
  virtual void set_isIntroDone(bool done) = 0;
  virtual void SaveData(bool now) = 0;
};

// The HUD icons of the partner wallet and the web shop, which lift themselves
// above the dark tutorial screen for their steps (AddCanvasObjToHudIcon) and
// drop the lift when the step ends (RemoveCanvasObjToHudIcon).
enum class OnBoardingHudIcon { ridoveHud, xsollaHud, xsollaPack };

class OnBoardingHudIconLink {
 public:
  virtual ~OnBoardingHudIconLink() = default;
  // False when the icon is not on the screen.
  virtual bool AddCanvasObjToHudIcon(OnBoardingHudIcon icon) = 0;
  virtual void RemoveCanvasObjToHudIcon(OnBoardingHudIcon icon) = 0;
};

// The festival truck's manager (RvfManager): its golden key and the two
// triggers its screens listen to. Missing: no key bought, nobody listens.
class OnBoardingFestivalLink {
 public:
  virtual ~OnBoardingFestivalLink() = default;
  virtual bool IsGoldenKeyPurchased() = 0;
  // eventTrigger: the main screen scrolls to the event.
  virtual void RaiseEventTrigger() = 0;
  // eventTriggerInt: 1 sends the level screen to the end of its map.
  virtual void RaiseEventTriggerInt(int value) = 0;
};

// The pizza kitchen's record that the olive pizza of its tomato-sauce lesson
// was served (PizzaKitchenManager.isPizzaWithOliveServedToCustomer).
class OnBoardingPizzaKitchenLink {
 public:
  virtual ~OnBoardingPizzaKitchenLink() = default;
  virtual bool isPizzaWithOliveServedToCustomer() = 0;
  virtual void set_isPizzaWithOliveServedToCustomer(bool served) = 0;
};
