#pragma once
// PelbinScreens: the bakery chef challenge's screens for the run, installed
// as the serving object's PelbinViewsPort. Each call goes to the scene's
// PelbinEventUIHandler, made hidden from its template ("Pelbin/PelbinEventUI")
// the first time a scene needs it; in the level its HUD joins the level's
// chef HUD, on the city map the side HUD's icon becomes its icon.

#include <string>

#include "events/chef/PelbinViewsPort.h"
#include "events/chef/ui/ChefScreens.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace events::chef::ui {

class PelbinEventUIHandler;

inline constexpr const char* kPelbinEventUITemplate = "Pelbin/PelbinEventUI";

class PelbinScreens final : public ChefScreens<PelbinViewsPort, PelbinEventUIHandler, PelbinScreens> {
 public:
  void ShowIcon(bool shown) override;
  void StartOnBoarding() override;
  void OpenMainPopUp() override;
  void ShowTimeRemaining(const std::string& text) override;
  void ShowEndPopUp(int likes, int gems, bool recipeUnlocked) override;
  void HidePopUp(int number) override;
  void CloseAll() override;
  void UpdateUI() override;

  void SetVedazaPartyClickable(bool value) override;
  engine::GameObject* ExtraLifePurchasePopUp() override;
  bool IsCookbookShown() override;
  void CloseCookbook() override;
  void TicketPackGranted() override;

  // The scene's handler, made when the scene has none; null where its
  // template is not registered.
  PelbinEventUIHandler* Handler();
  // The scene's handler when one is made; never makes one.
  static PelbinEventUIHandler* Made();

  // The city map's icon, from the side HUD's layout; it dies with its scene.
  static void SetIcon(engine::GameObject* icon, engine::ui::Text* timer);
  // A handler built with its scene takes the icon.
  static void Adopt(PelbinEventUIHandler& handler);

  static PelbinScreens& Instance();
  static void InstallForRun();
};

}  // namespace events::chef::ui
