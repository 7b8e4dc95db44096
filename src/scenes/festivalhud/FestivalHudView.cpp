#include "scenes/festivalhud/FestivalHudView.h"

#include "app/menusystem/StateID.h"
#include "contracts/events/Festival.h"
#include "engine/ui/Selectable.h"
#include "events/festival/hud/FestivalEventIcon.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/sidehud/HUDScrollItem.h"

namespace festivalhudscene {

using namespace viewkit;
namespace ui = engine::ui;
using contracts::FestivalEventState;

namespace {

// Under the column's 75, so the icon fits between the top bar and the
// streets' first row.
constexpr float kIconSize = 58.0f;
constexpr engine::Color kFestivalColour{0.95f, 0.45f, 0.20f, 1.0f};

}  // namespace

engine::GameObject* AddFestivalHudIcon(engine::Transform* column, engine::GameObject* holder) {
  if (!column || !holder) return nullptr;
  // A flat face with the caption over its top and the countdown across its foot.
  ui::Image* face = Panel("RvfEventIcon", column, {kIconSize, kIconSize}, {0, 0}, kFestivalColour, {0.5f, 1.0f});
  auto* button = face->gameObject()->AddComponent<ui::Button>();
  button->set_targetGraphic(face);
  LocalisedLabel("Label", T(face), "RVF_HudIcon", {kIconSize - 4, 30}, {0, 10}, Style(13, palette::kText, true));
  engine::GameObject* icon = button->gameObject();
  icon->AddComponent<HUDScrollItem>()->HUDId = HUDItems::RuvaneFestival;
  auto* eventIcon = icon->AddComponent<events::festival::EventIcon>();
  ui::Image* strip = Badge("RvfEventIconTimer", T(icon), {kIconSize, 20}, {0, -kIconSize / 2 + 10});
  eventIcon->timerObj = engine::Ref<engine::GameObject>(strip->gameObject());
  eventIcon->txtTimer = engine::Ref<ui::Text>(
      Label("RvfEventIconTimerText", T(strip), {kIconSize, 20}, {0, 0}, Style(13, palette::kText, true)));
  eventIcon->iconParent = engine::Ref<engine::GameObject>(icon);
  button->onClick.AddPersistentListener(eventIcon, &events::festival::EventIcon::OnEventIconTap);
  Hidden(strip->gameObject());
  Hidden(icon);

  auto* handler = holder->AddComponent<events::festival::RvfEventIconHandler>();
  handler->rvfIcon = engine::Ref<events::festival::EventIcon>(eventIcon);
  // On the city map; while the festival is locked for the player, so a tap
  // tells how it opens, and while an event runs.
  handler->allowedStates = {StateID::CitySelectionState};
  handler->aciveStates = {FestivalEventState::Locked, FestivalEventState::Running};
  return icon;
}

}  // namespace festivalhudscene
