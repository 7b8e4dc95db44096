/*
 * Runs the tutorial's steps. Showing a step looks up its row by number, applies the row's effects
 * (pause, back key, flags, hands, girl), shows its message and places the figures; ending it
 * undoes them through a shared group or a case of its own, and some endings show the next step
 * themselves. currentBoardingID_, pausedBy_ and backHeldBy_ remember which step is current,
 * stopped the game or took the back key, so leaving the scene can release them. A step that would
 * hold the player with nothing to tap is skipped. The rest starts the merge event's step and
 * refreshes shown texts after a language change.
 */
#include "progression/tutorial/OnBoarding.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "app/announcement/ZuzePopupManager.h"
#include "app/localisation/Localization.h"
#include "app/localisation/UiLocalize.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/Partners.h"
#include "contracts/Quests.h"
#include "contracts/UpgradeScreens.h"
#include "contracts/events/Festival.h"
#include "contracts/events/MergeEvent.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/StreakEvent.h"
#include "contracts/events/SuperChef.h"
#include "contracts/kitchens/PizzaKitchen.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Time.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/ingame/InGameState.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelSelection.h"
#include "progression/tutorial/OnBoardingSteps.h"
#include "progression/tutorial/OnBoardingTimedSteps.h"
#include "state/global/Global.h"
#include "ui/sidehud/HUDScrollContent.h"

using engine::GameObject;
using engine::SetShown;

namespace {
// Sorting orders of what a step lifts above its dark screen.
constexpr int kPointerOrder = 201;
// The streak and race icons are lifted to this order, which keeps them below a tap hand lifted to
// 201, so the hand is drawn over the icon it points at.
constexpr int kHudIconOrder = 100;
// One below kPointerOrder, so a hand lifted to 201 is still drawn over the button at 200 that it
// points at.
constexpr int kEventButtonOrder = 200;
// Where an event's icon rests again once its step is over.
constexpr int kEventIconRestingOrder = 51;

// The order an event's HUD icon is lifted to while its lesson points at it:
// just over the HUD it stands in, so that a popup opened over the map while
// the lesson runs (whose orders start above the HUD's) still covers it.
int OverItsHud(const GameObject* icon) {
  // The search starts at the icon's parent, not at the icon: once lifted, the icon has a canvas of
  // its own, and reading that one would raise the icon by one with each new lift. A HUD sorted at
  // 50 gives 51; a null icon, or one with no canvas above it, gives 1.
  const GameObject* holder = icon ? icon->parentObject() : nullptr;
  const auto* hud = holder ? holder->GetComponentInParent<engine::ui::Canvas>() : nullptr;
  return hud ? hud->effectiveSortingOrder() + 1 : 1;
}

// An event's icon back in its HUD's order once its lesson is over.
void BackInItsHud(GameObject* icon) {
  if (!engine::IsAlive(icon)) return;
  // The canvas stays on the icon, unlike after DropLift. With overrideSorting off the icon sorts
  // with the canvas above it again, and the resting order is merely stored for the next time it is
  // overridden.
  if (auto* canvas = icon->GetComponent<engine::ui::Canvas>()) {
    canvas->set_overrideSorting(false);
    canvas->set_sortingOrder(kEventIconRestingOrder);
  }
}

// The merge module's screen value of its HUD icon.
constexpr int kMergeHudIconScreen = 20;
// The merge module's screens that end its step: its intro and its download popup.
constexpr int kMergeIntroScreen = 0;
constexpr int kMergeDownloadPopupScreen = 18;
}  // namespace

// --- The text-refresh lists ---------------------------------------------------------------------

namespace {
// Lays the listed steps from slot 0, leaves zeros up to slot 30 and puts 197 to 202 in slots 31 to
// 36. With nine listed steps, slots 9 to 30 hold 0, which is also a valid message number, so a
// reader has to stop at the listed count itself. More than 31 listed steps would be overwritten by
// the tail.
constexpr std::array<int, 37> RefreshRow(std::initializer_list<int> listed) {
  std::array<int, 37> row{};
  int i = 0;
  for (int v : listed) row[i++] = v;
  for (int k = 0; k < 6; ++k) row[31 + k] = 197 + k;
  return row;
}
// Fills all 37 slots without a gap: four fixed entries, then 170 to 196 in slots 4 to 30 (27
// values), then 197 to 202. Step 169 stands in slots 2 and 3, so a walk over the row meets it
// twice, which costs no more than a second refresh of the same text.
constexpr std::array<int, 37> WaffleRow() {
  std::array<int, 37> row{45, 168, 169, 169};
  for (int i = 4, v = 170; v <= 196; ++i, ++v) row[i] = v;
  for (int k = 0; k < 6; ++k) row[31 + k] = 197 + k;
  return row;
}
// Slot 0 holds 45 and the range follows from slot 1. RangeRow(147, 167) has 21 values and ends in
// slot 21, so a reader takes the first 22 entries; RangeRow(204, 217) ends in slot 14 and needs
// 15. A range longer than 30 values would run into the tail that starts at slot 31.
constexpr std::array<int, 37> RangeRow(int first, int last) {
  std::array<int, 37> row{45};
  for (int i = 1, v = first; v <= last; ++i, ++v) row[i] = v;
  for (int k = 0; k < 6; ++k) row[31 + k] = 197 + k;
  return row;
}
template <size_t N>
constexpr std::array<int, N> RangeList(int first) {
  // Step 45 comes first and the rest count up from `first`, without a tail or padding, so the
  // whole list can be read. RangeList<16>(218) gives 45 and then 218 to 232, since slot 15 holds
  // 218 + 15 - 1.
  std::array<int, N> list{45};
  for (size_t i = 1; i < N; ++i) list[i] = first + static_cast<int>(i) - 1;
  return list;
}
}  // namespace

// A row's position is not always its street's number: LocalizeAgainOnboarding reads rows 0 to 6
// for cityID 0 to 6, but row 7 for cityID 8 and row 8 for cityID 9. A new row must go at the end,
// or those pairings shift.
const std::array<std::array<int, 37>, 9> OnBoarding::onboardingObjectNum{
    RefreshRow({35, 24, 25, 45, 1, 11, 15, 19, 31}),
    RefreshRow({45, 91, 100, 102, 111}),
    RefreshRow({45}),
    RangeRow(147, 167),
    RefreshRow({45}),
    RefreshRow({45}),
    RefreshRow({45, 0, 11, 15}),
    WaffleRow(),
    RangeRow(204, 217),
};
// Read for cityID 10, with the next two lists read for cityID 11 and 12: the number in the name is
// one more than the street's id. The ranges follow on from each other, 218 to 232, 233 to 238 and
// 239 to 258.
const std::array<int, 16> OnBoarding::city11OnboardingObjectNum = RangeList<16>(218);
const std::array<int, 7> OnBoarding::city12OnboardingObjectNum = RangeList<7>(233);
const std::array<int, 21> OnBoarding::city13OnboardingObjectNum = RangeList<21>(239);

// --- Life cycle ---------------------------------------------------------------------------------

OnBoarding::OnBoarding(const OnBoarding& other) = default;
OnBoarding::~OnBoarding() = default;

// Returns the cached tutorial while it is alive and searches the scene otherwise, keeping what it
// finds for the next call. Without a running engine it does not search at all. The result can be
// null, and both null paths go through NoteIfMissing with the caller's location, so callers must
// test it.
OnBoarding* OnBoarding::instance(const engine::SourceLocation& caller) {
  if (OnBoarding* cached = _instance.get()) return cached;
  if (!engine::Engine::TryCurrent()) return engine::NoteIfMissing<OnBoarding>(nullptr, "OnBoarding::instance", caller);
  OnBoarding* found = engine::FindObjectOfType<OnBoarding>(true);
  _instance = found;
  return engine::NoteIfMissing<OnBoarding>(found, "OnBoarding::instance", caller);
}

// The first tutorial to wake becomes the instance; a second one destroys its own game object and
// returns before it can install itself as the contract. The methods are registered ahead of that
// check because delayed calls look them up by name.
void OnBoarding::Awake() {
  RegisterOnBoardingMethods();
  OnBoarding* cached = _instance.get();
  if (cached && cached != this) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
  currentBoardingID_ = InGameBoardingIDs::defaultID;
  disableTimer_ = false;
  if (dragAnimator) {
    if (auto* holder = dragAnimator->gameObject()->parentObject()) holder->SetActive(false);
  }
  // The contract is installed with shared ownership, which needs this object to be held by a
  // shared_ptr already. OnDestroy takes it out again, so code that asks for the tutorial after
  // this scene does not reach a destroyed one.
  if (auto self = std::dynamic_pointer_cast<OnBoarding>(shared_from_this()))
    own_.installed.Install<contracts::Tutorial>(self);
}

void OnBoarding::OnDestroy() {
  own_.installed.RemoveAll();
  if (mergeCoroutine) StopCoroutine(mergeCoroutine);
  // A lesson cut short by leaving the scene must not leave the next scene
  // stopped or without its back key: both outlive the scene.
  if (pausedBy_ != InGameBoardingIDs::defaultID && engine::Time::timeScale() == 0.0f) RestoreGameSpeed();
  // The back key is freed only while the step that took it is still the current one. Once another
  // step has become current, the key's state is left as it stands.
  if (backHeldBy_ != InGameBoardingIDs::defaultID && backHeldBy_ == currentBoardingID_)
    MenuSystem::isBackDisabled = false;
  // A duplicate destroyed by Awake comes through here as well; the comparison keeps it from
  // clearing the pointer to the tutorial that stays.
  if (_instance.get() == this) _instance = nullptr;
}

void OnBoarding::OnApplicationQuit() { _instance = nullptr; }

// --- The contract -------------------------------------------------------------------------------

GameObject* OnBoarding::MadeStepObject(int index) const {
  // Looks without making anything, so it suits questions and endings: null means either an index
  // outside the list or a message that has not been made yet.
  if (index < 0 || index >= static_cast<int>(inGameOnBoardingObjs_.size())) return nullptr;
  return inGameOnBoardingObjs_[static_cast<size_t>(index)].get();
}

// Makes the message on first use through makeMessage and keeps it in its slot, so later calls
// return the same object. Without a factory, or with an index outside the list, it returns null. A
// factory that returns null leaves the slot empty, and the next call tries again.
GameObject* OnBoarding::StepObject(int index) {
  GameObject* made = MadeStepObject(index);
  if (made || !makeMessage || index < 0 || index >= static_cast<int>(inGameOnBoardingObjs_.size())) return made;
  GameObject* message = makeMessage(index);
  inGameOnBoardingObjs_[static_cast<size_t>(index)] = message;
  return message;
}

GameObject* OnBoarding::inGameOnBoardingObj(InGameBoardingIDs id) { return StepObject(static_cast<int>(id)); }

