#pragma once
// The scene's screen host: one per scene. It owns the scene's ordered list of
// screens, switches between them, remembers the previous screen and the back
// target, tells listeners about every switch, and fires the per-frame event
// that gameplay objects attach their work to.

#include <vector>

#include "app/menusystem/MenuState.h"
#include "app/menusystem/StateID.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

class MenuSystem : public engine::Behaviour {
  TRV_COMPONENT(MenuSystem, "MenuSystem")

  // A callback without arguments: per-frame work of kitchens, customers, the level.
  using UpdateHandler = engine::Delegate<>;

  // Fired once per frame from the host's Update, over the handlers attached when
  // the frame's call begins. Static: it outlives scene loads.
  static inline engine::Event<> OnUpdate;
  // Raised after every changeState with the current id.
  static inline engine::Event<StateID> OnStateChanged;
  // Shared busy flag: while set, screens ignore the back key and most taps.
  static inline bool isBackDisabled = false;

  // The scene's host; when none is registered, the first one in the scene is
  // found and cached. Null when the scene has none.
  static MenuSystem* instance();

  // The scene's screens in scene order; the first entry with a matching id wins.
  // Weak: a screen destroyed with its object reads as absent, never dangles.
  std::vector<engine::Ref<MenuState>> states;
  engine::Ref<MenuState> currentState;
  StateID currentStateID = StateID::NullStateID;

  // Optional objects of the HUD's next-level reward preview, placed after every switch.
  engine::GameObject* nextRewardTextPosition = nullptr;
  engine::GameObject* nextRewardCoinTextPosition = nullptr;
  engine::GameObject* nextRewardGemTextPosition = nullptr;
  engine::GameObject* nextRewardGemPosition = nullptr;
  engine::GameObject* nextRewardCoinPosition = nullptr;

  StateID CurrentStateID() const { return currentStateID; }
  MenuState* CurrentState() const { return currentState.get(); }
  // The last screen left, never the main menu. Kept across scene loads.
  static StateID PreviousStateID() { return previousStateID; }
  static void set_PreviousStateID(StateID id);

  // Switches to the first screen in the list with that id. fromback records the
  // screen being left as the new screen's backID. A switch to the current screen
  // runs its OnExit and OnEnter again. A failure thrown by a screen's OnExit or
  // OnEnter ends the switch there and reaches the caller.
  void changeState(StateID id, bool fromback);
  // An on-screen back button: the current screen's OnBack.
  void onBackClicked();

  // Appends s unless a screen with its id is listed; the first one added becomes current.
  void AddState(MenuState* s);
  // Removes the first screen with that id; the current screen stays as it is.
  void DeleteState(StateID id);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  void PlaceRewardPreview();

  static inline MenuSystem* _instance = nullptr;
  static inline StateID previousStateID = StateID::NullStateID;
};
