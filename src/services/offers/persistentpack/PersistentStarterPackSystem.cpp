/*
 * Runs a timed sale: it opens a three-day window, picks the day's packs, keeps tiles, floating
 * button and popup in step with the countdown, and pays a purchase. Update drives it: a due
 * trigger calls StartPackTimer, which may start the counting, and Tick then runs about once a
 * second until DisableOffer ends the window. Start, end, flags and cycle number live in saved
 * keys, so a restart resumes a window, while the running flag, tiles and parsed data last only for
 * the run. A saved time of "-1" means none is set.
 */
#include "services/offers/persistentpack/PersistentStarterPackSystem.h"

#include <algorithm>
#include <limits>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "contracts/Tutorial.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/analytics/variants/SwrveManager.h"
#include "services/offers/persistentpack/PersistentPackKeys.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/freerewards/FreeRewards.h"
#include "services/store/offers/OfferStack.h"
#include "services/store/purchasing/Purchaser.h"
#include "services/store/serverfiles/ServerIAPHandler.h"
#include "services/store/slots/StoreLists.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace offers::persistentpack {

namespace {

using contracts::AnalyticsEventName;

// Counted from the saved start time. WindowDay splits the same span into three days, so a change
// here has to be matched there and in the day lists.
constexpr double kWindowDays = 3.0;
const char* const kStartKey = "PersistentStarterPackStartTime";

// A name used in this class has to be listed in kPersistentPackKeyList, the table that is searched
// here.
const SavedKey& Key(std::string_view name) { return kPersistentPackKeys.at(name); }
bool FlagOf(std::string_view name) { return Key(name).GetFlag(); }
void SetFlagOf(std::string_view name, bool value) { Key(name).SetFlag(value); }
// A key that was never saved reads "-1", the same text that DisableOffer writes to clear the
// start, so both cases take the same branch.
std::string TextOf(std::string_view name) { return Key(name).GetString("-1"); }
void SetTextOf(std::string_view name, const std::string& value) { Key(name).SetString(value); }

void Send(AnalyticsEventName event) { contracts::Get<contracts::Analytics>().SendAnalyticsEvent(event); }

void PlayTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

// The analytics screen name of the current screen; other screens leave it.
void SetPitchIdFromScreen() {
  MenuSystem* host = MenuSystem::instance();
  if (!host) return;
  switch (host->currentStateID) {
    case StateID::CitySelectionState:
      Global::pitchID = "City Selection";
      break;
    case StateID::LevelSelectionState:
      Global::pitchID = "Level Selection";
      break;
    case StateID::LevelResultState:
      Global::pitchID = "Level Result";
      break;
    case StateID::UpgradeMenuState:
      Global::pitchID = "Interior Upgrade";
      break;
    case StateID::ExteriorUpgradeState:
      Global::pitchID = "Exterior Upgrade";
      break;
    default:
      break;
  }
}

// The size is tested first so that index 1 is not read from a list with fewer than two entries.
bool SecondStreetLevelHasStars() {
  return Global::starsAchievedPerLevel.size() > 1 && Global::starsAchievedPerLevel[1] > 0;
}

// Blank text gives an empty string, which the parser then turns down with its own reason.
std::string Trimmed(std::string text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Looks the system up when the event fires, so the subscription made in Update holds no pointer to
// the object.
void OnServerDataReady() {
  if (PersistentStarterPackSystem* s = PersistentStarterPackSystem::Instance()) s->OnServerOfferData();
}

}  // namespace

PersistentStarterPackSystem::PersistentStarterPackSystem(engine::Engine& engine) : engine_(engine) {}

// Null when no engine is current, so callers test the result before they use it.
PersistentStarterPackSystem* PersistentStarterPackSystem::Instance() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  return engine ? engine->FindService<PersistentStarterPackSystem>() : nullptr;
}

// --- Saved state --------------------------------------------------------------------------------

contracts::PersistentStarterPackValues PersistentStarterPackSystem::savedValues() const {
  // Reads the same eleven values that set_savedValues writes, so a value added to one has to be
  // added to the other. The two level counters, ScLastLostLevel and ScTotalLevelsPlayed, are not
  // part of the set.
  contracts::PersistentStarterPackValues v;
  v.StarterPackDailySurfacingShownDate = TextOf("StarterPackDailySurfacingShownDate");
  v.PersistentStarterPackCycleNumber = Key("PersistentStarterPackCycleNumber").GetInt(0);
  v.IsPersistentStarterPackShownOnce = FlagOf("IsPersistentStarterPackShownOnce");
  v.IsPersistentOfferAvailable = FlagOf("IsPersistentOfferAvailable");
  v.IsPersistentStarterPackTimerStarted = FlagOf("IsPersistentStarterPackTimerStarted");
  v.IsPersistentStarterPackTimerEnded = FlagOf("IsPersistentStarterPackTimerEnded");
  v.PersistentStarterPackStartTime = TextOf(kStartKey);
  v.PersistentStarterPackEndTime = TextOf("PersistentStarterPackEndTime");
  v.IsPurchasedPersistentStarterPack = FlagOf("IsPurchasedPersistentStarterPack");
  v.NextPersistentStarterOfferDate = TextOf("NextPersistentStarterOfferDate");
  v.IsStarterPackShownAfterSixthLevel = FlagOf("IsStarterPackShownAfterSixthLevel");
  return v;
}