// The messages made so far: one not made yet is not shown.
std::vector<GameObject*> OnBoarding::inGameOnBoardingObjs() {
  // The result is as long as the slot list and keeps its order, so an entry's position is still
  // its message index; entries not made yet are null and must be tested.
  std::vector<GameObject*> out;
  out.reserve(inGameOnBoardingObjs_.size());
  for (const auto& r : inGameOnBoardingObjs_) out.push_back(r.get());
  return out;
}

// Goes through MadeStepObject so that asking does not make the message. It reads activeSelf, which
// says the message is switched on but not that its parents are.
bool OnBoarding::IsStepObjectShown(InGameBoardingIDs id) {
  GameObject* go = MadeStepObject(static_cast<int>(id));
  return go && go->activeSelf();
}

// Looks the current step up in the timed table. Wait, TapWait and Tap rules count as ending on a
// tap anywhere; a step with an EveryFrame rule, or with no row at all, gives false because it
// needs something particular to happen.
bool OnBoarding::currentStepEndsOnAnyTap() {
  const onboarding::TimedStep* row = onboarding::FindTimedStep(currentBoardingID_);
  if (!row) return false;
  using onboarding::TimedRule;
  return row->rule == TimedRule::Wait || row->rule == TimedRule::TapWait || row->rule == TimedRule::Tap;
}

// Raises one flag and leaves the others alone. The switch has no default, so a new flag in the
// contract needs a case here and its twin in ClearOrderFlag; with one of them left out, the flag
// could not be raised or could not be lowered.
void OnBoarding::SetOrderFlag(contracts::OnBoardingOrderFlag flag) {
  using F = contracts::OnBoardingOrderFlag;
  switch (flag) {
    case F::orderedPastaFirstTime:
      orderedPastaFirstTime_ = true;
      break;
    case F::orderedCoffeeFirstTime:
      orderedCoffeeFirstTime_ = true;
      break;
    case F::orderedGarlicBreadFirstTime:
      orderedGarlicBreadFirstTime_ = true;
      break;
    case F::pizzaOrderedFirstTime:
      pizzaOrderedFirstTime_ = true;
      break;
    case F::pizzaBakeWithOliveTutorial:
      pizzaBakeWithOliveTutorial_ = true;
      break;
    case F::orderedMashPotatoFirstTime:
      orderedMashPotatoFirstTime = true;
      break;
    case F::orderedPorkChopsFirstTime:
      orderedPorkChopsFirstTime = true;
      break;
    case F::orderedMacCheeseFirstTime:
      orderedMacCheeseFirstTime = true;
      break;
    case F::orderedCornDogFirstTime:
      orderedCornDogFirstTime = true;
      break;
    case F::orderedSquareCake:
      orderedSquareCake_ = true;
      break;
    case F::orderedGlazedSquareCake:
      orderedGlazedSquareCake_ = true;
      break;
  }
}

// Lowers the one flag named, the counterpart of SetOrderFlag. The cases must match that switch one
// for one.
void OnBoarding::ClearOrderFlag(contracts::OnBoardingOrderFlag flag) {
  using F = contracts::OnBoardingOrderFlag;
  switch (flag) {
    case F::orderedPastaFirstTime:
      orderedPastaFirstTime_ = false;
      break;
    case F::orderedCoffeeFirstTime:
      orderedCoffeeFirstTime_ = false;
      break;
    case F::orderedGarlicBreadFirstTime:
      orderedGarlicBreadFirstTime_ = false;
      break;
    case F::pizzaOrderedFirstTime:
      pizzaOrderedFirstTime_ = false;
      break;
    case F::pizzaBakeWithOliveTutorial:
      pizzaBakeWithOliveTutorial_ = false;
      break;
    case F::orderedMashPotatoFirstTime:
      orderedMashPotatoFirstTime = false;
      break;
    case F::orderedPorkChopsFirstTime:
      orderedPorkChopsFirstTime = false;
      break;
    case F::orderedMacCheeseFirstTime:
      orderedMacCheeseFirstTime = false;
      break;
    case F::orderedCornDogFirstTime:
      orderedCornDogFirstTime = false;
      break;
    case F::orderedSquareCake:
      orderedSquareCake_ = false;
      break;
    case F::orderedGlazedSquareCake:
      orderedGlazedSquareCake_ = false;
      break;
  }
}

// --- Showing a step -----------------------------------------------------------------------------

namespace {

using namespace onboarding_steps;

bool Has(const ShowRow& row, uint32_t effect) { return (row.effects & effect) != 0; }

std::string Name(int id) { return InGameBoarding::ToString(static_cast<InGameBoardingIDs>(id)); }

// Returns null for a dead parent as well as for a name that is not found, so calls can be nested
// and the result handed on after a single null test.
GameObject* ChildNamed(GameObject* parent, std::string_view name) {
  if (!engine::IsAlive(parent)) return nullptr;
  engine::Transform* t = parent->transform()->Find(name);
  return t ? t->gameObject() : nullptr;
}

void SendEvent(contracts::AnalyticsEventName event) {
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(event);
}

// The saved flag that lets a first-session event go out once per player:
// the flag is set before the event is sent.
bool FirstTime(ShowRow::Once once) {
  // Asking uses the flag up: the first call for a flag sets it and returns true, and later ones
  // return false. So it must be called only when the event is really about to be sent. A row with
  // `none` gets true each time.
  switch (once) {
    case ShowRow::Once::none:
      return true;
    case ShowRow::Once::IsFTUE015:
      if (Global::IsFTUE015()) return false;
      Global::set_IsFTUE015(true);
      return true;
    case ShowRow::Once::IsFTUE022:
      if (Global::IsFTUE022()) return false;
      Global::set_IsFTUE022(true);
      return true;
    case ShowRow::Once::IsFTUE027:
      if (Global::IsFTUE027_WhiteSaucePastaFTUEPrompt()) return false;
      Global::set_IsFTUE027_WhiteSaucePastaFTUEPrompt(true);
      return true;
  }
  return true;
}

// A step's tap reset or set and the clock it starts on: the clock its timed
// row measures it on, none for a step that no row measures.
void TakeTapAndClock(int id, const ShowRow& row, float& startTimer) {
  // The reset comes before the set, so a row carrying both effects leaves the tap set. When the
  // step has no clock, startTimer keeps its earlier value rather than being cleared.
  if (Has(row, kTapReset)) Global::isTapped = false;
  if (Has(row, kTapSet)) Global::isTapped = true;
  const onboarding::TimedClock clock = onboarding::StartTimerClock(static_cast<InGameBoardingIDs>(id));
  if (clock != onboarding::TimedClock::None) startTimer = onboarding::ClockNow(clock);
}

bool OnInGameScreen() {
  MenuSystem* menu = MenuSystem::instance();
  return menu && menu->currentStateID == StateID::InGameState;
}

// Works on local values, so it gives the intended result only for two objects under the same
// parent, or under parents laid out alike. If either object is gone nothing changes, which lets
// callers pass the results of ChildNamed straight in.
void CopyPlacement(GameObject* to, GameObject* from, bool rotation) {
  if (!engine::IsAlive(to) || !engine::IsAlive(from)) return;
  to->transform()->set_localPosition(from->transform()->localPosition());
  to->transform()->set_localScale(from->transform()->localScale());
  if (rotation) to->transform()->set_localRotation(from->transform()->localRotation());
}

// The daily quests' lessons, on the way to the quests screen and on it.
bool DailyQuestStep(int id) { return id >= 273 && id <= 287; }

}  // namespace

// Names the screen a step needs and cannot have, in the words SkipStep's message is built from;
// null means nothing stands in the way. Step 60 falls in 54 to 63, so it gives "upgrade" when the
// upgrade screens are not served. Quests are asked whether they have a screen, since being served
// alone does not say so. A new step that points at one of these screens must be added to the
// ranges.
const char* OnBoarding::MissingScreenOf(int id) const {
  const bool achievements = id >= 64 && id <= 68;
  const bool upgrades = (id >= 41 && id <= 44) || (id >= 54 && id <= 63) || (id >= 79 && id <= 84) || id == 89;
  const bool quests = (id >= 197 && id <= 203) || DailyQuestStep(id);
  if (achievements && !contracts::Served<contracts::Achievements>()) return "achievements";
  if (upgrades && !contracts::Served<contracts::UpgradeScreens>()) return "upgrade";
  if (quests && !contracts::Get<contracts::Quests>().hasQuestsScreen()) return "quests";
  return nullptr;
}

// A lesson that cannot be shown must not hold the player: it is ended at
// once, and the holds its caller may have set for it are released.
void OnBoarding::SkipStep(InGameBoardingIDs id, std::string_view why) {
  engine::Log::Warning("[OnBoarding] Step " + Name(static_cast<int>(id)) + " skipped: " + std::string(why));
  // Not the step's own ending: nothing of it happened, so nothing of it is
  // recorded or reported.
  HideMessage(MessageIndexOf(static_cast<int>(id)));
  CommonEnding();
  onBoardingPlaying_ = false;
  onBoardingIsSkippable_ = false;
  MenuSystem::isBackDisabled = false;
  // The current step is cleared only when it is the one being skipped, so skipping some other id
  // leaves the lesson on screen as the current one.
  if (currentBoardingID_ == id) currentBoardingID_ = InGameBoardingIDs::defaultID;
}

