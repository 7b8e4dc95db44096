/*
 * Runs the store's free rewards: the saved flags, the tiles' actions, the follow's payment, the
 * invite popup and two offer countdowns. A tap enters through FreeRewardSelector, which plays the
 * tap sound and reaches Act at once or through a coroutine; a like, follow or refresh that goes
 * through ends by firing freePackUpDate, on which the tiles redraw. Tile references, page
 * addresses, the event and the coroutine host share one Run, which InstallForRun empties, so tiles
 * and tabs must be handed over again afterwards. The flags live in saved keys and outlast it.
 */
#include "services/store/freerewards/FreeRewards.h"

#include <array>
#include <cctype>
#include <memory>
#include <string>
#include <utility>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/DailyReward.h"
#include "contracts/Missions.h"
#include "contracts/Offers.h"
#include "contracts/RemoteConfig.h"
#include "contracts/Session.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "contracts/events/PartyBus.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "engine/system/Application.h"
#include "engine/ui/Selectable.h"
#include "platform/gameservices/GameServices.h"
#include "progression/citymap/CityMapTables.h"
#include "services/liveops/sheets/PartyBusSheets.h"
#include "services/store/freerewards/FreeRewardKeys.h"
#include "services/store/screen/StoreMenuState.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace store::freerewards {

// The host of the free rewards' timed routines: a small object of the scene,
// made the first time a routine starts there, gone with the scene.
class FreeRewardsClock : public engine::Behaviour {
  TRV_COMPONENT(FreeRewardsClock, "FreeRewardsClock")
 public:
  engine::Routine ActAfterTapSound(int buttonIndex);
  engine::Routine StarterOfferCountdownRoutine();
  engine::Routine OfferStackCountdownRoutine();
};

