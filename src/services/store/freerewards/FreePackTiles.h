#pragma once
// The free section's tile views: each shows whether its action was done (a
// tick, a cover over the button, the cover's text) from the saved flags, every
// time it is enabled and whenever freePackUpDate fires, and starts its action
// when tapped. The tiles keep no state of their own.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace store::freerewards {

// The base of the four tiles that read the saved flags; only its derived
// tiles are made.
class FreePackHandler : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> freePackTaskTick;
  engine::Ref<engine::GameObject> freePackButton;
  engine::Ref<engine::GameObject> rewardInfo;
  engine::Ref<engine::GameObject> inactiveButton;
  engine::Ref<engine::ui::Text> freePackCoinRewardText;
  engine::Ref<engine::ui::Text> freePackGemRewardText;
  engine::Ref<engine::ui::Text> buttonText;
  engine::Ref<engine::ui::Text> inactiveFreePackCoinRewardText;
  engine::Ref<engine::ui::Text> inactiveFreePackGemRewardText;
  engine::Ref<engine::ui::Button> button;

  // The tile was tapped; shows the tile's state. Both do nothing here.
  virtual void OnClickButton() {}
  virtual void SetPackData() {}

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void ShowTick(bool shown) const;
  void ShowCover(bool shown) const;
  void SetInteractable(bool on) const;
  // The localised text of key on a cover text; shaped for Arabic, where a
  // middle-left text turns middle-right.
  static void SetCoverText(engine::ui::Text* label, const char* key);
};

// Like the game's Facebook page (tile 3).
class FBLikedPack : public FreePackHandler {
  TRV_COMPONENT(FBLikedPack, "FBLikedPack")
 public:
  engine::Ref<engine::ui::Text> likeDisabledText;
  void OnClickButton() override;
  void SetPackData() override;
};

// Sign in with Facebook (tile 0): done once the social feature launched once.
// Greyed while the game has no social feature.
class FBLoggedInPack : public FreePackHandler {
  TRV_COMPONENT(FBLoggedInPack, "FBLoggedInPack")
 public:
  void OnClickButton() override;
  void SetPackData() override;
};

// Invite friends (tile 1): done once ten friends joined. Greyed while the
// game has no social feature.
class InvitePack : public FreePackHandler {
  TRV_COMPONENT(InvitePack, "InvitePack")
 public:
  engine::Ref<engine::ui::Text> inviteDisabledText;
  void OnClickButton() override;
  void SetPackData() override;
};

// Follow the game on Twitter (tile 4).
class TwitterFollowPack : public FreePackHandler {
  TRV_COMPONENT(TwitterFollowPack, "TwitterFollowPack")
 public:
  void OnClickButton() override;
  void SetPackData() override;
};

// Refresh the tiles (tile 2).
class RefreshPack : public FreePackHandler {
  TRV_COMPONENT(RefreshPack, "RefreshPack")
 public:
  void OnClickButton() override;
};

// Sign in to the platform's game services (tile 5): the tap starts a
// sign-in when signed out; the tile shows the sign-in state (CheckGooglePlay).
class GameServicesPack : public FreePackHandler {
  TRV_COMPONENT(GameServicesPack, "GameServicesPack")
 public:
  void OnClickButton() override;
  void SetPackData() override;
};

}  // namespace store::freerewards