// Takes a step from its number to the screen. The step becomes current first, before the checks,
// which is why SkipStep clears it again when a check fails. Then come the earlier step's ending,
// the message, the row's effects, the girl, the event, the extras and the figures. The order
// matters where a later part reads what an earlier one set, such as the pause read before the girl
// is toggled.
void OnBoarding::DisplayInGameOnBoarding(InGameBoardingIDs id) {
  const int n = static_cast<int>(id);
  currentBoardingID_ = id;
  // Steps can share a message, so the figures are placed by the message's number and not by the
  // step's own. The row is still looked up by the step's number, so two steps with one message can
  // have different effects.
  const auto positionId = static_cast<InGameBoardingIDs>(MessageIndexOf(n));
  const ShowRow& row = ShowRowOf(n);
  // A step without a row has no message or effects to apply from here, but it is still current and
  // its hand and girl are still placed.
  if (!row.listed) {
    PlaceFigures(positionId);
    return;
  }
  if (const char* screen = MissingScreenOf(n)) {
    SkipStep(id, std::string("it points at the ") + screen + " screen, which this build has not got");
    return;
  }
  // The claim step comes a moment after the achievements tab opens: a claim
  // within that moment has ended the lesson, and the step would point at a
  // row with nothing left to claim and hold the player there.
  if (id == InGameBoardingIDs::achievementClaimBtn && Global::isAchievementOnBoardingDone()) {
    SkipStep(id, "the achievement lesson ended with a claim before it");
    return;
  }
  // So does a first achievement claimed before the lesson came: a saved game
  // restored on a new device brings the claim but not the lesson's end, and
  // the step would hold the achievements screen (its close and the back key)
  // with nothing to claim. The lesson is behind that player.
  if (id == InGameBoardingIDs::achievementClaimBtn &&
      contracts::Get<contracts::Achievements>().isClaimed(contracts::CustomAchievementsIDs::serveACustomers)) {
    Global::set_isAchievementOnBoardingDone(true);
    SkipStep(id, "the first achievement was claimed before the lesson came");
    return;
  }
  // The earlier step ends before this row's effects go in, because endings can clear the skip
  // flag, the playing flag and the back key and set the time scale to 1. Done afterwards, that
  // would undo what this step has just set. A negative number means there is nothing to end.
  if (row.endsFirst >= 0) HideInGameOnBoarding(static_cast<InGameBoardingIDs>(row.endsFirst));

  GameObject* message = row.message ? StepObject(MessageIndexOf(n)) : nullptr;
  if (row.message && !message) {
    // A step whose row keeps the tutorial playing every frame waits for a tap
    // on something its message points at; without the message nothing would
    // end it, and the screen beneath would be held for good.
    const onboarding::TimedStep* timed = onboarding::FindTimedStep(id);
    if (timed && timed->rule == onboarding::TimedRule::EveryFrame) {
      SkipStep(id, "it has no message object, and nothing else would end it");
      return;
    }
    // The quests screen holds the player for its lessons: only the message
    // shows what the step waits for (the opener to tap, the screen's parts
    // it explains while it holds the screen).
    if (DailyQuestStep(n)) {
      SkipStep(id, "it has no message object, and only its message shows the player the way on");
      return;
    }
    // The step goes on without a face: the kitchens still wait for its touch
    // and a timed step still ends by time, but nothing holds the player.
    engine::Log::Warning("[OnBoarding] Step " + Name(n) + " has no message object; skipped");
    TakeTapAndClock(n, row, startTimer);
    return;
  }
  // False means the step has already been skipped and its holds released, so nothing below may
  // run: setting the pause or the back key now would hold the player for a step that is not there.
  if (!ShowNeighbourStep(n, message)) return;

  TakeTapAndClock(n, row, startTimer);
  if (Has(row, kSkip)) onBoardingIsSkippable_ = true;
  if (Has(row, kNoSkip)) onBoardingIsSkippable_ = false;
  // pausedBy_ records who stopped the game, so that HideInGameOnBoarding restarts it when this
  // same step ends and OnDestroy can restart it if the scene is left first.
  if (Has(row, kPause)) {
    engine::Time::set_timeScale(0.0f);
    pausedBy_ = id;
  }
  if (Has(row, kPlaying)) onBoardingPlaying_ = true;
  // Freezing and marking are separate effects. The mark is the moment ResumeCustomerClock later
  // measures from, so a step whose ending calls that method needs a fresh mark; otherwise the time
  // since an older lesson would be added to the customers' start time.
  if (Has(row, kFreeze)) disableTimer_ = true;
  if (Has(row, kFreezeMark)) timeBeforeOnBoarding_ = engine::Time::time();
  if (Has(row, kGirlFlag)) Global::playSuperChefGirlAnimator = true;
  // The holder is noted with the hold: OnDestroy frees the key only if the step named here is
  // still current, and the ending of step 418 compares against it too.
  if (Has(row, kBackOff)) {
    MenuSystem::isBackDisabled = true;
    backHeldBy_ = id;
  }
  if (Has(row, kQuestFlag)) Global::isDailyQuestOpenFromOnBoarding = true;
  if (Has(row, kHandOn)) SetShown(handTapObject.get(), true);
  // The hands are lifted without a receiver for touches, since they are only there to point at
  // something.
  if (Has(row, kHandLayer)) Lift(handTapObject.get(), kPointerOrder, false);
  if (Has(row, kHand2Layer)) Lift(handTapObject2.get(), kPointerOrder, false);
  if (Has(row, kLogCalled)) engine::Log::Info("InGameBoardingIDs." + Name(n) + " Called");

  // The drag hand's steps that name a street are the first street's lessons.
  const bool lessonStreet = Global::cityID == 0;
  // The two street-bound kinds differ away from street 0: with cityID 3, dragOnStreet0ElseOff
  // hides the hand's holder while dragOnStreet0 leaves it as it was. On street 0 both toggle the
  // drag.
  switch (row.drag) {
    case ShowDrag::none:
      break;
    case ShowDrag::drag:
      ToggleDragAnimation();
      break;
    case ShowDrag::off:
      SetDragHolder(false);
      break;
    case ShowDrag::offThenDrag:
      SetDragHolder(false);
      ToggleDragAnimation();
      break;
    case ShowDrag::onThenDrag:
      SetDragHolder(true);
      ToggleDragAnimation();
      break;
    case ShowDrag::dragOnStreet0ElseOff:
      if (lessonStreet)
        ToggleDragAnimation();
      else
        SetDragHolder(false);
      break;
    case ShowDrag::dragOnStreet0:
      if (lessonStreet) ToggleDragAnimation();
      break;
  }

  // Below zero means no group, because 0 is itself a message number. StepObject makes the group if
  // needed, so a group shows even when no step has used it before.
  if (row.group1 >= 0) SetShown(StepObject(row.group1), true);
  if (row.group2 >= 0) SetShown(StepObject(row.group2), true);
  // A message switched on under a parent that is off would stay invisible, so the parent is
  // switched on first.
  if (Has(row, kParentShown) && message) {
    GameObject* parent = message->parentObject();
    if (parent && !parent->activeSelf()) parent->SetActive(true);
  }
  SetShown(message, true);

  // A negative delay means the girl is left alone, while a delay of 0 still goes through Invoke.
  // The time scale read here includes a pause the row set above, but not one that ShowExtras sets
  // further down, so a row relying on girlAtOnceIfPaused needs the game stopped by this point.
  if (row.girlDelay >= 0.0f) {
    if (row.girlAtOnceIfPaused && engine::Time::timeScale() == 0.0f)
      ToggleGirlAnimation();
    else
      Invoke("ToggleGirlAnimation", row.girlDelay);
  }
  // sendsEvent is tested first on purpose: FirstTime uses up the saved flag, and the other way
  // round a row without an event would spend it for nothing.
  if (row.sendsEvent && FirstTime(row.once)) SendEvent(row.event);
  // The extras run before the figures are placed because some of them, such as the Super Chef
  // intro, move the tap hand under another parent.
  ShowExtras(n, message);
  PlaceFigures(positionId);
}

// Takes the number of the message the figures belong to, which DisplayInGameOnBoarding gets from
// MessageIndexOf, and not the step's own.
void OnBoarding::PlaceFigures(InGameBoardingIDs positionId) {
  SetOnBoardingGirlAndHandPosition(positionId);
  SetHandTapPosition(positionId);
}

// Switches the animator's parent rather than the animator, so the hand disappears together with
// whatever else stands in its holder. Without an animator it does nothing.
void OnBoarding::SetDragHolder(bool shown) {
  if (!dragAnimator) return;
  SetShown(dragAnimator->gameObject()->parentObject(), shown);
}

// The steps that point at another feature's icon: without the icon nothing
// on screen can end them, so they end at once instead of holding the player.
bool OnBoarding::ShowNeighbourStep(int id, GameObject* message) {
  // Prepares the steps that depend on another feature's icon and says whether the step can go on.
  // On false it has already called SkipStep, so the caller just returns. Other steps pass straight
  // through with true.
  const auto step = static_cast<InGameBoardingIDs>(id);
  auto& hudIcons = contracts::Get<contracts::Partners>();
  switch (id) {
    case 443:
    case 444: {
      // The hand is put under the icon without keeping its world position, so its local placement
      // now counts from the icon. The icon is lifted with a touch receiver, because tapping it is
      // what the step waits for.
      GameObject* icon = id == 443 ? streakEventIcon.get() : raceEventIcon.get();
      if (!icon) {
        SkipStep(step, "its event icon is not on the screen");
        return false;
      }
      if (handTapObject) handTapObject->transform()->SetParent(icon->transform(), false);
      Lift(icon, kHudIconOrder, true);
      return true;
    }
    case 445: {
      // The merge module draws this step itself through ShowFtue. The tutorial only keeps the step
      // it was given, since the ending looks at ftueToShow before it calls HideFtue, and sets the
      // flags that hold the player meanwhile.
      auto& ftueSystem = contracts::Get<contracts::MergeEvent>();
      GameObject* icon = ftueSystem.mergeEventIcon();
      ftueToShow = ftueSystem.GetRootFtueStep(kMergeHudIconScreen);
      if (!ftueToShow) {
        // Only the merge module's own screens could end this step.
        ftueSystem.set_isFtueRunning(false);
        SkipStep(step, "the merge event has no tutorial step for its HUD icon");
        return false;
      }
      // The holds are set only once the merge step is known to exist; set earlier, they would be
      // in place for a step that is skipped two lines on. backHeldBy_ is noted here just as it is
      // for rows with the back-key effect.
      onBoardingPlaying_ = true;
      MenuSystem::isBackDisabled = true;
      backHeldBy_ = step;
      Global::playSuperChefGirlAnimator = true;
      Global::isTapped = false;
      ftueTargets.clear();
      ftueTargets.emplace_back(icon);
      ftueSystem.ShowFtue(*ftueToShow, icon);
      return true;
    }
    case 446:
      // The lift and the test are one call: false means there was no icon to lift. EndStep takes
      // the lift off again with RemoveCanvasObjToHudIcon for the same icon, so a new icon step
      // needs both halves.
      if (!hudIcons.AddCanvasObjToHudIcon(contracts::OnBoardingHudIcon::ridoveHud)) {
        SkipStep(step, "the partner wallet's icon is not on the screen");
        return false;
      }
      return true;
    case 462:
    case 463: {
      const auto icon = id == 462 ? contracts::OnBoardingHudIcon::xsollaHud : contracts::OnBoardingHudIcon::xsollaPack;
      if (!hudIcons.AddCanvasObjToHudIcon(icon)) {
        SkipStep(step, "the web shop's icon is not on the screen");
        return false;
      }
      return true;
    }
    default:
      return true;
  }
}

namespace {

// The first street's level 1 has been played, won or not.
bool PlayedFirstLevel() {
  // A win shows in the stars, a loss only in the attempt count: 0 stars with 2 attempts still
  // counts as played. The attempts are looked up with find, as indexing the map would add an empty
  // entry for a player who has none.
  if (!Global::starsAchievedPerLevel.empty() && Global::starsAchievedPerLevel[0] > 0) return true;
  auto attempts = Global::levelAttemptCountPerCity.find(0);
  return attempts != Global::levelAttemptCountPerCity.end() && !attempts->second.empty() && attempts->second[0] > 0;
}

}  // namespace