namespace {

// The amounts of the free tiles by index: coins and gems. The refresh tile
// pays nothing; the follow tile's pair is the one its action pays.
constexpr std::array<int, kFreeTileCount> kFreePackCoinValues = {500, 500, 0, 250, 250, 250};
// Read with the same index as the coins: tile 4, the follow, gives 250 coins and 3 gems, while
// tile 2, the refresh, gives 0 and 0. A new tile needs an entry in both arrays.
constexpr std::array<int, kFreeTileCount> kFreePackGemValues = {5, 5, 0, 3, 3, 3};

constexpr float kTapSoundWaitSeconds = 2.0f;
// The countdowns are started and stopped by these names, so the start and the stop have to use the
// same constant or a second copy would keep running.
constexpr const char* kStarterOfferRoutine = "StartOfferTimer";
constexpr const char* kOfferStackRoutine = "StartAllOfferTimer";

// What lasts for one run of the engine and is never saved. The links stay empty until the first
// like or follow needs them, or until SetSocialLinks fills them.
struct Run {
  std::vector<FreePacks> tiles;
  engine::Ref<engine::GameObject> invitePopUp;
  StarterOfferTabs tabs;
  engine::Ref<FreeRewardsClock> clock;
  std::optional<SocialLinks> links;
  engine::Event<> freePackUpDate;
};

// A function-local static is built on first use, so callers do not depend on the order in which
// static objects are initialised.
Run& State() {
  static Run run;
  return run;
}

const SavedKey& Key(std::string_view name) { return kFreeRewardKeys.at(name); }

void PlaySfx(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

// False without a sound manager or an effects source, which makes FreeRewardSelector act at once
// instead of waiting for a sound that cannot end.
bool SfxPlaying() {
  SoundManager* sound = SoundManager::instance();
  return sound && sound->sfxSource && sound->sfxSource->isPlaying();
}

// Online the background music stops for the page or the sign-in; offline
// the main menu's music plays.
void MusicForFacebook() {
  SoundManager* sound = SoundManager::instance();
  if (!sound) return;
  if (MenuSystem::CheckInternetConnection())
    sound->StopBGSound();
  else
    sound->PlayBGSound(SoundState::BG_MUSIC_MAIN);
}

// The host goes with its scene while the Run stays, so the reference is tested on each call and a
// dead host is replaced by a new one. Null means no engine is current; callers then start no
// routine.
FreeRewardsClock* Clock() {
  Run& run = State();
  if (FreeRewardsClock* clock = run.clock.get(); engine::IsAlive(clock)) return clock;
  if (!engine::Engine::TryCurrent()) return nullptr;
  run.clock = engine::GameObject::Create("FreeRewardsClock")->AddComponent<FreeRewardsClock>();
  return run.clock.get();
}

void ShowNoInternet() {
  if (MainMenuState* menu = MainMenuState::instance()) menu->ShowNoInternetPopup();
}

// The global flag works as a latch: the first like or paid follow sets it and tells the missions,
// and later ones return at the top.
void RecordFirstFreeEarning() {
  if (Global::isEarnedFromStoreFreeSection()) return;
  Global::set_isEarnedFromStoreFreeSection(true);
  contracts::Get<contracts::Missions>().CheckFreeCoinsEarnedFromStore();
}

// Marks the like and pays nothing itself. Going offline leaves the flag down, so the player can
// try again later. The flag does not depend on the page: the result of OpenSocialPage is not read.
void LikePage() {
  if (isFBPageLiked()) return;
  if (!MenuSystem::CheckInternetConnection()) {
    ShowNoInternet();
    return;
  }
  RecordFirstFreeEarning();
  // Raised before the event at the end of the method, because the like tile redraws from this flag
  // and would otherwise still show as not done.
  set_isFBPageLiked(true);
  // The packaged resource is read once and then kept in the Run; addresses given earlier through
  // SetSocialLinks win, since the field is already filled.
  if (!State().links) State().links = ReadSocialLinks(engine::Resources::LoadText(kSocialLinkSettingsResource));
  OpenSocialPage(State().links->facebookPageUrl, "Facebook page");
  CheckFreePacksAvailibility();
}

// The follow pays its pair once: the flag is written in the frame of the
// payment, so a kill loses both or neither, and a flag already set (a second
// tap, a restart, a restored cloud copy) pays nothing again.
void FollowAccount() {
  if (!MenuSystem::CheckInternetConnection()) {
    ShowNoInternet();
    return;
  }
  if (!State().links) State().links = ReadSocialLinks(engine::Resources::LoadText(kSocialLinkSettingsResource));
  // Tested before any amount is added. A repeated follow still opens the profile and refreshes the
  // tiles, but leaves the wallet, the totals and the experience untouched.
  if (isTwitterFollowed()) {
    engine::Log::Info("Store: the follow reward was paid before; nothing more is paid");
    OpenSocialPage(State().links->twitterProfileUrl, "Twitter profile");
    CheckFreePacksAvailibility();
    return;
  }
  const int coins = kFreePackCoinValues[kFollowTile];
  const int gems = kFreePackGemValues[kFollowTile];
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::CoinsEarned, coins);
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::GemsEarned, gems);
  GameManagerWallet::Add(contracts::Currency::Coins, coins, {"Free Reward"});
  GameManagerWallet::Add(contracts::Currency::Gems, gems, {"Free Reward"});
  // No wait may come between the payments above and this write: a coroutine suspension here would
  // put them in different frames, and a kill in between could leave the payment without its flag.
  set_isTwitterFollowed(true);
  PlayerExperience::IncreaseXPForSourceAndSync();
  GameManagerWallet::AddMonetized(coins, gems);
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = "null";
  RecordFirstFreeEarning();
  GameManagerWallet::ReportSourced(coins, gems, {"Twitter Follow Reward", "null"});
  engine::Log::Info("Store: the follow reward paid " + std::to_string(coins) + " coins and " + std::to_string(gems) +
                    " gems");
  OpenSocialPage(State().links->twitterProfileUrl, "Twitter profile");
  CheckFreePacksAvailibility();
}

