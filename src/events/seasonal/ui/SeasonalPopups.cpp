#include "events/seasonal/ui/SeasonalPopups.h"

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "app/sound/SoundManager.h"
#include "content/bundles/SpriteBundle.h"
#include "contracts/Contract.h"
#include "contracts/events/SeasonalEvent.h"
#include "engine/core/Log.h"
#include "events/seasonal/SeasonalEventService.h"
#include "progression/citymap/CitySelectionState.h"

namespace events::seasonal::ui {

namespace {

engine::Ref<SeasonalPopups> g_instance;
engine::Ref<engine::GameObject> g_button;
engine::Ref<engine::ui::Text> g_buttonTimer;

void ShowWithContainer(engine::GameObject* panel, bool shown) {
  if (!engine::IsAlive(panel)) return;
  if (engine::GameObject* container = panel->parentObject(); shown && container) container->SetActive(true);
  panel->SetActive(shown);
  if (engine::GameObject* container = panel->parentObject(); !shown && container) container->SetActive(false);
}

constexpr const char* kStartsIn = "seasonalEventStartsIn";
constexpr const char* kComingSoon = "comingSoon1";

bool OnTheCityMap() {
  const MenuSystem* host = MenuSystem::instance();
  return host && host->CurrentStateID() == StateID::CitySelectionState;
}

}  // namespace

SeasonalPopups* SeasonalPopups::Instance() { return g_instance.get(); }

void SeasonalPopups::SetEventButton(engine::GameObject* button, engine::ui::Text* timer) {
  g_button = button;
  g_buttonTimer = timer;
}

SeasonalEventService* SeasonalPopups::Event() {
  return dynamic_cast<SeasonalEventService*>(&contracts::Get<contracts::SeasonalEvent>());
}

void SeasonalPopups::Awake() {
  g_instance = this;
  SeasonalViewsPort::Install([]() -> SeasonalViewsPort* { return g_instance.get(); });
}

void SeasonalPopups::OnDestroy() {
  if (g_instance.get() != this) return;
  g_instance = nullptr;
  SeasonalViewsPort::Install({});
}

void SeasonalPopups::Open(engine::GameObject* popup, bool open) {
  if (!engine::IsAlive(popup)) return;
  if (open) {
    // One of the event's popups at a time.
    for (engine::GameObject* other : {announcementPanel.get(), participatePanel.get(), endPanel.get()})
      if (other != popup) ShowWithContainer(other, false);
    Refresh();
  }
  ShowWithContainer(popup, open);
  if (CitySelectionState* map = CitySelectionState::instance(); map && OnTheCityMap())
    map->SetCurrentCityMapScreen(!open, false);
  ShowButton();
}

void SeasonalPopups::Update() {
  // The button follows the screen: it shows on the city map only.
  if (const bool onMap = OnTheCityMap(); onMap != onCityMap_) {
    onCityMap_ = onMap;
    ShowButton();
  }
}

void SeasonalPopups::ShowButton() {
  SeasonalEventService* event = Event();
  const bool popupOpen = engine::ShownSelf(announcementPanel.get()) || engine::ShownSelf(participatePanel.get()) ||
                         engine::ShownSelf(endPanel.get());
  const bool shown =
      event && onCityMap_ && !popupOpen && (event->canShowAnnouncementTimer() || event->isSeasonalEventRunning());
  if (shown == buttonShown_ && engine::IsAlive(g_button.get()) && g_button->activeSelf() == shown) return;
  buttonShown_ = shown;
  engine::SetShown(g_button.get(), shown);
}

void SeasonalPopups::Refresh() {
  SeasonalEventService* event = Event();
  if (!event) return;
  const bool announced = event->canShowAnnouncementTimer();
  const bool held = event->CarnivalHoldsTheSeason();
  if (announcementTimerText) announcementTimerText->set_text(event->AnnouncementTimerText());
  engine::SetShown(announcementTimerText ? announcementTimerText->gameObject() : nullptr, !held);
  if (UiLocalize* line = announcementText.get(); line && line->key != (held ? kComingSoon : kStartsIn)) {
    line->key = held ? kComingSoon : kStartsIn;
    line->CheckLocalization();
  }
  if (seasonalEventTimerText) seasonalEventTimerText->set_text(event->RunTimerText());
  if (engine::ui::Text* text = g_buttonTimer.get()) {
    if (held) {
      text->set_text(Localization::GetWithArabicFix(kComingSoon));
      if (Localization::IsArabicSelected()) AlignForArabic(*text);
    } else {
      text->set_text(announced ? event->AnnouncementTimerText() : event->RunTimerText());
    }
  }
  const bool meets = event->MeetsRequirement();
  engine::SetShown(ParticipateEnable.get(), meets);
  engine::SetShown(ParticipateDisable.get(), !meets);
  engine::SetShown(Need18LevlsToClear.get(), !meets);
  onCityMap_ = OnTheCityMap();
  ShowButton();
}

void SeasonalPopups::PaintEventArt() {
  SeasonalEventService* event = Event();
  if (!event) return;
  const auto lookup = [event](const std::string& name) { return event->spriteDictForEvent(name); };
  // Each popup with its canvas, hidden or shown; the button in the HUD's column.
  int repainted = 0;
  for (engine::GameObject* panel : {announcementPanel.get(), participatePanel.get(), endPanel.get()})
    if (engine::IsAlive(panel))
      repainted += RepaintMarkedImages(panel->parentObject() ? panel->parentObject() : panel, lookup);
  repainted += RepaintMarkedImages(g_button.get(), lookup);
  if (repainted > 0) engine::Log::Info("[SeasonalEvent] " + std::to_string(repainted) + " pictures repainted");
}

void SeasonalPopups::AnnouncementDue() {
  SeasonalEventService* event = Event();
  if (!event || !OnTheCityMap()) return;
  if (CitySelectionState* map = CitySelectionState::instance(); map && !map->IsAnyPopUpActive()) return;
  event->SetAnnouncementPopUp();
}

void SeasonalPopups::OnEventButtonTapped() {
  SeasonalEventService* event = Event();
  if (!event) return;
  // Held back by the carnival, the event is only announced: no buy-in yet.
  if (event->canShowAnnouncementTimer() || event->CarnivalHoldsTheSeason()) {
    event->SetAnnouncementPopUp();
  } else if (event->BuyInOpen()) {
    event->OnClickParticipate();
  } else if (event->isSeasonalEventRunning() && event->EventParticipated()) {
    // Into street 1's track.
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
    event->set_IsSeasonalEventClicked(contracts::kSeasonalEventStreet);
    if (CitySelectionState* map = CitySelectionState::instance()) map->SetStatScreen(contracts::kSeasonalEventStreet);
  }
}

void SeasonalPopups::OnCloseAnnouncementTapped() {
  if (SeasonalEventService* event = Event()) event->OnClickCloseAnnouncementPopUp1();
}

void SeasonalPopups::OnBuyTapped() {
  if (SeasonalEventService* event = Event()) event->OnClickParticipate2();
}

void SeasonalPopups::OnCloseParticipateTapped() {
  if (SeasonalEventService* event = Event()) event->CloseButton();
}

void SeasonalPopups::OnCloseEndTapped() {
  if (SeasonalEventService* event = Event()) event->CloseSeasonalEventEndPopup();
}

}  // namespace events::seasonal::ui
