/*
 * Puts a question from the social network to the player in a modal dialog and hands the answer
 * back through the callback that came with it. InstallForRun registers Open and OpenPayment as the
 * network's presenters; they store the question in one static Sheet, build the views and add
 * WhileOpen as a per-frame system. A button or the back key ends in Answered or Chosen, which
 * close the dialog before calling back. A stored callback, not the visible root, marks a question
 * as waiting, which lets WhileOpen rebuild a dialog lost to a scene change.
 */
#include "app/socialsheet/SocialSheet.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/sheetkit/SheetKit.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "platform/social/SocialNetwork.h"

namespace socialsheet {
namespace {

using sheetkit::Box;
using sheetkit::Label;
using sheetkit::TextButton;
namespace sdk = platform::social;

// Above every screen and popup of the game.
constexpr int kSortingOrder = 32000;
// Wide enough for three buttons: those at x = 200 and -200 are 170 wide and reach 285 from the
// centre, within the panel's 320.
constexpr engine::Vector2 kPanelSize{640, 400};

struct Sheet {
  // The engine that WhileOpen was added to; Close compares it with the current one before using
  // it.
  engine::Engine* engine = nullptr;
  engine::Ref<engine::GameObject> root;
  // Handle of the WhileOpen system; -1 while none is added.
  int system = -1;
  // The frame the sheet opened in: the back key that frame belongs to the screen beneath.
  int openedFrame = -1;
  // What the log-in asks for; a list of just "app_requests" makes the sheet an invitation.
  std::vector<std::string> permissions;
  std::function<void(bool)> done;
  // A payment's dialog: its product page and the player's choice.
  std::string product;
  std::function<void(sdk::PaymentChoice)> paid;
};
Sheet& TheSheet() {
  static Sheet sheet;
  return sheet;
}

// Takes down the views and the per-frame system but leaves the callbacks alone. Calling it again
// does nothing, since the root is then empty and the handle -1.
void Close() {
  Sheet& sheet = TheSheet();
  if (sheet.root) engine::Destroy(sheet.root.get());
  sheet.root = {};
  // The handle means something only to the engine that gave it out, so it is not removed from a
  // different one.
  if (sheet.system >= 0 && sheet.engine == engine::Engine::TryCurrent()) sheet.engine->RemoveSystem(sheet.system);
  sheet.system = -1;
}

void Answered(bool accepted) {
  // The callback is moved out and the dialog closed before it is called, so it can open another
  // dialog at once without having that one closed or its callback overwritten. The explicit reset
  // matters because a moved-from std::function need not be empty, and Waiting tests exactly that.
  std::function<void(bool)> done = std::move(TheSheet().done);
  TheSheet().done = nullptr;
  Close();
  if (done) done(accepted);
}

// The payment's counterpart of Answered, with the same order of steps.
void Chosen(sdk::PaymentChoice choice) {
  std::function<void(sdk::PaymentChoice)> paid = std::move(TheSheet().paid);
  TheSheet().paid = nullptr;
  Close();
  if (paid) paid(choice);
}

bool Waiting() { return TheSheet().done || TheSheet().paid; }

// The pack a product page sells, as the dialog names it ("Coin pack 3").
std::string PackOf(const std::string& product) {
  // For example "shop/coinpack3.html" loses its folder, then ".html", and "coinpack3" becomes
  // "Coin pack 3". A name of neither kind is returned as it stands after those cuts.
  const size_t slash = product.rfind('/');
  std::string name = product.substr(slash == std::string::npos ? 0 : slash + 1);
  if (name.ends_with(".html")) name.resize(name.size() - 5);
  for (const char* kind : {"coinpack", "gempack"})
    if (name.starts_with(kind))
      return std::string(kind[0] == 'c' ? "Coin pack " : "Gem pack ") + name.substr(std::string_view(kind).size());
  return name;
}

std::string Asked(const std::vector<std::string>& permissions) {
  std::string text = "Tarvello asks to read your";
  for (size_t i = 0; i < permissions.size(); ++i) {
    const std::string& p = permissions[i];
    // The first item is tested first, so a single permission gets no "and". Three of them,
    // "public_profile", "email" and "user_friends", read "public profile, email address and
    // user_friends".
    text += (i == 0 ? " " : i + 1 == permissions.size() ? " and " : ", ");
    text += p == "public_profile" ? "public profile" : p == "email" ? "email address" : p;
  }
  return text + ".";
}

void Build() {
  Sheet& sheet = TheSheet();
  engine::Transform* dim = nullptr;
  engine::GameObject* root = sheetkit::ModalRoot("SocialSheet", kSortingOrder, "SocialSheetDim", {0, 0, 0, 0.6f}, dim);
  engine::Transform* panel = Box("SocialSheetPanel", dim, kPanelSize, {}, {0.23f, 0.35f, 0.6f, 1})->transform();
  if (sheet.paid) {
    // The network's payment dialog, as the store's sheet: pay, cancel, or a
    // payment the network declines.
    Label("SocialSheetTitle", panel, {580, 70}, {0, 130}, 40, "Facebook payment");
    Label("SocialSheetText", panel, {580, 110}, {0, 30}, 28, "Buy " + PackOf(sheet.product) + " for Tarvello?");
    // The button handlers capture nothing and reach the question through TheSheet, so buttons
    // rebuilt on a new scene still answer the same callback.
    TextButton("SocialSheetBuy", panel, {170, 76}, {-200, -125}, {0.18f, 0.6f, 0.3f, 1}, "Buy",
               [] { Chosen(sdk::PaymentChoice::Buy); });
    TextButton("SocialSheetCancel", panel, {170, 76}, {0, -125}, {0.4f, 0.42f, 0.48f, 1}, "Cancel",
               [] { Chosen(sdk::PaymentChoice::Cancel); });
    TextButton("SocialSheetFail", panel, {170, 76}, {200, -125}, {0.7f, 0.22f, 0.2f, 1}, "Fail",
               [] { Chosen(sdk::PaymentChoice::Fail); });
    sheet.root = root;
    return;
  }
  // The whole list must match; "app_requests" next to other permissions is shown as a log-in.
  const bool invitation = sheet.permissions == std::vector<std::string>{"app_requests"};
  Label("SocialSheetTitle", panel, {580, 70}, {0, 130}, 40, invitation ? "Invite friends" : "Log in with Facebook");
  Label("SocialSheetText", panel, {580, 110}, {0, 30}, 28,
        invitation ? "Send Tarvello's invitation to your friends who do not play yet?" : Asked(sheet.permissions));
  TextButton("SocialSheetContinue", panel, {240, 76}, {-140, -125}, {0.18f, 0.6f, 0.3f, 1}, "Continue",
             [] { Answered(true); });
  TextButton("SocialSheetCancel", panel, {240, 76}, {140, -125}, {0.4f, 0.42f, 0.48f, 1}, "Cancel",
             [] { Answered(false); });
  sheet.root = root;
}

// While the dialog is up: the back key cancels, and a scene change that took
// it away opens it again on the new scene.
void WhileOpen() {
  Sheet& sheet = TheSheet();
  if (!Waiting()) return Close();
  if (!sheet.root) {
    Build();
    // Recorded anew so that a back key press in the frame of the rebuild does not cancel the
    // dialog.
    sheet.openedFrame = engine::Time::frameCount();
    return;
  }
  // GetKeyDown holds for the whole frame of the press. A dialog opened in frame 100 ignores a
  // press seen in frame 100 and takes one from frame 101 on.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && engine::Time::frameCount() != sheet.openedFrame) {
    if (sheet.paid) return Chosen(sdk::PaymentChoice::Cancel);
    Answered(false);
  }
}

// Needs the engine and the question stored first, because Build chooses its layout from them. An
// existing root or system is kept, not doubled.
void Watch() {
  Sheet& sheet = TheSheet();
  if (!sheet.root) Build();
  sheet.openedFrame = engine::Time::frameCount();
  if (sheet.system < 0) sheet.system = sheet.engine->AddSystem(engine::FramePhase::PreLateUpdate, WhileOpen);
}

void OpenPayment(const sdk::PaymentArgs& args, std::function<void(sdk::PaymentChoice)> paid) {
  Sheet& sheet = TheSheet();
  // One dialog at a time: a payment asked while another waits is cancelled.
  if (Waiting() || !engine::Engine::TryCurrent()) {
    // The refused request is answered at once, so its caller is not left waiting, and the open
    // dialog keeps its own callback.
    if (paid) paid(sdk::PaymentChoice::Cancel);
    return;
  }
  sheet.engine = engine::Engine::TryCurrent();
  sheet.product = args.product;
  sheet.paid = std::move(paid);
  Watch();
}

void Open(const std::vector<std::string>& permissions, std::function<void(bool)> done) {
  Sheet& sheet = TheSheet();
  sheet.engine = engine::Engine::TryCurrent();
  sheet.permissions = permissions;
  sheet.done = std::move(done);
  // Without an engine nothing can be shown; done is already stored, so Answered finds it and
  // reports a cancelled log-in.
  if (!sheet.engine) return Answered(false);
  if (!sheet.root) Build();
  sheet.openedFrame = engine::Time::frameCount();
  if (sheet.system < 0) sheet.system = sheet.engine->AddSystem(engine::FramePhase::PreLateUpdate, WhileOpen);
}

}  // namespace

// Starting from an empty Sheet keeps an engine pointer, handle or callback of an earlier run from
// carrying over.
void InstallForRun() {
  TheSheet() = Sheet{};
  sdk::SetPresenter(Open);
  sdk::SetPaymentPresenter(OpenPayment);
}

// Also null between a scene change and the next WhileOpen, although the question still waits.
engine::GameObject* Shown() { return TheSheet().root.get(); }

}  // namespace socialsheet
