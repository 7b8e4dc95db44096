// The order on show over a customer who has reached the counter: the callout
// background's grow-in and bounce, the order put up with its first-order
// tutorial steps, the juke-box notes and the shake of a wrong delivery.

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystemLinks.h"
#include "app/sound/SoundManager.h"
#include "contracts/Appliances.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Shortcuts.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/extras/CustomerExtras.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "state/global/Global.h"

namespace {

// The grow-in of the callout background: scale units per step, and the wait
// between steps (seconds of game clock; at least one frame).
constexpr float kGrowStep = 0.3f;
// The wait is measured on the game clock, so it also sets the pace at which ScaleItemBG looks
// again whether the background still exists.
constexpr float kGrowWait = 0.01f;
// The bounce: how far the background shrinks, how fast (scale units per
// frame, on purpose not scaled by the frame's time), and the pause after it.
constexpr float kBounceShrink = 0.2f;
// The shrink moves x and y together, a distance of about 0.28 for 0.2 on each axis, so at 0.2 per
// frame the way down takes two frames and the way back two more.
constexpr float kBounceSpeed = 0.2f;
constexpr float kBouncePause = 0.025f;
// A first-order tutorial step appears this long after the order.
constexpr float kTutorialMessageDelay = 1.0f;
// How long JukeBox() keeps the notes and the special callout up before it hides them again.
constexpr float kJukeBoxSeconds = 1.1f;
// The wrong-delivery shake: amplitude per axis and duration.
constexpr float kWiggleStrength = 0.1f;
// Every part shaken for one wrong delivery uses this same length, so they start and stop together.
constexpr float kWiggleSeconds = 0.5f;

using Flag = contracts::OnBoardingOrderFlag;
using Kitchen = contracts::StreetKitchenId;

// Which kitchen's dust bin a first-order step shuts.
enum class DustBin { None, PastaOrPizza, Kitchen };
// Which clock a step records as its start.
enum class StepClock { None, RecordSpawnTime, GameClock };

// One row of the street table. A row applies when the first ordered item matches, its flag is not
// yet set and its level fits. A new row also needs an entry with the same index in MessageOf, or
// the customer's clock is held and no message follows.
struct OrderStep {
  int firstItem;
  bool (*done)();  // the saved flag that tells the step was already shown
  int level;       // the street level it belongs to; 0 for any
  // Empty when HoldForTutorial has no order flag to set. For item 4 the flag is set later instead,
  // in ShowFirstOrderMessage, when the message itself appears.
  std::optional<Flag> flag;
  StepClock clock;
  // Equals firstItem in every row but two: item 4 uses index 1 and item 7 uses index 2. The two
  // numbers are therefore not interchangeable.
  int index;  // ShowOnBoardingMsg's index
  // PastaOrPizza picks the bin from the street being played and ignores the row's kitchen; Kitchen
  // shuts the bin of the kitchen named in the row.
  DustBin bin;
  Kitchen kitchen;  // for DustBin::Kitchen
};

// The streets' first-order tutorial steps, tested in this order; at most one
// matches a first item.
const std::vector<OrderStep>& StreetSteps() {
  using C = StepClock;
  using B = DustBin;
  // Built once, on the first call. The rows hold function pointers and not saved values, so a flag
  // set during play counts at the next order. Items 216 and 217 share one flag, as do 675 and 676,
  // so finishing either lesson closes both rows.
  static const std::vector<OrderStep> steps{
      {0, &Global::isPastaOnBoardingDone, 0, Flag::orderedPastaFirstTime, C::RecordSpawnTime, 0, B::PastaOrPizza,
       Kitchen::KitchenManager},
      {4, &Global::isCoffeeOnBoardingDone, 0, std::nullopt, C::RecordSpawnTime, 1, B::PastaOrPizza,
       Kitchen::KitchenManager},
      {7, &Global::isGarlicBreadOnBoardingDone, 0, Flag::orderedGarlicBreadFirstTime, C::RecordSpawnTime, 2,
       B::PastaOrPizza, Kitchen::KitchenManager},
      {66, &Global::isBakerFirstOrderOnBoardingDone, 0, Flag::orderedSquareCake, C::RecordSpawnTime, 66, B::Kitchen,
       Kitchen::BakeryKitchenManager},
      {67, &Global::isBakerGlazeButterCakeOnBoardingDone, 0, Flag::orderedGlazedSquareCake, C::RecordSpawnTime, 67,
       B::Kitchen, Kitchen::BakeryKitchenManager},
      {12, &Global::isPizzaFirstOrderOnBoardingDone, 0, Flag::pizzaOrderedFirstTime, C::None, 12, B::Kitchen,
       Kitchen::PizzaKitchenManager},
      {13, &Global::isPizzaBakeWithOliveOnBoardingDone, 0, Flag::pizzaBakeWithOliveTutorial, C::None, 13, B::Kitchen,
       Kitchen::PizzaKitchenManager},
      {217, &Global::isMashPotatoOnBoardingDone, 0, Flag::orderedMashPotatoFirstTime, C::RecordSpawnTime, 217,
       B::Kitchen, Kitchen::BBQKitchenManager},
      {216, &Global::isMashPotatoOnBoardingDone, 0, Flag::orderedPorkChopsFirstTime, C::RecordSpawnTime, 216,
       B::Kitchen, Kitchen::BBQKitchenManager},
      {232, &Global::isMacNCheeseOnBoardingDone, 0, Flag::orderedMacCheeseFirstTime, C::RecordSpawnTime, 232,
       B::Kitchen, Kitchen::BBQKitchenManager},
      {231, &Global::isCornDogOnBoardingDone, 0, Flag::orderedCornDogFirstTime, C::RecordSpawnTime, 231, B::Kitchen,
       Kitchen::BBQKitchenManager},
      {272, &Global::isLevel_1_OnboardingInWaffleStreetDone, 0, std::nullopt, C::RecordSpawnTime, 272, B::Kitchen,
       Kitchen::WaffleKitchenManager},
      {312, &Global::isLevel_25_OnboardingInWaffleStreetDone, 0, std::nullopt, C::RecordSpawnTime, 312, B::Kitchen,
       Kitchen::WaffleKitchenManager},
      {360, &Global::isLevel_15_OnboardingInWaffleStreetDone, 0, std::nullopt, C::RecordSpawnTime, 360, B::Kitchen,
       Kitchen::WaffleKitchenManager},
      {372, &Global::IsLevel1_IceCreamStreetOnboardinDone, 0, std::nullopt, C::RecordSpawnTime, 372, B::Kitchen,
       Kitchen::IcecreamKitchenManager},
      {480, &Global::Islevel_1_BubbleteaOnboardingDone, 0, std::nullopt, C::RecordSpawnTime, 480, B::Kitchen,
       Kitchen::BubbleTeaKitchenManager},
      {531, &Global::Islevel_1_FishAndOnboardingDone, 1, std::nullopt, C::RecordSpawnTime, 531, B::Kitchen,
       Kitchen::FishAndChipsKitchenManager},
      {567, &Global::TeachBratwurstDone, 1, std::nullopt, C::RecordSpawnTime, 567, B::Kitchen,
       Kitchen::AlpineKitchenManager},
      {550, &Global::TeachRostiDone, 12, std::nullopt, C::RecordSpawnTime, 550, B::Kitchen,
       Kitchen::AlpineKitchenManager},
      {650, &Global::IsSpaceStreetGamePlayBoardingDone, 1, std::nullopt, C::RecordSpawnTime, 650, B::Kitchen,
       Kitchen::SpaceStreetKitchenManager},
      {676, &Global::isRamenStreetLevel1OnBoardingDone, 0, Flag::orderedMashPotatoFirstTime, C::RecordSpawnTime, 676,
       B::Kitchen, Kitchen::RamenStreetKitchenManager},
      {675, &Global::isRamenStreetLevel1OnBoardingDone, 0, Flag::orderedPorkChopsFirstTime, C::RecordSpawnTime, 675,
       B::Kitchen, Kitchen::RamenStreetKitchenManager},
      {691, &Global::isRamenStreetLevel11OnBoardingDone, 0, Flag::orderedMacCheeseFirstTime, C::RecordSpawnTime, 691,
       B::Kitchen, Kitchen::RamenStreetKitchenManager},
      {690, &Global::isRamenStreetLevel27OnBoardingDone, 0, Flag::orderedCornDogFirstTime, C::RecordSpawnTime, 690,
       B::Kitchen, Kitchen::RamenStreetKitchenManager},
      {705, &Global::isTacoStreetLevel1TacoOnBoardingDone, 0, std::nullopt, C::RecordSpawnTime, 705, B::Kitchen,
       Kitchen::TacoKitchenManager},
      {724, &Global::isTacoStreetLevel1ChipsOnBoardingDone, 0, std::nullopt, C::RecordSpawnTime, 724, B::Kitchen,
       Kitchen::TacoKitchenManager},
      {708, &Global::isTacoStreetLevel14MexicanRiceOnBoardingDone, 0, std::nullopt, C::RecordSpawnTime, 708, B::Kitchen,
       Kitchen::TacoKitchenManager},
      {714, &Global::tacoLevel7OnBoardingDone, 0, std::nullopt, C::RecordSpawnTime, 714, B::Kitchen,
       Kitchen::TacoKitchenManager},
      {727, &Global::tacoLevel18OnBoardingDone, 0, std::nullopt, C::RecordSpawnTime, 727, B::Kitchen,
       Kitchen::TacoKitchenManager},
      {729, &Global::TandoorStreetNaanOnboardingDone, 0, std::nullopt, C::GameClock, 729, B::Kitchen,
       Kitchen::TandoorKitchenManager},
      {737, &Global::TandoorStreetTandoorOnboardingDone, 0, std::nullopt, C::GameClock, 737, B::Kitchen,
       Kitchen::TandoorKitchenManager},
      {752, &Global::BrazilStreetLv1OnboardingDone, 0, std::nullopt, C::GameClock, 752, B::Kitchen,
       Kitchen::BrazilKitchenManager},
      {753, &Global::BrazilStreetLv3OnboardingDone, 0, std::nullopt, C::GameClock, 753, B::Kitchen,
       Kitchen::BrazilKitchenManager},
      {767, &Global::BrazilStreetLv13OnboardingDone, 0, std::nullopt, C::GameClock, 767, B::Kitchen,
       Kitchen::BrazilKitchenManager},
      {771, &Global::PopcornStreetLv1OnboardingDone, 0, std::nullopt, C::GameClock, 771, B::Kitchen,
       Kitchen::PopcornKitchenManager},
      {834, &Global::PopcornStreetLv15OnboardingDone, 0, std::nullopt, C::GameClock, 834, B::Kitchen,
       Kitchen::PopcornKitchenManager},
      {843, &Global::PopcornStreetLv18OnboardingDone, 0, std::nullopt, C::GameClock, 843, B::Kitchen,
       Kitchen::PopcornKitchenManager},
      {974, &Global::Islevel_1_DonutOnboardingDone, 1, std::nullopt, C::GameClock, 974, B::Kitchen,
       Kitchen::DonutStreetKitchenManager},
      {978, &Global::Islevel_3_DonutOnboardingDone, 3, std::nullopt, C::GameClock, 978, B::Kitchen,
       Kitchen::DonutStreetKitchenManager},
      {989, &Global::Islevel_13_DonutOnboardingDone, 13, std::nullopt, C::GameClock, 989, B::Kitchen,
       Kitchen::DonutStreetKitchenManager},
  };
  return steps;
}

// The festival kitchen's first-order steps: shown unless their flag is set or
// the festival's saved progress already counts enough kitchen tutorials.
struct FestivalStep {
  // Unlike a street step, a festival step can be closed without being played, which is why the row
  // carries a setter beside the getter.
  int firstItem;
  bool (*done)();
  // The type is taken from one of the setters, so every setter put in the table must have that
  // same signature.
  decltype(&Global::set_CaribbeanLv1OnboardingDone) set_done;
  // The step is skipped once the festival's count of completed kitchen tutorials reaches this
  // number. For item 20 it is 3: a count of 2 still shows the step, a count of 3 does not.
  int enoughTutorials;
  int index;
};

const std::vector<FestivalStep>& FestivalSteps() {
  // Indexes 0, 1 and 12 also occur in the street table. They do not clash, because MessageOf keeps
  // a separate name for the festival and ShowFirstOrderMessage picks by street.
  static const std::vector<FestivalStep> steps{
      {0, &Global::CaribbeanLv1OnboardingDone, &Global::set_CaribbeanLv1OnboardingDone, 1, 0},
      {1, &Global::CaribbeanLv2OnboardingDone, &Global::set_CaribbeanLv2OnboardingDone, 2, 1},
      {12, &Global::CaribbeanLv1RiceOnboardingDone, &Global::set_CaribbeanLv1RiceOnboardingDone, 1, 12},
      {20, &Global::CaribbeanLv3OnboardingDone, &Global::set_CaribbeanLv3OnboardingDone, 3, 20},
      {19, &Global::CaribbeanLv5OnboardingDone, &Global::set_CaribbeanLv5OnboardingDone, 4, 19},
  };
  return steps;
}

// The kitchen that resets a street's callout scales; none on streets without one.
std::optional<Kitchen> KitchenOfStreet(int street) {
  // The position in this array is the street number, 0 to 20, so entries must stay in street order
  // and a new street goes at the end.
  static const Kitchen byStreet[] = {
      Kitchen::KitchenManager,
      Kitchen::PizzaKitchenManager,
      Kitchen::MaxiconKitchenManager,
      Kitchen::BakeryKitchenManager,
      Kitchen::SandwichKitchenManager,
      Kitchen::AsianKitchenManager,
      Kitchen::BBQKitchenManager,
      Kitchen::BreakfastKitchenManager,
      Kitchen::WaffleKitchenManager,
      Kitchen::IcecreamKitchenManager,
      Kitchen::BubbleTeaKitchenManager,
      Kitchen::FishAndChipsKitchenManager,
      Kitchen::AlpineKitchenManager,
      Kitchen::TapasKitchenManager,
      Kitchen::SpaceStreetKitchenManager,
      Kitchen::RamenStreetKitchenManager,
      Kitchen::TacoKitchenManager,
      Kitchen::TandoorKitchenManager,
      Kitchen::BrazilKitchenManager,
      Kitchen::PopcornKitchenManager,
      Kitchen::DonutStreetKitchenManager,
  };
  // Street 20 gives the last entry, DonutStreetKitchenManager. Street 21 is past the array and
  // falls through to the festival test below.
  if (street >= 0 && street < static_cast<int>(std::size(byStreet))) return byStreet[street];
  // Any street above the last normal one counts as the festival. A normal street without an entry
  // gets no kitchen, and EnableItemOrdered then leaves the callout scales alone.
  if (street > MoveCustomer::kLastNormalStreet) return Kitchen::RVFCaribbeanKitchenManager;
  return std::nullopt;
}

// The step a delayed first-order message shows on streets 0 to 23 and on the
// festival street; empty for none.
struct StepNames {
  // The key is the step's index and not the ordered item, so coffee, item 4, is found under 1.
  int index;
  const char* street;
  const char* festival;
};

// Looks the index up by a plain scan and returns a pointer into a static table, which stays valid
// for the whole run. An unknown index gives null, and the caller then shows nothing.
const StepNames* MessageOf(int index) {
  static const StepNames names[] = {
      {0, "firstCustomerCameMsg", "caribbeanLv1TimeToOxtail"},
      {1, "customerWantsCoffeeMsg", "caribbeanLv2CustomerOrderedMannishWater"},
      {2, "makeGarlicBreadMsg", ""},
      {12, "roundPizzatapOnTheBaseMsg", "caribbeanLv3RiceIntro"},
      {13, "tomatoSaucePizzaBaseSelectMsg", ""},
      {19, "", "caribbeanLv5BarbieChickenFryerAvailable"},
      {20, "", "caribbeanLv5FishOvenReady"},
      {66, "TapOnSquareBaseCake", ""},
      {67, "CanAddGlazeOnCake", ""},
      {216, "timeToBBQ", ""},
      {217, "customerOrderMashPotato", ""},
      {231, "cornDogFryerAvailable", ""},
      {232, "macNCheeseOvenReady", ""},
      {272, "FirstCustomerInWaffleStreet", ""},
      {312, "TapOnIceCreamAgain", ""},
      {360, "TapOnIceCream_Level15", ""},
      {372, "WelcomeToTheFloatingIslands", ""},
      {480, "LetsmakeBubbleTea", ""},
      {531, "FirstCustomerFishAndChips", ""},
      {550, "YouHaveUnlockedRosti", ""},
      {567, "HelloWillTeachHowToMakeBratwurst", ""},
      {650, "tapOnStarSteak", ""},
      {675, "ramenIntro", ""},
      {676, "ramenStreetFirstCusmtomer", ""},
      {690, "takoyakiIntro", ""},
      {691, "gyozaPanIntro", ""},
      {705, "LetsStartCookingTaco", ""},
      {708, "LetsCookSomeMexicanRice", ""},
      {714, "customerOrderedBowlTaco", ""},
      {724, "LetsMakeSomeChips", ""},
      {727, "customerEmpanadaIntro", ""},
      {729, "DragNanDough", ""},
      {737, "DragTandoorSkewer", ""},
      {752, "brazilStreetLv1FirstCustomer", ""},
      {753, "brazilStreetLv3FirstCustomer", ""},
      {767, "brazilStreetLv13FirstCustomer", ""},
      {771, "popcornLv1FirstCustomer", ""},
      {834, "popcornLv15FirstCustomerAddOnChocolate", ""},
      {843, "popcornDragMentheIceCreamToCustomer", ""},
      {974, "donutLv1FirstCustomer", ""},
      {978, "donutLv3FirstCustomer", ""},
      {989, "donutTapOnDonutHolesMachine", ""},
  };
  for (const StepNames& n : names)
    if (n.index == index) return &n;
  return nullptr;
}

// A lesson shuts the bin while it runs, and only its end opens the bin
// again: without a tutorial in the build nothing would, and a player with a
// burnt sauce could not go on.
void ShutDustBin(Kitchen kitchen) {
  // Nothing is shut in a build without the tutorial, for the reason given above; this test must
  // stay ahead of the rest.
  if (!contracts::Get<contracts::Tutorial>().Exists()) return;
  engine::GameObject* bin = contracts::Get<contracts::StreetKitchen>().dustbin(kitchen);
  if (!engine::IsAlive(bin)) return;
  // Only the box collider is switched off. The bin object stays active, so it is still in the
  // scene while the lesson runs.
  if (auto* collider = bin->GetComponent<engine::BoxCollider>()) collider->set_enabled(false);
}

// Compares exactly, without a tolerance. That works because the callers step with MoveTowards,
// which lands on the target itself once the rest of the way is shorter than a step; a scale eased
// in some other way might never compare equal.
bool ScaleEquals(engine::Vector3 a, engine::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Works on its own copy, so the caller's text is unchanged. The lambda takes an unsigned char
// because std::tolower is undefined for negative values, which a plain char may hold.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Accepts a null or destroyed transform and does nothing then, so callers only have to guard the
// pointers they go through to reach it.
void Shake(engine::Transform* t) {
  if (engine::IsAlive(t))
    engine::DOShakePosition(t, kWiggleSeconds, engine::Vector3{kWiggleStrength, kWiggleStrength, kWiggleStrength});
}

// The demo teaches the pasta with its first dish only: its pasta lesson saves
// nothing until the coffee after it is served, so without this a pasta order
// of the demo before that would start the whole lesson again. A pasta served
// in the level means the lesson has run.
bool DemoPastaLessonTaught(const OrderStep& step) {
  return step.firstItem == 0 && Global::OpenDemoLevel() && Global::noOfPastaServedInALevel > 0;
}

// The delayed first-order message of ShowOnBoardingMsg, once its wait is over.
void ShowFirstOrderMessage(int onBoardingIndex) {
  // Runs a second after the order was held. By then a lesson may have been finished or another
  // step shown, so several cases below read the saved state again instead of relying on the test
  // made at the order.
  const StepNames* names = MessageOf(onBoardingIndex);
  if (!names) return;
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  auto show = [&](std::string_view step) {
    // A name that Parse does not know gives no id, and nothing is displayed.
    if (std::optional<InGameBoardingIDs> id = InGameBoarding::Parse(step)) tutorial.DisplayInGameOnBoarding(*id);
  };
  // The festival leaves before the switch, because its indexes overlap the street ones. Index 1
  // there shows the festival's own step and must not set the coffee flag or start the beverages.
  if (Global::cityID > MoveCustomer::kLastNormalStreet) {
    show(names->festival);
    return;
  }
  // Only the indexes that need something beyond showing their street name have a case of their
  // own.
  switch (onBoardingIndex) {
    case 0:
      if (!Global::isPastaOnBoardingDone()) show(names->street);
      break;
    case 1:
      // The street table has no flag for this step, so this is where the coffee order is recorded,
      // one second after the order and before its message is shown.
      tutorial.SetOrderFlag(Flag::orderedCoffeeFirstTime);
      show(names->street);
      contracts::Get<contracts::Beverages>().StartNow(0);
      break;
    case 12:
      // The wording depends on the step shown last: after the one about a pizza made in advance,
      // the text for a further customer is used instead of the general pizza text.
      if (tutorial.previousBoardingID() == InGameBoardingIDs::pizzaInAdvancePlaceItOnTheTableTopMsg) {
        show("pizzaInAdvanceAnotherCustomerMsg");
      } else {
        show(names->street);
      }
      break;
    case 550:
      if (!Global::TeachRostiDone()) show(names->street);
      break;
    case 567:
      if (!Global::TeachBratwurstDone()) show(names->street);
      break;
    case 650:
      if (!Global::IsSpaceStreetGamePlayBoardingDone()) show(names->street);
      break;
    default:
      show(names->street);
      break;
  }
}

}  // namespace

// --- Grow-in and bounce -------------------------------------------------------------------

engine::Routine MoveCustomer::ScaleItemBG() {
  // Without a background the chain stops here: no bounce follows, and as the bounce is what calls
  // EnableItemOrdered in this file, this routine does not put the order up.
  if (!itemBG) co_return;
  // Starts from nothing each time, so a callout that was hidden and is shown again grows in anew.
  itemBG->transform()->set_localScale(engine::Vector3::zero());
  while (true) {
    co_yield engine::WaitForSeconds(kGrowWait);
    // The background can go away during any wait, so it is tested again after each one and its
    // transform is fetched afresh rather than kept across the wait.
    if (!itemBG) co_return;
    engine::Transform* bg = itemBG->transform();
    // The step is a distance through all three axes. With a full scale of (1, 1, 1) the way from
    // zero is about 1.73, so it takes six steps of 0.3, the last one shorter.
    bg->set_localScale(engine::Vector3::MoveTowards(bg->localScale(), itemBGScale, kGrowStep));
    // The bounce may start only at the full scale, since it takes the scale it finds as the one to
    // return to.
    if (ScaleEquals(bg->localScale(), itemBGScale)) {
      BouncyEffect();
      co_return;
    }
  }
}

// Runs as a routine of its own, so ScaleItemBG can end while the bounce goes on over the next
// frames.
void MoveCustomer::BouncyEffect() { StartCoroutine(BounceRoutine()); }

engine::Routine MoveCustomer::BounceRoutine() {
  // The progress is kept in members, not locals: scaleDown and scaleUp tell the direction, count
  // the finished halves and run whether to go on. A second bounce started before this one ends
  // would reset them under it.
  if (!itemBG) co_return;
  const engine::Vector3 s = itemBG->transform()->localScale();
  run = true;
  scaleDown = true;
  scaleUp = false;
  // Only x and y shrink. A scale of (1, 1, 1) goes to (0.8, 0.8, 1) and back to (1, 1, 1).
  scaleDownTarget = {s.x - kBounceShrink, s.y - kBounceShrink, s.z};
  scaleUpTarget = s;
  speed = kBounceSpeed;
  count = 0;
  co_yield engine::WaitForEndOfFrame{};
  while (true) {
    if (!itemBG) co_return;
    engine::Transform* bg = itemBG->transform();
    if (scaleDown) {
      bg->set_localScale(engine::Vector3::MoveTowards(bg->localScale(), scaleDownTarget, speed));
      // Reaching the small scale turns the direction round. The way back begins on the next frame,
      // because the other branch is not entered in this pass.
      if (ScaleEquals(bg->localScale(), scaleDownTarget)) {
        scaleDown = false;
        scaleUp = true;
        ++count;
      }
    } else if (scaleUp) {
      bg->set_localScale(engine::Vector3::MoveTowards(bg->localScale(), scaleUpTarget, speed));
      if (ScaleEquals(bg->localScale(), scaleUpTarget)) {
        scaleUp = false;
        scaleDown = true;
        ++count;
      }
    }
    // Two finished halves, one down and one up, make the whole bounce.
    if (count == 2) {
      run = false;
      scaleDown = false;
      scaleUp = false;
      co_yield engine::WaitForSeconds(kBouncePause);
      // Walk() hides the parent of the bar and Stand() hides it for an empty order. It comes back
      // only here, so the patience bar appears after the callout has settled.
      if (waitingBar && waitingBar->parent()) waitingBar->parent()->gameObject()->SetActive(true);
      // The ordered items come last, on a background that is already at its full size.
      EnableItemOrdered();
      co_return;
    }
    // If run is cleared while the routine waits, the bounce ends after its next step, without
    // showing the bar or the order.
    if (!run) co_return;
    co_yield engine::WaitForEndOfFrame{};
  }
}

// --- The order put up ---------------------------------------------------------------------

void MoveCustomer::EnableItemOrdered() {
  engine::Transform* self = transform();
  // The children below this index are the character's own parts; those from it on are order
  // callouts. DestroyCallouts() in the walk file draws the same line.
  const int firstCallout = CustomerHandler::customerDefaultChildCount;
  // An undecided festival customer does not get its callouts shown here. They are collected and
  // handed to the reveal routine instead.
  const bool festivalIndecisive = Global::cityID > kLastNormalStreet && setIndecisiveCustomer;
  if (self->childCount() > firstCallout) {
    // Played before the loop, so an order of several items makes the sound once.
    if (SoundManager* sounds = SoundManager::instance()) sounds->PlaySFX(SoundState::SFX_ORDER_POP, false);
    // Streets without an entry skip the reset. The taco street resets the scales of all customers,
    // the others only that of this customer.
    if (std::optional<Kitchen> kitchen = KitchenOfStreet(Global::cityID))
      contracts::Get<contracts::StreetKitchen>().ResetCustomerOrderScale(
          *kitchen, *kitchen == Kitchen::TacoKitchenManager ? contracts::StreetKitchen::kAllCustomers : customerNumber);
    // Goes from the last child to the first, so indecisiveCustomerOrderArray holds the callouts in
    // reverse child order.
    for (int i = self->childCount() - 1; i >= firstCallout; --i) {
      engine::GameObject* callout = self->GetChild(i)->gameObject();
      if (festivalIndecisive) {
        indecisiveCustomerOrderArray.emplace_back(callout);
      } else {
        callout->SetActive(true);
      }
      // The checks read only the first ordered item, so an order of several
      // callouts runs them once per callout, as the game does.
      OrderTutorialChecks();
    }
  }
  // Started after the loop, so that the array is already filled when the reveal runs.
  if (festivalIndecisive) StartCoroutine(CustomerExtras::RevealIndecisiveOrder(*this));
}

// Holds the game at once and lets the message follow. The timer is disabled here, a second before
// the text appears, and the per-frame step stops draining patience for as long as it stays so.
void MoveCustomer::HoldForTutorial(std::optional<contracts::OnBoardingOrderFlag> flag, float clock, bool setClock,
                                   int index) {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  tutorial.set_disableTimer(true);
  tutorial.set_onBoardingPlaying(true);
  if (flag) tutorial.SetOrderFlag(*flag);
  // Steps without a clock leave the earlier start time in place; the clock argument is then
  // ignored.
  if (setClock) tutorial.set_timeBeforeOnBoarding(clock);
  StartCoroutine(ShowOnBoardingMsg(index));
}

// Decides by the first item only, and by the first row that fits. A customer without a record or
// with an empty item list triggers nothing.
void MoveCustomer::OrderTutorialChecks() {
  const CustomerDetail* record = Record();
  if (!record || !record->itemID || record->itemID->empty()) return;
  const int first = record->itemID->front();
  const int street = Global::cityID;

  // The event has its own two steps and does not use the street table. They are judged by the
  // event's own flags, even though they reuse the indexes 66 and 67.
  if (!Global::isSuperChefGameMode && Global::isPelbinEventGameMode && street <= kLastNormalStreet) {
    const bool squareCake = first == 66 && !Global::isPelbinFirstOrderOnBoardingDone();
    // The glazed cake is item 72 in the event but item 67 in the street table. Both lead to index
    // 67 and so to the same message.
    const bool glazedCake = first == 72 && !Global::isPelbinSecondOrderOnBoardingDone();
    if (squareCake || glazedCake) {
      HoldForTutorial(squareCake ? Flag::orderedSquareCake : Flag::orderedGlazedSquareCake, record->spawnTime, true,
                      squareCake ? 66 : 67);
      ShutDustBin(Kitchen::BakeryKitchenManager);
      set_customerMood(CustomerMoods::NORMAL);
    }
  }
  // The street and festival steps belong to normal play. Without this return, an event order of
  // item 66 could also match its row in the street table.
  if (Global::isSuperChefGameMode || Global::isPelbinEventGameMode) return;

  if (street <= kLastNormalStreet) {
    for (const OrderStep& step : StreetSteps()) {
      if (step.firstItem != first || step.done()) continue;
      // Level 0 in a row fits any level. The row for item 550 has level 12, so an order of it on
      // level 11 shows no lesson.
      if (step.level != 0 && Global::levelNumber != step.level) continue;
      if (DemoPastaLessonTaught(step)) continue;
      // These two items leave a mark of their own beside the order flag. It is set before the
      // hold, so it is already in place when the message appears.
      if (step.firstItem == 12) Global::pizzaFirstOrder = true;
      if (step.firstItem == 724) Global::set_tacoSecondCustomerCame(true);
      // Most rows count from the customer's recorded spawn time, the later streets from the
      // present moment. For StepClock::None a value is still chosen here but not stored.
      const float clock = step.clock == StepClock::GameClock ? engine::Time::time() : record->spawnTime;
      HoldForTutorial(step.flag, clock, step.clock != StepClock::None, step.index);
      if (step.bin == DustBin::Kitchen) {
        ShutDustBin(step.kitchen);
      } else if (step.bin == DustBin::PastaOrPizza) {
        // A pasta, coffee or garlic bread order shuts a bin only on these two streets. On any
        // other street the lesson runs with the bin left open.
        if (street == kPastaStreet) ShutDustBin(Kitchen::KitchenManager);
        if (street == kPizzaStreet) ShutDustBin(Kitchen::PizzaKitchenManager);
      }
      set_customerMood(CustomerMoods::NORMAL);
      // At most one lesson is held per call. Going on would risk a second message and a second
      // start time for the same order.
      break;
    }
    return;
  }

  for (const FestivalStep& step : FestivalSteps()) {
    if (step.firstItem != first) continue;
    contracts::Festival& festival = contracts::Get<contracts::Festival>();
    const int completed = festival.CompletedKitchenOnboarding();
    // Either sign is enough: the flag, or the festival's count. If only the count says so, the
    // flag is set now, so that later orders are settled by the flag. With a count of 4, item 19 is
    // closed without a message.
    if (step.done() || completed >= step.enoughTutorials) {
      step.set_done(true);
    } else {
      // Festival steps set no order flag and always start from the present game time.
      HoldForTutorial(std::nullopt, engine::Time::time(), true, step.index);
      ShutDustBin(Kitchen::RVFCaribbeanKitchenManager);
      set_customerMood(CustomerMoods::NORMAL);
    }
    break;
  }
}

engine::Routine MoveCustomer::ShowOnBoardingMsg(int onBoardingIndex) {
  // The timer is already disabled during this wait, so the customer loses no patience before the
  // message is up.
  co_yield engine::WaitForSeconds(kTutorialMessageDelay);
  ShowFirstOrderMessage(onBoardingIndex);
}

engine::Routine MoveCustomer::JukeBox() {
  // Started from PatienceTick for a standing customer while the booster is on. Either object may
  // be absent, and each is tested again after the wait because it may have gone in the meantime.
  if (jukeBoxObj) jukeBoxObj->SetActive(true);
  if (specialCallOut) specialCallOut->SetActive(true);
  co_yield engine::WaitForSeconds(kJukeBoxSeconds);
  if (jukeBoxObj) jukeBoxObj->SetActive(false);
  if (specialCallOut) specialCallOut->SetActive(false);
}

// --- Wrong delivery --------------------------------------------------------------------------

void MoveCustomer::ShowWiggleEffectOnWrongOrder() {
  engine::Log::Warning("<color=yellow> >>> WIGGLING!!! <<< </color>");
  // Shakes the parent, so the bar moves together with what is around it.
  if (waitingBar && waitingBar->parent()) Shake(waitingBar->parent());
  if (itemBG) Shake(itemBG->transform());
  std::vector<ProductDetails*> shown;
  for (ProductDetails* product : GetComponentsInChildren<ProductDetails>(false)) shown.push_back(product);
  // Recognises the special item by its object's name, in any case of letters, so renaming those
  // objects changes which ones shake.
  auto isSpecial = [](const ProductDetails* product) {
    return Lower(product->gameObject()->name()).find("specialitem") != std::string::npos;
  };
  // When the special item is the only product left, the mistake concerns it, so its own background
  // and bar shake as well.
  if (shown.size() == 1 && isSpecial(shown.front())) {
    if (specialItemBg) Shake(specialItemBg->transform());
    if (specialItemWaitingBar && specialItemWaitingBar->parent()) Shake(specialItemWaitingBar->parent());
  }
  // With several products on show the special one keeps still: of three products with one special
  // among them, two shake. A single product shakes whatever it is.
  for (ProductDetails* product : shown)
    if (shown.size() == 1 || !isSpecial(product)) Shake(product->transform());
  if (SoundManager* sounds = SoundManager::instance()) sounds->PlaySFX(SoundState::SFX_WRONG_DELIVERY, false);
}
