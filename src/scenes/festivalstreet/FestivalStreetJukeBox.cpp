// The truck level's jukebox button on the level's HUD, under the pause
// button on the left edge, where no station of the truck lies: its picture,
// the count of jukeboxes held under it and the notes that rise when one
// starts. Hidden until the festival's view shows it.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "events/festival/ui/JukeBoxButton.h"
#include "scenes/festivalstreet/FestivalStreet.h"
#include "scenes/viewkit/ViewKit.h"

namespace festivalstreet {

using namespace viewkit;

void AddJukeBoxButton(FestivalStreet& street) {
  engine::GameObject* hud = street.levelView.inGameGameplayHUD;
  if (!hud) return;
  engine::ConstructionScope scope;
  namespace fui = Corvane::Tarvello::RuvaneFestival::Ui;
  engine::ui::RectTransform* root = Node("JukeBox", T(hud), {120, 150}, {20, -120}, {0, 1});
  auto* view = root->gameObject()->AddComponent<fui::JukeBox>();
  engine::ui::RectTransform* button = Node("JukeBoxButton", T(root), {120, 150}, {0, 0});
  view->buttonObj = button->gameObject();
  // A round face with the notes on it; the whole face takes the tap.
  engine::ui::Image* face = Panel("Face", T(button), {100, 100}, {0, 20}, palette::kPanelLight);
  Picture("Icon", T(face), "JukeNotes", {76, 76}, {})->set_raycastTarget(false);
  auto* tap = face->gameObject()->AddComponent<engine::ui::Button>();
  tap->onClick.AddPersistentListener(view, &fui::JukeBox::EnableJukeBox);
  LabelStyle count = Style(26, palette::kText, true);
  view->jukeBoxRemainingText = Label("Count", T(button), {110, 36}, {0, -55}, count);
  engine::ui::Image* notes = Picture("Notes", T(button), "JukeNotes", {70, 70}, {50, 80});
  notes->set_raycastTarget(false);
  view->jukeBoxVFX = notes->gameObject();
  notes->gameObject()->SetActive(false);
  button->gameObject()->SetActive(false);
}

}  // namespace festivalstreet