// Runs the tile's action itself, without sound or delay, so taps should come in through
// FreeRewardSelector. An index without a case, such as the game services tile, only sets
// invokedFromState.
void Act(int buttonIndex) {
  Global::invokedFromState = "StoreScreen";
  switch (buttonIndex) {
    case kFacebookSignInTile:
      contracts::Get<contracts::Social>().CallFBLogin(0);
      break;
    case kInviteTile:
      SetInvitePopUp(true);
      Global::ui_button_click = "InviteFriends";
      contracts::Get<contracts::Analytics>().SendFirebaseEvent(contracts::AnalyticsEventName::n_ui_button_click);
      break;
    case kRefreshTile:
      CheckFreePacksAvailibility();
      break;
    case kLikeTile:
      LikePage();
      break;
    case kFollowTile:
      FollowAccount();
      break;
    default:
      break;
  }
}

void SetTextIfAny(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* t = label.get(); engine::IsAlive(t)) t->set_text(text);
}

void SetActiveIfAny(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.get(); engine::IsAlive(g)) g->SetActive(active);
}

bool IsHttpsAddress(const std::string& url) {
  constexpr std::string_view kScheme = "https://";
  if (url.size() <= kScheme.size()) return false;
  for (size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
  return engine::Application::IsOpenableUrl(url);
}

// The time the starter offer's countdown counts from.
engine::DateTime StarterOfferNow(bool pausedStore) {
  contracts::Offers& pitch = contracts::Get<contracts::Offers>();
  const bool online = MenuSystem::CheckInternetConnection();
  const bool timerEnded = pitch.IsStarterPackTimerEnded();
  bool server = timerEnded && online;
  if (pausedStore) {
    const bool nonPayer = contracts::Get<contracts::Store>().typeOfPayer() == contracts::TypeOfPayer::NonPayer;
    server = !((!timerEnded && nonPayer) || !online);
  }
  return server ? contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp() : engine::DateTime::Now();
}

void RefreshStarterOffer(bool pausedStore) {
  // Without a trigger time there is no offer to count: the texts stay as they are and
  // isTimerRunning is not raised, so a countdown that finds it false ends at its next check.
  if (Global::OfferTriggerTime().empty()) return;
  if (screen::StoreMenuState* s = screen::StoreMenuState::instance()) s->isTimerRunning = true;
  const StarterOfferCountdown c =
      StarterOfferRemaining(Global::ConvertDate(Global::OfferTriggerTime()), StarterOfferNow(pausedStore));
  const StarterOfferTabs& tabs = State().tabs;
  SetTextIfAny(tabs.coinTabTimerText, c.text);
  SetTextIfAny(tabs.gemTabTimerText, c.text);
  // The end only hides the two tab markers. The routine that called this goes on until
  // isTimerRunning is cleared or a later start replaces it.
  if (c.ended) {
    SetActiveIfAny(tabs.coinTabOfferEnds, false);
    SetActiveIfAny(tabs.gemTabOfferEnds, false);
  }
}

// The first record of the server offers for this payer type; nothing when
// the sheets or the record are missing.
std::optional<int> OfferDays(bool nonPayer) {
  // The contract may be served by another type than the sheets' own; the pointer form of
  // dynamic_cast then gives null, where the reference form would throw.
  auto* sheets = dynamic_cast<liveops::sheets::PartyBusSheets*>(&contracts::Get<contracts::PartyBus>());
  if (!sheets) return std::nullopt;
  const auto& records =
      nonPayer ? sheets->serverDataConfigHandler().nonPayerData : sheets->serverDataConfigHandler().payerData;
  if (records.empty()) return std::nullopt;
  return records.front().numberOfDaysOfferValid;
}

}  // namespace

// --- The saved flags ---------------------------------------------------------------------

