/*
 * Drives the event's panels, their texts and the HUD jar button from the state StarJarService
 * holds. StarJarScreens installs itself as the port while it lives; the service's calls then enter
 * popups into the PopUpManager queue or show and hide panels. Showing a panel runs
 * StarJarPanel::OnEnable, which has Fill write that panel's contents, so the service must be up to
 * date before a panel is shown. Button handlers pass the player's taps back to the service. The
 * HUD handler refreshes the jar button, which replays the last result's stars before it follows
 * the current fill.
 */
#include "events/starjar/ui/StarJarScreens.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "app/popups/PopupTypes.h"
#include "app/sound/SoundManager.h"
#include "content/bundles/SpriteBundle.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/events/StarCollectEvent.h"
#include "core/storage/Utility.h"
#include "engine/core/Time.h"
#include "engine/text/TimeSpan.h"
#include "events/starjar/StarJarService.h"
#include "state/global/Global.h"

namespace events::starjar::ui {

namespace {

engine::Ref<StarJarScreens> g_instance;

void PlayTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

// A milestone's gems as the data writes them ("7.9", "25").
std::string GemsText(float gems) {
  char buffer[32];
  // %g keeps six significant digits and drops trailing zeros, which hides the float's rounding:
  // 7.9f widens to about 7.9000001 and still prints as 7.9, and 25.0 prints as 25.
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(gems));
  return buffer;
}

// The search goes on behind the inserted text, so a replacement that contains the mark is not
// expanded again. The mark must not be empty, since an empty one matches at every position.
void ReplaceAll(std::string& text, const std::string& mark, const std::string& with) {
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
    text.replace(at, mark.size(), with);
}

// Pads to at least two characters and never cuts: 7 gives "07", 123 stays "123".
std::string TwoDigits(int64_t n) {
  const std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}

// A panel under a hidden container would stay invisible, so showing wakes the container too.
// Hiding turns the container off as well, which takes any other panel inside it off the screen; a
// caller that wants such a panel kept must show it again.
void ShowWithContainer(engine::GameObject* panel, bool shown) {
  if (!engine::IsAlive(panel)) return;
  if (engine::GameObject* container = panel->parentObject(); shown && container) container->SetActive(true);
  panel->SetActive(shown);
  if (engine::GameObject* container = panel->parentObject(); !shown && container) container->SetActive(false);
}

// The HUD's and the event screen's jar: the stretch toward the next
// milestone, empty on reaching it; past an unpaid one it keeps its fill.
void SetJarFill(engine::ui::Image* fill, StarJarService& jar) {
  if (!fill || !jar.milestones()) return;
  if (const auto stretch = HudJarStretch(jar.EventStarsCollected(), *jar.milestones(), jar.MilestonesPaid()))
    fill->set_fillAmount(std::clamp(stretch->fill, 0.0f, 1.0f));
}

}  // namespace

StarJarScreens* StarJarScreens::Instance() { return g_instance.get(); }

// Null when another class serves the contract; callers then leave the screens as they are.
StarJarService* StarJarScreens::Jar() {
  return dynamic_cast<StarJarService*>(&contracts::Get<contracts::StarCollectEvent>());
}

void StarJarScreens::Awake() {
  g_instance = this;
  StarJarViewsPort::Install([]() -> StarJarViewsPort* { return g_instance.get(); });
}

void StarJarScreens::OnDestroy() {
  // If a newer instance has replaced this one in Awake, the port belongs to it and must stay
  // installed.
  if (g_instance.get() != this) return;
  g_instance = nullptr;
  StarJarViewsPort::Install({});
}

// The entry is enabled before the queue rereads its details, so that the reread can see it. With
// no live queue the entry is still enabled and only the reread is skipped.
void StarJarScreens::Queue(int kind) {
  PopUpManager::SetEnabledForUser(static_cast<PopupItemList>(kind), true);
  if (PopUpManager* queue = PopUpManager::Instance()) queue->ReadDetailsForcefully();
}

// ShowStarCollectPopUp activates no panel: its routine sends the screen report and rewrites the
// star total. Bringing the event screen up is left to the queue entry.
void StarJarScreens::RunOpened() {
  ShowStarCollectPopUp(1.0f);
  Queue(static_cast<int>(PopupItemList::StarHaul));
}