// Changes saved keys only. The running flag, cycle_ and the tiles stay as they are until
// StartPackTimer or Tick next acts on the new values.
void PersistentStarterPackSystem::set_savedValues(const contracts::PersistentStarterPackValues& v) {
  SetTextOf("StarterPackDailySurfacingShownDate", v.StarterPackDailySurfacingShownDate);
  Key("PersistentStarterPackCycleNumber").SetInt(v.PersistentStarterPackCycleNumber);
  SetFlagOf("IsPersistentStarterPackShownOnce", v.IsPersistentStarterPackShownOnce);
  SetFlagOf("IsPersistentOfferAvailable", v.IsPersistentOfferAvailable);
  SetFlagOf("IsPersistentStarterPackTimerStarted", v.IsPersistentStarterPackTimerStarted);
  SetFlagOf("IsPersistentStarterPackTimerEnded", v.IsPersistentStarterPackTimerEnded);
  SetTextOf(kStartKey, v.PersistentStarterPackStartTime);
  SetTextOf("PersistentStarterPackEndTime", v.PersistentStarterPackEndTime);
  SetFlagOf("IsPurchasedPersistentStarterPack", v.IsPurchasedPersistentStarterPack);
  SetTextOf("NextPersistentStarterOfferDate", v.NextPersistentStarterOfferDate);
  SetFlagOf("IsStarterPackShownAfterSixthLevel", v.IsStarterPackShownAfterSixthLevel);
}

int PersistentStarterPackSystem::TotalLevelsPlayed() const { return Key("ScTotalLevelsPlayed").GetInt(0); }

// Zero is kept out of the every-tenth rule because 0 % 10 is 0 as well. With a started window the
// totals 10, 20 and 30 make the item due, and a counter set back to 0 does not.
void PersistentStarterPackSystem::set_TotalLevelsPlayed(int value) {
  engine::Log::Info("<color=yellow>Starter pack TotalLevelsPlayed  : " + std::to_string(value) + "</color>");
  Key("ScTotalLevelsPlayed").SetInt(value);
  // Every tenth level makes the queue's starter-pack item due. The item's
  // switch is shared with the remote starter packs, so the other levels
  // leave it as it is: clearing it here took away their popup.
  if (FlagOf("IsPersistentStarterPackTimerStarted") && value != 0 && value % 10 == 0)
    PopUpManager::set_IsStarterPackEnabledForUser(true);
}

int PersistentStarterPackSystem::LastLostLevel() const { return Key("ScLastLostLevel").GetInt(-1); }

void PersistentStarterPackSystem::set_LastLostLevel(int value) {
  // Compared before the new level is saved below; saving first would make each loss look like a
  // repeat. Losing level 7 and then 7 again sets the flag, while 7, 8, 7 does not.
  isLevelLostTwoTimes_ = value == LastLostLevel();
  if (isLevelLostTwoTimes_ && FlagOf("IsPersistentStarterPackTimerStarted"))
    PopUpManager::set_IsStarterPackEnabledForUser(true);
  Key("ScLastLostLevel").SetInt(value);
}

bool PersistentStarterPackSystem::IsPersistentOfferAvailable() const { return FlagOf("IsPersistentOfferAvailable"); }
bool PersistentStarterPackSystem::IsPurchasedPersistentStarterPack() const {
  return FlagOf("IsPurchasedPersistentStarterPack");
}

// --- Data ---------------------------------------------------------------------------------------------

PersistentStarterPackType PersistentStarterPackSystem::Variant() const {
  // Worked out anew at each call, so it can come to differ from loadedVariant_ when the A/B value
  // changes. StartPackTimer and EnableOfferPopup compare the two and load the other file.
  return VariantOfAbValue(Global::F_RMC_AB_Value_TRV_StarterPack());
}

void PersistentStarterPackSystem::LoadData() {
  // Records that loading was tried, not that it succeeded; whether there is data to sell from is
  // told by data_.
  dataRead_ = true;
  const PersistentStarterPackType variant = Variant();
  loadedVariant_ = variant;
  const std::string file = FileNameAccordingToVariant(variant);
  std::string text;
  // This flag means more than where the text came from: while it is true, UpdatePriceToLocal
  // leaves the localized copy as it is.
  fileExistAtPersistentPath_ = Utilities::BasicUtilities::CheckIfFileExist(file + ".txt");
  if (fileExistAtPersistentPath_) text = Utilities::BasicUtilities::ReadTextFile(file + ".txt", false);
  std::string why;
  std::optional<PersistentStarterPack> parsed = ParsePersistentStarterPack(text, &why);
  if (fileExistAtPersistentPath_ && !parsed) {
    // A localized copy that no longer reads gives way to the packaged file.
    engine::Log::Warning("PersistentStarterPack: the localized copy of " + file + " does not read (" + why +
                         "); the packaged file is used");
    fileExistAtPersistentPath_ = false;
  }
  if (!fileExistAtPersistentPath_) {
    // A missing resource becomes empty text, so it ends in the same error branch as a file that
    // doesn't parse.
    text = Trimmed(engine::Resources::LoadText(file).value_or(""));
    parsed = ParsePersistentStarterPack(text, &why);
  }
  if (!parsed) {
    engine::Log::Error("PersistentStarterPack: the data file " + file + " does not read (" + why +
                       "); the sale stays off");
    // Record and text are cleared together, as they are replaced together below, so that prices
    // are not written into text that belongs to another record.
    data_.reset();
    dataText_.clear();
    return;
  }
  data_ = std::move(parsed);
  dataText_ = std::move(text);
}

// The argument plays no part: cycle_ chooses the list, and callers that want one product compare
// skuName themselves. The reference points into data_, so it must not be kept across a LoadData or
// WriteFilesToLocal that replaces the record.
const std::vector<PersistentPackCycleData>& PersistentStarterPackSystem::GetCycleDataBySku(const std::string&) const {
  static const std::vector<PersistentPackCycleData> kNone;
  EnsureData();
  return data_ ? data_->List(cycle_) : kNone;
}