// Holds the one-off work that does not fit a row's flags. It runs after the message is shown and
// the row's effects are applied, so what it sets has the last word over them. The message may be
// null for rows without one, which is why the cases test it or go through ChildNamed.
void OnBoarding::ShowExtras(int id, GameObject* message) {
  using X = ShowExtra;
  switch (ShowRowOf(id).extra) {
    case X::none:
      break;
    case X::firstCustomerText:
      if (auto* label = ChildNamed(message, "Text")) {
        if (auto* text = label->GetComponent<engine::ui::Text>()) {
          if (Global::isDemoLevelEnabled)
            text->set_text(Global::oldLanguageSelected() == "Arabic"
                               ? Localization::ArabicFix(Localization::Get("onboardingNew31"), false)
                               : Localization::Get("onboardingNew31"));
          else
            text->set_text(Localization::Get("onboarding31"));
        }
      }
      break;
    case X::newUser:
      if (auto zuze = Corvane::Tarvello::ZuzePopup::ZuzePopupDependencies::ZuzePopupManager()) zuze->SetNewUser();
      break;
    case X::cheeseCakeOut:
      if (InGameState* level = InGameState::instance()) level->ComputeSize();
      engine::Log::Info("A" + (message ? message->name() : std::string()));
      break;
    // The canvas is added only if the object has none, so showing the step again does not stack a
    // second one. The ending of step 39 removes the canvas from this object.
    case X::cityRootLayer:
      if (City1_OnBoardingObj && !City1_OnBoardingObj->GetComponent<engine::ui::Canvas>())
        City1_OnBoardingObj->AddComponent<engine::ui::Canvas>();
      break;
    // The children whose names end in _Arabic serve as patterns: their placement is copied onto
    // the girl and the hand that are really shown. The girl takes over the rotation as well, while
    // the hand keeps its own. Exactly one of the two claim buttons is switched on.
    case X::claimLayout: {
      const bool arabic = Global::oldLanguageSelected() == "Arabic";
      SetShown(ChildNamed(message, "Claim_Button_Arabic"), arabic);
      SetShown(ChildNamed(message, "Claim_Button"), !arabic);
      if (arabic) {
        CopyPlacement(ChildNamed(message, "Girl Object_Left"), ChildNamed(message, "Girl Object_Left_Arabic"), true);
        if (GameObject* bg = ChildNamed(message, "PopupBg")) bg->transform()->set_localScale({0.5f, 0.5f, 1.0f});
        CopyPlacement(ChildNamed(message, "Tapping_Hand_Right"), ChildNamed(message, "Tapping_Hand_Right_Arabic"),
                      false);
      }
      break;
    }
    // Step 80 stands in a group of its own that may be switched off. The ending of step 84
    // switches off the groups of both 84 and 80, so the group has to be switched on again here
    // before it can be seen.
    case X::exteriorParent:
      if (GameObject* exterior = StepObject(80)) {
        GameObject* parent = exterior->parentObject();
        if (parent && !parent->activeSelf()) parent->SetActive(true);
      }
      break;
    case X::upgradeTimestamp:
      Global::set_PastaKitchenFTUETimestamp(
          static_cast<int32_t>(Global::ConvertDatetimeToTimestamp(engine::DateTime::Now())));
      break;
    case X::cruiseText:
      if (takeATripOnCruiseRoyalText)
        takeATripOnCruiseRoyalText->set_text(
            Localization::Get(Global::TRV_Feature_Enabled() != 0 ? "onboarding27" : "onboarding249"));
      break;
    case X::tapLevel1Text:
      // A player who came from the demo has never played level 1: the step
      // asks to play it, not to play it again.
      if (GameObject* label = ChildNamed(message, "Text"))
        if (auto* localize = label->GetComponent<UiLocalize>()) {
          localize->key = PlayedFirstLevel() ? "onboardingTapLevel1Again" : "onboardingTapLevel1";
          localize->CheckLocalization();
        }
      [[fallthrough]];
    // Also reached from the case above, which sets its text first. The map's scrolling stays off
    // until an ending turns it back on, as those of steps 262 and 263 do; a new step using this
    // extra needs an ending that does the same.
    case X::levelMapStopsScroll:
      if (LevelSelection* map = LevelSelection::instance())
        if (map->levelSelectionScrollRect) map->levelSelectionScrollRect->set_enabled(false);
      break;
    // Only outside the Pelbin event does the step stop the game and allow skipping. The step is
    // noted in pausedBy_, so HideInGameOnBoarding restarts the game when it ends. This comes after
    // the row's effects and overrides a no-skip set there.
    case X::meringue:
      if (!Global::isPelbinEventGameMode) {
        engine::Time::set_timeScale(0.0f);
        pausedBy_ = static_cast<InGameBoardingIDs>(id);
        Global::isTapped = false;
        onBoardingIsSkippable_ = true;
      }
      break;
    case X::questIconLift:
      if (HUDRef) HUDRef->dailyQuestAddCanvas();
      break;
    case X::questClaim:
      if (message) {
        const int count = message->transform()->childCount();
        const bool arabic = Global::oldLanguageSelected() == "Arabic";
        // The claim buttons are found by position: the last child is the Arabic one and the one
        // before it serves the other languages. With five children that is index 4 or index 3. A
        // message with a single child gives -1 for the other languages and is left as it is, so
        // new children must not be added at the end.
        const int pick = arabic ? count - 1 : count - 2;
        if (pick >= 0) message->transform()->GetChild(pick)->gameObject()->SetActive(true);
        if (arabic) {
          CopyPlacement(ChildNamed(message, "Girl Object_Right"), ChildNamed(message, "Girl Object_Right_Arabic"),
                        true);
          if (GameObject* bg = ChildNamed(message, "PopupBg")) {
            bg->transform()->set_localScale({0.5f, 0.5f, 1.0f});
            if (bg->transform()->childCount() > 0) bg->transform()->GetChild(0)->set_localScale({1.0f, 1.0f, 1.0f});
          }
          CopyPlacement(ChildNamed(message, "Tapping_Hand_Left"), ChildNamed(message, "Tapping_Hand_Left_Arabic"),
                        false);
        }
      }
      break;
    case X::festivalTapOnPlay:
      contracts::Get<contracts::Festival>().RaiseEventTrigger();
      break;
    case X::festivalAllComplete:
      contracts::Get<contracts::Festival>().RaiseEventTriggerInt(1);
      break;
    // The hand moves under the icon and the icon is lifted just above its HUD instead of to a
    // fixed order, so that popups over the map still cover both. BackInItsHud undoes the lift when
    // step 344 ends.
    case X::superChefIntro:
      if (superChefIconObject) {
        if (handTapObject) handTapObject->transform()->SetParent(superChefIconObject->transform(), false);
        Lift(superChefIconObject.get(), OverItsHud(superChefIconObject.get()), true);
      }
      break;
    case X::superChefNoBurn:
      Lift(superNoBurnObject.get(), kEventButtonOrder, true);
      break;
    case X::pelbinIcon:
      if (pelbinEventIconObject) {
        pelbinEventIconObject->SetActive(true);
        // The lesson ends on the icon's tap: lifted, it takes the touch itself.
        Lift(pelbinEventIconObject.get(), OverItsHud(pelbinEventIconObject.get()), true);
      }
      break;
    case X::pelbinNoBurn:
      Lift(pelbinEventNoBurnObject.get(), kEventButtonOrder, true);
      engine::Log::Info(message ? message->name() : std::string());
      break;
    // All four are lifted to the same order so that they stand above the dark screen together. The
    // ending of step 356 goes through the same four objects, and an object added to one list must
    // be added to the other.
    case X::pelbinPickLevel:
      for (GameObject* button :
           {pelbin1xButton.get(), pelbin2xButton.get(), pelbin3xButton.get(), pelbinTicketsPanel.get()})
        Lift(button, kEventButtonOrder, true);
      break;
    // The icon comes a second after the message. The call is made by name, so EnableCookbookIcon
    // has to stay in RegisterOnBoardingMethods. The ending of step 358 hides the icon and clears
    // cookbookIconEnbled.
    case X::pelbinCookbook:
      Invoke("EnableCookbookIcon", 1.0f);
      break;
    // The object hidden here is shown again by the ending of step 359.
    case X::pelbinReminder:
      SetShown(_PelbinObj.get(), false);
      break;
    case X::logAchievements:
      engine::Log::Info("//////////////////////Activating onbaording");
      break;
    case X::logBrazilFirst:
      engine::Log::Info("InGameBoardingIDs.brazilStreetLv1FirstCustomer Called");
      break;
    case X::logBrazilShrimp:
      engine::Log::Info("Display brazilStreetDragShrimpToCustomer");
      break;
    // The taco street, the space street's map scroll and the event screens'
    // own texts and buttons belong to features this build has not got; their
    // steps show their messages and flags without them.
    case X::cityMapStopsScroll:
    case X::tacoMakersOff:
    case X::superChefLikeText:
    case X::superChefHeartText:
      // The thumb or the heart stands in the gap its sentence leaves for it,
      // laid by the screens of the challenge being played.
      if (GameObject* label = ChildNamed(message, "Text")) {
        const char* iconName = ShowRowOf(id).extra == X::superChefLikeText ? "thumbIMG" : "heartIMG";
        GameObject* iconObject = ChildNamed(label, iconName);
        auto* text = label->GetComponent<engine::ui::Text>();
        auto* icon = iconObject ? iconObject->GetComponent<engine::ui::Image>() : nullptr;
        if (Global::isPelbinEventGameMode)
          contracts::Get<contracts::PelbinEvent>().SetOnboardingText(text, icon);
        else
          contracts::Get<contracts::SuperChef>().SetOnboardingText(text, icon);
      }
      break;
    // Nothing is left to do at this point: for steps 443 to 446, 462 and 463 ShowNeighbourStep has
    // dealt with the icon before the message was shown.
    case X::superChefPastry:
    case X::superChefTicket:
    case X::streakIcon:
    case X::raceIcon:
    case X::mergeIcon:
    case X::ridoveIcon:
    case X::xsollaHud:
    case X::xsollaPack:
      break;
  }
}

// Puts an object above the dark screen by giving it a canvas with its own sorting order.
// Components already there are reused, so lifting twice only changes the order. A touchable target
// also gets a raycaster, because an object under its own canvas needs one there to be tapped.
void OnBoarding::Lift(GameObject* target, int order, bool touchable) {
  if (!engine::IsAlive(target)) return;
  auto* canvas = target->GetComponent<engine::ui::Canvas>();
  if (!canvas) canvas = target->AddComponent<engine::ui::Canvas>();
  canvas->set_overrideSorting(true);
  canvas->set_sortingLayerName("CanvasLayer");
  canvas->set_sortingOrder(order);
  if (touchable && !target->GetComponent<engine::ui::GraphicRaycaster>())
    target->AddComponent<engine::ui::GraphicRaycaster>();
}

// Undoes Lift by destroying the components, with the raycaster removed before the canvas it was
// added for. It cannot tell a canvas Lift added from one the object already had, so objects that
// must keep theirs, such as the Super Chef and Pelbin HUD icons, go through BackInItsHud instead.
// `touchable` should match the value given to Lift, or the raycaster stays behind.
void OnBoarding::DropLift(GameObject* target, bool touchable) {
  if (!engine::IsAlive(target)) return;
  if (touchable)
    if (auto* receiver = target->GetComponent<engine::ui::GraphicRaycaster>()) engine::DestroyImmediate(receiver);
  if (auto* canvas = target->GetComponent<engine::ui::Canvas>()) engine::DestroyImmediate(canvas);
}

