#pragma once
// The one object serving contracts::SeasonalEvent for the run: the seasonal
// event's manager and, in the same object, the level map's track part.
//
// A season comes from the remote record: its start and final end are copied
// into the saved dates when a season is new (never over a run under way). The
// event is announced in the three days before its start, and from its start
// to its final end the player may buy in with coins and gems; the buy-in fixes
// the player's own end (at most five days) and opens street 1's seasonal
// track. When the run or the season is over the event-ended popup shows once
// and every saved value of the event is cleared for the next season.
//
// "Now" is the session's server time while online and the device's time
// offline. The two count-downs step once a second while they run.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "contracts/events/SeasonalEvent.h"
#include "engine/core/Engine.h"
#include "engine/text/DateTime.h"
#include "events/bundles/EventBundleHandler.h"
#include "events/seasonal/SeasonalRules.h"

namespace events::seasonal {

struct SeasonalClock {
  std::function<engine::DateTime()> now;
  std::function<bool()> online;
  // The session's server time online, the device's time offline.
  static SeasonalClock Game();
};

class SeasonalEventService : public contracts::SeasonalEvent {
 public:
  explicit SeasonalEventService(SeasonalClock clock = SeasonalClock::Game());

  // --- The contract ---
  std::optional<engine::DateTime> seasonalEventStartDate() override;
  bool EventParticipated() override;
  bool isSeasonalEventRunning() override { return running_; }
  void set_isSeasonalEventRunning(bool value) override { running_ = value; }
  int IsSeasonalEventClicked() override { return clicked_; }
  void set_IsSeasonalEventClicked(int value) override { clicked_ = value; }
  // The start-up check: the season's dates, the announcement, the run, and
  // whether the ended popup is due.
  void RunStartCheck() override;
  void ResetSeasonalVariable() override;
  bool isConflictsWithChallenge() override { return conflicts_; }
  void set_isConflictsWithChallenge(bool value) override { conflicts_ = value; }
  void set_UpdateSenarioConflits(bool value) override { updateScenarioConflicts_ = value; }
  // The event's art: only while the run is live or the announcement counts
  // down. Asks for the art bundle (in the background); once it is handed
  // over its pictures join the event's sprites and the popups repaint their
  // marked images from them. A later call only repaints.
  void SeasonalAssetsDownload() override;
  std::shared_ptr<engine::Sprite> spriteDictForEvent(const std::string& name) override;
  // The level map's part (the track's fireworks and reward popup).
  void CallSeasonalEventParticleCoroutine() override;
  bool IsSeasonalEventRewardPopupShown() override;
  void ClaimSeasonalReward() override;
  bool isEventEnded() override { return eventEnded_; }
  // Opens the ended popup (after half a second) and clears the season.
  void ShowOfferEndedFunction() override;
  engine::GameObject* seasonalEventAnnouncementPopUp1() override;
  engine::GameObject* HalloweenParticipatePopup() override;
  engine::GameObject* EventEndPopUp() override;

  // --- The manager ---
  // Takes the remote record's season, then derives the dates from the saved
  // start and checks the overlap with the city map's carnival.
  void CalculateTime();
  // A carnival whose start lies from three days before to five days after
  // the announcement's first moment is held back while the season runs; one
  // already open on its street finishes first, one not yet begun gives its
  // street up.
  void CheckCarnival();
  void CheckForSeasonalEventAnnouncement();
  void CheckForseasonalEventTrigger();
  // One step of the count-downs that run (once a second).
  void Step();
  // Moves the manager's waits on by `seconds` of real time.
  void Advance(float seconds);

  // The buy-in popup's buttons.
  void OnClickParticipate();
  void CloseButton();
  // The buy button: decides first; nothing is taken or reset on a refusal or
  // on a tap after buying in.
  BuyInOutcome OnClickParticipate2();
  void CloseSeasonalEventEndPopup();
  void OnClickCloseAnnouncementPopUp1();
  // The announcement, shown once by the popup queue while it is due.
  void SetAnnouncementPopUp();
  bool AnnouncementPopupDue() const;

  // --- As the views read it ---
  bool canShowAnnouncementTimer() const { return announcementCountdown_; }
  bool runCountdownActive() const { return runCountdown_; }
  bool canEventAccouncementBeShown() const { return canShowAnnouncement_; }
  // The carnival already open on its street holds the season back: the
  // event's button says it is coming soon and the run's count-down waits.
  bool CarnivalHoldsTheSeason() const { return conflicts_ && updateScenarioConflicts_; }
  bool BuyInOpen() const;
  bool MeetsRequirement() const;
  engine::DateTime StartDate() const;
  engine::DateTime EndDate() const;
  engine::DateTime FinalEndDate() const;
  engine::DateTime Now() const { return clock_.now(); }
  // "2d:5h:17m" to the start (announcement) or to the end (run).
  std::string AnnouncementTimerText() const;
  std::string RunTimerText() const;

  // The event art by name; the first sprite of a name stays, none is removed.
  void RegisterEventSprite(const std::string& name, std::shared_ptr<engine::Sprite> sprite);
  // The art bundle's handler, made on the first request for the art.
  events::bundles::EventBundleHandler& Bundle();

 private:
  void TakeSeasonFromRecord();
  void StartRunCountdown();
  void StepAnnouncement();
  void StepRun();
  void TakeBundleArt();
  void PaintArt();

  SeasonalClock clock_;
  bool running_ = false;
  int clicked_ = 0;
  bool conflicts_ = false;
  bool updateScenarioConflicts_ = false;
  bool eventEnded_ = false;
  bool canShowAnnouncement_ = false;
  bool announcementCountdown_ = false;
  bool runCountdown_ = false;
  bool runCountdownStarted_ = false;
  engine::DateTime announcementStart_;
  engine::DateTime announcementEnd_;
  float sinceStep_ = 0;
  // Seconds until the ended popup opens; below 0 while none is owed.
  float endedPopupIn_ = -1;
  std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> sprites_;
  std::unique_ptr<events::bundles::EventBundleHandler> bundle_;
};

// Registers the remote record's handler and steps `service` (the contract's
// serving object, which answers the level map's part too) once a frame.
void InstallSeasonalEventForRun(engine::Engine& engine, SeasonalEventService* service);

}  // namespace events::seasonal