bool isFBPageLiked() { return Key("IFPL").GetFlag(); }
bool fbLikePopShown() { return Key("FLPS").GetFlag(); }
bool isTwitterFollowed() { return Key("ITF").GetFlag(); }
bool twitterFollowedPopShown() { return Key("TFPS").GetFlag(); }

namespace {

// The flags only rise: a write of false (a restored cloud copy made before
// the action) leaves a set flag alone, so a paid follow is never paid again.
// The wipe deletes the keys themselves.
void RaiseFlag(std::string_view key, bool value) {
  if (value) Key(key).SetFlag(true);
}

}  // namespace

void set_isFBPageLiked(bool value) { RaiseFlag("IFPL", value); }
void set_fbLikePopShown(bool value) { RaiseFlag("FLPS", value); }
void set_isTwitterFollowed(bool value) { RaiseFlag("ITF", value); }
void set_twitterFollowedPopShown(bool value) { RaiseFlag("TFPS", value); }

std::optional<int> freePackCoinValue(int index) {
  // The range is tested while the index is still signed, since -1 cast to size_t would become a
  // huge subscript. The refresh tile gives 0, which is a valid amount and differs from the empty
  // result for an index outside the table.
  if (index < 0 || index >= kFreeTileCount) return std::nullopt;
  return kFreePackCoinValues[static_cast<size_t>(index)];
}

std::optional<int> freePackGemValue(int index) {
  if (index < 0 || index >= kFreeTileCount) return std::nullopt;
  return kFreePackGemValues[static_cast<size_t>(index)];
}

// --- The tiles -----------------------------------------------------------------------------

void SetFreePacks(std::vector<FreePacks> tiles) { State().tiles = std::move(tiles); }
void SetInvitePopUpObject(engine::GameObject* popup) { State().invitePopUp = popup; }
engine::Event<>& freePackUpDate() { return State().freePackUpDate; }

void SetFreePackValues() {
  const std::vector<FreePacks>& tiles = State().tiles;
  // Bounded by both the list and the table, so a shorter list fills what it has and extra tiles
  // keep their texts.
  for (size_t i = 0; i < tiles.size() && i < kFreeTileCount; ++i) {
    const std::string coins = std::to_string(kFreePackCoinValues[i]);
    const std::string gems = std::to_string(kFreePackGemValues[i]);
    SetTextIfAny(tiles[i].freePackCoinRewardText, coins);
    SetTextIfAny(tiles[i].inactiveFreePackCoinRewardText, coins);
    SetTextIfAny(tiles[i].freePackGemRewardText, gems);
    SetTextIfAny(tiles[i].inactiveFreePackGemRewardText, gems);
  }
}

void CheckFreePacksAvailibility() { State().freePackUpDate.Invoke(); }

// The action may still be pending when this returns: with a tap sound playing it runs up to
// kTapSoundWaitSeconds later, so callers cannot read its outcome straight away. The sound has to
// be started before SfxPlaying is asked, or the action would not wait for it.
void FreeRewardSelector(int buttonIndex) {
  if (buttonIndex == kFacebookSignInTile || buttonIndex == kLikeTile) MusicForFacebook();
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  // The action follows the tap's sound; without a sound playing it runs now.
  FreeRewardsClock* clock = SfxPlaying() ? Clock() : nullptr;
  if (clock)
    clock->StartCoroutine(clock->ActAfterTapSound(buttonIndex));
  else
    Act(buttonIndex);
}

// The wait is bounded: an effect that never stops (a loop on the effects'
// player) delays the action by kTapSoundWaitSeconds at most.
engine::Routine FreeRewardsClock::ActAfterTapSound(int buttonIndex) {
  const float until = engine::Time::realtimeSinceStartup() + kTapSoundWaitSeconds;
  // The deadline is captured by value and the test asks for the sound manager anew each time, so
  // the wait also ends if the manager goes away.
  const std::function<bool()> quiet = [until] {
    return !SfxPlaying() || engine::Time::realtimeSinceStartup() >= until;
  };
  co_yield engine::WaitUntil(quiet);
  Act(buttonIndex);
}