// --- Ending a step ------------------------------------------------------------------------------

namespace {

// Runs the common ending on every way out of an ending, a thrown error
// included, so that no path leaves the pause button locked or a tap pending.
class CommonEndingGuard {
 public:
  // Keeps a plain pointer to the tutorial and a member function to call on it, so the tutorial
  // must outlive the guard; as a local variable inside a member function, it does.
  explicit CommonEndingGuard(OnBoarding* tutorial, void (OnBoarding::*ending)()) : t_(tutorial), ending_(ending) {}
  // The ending called here must not throw: destructors are noexcept by default, so an exception
  // leaving this one would end the program.
  ~CommonEndingGuard() { (t_->*ending_)(); }
  // A copy would run the ending a second time when it is destroyed.
  CommonEndingGuard(const CommonEndingGuard&) = delete;
  CommonEndingGuard& operator=(const CommonEndingGuard&) = delete;

 private:
  OnBoarding* t_;
  void (OnBoarding::*ending_)();
};

}  // namespace

// Ends a step in three parts: its own work in EndStep, then the common ending, then the game's
// speed. It acts on the id it is given whether or not that step is current, and it leaves
// currentBoardingID_ alone; the cases that need it cleared do so themselves.
void OnBoarding::HideInGameOnBoarding(InGameBoardingIDs id) {
  const int n = static_cast<int>(id);
  {
    // The inner block makes the common ending run before the speed is looked at below. EndStep may
    // show the next step from inside this block, so the tap is cleared after that step is up. If
    // the next step pauses the game, pausedBy_ names it by then, and the test below leaves its
    // pause in place.
    CommonEndingGuard guard(this, &OnBoarding::CommonEnding);
    EndStep(n);
  }
  // Whatever stopped the game for this step starts it again.
  if (pausedBy_ == id || (id == InGameBoardingIDs::collectAllCoins && engine::Time::timeScale() == 0.0f)) {
    RestoreGameSpeed();
  }
}

// Clears the pending tap on any screen, but gives back the pause button only on the level screen,
// where there is one. The tap comes first so that the early returns cannot skip it. An ending that
// needs to know how the step was left must read Global::isTapped before this runs.
void OnBoarding::CommonEnding() {
  Global::isTapped = false;
  if (!OnInGameScreen()) return;
  InGameState* level = InGameState::instance();
  if (!level || !level->pauseBtn) return;
  if (auto* button = level->pauseBtn->GetComponent<engine::ui::Button>()) button->set_interactable(true);
}

// Goes back to 1, not to the speed before the pause. Clearing pausedBy_ as well keeps the later
// checks in HideInGameOnBoarding and OnDestroy from treating the game as still stopped by a step.
void OnBoarding::RestoreGameSpeed() {
  engine::Time::set_timeScale(1.0f);
  pausedBy_ = InGameBoardingIDs::defaultID;
}

// Uses MadeStepObject, so hiding a message that was never made does not make it. That lets an
// ending hide related messages without first asking whether they were shown.
void OnBoarding::HideMessage(int index) { SetShown(MadeStepObject(index), false); }

// What counts is where the message hangs. With tutorial, holder, message, the parent is the
// holder, whose own parent is the tutorial, so it stays on. With tutorial, holder, group, message,
// the parent is the group, and it is switched off. A group hidden here must be switched on again
// before its message is next shown.
void OnBoarding::HideParentOf(int index) {
  GameObject* message = StepObject(index);
  GameObject* parent = message ? message->parentObject() : nullptr;
  // The messages' shared holder stays: hiding it would hide every later
  // lesson's message with it. Only a group of the step's own is hidden.
  if (parent && parent->parentObject() == gameObject()) return;
  if (parent && parent->activeSelf()) parent->SetActive(false);
}

void OnBoarding::HideTapHand() { SetShown(handTapObject.get(), false); }

// Does nothing away from street 0. The ripple below the hand's first child is switched off
// separately, so that showing the hand again later does not bring the ripple back with it.
void OnBoarding::HideStreet0Hands() {
  if (Global::cityID != 0) return;
  if (GameObject* hand = handTapObject.get()) {
    if (hand->transform()->childCount() > 0)
      SetShown(ChildNamed(hand->transform()->GetChild(0)->gameObject(), "Tap With Ripple"), false);
    hand->SetActive(false);
  }
}

// Undoes the three things that make the quest icon stand out: the canvas on the icon, the canvas
// on the hand and the hand itself. Another step can then lift the same hand anew.
void OnBoarding::HideQuestIconHand() {
  if (HUDRef) HUDRef->dailyQuestRemoveCanvas();
  DropLift(handTapObject.get(), false);
  HideTapHand();
}

// Moves the customers' start time forward by the length of the lesson, so the lesson does not
// count as elapsed time. With a start at 90, a mark at 100 and an end at 112, the start becomes
// 102, and 112 - 102 gives the same 10 seconds as 100 - 90. It needs the mark from when this
// lesson was shown.
void OnBoarding::ResumeCustomerClock() {
  disableTimer_ = false;
  if (CustomerHandler* customers = CustomerHandler::instance())
    customers->startTime += engine::Time::time() - timeBeforeOnBoarding_;
}