void StarJarScreens::ShowStarCollectPopUp(float wait) {
  // One at a time: a second request starts it again.
  StopCoroutine("ShowStarCollectPopUp");
  StartCoroutine("ShowStarCollectPopUp", ShowStarCollectPopUpRoutine(wait));
}

engine::Routine StarJarScreens::ShowStarCollectPopUpRoutine(float wait) {
  if (wait > 0) co_yield engine::WaitForSeconds(wait);
  // Even with a wait of 0 the report comes a frame later, by which time OnJarButtonTapped has
  // shown the panel.
  co_yield nullptr;
  StarJarService* jar = Jar();
  if (!jar) co_return;
  jar->ReportScreenShown();
  if (txtTotalStarsInProgressBar)
    txtTotalStarsInProgressBar->set_text(std::to_string(jar->EventStarsCollected()) + "/" +
                                         std::to_string(jar->StarsForLastMilestone()));
}
void StarJarScreens::PaintEventArt() {
  StarJarService* jar = Jar();
  if (!jar || !jar->eventAssetDownloaded()) return;
  // Each view once the frame that asked has built it.
  StopCoroutine("PaintEventArt");
  StartCoroutine("PaintEventArt", PaintEventArtRoutine());
}

engine::Routine StarJarScreens::PaintEventArtRoutine() {
  co_yield engine::WaitForEndOfFrame{};
  RepaintEventArt();
}

void StarJarScreens::RepaintEventArt() {
  StarJarService* jar = Jar();
  if (!jar) return;
  const auto lookup = [jar](const std::string& name) { return jar->eventSpriteDict(name); };
  // Painting starts at the container when there is one, so marked images beside the panel are
  // reached as well.
  for (engine::GameObject* panel : {starCollectPanel.get(), endPanel.get()})
    if (engine::IsAlive(panel)) RepaintMarkedImages(panel->parentObject() ? panel->parentObject() : panel, lookup);
  // The HUD button is reached through its own instance and may not exist at this moment; its
  // OnEnable paints it when it appears later.
  if (StarJarHudButton* button = StarJarHudButton::Instance()) RepaintMarkedImages(button->gameObject(), lookup);
}

void StarJarScreens::RunEnded() { Queue(static_cast<int>(PopupItemList::StarHaulEnd)); }

void StarJarScreens::MilestoneReached(int milestone) {
  // Stored before the early return, because Fill falls back on it when the service names no
  // milestone to claim.
  offered_ = milestone;
  // Offered again at each check until it is paid; already on its way, it
  // waits for its turn.
  if (engine::ShownSelf(rewardPanel.get())) return;
  ShowWithContainer(starCollectPanel.get(), false);
  ShowWithContainer(infoPanel.get(), false);
  ShowWithContainer(endPanel.get(), false);
  Queue(static_cast<int>(PopupItemList::StarHaulMilestoneReward));
}

void StarJarScreens::ShowEndPopup() { ShowWithContainer(endPanel.get(), true); }

void StarJarScreens::CloseAllEventPopup() {
  for (engine::GameObject* panel : {infoPanel.get(), starCollectPanel.get(), rewardPanel.get(), endPanel.get()})
    ShowWithContainer(panel, false);
  // Hiding the panels does not take a waiting reward out of the queue, so its entry is disabled
  // too. The next MilestoneReached call enables it again. The entries for the event screen and the
  // end popup are left alone.
  PopUpManager::SetEnabledForUser(PopupItemList::StarHaulMilestoneReward, false);
}

void StarJarScreens::OnInfoButtonTapped() {
  PlayTap();
  ShowWithContainer(infoPanel.get(), true);
}

void StarJarScreens::OnInfoScreenCloseButtonTapped() {
  PlayTap();
  // Back to the event screen when it shows; the canvas goes with it else.
  const bool screenShown = engine::ShownSelf(starCollectPanel.get());
  // This also turns off the container. If the event screen shares it, that screen vanishes too,
  // hence the second call that brings it back.
  ShowWithContainer(infoPanel.get(), false);
  if (screenShown) ShowWithContainer(starCollectPanel.get(), true);
}