// Shows the thank-you for a follow at most once. Its text names the amounts from the tile tables,
// 250 coins and 3 gems, and pays nothing, as FollowAccount has already done so.
void CheckTwitterFollowed() {
  if (!isTwitterFollowed() || twitterFollowedPopShown()) return;
  MenuSystem* host = MenuSystem::instance();
  // Leaving here does not mark the popup as handled, so a later call outside the main menu can
  // still show it. A level-up or an open daily reward, by contrast, uses up the only chance.
  if (host && host->CurrentStateID() == StateID::MainMenuState) return;
  engine::GameObject* daily = contracts::Get<contracts::DailyReward>().dailyRewardPopUp();
  const bool dailyShown = engine::IsAlive(daily) && daily->activeInHierarchy();
  if (!Global::isPlayerLevelUp() && !dailyShown) {
    PlaySfx(SoundState::SFX_REWARDED);
    const std::string text = Localization::Get("tyForFollowingUs") + "\n" + Localization::Get("youEarned") + " " +
                             std::to_string(kFreePackCoinValues[kFollowTile]) + " " + Localization::Get("coins") +
                             ", " + std::to_string(kFreePackGemValues[kFollowTile]) + " " + Localization::Get("gems");
    if (MainMenuState* menu = MainMenuState::instance())
      menu->DisplayNotificationPopUp(true, Localization::Get("hurray"), text);
    CheckFreePacksAvailibility();
  }
  // Shown or skipped, it is handled for good.
  set_twitterFollowedPopShown(true);
}

// Draws the game services tile from outside through the list given to SetFreePacks, so that list
// must reach index 5, six entries, or nothing happens. No services counts as signed out and leaves
// the button usable. The global flag is only ever raised here; signing out later does not lower
// it.
void CheckGooglePlay() {
  const std::vector<FreePacks>& tiles = State().tiles;
  if (tiles.size() <= kGameServicesTile) return;
  const FreePacks& tile = tiles[kGameServicesTile];
  platform::GameServices* services = platform::GameServices::current();
  const bool signedIn = services && services->IsSignedIn();
  if (engine::GameObject* go = tile.freePackButton.get(); engine::IsAlive(go))
    if (auto* button = go->GetComponent<engine::ui::Button>()) button->set_interactable(!signedIn);
  SetActiveIfAny(tile.inactiveButton, signedIn);
  SetActiveIfAny(tile.freePackTaskTick, signedIn);
  if (signedIn) Global::set_isGoogleplayLoggedinOnceFreenCoin(true);
}

bool IsInvitePopUpShown() {
  engine::GameObject* popup = State().invitePopUp.get();
  return engine::IsAlive(popup) && popup->activeSelf();
}

void SetInvitePopUp(bool isShow) {
  SetActiveIfAny(State().invitePopUp, isShow);
  // Only closing makes a sound here; opening comes from the invite tile, whose tap has already
  // played it.
  if (!isShow) PlaySfx(SoundState::SFX_BUTTON_TAP);
}

void OnClickInvite() {
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  if (SoundManager* sound = SoundManager::instance()) {
    if (MenuSystem::CheckInternetConnection())
      sound->StopBGSound();
    else
      sound->PlayBGSound(SoundState::BG_MUSIC_MAIN);
  }
  // The invitation is the social feature's: its dialog, a log-in first when needed.
  contracts::Get<contracts::Social>().SendAppInvite(true);
}

// --- Web pages ---------------------------------------------------------------------------

