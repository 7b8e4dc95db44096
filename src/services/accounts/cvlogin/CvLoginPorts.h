#pragma once
// The account module's two ports to the game. The module's screens know
// nothing of the game: they resolve these from the in-house registry, and
// the game's side (game/) registers its implementations.

#include <functional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace Corvane::Games::LoginFlow::Modals {

// The first-login reward's state: not earned (false, false), earned (true,
// false), claimed (true, true). Stored as JSON whose keys are the field names.
struct CVProgressionData {
  TRV_JSON_FIELDS(CVProgressionData, canClaimReward, isRewardClaimed)
  bool canClaimReward = false;
  bool isRewardClaimed = false;
};

}  // namespace Corvane::Games::LoginFlow::Modals

namespace Corvane::Games::CvLogin {

class IGameDataWrapper {
 public:
  static constexpr std::string_view StaticTypeName = "Corvane.Games.CvLogin.IGameDataWrapper";
  virtual ~IGameDataWrapper() = default;

  // The game's global back-key lock: while set, the game's screens ignore the
  // back key and a view's close refuses.
  virtual bool IsBackBtnDisabled() = 0;
  virtual void set_IsBackBtnDisabled(bool value) = 0;
  virtual void PlayTapSFX() = 0;
  virtual void SetMainMenuHUD(bool on) = 0;
  virtual void GiveGems(int amount) = 0;
  // Plays the reward-collect effect towards the HUD, then runs the action.
  virtual void StartTrailEffect(std::function<void()> onDone) = 0;
  // On the loading scene, continues the start-up into the game.
  virtual void StartGame() = 0;
  // Asks the player to confirm logging out; the action runs on yes.
  virtual void ShowConfirmationPopup(std::function<void()> onYes) = 0;
  virtual bool CanEnableCVLogOutButton() = 0;
  // The player has already won stars.
  virtual bool IsOldUser() = 0;
  virtual std::string GetLocalizedData(const std::string& key) = 0;
};

class ICVProgressionManager {
 public:
  static constexpr std::string_view StaticTypeName = "Corvane.Games.CvLogin.ICVProgressionManager";
  virtual ~ICVProgressionManager() = default;

  // The saved record, or a fresh one.
  virtual LoginFlow::Modals::CVProgressionData CVProgressionData() = 0;
  // Saves the record and refreshes the cloud copy.
  virtual void set_CVProgressionData(const LoginFlow::Modals::CVProgressionData& data) = 0;
  virtual void DeletePlayerPrefsData() = 0;
  virtual void ResetGameData() = 0;
  virtual void SaveAllProgressionData() = 0;
};

}  // namespace Corvane::Games::CvLogin
