#pragma once
// The social network's log-in dialog. A log-in the network's stand-in leaves
// to the player (no script) opens a modal dialog over the scene that is up:
// what the game asks to read, and two buttons, "SocialSheetContinue" (the
// player is logged in) and "SocialSheetCancel" (the log-in is cancelled). The
// app-request dialog is the same sheet, titled "Invite friends": Continue
// sends the invitation, Cancel drops it. The web-canvas payment dialog is
// the same sheet, titled "Facebook payment", with the store sheet's three
// answers: "SocialSheetBuy", "SocialSheetCancel" and "SocialSheetFail". The
// back key cancels. A scene change while it waits opens it again on the new
// scene, so the player can always answer it.
//
//   socialsheet::InstallForRun();   // once, with the social module
//
// Nothing runs per frame while no log-in waits.

namespace engine {
class GameObject;
}  // namespace engine

namespace socialsheet {

// Has each log-in the network leaves to the player open the dialog.
void InstallForRun();

// The dialog's root while it is open; null otherwise.
engine::GameObject* Shown();

}  // namespace socialsheet
