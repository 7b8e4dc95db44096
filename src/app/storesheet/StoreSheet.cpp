/*
 * Shows a waiting store purchase as a modal dialog and hands the player's choice back to the
 * store. Open is the presenter given to the store: it builds the sheet and registers WhileOpen to
 * run each frame. A button or the back key ends in Answered, which closes the sheet and then
 * answers. One static Sheet carries the root, the system id and the opening frame between these
 * calls, so there is one sheet at most.
 */
#include "app/storesheet/StoreSheet.h"

#include <optional>
#include <string>
#include <utility>

#include "app/sheetkit/SheetKit.h"
#include "core/rest/BackendSession.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "platform/store/StoreClient.h"

namespace storesheet {
namespace {

using sheetkit::Box;
using sheetkit::Label;
using sheetkit::TextButton;

namespace store = platform::store;
using engine::Vector2;

// Above every screen and popup of the game.
constexpr int kSortingOrder = 32000;
constexpr Vector2 kPanelSize{620, 360};

struct Sheet {
  engine::Engine* engine = nullptr;
  engine::Ref<engine::GameObject> root;
  // Is -1 while WhileOpen is not registered; Open and Close test the sign so that it is neither
  // added nor removed twice.
  int system = -1;
  // The frame the sheet opened in: the back key that frame belongs to the
  // screen beneath.
  int openedFrame = -1;
  TitleOf titleOf;
};
Sheet& TheSheet() {
  static Sheet sheet;
  return sheet;
}

void Close();

// Closes first: if the answer led straight to another purchase, Open would build a new sheet, and
// a Close after that would tear it down.
void Answered(store::SheetAnswer answer) {
  Close();
  store::Answer(answer);
}

void AddButton(const std::string& name, engine::Transform* panel, const std::string& label, float x,
               engine::Color color, store::SheetAnswer answer) {
  TextButton(name, panel, {170, 72}, {x, -110}, color, label, [answer] { Answered(answer); });
}

void Build(const store::WaitingPurchase& purchase) {
  // The dimmer takes every touch outside the panel: the sheet is modal.
  engine::Transform* dim = nullptr;
  engine::GameObject* root = sheetkit::ModalRoot("StoreSheet", kSortingOrder, "StoreSheetDim", {0, 0, 0, 0.6f}, dim);

  engine::Transform* panel = Box("StoreSheetPanel", dim, kPanelSize, {}, {0.13f, 0.15f, 0.2f, 1})->transform();
  const std::string named = TheSheet().titleOf ? TheSheet().titleOf(purchase.productId) : std::string();
  Label("StoreSheetTitle", panel, {560, 70}, {0, 110}, 40, named.empty() ? purchase.title : named);
  Label("StoreSheetPrice", panel, {560, 60}, {0, 30}, 36, purchase.price);
  // The buttons are 170 wide and stand 200 apart, which leaves gaps of 30.
  AddButton("StoreSheetBuy", panel, "Buy", -200, {0.18f, 0.6f, 0.3f, 1}, store::SheetAnswer::Buy);
  AddButton("StoreSheetCancel", panel, "Cancel", 0, {0.4f, 0.42f, 0.48f, 1}, store::SheetAnswer::Cancel);
  AddButton("StoreSheetFail", panel, "Fail", 200, {0.7f, 0.22f, 0.2f, 1}, store::SheetAnswer::Fail);
  TheSheet().root = root;
}

// While the sheet is up: the back key cancels, and a scene change that took
// it away opens it again on the new scene.
void WhileOpen() {
  Sheet& sheet = TheSheet();
  const std::optional<store::WaitingPurchase> purchase = store::Waiting();
  // A purchase that no longer waits has nothing to answer, so the sheet goes and this system
  // unregisters itself.
  if (!purchase) return Close();
  if (!sheet.root) {
    Build(*purchase);
    sheet.openedFrame = engine::Time::frameCount();
    return;
  }
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && engine::Time::frameCount() != sheet.openedFrame)
    Answered(store::SheetAnswer::Cancel);
}

void Open() {
  const std::optional<store::WaitingPurchase> purchase = store::Waiting();
  Sheet& sheet = TheSheet();
  sheet.engine = engine::Engine::TryCurrent();
  if (!purchase || !sheet.engine) return;
  if (!sheet.root) Build(*purchase);
  sheet.openedFrame = engine::Time::frameCount();
  if (sheet.system < 0) sheet.system = sheet.engine->AddSystem(engine::FramePhase::PreLateUpdate, WhileOpen);
}

void Close() {
  Sheet& sheet = TheSheet();
  if (sheet.root) engine::Destroy(sheet.root.get());
  sheet.root = {};
  // The id belongs to the engine that issued it. When another engine is current the id is only
  // forgotten, because removing it there could hit a different system.
  if (sheet.system >= 0 && sheet.engine == engine::Engine::TryCurrent()) sheet.engine->RemoveSystem(sheet.system);
  sheet.system = -1;
}

}  // namespace

void InstallForRun(engine::Engine& engine, TitleOf titleOf) {
  // Starts from a blank record, so no root or system id of an earlier run is carried into this
  // engine.
  TheSheet() = Sheet{};
  TheSheet().engine = &engine;
  TheSheet().titleOf = std::move(titleOf);
  const std::string root = BackendSession::AddressFromEnvironment();
  if (root.empty()) engine::Log::Info("[IAP] no back end for the store to sell through");
  // The address is captured by value because the callback is used after this function has
  // returned.
  store::SetBackend({root, [root](store::StoreBackend::TokenDone done) { BackendSession::Obtain(root, done); }});
  store::SetSheetPresenter(Open);
}

engine::GameObject* Shown() { return TheSheet().root.get(); }

}  // namespace storesheet