void StarJarScreens::OnStarCollectScreenCloseButtonTapped() {
  PlayTap();
  ShowWithContainer(infoPanel.get(), false);
  ShowWithContainer(starCollectPanel.get(), false);
  // Time may have run out while the screen was open; this check lets the service end the run now.
  if (StarJarService* jar = Jar()) jar->CheckStateForButtonDisplay();
}

namespace {

bool OnTheCityMap() {
  const MenuSystem* host = MenuSystem::instance();
  return host && host->CurrentStateID() == StateID::CitySelectionState;
}

}  // namespace

void StarJarScreens::OnPlayButtonTapped() {
  PlayTap();
  // FillEventScreen sets the play button's visibility only when the panel is filled, so the state
  // is tested again at the tap.
  if (!OnTheCityMap()) return;
  CloseAllEventPopup();
  contracts::Get<contracts::CityMapLive>().StarCollectEventPlayButton();
}

void StarJarScreens::OnClaimButtonTapped() {
  PlayTap();
  if (StarJarService* jar = Jar()) jar->ClaimMileStoneReward();
}

void StarJarScreens::OnEventEndScreenCloseButtonTapped() {
  PlayTap();
  // The popup leaves the queue and the screen before the service clears the run, because that last
  // call is what allows the next run to start.
  PopUpManager::SetEnabledForUser(PopupItemList::StarHaulEnd, false);
  ShowWithContainer(endPanel.get(), false);
  if (StarJarService* jar = Jar()) jar->OnEventEndScreenCloseButtonTapped();
}

// Called each time a panel is enabled, and picks the contents by comparing the panel with the
// known ones. The info panel matches no branch and is left as it is.
void StarJarScreens::Fill(engine::GameObject* panel) {
  StarJarService* jar = Jar();
  if (!jar) return;
  const int stars = jar->EventStarsCollected();
  if (panel == starCollectPanel.get()) {
    FillEventScreen(*jar);
    // The panel can be enabled again while an earlier timer routine is still waiting; stopping it
    // first keeps a single one running.
    StopCoroutine("TickTimer");
    StartCoroutine("TickTimer", TickTimer());
  } else if (panel == rewardPanel.get()) {
    // The service's first unpaid milestone wins over the one last offered. The range test below
    // guards the index n - 1, as both sources can be 0.
    const int n = jar->MilestoneToClaim() != 0 ? jar->MilestoneToClaim() : offered_;
    if (txtRewardGemsToClaim && jar->milestones() && n >= 1 && n <= 3)
      txtRewardGemsToClaim->set_text(GemsText((*jar->milestones())[n - 1].gems));
  } else if (panel == endPanel.get()) {
    std::string desc = Localization::Get("starEventConclusion1");
    // Count and total are replaced as one mark, so a translation must keep "[C]/[T]" together for
    // the numbers to appear.
    ReplaceAll(desc, "[C]/[T]", std::to_string(stars) + "/" + std::to_string(jar->StarsForLastMilestone()));
    ReplaceAll(desc, "[N]", std::to_string(jar->EventGemsCollected()));
    if (txtEventEndDesc) txtEventEndDesc->set_text(desc);
    if (txtEventEndStarsCollected) txtEventEndStarsCollected->set_text(std::to_string(stars));
    if (txtEventEndGemsCollected) txtEventEndGemsCollected->set_text(std::to_string(jar->EventGemsCollected()));
  }
}