// Writes a localized copy only when none is in use. Until then pack.price holds the packaged
// price, which the tiles use only if the store gives none.
void PersistentStarterPackSystem::UpdatePriceToLocal() {
  store::Purchaser* purchaser = store::Purchaser::Instance();
  if (!purchaser || dataText_.empty()) return;
  const std::optional<std::string> localized = LocalizePrices(
      dataText_, Variant(), [purchaser](const std::string& sku) { return purchaser->GetLocalizedIapStringValue(sku); });
  if (localized && !fileExistAtPersistentPath_) WriteFilesToLocal(*localized);
}

void PersistentStarterPackSystem::WriteFilesToLocal(const std::string& text) {
  const std::string file = FileNameAccordingToVariant(Variant()) + ".txt";
  try {
    // Parsed before it is written, so text that doesn't read never reaches the disk. The members
    // change only once WriteFile has returned, and after an exception the previous record and text
    // stay in use.
    std::optional<PersistentStarterPack> parsed = ParsePersistentStarterPack(text);
    if (!parsed) throw std::runtime_error("the localized text does not read");
    Utilities::BasicUtilities::WriteFile(file, text, false);
    dataText_ = text;
    data_ = std::move(parsed);
    fileExistAtPersistentPath_ = true;
  } catch (const std::exception& e) {
    engine::Log::Exception(e, "PersistentStarterPack");
    engine::Log::Error(std::string("Exception in replacing price data  : ") + e.what());
  }
}

// --- Clocks and screens ---------------------------------------------------------------------------------

engine::DateTime PersistentStarterPackSystem::Now() const {
  // Window start, window end, gap and daily showing are all measured with this one clock; mixing
  // in another would make the saved times impossible to compare.
  return contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp();
}

bool PersistentStarterPackSystem::Online() const { return MenuSystem::CheckInternetConnection(); }

bool PersistentStarterPackSystem::ServerTimeFetched() const {
  return contracts::Get<contracts::Session>().isServerTimeFetched();
}

bool PersistentStarterPackSystem::RightStarterPackType() const {
  return contracts::Get<contracts::Analytics>().starterPackType() == contracts::StarterPackType::var_new_starter_pack;
}

bool PersistentStarterPackSystem::QuestsScreenOpen() const {
  MenuSystem* host = MenuSystem::instance();
  return host && host->currentStateID == StateID::QuestUIState;
}

// No tutorial plays, a menu screen shows (not a level, not the pause
// screen) and the quests screen is not open.
bool PersistentStarterPackSystem::ScreenAllowsShowing() const {
  if (contracts::Get<contracts::Tutorial>().onBoardingPlaying()) return false;
  MenuSystem* host = MenuSystem::instance();
  if (!host) return false;
  // A screen that is not listed allows a showing, so a new screen that must not be interrupted
  // needs a case here.
  switch (host->currentStateID) {
    case StateID::NullStateID:
    case StateID::InGameState:
    case StateID::PauseMenuState:
    case StateID::QuestUIState:
      return false;
    default:
      return true;
  }
}

// --- The sale -------------------------------------------------------------------------------------------

void PersistentStarterPackSystem::CheckPersistentOfferTrigger(float seconds) { triggerIn_ = std::max(0.0f, seconds); }

// A payer counts as having bought the sale, whichever product was paid for. For anyone else
// nothing is written and the saved flag is just reported, so the result is also true after an
// earlier purchase of the pack.
bool PersistentStarterPackSystem::MarkBoughtForAPayer() {
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  if (controller && controller->typeOfPayer == contracts::TypeOfPayer::Payer) {
    SetFlagOf("IsPersistentOfferAvailable", false);
    SetFlagOf("IsPurchasedPersistentStarterPack", true);
  }
  return IsPurchasedPersistentStarterPack();
}

// A window still counting when the sale is found bought (the player paid for
// another offer, the starter pack popup's or the store's, while it ran) would
// leave the HUD's button showing an offer its tap no longer opens.
void PersistentStarterPackSystem::EndBoughtWindow() {
  // The test keeps DisableOffer from recording an ended window when none was counting.
  if (isTimerRunning_) DisableOffer();
}

// Starts a new window or resumes a saved one. Payers are handled before the connection is tested,
// so their running window ends offline too. The return for a missing connection, server time or
// pack type writes nothing, and a later trigger can simply try again.
void PersistentStarterPackSystem::StartPackTimer() {
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  if (controller && controller->typeOfPayer == contracts::TypeOfPayer::Payer) {
    MarkBoughtForAPayer();
    EndBoughtWindow();
    return;
  }
  if (!Online() || !ServerTimeFetched() || !RightStarterPackType()) return;
  if (IsPurchasedPersistentStarterPack()) {
    SetFlagOf("IsPersistentOfferAvailable", false);
    EndBoughtWindow();
    return;
  }
  // Loads again when the A/B value now names another data file than the one data_ was read from.
  if (!data_ || loadedVariant_ != Variant()) LoadData();
  if (!data_) return;

  const engine::DateTime now = Now();
  bool inGap = false;
  // An end time is saved only when a window runs out, and StartCounting clears it, so the gap
  // matters only between windows. After a purchase there is no end time from this window, and the
  // purchased flag is what stops the next one.
  if (TextOf("PersistentStarterPackEndTime") != "-1" && !isTimerRunning_) {
    const std::string next = TextOf("NextPersistentStarterOfferDate");
    inGap = next != "-1" && (Global::ConvertDate(next) - now).TotalMinutes() > 0;
  }
  // Set during the gap as well, so this flag alone doesn't mean that a window is counting;
  // isTimerRunning_ tells that.
  SetFlagOf("IsPersistentOfferAvailable", true);
  // No saved start means a new window, and the cycle number rises with it: 1 for the first, 2 for
  // the second, which moves Var1 to its cycle-2 lists. After a restart the start is still saved,
  // so the window goes on under its old number.
  if (TextOf(kStartKey) == "-1" && !inGap && !isTimerRunning_) {
    if (!FlagOf("IsPersistentStarterPackTimerStarted")) SetTextOf(kStartKey, now.ToString());
    Key("PersistentStarterPackCycleNumber").SetInt(Key("PersistentStarterPackCycleNumber").GetInt(0) + 1);
  }
  // The start is read again because the block above may just have written it.
  if (!inGap && TextOf(kStartKey) != "-1" && !isTimerRunning_) StartCounting();
  AutomaticShowings();
}

