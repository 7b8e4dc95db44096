#pragma once
// The settings screen's wipe of the player's progress, in two forms: the reset
// of all progress (the reset confirmation, one second after its confirm
// button, and the level result screen) and the profile deletion (a mail to the
// maker's privacy address, then the wipe). Both start the game afresh in the
// start-up scene (or, for a reset over the open demo level, on the first
// street's level map in the main menu scene).
//
// The settings screen (SettingScript) owns these operations: it keeps a
// ProgressWipe (as a base or a member) whose fields are its own fields of the
// same names, and forwards OnClickReset and OnClickConfirmDeleteProfile to it.
//
// The wipe reads every value it keeps before anything is deleted, then deletes
// this player's saved game data (the reset of all saved data, UnloadGlobal),
// writes the kept values back and resets the features one by one. It never
// empties the preference store as a whole: keys of other users of the store
// stay. Of the files it only removes the local cloud copy, the file
// "TRV_GAME_DATA.txt" directly in the persistent data folder, and never what
// a link there points to.

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

enum class WipeForm { Reset = 0, DeleteProfile = 1 };

class ProgressWipe {
 public:
  static constexpr std::string_view DeleteMailSubject = "Request to delete game data.";
  // The text resource of the delete mail's body.
  static constexpr std::string_view MailForDelete = "MailForDelete";
  // The local cloud copy, in the persistent data folder.
  static constexpr std::string_view LocalCloudCopyFileName = "TRV_GAME_DATA.txt";

  // The settings screen's objects (each may be missing).
  engine::Ref<engine::GameObject> errorPopUpForNoInternet;
  engine::Ref<engine::GameObject> settingScreen;
  engine::Ref<engine::GameObject> resetConfirmScreen;
  engine::Ref<engine::GameObject> closedClouds;
  // The contact mail's subject; the delete request replaces it.
  std::string mailSubject;
  // The maker's privacy address, a setting of the product.
  std::string sendMailForGDPR;
  bool isConfirmDeletePressed = false;
  // The demo level's end resets this device alone: while set, the wipe keeps
  // the player's cloud save (it still removes the local cloud copy).
  bool keepCloudSave = false;

  // The wipe in its reset form; runs offline too.
  void OnClickReset();
  // The delete-profile request: without a network only the no-internet popup;
  // otherwise the delete mail, then the wipe in its delete-profile form.
  void OnClickConfirmDeleteProfile();
  // Shows the no-internet popup (tap sound).
  void ShowErrorPopUpForNoInternet();

  // The delete mail's body: the resource "MailForDelete" with its
  // placeholders filled; a value that is missing becomes an empty text.
  static std::string DeleteMailBody();
  // The path of the local cloud copy in the persistent data folder.
  static std::string LocalCloudCopyPath();

  // The wipe itself, without the delete request's network check and mail.
  void Wipe(WipeForm form);
};