void StarJarScreens::FillEventScreen(StarJarService& jar) {
  const int stars = jar.EventStarsCollected();
  const auto& rows = jar.milestones();
  WriteTimer(jar);
  if (btnPlay_Enabled) btnPlay_Enabled->SetActive(OnTheCityMap());
  SetJarFill(imgJarFillStarCollectScreen.get(), jar);
  if (txtTotalStarsInProgressBar)
    txtTotalStarsInProgressBar->set_text(std::to_string(stars) + "/" + std::to_string(jar.StarsForLastMilestone()));
  int previous = 0;
  // -1 means no unpaid milestone has been found; the loop keeps the first one it meets.
  int nextNeed = -1;
  for (int n = 1; n <= 3; ++n) {
    const int need = rows ? (*rows)[n - 1].starsRequired : 0;
    const bool paid = jar.MilestoneRewardCollected(n);
    if (auto& text = milestoneGemRewards[n - 1]; text && rows) text->set_text(GemsText((*rows)[n - 1].gems));
    if (auto& tick = milestoneCollectedTicks[n - 1]; tick) tick->SetActive(paid);
    // Each bar fills over its own stretch of stars.
    if (auto& bar = progressBars[n - 1]; bar) {
      // With rows of 10, 25 and 45 stars and 16 collected, the bars show 10/10 = 1, (16 - 10) / 15
      // = 0.4, and 0 for the third, whose negative share is clamped. A span of 0 would divide by
      // zero, so such a bar is either full or empty.
      const int span = need - previous;
      bar->set_fillAmount(span <= 0 ? (stars >= need ? 1.0f : 0.0f)
                                    : std::clamp(static_cast<float>(stars - previous) / span, 0.0f, 1.0f));
    }
    if (!paid && nextNeed < 0) nextNeed = need;
    previous = need;
  }
  if (txtNextRewardDesc) {
    if (nextNeed < 0 || !rows) {
      txtNextRewardDesc->set_text({});
    } else {
      // With the 10-star row paid, 25 needed next and 16 collected, 9 are left and the plural word
      // is used; exactly 1 left takes the singular.
      const int left = nextNeed - stars;
      const std::string word = Localization::Get(left > 1 ? "stars" : "star");
      const std::string lead = Localization::Get("starEventPopupBar1");
      const bool arabic = Global::oldLanguageSelected() == "Arabic";
      // Arabic gets the three parts in reverse order: word, number, lead text.
      txtNextRewardDesc->set_text(arabic ? word + " " + std::to_string(left) + " " + lead
                                         : lead + " " + std::to_string(left) + " " + word);
    }
  }
}

void StarJarScreens::WriteTimer(StarJarService& jar) {
  if (!txtEventTimer) return;
  const int64_t left = jar.SecondsLeft();
  std::string text = Localization::Get("starEventTimer");
  // 93784 seconds give 1 day, 2 hours and 3 minutes, written as 01, 02 and 03; the 4 seconds over
  // are dropped. The % and / operators run left to right, so each line takes the remainder first.
  ReplaceAll(text, "[DD]", TwoDigits(left / 86400));
  ReplaceAll(text, "[HH]", TwoDigits(left % 86400 / 3600));
  ReplaceAll(text, "[MM]", TwoDigits(left % 3600 / 60));
  txtEventTimer->set_text(text);
}

engine::Routine StarJarScreens::TickTimer() {
  // The routine ends by itself once the panel or a parent is hidden; Fill starts a new one at the
  // next showing. Waiting in real time keeps the countdown going when game time is scaled or
  // paused.
  while (engine::ShownInHierarchy(starCollectPanel.get())) {
    if (StarJarService* jar = Jar()) WriteTimer(*jar);
    co_yield engine::WaitForSecondsRealtime{1.0f};
  }
}

void StarJarPanel::OnEnable() {
  if (owner) owner->Fill(gameObject());
}

// --- The HUD button ---

namespace {
engine::Ref<StarJarHudButton> g_hudButton;
}  // namespace

StarJarHudButton* StarJarHudButton::Instance() { return g_hudButton.get(); }
void StarJarHudButton::Awake() { g_hudButton = this; }
// A button enabled after the art arrived has missed PaintEventArt, so it paints itself here.
// Without art it keeps the pictures it has.
void StarJarHudButton::OnEnable() {
  auto* jar = dynamic_cast<StarJarService*>(&contracts::Get<contracts::StarCollectEvent>());
  if (!jar || !jar->eventAssetDownloaded()) return;
  RepaintMarkedImages(gameObject(), [jar](const std::string& name) { return jar->eventSpriteDict(name); });
}

void StarJarHudButton::OnDestroy() {
  if (g_hudButton.get() == this) g_hudButton = nullptr;
}