// Shared by new and resumed windows; callers load the data first. The cycle is chosen before
// FirstCountdownStep lays the tiles, because they are made from the list that cycle_ names. The
// closing Tick fills the timers at once instead of a second later.
void PersistentStarterPackSystem::StartCounting() {
  SetPersistentPackCycle();
  isTimerRunning_ = true;
  isOfferTimerEnded_ = false;
  // Clearing the end time takes this window out of the gap test in StartPackTimer.
  SetTextOf("PersistentStarterPackEndTime", "-1");
  sinceTick_ = 0;
  FirstCountdownStep();
  Tick();
}

void PersistentStarterPackSystem::SetPersistentPackCycle() {
  const std::string start = TextOf(kStartKey);
  // Without a saved start the elapsed time is zero, which selects day 1.
  const engine::TimeSpan elapsed = start == "-1" ? engine::TimeSpan() : Now() - Global::ConvertDate(start);
  cycle_ = ChooseCycle(Variant(), analytics::variants::SwrveManager::GetInstance().starterPackSkuSet,
                       Key("PersistentStarterPackCycleNumber").GetInt(0), elapsed);
  if (views_) views_->FillPopup(GetCycleDataBySku({}));
}

void PersistentStarterPackSystem::FirstCountdownStep() {
  SetFlagOf("IsPersistentStarterPackTimerStarted", true);
  SetFlagOf("IsPersistentStarterPackTimerEnded", false);
  InstantiatePersistentOfferObjects();
  if (ScreenAllowsShowing() && views_ && SecondStreetLevelHasStars()) {
    engine::Log::Error(std::string("<color=yellow>IsPersistentOfferAvailable  : ") +
                       (IsPersistentOfferAvailable() ? "True" : "False") + "</color>");
    engine::Log::Error(std::string("<color=yellow>IsPurchasedPersistentStarterPack  : ") +
                       (IsPurchasedPersistentStarterPack() ? "True" : "False") + "</color>");
    views_->ShowFloatingButton(true);
    PopUpManager::set_IsStarterPackEnabledForUser(true);
  }
  // With no remembered time, the Tick that follows sees no day change and doesn't lay the tiles a
  // second time.
  rememberedRemaining_.reset();
}

// Empty while no window counts. Otherwise it is three days less the time since the start: 30 hours
// in, 1 day and 18 hours are left. It turns negative once the window has run out, and Tick takes
// that as ended too.
std::optional<engine::TimeSpan> PersistentStarterPackSystem::Remaining() const {
  const std::string start = TextOf(kStartKey);
  if (!isTimerRunning_ || start.empty() || start == "-1") return std::nullopt;
  return engine::TimeSpan::FromDays(kWindowDays) - (Now() - Global::ConvertDate(start));
}

// One step of the countdown. A purchase is looked for first, so a bought window ends before
// anything is drawn. The return for a lost connection comes before the end test, so a window that
// runs out offline is closed at the first step back online.
void PersistentStarterPackSystem::Tick() {
  if (!isTimerRunning_) return;
  if (MarkBoughtForAPayer()) {
    EndBoughtWindow();
    return;
  }
  const std::optional<engine::TimeSpan> remainingOr = Remaining();
  if (!remainingOr) return;
  // Has to run before the offline return below, since it is what hides the popup, the button and
  // the tiles.
  CheckOnlineOffline();
  if (!Online()) return;
  const engine::TimeSpan remaining = *remainingOr;
  // The remaining time falls below 2 whole days just as the elapsed time passes 24 hours, which is
  // when WindowDay goes from 1 to 2. The first drop, from 3 to 2, keeps day 1 and merely lays the
  // same tiles again.
  if (rememberedRemaining_ && rememberedRemaining_->Days() != remaining.Days()) {
    SetPersistentPackCycle();
    InstantiatePersistentOfferObjects();
  }
  rememberedRemaining_ = remaining;
  // The store's grid is made with the store panel: tiles laid while it did
  // not exist are laid once it does.
  if (store::slots::gridSpecialOfferPack() != tileGrid_.get()) InstantiatePersistentOfferObjects();

  const std::string tileText = TileCountdownText(remaining);
  for (const engine::Ref<engine::GameObject>& tile : tiles_) {
    // A tile can be gone before tiles_ is cleared, so each reference is tested first.
    if (!tile) continue;
    if (engine::Transform* timer = tile->transform()->Find(store::freerewards::kOfferTileTimerName))
      if (auto* text = timer->gameObject()->GetComponent<engine::ui::Text>()) text->set_text(tileText);
  }
  if (views_) {
    views_->SetFloatingTimer(tileText);
    views_->SetPopupTimer(PopupCountdownText(Localization::Get("starterpack_timer"), remaining,
                                             Global::oldLanguageSelected() == "Arabic"));
  }
  // Switches the queue's item on again if it was cleared while the window is still counting.
  if (!PopUpManager::IsStarterPackEnabledForUser() && SecondStreetLevelHasStars())
    PopUpManager::set_IsStarterPackEnabledForUser(true);
  // With all four parts below 1, less than a second is left. A negative span passes as well, so a
  // window that ran out while the game was closed ends at its first online step.
  if (remaining.Days() < 1 && remaining.Hours() < 1 && remaining.Minutes() < 1 && remaining.Seconds() < 1) {
    const engine::DateTime now = Now();
    SetTextOf("PersistentStarterPackEndTime", now.ToString());
    // The gap runs from the moment of closing, not from the start plus three days. A window closed
    // on the 10th with a gap of 4 days lets the next one start on the 14th.
    SetTextOf("NextPersistentStarterOfferDate", now.AddDays(Global::persistentStarterPackGapDay).ToString());
    DisableOffer();
  }
}