SocialLinks ReadSocialLinks(const std::optional<std::string>& text) {
  SocialLinks links;
  engine::JsonNode root;
  if (std::string why; !engine::JsonNode::ParseObjectText(text, root, why)) {
    engine::Log::Warning("Store: the packaged resource \"" + std::string(kSocialLinkSettingsResource) + "\" " + why +
                         "; the built-in page addresses stay");
    return links;
  }
  const auto take = [&root](const char* name, std::string& out) {
    const engine::JsonNode* member = root.Find(name);
    if (!member) return;
    if (!member->IsString()) {
      engine::Log::Warning("Store: \"" + std::string(name) + "\" of \"" + kSocialLinkSettingsResource +
                           "\" is not a text; the built-in address stays");
      return;
    }
    out = member->text();
  };
  take("facebookPageUrl", links.facebookPageUrl);
  take("twitterProfileUrl", links.twitterProfileUrl);
  return links;
}

void SetSocialLinks(const SocialLinks& links) { State().links = links; }

bool OpenSocialPage(const std::string& url, const char* what) {
  if (!IsHttpsAddress(url)) {
    // The address may come from a changed setting: the log names the page only.
    engine::Log::Warning(std::string("Store: the ") + what + " address is not an https address; it was not opened");
    return false;
  }
  return engine::Application::OpenURL(url);
}

// --- Countdowns --------------------------------------------------------------------------

std::string CountdownText(engine::TimeSpan remaining) { return citymap::LocationDiscountTimerText(remaining); }

StarterOfferCountdown StarterOfferRemaining(engine::DateTime trigger, engine::DateTime now) {
  // The offer's full length minus the time since the trigger. A trigger 1 hour ago leaves
  // kStarterOfferHours minus 1; a trigger in the future leaves more than the full length.
  const engine::TimeSpan left = engine::TimeSpan(kStarterOfferHours, 0, 0) - (now - trigger);
  StarterOfferCountdown c;
  c.text = CountdownText(left);
  // Ended means less than one whole second is left. With 0.4 seconds every part is 0 and it has
  // ended; with exactly 1 minute Seconds is 0 but Minutes is 1, so it has not. A negative span has
  // no positive part and also counts as ended.
  c.ended = left.Days() < 1 && left.Hours() < 1 && left.Minutes() < 1 && left.Seconds() < 1;
  return c;
}

void SetStarterOfferTabs(const StarterOfferTabs& tabs) { State().tabs = tabs; }

void HideStarterOfferEnds() {
  SetActiveIfAny(State().tabs.coinTabOfferEnds, false);
  SetActiveIfAny(State().tabs.gemTabOfferEnds, false);
}

// For a non-payer the three-day starter window goes before the stack's own end while it is open. A
// window started 12 hours ago gives 2 days 12 hours, whatever offerDays says. One starting
// tomorrow would give 4 days, above the limit of 3, and one that is over gives zero or less; both
// fall back to the offer's own time.
engine::TimeSpan OfferStackRemaining(engine::DateTime offerTrigger, int offerDays, bool nonPayer,
                                     std::optional<engine::DateTime> newStarterPackStart, engine::DateTime serverNow) {
  const engine::TimeSpan offerLeft = offerTrigger.AddDays(offerDays) - serverNow;
  if (nonPayer && newStarterPackStart) {
    const engine::TimeSpan windowLeft = newStarterPackStart->AddDays(3) - serverNow;
    if (windowLeft > engine::TimeSpan::Zero && windowLeft <= engine::TimeSpan(3, 0, 0, 0)) return windowLeft;
  }
  return offerLeft;
}

void StartOfferTimer() {
  FreeRewardsClock* clock = Clock();
  if (!clock) return;
  // One countdown at a time: a later entry's replaces the earlier one.
  clock->StopCoroutine(kStarterOfferRoutine);
  clock->StartCoroutine(kStarterOfferRoutine, clock->StarterOfferCountdownRoutine());
}

