/*
 * Finds or builds the scene's SuperChefUIHandler and passes the weekly challenge's view calls to
 * it. What arrives before a handler exists waits in statics: the icon and timer from SetIcon, and
 * the pastry booster's switch together with the handle of its scene. Adopt hands all of this to a
 * handler and enters its two queued popups, which is why Handler() runs it straight after
 * instantiating.
 */
#include "events/chef/ui/SuperChefScreens.h"

#include "app/popups/PopUpManager.h"
#include "app/popups/PopupTypes.h"
#include "contracts/Contract.h"
#include "contracts/LevelScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "events/chef/ui/ChefScreensCalls.h"
#include "events/chef/ui/SuperChefUIHandler.h"
#include "events/kit/EventPopups.h"
#include "state/global/Global.h"

namespace events::chef::ui {

template class ChefScreens<SuperChefViewsPort, SuperChefUIHandler, SuperChefScreens>;

namespace {

// The static reference outlives the scene that owns the icon, so the object is tested with IsAlive
// before it is switched, adopted or returned.
engine::Ref<engine::GameObject>& IconRef() {
  static engine::Ref<engine::GameObject> icon;
  return icon;
}
engine::Ref<engine::ui::Text>& IconTimerRef() {
  static engine::Ref<engine::ui::Text> timer;
  return timer;
}

// The pastry booster's switch set while the scene has no screens: they are not
// built for it (every level's start sets it), and the screens the same scene
// makes later start from it.
struct PendingClickable {
  int sceneHandle = -1;
  bool value = false;
};
PendingClickable& PendingClickableRef() {
  static PendingClickable pending;
  return pending;
}

}  // namespace

void SuperChefScreens::SetIcon(engine::GameObject* icon, engine::ui::Text* timer) {
  IconRef() = icon;
  IconTimerRef() = timer;
  if (SuperChefUIHandler* handler = Made()) {
    // Assigned without an alive test, unlike in Adopt, so a null icon or timer also clears the
    // handler's.
    handler->superChefIcon = icon;
    handler->CityMapScreenSuperChefTimerText = timer;
  }
}

SuperChefUIHandler* SuperChefScreens::Made() { return SuperChefUIHandler::Instance(); }

namespace {

// In the level the HUD shows and hides with the level's chef HUD: it joins
// it once the level screen is there.
void AttachLevelHud(SuperChefUIHandler& handler) {
  engine::GameObject* hud = handler.levelHud.get();
  if (!engine::IsAlive(hud) || hud->transform()->parent() != handler.transform()) return;
  engine::GameObject* chefHud = contracts::Get<contracts::LevelScreen>().superChefInGameHUD();
  if (!engine::IsAlive(chefHud)) return;
  hud->transform()->SetParent(chefHud->transform(), false);
  hud->SetActive(true);
}

}  // namespace

void SuperChefScreens::Adopt(SuperChefUIHandler& handler) {
  if (engine::IsAlive(IconRef().get())) handler.superChefIcon = IconRef().get();
  if (engine::IsAlive(IconTimerRef().get())) handler.CityMapScreenSuperChefTimerText = IconTimerRef().get();
  // The automatic popup queue opens the main popup (through TapOnGetStart)
  // and the end popup by these entries, gathered when the scene loads.
  kit::QueueEntryOf(handler.superChefMainPopup.get(), PopupItemList::SuperChef);
  kit::QueueEntryOf(handler.superChefEndPopUp.get(), PopupItemList::SuperChefEnd);
  const PendingClickable& pending = PendingClickableRef();
  engine::Scene* scene = handler.gameObject()->scene();
  // The waiting value counts only in the scene it was set in. If true was stored under scene
  // handle 4 and the handler is built in scene 5, the handler keeps its own starting value.
  if (scene && scene->handle() == pending.sceneHandle) handler.vedazaPartyClickable = pending.value;
}

SuperChefUIHandler* SuperChefScreens::Handler() {
  SuperChefUIHandler* handler = Made();
  if (!handler) {
    engine::Engine& engine = engine::Engine::Current();
    if (!engine.PrefabTemplate(kSuperChefUITemplate)) return nullptr;
    engine::GameObject* go = engine::Instantiate(kSuperChefUITemplate);
    handler = go ? go->GetComponent<SuperChefUIHandler>() : nullptr;
    if (!handler) {
      engine::Log::Error("[SuperChef] the screens' template made no handler");
      // Made() would still return null on the next call, so without this each call would leave one
      // more object without a handler in the scene.
      if (go) engine::Destroy(go);
      return nullptr;
    }
    Adopt(*handler);
  }
  // Tried on each call because the level's chef HUD can be absent when the handler is first made;
  // after the move the parent test turns it into a no-op.
  AttachLevelHud(*handler);
  return handler;
}

void SuperChefScreens::ShowIcon(bool shown) {
  if (engine::IsAlive(IconRef().get())) IconRef()->SetActive(shown);
  // A run shown on the map has its popups ready for the queue.
  SuperChefUIHandler* handler = shown ? Handler() : Made();
  if (handler) handler->ShowIcon(shown);
}

void SuperChefScreens::StartOnBoarding() {
  if (SuperChefUIHandler* handler = Handler()) handler->StartSuperChefOnBoarding();
}

void SuperChefScreens::ShowTimeRemaining(const std::string& text) {
  // Written here as well as through the handler, so the map's countdown goes on while no popups
  // have been built.
  if (engine::IsAlive(IconTimerRef().get())) IconTimerRef()->set_text(text);
  if (SuperChefUIHandler* handler = Made()) handler->ShowTimeRemaining(text);
}

void SuperChefScreens::ShowEndPopUp(int likes, int gems) {
  if (SuperChefUIHandler* handler = Handler()) handler->ShowEndPopUp(likes, gems);
}

engine::GameObject* SuperChefScreens::SuperChefIcon() {
  engine::GameObject* icon = IconRef().get();
  return engine::IsAlive(icon) ? icon : nullptr;
}

void SuperChefScreens::SetVedazaPartyClickable(bool value) {
  if (!Made()) {
    // Value and scene handle are replaced as a pair, so the latest call before the screens are
    // made is the one that counts.
    PendingClickableRef() = {engine::SceneManager::GetActiveScene().handle(), value};
    return;
  }
  // A handler exists at this point, so Handler() builds nothing; going through it also gives the
  // level HUD another chance to join the chef HUD.
  if (SuperChefUIHandler* handler = Handler()) handler->vedazaPartyClickable = value;
}

engine::GameObject* SuperChefScreens::ExtraLifePurchasePopUp() {
  SuperChefUIHandler* handler = Made();
  return handler && engine::IsAlive(handler->superChef_ExtraLifePurchasePopUp.get())
             ? handler->superChef_ExtraLifePurchasePopUp.get()
             : nullptr;
}

void SuperChefScreens::DisablePopUp(contracts::ChefEventPopUp popup) {
  if (SuperChefUIHandler* handler = Made()) handler->DisablePopUp(popup);
}

SuperChefScreens& SuperChefScreens::Instance() {
  // Never deleted, so the instance cannot vanish under the port during static destruction.
  static SuperChefScreens* screens = new SuperChefScreens();
  return *screens;
}

void SuperChefScreens::InstallForRun() {
  // A function is installed, not an object, so the instance is created when that function first
  // runs.
  SuperChefViewsPort::Install([]() -> SuperChefViewsPort* { return &Instance(); });
}

}  // namespace events::chef::ui