// Ends a window for each cause: time over, pack bought or another pack type. Clearing the saved
// start is what lets StartPackTimer open a new window later. End and next dates are written by
// Tick and not here, so only a window that ran out is followed by a gap.
void PersistentStarterPackSystem::DisableOffer() {
  isTimerRunning_ = false;
  isOfferTimerEnded_ = true;
  SetTextOf(kStartKey, "-1");
  SetFlagOf("IsPersistentStarterPackTimerStarted", false);
  if (views_ && views_->IsPopupShown()) views_->HidePopup();
  DestroyAllPersistentOfferStacks();
  SetFlagOf("IsPersistentOfferAvailable", false);
  SetFlagOf("IsPersistentStarterPackTimerEnded", true);
  if (views_) views_->ShowFloatingButton(false);
  rememberedRemaining_.reset();
  // A showing asked for the window that just ended is dropped.
  pendingAutoPopup_ = false;
  fromAutoPopup = false;
}

void PersistentStarterPackSystem::RequestAutoPopup() {
  // Tells EnableOfferPopup that no tap opened the popup, so it leaves out the tapped event.
  fromAutoPopup = true;
  PopUpManager::set_IsStarterPackEnabledForUser(true);
  // The popup opens at once when no other popup is up, else at the queue's
  // next free moment (the frame hook asks again).
  pendingAutoPopup_ = true;
}

// Tries three occasions in turn: the first showing, the daily one and the one asked for by
// checkAfterSixthLevel. Their marks are saved when the popup is requested, not when it opens. Two
// occasions met in one call still open a single popup, because RequestAutoPopup only sets flags.
void PersistentStarterPackSystem::AutomaticShowings() {
  if (!isTimerRunning_) return;
  const bool screenOk = ScreenAllowsShowing();
  if (!FlagOf("IsPersistentStarterPackShownOnce") && screenOk) {
    MenuSystem* host = MenuSystem::instance();
    const bool city = host && host->currentStateID == StateID::CitySelectionState;
    // The level map has extra conditions for the first showing; the city screen needs none beyond
    // ScreenAllowsShowing.
    const bool levelMap = host && host->currentStateID == StateID::LevelSelectionState && SecondStreetLevelHasStars() &&
                          Global::isUpgradeScreenOnBoardingDone();
    if (city || levelMap) {
      RequestAutoPopup();
      SetFlagOf("IsPersistentStarterPackShownOnce", true);
    }
  }
  if (shouldShowDailySurfacingPopup) {
    // Returns with the request still set, so a later call on a suitable screen can serve it.
    if (!screenOk) return;
    // The day is measured from the last showing and not by the calendar: shown at 20:00, it is due
    // again at 20:00 the next day.
    const std::string shown = TextOf("StarterPackDailySurfacingShownDate");
    const engine::DateTime now = Now();
    if (shown == "-1") {
      SetTextOf("StarterPackDailySurfacingShownDate", now.ToString());
      RequestAutoPopup();
    } else if ((now - Global::ConvertDate(shown)).TotalDays() >= 1) {
      SetTextOf("StarterPackDailySurfacingShownDate", now.ToString());
      engine::Log::Warning(">> Inside canShowAutoPopup << True FROM TOTAL DAYS");
      RequestAutoPopup();
    }
    // Cleared even when less than a day has passed, so the request is used up either way. The
    // return leaves the third occasion to a later call.
    shouldShowDailySurfacingPopup = false;
    return;
  }
  if (checkAfterSixthLevel && !FlagOf("IsStarterPackShownAfterSixthLevel") && screenOk) {
    RequestAutoPopup();
    checkAfterSixthLevel = false;
    SetFlagOf("IsStarterPackShownAfterSixthLevel", true);
  }
}

// --- Views -------------------------------------------------------------------------------------------------

void PersistentStarterPackSystem::AttachViews(PersistentPackViews* views) {
  // Null detaches the views, and for that reason each use of views_ in this class tests it first.
  views_ = views;
  if (!views_) return;
  // The lists are read when the sale first needs them: a menu scene made
  // before then gets them as the popup is filled to show.
  if (dataRead_) views_->FillPopup(GetCycleDataBySku({}));
  // A scene can be made in the middle of a window, so the button is set from the current state and
  // doesn't wait for the next Tick.
  views_->ShowFloatingButton(isTimerRunning_ && Online() && ScreenAllowsShowing());
}

