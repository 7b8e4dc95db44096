#pragma once
// The auto-cooker offers of the kitchen upgrade screen: the twelve streets
// whose kitchen has a machine that works stations by itself, when its offer
// opens (a street-specific number of won levels), the 72-hour countdown of
// the offer, its row in the appliance tab and the street's information popup,
// the purchase for gems and the on/off switch the kitchens read.
//
// The mechanism is one table (AutoCookerStreet::For) of each street's saved
// flags, start-date key, thresholds, price and experience; the game's
// per-street method families (CheckForAutoCookerUnlockedTexMex, ...) are
// the same code over that table.
//
// AutoCookerOffers is a component of the kitchen upgrade screen's object: it
// holds each street's row objects (the screen's layout fills AutoCookerRow),
// runs the countdown routines and shows the rows. The check also runs without
// it (the level result screen's next button): flags and start date change,
// and the popup and countdown wait for the screen.
//
// Deliberate choices:
//  - the start date is stored in one fixed form ("2026-12-28T03:38:52")
//    whatever the device's date settings; texts in a device's own form
//    written by older builds are still read;
//  - a start date that cannot be read at all starts a fresh 72 hours from
//    now (saved) instead of counting from year 1, which would withdraw the
//    offer for good at the first look;
//  - a purchase tap is refused once the street's machine is bought (a
//    double tap paid twice), and a street without an auto-cooker buys nothing;
//    so is a street's purchase while the screen shows another street, whose
//    card the purchase would fill.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"

// One street's auto-cooker: saved flags, key and values.
struct AutoCookerStreet {
  int street;
  int levelsNeeded;
  // Bubble tea, alpine and tapas: the machine is handed over when the 72
  // hours pass; their counting runs while it is not switched on.
  bool handedOver;
  // Space, ramen and taco: the countdown starts on any screen.
  bool countdownAnywhere;
  const char* startDateKey;
  bool (*unlocked)();
  void (*set_unlocked)(bool);
  bool (*bought)();
  void (*set_bought)(bool);
  bool (*ended)();  // null where this street never sets it
  void (*set_ended)(bool);
  bool (*enabled)();
  void (*set_enabled)(bool);
  int price;  // gems
  int xp;
  const char* upgradeName;
  const char* ctaSource;
  bool applianceTabOnly;  // the purchase refreshes only the appliance tab

  // Null for a street without an auto-cooker.
  static const AutoCookerStreet* For(int street);
  static const std::vector<int>& Streets();
};

// A street's row in the appliance grid and its information popup, as the
// screen's layout binds them (any may be missing).
struct AutoCookerRow {
  engine::Ref<engine::GameObject> autoCookerPanel;
  engine::Ref<engine::GameObject> autoCookerUnlockButton;
  engine::Ref<engine::GameObject> autoCookerToggleButton;
  engine::Ref<engine::GameObject> autoCookerOnButton;
  engine::Ref<engine::GameObject> autoCookerOffButton;
  // The rows of the stations the machine works.
  std::vector<engine::Ref<engine::GameObject>> manualStationPanels;
  engine::Ref<engine::GameObject> autoCookerUnlockInfoPopup;
  engine::Ref<engine::ui::Text> autoCookerTimerLable;
  engine::Ref<engine::ui::Text> autoCookerUnlockInfoPopupTimerLable;
  engine::Ref<engine::Transform> autoCookerXPObj;
  engine::Ref<engine::Transform> autoCookerUnlockInfoPopupXPObj;
  engine::Ref<engine::GameObject> timerObject;
  engine::Ref<engine::GameObject> timerObjectUnlockInfoPopup;
  engine::Ref<engine::GameObject> autoCookerGemCost;
};

class AutoCookerOffers : public engine::Behaviour {
  TRV_COMPONENT(AutoCookerOffers, "AutoCookerOffers")
 public:
  static constexpr double kOfferHours = 72.0;
  static constexpr float kCountdownStepSeconds = 0.2f;
  static constexpr int kCheatLevelsNeeded = 5;
  static constexpr float kRowWidth = 210.0f;
  static constexpr float kGridHeight = 300.0f;
  static constexpr int kExperienceStars = 20;