engine::Routine FreeRewardsClock::StarterOfferCountdownRoutine() {
  // The time scale is read once, when the routine starts. The loop below leaves only through
  // co_return, so the code after it is for a paused start alone; a pause or resume later does not
  // switch branches, and StartOfferTimer has to be called again for that.
  if (engine::Time::timeScale() != 0.0f) {
    for (;;) {
      RefreshStarterOffer(false);
      co_yield engine::WaitForSeconds(1.0f);
      screen::StoreMenuState* s = screen::StoreMenuState::instance();
      // RefreshStarterOffer raises isTimerRunning before the wait, so a false value here was
      // written by someone else during that second and is the request to stop. Without a store
      // screen the countdown goes on.
      if (s && !s->isTimerRunning) co_return;
    }
  }
  // Over a paused level the store's pause clock counts the seconds.
  screen::StoreMenuState* s = screen::StoreMenuState::instance();
  if (s) s->unscaleTime = engine::Time::unscaledTime();
  RefreshStarterOffer(true);
  for (;;) {
    co_yield engine::WaitForEndOfFrame{};
    s = screen::StoreMenuState::instance();
    // The store screen is fetched again after each frame because it may have gone during the wait;
    // without one the loop idles and picks up a new screen when it appears.
    if (!s) continue;
    if (!s->isTimerRunning) co_return;
    // The text changes only when the tick has moved on, not on every frame. Storing it in preTick
    // first marks that tick as used.
    if (s->tick > s->preTick) {
      s->preTick = s->tick;
      RefreshStarterOffer(true);
    }
  }
}

void StartAllOfferTimer() {
  FreeRewardsClock* clock = Clock();
  if (!clock) return;
  clock->StopCoroutine(kOfferStackRoutine);
  clock->StartCoroutine(kOfferStackRoutine, clock->OfferStackCountdownRoutine());
}

void StopAllOfferTimer() {
  // Reads the stored reference instead of calling Clock(), which would create a host just to stop
  // nothing on it.
  if (FreeRewardsClock* clock = State().clock.get(); engine::IsAlive(clock)) clock->StopCoroutine(kOfferStackRoutine);
}

engine::Routine FreeRewardsClock::OfferStackCountdownRoutine() {
  // Payer type, sheets, window and trigger are read again every second, so data that arrives late
  // or changes shows at the next pass. Missing data only skips a pass, while a missing tile ends
  // the routine until StartAllOfferTimer is called again.
  for (;;) {
    const bool nonPayer = contracts::Get<contracts::Store>().typeOfPayer() == contracts::TypeOfPayer::NonPayer;
    const std::optional<int> days = OfferDays(nonPayer);
    std::optional<engine::DateTime> window;
    if (nonPayer)
      if (std::optional<std::string> start = contracts::Get<contracts::RemoteConfig>().NewStarterPackStartTime())
        window = Global::ConvertDate(*start);
    // "-1" until an offer was triggered: nothing to count down yet.
    const std::string& trigger = Global::currentOfferTriggerDate;
    if (days && !trigger.empty() && trigger != "-1") {
      const std::string text =
          CountdownText(OfferStackRemaining(Global::ConvertDate(trigger), *days, nonPayer, window,
                                            contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp()));
      for (const engine::Ref<engine::GameObject>& tile : contracts::Get<contracts::Store>().offerStackList()) {
        engine::GameObject* go = tile.get();
        // A missing tile ends the countdown.
        if (!engine::IsAlive(go)) co_return;
        engine::Transform* timer = go->transform()->Find(kOfferTileTimerName);
        if (engine::ui::Text* label = timer ? timer->GetComponent<engine::ui::Text>() : nullptr) label->set_text(text);
      }
    }
    co_yield engine::WaitForSeconds(1.0f);
  }
}

// Replaces the whole Run, including the event's listeners and the link to the clock, so this
// belongs before the tiles subscribe. Nothing here stops a routine on an old host that is still
// alive; StopAllOfferTimer could no longer reach it afterwards.
void InstallForRun(engine::Engine& /*engine*/) { State() = Run{}; }

}  // namespace store::freerewards