// Endings that many steps share are chosen by EndGroupOf and return from the first switch. Only
// the group `own` goes on to the second, so a case written there has no effect unless the table
// puts its step in that group. The shared groups hide the message with the step's own number; a
// step that borrows another's message therefore needs a case like 357.
void OnBoarding::EndStep(int id) {
  const auto hideDrag = [this] { SetDragHolder(false); };
  switch (EndGroupOf(id)) {
    case EndGroup::commonOnly:
      return;
    case EndGroup::message:
      HideMessage(id);
      return;
    case EndGroup::messageNoSkip:
      onBoardingIsSkippable_ = false;
      HideMessage(id);
      return;
    case EndGroup::messageNormalSpeed:
      RestoreGameSpeed();
      onBoardingIsSkippable_ = false;
      HideMessage(id);
      return;
    case EndGroup::messageDrag:
      hideDrag();
      HideMessage(id);
      return;
    case EndGroup::messageHand:
      HideHandOnBording();
      HideMessage(id);
      return;
    case EndGroup::messageLog:
      engine::Log::Info(id == 387 ? std::string("Hide brazilStreetDragShrimpToCustomer")
                                  : "InGameBoardingIDs." + Name(id) + " Hide");
      HideMessage(id);
      return;
    // This group and dragStopped do the same two things in opposite order. Here the toggle has the
    // last word; in dragStopped the holder is hidden last, so it is off when the ending is over.
    case EndGroup::dragRenewed:
      hideDrag();
      ToggleDragAnimation();
      HideMessage(id);
      return;
    case EndGroup::dragStopped:
      ToggleDragAnimation();
      hideDrag();
      HideMessage(id);
      return;
    case EndGroup::backFreed:
      MenuSystem::isBackDisabled = false;
      HideMessage(id);
      return;
    case EndGroup::pizzaHandParked:
      HideMessage(id);
      ParkPizzaStreetHand();
      return;
    case EndGroup::questExplained:
      HideMessage(id);
      Global::playSuperChefGirlAnimator = false;
      return;
    case EndGroup::noLongerRunning:
      if (id >= 415) engine::Log::Info("InGameBoardingIDs." + Name(id) + " Hide");
      if (id == 418 || id == 419) Global::playSuperChefGirlAnimator = false;
      onBoardingPlaying_ = false;
      HideMessage(id);
      return;
    // Leaves the switch instead of returning, which is what carries these steps on to their own
    // cases below.
    case EndGroup::own:
      break;
  }

  switch (id) {
    case 2:
      onBoardingIsSkippable_ = false;
      HideMessage(id);
      if (!Global::IsFTUE008_SecondPrompt()) {
        Global::set_IsFTUE008_SecondPrompt(true);
        // The tap is still readable here because the common ending clears it only after EndStep
        // returns. The transition type is set before the event goes out, and the saved flag makes
        // this happen once.
        Global::transitionType = Global::isTapped ? "Manual" : "Auto";
        SendEvent(contracts::AnalyticsEventName::ftue_l1_second_prompt);
      }
      break;
    case 4:
      HideMessage(id);
      SendEvent(contracts::AnalyticsEventName::ftue_l1_sauce_placed);
      break;
    // Several endings hide a second message along with their own: 1 here, 0 for step 10, 11 for
    // step 14, 15 for step 17. Hiding it is harmless if it was never made.
    case 8:
      HideMessage(id);
      HideMessage(1);
      break;
    case 10:
      HideMessage(id);
      HideMessage(0);
      // The lesson goes on to the coffee of the customer it lets come next,
      // whose step brings its own hand: until then the coins' hand would
      // point at the empty counter.
      HideHandOnBording();
      break;
    case 14:
      hideDrag();
      HideMessage(id);
      HideMessage(11);
      break;
    case 17:
      hideDrag();
      HideMessage(id);
      HideMessage(15);
      break;
    case 18:
      Global::playSuperChefGirlAnimator = false;
      HideMessage(id);
      break;
    case 22:
      ToggleDragAnimation();
      HideMessage(id);
      HideStreet0Hands();
      break;
    case 23:
      hideDrag();
      HideMessage(id);
      HideMessage(19);
      HideStreet0Hands();
      break;
    case 30:
      HideMessage(id);
      HideMessage(26);
      break;
    case 34:
      RestoreGameSpeed();
      onBoardingIsSkippable_ = false;
      HideMessage(id);
      HideMessage(31);
      HideTapHand();
      break;
    case 35:
      onBoardingIsSkippable_ = false;
      HideMessage(id);
      HideTapHand();
      break;
    // Goes straight on to the next step. The message is hidden first so that the two are not on
    // screen together, and the common ending still runs after the new step is shown, which clears
    // any tap left over from this one.
    case 38:
      HideMessage(id);
      onBoardingPlaying_ = true;
      DisplayInGameOnBoarding(InGameBoardingIDs::ourFirstStop);
      break;
    case 39:
      DropLift(City1_OnBoardingObj.get(), false);
      HideMessage(id);
      break;
    case 44:
      HideMessage(id);
      HideMessage(41);
      MenuSystem::isBackDisabled = false;
      if (!Global::IsFTUE024()) {
        Global::set_IsFTUE024(true);
        SendEvent(contracts::AnalyticsEventName::ftue_l1_first_upgrade_done);
      }
      break;
    // Stores the lesson as done and also clears levelUpFirstTime, the tutorial's own mark for it,
    // so the saved and the running state agree.
    case 46:
      Global::playSuperChefGirlAnimator = false;
      HideMessage(id);
      onBoardingPlaying_ = false;
      levelUpFirstTime = false;
      Global::set_isLevelUpOnBoardingDone(true);
      break;
    case 50:
    case 53:
      onBoardingIsSkippable_ = false;
      HideMessage(47);
      HideMessage(id);
      break;
    case 52:
      onBoardingIsSkippable_ = false;
      HideMessage(31);
      HideMessage(id);
      break;
    case 57:
      HideMessage(id);
      HideMessage(54);
      break;
    case 61:
    case 63:
      HideMessage(58);
      HideMessage(id);
      break;
    case 62:
      HideMessage(54);
      HideMessage(id);
      break;
    // The girl is toggled 0.2 seconds later by name, so her change comes after this ending has
    // finished. The current step is cleared here because the ending does not lead on to another
    // step itself.
    case 65:
      Invoke("ToggleGirlAnimation", 0.2f);
      HideMessage(id);
      HideQuestIconHand();
      if (!Global::IsFTUE019()) {
        Global::set_IsFTUE019(true);
        SendEvent(contracts::AnalyticsEventName::ftue_l1_achievements_opened);
      }
      currentBoardingID_ = InGameBoardingIDs::defaultID;
      break;
    case 66:
      // The achievement rows' claim buttons are made usable again by the
      // achievements screen itself when it is built.
      DropLift(handTapObject.get(), false);
      Invoke("ToggleGirlAnimation", 0.2f);
      HideMessage(id);
      SendEvent(contracts::AnalyticsEventName::ftue_l1_achievement_reward_claimed);
      currentBoardingID_ = InGameBoardingIDs::defaultID;
      break;
    // The hand is taken down and hidden before missionTapHereMsg2 is shown. The order matters:
    // that step's row may show and lift the same hand, and cleaning up afterwards would take it
    // away again.
    case 67:
      if (HUDRef) HUDRef->dailyQuestRemoveCanvas();
      HideMessage(id);
      onBoardingPlaying_ = true;
      DropLift(handTapObject.get(), false);
      HideTapHand();
      DisplayInGameOnBoarding(InGameBoardingIDs::missionTapHereMsg2);
      break;
    case 68:
      Invoke("ToggleGirlAnimation", 0.2f);
      HideMessage(id);
      currentBoardingID_ = InGameBoardingIDs::defaultID;
      break;
    case 81:
      DropLift(handTapObject.get(), false);
      HideMessage(id);
      break;
    // Both 84 and 80 may stand in groups of their own, so the parents are switched off as well as
    // the message. With the lesson out of the way, a level-up that is due is shown. Its coroutine
    // is started on the menu, so it belongs to the menu and not to the tutorial.
    case 84:
      Global::set_isExteriorUpgradeOnBoardingDone(true);
      onBoardingPlaying_ = false;
      onBoardingIsSkippable_ = false;
      HideMessage(id);
      HideParentOf(84);
      HideParentOf(80);
      if (Global::isPlayerLevelUp())
        if (MainMenuState* menu = MainMenuState::instance()) menu->StartCoroutine(menu->ShowPlayerLevelUp());
      break;
    case 86:
      Global::playSuperChefGirlAnimator = false;
      HideMessage(id);
      Global::set_isStatEarningInfoOnBoardingDone(true);
      HideParentOf(86);
      break;
    case 89:
      onBoardingPlaying_ = false;
      onBoardingIsSkippable_ = false;
      HideMessage(id);
      break;
    case 92:
      HideMessage(id);
      ParkPizzaStreetHand();
      if (!Global::IsFTUE029_L2_FTUETapOnPizzaBase_Done()) {
        Global::set_IsFTUE029_L2_FTUETapOnPizzaBase_Done(true);
        // Slot 2 exists only if the container has at least three entries, and a shorter one is
        // left as it is. The event is sent either way.
        if (Global::ftue_temp_container.size() > 2) Global::ftue_temp_container[2] = true;
        SendEvent(contracts::AnalyticsEventName::ftue_l2_taponpizzabase_done);
      }
      break;
    case 99:
      HideMessage(id);
      HideMessage(91);
      HideMessage(90);
      break;
    case 101:
      HideMessage(id);
      HideMessage(100);
      ParkPizzaStreetHand();
      break;
    case 103:
      HideMessage(id);
      ParkPizzaStreetHand();
      if (!Global::IsFTUE038_L2_FTUETapOnPizzaBase2_Done()) {
        Global::set_IsFTUE038_L2_FTUETapOnPizzaBase2_Done(true);
        SendEvent(contracts::AnalyticsEventName::ftue_l2_tap_on_pizzaBase2_done);
      }
      break;
    case 110:
      hideDrag();
      HideMessage(id);
      HideMessage(102);
      ParkPizzaStreetHand();
      break;
    case 119:
      HideMessage(id);
      ParkPizzaStreetHand();
      break;
    case 120:
      hideDrag();
      HideMessage(id);
      ParkPizzaStreetHand();
      // The kitchen's flag is used up here: it is lowered as it is read, so message 111 is hidden
      // by this ending only after an olive pizza has been served, and a later ending does not act
      // on the same serving.
      if (auto& pizza = contracts::Get<contracts::PizzaKitchen>(); pizza.isPizzaWithOliveServedToCustomer()) {
        pizza.set_isPizzaWithOliveServedToCustomer(false);
        HideMessage(111);
      }
      break;
    // Gives back everything the cruise lesson could hold: the overlay button, the back key, the
    // city map's scrolling and the hand. The map may be gone or have no scroll area, so both are
    // tested before it is enabled.
    case 121:
      SetShown(onBoardingPartyBusPlayButton.get(), false);
      MenuSystem::isBackDisabled = false;
      Global::set_isCruiseRoyaleOnBoardingDone(true);
      if (CitySelectionState* map = CitySelectionState::instance())
        if (engine::ui::ScrollRect* scroll = map->screenScroll.get(); engine::IsAlive(scroll))
          scroll->set_enabled(true);
      HideMessage(id);
      Global::playSuperChefGirlAnimator = false;
      if (handTapObject) handTapObject->transform()->set_localScale({0.8f, 0.8f, 0.0f});
      HideTapHand();
      break;
    case 122:
      HideMessage(id);
      onBoardingPlaying_ = false;
      break;
    case 133:
    case 300:
      onBoardingIsSkippable_ = false;
      onBoardingPlaying_ = false;
      Global::set_isGrilledCornOnBoardingDone(true);
      HideMessage(id);
      break;
    // The tap lock is set only in the Pelbin event, and only while the heart-loss lesson has not
    // been done; in other modes the ending just hides the message.
    case 155:
      HideMessage(id);
      if (Global::isPelbinEventGameMode && !Global::PelbinEventHeartLossBoardingDone())
        Global::disableTapForPelbin = true;
      break;
    // The same step ends in two ways. In the Pelbin event it opens the level, so the customers and
    // the game manager are switched on. Elsewhere the level is already running and only needs its
    // speed back.
    case 167:
      if (Global::isPelbinEventGameMode) {
        hideDrag();
        HideMessage(id);
        SwitchOffBoardingAndStartLevel();
      } else {
        RestoreGameSpeed();
        onBoardingIsSkippable_ = false;
        HideMessage(id);
      }
      break;
    case 357:
      // The Pelbin meringue step shows the meringue message; outside the
      // event it also stopped the game, which the guard below restarts.
      onBoardingIsSkippable_ = false;
      HideMessage(MessageIndexOf(id));
      break;
    case 178:
      HideMessage(id);
      hideDrag();
      break;
    case 203:
      onBoardingPlaying_ = false;
      HideMessage(id);
      break;
    case 232:
      HideMessage(id);
      if (CustomerHandler* customers = CustomerHandler::instance())
        customers->startTime = engine::Time::time() - timeBeforeOnBoarding_;
      Global::set_Islevel_18_BubbleteaOnboardingDone(true);
      disableTimer_ = false;
      break;
    case 259:
      MenuSystem::isBackDisabled = false;
      Global::set_isCruiseRoyaleOnBoardingDone(true);
      HideMessage(id);
      break;
    case 262:
    case 263:
      MenuSystem::isBackDisabled = false;
      HideMessage(id);
      if (LevelSelection* map = LevelSelection::instance())
        if (map->levelSelectionScrollRect) map->levelSelectionScrollRect->set_enabled(true);
      break;
    case 266:
      MenuSystem::isBackDisabled = false;
      HideMessage(id);
      break;
    // After the drag is toggled the holder is hidden, so no hand is left when the level starts.
    // The level is started last, once the back key and the timer are free.
    case 271:
      ToggleDragAnimation();
      hideDrag();
      MenuSystem::isBackDisabled = false;
      disableTimer_ = false;
      HideMessage(id);
      SwitchOffBoardingAndStartLevel();
      break;
    case 272:
      MenuSystem::isBackDisabled = false;
      HideMessage(id);
      SwitchOffBoardingAndStartLevel();
      break;
    // These steps point at the quest icon with the hand, so both have to come down; the steps in
    // the next two groups do not use HideQuestIconHand and clear the current step instead.
    case 273:
    case 279:
    case 283:
    case 285:
      HideQuestIconHand();
      HideMessage(id);
      Global::playSuperChefGirlAnimator = false;
      break;
    case 281:
    case 286:
      currentBoardingID_ = InGameBoardingIDs::defaultID;
      HideMessage(id);
      Global::playSuperChefGirlAnimator = false;
      break;
    case 287:
      Global::playSuperChefGirlAnimator = false;
      Global::isTapped = false;
      currentBoardingID_ = InGameBoardingIDs::defaultID;
      HideMessage(id);
      break;
    // This step uses the second hand, which has its own lift to drop. The hand's position is reset
    // before the second hand is hidden.
    case 288:
      DropLift(handTapObject2.get(), false);
      MenuSystem::isBackDisabled = false;
      HideMessage(id);
      SetHandTapPosition(InGameBoardingIDs::defaultID);
      SetShown(handTapObject2.get(), false);
      break;
    case 331:
      hideDrag();
      HideMessage(id);
      SwitchOffBoardingAndStartLevel();
      break;
    case 336:
      onBoardingIsSkippable_ = false;
      HideMessage(id);
      SwitchOffBoardingAndStartLevel();
      break;
    case 342:
      HideMessage(id);
      SwitchOffBoardingAndStartLevel();
      break;
    case 343:
      onBoardingIsSkippable_ = false;
      HideMessage(id);
      SwitchOffBoardingAndStartLevel();
      break;
    // The icon keeps its canvas and goes back to its HUD's order, while the hand's canvas is
    // removed altogether: the hand is lifted afresh by the steps that need it.
    case 344:
      onBoardingPlaying_ = false;
      HideMessage(id);
      DropLift(handTapObject.get(), false);
      HideTapHand();
      BackInItsHud(superChefIconObject.get());
      Global::playSuperChefGirlAnimator = false;
      break;
    case 345:
      HideMessage(id);
      DropLift(handTapObject.get(), false);
      DropLift(superNoBurnObject.get(), true);
      MenuSystem::isBackDisabled = false;
      Global::playSuperChefGirlAnimator = false;
      onBoardingPlaying_ = false;
      break;
    case 346:
      HideMessage(id);
      DropLift(handTapObject.get(), false);
      HideTapHand();
      break;
    case 347:
    case 348:
    case 349:
      HideMessage(id);
      break;
    // The customers' clock is moved on by the time the lesson took, and the current step is
    // cleared so that nothing still treats the lesson as running.
    case 350:
    case 351:
      HideMessage(id);
      ResumeCustomerClock();
      onBoardingPlaying_ = false;
      currentBoardingID_ = InGameBoardingIDs::defaultID;
      break;
    case 354:
      onBoardingPlaying_ = false;
      HideMessage(id);
      DropLift(handTapObject.get(), false);
      BackInItsHud(pelbinEventIconObject.get());
      break;
    case 355:
      onBoardingPlaying_ = false;
      HideMessage(id);
      DropLift(handTapObject.get(), false);
      DropLift(pelbinEventNoBurnObject.get(), true);
      MenuSystem::isBackDisabled = false;
      HideTapHand();
      break;
    // Removes both the canvas and the touch receiver from the four objects that the level-picking
    // extra lifted.
    case 356:
      onBoardingPlaying_ = false;
      for (GameObject* button :
           {pelbin1xButton.get(), pelbin2xButton.get(), pelbin3xButton.get(), pelbinTicketsPanel.get()})
        DropLift(button, true);
      HideMessage(id);
      break;
    case 358:
      onBoardingPlaying_ = false;
      SetShown(CookbookIconforOnboarding.get(), false);
      cookbookIconEnbled = false;
      HideMessage(id);
      break;
    case 359:
      onBoardingPlaying_ = false;
      SetShown(_PelbinObj.get(), true);
      HideMessage(id);
      break;
    case 363:
      ResumeCustomerClock();
      HideMessage(id);
      break;
    // The last drag goes away, the customers' clock runs again without the lesson's time, and the
    // lesson is saved as done, in that order before the message is hidden.
    case 365:
      hideDrag();
      ResumeCustomerClock();
      onBoardingPlaying_ = false;
      Global::set_TandoorStreetNaanOnboardingDone(true);
      HideMessage(id);
      break;
    case 369:
      hideDrag();
      HideMessage(id);
      break;
    case 374:
    case 385:
    case 395:
    case 409:
      HideTapHand();
      HideMessage(id);
      DropLift(handTapObject.get(), false);
      break;
    case 380:
    case 382:
      HideMessage(id);
      DropLift(handTapObject.get(), false);
      HideTapHand();
      break;
    case 412:
      engine::Log::Info("InGameBoardingIDs." + Name(id) + " Hide");
      HideMessage(id);
      currentBoardingID_ = InGameBoardingIDs::defaultID;
      break;
    case 417:
      engine::Log::Info("InGameBoardingIDs." + Name(id) + " Hide");
      onBoardingPlaying_ = false;
      MenuSystem::isBackDisabled = false;
      HideMessage(id);
      break;
    // Whether a follow-up exists is asked through StepObject, which makes the message if it can.
    // MadeStepObject would take a message that has simply not been made yet for one that does not
    // exist, and the lesson would be stored as done too early.
    case 418:
      engine::Log::Info("InGameBoardingIDs." + Name(id) + " Hide");
      Global::playSuperChefGirlAnimator = false;
      onBoardingPlaying_ = false;
      HideMessage(id);
      // The welcome held the back key while it covered the main screen; the
      // golden key's step after it holds nothing, so the key is the
      // player's again.
      if (backHeldBy_ == InGameBoardingIDs::caribbeanWelcomeRuvane) MenuSystem::isBackDisabled = false;
      // Its follow-ups (the golden key and the phase's Play) end the
      // lesson; a tutorial without their messages has nothing after this,
      // and the welcome is the player's lesson, seen once.
      if (!StepObject(static_cast<int>(InGameBoardingIDs::caribbeanGoldenKeyAndUnlockedFridge)))
        Global::set_CaribbeanWelcomeRuvaneOnboardingDone(true);
      break;
    case 420:
      engine::Log::Info("InGameBoardingIDs." + Name(id) + " Hide");
      Global::playSuperChefGirlAnimator = false;
      MenuSystem::isBackDisabled = false;
      onBoardingPlaying_ = false;
      HideMessage(id);
      break;
    // The playing flag is lowered before the next step is shown, so that step's row can raise it
    // again. The trigger goes to the festival first, then the purchase decides the way on: with
    // the golden key bought the reward step follows, without it the step about earning key
    // rewards.
    case 422: {
      engine::Log::Info("InGameBoardingIDs." + Name(id) + " Hide");
      onBoardingPlaying_ = false;
      HideMessage(id);
      auto& festival = contracts::Get<contracts::Festival>();
      festival.RaiseEventTriggerInt(0);
      DisplayInGameOnBoarding(festival.IsGoldenKeyPurchased() ? InGameBoardingIDs::caribbeanRewardToGetStart
                                                              : InGameBoardingIDs::caribbeanEarnKeyRewards);
      break;
    }
    case 424:
      engine::Log::Info("InGameBoardingIDs." + Name(id) + " Hide");
      onBoardingPlaying_ = false;
      MenuSystem::isBackDisabled = false;
      if (StepObject(id)) {
        HideMessage(id);
        currentBoardingID_ = InGameBoardingIDs::defaultID;
      } else {
        engine::Log::Info("Something is wrong with the caribbeanReward distribution " + std::to_string(Global::cityID) +
                          " " + std::to_string(inGameOnBoardingObjs_.size()) + " 424");
      }
      break;
    case 443:
    case 444: {
      GameObject* icon = id == 443 ? streakEventIcon.get() : raceEventIcon.get();
      HideMessage(id);
      DropLift(handTapObject.get(), false);
      HideTapHand();
      DropLift(icon, true);
      Global::playSuperChefGirlAnimator = false;
      // The listeners run before the back key and the playing flag are released, so during the
      // call the lesson still counts as playing. A listener should not open a new step that relies
      // on those two, because the lines after the call clear them.
      if (id == 443)
        contracts::Get<contracts::StreakEvent>().onStreakFTUEEnded().Invoke();
      else
        contracts::Get<contracts::RaceEvent>().onRaceFTUEEnded().Invoke();
      MenuSystem::isBackDisabled = false;
      onBoardingPlaying_ = false;
      break;
    }
    case 445:
      // Without a merge step there is nothing of that module on screen to hide. OnScreenChanged
      // can end this step although it was never shown, so the test is needed.
      if (ftueToShow) contracts::Get<contracts::MergeEvent>().HideFtue();
      DropLift(handTapObject.get(), false);
      HideTapHand();
      Global::playSuperChefGirlAnimator = false;
      MenuSystem::isBackDisabled = false;
      onBoardingPlaying_ = false;
      break;
    case 446:
    case 462:
    case 463: {
      HideMessage(id);
      using contracts::OnBoardingHudIcon;
      const auto icon = id == 446   ? OnBoardingHudIcon::ridoveHud
                        : id == 462 ? OnBoardingHudIcon::xsollaHud
                                    : OnBoardingHudIcon::xsollaPack;
      // Takes off the canvas that ShowNeighbourStep had added to this icon. The choice of icon by
      // step number must stay the same in both places, or one icon stays lifted and another loses
      // its canvas.
      contracts::Get<contracts::Partners>().RemoveCanvasObjToHudIcon(icon);
      Global::playSuperChefGirlAnimator = false;
      MenuSystem::isBackDisabled = false;
      onBoardingPlaying_ = false;
      break;
    }
    default:
      break;
  }
}

