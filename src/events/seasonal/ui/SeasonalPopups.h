#pragma once
// The seasonal event's popups, on one holder object of the menus: the
// announcement (the time to the start), the buy-in popup (the price, the
// reward, the time left and the buy button, greyed with the requirement's
// text while street 1 is not far enough) and the event-ended popup. Each is a
// panel inside a popup canvas of its own: the city map's back key shows and
// hides the two together. The event's button on the city map shows while the
// event is announced or running and opens the announcement, the buy-in popup
// or, after the buy-in, street 1's track. The button stands in the HUD's
// events' column in the carnival's place, which the seasonal event takes.

#include "app/localisation/UiLocalize.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "events/seasonal/SeasonalViewsPort.h"

namespace events::seasonal {
class SeasonalEventService;
}

namespace events::seasonal::ui {

class SeasonalPopups : public engine::Behaviour, public SeasonalViewsPort {
  TRV_COMPONENT(SeasonalPopups, "SeasonalPopups")

 public:
  // The three panels (each inside its container).
  engine::Ref<engine::GameObject> announcementPanel;
  engine::Ref<engine::GameObject> participatePanel;
  engine::Ref<engine::GameObject> endPanel;

  // The announcement's line ("starts in") over its count-down; while an open
  // carnival holds the season back the line says it is coming soon and the
  // count-down hides.
  engine::Ref<UiLocalize> announcementText;
  engine::Ref<engine::ui::Text> announcementTimerText;
  engine::Ref<engine::ui::Text> seasonalEventTimerText;
  engine::Ref<engine::GameObject> ParticipateEnable;
  engine::Ref<engine::GameObject> ParticipateDisable;
  engine::Ref<engine::GameObject> Need18LevlsToClear;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // The controls.
  void OnEventButtonTapped();
  void OnCloseAnnouncementTapped();
  void OnBuyTapped();
  void OnCloseParticipateTapped();
  void OnCloseEndTapped();

  // --- SeasonalViewsPort ---
  engine::GameObject* announcementPopup() override { return announcementPanel.get(); }
  engine::GameObject* participatePopup() override { return participatePanel.get(); }
  engine::GameObject* endPopup() override { return endPanel.get(); }
  void Open(engine::GameObject* popup, bool open) override;
  void Refresh() override;
  void AnnouncementDue() override;
  void PaintEventArt() override;

  static SeasonalPopups* Instance();
  // The event's button in the HUD's events' column, with its count-down:
  // built with the HUD, it shows while the popups live.
  static void SetEventButton(engine::GameObject* button, engine::ui::Text* timer);

 private:
  static SeasonalEventService* Event();
  void ShowButton();
  bool buttonShown_ = false;
  bool onCityMap_ = false;
};

}  // namespace events::seasonal::ui
