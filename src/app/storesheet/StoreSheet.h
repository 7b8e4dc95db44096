#pragma once
// The platform store's purchase sheet. A purchase the store's stand-in keeps
// waiting for the player (its script's buy=sheet) opens a modal dialog over
// the scene that is up: the product's title (the game's name for the pack in
// the player's language where the game gives one, else the store's) and
// price, and three buttons,
// "StoreSheetBuy" (the store asks the back end for the purchase and delivers
// it), "StoreSheetCancel" (UserCancelled) and "StoreSheetFail"
// (PaymentDeclined). The back key cancels. A scene change while it waits
// opens it again on the new scene, so the player can always answer it.
//
//   storesheet::InstallForRun(engine);   // once, with the store module
//
// Nothing runs per frame while no purchase waits.

#include <functional>
#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace storesheet {

// Points the store's stand-in at the game's back end (TARVELLO_BACKEND_URL,
// with the run's session) and has each waiting purchase open the sheet.
// `titleOf` names a product in the player's language; an empty answer (or
// none given) leaves the store's own title.
using TitleOf = std::function<std::string(const std::string& productId)>;
void InstallForRun(engine::Engine& engine, TitleOf titleOf = {});

// The sheet's root while it is open; null otherwise.
engine::GameObject* Shown();

}  // namespace storesheet