void StarJarHudButton::OnJarButtonTapped() {
  PlayTap();
  StarJarScreens* screens = StarJarScreens::Instance();
  if (!screens) return;
  // The service reloads its values before the panel is shown, because showing it triggers Fill,
  // which reads them.
  if (StarJarService* jar = dynamic_cast<StarJarService*>(&contracts::Get<contracts::StarCollectEvent>()))
    jar->AssignValuesAsPerDataDownloaded();
  screens->ShowStarCollectPopUp(0.0f);
  ShowWithContainer(screens->starCollectPanel.get(), true);
}

void StarJarHudButton::Refresh() {
  auto* jar = dynamic_cast<StarJarService*>(&contracts::Get<contracts::StarCollectEvent>());
  if (!jar) return;
  if (txtJarButtonTimer)
    txtJarButtonTimer->set_text(Vessik::Core::Utilities::Utility::ToTimeFormatTwoDigit(
        engine::TimeSpan::FromSeconds(static_cast<double>(jar->SecondsLeft()))));
  // The countdown above keeps running during a replay, but the fill belongs to the replay routine;
  // going on would overwrite it or start a second replay.
  if (replaying_) return;
  if (const int stars = jar->HudReplayStars(); stars > 0 && jar->milestones() && isActiveAndEnabled()) {
    replaying_ = true;
    StartCoroutine("ReplayLastStars", ReplayLastStars(stars));
    return;
  }
  SetJarFill(imgJarFill.get(), *jar);
}

void StarJarHudButton::OnDisable() {
  // A replay cut short by the map closing starts again on the next map.
  replaying_ = false;
}

engine::Routine StarJarHudButton::ReplayLastStars(int stars) {
  co_yield engine::WaitForSeconds(1.0f);
  // With 12 stars collected and 3 to replay, left runs 2, 1, 0 and the jar fills to the marks for
  // 10, 11 and 12, about a second each.
  for (int left = stars - 1; left >= 0; --left) {
    auto* jar = dynamic_cast<StarJarService*>(&contracts::Get<contracts::StarCollectEvent>());
    // The service is fetched anew for each star because time has passed in the yields. Leaving by
    // break rather than co_return still reaches the lines below, which release replaying_.
    if (!jar || !jar->milestones()) break;
    // The jar as it stood before the stars still to land.
    const int before = std::max(0, jar->EventStarsCollected() - left);
    const std::optional<JarStretch> stretch = ResultJarStretch(before, *jar->milestones(), jar->MilestonesPaid());
    if (stretch && imgJarFill) {
      const float start = imgJarFill->fillAmount();
      const float target = std::clamp(stretch->fill, 0.0f, 1.0f);
      for (float progress = 0; progress < 1.0f; progress += engine::Time::deltaTime()) {
        imgJarFill->set_fillAmount(start + progress * (target - start));
        co_yield nullptr;
        if (!imgJarFill) co_return;
      }
      imgJarFill->set_fillAmount(target);
    }
    co_yield nullptr;
  }
  replaying_ = false;
  if (auto* jar = dynamic_cast<StarJarService*>(&contracts::Get<contracts::StarCollectEvent>())) {
    // Reported only at the end, so a replay that was cut short still has its stars waiting in the
    // service. The fill then changes from the result jar's stretch to the HUD's own.
    jar->HudReplayShown();
    SetJarFill(imgJarFill.get(), *jar);
  }
}

bool StarJarHudHandler::ChecksNow() {
  // A hidden icon is not refreshed, so a replay is not started from here where the player cannot
  // see it.
  if (jarButton && engine::ShownInHierarchy(jarIconObj.get())) jarButton->Refresh();
  return true;
}

// Both are required: the feature must be on and the run's timer started.
bool StarJarHudHandler::MayShow() const {
  auto* jar = dynamic_cast<StarJarService*>(&contracts::Get<contracts::StarCollectEvent>());
  return jar && jar->enableFeature() && jar->IsStarCollectEventTimerStarted();
}

// The answer is the same for each state, so this method ties the button to no particular screen.
std::optional<bool> StarJarHudHandler::EventShows(StateID) const { return true; }

void StarJarHudHandler::Decided(bool shown) {
  // Refreshed as soon as it is shown, so the timer and fill are not left stale until the next
  // ChecksNow.
  if (shown && jarButton) jarButton->Refresh();
}

}  // namespace events::starjar::ui