// Serves both taps and automatic requests, which fromAutoPopup tells apart. If no window is
// counting and none has been marked as ended, it starts one itself, just as StartPackTimer would,
// before it shows the popup.
void PersistentStarterPackSystem::EnableOfferPopup() {
  if (!isPersistentStarterPackEnabled) return;
  if (engine::SceneManager::GetActiveScene().name().find("RVF") != std::string::npos) return;
  if (!RightStarterPackType()) return;
  if (contracts::Get<contracts::Tutorial>().onBoardingPlaying()) return;
  PlayTap();
  if (!fromAutoPopup) {
    SetPitchIdFromScreen();
    Send(AnalyticsEventName::psp_floaty_tapped);
  }
  // Once a window has ended, the popup stays shut until FirstCountdownStep clears the ended flag
  // for the next one.
  if (!FlagOf("IsPersistentStarterPackTimerEnded") && !IsPurchasedPersistentStarterPack()) {
    if (!data_ || loadedVariant_ != Variant()) LoadData();
    if (data_ && !isTimerRunning_) {
      if (TextOf(kStartKey) == "-1") {
        if (!FlagOf("IsPersistentStarterPackTimerStarted")) SetTextOf(kStartKey, Now().ToString());
        Key("PersistentStarterPackCycleNumber").SetInt(Key("PersistentStarterPackCycleNumber").GetInt(0) + 1);
      }
      StartCounting();
    }
    if (data_ && views_) {
      // Filled at each opening, because the data or the day's list may have changed since the
      // views were attached.
      views_->FillPopup(GetCycleDataBySku({}));
      SetLocalizedPrices();
      views_->ShowPopup();
      SetPitchIdFromScreen();
      Send(AnalyticsEventName::psp_popup_shown);
    }
  }
  // Reset even if no popup was shown, so that the next tap is reported as a tap.
  fromAutoPopup = false;
}

void PersistentStarterPackSystem::CloseOfferPopup() {
  PlayTap();
  if (views_) views_->HidePopup();
}

void PersistentStarterPackSystem::LocalizeBestDealOfferLabel() {
  if (views_) views_->LocalizeLabels();
}

void PersistentStarterPackSystem::DestroyAllPersistentOfferStacks() {
  for (const engine::Ref<engine::GameObject>& tile : tiles_)
    if (tile) engine::Destroy(tile.get());
  // tiles_ and tileData_ share their indexes, so they are emptied together. ClaimPurchase looks a
  // product up in one and PayPack takes the position from the other.
  tiles_.clear();
  tileData_.clear();
  tileGrid_ = nullptr;
}

void PersistentStarterPackSystem::InstantiatePersistentOfferObjects() {
  DestroyAllPersistentOfferStacks();
  const std::vector<PersistentPackCycleData>& list = GetCycleDataBySku({});
  engine::GameObject* grid = store::slots::gridSpecialOfferPack();
  // Remembered before the early return, as Tick compares it with the store's current grid to see
  // whether the tiles have to be laid again.
  tileGrid_ = grid;
  store::offers::OfferPopupHost* host = store::offers::OfferPopupHost::instance();
  if (list.empty() || !grid || !host || !host->makeTile) return;
  store::Purchaser* purchaser = store::Purchaser::Instance();
  engine::Transform* slots = grid->transform();
  for (size_t i = 0; i < list.size(); ++i) {
    const PersistentPackCycleData& pack = list[i];
    // Grid child 0 is the store's own tile; the sale's tiles take 1 onwards.
    const int at = static_cast<int>(i) + 1;
    // A pack without a slot gets no tile but stays in the list, so the popup is still given it and
    // a purchase of it is still paid.
    if (at >= slots->childCount()) {
      engine::Log::Info("PersistentStarterPack: no grid slot " + std::to_string(at) + " for the pack " + pack.id);
      break;
    }
    engine::Transform* slot = slots->GetChild(at);
    slot->gameObject()->SetActive(true);
    if (auto* background = slot->gameObject()->GetComponent<engine::ui::Image>()) background->set_enabled(false);
    store::offers::OfferStack* tile = host->makeTile(pack.type, slot);
    // A skipped pack is added to neither tiles_ nor tileData_, which keeps their indexes in step.
    if (!tile) continue;
    tile->gameObject()->set_name("PersistentPackTile" + std::to_string(i + 1));
    if (tile->buyButton) tile->buyButton->gameObject()->set_name("BuyButton");
    store::offers::TileFill fill;
    const std::string coinMultiplier = pack.offerCoinMultipier, gemMultiplier = pack.offerGemMultipier;
    fill.coin2x = coinMultiplier == "2";
    // Any multiplier other than "1", "2" or an empty text sets the triple mark, so "4" would show
    // it as well.
    fill.coin3x = coinMultiplier != "1" && coinMultiplier != "2" && !coinMultiplier.empty();
    fill.gem2x = gemMultiplier == "2";
    fill.gem3x = gemMultiplier != "1" && gemMultiplier != "2" && !gemMultiplier.empty();
    // The percentage is used only with a coin multiplier of "1", so it never appears together with
    // coin2x or coin3x.
    if (coinMultiplier == "1" && pack.offerPercent != "0" && !pack.offerPercent.empty())
      fill.bonusPercent = static_cast<int>(Number(pack.offerPercent));
    fill.timerShown = Flag(pack.showTimer);
    fill.limitShown = Flag(pack.showCount);
    fill.limitMaximum = "/" + pack.maxCount;
    fill.coinAmount = pack.coinRewarded;
    fill.gemAmount = pack.gemRewarded;
    // The bonus figure is a sum: a coinDisplay of "500" and an offerCoinRewarded of "100" give
    // 600. An empty field adds 0.
    fill.coinBonus = static_cast<int>(Number(pack.coinDisplay) + Number(pack.offerCoinRewarded));
    fill.gemBonus = static_cast<int>(Number(pack.gemDisplay) + Number(pack.offerGemRewarded));
    const std::string localized = purchaser ? purchaser->GetLocalizedIapStringValue(pack.skuName) : std::string();
    // The store's own price comes first; the data file's price stands in while the purchaser is
    // missing or gives none.
    fill.buyPrice = localized.empty() ? pack.price : localized;
    tile->Apply(fill);
    tile->sku = pack.skuName;
    tiles_.emplace_back(tile->gameObject());
    tileData_.push_back(pack);
  }
}

