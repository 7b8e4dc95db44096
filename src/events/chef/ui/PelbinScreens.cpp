/*
 * Serves the challenge's view calls on top of a handler that may or may not exist. Calls that
 * bring something up use Handler(), which builds the screens when needed; calls that refresh or
 * close use Made() and do nothing without a handler. The icon and its timer arrive separately
 * through SetIcon and wait in function-local statics, so they can be switched and updated before a
 * handler is built, and Adopt copies them into it afterwards.
 */
#include "events/chef/ui/PelbinScreens.h"

#include "contracts/Contract.h"
#include "contracts/LevelScreen.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/chef/ui/ChefScreensCalls.h"
#include "events/chef/ui/PelbinEventUIHandler.h"
#include "progression/tutorial/OnBoarding.h"

namespace events::chef::ui {

// Explicit instantiation emits the base template's members here, where PelbinEventUIHandler is a
// complete type; the class header only forward-declares it.
template class ChefScreens<PelbinViewsPort, PelbinEventUIHandler, PelbinScreens>;

namespace {

engine::Ref<engine::GameObject>& PelbinIconRef() {
  static engine::Ref<engine::GameObject> icon;
  return icon;
}
engine::Ref<engine::ui::Text>& PelbinIconTimerRef() {
  static engine::Ref<engine::ui::Text> timer;
  return timer;
}

// In the level the HUD shows and hides with the level's chef HUD: it joins
// it once the level screen is there.
void AttachPelbinLevelHud(PelbinEventUIHandler& handler) {
  engine::GameObject* hud = handler.levelHud.get();
  // The HUD is moved only while it hangs directly under the handler. Once it sits under the chef
  // HUD this test fails, so repeated calls leave its parent and active state alone.
  if (!engine::IsAlive(hud) || hud->transform()->parent() != handler.transform()) return;
  engine::GameObject* chefHud = contracts::Get<contracts::LevelScreen>().superChefInGameHUD();
  if (!engine::IsAlive(chefHud)) return;
  hud->transform()->SetParent(chefHud->transform(), false);
  hud->SetActive(true);
}

// Pelbin stands on the level start: his reminder there hides him while it
// shows and brings him back as it ends, and is only given with him there.
void LendTheTutorialPelbin(PelbinEventUIHandler& handler) {
  OnBoarding* tutorial = OnBoarding::instance();
  engine::ui::Image* pelbin = handler.pelbinIMGLevelSelection.get();
  if (!tutorial || !engine::IsAlive(pelbin) || tutorial->HasPelbinObj()) return;
  tutorial->_PelbinObj = pelbin->gameObject();
}

}  // namespace

// The references are stored first, so a handler made later still finds them. Adopt skips dead
// ones: passing null empties the statics here but leaves an existing handler's icon and timer as
// they were.
void PelbinScreens::SetIcon(engine::GameObject* icon, engine::ui::Text* timer) {
  PelbinIconRef() = icon;
  PelbinIconTimerRef() = timer;
  if (PelbinEventUIHandler* handler = Made()) Adopt(*handler);
}

PelbinEventUIHandler* PelbinScreens::Made() { return PelbinEventUIHandler::Instance(); }

void PelbinScreens::Adopt(PelbinEventUIHandler& handler) {
  if (engine::IsAlive(PelbinIconRef().get())) handler.pelbinEventIcon = PelbinIconRef().get();
  if (engine::IsAlive(PelbinIconTimerRef().get()))
    handler.CityMapScreenPelbinEventTimerText = PelbinIconTimerRef().get();
}

PelbinEventUIHandler* PelbinScreens::Handler() {
  PelbinEventUIHandler* handler = Made();
  if (!handler) {
    engine::Engine& engine = engine::Engine::Current();
    // An unregistered template gives a quiet null; the error below is for one that was found but
    // yielded no handler.
    if (!engine.PrefabTemplate(kPelbinEventUITemplate)) return nullptr;
    engine::GameObject* go = engine::Instantiate(kPelbinEventUITemplate);
    handler = go ? go->GetComponent<PelbinEventUIHandler>() : nullptr;
    if (!handler) {
      engine::Log::Error("[Pelbin] the screens' template made no handler");
      if (go) engine::Destroy(go);
      return nullptr;
    }
    Adopt(*handler);
  }
  // Both helpers run on each call, not just after making, because the chef HUD or the tutorial may
  // not exist yet on an earlier one. They return early once their work is done.
  AttachPelbinLevelHud(*handler);
  LendTheTutorialPelbin(*handler);
  return handler;
}

void PelbinScreens::ShowIcon(bool shown) {
  if (engine::IsAlive(PelbinIconRef().get())) PelbinIconRef()->SetActive(shown);
  // Hiding must not build the screens, so it takes Made(); that is also why the stored icon is
  // switched directly above.
  PelbinEventUIHandler* handler = shown ? Handler() : Made();
  if (handler) handler->ShowIcon(shown);
}

void PelbinScreens::StartOnBoarding() {
  // The icon, and the chef's hello pointing at it once the map is free; the
  // tap on it goes on with the lesson.
  ShowIcon(true);
  if (PelbinEventUIHandler* handler = Handler()) {
    // ShowIcon(true) has already tried to make a handler, so the branch below is reached when none
    // could be made, and it starts the lesson at once with the stored icon.
    handler->StartPelbinEventOnBoarding();
  } else if (OnBoarding* tutorial = OnBoarding::instance()) {
    tutorial->pelbinEventIconObject = PelbinIconRef().get();
    tutorial->DisplayInGameOnBoarding(InGameBoardingIDs::pelbinHelloChef);
  }
}

void PelbinScreens::OpenMainPopUp() { TapOnGetStart(); }

void PelbinScreens::ShowTimeRemaining(const std::string& text) {
  if (engine::IsAlive(PelbinIconTimerRef().get())) PelbinIconTimerRef()->set_text(text);
  if (PelbinEventUIHandler* handler = Made()) handler->ShowTimeRemaining(text);
}

void PelbinScreens::ShowEndPopUp(int likes, int gems, bool recipeUnlocked) {
  if (PelbinEventUIHandler* handler = Handler()) handler->ShowEndPopUp(likes, gems, recipeUnlocked);
}

void PelbinScreens::HidePopUp(int number) {
  // The ten popups are numbered 0 to 9; -1 or 10 is dropped before the cast.
  if (number < 0 || number > 9) return;
  if (PelbinEventUIHandler* handler = Made()) handler->HidePopUp(static_cast<contracts::ChefEventPopUp>(number));
}

void PelbinScreens::CloseAll() {
  if (PelbinEventUIHandler* handler = Made()) handler->CloseAll();
}

void PelbinScreens::UpdateUI() {
  if (PelbinEventUIHandler* handler = Made()) handler->UpdateUI();
}

void PelbinScreens::SetVedazaPartyClickable(bool value) {
  // A handler made later starts from the layout's value (the button works).
  if (PelbinEventUIHandler* handler = Made()) handler->vedazaPartyClickable = value;
}

engine::GameObject* PelbinScreens::ExtraLifePurchasePopUp() {
  PelbinEventUIHandler* handler = Made();
  return handler && engine::IsAlive(handler->pelbinEvent_ExtraLifePurchasePopUp.get())
             ? handler->pelbinEvent_ExtraLifePurchasePopUp.get()
             : nullptr;
}

bool PelbinScreens::IsCookbookShown() {
  PelbinEventUIHandler* handler = Made();
  return handler && handler->IsCookbookShown();
}

void PelbinScreens::CloseCookbook() {
  if (PelbinEventUIHandler* handler = Made()) handler->OnDisableCookbook();
}

void PelbinScreens::TicketPackGranted() {
  if (PelbinEventUIHandler* handler = Made()) handler->TicketPackGranted();
}

PelbinScreens& PelbinScreens::Instance() {
  // Allocated once and never deleted, so the pointer handed to the port stays valid until the
  // process ends.
  static PelbinScreens* screens = new PelbinScreens();
  return *screens;
}

void PelbinScreens::InstallForRun() {
  PelbinViewsPort::Install([]() -> PelbinViewsPort* { return &Instance(); });
}

}  // namespace events::chef::ui