  // The live one; null when the screen is not there.
  static AutoCookerOffers* instance(const engine::SourceLocation& caller = engine::SourceLocation::current()) {
    return engine::NoteIfMissing<AutoCookerOffers>(_instance.get(), "AutoCookerOffers::instance", caller);
  }

  // --- Layout (set by the screen's builder) ----------------------------------------------
  std::array<AutoCookerRow, 24> rows;  // by street id
  engine::Ref<engine::Transform> appliancesGrid;
  engine::Vector3 appliancesGridPos;  // the grid's start position
  // Where a purchase's experience stars fly without the menu HUD.
  engine::Ref<engine::Transform> xpHUDTargetPos;
  // The screen's refreshes: the appliance tab, and every tab with its badges.
  std::function<void()> refreshApplianceTab;
  std::function<void()> refreshAllTabs;
  // Makes the screen's objects where they are made when it is first opened:
  // an offer that opens shows its popup there, to be seen when it opens.
  std::function<void()> makeScreenObjects;

  // --- Screen state ------------------------------------------------------------------------
  std::array<engine::DateTime, 24> startDate{};
  std::array<engine::DateTime, 24> endDate{};
  bool isToggleClicked = false;
  bool isOnceAutocookerCloseSoundPlayed = false;

  void Awake() override;
  void OnDestroy() override;

  // The check of one street: counts its won levels, opens its offer (start
  // date saved, popup shown where the screen is) and starts its countdown.
  // Also the result screen's next-destination check. Nothing for a street
  // without an auto-cooker.
  static void CheckForAutoMachineUnlocked(int street);
  // The check of the current street as the screen runs it when entered.
  void CheckForAutoCookerUnlocked() { CheckForAutoMachineUnlocked(CurrentStreet()); }

  // The countdown routine of a street's offer.
  engine::Routine CheckTimer(int street);
  // The countdown text of a time left: days "d:" hours "h:" minutes "m".
  static std::string CountdownText(engine::TimeSpan left);

  // The saved start date of a street's offer.
  static void SaveDate(int street, engine::DateTime date);
  // Nothing when none is saved; an unreadable text starts the offer afresh now.
  static std::optional<engine::DateTime> LoadDate(int street);

  // The row of the current street: shown while its offer is open or it is
  // bought, with the buy button or the switch, and the manual-station rows
  // shown unless the machine works them.
  void SetUIForAutoCooker(bool isAutoCookerEnabled);
  // Each street's purchase, as the buy controls of its row and information
  // popup make it: gems, the machine bought and switched on, experience.
  void UnlockAutoCookerForPasta();
  void UnlockAutoCookerForTexMex();
  void UnlockAutoCookerForAsian();
  void UnlockAutoOvenForBBQ();
  void UnlockAutoCookerForBreakFast();
  void UnlockAutoCookerForIceCream();
  void UnlockAutoCookerForBubbleTea();
  void UnlockAutoCookerForAlpine();
  void UnlockAutoCookerForTapas();
  void UnlockAutoCookerForSpaceStreet();
  void UnlockAutoOvenForRamenStreet();
  void UnlockAutocookerForTacoStreet();
  // The buy controls of the card, which the current street fills: that
  // street's purchase.
  void UnlockAutoCooker();
  // The on/off switch of the current street's row.
  void ToggleAutoCooker();
  // The information popup's close control.
  void DisableAutoCookerUnlockInfoPopup();
  void CloseButtonSoundPlayOnce();

  // Won levels of a street, counted up to its first level without stars.
  static int WonLevels(int street);
  // The street's row heads the appliance grid while it is shown.
  void MoveRowToFront(int street);

  static void ResetForTests() { _instance = {}; }

 private:
  static int CurrentStreet();
  AutoCookerRow* RowOf(int street);
  void Purchase(int street);
  void Refresh(const AutoCookerStreet& data);

  static inline engine::Ref<AutoCookerOffers> _instance;
};