void PersistentStarterPackSystem::CheckOnlineOffline() {
  const bool online = Online();
  const bool shown = online && isTimerRunning_ && ScreenAllowsShowing();
  if (views_) {
    // Going offline closes the popup for good, whereas the button and the tiles come back with the
    // connection.
    if (!online && views_->IsPopupShown()) views_->HidePopup();
    views_->ShowFloatingButton(shown);
  }
  if (!tiles_.empty() && tiles_.front()) {
    // All tiles are switched together, so the first one stands for the rest, and SetActive is
    // called only when the connection state has changed.
    const bool active = tiles_.front()->activeSelf();
    if (online != active)
      for (const engine::Ref<engine::GameObject>& tile : tiles_)
        if (tile) tile->SetActive(online);
  }
}

void PersistentStarterPackSystem::SetLocalizedPrices() {
  store::Purchaser* purchaser = store::Purchaser::Instance();
  // Until the purchaser is ready nothing is written; the next opening of the popup tries again.
  if (!purchaser || !purchaser->IsInitialized()) return;
  UpdatePriceToLocal();
}

// --- Purchase -------------------------------------------------------------------------------------------

void PersistentStarterPackSystem::BuyConsumable(const std::string& sku) {
  Global::iap_purchase_source = store::IapPurchaseSource::Others;
  // The store's tile route sets callingFromOfferStack just before this call. The answer is kept in
  // calledFromPopup, because PayPack needs it for its report long after the flag itself has been
  // cleared below.
  calledFromPopup = !callingFromOfferStack;
  if (!callingFromOfferStack) PlayTap();
  for (const PersistentPackCycleData& pack : GetCycleDataBySku(sku)) {
    if (pack.skuName != sku) continue;
    const int64_t coins = Number(pack.coinDisplay), gems = Number(pack.gemDisplay);
    if (store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance()) {
      controller->productSKU = sku;
      controller->tapItemSKU = sku;
    }
    Global::sKUGCValue = std::to_string(coins);
    Global::sKUPCValue = std::to_string(gems);
  }
  Send(AnalyticsEventName::iap_gp_transaction_initated);
  Send(AnalyticsEventName::iap_dia_iap_tapped);
  Send(AnalyticsEventName::store_iap_cta_tapped);
  SetPitchIdFromScreen();
  Send(AnalyticsEventName::psp_iap_sku_buy_tapped);
  // Cleared before the offline return, or the next purchase from the popup would be taken for one
  // from a tile.
  callingFromOfferStack = false;
  // The tap events above are sent offline too; only the purchase itself stops here.
  if (!Online()) {
    if (MainMenuState* menu = MainMenuState::instance()) menu->ShowNoInternetPopup();
    return;
  }
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  // An operation already under way keeps its timer and loading screen. PayPack switches the timer
  // off again.
  if (controller && !controller->isOperationTimerStart) {
    controller->set_isOperationTimerStart(true);
    controller->ShowLoadingScreen();
  }
  if (store::Purchaser* purchaser = store::Purchaser::Instance())
    purchaser->BuyConsumable(sku, store::IapPurchaseSource::Others);
}

const PersistentPackCycleData* PersistentStarterPackSystem::FindPack(const std::string& sku) const {
  if (!IsPersistentStarterPackSku(sku)) return nullptr;
  EnsureData();
  if (!data_) return nullptr;
  // The day's list comes first, so a product sold on several days pays the amounts now on show.
  // The pointer leads into data_ and is good only until the record is replaced.
  for (const PersistentPackCycleData& pack : data_->List(cycle_))
    if (pack.skuName == sku) return &pack;
  // A purchase the store delivers again after a restart, or after the day's
  // list changed: the first pack of any list selling the product pays it.
  for (const std::vector<PersistentPackCycleData>& list : data_->lists)
    for (const PersistentPackCycleData& pack : list)
      if (pack.skuName == sku) return &pack;
  return nullptr;
}

bool PersistentStarterPackSystem::Pays(const std::string& sku) const { return FindPack(sku) != nullptr; }

// True only after PayPack has run. False means that nothing was paid, either because the product
// isn't one of the sale's or because no list sells it.
bool PersistentStarterPackSystem::ClaimPurchase(const std::string& sku) {
  if (!IsPersistentStarterPackSku(sku)) return false;
  if (!data_) LoadData();
  const PersistentPackCycleData* found = FindPack(sku);
  if (!found) {
    engine::Log::Error("PersistentStarterPack: no pack sells " + sku + "; the purchase is not taken");
    return false;
  }
  // One pack per transaction: the first tile showing the product gives the
  // flight its start.
  size_t tileIndex = tiles_.size();
  // If no tile shows the product, tileIndex stays at tiles_.size(), and PayPack's range test then
  // leaves the flight at its default start.
  for (size_t i = 0; i < tileData_.size(); ++i)
    if (tileData_[i].skuName == sku) {
      tileIndex = i;
      break;
    }
  // A copy, so the pack stays valid through PayPack's calls into other systems, whatever happens
  // to data_ meanwhile.
  const PersistentPackCycleData pack = *found;
  PayPack(pack, tileIndex);
  return true;
}

