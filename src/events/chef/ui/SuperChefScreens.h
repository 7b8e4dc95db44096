#pragma once
// SuperChefScreens: the weekly chef challenge's screens for the run,
// installed as the serving object's SuperChefViewsPort. Each call goes to
// the scene's SuperChefUIHandler, made hidden from its template
// ("SuperChef/SuperChefUI") the first time a scene needs it; in the level
// its HUD joins the level's chef HUD, on the city map the side HUD's icon
// (handed over by the HUD's layout) becomes its icon.

#include <string>

#include "engine/core/Object.h"
#include "events/chef/SuperChefViewsPort.h"
#include "events/chef/ui/ChefScreens.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace events::chef::ui {

class SuperChefUIHandler;

inline constexpr const char* kSuperChefUITemplate = "SuperChef/SuperChefUI";

class SuperChefScreens final : public ChefScreens<SuperChefViewsPort, SuperChefUIHandler, SuperChefScreens> {
 public:
  void ShowIcon(bool shown) override;
  void StartOnBoarding() override;
  void ShowTimeRemaining(const std::string& text) override;
  void ShowEndPopUp(int likes, int gems) override;

  engine::GameObject* SuperChefIcon() override;
  void SetVedazaPartyClickable(bool value) override;
  engine::GameObject* ExtraLifePurchasePopUp() override;
  void DisablePopUp(contracts::ChefEventPopUp popup) override;

  // The scene's handler, made when the scene has none; null where its
  // template is not registered.
  SuperChefUIHandler* Handler();
  // The scene's handler when one is made; never makes one.
  static SuperChefUIHandler* Made();

  // The city map's icon, from the side HUD's layout; it dies with its scene.
  static void SetIcon(engine::GameObject* icon, engine::ui::Text* timer);
  // A handler built with its scene takes the icon and its queue entries.
  static void Adopt(SuperChefUIHandler& handler);

  static SuperChefScreens& Instance();
  static void InstallForRun();
};

}  // namespace events::chef::ui
