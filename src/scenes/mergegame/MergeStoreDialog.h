#pragma once
// The game's own store, shown as a dialog over the merge event's scene: the
// refill and the revive offer open it when the wallet cannot pay them (the
// event's internet popup while the device is offline). The scene has no
// screen host, so the dialog is the store screen's host: it opens the store
// screen over the hub or the level and takes it down on the store's close or
// the back key, back to the popup under it. A pack bought in it goes through
// the game's purchase sheet and the back end's receipt check as everywhere.
// A second after it opened it asks for the game's coin and gem counters
// (EnableHudSignal); its close takes them away (DisableHudSignal).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace store::screen {
class StoreMenuState;
}

namespace mergegame {

class MergeStoreDialog : public engine::Behaviour {
  TRV_COMPONENT(MergeStoreDialog, "Corvane.Tarvello.MergeEvent.MergeStoreDialog")
 public:
  // The store screen it hosts, on the same object.
  engine::Ref<store::screen::StoreMenuState> store;

  // The store over what is shown; offline the event's internet popup instead.
  void Open();
  void Close();
  bool Shown() const;
  // The store took the back key on this frame: the key closed it.
  bool ClosedThisFrame() const;
  void Update() override;

 private:
  float openedAt_ = 0;
  // Opened and the counters not yet asked for.
  bool countersDue_ = false;
  int closedFrame_ = -1;
};

// Adds the dialog with its store screen (built when first opened) to `host`.
MergeStoreDialog* AddMergeStoreDialog(engine::GameObject* host);

}  // namespace mergegame