// The player gets coinDisplay and gemDisplay. The coinRewarded and gemRewarded fields serve the
// analytics sums and tell the animation which currencies to fly. DisableOffer comes last because
// it destroys the tiles, one of which gives the flight its start.
void PersistentStarterPackSystem::PayPack(const PersistentPackCycleData& pack, size_t tileIndex) {
  const int64_t coins = Number(pack.coinDisplay), gems = Number(pack.gemDisplay);
  // Paid and saved in the frame the back end found the purchase valid, before
  // the store is told it is done: a restart loses nothing.
  GameManagerWallet::Add(contracts::Currency::Coins, coins, {"Persistent Starter Pack"});
  GameManagerWallet::Add(contracts::Currency::Gems, gems, {"Persistent Starter Pack"});
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::CoinsEarned, coins);
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::GemsEarned, gems);
  // Keeps StartPackTimer from opening another window once this one is closed.
  SetFlagOf("IsPurchasedPersistentStarterPack", true);
  Global::offerID = pack.id;

  // What the analytics count as sourced.
  int64_t aCoins = 0, aGems = 0;
  // With a percentage, 200 coins and 50 percent count as 200 + 50 * 200 / 100 = 300, with any
  // fraction cut off. Without one the multiplier is used, so 200 coins times 2 count as 400.
  if (Number(pack.offerPercent) != 0) {
    const float percent = static_cast<float>(Number(pack.offerPercent));
    aCoins = static_cast<int64_t>(Number(pack.coinRewarded) + percent * Number(pack.coinRewarded) / 100.0f);
    aGems = static_cast<int64_t>(Number(pack.gemRewarded) + percent * Number(pack.gemRewarded) / 100.0f);
  } else {
    aCoins = Number(pack.offerCoinMultipier) * Number(pack.coinRewarded);
    aGems = Number(pack.offerGemMultipier) * Number(pack.gemRewarded);
  }
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  if (controller) {
    controller->tapItemSKU = pack.skuName;
    engine::Vector3 from{};
    if (tileIndex < tiles_.size())
      if (engine::GameObject* tile = tiles_[tileIndex].get()) from = tile->transform()->position();
    controller->CoinLerpAnim(from.x, from.y, from.z, Number(pack.coinRewarded) > 0, Number(pack.gemRewarded) > 0);
  }
  Global::offerID = "null";
  Global::pitchResult = "null";
  const std::string name = "SKU_" + pack.skuName;
  GameManagerWallet::ReportSourced(aCoins, aGems,
                                   {calledFromPopup ? "starter_popup_iap_purchase" : "IAP Purchase", name});
  // The controller's road goes on after this claim and clears the product
  // itself; it still needs it to know the currency was reported here.
  if (controller) controller->set_isOperationTimerStart(false);
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_ITEM_PURCHASE_SUCCESS, false);
  if (MainMenuState* menu = MainMenuState::instance())
    menu->DisplayNotificationPopUp(true, Localization::Get("awesome"), Localization::Get("tyForPurchasing"));
  engine::Log::Info("PersistentStarterPack: " + pack.skuName + " paid " + std::to_string(coins) + " coins and " +
                    std::to_string(gems) + " gems; the sale ends");
  DisableOffer();
}

// Server data decides whether the sale may run. With the right pack type a zero delay makes Update
// call StartPackTimer at its next check; with another type a window already counting is stopped.
void PersistentStarterPackSystem::OnServerOfferData() {
  if (RightStarterPackType()) {
    CheckPersistentOfferTrigger(0);
    return;
  }
  DestroyAllPersistentOfferStacks();
  DisableOffer();
}

void PersistentStarterPackSystem::Update(float unscaledDelta) {
  // The store's server-control handler is made after the run's objects.
  if (store::serverfiles::ServerIAPHandler* serverData = store::serverfiles::ServerIAPHandler::Instance();
      serverData && serverData != followedServerData_) {
    // Remembering the handler subscribes to it once and not at each frame; a different handler
    // object gets a subscription of its own.
    followedServerData_ = serverData;
    serverData->onDataReady += &OnServerDataReady;
  }
  if (triggerIn_) {
    *triggerIn_ -= unscaledDelta;
    if (*triggerIn_ <= 0) {
      // Cleared before the call, so the trigger fires once and one set during StartPackTimer would
      // not be lost.
      triggerIn_.reset();
      StartPackTimer();
    }
  }
  if (pendingAutoPopup_) {
    PopUpManager* queue = PopUpManager::Instance();
    // If a condition fails, the request waits for a later frame, unless DisableOffer drops it
    // first. A missing PopUpManager counts as no popup being up.
    if (views_ && ScreenAllowsShowing() && !(queue && queue->isAnyPopupActive)) {
      pendingAutoPopup_ = false;
      EnableOfferPopup();
    }
  }
  if (!isTimerRunning_) return;
  // This sum only sets how often the display is refreshed; the time left comes from the clock, so
  // uneven frames don't make the window drift. A frame longer than a second still causes one Tick,
  // as the sum goes back to 0.
  sinceTick_ += unscaledDelta;
  if (sinceTick_ >= 1.0f) {
    sinceTick_ = 0;
    Tick();
  }
}

}  // namespace offers::persistentpack
