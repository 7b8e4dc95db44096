#pragma once
// The player profile's screens: the avatar selection (the player's name and
// avatar, a grid of tiles, edit name, select, unlock and done), the name
// entry and its error popup, and the manager that shows them, keeps the
// shown ones for the back key and answers the popup queue's automatic entry.
// Names are drawn as plain text. Each view closes at once (no exit
// animation), so no close holds the back key. The buttons are bound where
// the screens are built; the views follow the signals while they are shown.
//
//   PlayerProfileUIManager::Instance()->ShowPopup(contracts::PlayerProfilePopup::ProfileSelectionScreen);

#include <map>
#include <string>
#include <vector>

#include "contracts/Social.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace events::profile::ui {

// What the open views follow: a name saved, an avatar chosen, a tile tapped.
struct ProfileSignals {
  static inline engine::Event<> PlayerNameUpdatedSignal;
  static inline engine::Event<> PlayerProfileSelectUpdateSignal;
  static inline engine::Event<> PlayerProfileClickUpdateSignal;
};

// The base of every profile screen: the name and avatar it shows, its close
// button and its back key.
class PlayerProfileUIView : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Image> profileImage;
  engine::Ref<engine::ui::Text> playerNameText;
  // Longer league names are cut to this many characters.
  int characterLimitForName = 12;
  std::string playerName;
  std::string avatarId;

  void OnEnable() override;
  void OnDisable() override;
  virtual void SubscribeSignals();
  virtual void UnSubscribeSignals();
  void OnCloseButtonPressed();
  // False while hidden or while the back key is held; else closes.
  virtual bool OnBack();
  bool IsPopupActive() const { return gameObject()->activeInHierarchy(); }
  void ShowPopup() { gameObject()->SetActive(true); }
  void HidePopup() { gameObject()->SetActive(false); }
  void SetName();
  void SetAvatar();

  // The name a view shows: the saved one, else the league's (cut to
  // `limit`), else the live-ops default.
  static std::string ShownName(const std::string& saved, const std::string& league, const std::string& fallback,
                               int limit);
  // The picture of an avatar ("Avatar_<id>").
  static std::string SpriteOf(const std::string& avatarId) { return "Avatar_" + avatarId; }
};

// One avatar tile of the selection grid.
class ProfileUI : public engine::Behaviour {
  TRV_COMPONENT(ProfileUI, "ProfileUI")

 public:
  std::string avatarId;
  engine::Ref<engine::ui::Image> profileImage;
  engine::Ref<engine::GameObject> viewingState;
  engine::Ref<engine::GameObject> selectedState;
  engine::Ref<engine::ui::Button> playerProfileButton;
  engine::Ref<engine::GameObject> coinParent;
  engine::Ref<engine::ui::Text> coinText;
  engine::Ref<engine::GameObject> gemParent;
  engine::Ref<engine::ui::Text> gemText;

  void OnEnable() override;
  void OnDisable() override;
  void OnProfileClicked();
  // The price groups and the selected mark, from the catalogue and the record.
  void SetUnlockUI();
  void EnableSelectAnimation() { Toggle(selectedState.get(), true); }
  void DisableSelectAnimation() { Toggle(selectedState.get(), false); }
  void DisableViewAnimation() { Toggle(viewingState.get(), false); }
  void DisableUnlockInfo(bool isActive);
  static void SetCurrencyUI(engine::GameObject* parent, engine::ui::Text* text, int amount);

 private:
  static void Toggle(engine::GameObject* state, bool on) {
    if (state) state->SetActive(on);
  }
};

class PlayerProfileSelectionUIView : public PlayerProfileUIView {
  TRV_COMPONENT(PlayerProfileSelectionUIView, "PlayerProfileSelectionUIView")

 public:
  engine::Ref<engine::ui::Button> editNameButton;
  engine::Ref<engine::ui::Button> unlockButton;
  engine::Ref<engine::ui::Button> selectButton;
  engine::Ref<engine::ui::Button> doneButton;
  std::vector<engine::Ref<ProfileUI>> tiles;

  void SubscribeSignals() override;
  void UnSubscribeSignals() override;
  void UpdateButtonStatus();
  void EnableDisableButton(bool isEnabled);
  void OnEditNameClicked();
  void OnDoneButtonClicked();
  void OnSelectClicked();
  void OnUnlockClicked();
};

class PlayerProfileNameUIView : public PlayerProfileUIView {
  TRV_COMPONENT(PlayerProfileNameUIView, "PlayerProfileNameUIView")

 public:
  engine::Ref<engine::ui::Button> okayButton;
  engine::Ref<engine::ui::InputField> nameText;
  engine::Ref<engine::GameObject> loader;
  std::string nameEntered;

  void OnEnable() override;
  void OnOkayButtonClicked();
  void SetNameToLeaderboard();
  bool OnBack() override;
};

// The small popup that tells why a name or a purchase was refused, over the
// screen it came from (the shortage would otherwise be told under the
// profile's and the settings' screens).
class PlayerProfileNameErrorUIView : public PlayerProfileUIView {
  TRV_COMPONENT(PlayerProfileNameErrorUIView, "PlayerProfileNameErrorUIView")

 public:
  static constexpr const char* kNameRefused = "nameNotAllowed";
  engine::Ref<engine::ui::Button> okayButton;
  engine::Ref<engine::ui::Text> message;
  // The text's key, read as the popup opens.
  std::string messageKey = kNameRefused;
  void OnEnable() override;
  void OnOkayClicked();
};

// The one manager of the profile's screens while its scene lives.
class PlayerProfileUIManager : public engine::Behaviour {
  TRV_COMPONENT(PlayerProfileUIManager, "PlayerProfileUIManager")

 public:
  std::map<contracts::PlayerProfilePopup, engine::Ref<PlayerProfileUIView>> popupList;
  std::vector<engine::Ref<PlayerProfileUIView>> alreadyShownPopup;
  engine::Ref<ProfileUI> currentProfileUIClicked;

  static PlayerProfileUIManager* Instance();
  void Awake() override;
  void OnDestroy() override;

  // Shows the screen unless it is open already (it is then not stacked twice).
  void ShowPopup(contracts::PlayerProfilePopup popup);
  // Closes the last screen shown; false when none took the key.
  bool OnBack();
  bool HasPopupLoaded(contracts::PlayerProfilePopup popup) const;
  PlayerProfileUIView* GetPopUp(contracts::PlayerProfilePopup popup) const;
  // The popup queue's entry of the selection screen.
  std::vector<PopUp*> GetPopUpForAutoPopup() const;
};

}  // namespace events::profile::ui