// Used by endings of lessons that come before the level may run: the customers' object is switched
// on first, then the game manager. Either may be absent. The current step is cleared last, so
// objects that wake up here still see the lesson that let them start.
void OnBoarding::SwitchOffBoardingAndStartLevel() {
  onBoardingPlaying_ = false;
  if (customerHandler) customerHandler->SetActive(true);
  if (gameManager) gameManager->SetActive(true);
  currentBoardingID_ = InGameBoardingIDs::defaultID;
}

// --- The merge-event step, the text refresh and the burnt sauce -----------------------------------

void OnBoarding::CheckForOnboarding() {
  // A check already waiting is stopped first, so there is never more than one at a time, however
  // often the signals come. Once the step is marked done, no new check is started.
  if (mergeCoroutine) {
    StopCoroutine(mergeCoroutine);
    mergeCoroutine = {};
  }
  if (!IsMergeEventOnboardingDone) mergeCoroutine = StartCoroutine(CheckMergeEventOnboarding());
}

void OnBoarding::MergeEventFtueSignalListener() { CheckForOnboarding(); }
void OnBoarding::CreateHudIconSignalListener() { CheckForOnboarding(); }

engine::Routine OnBoarding::CheckMergeEventOnboarding() {
  // Looks the screen up each time it is called, because the player may have moved on during the
  // waits. It captures this object, which is why OnDestroy stops the coroutine.
  const std::function<bool()> onMergeScreen = [this] {
    MenuSystem* menu = MenuSystem::instance();
    if (!menu) return false;
    for (StateID state : mergeOnboardingStates)
      if (state == menu->currentStateID) return true;
    return false;
  };
  if (!onMergeScreen()) co_return;
  // The half second and the end of the frame let popups that come with the screen open first.
  // While one is up the check asks again every 1.5 seconds of real time, so it also goes on while
  // a lesson or popup has stopped the game clock.
  co_yield engine::WaitForSeconds(0.5f);
  co_yield engine::WaitForEndOfFrame{};
  while (IsAnyPopupActive()) co_yield engine::WaitForSecondsRealtime(1.5f);
  co_yield engine::WaitForEndOfFrame{};
  if (!onMergeScreen()) co_return;
  // Restarting stops this very coroutine through mergeCoroutine and puts a new one in its place,
  // so this one must return at once and touch nothing more.
  if (IsAnyPopupActive()) {
    // A popup opened in the last frame: the whole check starts again.
    CheckForOnboarding();
    co_return;
  }
  auto& merge = contracts::Get<contracts::MergeEvent>();
  // Anything but 0 means the merge module has already seen a tutorial step through, so the lesson
  // is not shown and its running flag is lowered.
  if (merge.completedFtueId() != 0) {
    merge.set_isFtueRunning(false);
    co_return;
  }
  // The flag is raised before the step is shown. ShowNeighbourStep lowers it again when the merge
  // module has no step for the icon, and raising it afterwards would leave it up for a lesson that
  // was skipped.
  merge.set_isFtueRunning(true);
  DisplayInGameOnBoarding(InGameBoardingIDs::mergeEventTapOnIcon);
}

