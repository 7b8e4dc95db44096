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
constexpr engine::Vector2 kPanelSize{640, 400};

struct Sheet {
  engine::Engine* engine = nullptr;
  engine::Ref<engine::GameObject> root;
  int system = -1;
  // The frame the sheet opened in: the back key that frame belongs to the screen beneath.
  int openedFrame = -1;
  std::vector<std::string> permissions;
  std::function<void(bool)> done;
};
Sheet& TheSheet() {
  static Sheet sheet;
  return sheet;
}

void Close() {
  Sheet& sheet = TheSheet();
  if (sheet.root) engine::Destroy(sheet.root.get());
  sheet.root = {};
  if (sheet.system >= 0 && sheet.engine == engine::Engine::TryCurrent()) sheet.engine->RemoveSystem(sheet.system);
  sheet.system = -1;
}

void Answered(bool accepted) {
  std::function<void(bool)> done = std::move(TheSheet().done);
  TheSheet().done = nullptr;
  Close();
  if (done) done(accepted);
}

std::string Asked(const std::vector<std::string>& permissions) {
  std::string text = "Tarvello asks to read your";
  for (size_t i = 0; i < permissions.size(); ++i) {
    const std::string& p = permissions[i];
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
  if (!sheet.done) return Close();
  if (!sheet.root) {
    Build();
    sheet.openedFrame = engine::Time::frameCount();
    return;
  }
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && engine::Time::frameCount() != sheet.openedFrame)
    Answered(false);
}

void Open(const std::vector<std::string>& permissions, std::function<void(bool)> done) {
  Sheet& sheet = TheSheet();
  sheet.engine = engine::Engine::TryCurrent();
  sheet.permissions = permissions;
  sheet.done = std::move(done);
  if (!sheet.engine) return Answered(false);
  if (!sheet.root) Build();
  sheet.openedFrame = engine::Time::frameCount();
  if (sheet.system < 0) sheet.system = sheet.engine->AddSystem(engine::FramePhase::PreLateUpdate, WhileOpen);
}

}  // namespace

void InstallForRun() {
  TheSheet() = Sheet{};
  sdk::SetPresenter(Open);
}

engine::GameObject* Shown() { return TheSheet().root.get(); }

}  // namespace socialsheet
