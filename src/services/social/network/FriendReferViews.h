#pragma once
// The friend referral's reward popup: the gems a referral paid and its
// message, and a claim button that closes it (the gems were paid as it
// opened). The popup queue's entry of kind FriendReferReward is on its
// object; the back key closes it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace social::network {

class FriendReferRewardView : public engine::Behaviour {
  TRV_COMPONENT(FriendReferRewardView, "FriendReferRewardView")

 public:
  engine::Ref<engine::ui::Text> gemRewardAmountText;
  engine::Ref<engine::ui::Text> mainRewardPopUpText;

  // The scene's view, shown or not; null without one.
  static FriendReferRewardView* Instance();

  void Show(int gems, const std::string& message);
  bool IsShown() const { return gameObject()->activeInHierarchy(); }
  void closeRewardPopUp();
  // True when it was shown and the back key closed it.
  bool OnBack();
};

// The friend referral's share popup: the gems a friend who joins earns,
// and a share button that puts this player's invitation link on the
// clipboard, for the player to send as it likes. The popup queue's entry of
// kind FriendRefer is on its object; its close button and the back key
// close it.
class FriendRefShareView : public engine::Behaviour {
  TRV_COMPONENT(FriendRefShareView, "FriendRefShareView")

 public:
  engine::Ref<engine::ui::Text> mainPopUpTextLabel;

  // The scene's view, shown or not; null without one.
  static FriendRefShareView* Instance();

  // Shows the popup (nothing when it shows already): the message, the
  // share's place for the analytics, and the level count starts again.
  void OpenPopUp();
  void ClosePopUp();
  void ShareLink();
  bool IsShown() const { return gameObject()->activeInHierarchy(); }
  // True when it was shown and the back key closed it.
  bool OnBack();
};

}  // namespace social::network