// Only the intro and the download popup matter; a change to any other merge screen is ignored. The
// step is ended and marked done whether or not it was on screen, so opening the merge event
// without being shown the way also settles the lesson.
void OnBoarding::OnScreenChanged(int screen) {
  if (screen != kMergeIntroScreen && screen != kMergeDownloadPopupScreen) return;
  HideInGameOnBoarding(InGameBoardingIDs::mergeEventTapOnIcon);
  IsMergeEventOnboardingDone = true;
  // A check started by a later showing of the button, still waiting for the
  // step to go, must not write the module's tutorial flag over the intro's.
  if (mergeCoroutine) {
    StopCoroutine(mergeCoroutine);
    mergeCoroutine = {};
  }
}

// Tells the merge check to wait. It covers more than popups: a tutorial step being played, the
// city map's own holds and the cloud screen count as well. The cheap tests come first, and a
// missing manager or menu counts as nothing in the way.
bool OnBoarding::IsAnyPopupActive() {
  if (PopUpManager* popups = PopUpManager::Instance(); popups && popups->isAnyPopupActive) return true;
  if (OnBoarding* tutorial = instance(); tutorial && tutorial->onBoardingPlaying_) return true;
  // The button's step lifts the button over every popup and holds the map's
  // input: it waits for a player level-up and the map's own popups and
  // offers (the starter pack, a street's unlock) as the icons' lessons do.
  if (contracts::Get<contracts::CityMapLive>().HoldsAnIconLesson()) return true;
  MenuSystem* menu = MenuSystem::instance();
  return menu && menu->cloudObject && menu->cloudObject->activeSelf();
}

// --- The text refresh after a change of language ----------------------------------------------

void OnBoarding::RefreshText(GameObject* message) {
  // Only a child named "Text" that carries a UiLocalize is refreshed; a message without one is
  // left alone.
  if (GameObject* label = ChildNamed(message, "Text"))
    if (auto* localize = label->GetComponent<UiLocalize>()) localize->CheckLocalization();
}

// Refreshes the first child that is switched on and stops there, since one message of a group is
// on screen at a time. The result says whether one was found, which lets the caller end its
// search. A group that is itself off counts as having none.
bool OnBoarding::RefreshFirstActiveChild(GameObject* parent) {
  if (!parent || !parent->activeSelf()) return false;
  for (int i = 0; i < parent->transform()->childCount(); ++i) {
    GameObject* child = parent->transform()->GetChild(i)->gameObject();
    if (child->activeSelf()) {
      RefreshText(child);
      return true;
    }
  }
  return false;
}

namespace {

// The steps whose text a street refreshes after a change of language: the
// first entries of its list, and whether every shown one is refreshed
// (`allActive`) or only the first shown message or group; how many of the
// first entries are single messages (the rest are groups whose first shown
// message is the one on screen), and a group looked at before each entry
// after the first.
struct RefreshList {
  // A view into OnBoarding's static lists, not a copy; those lists live as long as the program, so
  // the view stays valid.
  std::span<const int> steps;
  bool allActive = false;
  int singles = 1;
  engine::Ref<GameObject> OnBoarding::*groupFirst = nullptr;
};

}  // namespace

// Finds the messages on screen by walking the street's list. Step 45 comes first on most streets
// and ends the search when shown. Where allActive is set, each shown message after it is
// refreshed; elsewhere the first hit ends the walk. Messages not made yet are passed over, since
// MadeStepObject does not make them.
void OnBoarding::LocalizeAgainOnboarding() {
  const int street = Global::cityID;
  // Each count stops the walk before the padding or the tail of a row: street 3 takes 22 entries,
  // 45 and then 147 to 167. On street 0 the first four entries (35, 24, 25, 45) are single
  // messages, and the other five (1, 11, 15, 19, 31) are groups searched for a shown child. A
  // street with no entry, such as 7, is not refreshed.
  static const std::map<int, RefreshList> lists = {
      {0, {std::span<const int>(onboardingObjectNum[0]).first(9), false, 4}},
      {1, {std::span<const int>(onboardingObjectNum[1]).first(5)}},
      {2, {std::span<const int>(onboardingObjectNum[2]).first(1)}},
      {3, {std::span<const int>(onboardingObjectNum[3]).first(22), true}},
      {4, {std::span<const int>(onboardingObjectNum[4]).first(1)}},
      {5, {std::span<const int>(onboardingObjectNum[5]).first(1)}},
      {6, {std::span<const int>(onboardingObjectNum[6]).first(4), false, 1, &OnBoarding::level11OnboardinginCity7}},
      {8, {std::span<const int>(onboardingObjectNum[7]).first(31), true}},
      {9, {std::span<const int>(onboardingObjectNum[8]).first(15), true}},
      {10, {std::span<const int>(city11OnboardingObjectNum), true}},
      {11, {std::span<const int>(city12OnboardingObjectNum), true}},
      {12, {std::span<const int>(city13OnboardingObjectNum), true}},
  };
  auto found = lists.find(street);
  if (found == lists.end()) return;
  const std::vector<int> list(found->second.steps.begin(), found->second.steps.end());
  const bool allActive = found->second.allActive;
  const int singles = found->second.singles;
  const auto groupFirst = found->second.groupFirst;
  for (int index = 0; index < static_cast<int>(list.size()); ++index) {
    GameObject* entry = MadeStepObject(list[static_cast<size_t>(index)]);
    if (index == 0 || allActive) {
      if (entry && entry->activeSelf()) {
        RefreshText(entry);
        // Within this branch the return is taken only for the first entry. On a street with
        // allActive the walk goes on after later hits, because several messages can be shown
        // together.
        if (index == 0 || !allActive) return;
      }
      continue;
    }
    // Looked at before each entry after the first, so on street 6 the level 11 group is preferred
    // to the groups 0, 11 and 15 from the list.
    if (groupFirst && RefreshFirstActiveChild((this->*groupFirst).get())) return;
    if (index < singles) {
      if (entry && entry->activeSelf()) {
        RefreshText(entry);
        return;
      }
    } else if (RefreshFirstActiveChild(entry)) {
      return;
    }
  }
}

// Does nothing in the Super Chef mode. The pan's number is stored before the step is shown, so it
// is already in place for anything that runs while the step is being set up.
void OnBoarding::DisplayBurntSauceTutorial(int id) {
  if (Global::isSuperChefGameMode) return;
  fryingPanID = id;
  DisplayInGameOnBoarding(InGameBoardingIDs::sauceBurnedMsg);
}

// Ties the names used in delayed calls and by the overlay buttons to methods. The string is the
// key, so it has to match its callers letter for letter: Invoke("ToggleGirlAnimation", 0.2f)
// depends on the first entry, and renaming a method means changing the string and its callers
// together. Awake runs this for each tutorial object, a duplicate included, so registering must
// stay repeatable.
void RegisterOnBoardingMethods() {
  using engine::MethodRegistry;
  MethodRegistry::Register<OnBoarding>("ToggleGirlAnimation", &OnBoarding::ToggleGirlAnimation);
  MethodRegistry::Register<OnBoarding>("EnableCookbookIcon", &OnBoarding::EnableCookbookIcon);
  // The overlay buttons of the event and festival steps.
  MethodRegistry::Register<OnBoarding>("TappedOnPelbinEventButtonForOnBoarding",
                                       &OnBoarding::TappedOnPelbinEventButtonForOnBoarding);
  MethodRegistry::Register<OnBoarding>("TappedOnPelbinEventNoBurnButtonForOnBoarding",
                                       &OnBoarding::TappedOnPelbinEventNoBurnButtonForOnBoarding);
  MethodRegistry::Register<OnBoarding>("TappedOnPelbinEventevelToPlayButtonForOnBoarding",
                                       &OnBoarding::TappedOnPelbinEventevelToPlayButtonForOnBoarding);
  MethodRegistry::Register<OnBoarding>("TappedOnSuperChefButtonForOnBoarding",
                                       &OnBoarding::TappedOnSuperChefButtonForOnBoarding);
  MethodRegistry::Register<OnBoarding>("TappedOnSuperChefNoBurnButtonForOnBoarding",
                                       &OnBoarding::TappedOnSuperChefNoBurnButtonForOnBoarding);
  MethodRegistry::Register<OnBoarding>("TappedOnSuperChefTicketPressForOnBoarding",
                                       &OnBoarding::TappedOnSuperChefTicketPressForOnBoarding);
  MethodRegistry::Register<OnBoarding>("TappedOnStreakEventForOnBoarding",
                                       &OnBoarding::TappedOnStreakEventForOnBoarding);
  MethodRegistry::Register<OnBoarding>("TappedOnRaceEventForOnBoarding", &OnBoarding::TappedOnRaceEventForOnBoarding);
  MethodRegistry::Register<OnBoarding>("TappedOnRidoveForOnBoarding", &OnBoarding::TappedOnRidoveForOnBoarding);
  MethodRegistry::Register<OnBoarding>("TappedOnXsollaHudIconFtue", &OnBoarding::TappedOnXsollaHudIconFtue);
  MethodRegistry::Register<OnBoarding>("TappedOnXsollaPackIconFtue", &OnBoarding::TappedOnXsollaPackIconFtue);
  MethodRegistry::Register<OnBoarding>("TappedOnCollectHeartBlackScreen", &OnBoarding::TappedOnCollectHeartBlackScreen);
  MethodRegistry::Register<OnBoarding>("TappedOnNoBurnBlackScreen", &OnBoarding::TappedOnNoBurnBlackScreen);
  MethodRegistry::Register<OnBoarding>("TappedOnWelcomeRuvaneBlackScreen",
                                       &OnBoarding::TappedOnWelcomeRuvaneBlackScreen);
  MethodRegistry::Register<OnBoarding>("TappedOnGoldenKeyBlackScreen", &OnBoarding::TappedOnGoldenKeyBlackScreen);
  MethodRegistry::Register<OnBoarding>("TappedOnGoldenKeyPurchaseBtn", &OnBoarding::TappedOnGoldenKeyPurchaseBtn);
  MethodRegistry::Register<OnBoarding>("OpenGoldenKeyDuringOnboarding", &OnBoarding::OpenGoldenKeyDuringOnboarding);
  MethodRegistry::Register<OnBoarding>("TappedOnPlayBtn", &OnBoarding::TappedOnPlayBtn);
  MethodRegistry::Register<OnBoarding>("TappedOnFestivalBeginsBlackScreen",
                                       &OnBoarding::TappedOnFestivalBeginsBlackScreen);
  MethodRegistry::Register<OnBoarding>("TappedOnCompleteAllLevelBlackScreen",
                                       &OnBoarding::TappedOnCompleteAllLevelBlackScreen);
  MethodRegistry::Register<OnBoarding>("TappedOnEarnKeyRewardsBlackScreen",
                                       &OnBoarding::TappedOnEarnKeyRewardsBlackScreen);
  MethodRegistry::Register<OnBoarding>("TappedOnRewardToGetStartedBlackScreen",
                                       &OnBoarding::TappedOnRewardToGetStartedBlackScreen);
  MethodRegistry::Register<OnBoarding>("TappedOnLevelFailedBlackScreen", &OnBoarding::TappedOnLevelFailedBlackScreen);
}
