// The tutorial's pointers: the guide girl and the tap hand placed into a
// step's message, the drag hint, the switch between teaching tap serving and
// drag serving, the hand put on kitchen objects per step (with the retries
// that wait for an object to appear) and the pasta street's hands.
//
// Every object a hand points at may be missing (a screen, kitchen or station
// not in this scene, a list shorter than the step needs): the hand is then
// not placed, one log line says what was missing, and the step goes on.

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/StreetIds.h"
#include "contracts/Tutorial.h"
#include "contracts/UpgradeScreens.h"
#include "contracts/events/MergeEvent.h"
#include "contracts/kitchens/PizzaKitchen.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/FindEach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/pasta/KitchenManager.h"
#include "gameplay/level/ingame/InGameState.h"
#include "progression/levelmap/LevelSelection.h"
#include "progression/tutorial/OnBoarding.h"
#include "state/global/Global.h"
#include "ui/sidehud/HUDScrollContent.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::ui::Canvas;
using engine::ui::RectTransform;
using ID = InGameBoardingIDs;

namespace {

constexpr int kPastaStreet = 0;
constexpr int kPizzaStreet = 1;
constexpr int kBakeryStreet = 3;
constexpr int kBarbecueStreet = 6;
constexpr int kWaffleStreet = 8;
constexpr int kIceCreamStreet = 9;
constexpr int kBubbleTeaStreet = 10;
constexpr int kFishAndChipsStreet = 11;
constexpr int kAlpineStreet = 12;
constexpr int kSpaceStreet = 14;
constexpr int kRamenStreet = 15;
constexpr int kTacoStreet = 16;
constexpr int kTandoorStreet = 17;
constexpr int kBrazilStreet = 18;
constexpr int kPopcornStreet = 19;
constexpr int kDonutStreet = 20;
constexpr int kFestivalTruck = contracts::kFestivalStreet;
// A lesson of the screens every street shares (the result, the maps, the
// missions, the kitchen upgrade screen).
constexpr int kEveryStreet = -1;

constexpr const char* kCanvasLayer = "CanvasLayer";
constexpr const char* kRipple = "Tap With Ripple";
constexpr const char* kSceneHand = "Tapping_Hand";
constexpr const char* kSceneHand2 = "Tapping_Hand2";
// The message's own hand placeholders, in the order they are tried.
constexpr std::array<const char*, 4> kHandPlaceholders = {"Tapping_Hand_Right", "Tapping_Hand_Right (1)",
                                                          "Tapping_Hand_Left", "Tapping_Hand_Left (1)"};
// Sorting orders of the lifted pointers: above the kitchen and the HUD, above
// a menu screen, and the hand placeholder of the mission and quest steps.
// All of them stay below the loading curtain's canvas (100), which covers a
// scene while it comes and goes.
constexpr int kKitchenOrder = 98;
constexpr int kMenuOrder = 97;
constexpr int kGirlOrder = 97;
constexpr int kQuestPlaceholderOrder = 54;
// The scale that a hand drawn into a message is given (its art is made for it).
constexpr Vector3 kMessageHandScale{0.53066f, 0.53066f, 0.424528f};
// A retry waits this many frames for its target before it gives up.
constexpr int kRetryAttempts = 5;

int N(ID id) { return static_cast<int>(id); }

bool OneOf(ID id, std::initializer_list<int> steps) {
  return std::find(steps.begin(), steps.end(), N(id)) != steps.end();
}

bool Street(int street) { return Global::cityID == street; }

void Note(const std::string& text) { engine::Log::Info("[OnBoarding] " + text); }

GameObject* Go(const Transform* t) { return engine::IsAlive(t) ? t->gameObject() : nullptr; }
Transform* Tf(const GameObject* go) { return engine::IsAlive(go) ? go->transform() : nullptr; }

GameObject* FirstChild(const GameObject* go) {
  if (!engine::IsAlive(go) || go->transform()->childCount() == 0) return nullptr;
  return go->transform()->GetChild(0)->gameObject();
}

GameObject* DirectChild(const GameObject* go, std::string_view name) {
  if (!engine::IsAlive(go)) return nullptr;
  for (const auto& child : go->transform()->childObjects())
    if (child->alive() && child->name() == name) return child.get();
  return nullptr;
}

// The object's canvas, one queued for destruction this frame not counted.
Canvas* OwnCanvas(GameObject* go) {
  for (Canvas* canvas : go->GetComponents<Canvas>())
    if (!canvas->pendingDestroy()) return canvas;
  return nullptr;
}

// The object's own draw-order override, added when missing. A canvas being
// taken off this frame is not reused: the lift would go with it. A hand put
// on a kitchen object has no canvas above it; its own canvas is then drawn in
// the world where the object stands (a screen canvas of its own would be laid
// over the whole screen and lose the hand's place).
Canvas* LiftedCanvas(GameObject* go, int order) {
  Transform* t = go->transform();
  const Vector3 position = t->localPosition();
  const Vector3 scale = t->localScale();
  const engine::Quaternion rotation = t->localRotation();
  Canvas* canvas = OwnCanvas(go);
  if (!canvas) canvas = go->AddComponent<Canvas>();
  GameObject* parent = go->parentObject();
  if ((!parent || !parent->GetComponentInParent<Canvas>(true)) &&
      canvas->renderMode() != engine::ui::RenderMode::WorldSpace) {
    canvas->set_renderMode(engine::ui::RenderMode::WorldSpace);
    t->set_localPosition(position);
    t->set_localScale(scale);
    t->set_localRotation(rotation);
  }
  canvas->set_overrideSorting(true);
  canvas->set_sortingLayerName(kCanvasLayer);
  canvas->set_sortingOrder(order);
  return canvas;
}

void DropCanvasNow(GameObject* go) {
  for (Canvas* canvas : go->GetComponents<Canvas>()) engine::DestroyImmediate(canvas);
}
// Deferred: the hand is drawn this frame as it was, the next frame without.
void DropCanvasLater(GameObject* go) {
  if (Canvas* canvas = OwnCanvas(go)) engine::Destroy(canvas);
}

void SetAnchored(GameObject* go, Vector2 at) { RectTransform::Ensure(go)->set_anchoredPosition(at); }

void SetLocal(GameObject* go, Vector3 position, Vector3 scale) {
  go->transform()->set_localPosition(position);
  go->transform()->set_localScale(scale);
}

}  // namespace

// ===== Guide and hand in the message ===========================================================

void OnBoarding::SetOnBoardingGirlAndHandPosition(InGameBoardingIDs id) {
  GameObject* message = inGameOnBoardingObj(id);
  if (!message) {
    Note("step " + InGameBoarding::ToString(id) + " has no message object: no guide or hand placed");
    return;
  }
  GameObject* placeholder = nullptr;
  for (const char* name : kHandPlaceholders)
    if ((placeholder = DirectChild(message, name))) break;

  InGameState* inGame = InGameState::instance();
  GameObject* hand = handTapObject.get();
  {
    if (GameObject* palm = FirstChild(hand)) {
      if (auto* animator = palm->GetComponent<engine::Animator>())
        animator->set_updateMode(engine::AnimatorUpdateMode::UnscaledTime);
      engine::SetShown(DirectChild(palm, kRipple), true);
    }
    if (placeholder && hand) {
      hand->transform()->SetParent(message->transform());
      hand->transform()->set_localScale(placeholder->transform()->localScale());
      hand->transform()->set_localRotation(placeholder->transform()->localRotation());
      if (RectTransform* from = RectTransform::Of(placeholder)) {
        RectTransform* to = RectTransform::Ensure(hand);
        to->set_anchorMax(from->anchorMax());
        to->set_anchorMin(from->anchorMin());
        to->set_anchoredPosition(from->anchoredPosition());
      } else {
        const Vector3 local = placeholder->transform()->localPosition();
        SetAnchored(hand, {local.x, local.y});
      }
      hand->SetActive(true);
      placeholder->SetActive(false);
      DropCanvasNow(placeholder);
      const bool questStep =
          (N(id) >= 65 && N(id) <= 68) || InGameBoarding::ToString(id).find("dailyQuest") != std::string::npos;
      if (questStep && !OwnCanvas(placeholder)) LiftedCanvas(placeholder, kQuestPlaceholderOrder);
      if (inGame) inGame->ComputeSize();
    }
  }
  const bool pelbin = Global::isPelbinEventGameMode;
  GameObject* girlPlace = DirectChild(message, "Girl Object_Right");
  if (girlPlace) {
    if (pelbin) girlObject = PelbinObjetct_Right;
  } else {
    girlPlace = DirectChild(message, "Girl Object_Left");
    if (pelbin) girlObject = PelbinObjetct_left;
  }
  if (!girlPlace) return;
  GameObject* girl = girlObject.get();
  if (!girl) {
    Note("no guide figure to place for step " + InGameBoarding::ToString(id));
    return;
  }
  girl->transform()->SetParent(message->transform());
  girl->transform()->set_localPosition(girlPlace->transform()->localPosition());
  // The Pelbin figure is drawn at its own size and angle.
  if (!pelbin) {
    girl->transform()->set_localScale(girlPlace->transform()->localScale());
    girl->transform()->set_localRotation(girlPlace->transform()->localRotation());
  }
  girl->transform()->SetSiblingIndex(1);
  girl->SetActive(true);
  ToggleGirlAnimation();
  DropCanvasNow(girl);
  const bool onTop = (N(id) >= 65 && N(id) <= 68) || id == ID::superChefIntro || id == ID::superChefTapTap ||
                     (N(id) >= 443 && N(id) <= 445) ||
                     InGameBoarding::ToString(id).find("dailyQuest") != std::string::npos;
  if (onTop) {
    LiftedCanvas(girl, kGirlOrder);
    girl->transform()->SetAsLastSibling();
  }
}

// ===== Guide animation ==========================================================================

namespace {

struct Range {
  int from;
  int to;
};
bool InRanges(int step, std::initializer_list<Range> ranges) {
  for (const Range& r : ranges)
    if (step >= r.from && step <= r.to) return true;
  return false;
}

bool FoldsHands(int s) {
  return InRanges(s, {{5, 5},     {12, 12},   {21, 21},   {38, 38},   {71, 71},   {89, 89},   {96, 96},   {107, 107},
                      {118, 118}, {127, 127}, {129, 132}, {134, 139}, {141, 141}, {143, 143}, {152, 152}, {164, 164},
                      {172, 172}, {189, 189}, {197, 203}, {208, 208}, {223, 223}, {226, 226}, {228, 228}, {230, 230},
                      {239, 239}, {241, 241}, {243, 243}, {252, 252}, {254, 254}, {266, 267}, {269, 272}, {293, 293},
                      {295, 299}, {301, 305}, {308, 308}, {313, 323}, {325, 343}});
}

}  // namespace

void OnBoarding::ToggleGirlAnimation() {
  engine::Animator* animator = girlAnimator.get();
  if (!animator) return;
  // Started over from its entry state, so the step's trigger applies afresh.
  animator->set_enabled(false);
  animator->set_enabled(true);
  animator->Rebind();
  animator->Update(0.0f);

  const int s = N(currentBoardingID_);
  const char* trigger = "IsIdle";
  const char* state = "PizzaGirl_Idle";
  if (FoldsHands(s)) {
    trigger = "IsFoldHands";
    state = "PizzaGirl_FoldHands";
  } else if (InRanges(s, {{18, 18}, {46, 46}, {65, 68}, {251, 251}, {258, 258}})) {
    trigger = "IsCelebrate";
    state = "PizzaGirl_Celebrate";
  } else if (InRanges(s, {{33, 33}, {45, 45}, {103, 103}, {108, 108}, {177, 177}, {194, 194}, {213, 213}})) {
    trigger = "IsMoveBothHands";
    state = "PizzaGirl_MoveBothHand";
  } else if (s == 16 || s == 17) {
    // Disappointed on the first burnt sauce only; later ones keep the entry state.
    if (isDisappointedAnimatedOnce) return;
    isDisappointedAnimatedOnce = true;
    trigger = "IsDisappointed";
    state = "PizzaGirl_Disappointed";
  } else if (s == 74) {
    trigger = "IsDisappointed";
    state = "PizzaGirl_Disappointed";
  }
  if (!animator->GetCurrentAnimatorStateInfo(0).IsName(state)) animator->SetTrigger(trigger);
}

// ===== Drag hint ================================================================================

namespace {

// A drag animation of the hint: its trigger and the state that shows it
// already plays (the trigger is then not set again).
struct DragHint {
  std::vector<int> steps;
  const char* trigger;
  const char* state;
};

// clang-format off
const DragHint kDragHints[] = {
    {{6, 7}, "TapAndPour", "Tap and Pour"},
    {{8, 9, 32}, "ServePasta", "Serve Pasta"},
    {{13, 14}, "ServeCoffee", "Serve Coffee"},
    {{22, 23}, "GarlicBreadToCustomer", "Garlic Bread To Customer"},
    {{72, 73}, "PourWhiteSauce", "Pour White Sauce"},
    {{75}, "HotPlateDrag", "Hot Plate Drag"},
    {{93, 104, 113}, "CheeseToPizza", "Add Cheese To Pizza"},
    {{94, 95, 105, 106, 116, 117}, "SlabToOven", "Slab To Oven"},
    {{97, 98, 119, 120}, "OvenToCustomer", "Oven To Customer"},
    {{108, 109}, "OvenToSlab", "Oven To Slab"},
    {{110}, "SlabToCustomer", "Slab To Customer"},
    {{114}, "OliveToPizza", "Olive To Pizza"},
    {{124, 125}, "MashPotatoOnPlate", "Release mashed potatoes"},
    {{126}, "ServeMashPotatoToCustomer", "Serve Mashed Potato to Customer"},
    {{131}, "PorkChopOnPlate", "Pork Chop on Plate"},
    {{132}, "ServePorkChopToCustomer", "Serve Pork Chops to Customer"},
    {{138, 139}, "RootBeerOnMacNCheesePlate", "RootBeer On Mac N Cheese Plate"},
    {{140}, "ServeMacNCheeseToCustomer", "Mac n Cheese Serve to Customer"},
    {{144, 145}, "DragGrilledPotato", "Drag Grilled Potatoes"},
    {{146}, "ServeCornDogToCustomer", "Serve Corndog to Customer"},
    {{148, 149, 158, 159}, "DragButterCreamOnCake", "Level1-DragOnButterCream"},
    {{150, 151, 163}, "DragCakeOnOven", "Level1-DragOnBakersOven"},
    {{153, 154, 165, 166}, "DragCakeToCustomer", "Leve1-SelectCakeFromOven"},
    {{160, 161}, "DragGlazeOnCake", "Level4-DragGlazeOnCake"},
    {{171, 188}, "DragWaffleToTable", "Level1-DragWaffleToTable"},
    {{173}, "DragChocolateSyrup", "Level1-DragChocolateSyrup"},
    {{177, 194}, "DragWaffleToPlate", "Level1-DragWaffleToPlate"},
    {{179, 196}, "ServeWaffleToCustomer", "Level1-DragWaffleToCustomer"},
    {{181}, "DragBlueberrySyrup", "Level1-DragBlueberrySyrup"},
    {{190}, "DragStrawberrySyrup", "Level15-DragStrawberySyrupOnTable"},
    {{207, 208}, "IsTapOnCandyFloss", "TapOnCandyFloss"},
    {{214, 215}, "IsPickSourPatch", "PickTheSourPatch"},
    {{216}, "DragIcecreamToCustomer", "Level1-DragIcecreamToCustomer"},
    {{222, 223}, "DragLimematchaToGlass", "Level1-DragLimematchaToGlass"},
    {{227, 228}, "DragBobaToGlass", "Level11-DragBobaToGlass"},
    {{229, 230}, "DragWhippedCream", "Level11-DragWhippedCreamToGlass"},
    {{231}, "DragTeaToCustomer", "Level1-DragTeaToCustomer"},
    {{238}, "DragCodToPlate", "Level1-DragCodToPlateAndServeItToCustomer"},
    {{246}, "DragPretzelBun", "Level1-Drag Pretzel bun"},
    {{248}, "DragSausage", "Level1-Drag Sausage Here"},
    {{250}, "DragKetchup", "Level1-Drag Ketchup Here"},
    {{256}, "DragCheese", "Level12-Drag Cheese here"},
    {{270}, "DragStarSteakOnPlate", "Level1-DragStarSteakOnPlate"},
    {{271}, "DragStarSteakToCustomer", "Level1-DragStarSteakToCustomer"},
    {{290, 291}, "TapOnOnigiri", "Level1-TapOnOnigiri"},
    {{292}, "ServeOnigiriToCustomer", "Level1-ServeOnigiriToCustomer"},
    {{297}, "DragNoodlesOnPot", "Level1-DragNoodlesOnPot"},
    {{298}, "ReleaseNoodlesOnPlate", "Level1-RelaeseNoodlesOnBowl"},
    {{299}, "ServeRamenToCustomer", "Level1-ServeRamenToCustomerl"},
    {{304, 305}, "DragKombuchaTeaOnPlate", "Level1-DragKombuchaTeaOnPlate"},
    {{306}, "ServeGyozaKombuchaTeaToCustomer", "Level1-ServeGyoza_KombuchaTeaToCustomer"},
    {{310, 311}, "AddNoriToTakoyaki", "Level1-AddNoriOnTakoyaki"},
    {{312}, "ServeTakoyakiToCustomer", "Level1-ServeTakoyaki_NoriToCustomer"},
    {{323}, "ServeTacoToCustomer", "ServeTacoWithGuacamoleToCustomers"},
    {{333, 334}, "DragOnTheBowlTacoMaker", "DragOntoBowlTacoMaker"},
    // The state of these carries the trigger's own name.
    {{314, 315}, "DragOnTheTacoMaker", "DragOnTheTacoMaker"},
    {{319, 320}, "DragTacoOnPlate", "DragTacoOnPlate"},
    {{321, 322}, "DragGuacamoleOnPlate", "DragGuacamoleOnPlate"},
    {{329, 330}, "AddGuacamoleToChips", "AddGuacamoleToChips"},
    {{331}, "ServeChipsToCustomer", "ServeChipsToCustomer"},
    {{340, 341}, "DragMexicanRiceOnPlate", "DragMexicanRiceOnPlate"},
    {{376}, "DragPotToPlate", "DragPotToPlate"},
    {{377}, "DragOrangeToPlate", "DragOrangeToPlate"},
    {{378}, "DragPlateToCustomer", "DragPlateToCustomer"},
    {{392}, "DragOxtailToPlate", "DragOxtailToPlate"},
    {{393}, "DragOxtailToCustomer", "DragOxtailToCustomer"},
    {{396}, "DragMannishWaterToPlate", "DragMannishWaterToPlate"},
    {{397}, "DragMannishWaterToCustomer", "DragMannishWaterToCustomer"},
    {{404}, "DragDrinkToPlate", "DragDrinkToPlate"},
    {{405}, "DragDrinkToCustomer", "DragDrinkToCustomer"},
    {{410}, "DragJerkSauceToBarbieChickenPlate", "DragJerkSauceToBarbieChickenPlate"},
    {{411}, "DragBarbieChickenToCustomer", "DragBarbieChickenToCustomer"},
    {{427}, "DragPopcornToMixingBowl", "DragPopcornToMixingBowl"},
    {{428}, "DragLimeSugarSyrupToMixingBowl", "DragLimeSugarSyrupToMixingBowl"},
    {{430}, "DragPopcornToBucket", "DragPopcornToBucket"},
    {{432}, "DragPretzelToBucket", "DragPretzelToBucket"},
    {{433}, "DragPopcornToCustomer", "DragPopcornToCustomer"},
    {{438}, "DragStrawBerrySugarSyrupToMixingBowl", "DragStrawBerrySugarSyrupToMixingBowl"},
    {{439}, "DragChocolateGanacheToMixingBowl", "DragChocolateGanacheToMixingBowl"},
    {{442}, "DragMentheIcecreamToCustomer", "DragMentheIcecreamToCustomer"},
    {{452}, "DragDonutToPlate", "DragDonutToPlate"},
    {{453}, "DragSprinkleToDonut", "DragSprinkleToDonut"},
    {{454}, "DragDonutToCustomer", "DragDonutToCustomer"},
    {{461}, "DragDonutHoleCustomer", "DragDonutHoleCustomer"},
};
// clang-format on

// The burnt-sauce hint by burner (fryingPanID 0 to 7): the burners are
// numbered on screen in another order than the pans.
struct BurnerHint {
  const char* trigger;
  const char* state;
};
const BurnerHint kBurnerHints[8] = {
    {"Burner1ToDustbin", "1st Burner To Dustbin"}, {"Burner4ToDustbin", "4th Burner To Dustbin"},
    {"Burner5ToDustbin", "5th Burner To Dustbin"}, {"Burner8ToDustbin", "8th Burner To Dustbin"},
    {"Burner2ToDustbin", "2nd Burner To Dustbin"}, {"Burner3ToDustbin", "3rd Burner To Dustbin"},
    {"Burner6ToDustbin", "6th Burner To Dustbin"}, {"Burner7ToDustbin", "7th Burner To Dustbin"},
};

// The tandoor street's hints start where the step's message says; their
// trigger is set without a state check.
struct TandoorHint {
  int step;
  const char* trigger;
};
const TandoorHint kTandoorHints[] = {
    {360, "DragNaanToOven"},     {362, "DragNaanToSlicer"},         {364, "DragSlicedNaanToPlate"},
    {366, "DragTandoorToOven"},  {368, "DragCookedTandoorToPlate"}, {365, "DragNaanToCustomer"},
    {369, "DragNaanToCustomer"},
};

void PlayHint(engine::Animator& animator, const char* trigger, const char* state) {
  if (!animator.GetCurrentAnimatorStateInfo(0).IsName(state)) animator.SetTrigger(trigger);
}

}  // namespace

std::vector<std::string> OnBoarding::DragHintTriggers() {
  std::vector<std::string> triggers{"DragCakeOnOven", "DragMirrange"};
  auto add = [&triggers](const char* trigger) {
    if (std::find(triggers.begin(), triggers.end(), trigger) == triggers.end()) triggers.emplace_back(trigger);
  };
  for (const BurnerHint& hint : kBurnerHints) add(hint.trigger);
  for (const TandoorHint& hint : kTandoorHints) add(hint.trigger);
  for (const DragHint& hint : kDragHints) add(hint.trigger);
  return triggers;
}

void OnBoarding::ToggleDragAnimation() {
  const ID step = currentBoardingID_;
  const int s = N(step);
  engine::Animator* animator = dragAnimator.get();
  GameObject* holder = animator ? engine::ParentOf(animator->gameObject()) : nullptr;

  if (IsServingFtueDrivenByModeSwitch(step) && IsTapServingFtueEnabled()) {
    engine::SetShown(holder, false);
    if (!(Street(kPizzaStreet) && OneOf(step, {97, 119}))) ShowTapHandRipple();
    return;
  }
  HideTapHandRipple();
  if (Street(kPizzaStreet) && UsesDragAnimatorFtue(step)) {
    HideHandTapObjectFully();
    HideCity1WorldTapHandObject2();
  }
  if (!animator) return;
  engine::SetShown(holder, true);

  const bool pelbin = Global::isPelbinEventGameMode;
  if (s == 16 || s == 17) {
    // Another pan number keeps the holder shown with what it plays.
    if (fryingPanID >= 0 && fryingPanID < 8)
      PlayHint(*animator, kBurnerHints[fryingPanID].trigger, kBurnerHints[fryingPanID].state);
    return;
  }
  if (s == 162) {
    if (!pelbin) PlayHint(*animator, "DragCakeOnOven", "Level1-DragOnBakersOven");
    return;
  }
  if (s == 167 || s == 357) {
    if (pelbin) {
      engine::Log::Info("calling mirage for display");
      PlayHint(*animator, "DragMirrange", "StrawberryDragForPelbin");
    } else {
      engine::SetShown(holder, false);
    }
    return;
  }
  if (s == 361 || s == 363 || s == 367) return;
  for (const TandoorHint& hint : kTandoorHints) {
    if (hint.step != s) continue;
    GameObject* start = Go(FindDescendantByName(Tf(inGameOnBoardingObj(step)), "DragPosition"));
    Transform* parent = tappingSwapAnimParent.get();
    if (start && parent) {
      parent->set_position(start->transform()->position());
    } else {
      Note("no drag start for step " + InGameBoarding::ToString(step));
    }
    animator->SetTrigger(hint.trigger);
    return;
  }
  for (const DragHint& hint : kDragHints) {
    if (std::find(hint.steps.begin(), hint.steps.end(), s) == hint.steps.end()) continue;
    PlayHint(*animator, hint.trigger, hint.state);
    return;
  }
  engine::SetShown(holder, false);
}

// ===== Tap serving or drag serving ================================================================

bool OnBoarding::IsTapServingFtueEnabled() {
  // Asked as it stands: the kitchens keep the handler's stored copy in step.
  return contracts::Get<contracts::TapMechanics>().IsTapEnabledForCity(Global::cityID);
}

bool OnBoarding::IsServingFtueDrivenByModeSwitch(InGameBoardingIDs id) {
  return OneOf(id, {8, 9, 13, 14, 22, 23, 29, 30, 32, 97, 98, 110, 119, 120});
}

bool OnBoarding::ShouldForceDragServingFtue(InGameBoardingIDs id) {
  return IsServingFtueDrivenByModeSwitch(id) && !IsTapServingFtueEnabled();
}

bool OnBoarding::UsesDragAnimatorFtue(InGameBoardingIDs id) {
  return OneOf(id, {93, 94, 95, 104, 105, 106, 108, 109, 113, 114, 115, 116, 117});
}

Transform* OnBoarding::FindDescendantByName(Transform* root, std::string_view name) {
  if (!engine::IsAlive(root) || name.empty()) return nullptr;
  Transform* found = nullptr;
  root->gameObject()->WalkDepthFirst(true, [&](const GameObject& go) {
    if (go.name() != name) return true;
    found = go.transform();
    return false;
  });
  return found;
}

void OnBoarding::EnableTapHandVisuals(Transform* handTransform) {
  GameObject* handRoot = Go(handTransform);
  if (!handRoot) return;
  handRoot->SetActive(true);
  GameObject* palm = DirectChild(handRoot, "Corrected Tapping Palm");
  if (!palm) palm = FirstChild(handRoot);
  if (palm) {
    palm->SetActive(true);
    // The hand keeps tapping while the lesson holds the clock.
    if (auto* animator = palm->GetComponent<engine::Animator>())
      animator->set_updateMode(engine::AnimatorUpdateMode::UnscaledTime);
  }
  engine::SetShown(Go(FindDescendantByName(handTransform, kRipple)), true);
  GameObject* images = Go(FindDescendantByName(handTransform, "Ripple images"));
  if (!images) images = Go(FindDescendantByName(handTransform, "Ripple Images"));
  engine::SetShown(images, true);
}

void OnBoarding::ShowTapHandRipple() { engine::SetShown(DirectChild(FirstChild(handTapObject.get()), kRipple), true); }

void OnBoarding::HideTapHandRipple() {
  GameObject* hand = handTapObject.get();
  if (!hand) return;
  GameObject* root = FirstChild(hand);
  if (!root) root = hand;
  GameObject* ripple = DirectChild(root, kRipple);
  if (!ripple) ripple = Go(FindDescendantByName(hand->transform(), kRipple));
  engine::SetShown(ripple, false);
}

void OnBoarding::HideHandTapObjectFully() {
  GameObject* hand = handTapObject.get();
  if (!hand) return;
  HideTapHandRipple();
  hand->SetActive(false);
  DropCanvasLater(hand);
  Transform* park = tappingSwapAnimParent ? tappingSwapAnimParent.get() : transform();
  hand->transform()->SetParent(park, false);
  if (RectTransform::Of(hand)) SetLocal(hand, {0, 0, 0}, {1, 1, 1});
}

void OnBoarding::HideCity1WorldTapHandObject2() { engine::SetShown(handTapObject2.get(), false); }

// ===== The hand per step ========================================================================

namespace {

// The message placements of the serving steps, by step (anchored position in
// the message).
constexpr Vector2 kPastaServeHand{39.5f, -140.9f};
constexpr Vector2 kDrinkServeHand{-258.5f, -103.0f};
// The default station placement of the other streets' kitchen steps.
constexpr Vector3 kStationHand{1.46f, -1.3f, 0.0f};
constexpr float kStationHandScale = 0.01f;

}  // namespace

void OnBoarding::HideHandForStep() {
  engine::SetShown(handTapObject.get(), false);
  HideTapHandRipple();
}

void OnBoarding::PlaceHandOnMessage(InGameBoardingIDs id, Vector2 anchored) {
  GameObject* hand = handTapObject.get();
  GameObject* message = inGameOnBoardingObj(id);
  if (!hand || !message) {
    Note(std::string("no ") + (hand ? "message object" : "tap hand") + " for step " + InGameBoarding::ToString(id) +
         ": the hand is not placed");
    return;
  }
  hand->transform()->SetParent(message->transform());
  LiftedCanvas(hand, kKitchenOrder);
  SetAnchored(hand, anchored);
  hand->transform()->set_localScale(kMessageHandScale);
  hand->SetActive(true);
  engine::SetShown(DirectChild(FirstChild(hand), kRipple), true);
}

bool OnBoarding::PlaceHandOn(InGameBoardingIDs id, GameObject* target, const char* what) {
  GameObject* hand = handTapObject.get();
  if (!hand || !engine::IsAlive(target)) {
    Note(std::string("no ") + (hand ? what : "tap hand") + " for step " + InGameBoarding::ToString(id) +
         ": the hand is not placed");
    return false;
  }
  hand->transform()->SetParent(target->transform());
  return true;
}

void OnBoarding::PlaceHandOnOpener(InGameBoardingIDs id, GameObject* opener, const char* what) {
  if (!PlaceHandOn(id, opener, what)) return;
  GameObject* hand = handTapObject.get();
  SetAnchored(hand, {-108.5f, -55.0f});
  LiftedCanvas(hand, kKitchenOrder);
}

void OnBoarding::PlaceHandByRule(InGameBoardingIDs step) {
  // Common opening.
  GameObject* hand2 = handTapObject2.get();
  engine::SetShown(hand2, false);
  if ((Street(kPastaStreet) || Street(kSpaceStreet)) && FirstChild(hand2)) {
    GameObject* palm = FirstChild(hand2);
    if (auto* animator = palm->GetComponent<engine::Animator>())
      animator->set_updateMode(engine::AnimatorUpdateMode::UnscaledTime);
    engine::SetShown(DirectChild(palm, kRipple), true);
  }

  const bool forced = ShouldForceDragServingFtue(step);
  GameObject* hand = handTapObject.get();
  switch (step) {
    case ID::pastaReadyToServeMsg:
    case ID::dropPastaHereMsg:
      if (forced) return HideHandForStep();
      return PlaceHandOnMessage(step, kPastaServeHand);
    case ID::coffeeReadyTapAndHandOverMsg:
    case ID::dropCoffeeHereMsg:
      if (forced) return HideHandForStep();
      return PlaceHandOnMessage(step, kDrinkServeHand);
    case ID::lemonTeaReadyToServe:
    case ID::dropLemonTeaHere:
      // Aimed at the glass and the customer by what the step names.
      if (forced) HideHandForStep();
      return;
    case ID::garlicBreadReadyMsg:
    case ID::dropGarlicBreadMsg:
      if (forced) return HideHandForStep();
      return PlaceGarlicBreadHand(step);
    case ID::roundPizzaReadyToServeMsg:
    case ID::pizzaInAdvanceAnotherCustomerMsg:
    case ID::tomatoSaucePizzaServeToTheCustomerMsg:
      if (forced) return HideHandForStep();
      // The pizza street's hint is aimed from the table of named objects.
      if (!Street(kPizzaStreet)) PlaceHandOnMessage(step, kPastaServeHand);
      return;
    case ID::chickenWingsCookingMsg:
      return;  // the pizza street's hint is aimed from the table of named objects

    // --- Menu and HUD steps
    case ID::achievementTapOnMissionBtn:
    case ID::missionTapHereMsg1:
      if (HUDScrollContent* hud = HUDRef.get()) hud->dailyQuestAddCanvas();
      return PlaceHandOnOpener(step, dailyQuestIconObject.get(), "trophy");
    case ID::dailyQuestEnable:
    case ID::dailyQuestClaimEnable:
    case ID::dailyQuestProgressRewardClaimOpen:
    case ID::dailyQuestGrandRewardClaimOpen: {
      // The screen the lesson shows on has its own opener of the quests screen.
      MenuSystem* menu = MenuSystem::instance();
      const bool cityMap = menu && menu->currentStateID == StateID::CitySelectionState;
      GameObject* opener = cityMap ? dailyQuestCityMapOpenerObject.get() : dailyQuestOpenerObject.get();
      // The side column scrolls its quests icon into view first.
      if (HUDScrollContent* hud = HUDRef.get(); hud && cityMap) hud->dailyQuestAddCanvas();
      return PlaceHandOnOpener(step, opener, "daily-quest opener");
    }
    // The quests screen's explanations name a part of the screen and move on
    // by themselves: no hand is left pointing at another part.
    case ID::dailyQuestScroller:
    case ID::dailyQuestRewardSection:
    case ID::dailyQuestGrandRewardSection:
    case ID::dailyQuestTimer:
    case ID::dailyQuestClaim_ins1:
    case ID::dailyQuestClaim_ins2:
    case ID::dailyQuestGrandRewardIns_2:
    case ID::dailyQuestGrandRewardInstruction:
      HideHandForStep();
      return;
    case ID::LevelSelectionTapLevel1Again:
    case ID::LevelSelectionTapLevel2: {
      const bool first = step == ID::LevelSelectionTapLevel1Again;
      GameObject* overlay =
          first ? onBoardingLevelSelectionCity1Level1Button.get() : onBoardingLevelSelectionCity1Level2Button.get();
      LevelSelection* map = LevelSelection::instance();
      const size_t entry = first ? 0 : 1;
      GameObject* truck = map && map->levelDetails.size() > entry ? map->levelDetails[entry].truckObj.get() : nullptr;
      GameObject* truckPlace = engine::ParentOf(truck);
      if (!overlay || !truckPlace) {
        Note("no level button for step " + InGameBoarding::ToString(step) + ": the hand is not placed");
        return;
      }
      overlay->transform()->SetParent(truckPlace->transform());
      SetLocal(overlay, {0, 0, 0}, {1, 1, 1});
      if (!PlaceHandOn(step, overlay, "level button")) return;
      SetLocal(hand, {-53.0f, -55.01f, 0}, {-0.5f, 0.5f, 0});
      hand->SetActive(true);
      return;
    }
    case ID::superChefIntro:
    case ID::PelbinTapOnMyIcon:
    case ID::streakEventTapOnIcon:
    case ID::raceEventTapOnIcon: {
      GameObject* icon = step == ID::superChefIntro         ? superChefIconObject.get()
                         : step == ID::PelbinTapOnMyIcon    ? pelbinEventIconObject.get()
                         : step == ID::streakEventTapOnIcon ? streakEventIcon.get()
                                                            : raceEventIcon.get();
      if (!hand || !icon) {
        PlaceHandOn(step, icon, "event icon");
        return;
      }
      LiftedCanvas(hand, kMenuOrder);
      hand->transform()->SetParent(icon->transform());
      // Pelbin's icon is the column's smaller round one: the finger tip rests
      // on its middle, not beside it.
      hand->transform()->set_localPosition(step == ID::PelbinTapOnMyIcon ? Vector3{20.0f, -80.0f, 0}
                                                                         : Vector3{75.0f, -45.0f, 0});
      return;
    }
    case ID::mergeEventTapOnIcon: {
      // The merge module's step asks for a hand on its HUD button: the
      // tutorial's tap hand points at it.
      if (!ftueToShow || !ftueToShow->showHand) return;
      GameObject* icon = contracts::Get<contracts::MergeEvent>().mergeEventIcon();
      if (!hand || !icon) {
        PlaceHandOn(step, icon, "merge event button");
        return;
      }
      LiftedCanvas(hand, kMenuOrder);
      hand->transform()->SetParent(icon->transform());
      // The finger tip on the button's middle, the hand below it: clear of
      // the step's sentence in the button's bubble beside it.
      hand->transform()->set_localPosition(Vector3{25.0f, -55.0f, 0});
      hand->SetActive(true);
      return;
    }
    case ID::superChefTapTap:
      if (!hand) return Note("no tap hand for step superChefTapTap");
      hand->SetActive(true);
      LiftedCanvas(hand, kKitchenOrder);
      return;
    case ID::superChefVedazaPastryIntro:
      if (!PlaceHandOn(step, superTastyPastryObject.get(), "pastry")) return;
      hand->SetActive(true);
      LiftedCanvas(hand, kKitchenOrder);
      SetLocal(hand, {-62.0f, -62.0f, 0}, {-0.5f, 0.5f, 1});
      return;
    case ID::pelbinNoBurnIntro:
      if (!PlaceHandOn(step, pelbinEventNoBurnObject.get(), "no-burn booster")) return;
      hand->SetActive(true);
      LiftedCanvas(hand, kKitchenOrder);
      SetLocal(hand, {212.97f, -48.82f, 0}, {0.5f, 0.5f, 1});
      return;
    case ID::selectAnExteriorItem: {
      GameObject* card = contracts::Get<contracts::UpgradeScreens>().exteriorFirstItemCard();
      if (!hand || !engine::IsAlive(card)) {
        PlaceHandOn(step, card, "exterior item");
        return;
      }
      hand->transform()->set_localPosition({0, 0, 0});
      LiftedCanvas(hand, kMenuOrder);
      PlaceHandOn(step, card, "exterior item");
      SetLocal(hand, {46.51f, -46.76f, 0}, {0.5f, 0.5f, 0});
      hand->SetActive(true);
      return;
    }
    case ID::achievementClaimBtn: {
      GameObject* claim = contracts::Get<contracts::Achievements>().achievementClaimButton(0);
      if (!hand || !engine::IsAlive(claim)) {
        PlaceHandOn(step, claim, "claim button");
        return;
      }
      hand->transform()->set_localPosition({0, 0, 0});
      LiftedCanvas(hand, kMenuOrder);
      PlaceHandOn(step, claim, "claim button");
      SetAnchored(hand, {-138.4f, -58.4f});
      hand->transform()->set_localScale({-0.5f, 0.5f, 0});
      hand->SetActive(true);
      return;
    }
    case ID::superChefTicketpress:
      // The hand goes on the level start's first mode as the step's named
      // object is aimed at.
      return;
    case ID::tapOnInfoButtonPartyBus:
      // The screens these point at are not in the game yet.
      Note("the screen of step " + InGameBoarding::ToString(step) + " is not built: the hand is not placed");
      return;
    default:
      break;
  }
  if (IsOtherStreetKitchenStep(step)) {
    Note("the kitchen of step " + InGameBoarding::ToString(step) + " is not built: the hand is not placed");
    return;
  }
  // Default rule.
  if (Street(kPastaStreet) || Street(kPizzaStreet) || Street(kSpaceStreet)) {
    engine::SetShown(hand2, false);
    engine::SetShown(hourGlassObj2.get(), false);
  }
}

bool OnBoarding::IsOtherStreetKitchenStep(InGameBoardingIDs id) {
  return OneOf(
      id, {371, 372, 373, 374, 380, 382, 385, 389, 391, 395, 400, 403, 407, 409, 426, 429, 448, 449, 451, 456, 460});
}

void OnBoarding::PlaceGarlicBreadHand(InGameBoardingIDs step) {
  GameObject* target = nullptr;
  const bool pasta = Street(kPastaStreet);
  if (pasta) {
    target = Go(GetCity0CookedGarlicBreadTarget());
    if (!target) {
      HideHandForStep();
      StartCoroutine(RetryCity0GarlicBreadHandPlacement(step));
      return;
    }
  } else {
    const std::vector<GameObject*> plates = contracts::Get<contracts::PizzaKitchen>().appetizerPlates();
    if (!plates.empty()) target = plates.front();
  }
  GameObject* hand = handTapObject.get();
  if (!hand || !engine::IsAlive(target)) {
    Note("no garlic bread or tap hand for step " + InGameBoarding::ToString(step) + ": the hand is not placed");
    return;
  }
  hand->SetActive(true);
  hand->transform()->SetParent(target->transform());
  LiftedCanvas(hand, kKitchenOrder);
  hand->transform()->set_localScale({0.01f, 0.01f, 0.01f});
  if (pasta) {
    hand->transform()->set_localPosition({0.75f, -1.01f, 0});
    engine::SetShown(Go(FindDescendantByName(hand->transform(), kRipple)), true);
  } else {
    hand->transform()->set_localPosition({0, 0.3f, 0});
    engine::SetShown(DirectChild(FirstChild(hand), kRipple), true);
  }
}

void OnBoarding::HideHandOnBording() { engine::SetShown(handTapObject.get(), false); }

void OnBoarding::ParkPizzaStreetHand() {
  if (Global::cityID == 1) ParkCity1HandTapObject();
}

void OnBoarding::ParkCity1HandTapObject() {
  HideHandTapObjectFully();
  HideCity1WorldTapHandObject2();
}

void OnBoarding::EnableCookbookIcon() {
  engine::SetShown(CookbookIconforOnboarding.get(), true);
  cookbookIconEnbled = true;
}

// ===== Retries ==================================================================================

bool OnBoarding::StillShowing(std::initializer_list<int> steps) const {
  return onBoardingPlaying_ && OneOf(currentBoardingID_, steps);
}

engine::Routine OnBoarding::RetryCity0GarlicBreadHandPlacement(InGameBoardingIDs step) {
  for (int attempt = 0; attempt < kRetryAttempts; ++attempt) {
    co_yield nullptr;
    if (!StillShowing({22, 23})) co_return;
    if (GetCity0CookedGarlicBreadTarget()) {
      SetHandTapPosition(step);
      co_return;
    }
  }
  Note("no cooked garlic bread showed for step " + InGameBoarding::ToString(step) + ": the hand stays hidden");
}

// ===== Pasta-street targets ======================================================================

Transform* OnBoarding::GetCity0CookedGarlicBreadTarget() {
  PotatoWedgesManager* garlic = PotatoWedgesManager::instance();
  if (!garlic) return nullptr;
  for (const auto& piece : garlic->potatoWedges) {
    GameObject* go = piece.get();
    if (!go || !go->activeSelf()) continue;
    const auto* details = go->GetComponent<ProductDetails>();
    if (details && details->ID == Products::Appetizer) return go->transform();
  }
  return nullptr;
}

// ===== The hint on what the step names ==========================================================

namespace {

// How a step shows what it asks for.
enum class Hint { Tap, Drag, Wait };

// What a step names, found in the running scene by the names its screens
// give their objects.
struct NamedObject {
  int step;
  Hint hint;
  GameObject* (*at)();  // what a tap goes to, or a drag's source
  GameObject* (*to)();  // a drag's target
  // The names of buttons the step's screen must keep free.
  std::array<const char*, 5> needs{};
  // The street whose kitchen has what the step names, or kEveryStreet.
  int street = kPastaStreet;
  // What the step names changes while the step shows and the pieces found
  // before still show (a serve step whose first half lays the dish): found
  // afresh every frame.
  bool foundEachFrame = false;
  // A tap a drag step needs before its drag can start, pointed at while the
  // drag's target is not there (the plates, tapped to lay the plate the dish
  // goes on).
  GameObject* (*tapFirst)() = nullptr;
  // A tap on a price button: the finger taps the button beside its price,
  // which the player reads while the step shows.
  bool besidePrice = false;
};

bool Starts(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

GameObject* Path(const GameObject* go, std::string_view path) {
  if (!engine::ShownInHierarchy(go)) return nullptr;
  Transform* t = go->transform()->Find(path);
  return t && engine::ShownInHierarchy(t->gameObject()) ? t->gameObject() : nullptr;
}

template <typename Also>
GameObject* ShownChild(const GameObject* parent, std::string_view prefix, Also also) {
  if (!engine::ShownInHierarchy(parent)) return nullptr;
  for (const auto& child : parent->transform()->childObjects())
    if (engine::ShownInHierarchy(child.get()) && Starts(child->name(), prefix) && also(child.get())) return child.get();
  return nullptr;
}
GameObject* ShownChild(const GameObject* parent, std::string_view prefix) {
  return ShownChild(parent, prefix, [](GameObject*) { return true; });
}

GameObject* Found(const char* name) {
  GameObject* go = GameObject::Find(name);
  return engine::ShownInHierarchy(go) ? go : nullptr;
}
GameObject* Kitchen() { return Found("Kitchen"); }
// The first shown piece named `prefix` anywhere under `root`, depth first,
// that `also` takes (a stock's picker is often a touch area over its drawn
// bottle; a station by upgrade level shows only its level's piece).
template <typename Also>
GameObject* Under(const GameObject* root, std::string_view prefix, Also also) {
  if (!root) return nullptr;
  GameObject* found = nullptr;
  root->WalkDepthFirst(false, [&](const GameObject& go) {
    auto* candidate = const_cast<GameObject*>(&go);
    if (&go == root || !Starts(go.name(), prefix) || !also(candidate)) return true;
    found = candidate;
    return false;
  });
  return found;
}
GameObject* Under(const GameObject* root, std::string_view prefix) {
  return Under(root, prefix, [](GameObject*) { return true; });
}
// A piece draws while it shows and its picture is on.
bool Drawn(const GameObject* go) {
  if (!engine::ShownInHierarchy(go)) return false;
  auto* picture = go->GetComponent<engine::SpriteRenderer>();
  return !picture || picture->enabled();
}

// The first customer standing at the counter with an order.
GameObject* CustomerAtCounter() {
  return ShownChild(Found("Customers"), "Customer", [](GameObject* c) {
    return !Starts(c->name(), "CustomerExit") && Path(c, "ItemPlace") != nullptr;
  });
}
// Whether the customer's order callout shows one of `products`: its items
// are named after their product ids.
bool CalloutShows(const GameObject* customer, const std::vector<int>& products) {
  for (const auto& item : customer->transform()->childObjects()) {
    if (!engine::ShownInHierarchy(item.get())) continue;
    for (int product : products)
      if (item->name() == std::to_string(product)) return true;
  }
  return false;
}
// The first customer at the counter whose callout shows one of `products`,
// as a player picks who to serve; the first customer at the counter when
// none does.
GameObject* CustomerOrdering(const std::vector<int>& products) {
  GameObject* wanting = ShownChild(Found("Customers"), "Customer", [&products](GameObject* c) {
    return !Starts(c->name(), "CustomerExit") && Path(c, "ItemPlace") != nullptr && CalloutShows(c, products);
  });
  return wanting ? wanting : CustomerAtCounter();
}
// The current street's dishes whose catalogue names start with one of
// `dishes`: a dish and every order it comes in with its toppings ("Mp", the
// mashed potato, finds "MpHp" and "MpBbB" too).
std::vector<int> StreetDishes(std::initializer_list<std::string_view> dishes) {
  std::vector<int> ids;
  const Products::StreetRun* run = Products::Street(Global::cityID);
  if (!run) return ids;
  for (int id = run->firstProduct; id < run->firstProduct + run->productCount; ++id) {
    const std::string_view name = Products::NameOf(id);
    for (std::string_view dish : dishes)
      if (name.substr(0, dish.size()) == dish) {
        ids.push_back(id);
        break;
      }
  }
  return ids;
}
GameObject* CustomerOrderingDish(std::initializer_list<std::string_view> dishes) {
  return CustomerOrdering(StreetDishes(dishes));
}
// The pasta street's products on a callout: the pasta dishes and the garlic
// bread.
GameObject* CustomerOrderingPasta() { return CustomerOrdering({0, 1, 2, 3, 5, 6}); }
GameObject* CustomerOrderingGarlicBread() { return CustomerOrdering({7}); }
GameObject* CoffeeMachine();
// The drinks the street's dispensers have poured (the pasta street's coffee,
// the pizza street's iced tea), read off their cups, which hold the drink's
// id from their filling until they are served or thrown away.
std::vector<int> DrinksPoured() {
  std::vector<int> drinks;
  GameObject* machines = CoffeeMachine();
  if (!machines) return drinks;
  for (const auto& machine : machines->transform()->childObjects()) {
    GameObject* cup = FirstChild(machine.get());
    const auto* details = engine::IsAlive(cup) ? cup->GetComponent<ProductDetails>() : nullptr;
    if (details && details->ID >= 0 && std::find(drinks.begin(), drinks.end(), details->ID) == drinks.end())
      drinks.push_back(details->ID);
  }
  return drinks;
}
GameObject* CustomerOrderingDrink() { return CustomerOrdering(DrinksPoured()); }
// The other streets' dishes a serve step hands over.
GameObject* CustomerOrderingSquareCake() { return CustomerOrderingDish({"SBc"}); }
GameObject* CustomerOrderingMashedPotato() { return CustomerOrderingDish({"Mp"}); }
GameObject* CustomerOrderingPorkChops() { return CustomerOrderingDish({"Pc"}); }
GameObject* CustomerOrderingMacNCheese() { return CustomerOrderingDish({"RbMc", "Mc"}); }
GameObject* CustomerOrderingCornDog() { return CustomerOrderingDish({"Cd"}); }
GameObject* CustomerOrderingLimeMatcha() { return CustomerOrderingDish({"Lmch"}); }
GameObject* CustomerOrderingBratwurst() { return CustomerOrderingDish({"Pre"}); }
GameObject* CustomerOrderingOnigiri() { return CustomerOrderingDish({"Ramen_Og"}); }
GameObject* CustomerOrderingRamen() { return CustomerOrderingDish({"Ramen_No"}); }
GameObject* CustomerOrderingFeijoada() { return CustomerOrderingDish({"Brazil_Pb", "Brazil_PB"}); }
GameObject* CustomerOrderingPopcorn() { return CustomerOrderingDish({"Popcorn_R", "Popcorn_E"}); }
GameObject* CustomerOrderingDonut() { return CustomerOrderingDish({"Donut_Db"}); }
GameObject* CustomerOrderingStarSteak() { return CustomerOrderingDish({"Space_Ss"}); }
GameObject* CustomerOrderingTaco() { return CustomerOrderingDish({"Taco_Hst"}); }
GameObject* CustomerOrderingChips() { return CustomerOrderingDish({"Taco_Chp"}); }
GameObject* CustomerOrderingNaan() { return CustomerOrderingDish({"Tandoor_N"}); }
GameObject* CustomerOrderingRoundPizza() { return CustomerOrderingDish({"RC"}); }
// The first pan under the kitchen's `row` whose name starts with `prefix`
// (a locked pan's name carries "Lock") and whose food, its first child,
// `takes`: the food when it shows, null when the pan has none on it.
template <typename Takes>
GameObject* Pan(std::string_view row, std::string_view prefix, Takes takes) {
  return ShownChild(Path(Kitchen(), row), prefix, [takes](GameObject* pan) {
    GameObject* food = FirstChild(pan);
    return pan->name().find("Lock") == std::string::npos && takes(engine::ShownInHierarchy(food) ? food : nullptr);
  });
}
// A frying pan whose food's name holds `look` ("Cooked", "Burn").
GameObject* PanShowing(std::string_view look) {
  return Pan("FryingPans", "Pan",
             [look](const GameObject* food) { return food && food->name().find(look) != std::string::npos; });
}
// The food named `food` on one of the pans under `row`.
GameObject* OnPan(std::string_view row, std::string_view prefix, std::string_view food) {
  return FirstChild(Pan(row, prefix, [food](const GameObject* on) { return on && on->name() == food; }));
}
// The first pan under `row` with nothing on it.
GameObject* FreePan(std::string_view row, std::string_view prefix) {
  return Pan(row, prefix, [](const GameObject* on) { return on == nullptr; });
}
// Where a dish is laid: the places named from `prefix` among the kitchen
// row's children (anywhere in the kitchen for no row), each with its dish
// at `dish`. Where the places `lock`, a place showing its "Lock" takes no
// dish; where the dish `draws`, what it holds must draw, not only show (a
// tray's dish draws only its foods).
struct DishPlace {
  std::string_view row;
  std::string_view prefix;
  std::string_view dish = "Item";
  bool lock = true;
  bool draws = true;
};
// A place of `place` whose dish is laid, or one with `layer` on its dish
// when one is named.
GameObject* PlaceShowing(const DishPlace& place, std::string_view layer = {}) {
  auto holds = [&place, layer](GameObject* p) {
    if (place.lock && Path(p, "Lock")) return false;
    GameObject* dish = Path(p, place.dish);
    GameObject* shows = layer.empty() ? dish : Path(dish, layer);
    return place.draws ? Drawn(shows) : shows != nullptr;
  };
  return place.row.empty() ? Under(Kitchen(), place.prefix, holds)
                           : ShownChild(Path(Kitchen(), place.row), place.prefix, holds);
}
GameObject* CookedSauce() { return PanShowing("Cooked"); }
GameObject* BurntSauce() { return PanShowing("Burn"); }
GameObject* DustBin() { return Path(Kitchen(), "DustBin"); }
GameObject* PlateWithPasta() {
  return ShownChild(Kitchen(), "Plate", [](GameObject* p) { return Path(p, "Item/Layer_Pasta") != nullptr; });
}
GameObject* PastaTray() { return ShownChild(Path(Kitchen(), "PastaTrays"), "Ingredient0_"); }
GameObject* RedSauceJar() { return ShownChild(Path(Kitchen(), "RedSauceTrays"), "Ingredient1_Raw"); }
GameObject* CheeseTray() { return ShownChild(Path(Kitchen(), "ToppingTrays"), "Ingredient2_"); }
GameObject* OliveTray() { return ShownChild(Path(Kitchen(), "ToppingTrays"), "Ingredient3_"); }
GameObject* CoffeeMachine() { return Path(Kitchen(), "BeverageManager"); }
GameObject* ReadyCoffee() {
  GameObject* drinks = CoffeeMachine();
  if (!drinks) return nullptr;
  for (const auto& machine : drinks->transform()->childObjects())
    if (GameObject* cup = FirstChild(machine.get()); engine::ShownInHierarchy(cup) && cup->name() == "Main Beverage")
      return cup;
  return nullptr;
}
GameObject* GarlicOven() { return Path(Kitchen(), "GarlicBreadMachine/Appetizer_Raw"); }
GameObject* GarlicBread() {
  GameObject* oven = Path(Kitchen(), "GarlicBreadMachine");
  if (!oven) return nullptr;
  for (const auto& part : oven->transform()->childObjects()) {
    if (!engine::ShownInHierarchy(part.get()) || !Starts(part->name(), "GarlicBreadTray") ||
        part->transform()->childCount() < 2)
      continue;
    if (GameObject* piece = part->transform()->GetChild(1)->gameObject(); engine::ShownInHierarchy(piece)) return piece;
  }
  return nullptr;
}
// The pasta street's later lessons: the white-sauce line, the cheesecake
// tray with its refill button, and the iced tea.
GameObject* WhitePastaTray() { return ShownChild(Path(Kitchen(), "PastaTrays"), "Ingredient4_"); }
GameObject* WhiteSauceJar() { return ShownChild(Path(Kitchen(), "WhiteSauceTrays"), "Ingredient5_Raw"); }
GameObject* CookedWhiteSauce() { return PanShowing("Ingredient5_Cooked"); }
// Plates 3 and 4 are the white pasta's.
GameObject* PlateWithWhitePasta() {
  return ShownChild(Kitchen(), "Plate", [](GameObject* p) {
    return (p->name() == "Plate3" || p->name() == "Plate4") && Path(p, "Item/Layer_Pasta") != nullptr;
  });
}
GameObject* CheeseCakeTray() { return Path(Kitchen(), "CheeseCakeStation/CheeseCakeTray"); }
GameObject* CheeseCakeRefill() { return Path(Kitchen(), "CheeseCakeStation/CheeseCakeRefillButton"); }
GameObject* Coin() {
  GameObject* places = Found("CustomerPlaces");
  if (!places) return nullptr;
  for (const auto& place : places->transform()->childObjects())
    if (GameObject* coin = Path(place.get(), "Coin_Gold")) return coin;
  return nullptr;
}
// The bakery's stations, and a worktop plate or an oven slot holding a square cake.
GameObject* SquareCakeBases() { return Path(Kitchen(), "SquareBaseStation"); }
GameObject* ButterCream() { return Path(Kitchen(), "ButterCreamBowl"); }
GameObject* Glaze() { return Path(Kitchen(), "GlazeBowl"); }
// The oven's first open slot with no cake in it: the oven's middle is a slot
// still locked at the street's first levels, where the cake is refused.
GameObject* BakeryOven() {
  return ShownChild(Path(Kitchen(), "BakeryOven"), "Slot", [](GameObject* slot) {
    auto* area = slot->GetComponent<engine::BoxCollider>();
    return area != nullptr && area->enabled() && !engine::ShownInHierarchy(Path(slot, "Item"));
  });
}
// The bakery's and the waffle street's.
GameObject* WaffleMaker() { return Path(Kitchen(), "WaffleMaker"); }
// The bakery's is a side station whose plates are its children: the hand
// goes on its batter, which the tap takes, not on the middle of the row.
GameObject* BakeryWaffleMaker() {
  GameObject* station = WaffleMaker();
  GameObject* batter = ShownChild(station, "Appetizer_Raw");
  return batter != nullptr ? batter : station;
}
GameObject* PlateWithCake() { return PlaceShowing({"Plates", "Plate", "Item", false, false}, "SquareCakeBase"); }
GameObject* OvenSlotWithCake() { return PlaceShowing({"BakeryOven", "Slot", "Item", false, false}, "SquareCakeBase"); }
// Or the plate whose cake the player has just lifted: the step that drags it
// to the oven comes with the press, the plate's own cake hidden while the
// finger carries it.
GameObject* PlateWithOrLiftedCake() {
  if (GameObject* plate = PlateWithCake()) return plate;
  return ShownChild(Path(Kitchen(), "Plates"), "Plate", [](GameObject* p) {
    Transform* item = p->transform()->Find("Item");
    Transform* cake = p->transform()->Find("Item/SquareCakeBase");
    return item && !item->gameObject()->activeSelf() && cake && cake->gameObject()->activeSelf();
  });
}
GameObject* CandyFlossMaker() { return Path(Kitchen(), "CandyFlossMaker"); }
// The space, taco, tandoor and pizza streets' stations, found anywhere in
// the kitchen by the start of their names.
template <typename Also>
GameObject* InKitchen(std::string_view prefix, Also also) {
  return Under(Kitchen(), prefix, also);
}
GameObject* InKitchen(std::string_view prefix) { return Under(Kitchen(), prefix); }
// The space, taco and tandoor streets' plates, found anywhere in the kitchen:
// a laid plate shows its dish, no lock stands on it.
constexpr DishPlace kSpacePlates{{}, "Plate", "Item", false, false};
constexpr DishPlace kTacoPlates{{}, "Plates_", "Item", false, false};
constexpr DishPlace kTandoorPlates{{}, "Plate_", "PlateItem", false, false};
GameObject* StarSteakTray() { return InKitchen("Ingredient_StarSteak_Raw_"); }
GameObject* StarSteakPan() { return PanShowing("StarSteak"); }
// The space, taco and tandoor streets' plate stacks.
GameObject* PlateStack() { return InKitchen("PlateChunk"); }
GameObject* SpacePlate() { return PlaceShowing(kSpacePlates); }
GameObject* SpacePlateWithSteak() { return PlaceShowing(kSpacePlates, "Ss"); }
GameObject* PlainTortilla() { return InKitchen("PlainTortilla_Chunk"); }
GameObject* HardShellTacoMaker() { return InKitchen("HardShellTacoMaker_"); }
GameObject* CookedTaco() { return InKitchen("Taco_Cooked"); }
GameObject* TacoPlate() { return PlaceShowing(kTacoPlates); }
GameObject* TacoPlateWithTaco() { return PlaceShowing(kTacoPlates, "HardShellTaco"); }
GameObject* Guacamole() { return InKitchen("Guacamole_Chunk"); }
GameObject* ChipsMaker() { return InKitchen("TortillaChipsMaker_"); }
GameObject* Chips() { return InKitchen("NachoItem"); }
GameObject* NaanDough() { return InKitchen("RawNaan_"); }
// The clay oven's first open slot that holds nothing: the oven's middle is a
// slot still locked at the street's first levels, where the dough is refused.
GameObject* ClayOven() {
  return InKitchen("OvenSlot", [](GameObject* slot) {
    auto* area = slot->GetComponent<engine::BoxCollider>();
    return area != nullptr && area->enabled() && !engine::ShownInHierarchy(Path(slot, "SlotItem"));
  });
}
GameObject* BakedNaan() { return InKitchen("SlotItem"); }
GameObject* NaanSlicer() { return InKitchen("NaanSlicer_"); }
GameObject* CutNaan() {
  return InKitchen("CutNaanPlate", [](GameObject* p) { return Path(p, "Appetizer") != nullptr; });
}
GameObject* CutNaanPiece() {
  GameObject* plate = CutNaan();
  return plate ? Path(plate, "Appetizer") : nullptr;
}
GameObject* TandoorPlate() { return PlaceShowing(kTandoorPlates); }
GameObject* TandoorPlateWithNaan() { return PlaceShowing(kTandoorPlates, "Naan"); }
// The pizza street: a plate place or an oven slot holding a pizza (a base
// showing on its "Item").
bool HoldsPizza(GameObject* place) {
  GameObject* item = Path(place, "Item");
  if (!item) return false;
  for (const auto& base : item->transform()->childObjects())
    if (engine::ShownInHierarchy(base.get())) return true;
  return false;
}
GameObject* RoundPizzaBase() { return InKitchen("Ingredient_PizzaBaseRound_"); }
GameObject* PizzaCheese() { return InKitchen("PizzaCheese_"); }
GameObject* PizzaOlives() { return InKitchen("Olive_"); }
GameObject* PlateWithPizza() { return ShownChild(InKitchen("Plates"), "Plate", HoldsPizza); }
GameObject* FreePizzaPlate() {
  return ShownChild(InKitchen("Plates"), "Plate", [](GameObject* p) { return !HoldsPizza(p); });
}
GameObject* PizzaOvens() { return InKitchen("PizzaOven"); }
GameObject* PizzaInOven() { return ShownChild(PizzaOvens(), "Slot", HoldsPizza); }
// An oven slot that takes a pizza: a drop there bakes it, one over the oven
// between its slots sends the pizza back to its plate.
GameObject* FreeOvenSlot() {
  return ShownChild(PizzaOvens(), "Slot", [](GameObject* slot) { return !HoldsPizza(slot); });
}
GameObject* WingsFryer() { return InKitchen("Appetizer_Raw"); }
GameObject* CodBox() { return ShownChild(Path(Kitchen(), "CodBox"), "CodChunk_"); }
// The first batter bowl holding a raw cod.
GameObject* CodInBatter() {
  GameObject* bowls = Path(Kitchen(), "BeerBatter");
  if (!bowls) return nullptr;
  for (const auto& bowl : bowls->transform()->childObjects())
    if (GameObject* cod = ShownChild(bowl.get(), "BeerBatter_Cod_Raw")) return cod;
  return nullptr;
}
// ----- The barbecue, bubble-tea, alpine, ramen, Brazil, popcorn and donut streets' targets
GameObject* Piece(std::string_view row, std::string_view prefix) { return Under(Path(Kitchen(), row), prefix); }
// A place that takes a dish: its lock hidden.
GameObject* OpenPlace(std::string_view row, std::string_view prefix) {
  return ShownChild(Path(Kitchen(), row), prefix, [](GameObject* p) { return !Path(p, "Lock"); });
}
// Barbecue.
GameObject* MashedPotato() { return Piece("MashedPotatoTray", "MashedPotato_"); }
GameObject* SideTray() { return OpenPlace("SideTrays", "SideTray"); }
GameObject* TrayWithMashedPotato() { return PlaceShowing({"SideTrays", "SideTray"}, "MashedPotato"); }
GameObject* RawPorkChops() { return Piece("PorkChopsTray", "PorkChopsRaw_"); }
GameObject* PorkChopPlates() { return Path(Kitchen(), "PlateStack/PorkChopsPlatesChunk"); }
GameObject* GrilledPorkChop() { return OnPan("Grills", "Grill", "PorkChops_Cooked"); }
GameObject* LaidBarbecuePlate() { return PlaceShowing({"Plates", "plate"}); }
GameObject* PlateWithPorkChop() { return PlaceShowing({"Plates", "plate"}, "PorkChops"); }
// The root beer poured at its machine, the mac 'n' cheese baked on an oven
// slot, the grilled potatoes' supply and the fried corn dog on its slot.
GameObject* MacNCheeseOven() { return Path(Kitchen(), "MacNCheeseStation/Mac n cheese oven"); }
GameObject* CornDogFryer() { return Path(Kitchen(), "CornDogPlate/Corn Dog Fryer"); }
GameObject* RootBeerGlass() { return ReadyCoffee(); }
GameObject* BakedMacNCheese() { return Piece("MacNCheeseStation", "MacNCheesePlate"); }
GameObject* GrilledPotatoes() { return Piece("GrilledZucchiniTray", "GrilledZucchini_"); }
GameObject* FriedCornDog() { return Piece("CornDogPlate", "CornDogPlate"); }
GameObject* MacNCheeseWithRootBeer() {
  return Under(Path(Kitchen(), "MacNCheeseStation"), "MacNCheesePlate",
               [](GameObject* dish) { return Path(dish, "RootBeer") != nullptr; });
}
GameObject* CornDogWithPotatoes() {
  return Under(Path(Kitchen(), "CornDogPlate"), "CornDogPlate",
               [](GameObject* dish) { return Path(dish, "GrilledZucchini") != nullptr; });
}
// Bubble tea: the lime-matcha maker's fruit (a tap starts it) and its jug.
GameObject* LimeMatchaFruit() {
  GameObject* makers = Path(Kitchen(), "JuiceMakers");
  if (!makers) return nullptr;
  for (const auto& maker : makers->transform()->childObjects())
    if (GameObject* fruit =
            ShownChild(maker.get(), "Lime_Matcha_", [](GameObject* f) { return f->name() != "Lime_Matcha_Juice"; }))
      return fruit;
  return nullptr;
}
GameObject* LimeMatchaJug() { return Piece("JuiceMakers", "Lime_Matcha_Juice"); }
GameObject* Glasses() { return Piece("GlassStack", "GlassChunk_"); }
GameObject* StandingGlass() { return PlaceShowing({"GlassPlaces", "Glass"}); }
GameObject* BobaSteamer() { return Path(Kitchen(), "BobaSteamer/BobaSteamerBody"); }
GameObject* SteamedBoba() { return ShownChild(Path(Kitchen(), "BobaSteamer"), "Boba_", Drawn); }
GameObject* WhippedCream() { return Piece("WhippedCreamStation", "WhippedCream_"); }
// Alpine.
GameObject* SausageMakerSwitch() { return Piece("SausageMaker", "Switch_"); }
GameObject* RawSausage() { return Piece("SausageMaker", "SausageRaw_"); }
GameObject* FreeGrillPan() { return FreePan("FryingPans", "Pan"); }
GameObject* AlpinePlates() { return Piece("PlateStack", "PlateChunk_"); }
GameObject* PretzelBuns() { return Piece("PretzelBunStation", "Pretzel bun Raw_"); }
GameObject* LaidAlpinePlate() { return PlaceShowing({"Plates", "Plate"}); }
GameObject* RoastedSausage() { return OnPan("FryingPans", "Pan", "SausageCooked"); }
GameObject* AlpineKetchup() { return Piece("KetchupStation", "Ketchup_"); }
GameObject* PlateWithBratwurst() { return PlaceShowing({"Plates", "Plate"}, "Sausage"); }
// Ramen.
GameObject* Onigiri() { return Piece("OnigiriTray", "Onigiri_"); }
GameObject* RamenTray() { return OpenPlace("Trays", "TrayPlate"); }
GameObject* TrayWithOnigiri() { return PlaceShowing({"Trays", "TrayPlate"}, "Onigiri"); }
GameObject* RawNoodles() { return Piece("FryingPans/NoodlesRawStation", "NoodlesRaw_"); }
GameObject* BrothPot() { return Path(Kitchen(), "Broth Pot"); }
GameObject* BoiledNoodles() { return OnPan("FryingPans", "Pan", "Noodles_Cooked"); }
GameObject* BowlOfBroth() { return PlaceShowing({"Bowls", "Bowl"}); }
GameObject* BowlOfRamen() { return PlaceShowing({"Bowls", "Bowl"}, "Noodles"); }
// Brazil.
GameObject* Broth() { return Path(Kitchen(), "PrepTable/Broth"); }
GameObject* Beans() { return Path(Kitchen(), "PrepTable/Beans"); }
GameObject* Pork() { return Path(Kitchen(), "PrepTable/Pork"); }
GameObject* PrepPan() { return ShownChild(Path(Kitchen(), "PrepTable"), "Cooking_Ingredient_"); }
GameObject* CookedFeijoada() { return OnPan("FryingPans", "Pan", "CookedFejioada"); }
// A laid plate shows its "Item"; only the foods on it draw.
GameObject* LaidBrazilPlate() { return PlaceShowing({"Plates", "Plate_", "Item", false, false}); }
GameObject* Oranges() { return Path(Kitchen(), "Oranges_Bin"); }
GameObject* PlateWithFeijoada() { return PlaceShowing({"Plates", "Plate_"}, "Feijoada"); }
GameObject* AcarajeFryer() { return Path(Kitchen(), "AcarajeStation/DeepFryer"); }
GameObject* Vatapa() { return Piece("VatapaStation", "VatapaBowl_"); }
// Popcorn.
GameObject* PopcornMaker() { return Path(Kitchen(), "PopcornMaker"); }
// The maker's bowl: the popcorn shows in it as it pops.
GameObject* BowlOfPopcorn() { return ShownChild(Path(Kitchen(), "PopcornBowls"), "PopcornBowl_"); }
GameObject* MixingSlab() { return Path(Kitchen(), "PopcornMixSlab"); }
GameObject* LimeSyrup() { return Piece("LimeSugarSyrupStation", "LimeSugarSyrupPicker_"); }
GameObject* PaperBags() { return Piece("PlateStack", "PlateChunk_"); }
GameObject* LaidBag() { return PlaceShowing({"Plates", "Plate"}); }
GameObject* Pretzels() { return Piece("PretzelStation", "PretzelPicker_"); }
// Donut.
GameObject* DonutBatter() { return Piece("DonutBatterStation", "DonutDough_"); }
GameObject* FullDonutCutter() {
  return ShownChild(Path(Kitchen(), "DonutCutters"), "", [](GameObject* c) { return Path(c, "RawDonut") != nullptr; });
}
GameObject* DonutPlates() { return Piece("PlateStackStation", "PlateChunk_"); }
GameObject* FriedDonut() { return OnPan("DonutMaker", "DonutPan", "DonutBatter"); }
GameObject* LaidDonutPlate() { return PlaceShowing({"Plates", "Plate_"}); }
GameObject* Sprinkles() { return Piece("SprinklesStation", "SprinklePicker_"); }
GameObject* PlateWithDonut() { return PlaceShowing({"Plates", "Plate_"}, "Donut"); }
GameObject* HotChocolateMachine() { return Path(Kitchen(), "HotChocolateStation/HotChocolateDispener"); }
// The third levels' pairings: a poured mug (its cup drawn while it stands),
// and the acaraje the vatapa topped.
GameObject* PouredMug() {
  return ShownChild(Piece("HotChocolateStation", "HotChocolateMug"), "HotChocolateMugs_", Drawn);
}
GameObject* FriedAcaraje() { return ShownChild(Path(Kitchen(), "AcarajeTrays"), "Acaraje_", Drawn); }
// The festival truck: the phase's raw oxtail, the plate stack, the cooked
// oxtail on its pan, the main-dish plates and the side bowls, the mannish
// water's picker, the roaster and fryer with their plates, the sorrel cups
// and the jerk sauce's picker. The truck keeps its own catalogue, so a serve
// goes to the customer at the counter.
GameObject* RawOxtail() { return Under(Kitchen(), "MainDishRaw_", Drawn); }
GameObject* TruckPlates() { return Under(Kitchen(), "PlateChunk", Drawn); }
GameObject* CookedOxtail() { return Under(Kitchen(), "CookedOxtail", Drawn); }
GameObject* LaidTruckPlate() { return PlaceShowing({"MainDishPlates", "MainDishPlate_"}); }
GameObject* PlateWithOxtail() { return PlaceShowing({"MainDishPlates", "MainDishPlate_"}, "MainDish"); }
GameObject* MannishWaterPot() { return Under(Kitchen(), "SideDishPicker_2_", Drawn); }
GameObject* TruckBowl() { return PlaceShowing({"Bowls", "SideDishPlate_", "Item", true, false}); }
GameObject* BowlOfMannishWater() { return PlaceShowing({"Bowls", "SideDishPlate_"}, "MannishWater"); }
GameObject* JerkFishRoaster() { return Under(Kitchen(), "Appliance_2"); }
GameObject* BarbieFryer() { return Under(Kitchen(), "Appliance_1"); }
GameObject* SorrelCup() { return Under(Kitchen(), "Main Beverage", Drawn); }
GameObject* JerkFishPlate() { return Under(Kitchen(), "AppetizerPlate_1_", Drawn); }
GameObject* JerkSauce() { return Under(Kitchen(), "AddOnDishPicker_0_", Drawn); }
GameObject* BarbieChickenPlate() { return Under(Kitchen(), "AppetizerPlate_0_", Drawn); }

// ----- The waffle, ice-cream and fish-and-chips streets' first orders
// A piece that takes touches: its collider on.
bool TakesTouches(const GameObject* go) {
  const auto* body = go->GetComponent<engine::Collider>();
  return body && body->enabled();
}
// Waffle: the top of the baked stack (the only one that takes a touch; it
// stays while the finger carries its copy), the slab the dish is dressed on,
// the syrup bottle, the plates and the plated waffle.
GameObject* BakedWaffle() { return ShownChild(Path(Kitchen(), "WaffleStack"), "Waffle_", TakesTouches); }
GameObject* WaffleSlab() { return Path(Kitchen(), "WaffleSlab"); }
GameObject* SlabWithWaffle() {
  GameObject* slab = WaffleSlab();
  return Drawn(Path(slab, "W")) ? slab : nullptr;
}
GameObject* ChocolateSyrup() { return Piece("ChocolateSyrupTray", "ChocolateSyrup_"); }
GameObject* WafflePlates() { return Piece("PlateStack", "PlateChunk_"); }
GameObject* LaidWafflePlate() { return PlaceShowing({"Plates", "Plate"}); }
GameObject* PlateWithWaffle() { return PlaceShowing({"Plates", "Plate"}, "W"); }
GameObject* CustomerOrderingWaffle() { return CustomerOrderingDish({"WChs"}); }
// The waffle street's later lessons: the ice-cream tub, whose touch lays a
// scoop on the slab; the strawberry and blueberry syrups; the slab and a
// plate holding the ice cream; the dome plates (an open dome, its base
// drawn); the customers of the level-15 waffle with ice cream and
// strawberry syrup and of the level-25 ice cream with blueberry syrup.
GameObject* IceCreamTub() { return Piece("IcecreamTray", "IceCream_"); }
GameObject* StrawberrySyrup() { return Piece("StrawberrySyrupTray", "StrawberrySyrup_"); }
GameObject* BlueberrySyrup() { return Piece("BlueberrySyrupTray", "BlueberrySyrup_"); }
GameObject* SlabWithIceCream() {
  GameObject* slab = WaffleSlab();
  return Drawn(Path(slab, "I")) ? slab : nullptr;
}
GameObject* PlateWithIceCream() { return PlaceShowing({"Plates", "Plate"}, "I"); }
GameObject* DomePlate() { return ShownChild(Path(Kitchen(), "DomePlates"), "DomeBase", Drawn); }
GameObject* CustomerOrderingWaffleWithIceCream() { return CustomerOrderingDish({"WISs"}); }
GameObject* CustomerOrderingIceCreamWithBlueberry() { return CustomerOrderingDish({"IBs"}); }
// "Put the ice cream on a plate and drag it to the customer": from the slab
// to a laid plate (the plates tapped first when none is laid), and once the
// plate holds it, from the plate to the customer who ordered it.
GameObject* IceCreamOnSlabOrPlate() {
  if (GameObject* plate = PlateWithIceCream()) return plate;
  return SlabWithIceCream();
}
GameObject* LaidPlateOrIceCreamCustomer() {
  return PlateWithIceCream() ? CustomerOrderingIceCreamWithBlueberry() : LaidWafflePlate();
}
// Ice cream: the lesson fills the machine's first slot, a cone from the
// candy-floss maker, the slot's nozzle, the sour patch; the slot holding the
// ice cream, then with its sour patch, and the customer who ordered it.
// The cone is taken by its floss, which stays in its place, its picture off,
// while the finger carries the cone's copy to the slot.
GameObject* CandyFlossCone() {
  GameObject* cone = ShownChild(Path(Kitchen(), "CandyFlossMaker"), "CandyFlawsCone_");
  return cone ? Path(cone, cone->name() + "_Floss") : nullptr;
}
GameObject* FirstIceCreamSlot() { return Path(Kitchen(), "IcecreamMachine/Slot1"); }
GameObject* FirstIceCreamNozzle() { return Path(Kitchen(), "IcecreamMachine/Slot1/IceCreamMaker"); }
GameObject* SourPatch() { return Piece("SourPatchStation", "SourPatch_"); }
GameObject* SlotWithIceCream() {
  GameObject* slot = FirstIceCreamSlot();
  return Drawn(Path(slot, "Item/IceCream")) ? slot : nullptr;
}
GameObject* SlotWithSourPatch() {
  GameObject* slot = SlotWithIceCream();
  return Drawn(Path(slot, "Item/SourPatch")) ? slot : nullptr;
}
GameObject* CustomerOrderingIceCream() { return CustomerOrderingDish({"LSp"}); }
// Fish and chips: the plates, and a fried cod in a fryer or kept in the warmer.
GameObject* FishPlates() { return Piece("PlateStack", "PlateChunk_"); }
GameObject* FriedCod() {
  if (GameObject* cod = OnPan("FryingPans", "Pan", "CodCooked")) return cod;
  return Under(Path(Kitchen(), "FoodWarmer"), "CodCooked", Drawn);
}
GameObject* LaidFishPlate() { return PlaceShowing({"Plates", "Plate"}); }
GameObject* PlateWithCod() { return PlaceShowing({"Plates", "Plate"}, "Cod"); }
GameObject* CustomerOrderingCod() { return CustomerOrderingDish({"Cod"}); }
// "Drag the cod onto the plate and the plate to the customer": from the
// fried cod to a laid plate, and once a plate holds its cod, from that plate
// to the customer who ordered it.
GameObject* CodOrPlateWithCod() {
  if (GameObject* plate = PlateWithCod()) return plate;
  return FriedCod();
}
GameObject* LaidPlateOrCustomer() { return PlateWithCod() ? CustomerOrderingCod() : LaidFishPlate(); }

GameObject* ResultNext() { return Found("NextButton"); }
GameObject* ResultRetry() { return Found("RetryButton"); }
GameObject* LevelOne() { return Found("Level_1/Button"); }
// The level map's own decor button (the stat screen has one of the same name).
GameObject* LevelMapDecorButton() { return Found("LevelSelectScreen/ExteriorUpgradeButton"); }
// The level map's own kitchen button.
GameObject* LevelMapKitchenButton() { return Found("LevelSelectScreen/UpgradeButton"); }
GameObject* LevelTwo() { return Found("Level_2/Button"); }
GameObject* Trophy() { return Found("QuestsButton"); }
GameObject* MissionsTab() { return Found("Tab_Missions/Unselected"); }
// The festival main screen's Play of the phase open to play: the first shown
// in its row of phase cards.
GameObject* FestivalPhasePlay() {
  return Under(Found("PhaseRow"), "PlayButton",
               [](GameObject* go) { return go->transform()->parent()->gameObject()->name() == "UnlockedState"; });
}
GameObject* Claim() {
  GameObject* claim = contracts::Get<contracts::Achievements>().achievementClaimButton(0);
  return engine::ShownInHierarchy(claim) ? claim : nullptr;
}
GameObject* UpgradeBuyButton() {
  GameObject* buy = contracts::Get<contracts::UpgradeScreens>().kitchenLessonBuyButton();
  return engine::ShownInHierarchy(buy) ? buy : nullptr;
}
// The decor screen's first visit (decor-lesson): the lesson's own row, laid
// over the grid's first card: its picture (a tap chooses it), its price and,
// once bought, its install for gems.
GameObject* LessonDecoration() { return Found("TutorialItem/ItemImage"); }
GameObject* LessonDecorationPrice() { return Found("TutorialItem/Price/UpgradeButton"); }
GameObject* LessonDecorationInstallNow() { return Found("TutorialItem/InstantInstallButton"); }
GameObject* None() { return nullptr; }
// The city map's space street padlock, which its tour scrolls the map to.
GameObject* SpaceStreetLock() { return Found("Lock_City15"); }
// The city map's venue: the casino's Play while the casino is on, else the
// party bus's.
GameObject* VenuePlay() {
  if (GameObject* casino = Found("CruiseRoyaleShip/CasinoPlay")) return casino;
  return Found("CruiseRoyaleShip/PartyBusPlay");
}

// The chef challenges' level start: its No-Burn switch and its first mode.
GameObject* SuperChefNoBurnButton() { return Found("superChefLevelStartPopUpNoBurnPowerUpButton"); }
GameObject* SuperChefOneXButton() { return Found("superChefLevelStartPopUp1XButton"); }
GameObject* PelbinNoBurnButton() { return Found("pelbinEventLevelStartPopUpNoBurnPowerUpButton"); }
GameObject* PelbinOneXButton() { return Found("pelbinEventLevelStartPopUp1XButton"); }
// The Tasty Pastry's button on the level HUD of either challenge.
GameObject* TastyPastryButton() {
  if (GameObject* weekly = Found("SuperChef_VedazaPastryHUDButton")) return weekly;
  return Found("pelbinEvent_VedazaPastryHUDButton");
}

// The player level-up screen's panel, by its path.
constexpr const char* kLevelUpPanel = "PlayerLevelUpScreen/Panel";

// The pasta street's lessons from the demo on, the result's and the maps'.
constexpr NamedObject kNamedObjects[] = {
    {2, Hint::Tap, CustomerAtCounter, None},
    {3, Hint::Tap, PastaTray, None},
    {4, Hint::Tap, RedSauceJar, None},
    {5, Hint::Wait, None, None},
    {6, Hint::Drag, CookedSauce, PlateWithPasta},
    {7, Hint::Tap, PlateWithPasta, None},
    {8, Hint::Drag, PlateWithPasta, CustomerOrderingPasta},
    {9, Hint::Tap, CustomerOrderingPasta, None},
    {10, Hint::Tap, Coin, None},
    {12, Hint::Tap, CoffeeMachine, None},
    {13, Hint::Drag, ReadyCoffee, CustomerOrderingDrink},
    {14, Hint::Tap, CustomerOrderingDrink, None},
    {16, Hint::Drag, BurntSauce, DustBin},
    {17, Hint::Drag, BurntSauce, DustBin},
    // The level-up screen's lessons: the box and the guide stand clear of
    // the screen's panel, its level, rewards and Collect button.
    {18, Hint::Wait, None, None, {kLevelUpPanel}, kEveryStreet},
    {20, Hint::Tap, GarlicOven, None},
    {21, Hint::Wait, None, None},
    {22, Hint::Drag, GarlicBread, CustomerOrderingGarlicBread},
    {23, Hint::Tap, CustomerOrderingGarlicBread, None},
    {24, Hint::Tap, CheeseTray, None},
    {25, Hint::Tap, OliveTray, None},
    // The pasta street's later lessons: white sauce, cheesecake, and the iced
    // tea, whose glasses stand at the drink dispensers of the pasta and the
    // pizza kitchen alike.
    {69, Hint::Tap, WhitePastaTray, None},
    {70, Hint::Tap, WhiteSauceJar, None},
    {71, Hint::Wait, None, None},
    {72, Hint::Drag, CookedWhiteSauce, PlateWithWhitePasta},
    {73, Hint::Tap, PlateWithWhitePasta, None},
    {78, Hint::Tap, WhiteSauceJar, None},
    {32, Hint::Tap, CheeseCakeTray, None},
    {33, Hint::Tap, CheeseCakeTray, None},
    {34, Hint::Tap, CheeseCakeTray, None},
    {52, Hint::Tap, CheeseCakeTray, None},
    {35, Hint::Tap, CheeseCakeRefill, None},
    {29, Hint::Drag, ReadyCoffee, CustomerOrderingDrink, {}, kEveryStreet},
    {30, Hint::Tap, CustomerOrderingDrink, None, {}, kEveryStreet},
    {46, Hint::Wait, None, None, {kLevelUpPanel}, kEveryStreet},
    // The level map's trophy, first for the first achievement, then for the
    // missions: the guide and the box stand clear of the map's buttons beside
    // it (the settings button, the city map's), which a player also looks for.
    {65,
     Hint::Tap,
     Trophy,
     None,
     {"LevelSelectScreen/SettingsButton", "LevelSelectScreen/CityMapButton"},
     kEveryStreet},
    {67,
     Hint::Tap,
     Trophy,
     None,
     {"LevelSelectScreen/SettingsButton", "LevelSelectScreen/CityMapButton"},
     kEveryStreet},
    {44, Hint::Tap, UpgradeBuyButton, None, {}, kEveryStreet, false, nullptr, true},
    // The level map's prompt to the decor screen (texts-screens).
    {80, Hint::Tap, LevelMapDecorButton, None},
    // The decor screen's first visit (decor-lesson): the welcome over the
    // grid, which a tap anywhere passes and which points at nothing (a hand
    // on a card there, where the card's price stands, asked for a purchase
    // the welcome does not make), its box and guide clear of the cards it is
    // about; then the lesson's row chosen, bought, its timer and its install.
    {89, Hint::Wait, None, None, {"GridPos/Item_1", "GridPos/Item_2", "GridPos/Item_3"}},
    {81, Hint::Tap, LessonDecoration, None},
    {82, Hint::Tap, LessonDecorationPrice, None, {}, kPastaStreet, false, nullptr, true},
    {83, Hint::Wait, None, None, {"TutorialItem/Timer", "TutorialItem/InstantInstallButton"}},
    {84, Hint::Tap, LessonDecorationInstallNow, None},
    // The level map's prompt to the kitchen screen (prompt-hud).
    {79, Hint::Tap, LevelMapKitchenButton, None},
    // The city map's venue, the first time the player's level opens it.
    {121, Hint::Tap, VenuePlay, None, {"CruiseRoyaleShip/PartyBusPlay", "CruiseRoyaleShip/CasinoPlay"}, kEveryStreet},
    // The space street's tour ends on its padlock.
    {266, Hint::Tap, SpaceStreetLock, None, {"Lock_City15"}, kEveryStreet},
    {66, Hint::Tap, Claim, None, {}, kEveryStreet},
    // The achievements screen's missions tab, wherever the screen's layout
    // for the window puts it.
    {68, Hint::Tap, MissionsTab, None, {}, kEveryStreet},
    {260, Hint::Tap, ResultNext, None, {"RetryButton", "HomeButton", "NextButton"}, kEveryStreet},
    {264, Hint::Tap, ResultRetry, None, {"RetryButton", "HomeButton", "NextButton"}, kEveryStreet},
    // The festival's welcome over its main screen: its first two pages keep
    // the open phase's Play in sight, the last points at it.
    {418,
     Hint::Wait,
     None,
     None,
     {"PhaseCard_1/CardParent/UnlockedState/PlayButton", "PhaseCard_2/CardParent/UnlockedState/PlayButton",
      "PhaseCard_3/CardParent/UnlockedState/PlayButton"},
     kEveryStreet},
    {419,
     Hint::Wait,
     None,
     None,
     {"PhaseCard_1/CardParent/UnlockedState/PlayButton", "PhaseCard_2/CardParent/UnlockedState/PlayButton",
      "PhaseCard_3/CardParent/UnlockedState/PlayButton"},
     kEveryStreet},
    // Its Play step lets the screen have the taps: its box keeps the
    // screen's other buttons (the golden key's, its info's, the fridge's) in
    // sight too, where it lay over the middle of "Get the Golden Key", and
    // the festival's "Ends in" line under the title, which it covered on a
    // wide window.
    {420,
     Hint::Tap,
     FestivalPhasePlay,
     None,
     {"Panel/GetKeyButton", "Panel/KeyInfoButton", "Panel/FridgeButton", "Panel/Timer"},
     kEveryStreet},
    {261, Hint::Tap, LevelOne, None, {}, kEveryStreet},
    {262, Hint::Tap, LevelOne, None, {}, kEveryStreet},
    {263, Hint::Tap, LevelTwo, None, {}, kEveryStreet},
    // The bakery's first order.
    {147, Hint::Tap, SquareCakeBases, None, {}, kBakeryStreet},
    {148, Hint::Tap, ButterCream, None, {}, kBakeryStreet},
    {149, Hint::Drag, ButterCream, PlateWithCake, {}, kBakeryStreet},
    {150, Hint::Tap, PlateWithCake, None, {}, kBakeryStreet},
    {151, Hint::Drag, PlateWithOrLiftedCake, BakeryOven, {}, kBakeryStreet},
    {152, Hint::Wait, None, None, {}, kBakeryStreet},
    {153, Hint::Tap, OvenSlotWithCake, None, {}, kBakeryStreet},
    {154, Hint::Drag, OvenSlotWithCake, CustomerOrderingSquareCake, {}, kBakeryStreet},
    // The glazed cake (level 3): the same cake again, the glaze spread on it
    // after the butter cream.
    {157, Hint::Tap, SquareCakeBases, None, {}, kBakeryStreet},
    {158, Hint::Tap, ButterCream, None, {}, kBakeryStreet},
    {159, Hint::Drag, ButterCream, PlateWithCake, {}, kBakeryStreet},
    {160, Hint::Tap, Glaze, None, {}, kBakeryStreet},
    {161, Hint::Drag, Glaze, PlateWithCake, {}, kBakeryStreet},
    {162, Hint::Tap, PlateWithCake, None, {}, kBakeryStreet},
    {163, Hint::Drag, PlateWithOrLiftedCake, BakeryOven, {}, kBakeryStreet},
    {164, Hint::Wait, None, None, {}, kBakeryStreet},
    {165, Hint::Tap, OvenSlotWithCake, None, {}, kBakeryStreet},
    {166, Hint::Drag, OvenSlotWithCake, CustomerOrderingSquareCake, {}, kBakeryStreet},
    {155, Hint::Tap, BakeryWaffleMaker, None, {}, kBakeryStreet},
    // The waffle street's first order.
    {168, Hint::Wait, None, None, {}, kWaffleStreet},
    {169, Hint::Tap, WaffleMaker, None, {}, kWaffleStreet},
    {170, Hint::Wait, None, None, {}, kWaffleStreet},
    // The space, taco, tandoor and pizza streets' first orders.
    {267, Hint::Tap, StarSteakTray, None, {}, kSpaceStreet},
    {268, Hint::Wait, None, None, {}, kSpaceStreet},
    {269, Hint::Tap, PlateStack, None, {}, kSpaceStreet},
    {270, Hint::Drag, StarSteakPan, SpacePlate, {}, kSpaceStreet},
    {271, Hint::Drag, SpacePlateWithSteak, CustomerOrderingStarSteak, {}, kSpaceStreet},
    {313, Hint::Wait, None, None, {}, kTacoStreet},
    {314, Hint::Drag, PlainTortilla, HardShellTacoMaker, {}, kTacoStreet},
    {315, Hint::Drag, PlainTortilla, HardShellTacoMaker, {}, kTacoStreet},
    {316, Hint::Tap, HardShellTacoMaker, None, {}, kTacoStreet},
    {317, Hint::Wait, None, None, {}, kTacoStreet},
    {318, Hint::Tap, PlateStack, None, {}, kTacoStreet},
    {319, Hint::Drag, CookedTaco, TacoPlate, {}, kTacoStreet},
    {320, Hint::Drag, CookedTaco, TacoPlate, {}, kTacoStreet},
    {321, Hint::Tap, Guacamole, None, {}, kTacoStreet},
    {322, Hint::Drag, Guacamole, TacoPlateWithTaco, {}, kTacoStreet},
    {323, Hint::Drag, TacoPlateWithTaco, CustomerOrderingTaco, {}, kTacoStreet},
    {324, Hint::Tap, Coin, None, {}, kTacoStreet},
    {325, Hint::Wait, None, None, {}, kTacoStreet},
    {326, Hint::Tap, ChipsMaker, None, {}, kTacoStreet},
    {327, Hint::Wait, None, None, {}, kTacoStreet},
    {328, Hint::Wait, None, None, {}, kTacoStreet},
    {329, Hint::Drag, Guacamole, Chips, {}, kTacoStreet},
    {330, Hint::Drag, Guacamole, Chips, {}, kTacoStreet},
    {331, Hint::Drag, Chips, CustomerOrderingChips, {}, kTacoStreet},
    {360, Hint::Drag, NaanDough, ClayOven, {}, kTandoorStreet},
    {361, Hint::Tap, PlateStack, None, {}, kTandoorStreet},
    {362, Hint::Drag, BakedNaan, NaanSlicer, {}, kTandoorStreet},
    {363, Hint::Tap, NaanSlicer, None, {}, kTandoorStreet},
    {364, Hint::Drag, CutNaanPiece, TandoorPlate, {}, kTandoorStreet},
    {365, Hint::Drag, TandoorPlateWithNaan, CustomerOrderingNaan, {}, kTandoorStreet},
    {92, Hint::Tap, RoundPizzaBase, None, {}, kPizzaStreet},
    {93, Hint::Drag, PizzaCheese, PlateWithPizza, {}, kPizzaStreet},
    {94, Hint::Drag, PlateWithPizza, FreeOvenSlot, {"PizzaOven"}, kPizzaStreet},
    {95, Hint::Drag, PlateWithPizza, FreeOvenSlot, {"PizzaOven"}, kPizzaStreet},
    {96, Hint::Wait, None, None, {}, kPizzaStreet},
    {97, Hint::Drag, PizzaInOven, CustomerOrderingRoundPizza, {}, kPizzaStreet},
    {98, Hint::Drag, PizzaInOven, CustomerOrderingRoundPizza, {}, kPizzaStreet},
    {99, Hint::Tap, Coin, None, {}, kPizzaStreet},
    {101, Hint::Tap, WingsFryer, None, {}, kPizzaStreet},
    {103, Hint::Tap, RoundPizzaBase, None, {}, kPizzaStreet},
    {104, Hint::Drag, PizzaCheese, PlateWithPizza, {}, kPizzaStreet},
    {105, Hint::Drag, PlateWithPizza, FreeOvenSlot, {"PizzaOven"}, kPizzaStreet},
    {106, Hint::Drag, PlateWithPizza, FreeOvenSlot, {"PizzaOven"}, kPizzaStreet},
    {107, Hint::Wait, None, None, {}, kPizzaStreet},
    {108, Hint::Drag, PizzaInOven, FreePizzaPlate, {}, kPizzaStreet},
    {109, Hint::Drag, PizzaInOven, FreePizzaPlate, {}, kPizzaStreet},
    {110, Hint::Drag, PlateWithPizza, CustomerOrderingRoundPizza, {}, kPizzaStreet},
    {112, Hint::Tap, RoundPizzaBase, None, {}, kPizzaStreet},
    {113, Hint::Drag, PizzaCheese, PlateWithPizza, {}, kPizzaStreet},
    {114, Hint::Drag, PizzaOlives, PlateWithPizza, {}, kPizzaStreet},
    {115, Hint::Drag, PizzaOlives, PlateWithPizza, {}, kPizzaStreet},
    {116, Hint::Drag, PlateWithPizza, FreeOvenSlot, {"PizzaOven"}, kPizzaStreet},
    {117, Hint::Drag, PlateWithPizza, FreeOvenSlot, {"PizzaOven"}, kPizzaStreet},
    {118, Hint::Wait, None, None, {}, kPizzaStreet},
    {119, Hint::Drag, PizzaInOven, CustomerOrderingRoundPizza, {}, kPizzaStreet},
    {120, Hint::Drag, PizzaInOven, CustomerOrderingRoundPizza, {}, kPizzaStreet},
    // The ice-cream street's first order.
    {204, Hint::Wait, None, None, {}, kIceCreamStreet},
    {205, Hint::Tap, CandyFlossMaker, None, {}, kIceCreamStreet},
    {206, Hint::Wait, None, None, {}, kIceCreamStreet},
    // The fish-and-chips street's first order.
    {233, Hint::Wait, None, None, {}, kFishAndChipsStreet},
    {234, Hint::Tap, CodBox, None, {}, kFishAndChipsStreet},
    {235, Hint::Tap, CodInBatter, None, {}, kFishAndChipsStreet},
    {236, Hint::Wait, None, None, {}, kFishAndChipsStreet},
    // The barbecue street's first orders.
    {123, Hint::Wait, None, None, {}, kBarbecueStreet},
    // The press the step asks for is the start of the drag that the next
    // step names: a tap alone brings the step back (so, too, the bun's).
    {124, Hint::Drag, MashedPotato, SideTray, {}, kBarbecueStreet},
    {125, Hint::Drag, MashedPotato, SideTray, {}, kBarbecueStreet},
    {126, Hint::Drag, TrayWithMashedPotato, CustomerOrderingMashedPotato, {}, kBarbecueStreet},
    {127, Hint::Wait, None, None, {}, kBarbecueStreet},
    {128, Hint::Tap, RawPorkChops, None, {}, kBarbecueStreet},
    {129, Hint::Wait, None, None, {}, kBarbecueStreet},
    {130, Hint::Tap, PorkChopPlates, None, {}, kBarbecueStreet},
    {131, Hint::Drag, GrilledPorkChop, LaidBarbecuePlate, {}, kBarbecueStreet},
    {132, Hint::Drag, PlateWithPorkChop, CustomerOrderingPorkChops, {}, kBarbecueStreet},
    // The barbecue street's mac 'n' cheese with root beer and corn dog with
    // grilled potatoes. As with the mash, the press on the root beer or the
    // potatoes is the start of the drag the next step names.
    {134, Hint::Wait, None, None, {}, kBarbecueStreet},
    {135, Hint::Tap, MacNCheeseOven, None, {}, kBarbecueStreet},
    {136, Hint::Wait, None, None, {}, kBarbecueStreet},
    {137, Hint::Wait, None, None, {}, kBarbecueStreet},
    {138, Hint::Drag, RootBeerGlass, BakedMacNCheese, {}, kBarbecueStreet},
    {139, Hint::Drag, RootBeerGlass, BakedMacNCheese, {}, kBarbecueStreet},
    {140, Hint::Drag, MacNCheeseWithRootBeer, CustomerOrderingMacNCheese, {}, kBarbecueStreet},
    {141, Hint::Wait, None, None, {}, kBarbecueStreet},
    {142, Hint::Tap, CornDogFryer, None, {}, kBarbecueStreet},
    {143, Hint::Wait, None, None, {}, kBarbecueStreet},
    {144, Hint::Drag, GrilledPotatoes, FriedCornDog, {}, kBarbecueStreet},
    {145, Hint::Drag, GrilledPotatoes, FriedCornDog, {}, kBarbecueStreet},
    {146, Hint::Drag, CornDogWithPotatoes, CustomerOrderingCornDog, {}, kBarbecueStreet},
    // The bubble-tea street's first order.
    {218, Hint::Wait, None, None, {}, kBubbleTeaStreet},
    {219, Hint::Tap, LimeMatchaFruit, None, {}, kBubbleTeaStreet},
    {220, Hint::Wait, None, None, {}, kBubbleTeaStreet},
    {221, Hint::Tap, Glasses, None, {}, kBubbleTeaStreet},
    {222, Hint::Drag, LimeMatchaJug, StandingGlass, {}, kBubbleTeaStreet},
    {223, Hint::Drag, LimeMatchaJug, StandingGlass, {}, kBubbleTeaStreet},
    {224, Hint::Wait, None, None, {}, kBubbleTeaStreet},
    {225, Hint::Tap, BobaSteamer, None, {}, kBubbleTeaStreet},
    {226, Hint::Tap, BobaSteamer, None, {}, kBubbleTeaStreet},
    {227, Hint::Drag, SteamedBoba, StandingGlass, {}, kBubbleTeaStreet},
    {228, Hint::Drag, SteamedBoba, StandingGlass, {}, kBubbleTeaStreet},
    {229, Hint::Drag, WhippedCream, StandingGlass, {}, kBubbleTeaStreet},
    {230, Hint::Drag, WhippedCream, StandingGlass, {}, kBubbleTeaStreet},
    {231, Hint::Drag, StandingGlass, CustomerOrderingLimeMatcha, {}, kBubbleTeaStreet},
    // The alpine street's first order.
    {239, Hint::Wait, None, None, {}, kAlpineStreet},
    {240, Hint::Tap, SausageMakerSwitch, None, {}, kAlpineStreet},
    {241, Hint::Wait, None, None, {}, kAlpineStreet},
    {242, Hint::Drag, RawSausage, FreeGrillPan, {}, kAlpineStreet},
    {243, Hint::Wait, None, None, {}, kAlpineStreet},
    {244, Hint::Tap, AlpinePlates, None, {}, kAlpineStreet},
    {245, Hint::Drag, PretzelBuns, LaidAlpinePlate, {}, kAlpineStreet},
    {246, Hint::Drag, PretzelBuns, LaidAlpinePlate, {}, kAlpineStreet},
    {247, Hint::Drag, RoastedSausage, LaidAlpinePlate, {}, kAlpineStreet},
    {248, Hint::Drag, RoastedSausage, LaidAlpinePlate, {}, kAlpineStreet},
    {249, Hint::Drag, AlpineKetchup, PlateWithBratwurst, {}, kAlpineStreet},
    {250, Hint::Drag, AlpineKetchup, PlateWithBratwurst, {}, kAlpineStreet},
    {251, Hint::Drag, PlateWithBratwurst, CustomerOrderingBratwurst, {}, kAlpineStreet},
    // The ramen street's first orders.
    {289, Hint::Wait, None, None, {}, kRamenStreet},
    {290, Hint::Drag, Onigiri, RamenTray, {}, kRamenStreet},
    {291, Hint::Drag, Onigiri, RamenTray, {}, kRamenStreet},
    {292, Hint::Drag, TrayWithOnigiri, CustomerOrderingOnigiri, {}, kRamenStreet},
    {293, Hint::Wait, None, None, {}, kRamenStreet},
    {294, Hint::Tap, RawNoodles, None, {}, kRamenStreet},
    {295, Hint::Wait, None, None, {}, kRamenStreet},
    {296, Hint::Tap, BrothPot, None, {}, kRamenStreet},
    {297, Hint::Drag, BoiledNoodles, BowlOfBroth, {}, kRamenStreet},
    {298, Hint::Drag, BoiledNoodles, BowlOfBroth, {}, kRamenStreet},
    {299, Hint::Drag, BowlOfRamen, CustomerOrderingRamen, {}, kRamenStreet},
    // The Brazil street's first order.
    {370, Hint::Wait, None, None, {}, kBrazilStreet},
    {371, Hint::Tap, Broth, None, {}, kBrazilStreet},
    {372, Hint::Tap, Beans, None, {}, kBrazilStreet},
    {373, Hint::Tap, Pork, None, {}, kBrazilStreet},
    {374, Hint::Tap, PrepPan, None, {}, kBrazilStreet},
    {375, Hint::Wait, None, None, {}, kBrazilStreet},
    {376, Hint::Drag, CookedFeijoada, LaidBrazilPlate, {}, kBrazilStreet},
    {377, Hint::Drag, Oranges, PlateWithFeijoada, {}, kBrazilStreet},
    {378, Hint::Drag, PlateWithFeijoada, CustomerOrderingFeijoada, {}, kBrazilStreet},
    {379, Hint::Wait, None, None, {}, kBrazilStreet},
    {380, Hint::Tap, AcarajeFryer, None, {}, kBrazilStreet},
    {381, Hint::Wait, None, None, {}, kBrazilStreet},
    {382, Hint::Tap, Vatapa, None, {}, kBrazilStreet},
    // The popcorn street's first order.
    {425, Hint::Wait, None, None, {}, kPopcornStreet},
    {426, Hint::Tap, PopcornMaker, None, {}, kPopcornStreet},
    {427, Hint::Drag, BowlOfPopcorn, MixingSlab, {}, kPopcornStreet},
    {428, Hint::Drag, LimeSyrup, MixingSlab, {}, kPopcornStreet},
    {429, Hint::Tap, PaperBags, None, {}, kPopcornStreet},
    {430, Hint::Drag, MixingSlab, LaidBag, {}, kPopcornStreet},
    {431, Hint::Wait, None, None, {}, kPopcornStreet},
    {432, Hint::Drag, Pretzels, LaidBag, {}, kPopcornStreet},
    {433, Hint::Drag, LaidBag, CustomerOrderingPopcorn, {}, kPopcornStreet},
    // The donut street's first order.
    {447, Hint::Wait, None, None, {}, kDonutStreet},
    {448, Hint::Tap, DonutBatter, None, {}, kDonutStreet},
    {449, Hint::Tap, FullDonutCutter, None, {}, kDonutStreet},
    {450, Hint::Wait, None, None, {}, kDonutStreet},
    {451, Hint::Tap, DonutPlates, None, {}, kDonutStreet},
    {452, Hint::Drag, FriedDonut, LaidDonutPlate, {}, kDonutStreet},
    {453, Hint::Drag, Sprinkles, PlateWithDonut, {}, kDonutStreet},
    {454, Hint::Drag, PlateWithDonut, CustomerOrderingDonut, {}, kDonutStreet},
    {455, Hint::Wait, None, None, {}, kDonutStreet},
    {456, Hint::Tap, HotChocolateMachine, None, {}, kDonutStreet},
    // The festival truck's first orders: the oxtail, the mannish water, the
    // jerk fish with its sorrel and the barbie chicken with its jerk sauce.
    {388, Hint::Wait, None, None, {}, kFestivalTruck},
    {389, Hint::Tap, RawOxtail, None, {}, kFestivalTruck},
    {390, Hint::Wait, None, None, {}, kFestivalTruck},
    {391, Hint::Tap, TruckPlates, None, {}, kFestivalTruck},
    {392, Hint::Drag, CookedOxtail, LaidTruckPlate, {}, kFestivalTruck},
    {393, Hint::Drag, PlateWithOxtail, CustomerAtCounter, {}, kFestivalTruck},
    {394, Hint::Wait, None, None, {}, kFestivalTruck},
    {395, Hint::Tap, MannishWaterPot, None, {}, kFestivalTruck},
    {396, Hint::Drag, MannishWaterPot, TruckBowl, {}, kFestivalTruck},
    {397, Hint::Drag, BowlOfMannishWater, CustomerAtCounter, {}, kFestivalTruck},
    {398, Hint::Wait, None, None, {}, kFestivalTruck},
    {399, Hint::Wait, None, None, {}, kFestivalTruck},
    {400, Hint::Tap, JerkFishRoaster, None, {}, kFestivalTruck},
    {401, Hint::Wait, None, None, {}, kFestivalTruck},
    {402, Hint::Wait, None, None, {}, kFestivalTruck},
    {403, Hint::Tap, SorrelCup, None, {}, kFestivalTruck},
    {404, Hint::Drag, SorrelCup, JerkFishPlate, {}, kFestivalTruck},
    {405, Hint::Drag, JerkFishPlate, CustomerAtCounter, {}, kFestivalTruck},
    {406, Hint::Wait, None, None, {}, kFestivalTruck},
    {407, Hint::Tap, BarbieFryer, None, {}, kFestivalTruck},
    {408, Hint::Wait, None, None, {}, kFestivalTruck},
    {409, Hint::Tap, JerkSauce, None, {}, kFestivalTruck},
    {410, Hint::Drag, JerkSauce, BarbieChickenPlate, {}, kFestivalTruck},
    {411, Hint::Drag, BarbieChickenPlate, CustomerAtCounter, {}, kFestivalTruck},
    // The Brazil and donut streets' third levels: the acaraje onto the plated
    // feijoada, the hot chocolate onto the plated donut.
    {383, Hint::Drag, FriedAcaraje, PlateWithFeijoada, {}, kBrazilStreet},
    {457, Hint::Drag, PouredMug, PlateWithDonut, {}, kDonutStreet},
    // The waffle street's first order, from the baked waffle on. As on the
    // barbecue, the press that takes a piece brings the step that names its
    // drop, and both steps show the same drag.
    {171, Hint::Drag, BakedWaffle, WaffleSlab, {}, kWaffleStreet},
    {172, Hint::Drag, BakedWaffle, WaffleSlab, {}, kWaffleStreet},
    {173, Hint::Drag, ChocolateSyrup, SlabWithWaffle, {}, kWaffleStreet},
    {174, Hint::Drag, ChocolateSyrup, SlabWithWaffle, {}, kWaffleStreet},
    {175, Hint::Wait, None, None, {}, kWaffleStreet},
    {176, Hint::Tap, WafflePlates, None, {}, kWaffleStreet},
    {177, Hint::Drag, SlabWithWaffle, LaidWafflePlate, {}, kWaffleStreet},
    {178, Hint::Drag, SlabWithWaffle, LaidWafflePlate, {}, kWaffleStreet},
    {179, Hint::Drag, PlateWithWaffle, CustomerOrderingWaffle, {}, kWaffleStreet},
    // The waffle street's later lessons: the dome plates (where they
    // unlock), the waffle with ice cream and strawberry syrup (level 15) and
    // the ice cream with blueberry syrup (level 25). A press on the tub lays
    // the scoop that "Drag a scoop of ice cream onto the table." asks for.
    {184, Hint::Tap, DomePlate, None, {}, kWaffleStreet},
    {185, Hint::Tap, IceCreamTub, None, {}, kWaffleStreet},
    {186, Hint::Tap, WaffleMaker, None, {}, kWaffleStreet},
    {187, Hint::Wait, None, None, {}, kWaffleStreet},
    {188, Hint::Drag, BakedWaffle, WaffleSlab, {}, kWaffleStreet},
    {189, Hint::Drag, BakedWaffle, WaffleSlab, {}, kWaffleStreet},
    {190, Hint::Drag, StrawberrySyrup, SlabWithWaffle, {}, kWaffleStreet},
    {191, Hint::Drag, StrawberrySyrup, SlabWithWaffle, {}, kWaffleStreet},
    {192, Hint::Wait, None, None, {}, kWaffleStreet},
    {193, Hint::Tap, WafflePlates, None, {}, kWaffleStreet},
    {194, Hint::Drag, SlabWithWaffle, LaidWafflePlate, {}, kWaffleStreet},
    {195, Hint::Drag, SlabWithWaffle, LaidWafflePlate, {}, kWaffleStreet},
    {196, Hint::Drag, PlateWithWaffle, CustomerOrderingWaffleWithIceCream, {}, kWaffleStreet},
    {180, Hint::Drag, IceCreamTub, WaffleSlab, {}, kWaffleStreet},
    {181, Hint::Drag, BlueberrySyrup, SlabWithIceCream, {}, kWaffleStreet},
    {182, Hint::Drag, BlueberrySyrup, SlabWithIceCream, {}, kWaffleStreet},
    {183, Hint::Drag, IceCreamOnSlabOrPlate, LaidPlateOrIceCreamCustomer, {}, kWaffleStreet, true, WafflePlates},
    // The ice-cream street's first order, from the candy-floss cone on.
    {207, Hint::Drag, CandyFlossCone, FirstIceCreamSlot, {}, kIceCreamStreet},
    {208, Hint::Drag, CandyFlossCone, FirstIceCreamSlot, {}, kIceCreamStreet},
    {209, Hint::Tap, FirstIceCreamNozzle, None, {}, kIceCreamStreet},
    {210, Hint::Tap, FirstIceCreamNozzle, None, {}, kIceCreamStreet},
    {211, Hint::Wait, None, None, {}, kIceCreamStreet},
    {212, Hint::Wait, None, None, {}, kIceCreamStreet},
    {213, Hint::Wait, None, None, {}, kIceCreamStreet},
    {214, Hint::Drag, SourPatch, SlotWithIceCream, {}, kIceCreamStreet},
    {215, Hint::Drag, SourPatch, SlotWithIceCream, {}, kIceCreamStreet},
    {216, Hint::Drag, SlotWithSourPatch, CustomerOrderingIceCream, {}, kIceCreamStreet},
    // The chef challenges' level start: the No-Burn switch, then the modes;
    // the box and the guide leave the popup's buttons and its close in sight.
    {345,
     Hint::Tap,
     SuperChefNoBurnButton,
     None,
     {"superChefLevelStartPopUp1XButton", "superChefLevelStartPopUp2XButton", "superChefLevelStartPopUp3XButton",
      "superChefLevelStartPopUpTicketButton", "SuperChefLevelStartPopUpCloseButton"},
     kEveryStreet},
    // In a challenge's level: the Tasty Pastry, the game stopped meanwhile.
    {346, Hint::Tap, TastyPastryButton, None, {"SuperChefLevelHud/Strip", "pelbinEventLevelHud/Strip"}, kEveryStreet},
    {347,
     Hint::Tap,
     SuperChefOneXButton,
     None,
     {"superChefLevelStartPopUp2XButton", "superChefLevelStartPopUp3XButton",
      "superChefLevelStartPopUpNoBurnPowerUpButton", "superChefLevelStartPopUpTicketButton",
      "SuperChefLevelStartPopUpCloseButton"},
     kEveryStreet},
    {355,
     Hint::Tap,
     PelbinNoBurnButton,
     None,
     {"pelbinEventLevelStartPopUp1XButton", "pelbinEventLevelStartPopUp2XButton", "pelbinEventLevelStartPopUp3XButton",
      "pelbinEventLevelStartPopUpTicketButton", "PelbinEventLevelStartPopUpCloseButton"},
     kEveryStreet},
    {356,
     Hint::Tap,
     PelbinOneXButton,
     None,
     {"pelbinEventLevelStartPopUp2XButton", "pelbinEventLevelStartPopUp3XButton",
      "pelbinEventLevelStartPopUpNoBurnPowerUpButton", "pelbinEventLevelStartPopUpTicketButton",
      "PelbinEventLevelStartPopUpCloseButton"},
     kEveryStreet},
    {359,
     Hint::Wait,
     None,
     None,
     {"pelbinEventLevelStartPopUpNoBurnPowerUpButton", "pelbinEventLevelStartPopUp1XButton",
      "pelbinEventLevelStartPopUp2XButton", "pelbinEventLevelStartPopUp3XButton",
      "PelbinEventLevelStartPopUpCloseButton"},
     kEveryStreet},
    // The fish-and-chips street's first order, from the plates on.
    {237, Hint::Tap, FishPlates, None, {}, kFishAndChipsStreet},
    {238, Hint::Drag, CodOrPlateWithCod, LaidPlateOrCustomer, {}, kFishAndChipsStreet, true},
};

const NamedObject* NamedBy(ID id) {
  for (const NamedObject& n : kNamedObjects)
    if (n.step == N(id)) return &n;
  return nullptr;
}

// A kitchen's lessons are its street's; the shared screens' are every street's.
bool AimsOnThisStreet(const NamedObject& n) { return n.street == kEveryStreet || Street(n.street); }

engine::Rect Around(Vector2 a, Vector2 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}
// Where the object shows, in screen pixels, while it shows.
bool ScreenRect(const GameObject* go, engine::Rect& out) {
  if (!engine::ShownInHierarchy(go)) return false;
  const std::optional<engine::Rect> rect = engine::ui::ScreenRectOf(go);
  if (rect) out = *rect;
  return rect.has_value();
}

// Where a finger whose tip is `tipWidth` wide taps a price button (in
// screen pixels, `button` its rect) and leaves its price in sight: level with
// its middle, right of the price's texts and their currency pictures (the
// tip clear of them where the button leaves room), else left of them; at its
// middle when it shows no text. A button that shows no text of its own
// takes the texts over it on the plate it stands on (the decor card's price
// plate, whose coins and gems lie over its buy button).
Vector2 BesidePrice(const GameObject* go, const engine::Rect& button, float tipWidth) {
  float left = button.xMax(), right = button.xMin();
  auto add = [&](const GameObject* part, bool overButtonOnly) {
    engine::Rect r;
    if (!ScreenRect(part, r) || (overButtonOnly && !r.Overlaps(button))) return;
    left = std::min(left, r.xMin());
    right = std::max(right, r.xMax());
  };
  auto addTexts = [&](const GameObject* holder, bool overButtonOnly) {
    for (const engine::ui::Text* text : holder->GetComponentsInChildren<engine::ui::Text>()) {
      if (text->text().empty()) continue;
      add(text->gameObject(), overButtonOnly);
      for (const auto& child : text->transform()->childObjects()) add(child.get(), overButtonOnly);
    }
  };
  if (go) addTexts(go, false);
  if (left > right && go && go->transform()->parent()) addTexts(go->transform()->parent()->gameObject(), true);
  if (left > right) return button.center();
  const float roomRight = button.xMax() - right, roomLeft = left - button.xMin();
  const float half = tipWidth / 2, inside = std::min(1.0f, button.width / 2);
  const float x = roomRight >= roomLeft
                      ? std::min(std::max((right + button.xMax()) / 2, right + half), button.xMax() - inside)
                      : std::max(std::min((button.xMin() + left) / 2, left - half), button.xMin() + inside);
  return {x, button.center().y};
}

// Where the words the object shows are drawn (screen pixels): their laid-out
// lines, not their rects, which fill a result button whole; empty when it
// shows none.
engine::Rect WordsDrawnOn(const GameObject* go) {
  float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
  if (go)
    for (const engine::ui::Text* text : go->GetComponentsInChildren<engine::ui::Text>()) {
      engine::Rect box;
      if (text->text().empty() || !ScreenRect(text->gameObject(), box)) continue;
      const engine::ui::TextLayout layout = text->ComputeLayout();
      const float localWidth = text->rectTransform()->rect().width;
      const float k = localWidth > 0 ? box.width / (localWidth * layout.pixelsPerUnit) : 1.0f;
      for (const engine::ui::TextLine& line : layout.lines) {
        if (line.width <= 0) continue;
        left = std::min(left, box.xMin() + line.x * k);
        right = std::max(right, box.xMin() + (line.x + line.width) * k);
        high = std::max(high, box.yMax() - line.top * k);
        low = std::min(low, box.yMax() - (line.top + line.height) * k);
      }
    }
  return right > left ? engine::Rect(left, low, right - left, high - low) : engine::Rect{};
}

Vector2 Clamped(Vector2 p) {
  return {std::clamp(p.x, 0.0f, static_cast<float>(engine::Screen::width()) - 1),
          std::clamp(p.y, 0.0f, static_cast<float>(engine::Screen::height()) - 1)};
}

// A rect of the message's own plane (its centre the origin) from screen
// pixels; the plane's rect brought up to date before (one placement maps
// every rect it keeps free through the same plane).
engine::Rect OnPlane(const RectTransform* plane, const engine::Rect& screen) {
  auto local = [plane](Vector2 point) {
    Vector3 world;
    if (!engine::ui::RectTransformUtility::ScreenPointToWorldPointInUpdatedRectangle(plane, point, nullptr, world))
      return Vector2::zero();
    return Vector2(plane->transform()->InverseTransformPoint(world));
  };
  return Around(local({screen.xMin(), screen.yMin()}), local({screen.xMax(), screen.yMax()}));
}

engine::Rect Centred(Vector2 at, Vector2 size) { return {at.x - size.x / 2, at.y - size.y / 2, size.x, size.y}; }

// The message box's places, at the size given, on a plane of half-width w
// and half-height h: top middle, bottom middle, then the four corners; then,
// for a screen whose edges the HUD and the kitchen fill, places between the
// edges (the street between the HUD and the counter is often free), row by
// row from the top, the middle of each row first.
constexpr size_t kBoxPlaceCount = 6 + 5 * 5;
std::array<Vector2, kBoxPlaceCount> BoxPlaces(Vector2 size, float w, float h, float margin) {
  const float x = std::max(0.0f, w - margin - size.x / 2), y = std::max(0.0f, h - margin - size.y / 2);
  std::array<Vector2, kBoxPlaceCount> places{Vector2{0, y}, Vector2{0, -y},  Vector2{-x, y},
                                             Vector2{x, y}, Vector2{-x, -y}, Vector2{x, -y}};
  constexpr std::array<float, 5> kRows{2.0f / 3, 1.0f / 3, 0, -1.0f / 3, -2.0f / 3};
  constexpr std::array<float, 5> kColumns{0, -1, 1, -0.5f, 0.5f};
  size_t i = 6;
  for (float row : kRows)
    for (float column : kColumns) places[i++] = {x * column, y * row};
  return places;
}

// The level HUD's parts, by the names the level screen gives them: its
// counters, the progress-star bar, the pause button and the mission button
// (by its path: the result screen has one of that name too).
constexpr const char* kProgressBar = "LevelProgress";
constexpr std::array<const char*, 6> kLevelHudParts = {"EarnedCoins", kProgressBar,  "CustomersLeft",
                                                       "TimeLeft",    "PauseButton", "InGameHUD/MissionButton"};
// The menu screens' HUD (the maps, the decor, kitchen and achievements
// screens): the experience bar and the coin and gem counters, which a lesson
// that has the player buy or claim something leaves in sight, so the player
// sees the price go from the wallet.
constexpr std::array<const char*, 3> kMenuHudParts = {"MenuHUD/XPBar", "MenuHUD/CoinCounter", "MenuHUD/GemCounter"};
// Both, the level's first.
constexpr std::array<std::string_view, kLevelHudParts.size() + kMenuHudParts.size()> kHudParts = {
    kLevelHudParts[0], kLevelHudParts[1], kLevelHudParts[2], kLevelHudParts[3], kLevelHudParts[4],
    kLevelHudParts[5], kMenuHudParts[0],  kMenuHudParts[1],  kMenuHudParts[2]};

// Where the kitchen's stations show, in screen pixels: every piece a player
// can touch (its collider on), whichever step is showing, and the machines
// and stands drawn in the kitchen's rows, which take no touch until they hold
// something (a coffee machine before its first cup). The floor and the
// counter, which catch what a drag lets fall, span half the screen or more:
// they are no station.
std::vector<engine::Rect> KitchenStations() {
  std::vector<engine::Rect> stations;
  GameObject* kitchen = Kitchen();
  if (!kitchen) return stations;
  const float w = static_cast<float>(engine::Screen::width()) / 2, h = static_cast<float>(engine::Screen::height()) / 2;
  auto add = [&stations, w, h](const GameObject& go) {
    if (const std::optional<engine::Rect> rect = engine::ui::ScreenRectOf(&go);
        rect && rect->width < w && rect->height < h && rect->width > 0 && rect->height > 0)
      stations.push_back(*rect);
  };
  kitchen->WalkDepthFirst(false, [&add](const GameObject& go) {
    const auto* body = go.GetComponent<engine::Collider>();
    const auto* flat = go.GetComponent<engine::Collider2D>();
    if ((body && body->enabled()) || (flat && flat->enabled())) add(go);
    return true;
  });
  auto drawn = [](const GameObject* go) {
    const auto* picture = go->GetComponent<engine::SpriteRenderer>();
    return engine::ShownInHierarchy(go) && picture && picture->enabled() && picture->sprite();
  };
  for (const auto& row : kitchen->transform()->childObjects()) {
    if (!engine::ShownInHierarchy(row.get())) continue;
    if (drawn(row.get())) add(*row);
    for (const auto& piece : row->transform()->childObjects())
      if (drawn(piece.get())) add(*piece);
  }
  return stations;
}
// Where the customers at the counter show, each with its order callout, in
// screen pixels: what they want is read there at every step.
std::vector<engine::Rect> CustomersAndOrders() {
  std::vector<engine::Rect> shown;
  GameObject* customers = Found("Customers");
  if (!customers) return shown;
  for (const auto& customer : customers->transform()->childObjects()) {
    if (!engine::ShownInHierarchy(customer.get()) || Starts(customer->name(), "CustomerExit")) continue;
    engine::Rect r;
    if (ScreenRect(customer.get(), r)) shown.push_back(r);
    for (const auto& part : customer->transform()->childObjects())
      if (ScreenRect(part.get(), r)) shown.push_back(r);
  }
  return shown;
}

// Which places of the counter a customer stands at, a bit for each: when a
// customer comes to one or leaves it, the box and the guide are placed again.
// Looked at every frame a lesson shows: the customers and the counter's
// places are found by name once, then kept.
unsigned CustomersStanding(engine::Ref<GameObject>& customers, engine::Ref<GameObject>& counter) {
  if (!engine::ShownInHierarchy(customers.get())) customers = Found("Customers");
  if (!engine::ShownInHierarchy(counter.get())) counter = Found("CustomerPlaces");
  const engine::Camera* camera = engine::Camera::main();
  if (!customers || !counter || !camera) return 0;
  unsigned standing = 0;
  for (const auto& customer : customers->transform()->childObjects()) {
    engine::Rect body;
    if (!engine::ShownInHierarchy(customer.get()) || Starts(customer->name(), "CustomerExit") ||
        !ScreenRect(customer.get(), body))
      continue;
    unsigned bit = 1;
    for (const auto& place : counter->transform()->childObjects()) {
      if (std::abs(camera->WorldToScreenPoint(place->transform()->position()).x - body.center().x) < body.width / 4)
        standing |= bit;
      bit <<= 1;
    }
  }
  return standing;
}

// How much of `b` the rect `a` covers.
float OverlapArea(const engine::Rect& a, const engine::Rect& b) {
  const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
  const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
  return w > 0 && h > 0 ? w * h : 0;
}

bool Clear(const engine::Rect& r, const std::vector<engine::Rect>& keepFree) {
  for (const engine::Rect& k : keepFree)
    if (r.Overlaps(k)) return false;
  return true;
}

// Where the buttons the step's screen must keep free show, in screen pixels.
std::vector<engine::Rect> NeededButtons(const NamedObject& named) {
  std::vector<engine::Rect> shown;
  for (const char* name : named.needs) {
    engine::Rect button;
    if (name && ScreenRect(Found(name), button)) shown.push_back(button);
  }
  return shown;
}

// The least a player reads, in screen pixels.
constexpr float kReadablePixels = 12.0f;

// The least scale the message box (and its text) is drawn at on this screen:
// the text's smallest run at a size a player reads. On a small window that
// may be more than the box's own size; 0 for a box without text.
float ReadableBoxScale(const GameObject* text) {
  const auto* label = text ? text->GetComponent<engine::ui::Text>() : nullptr;
  if (!label) return 0;
  int smallest = 0;
  for (const engine::ui::TextLine& line : label->ComputeLayout().lines)
    for (const engine::ui::TextSegment& segment : line.segments)
      if (segment.pixelSize > 0) smallest = smallest > 0 ? std::min(smallest, segment.pixelSize) : segment.pixelSize;
  return smallest > 0 ? kReadablePixels / static_cast<float>(smallest) : 0;
}

// The message box and the guide of `message` (the guide when it stands by
// it), on the message's plane: the first of their places (and sizes) that
// leaves `keepFree` (in screen pixels) free. The box shrinks to make room
// only as far as its text stays readable, and on a window too small for it
// at its own size it is drawn larger (as far as the plane holds it).
void PlaceBoxAndGuide(GameObject* message, const RectTransform* plane, GameObject* girl,
                      const std::vector<engine::Rect>& keepFree, bool targetAway = false) {
  if (plane->transform()) plane->ForceUpdateRectTransforms();
  std::vector<engine::Rect> free;
  for (const engine::Rect& r : keepFree) free.push_back(OnPlane(plane, r));
  GameObject* box = DirectChild(message, "Message Box");
  GameObject* text = DirectChild(message, "Text");
  if (!engine::ShownInHierarchy(girl) || girl->transform()->parent() != message->transform()) girl = nullptr;
  auto* boxRect = box ? RectTransform::Of(box) : nullptr;
  auto* girlRect = girl ? RectTransform::Of(girl) : nullptr;
  if (!boxRect) return;
  const engine::Rect area = plane->rect();
  const float w = area.width / 2, h = area.height / 2;
  constexpr float kMargin = 8;
  const Vector2 boxSize = boxRect->sizeDelta();
  const Vector2 girlSize = girlRect ? girlRect->sizeDelta() : Vector2{0, 0};
  struct Choice {
    float scale;
    Vector2 box, girl;
    bool girlShown;
    float girlScale = scale;
  };
  Vector2 focus{0, 0};  // the middle of what the step keeps free
  for (const engine::Rect& r : free) focus = focus + r.center() * (1.0f / static_cast<float>(free.size()));
  // The level's HUD (the coins earned, the progress stars, the customers and
  // the time left, the pause and mission buttons) and the menu screens' (the
  // experience bar, the coins and the gems) stay in sight, and so do
  // the customers with their orders and the kitchen's stations, which a
  // player may need whatever the step names, where the screen leaves room.
  auto with = [](std::vector<engine::Rect> rects, const std::vector<engine::Rect>& more) {
    rects.insert(rects.end(), more.begin(), more.end());
    return rects;
  };
  std::vector<engine::Rect> hud, customers, stations, bar, hudButBar;
  // Both HUDs' parts are looked for in one walk of the scenes: on any one
  // screen most of them are not there.
  std::array<GameObject*, kHudParts.size()> hudParts{};
  engine::FindEach(kHudParts, hudParts);
  for (size_t i = 0; i < kHudParts.size(); ++i) {
    engine::Rect r;
    if (!engine::ShownInHierarchy(hudParts[i]) || !ScreenRect(hudParts[i], r)) continue;
    hud.push_back(OnPlane(plane, r));
    (kHudParts[i] == kProgressBar ? bar : hudButBar).push_back(hud.back());
  }
  for (const engine::Rect& r : CustomersAndOrders()) customers.push_back(OnPlane(plane, r));
  for (const engine::Rect& r : KitchenStations()) stations.push_back(OnPlane(plane, r));
  const std::vector<engine::Rect> freeOfHud = with(free, hud), freeOfCustomers = with(freeOfHud, customers),
                                  freeOfAll = with(freeOfCustomers, stations);
  constexpr std::array<float, 3> kScales{1.0f, 0.8f, 0.6f};
  const float readable = std::min(ReadableBoxScale(text), std::min((2 * w - 2 * kMargin) / std::max(boxSize.x, 1.0f),
                                                                   (2 * h - 2 * kMargin) / std::max(boxSize.y, 1.0f)));
  std::vector<float> boxScales;
  for (float scale : kScales)
    if (scale >= readable - 0.001f) boxScales.push_back(scale);
  if (boxScales.empty()) boxScales.push_back(readable);
  const float smallest = boxScales.back();
  // A place (and size) of the box that leaves boxFree clear, with the guide
  // where it leaves girlFree clear and the box too: the first, or where
  // `least` is named, the one that covers the least of it, the guide made
  // smaller than the box where that covers less (the larger kept where
  // they cover the same).
  auto place = [&](const std::vector<engine::Rect>& boxFree, const std::vector<engine::Rect>& girlFree,
                   const std::vector<engine::Rect>& least = {}) -> std::optional<Choice> {
    auto covers = [&least](const engine::Rect& r) {
      float covered = 0;
      for (const engine::Rect& l : least) covered += OverlapArea(r, l);
      return covered;
    };
    std::optional<Choice> best;
    float bestCover = 0;
    auto consider = [&](const Choice& c, float cover) {
      if (!best || cover < bestCover) best = c, bestCover = cover;
    };
    for (float scale : boxScales) {
      const Vector2 bs{boxSize.x * scale, boxSize.y * scale};
      const std::array<Vector2, kBoxPlaceCount> boxPlaces = BoxPlaces(bs, w, h, kMargin);
      for (Vector2 b : boxPlaces) {
        const engine::Rect br = Centred(b, bs);
        if (!Clear(br, boxFree)) continue;
        if (!girlRect) {
          if (least.empty()) return Choice{scale, b, {}, false};
          consider(Choice{scale, b, {}, false}, covers(br));
          continue;
        }
        for (float girlScale : kScales) {
          if (least.empty() && girlScale != std::min(scale, 1.0f)) continue;
          const Vector2 gs{girlSize.x * girlScale, girlSize.y * girlScale};
          const float gx = std::max(0.0f, w - kMargin - gs.x / 2), gy = std::max(0.0f, h - kMargin - gs.y / 2);
          // The guide stands on the far side from what the step names, on the floor first.
          std::array<Vector2, 4> girlPlaces{Vector2{-gx, -gy}, Vector2{gx, -gy}, Vector2{-gx, gy}, Vector2{gx, gy}};
          if (focus.x < 0) std::swap(girlPlaces[0], girlPlaces[1]), std::swap(girlPlaces[2], girlPlaces[3]);
          for (Vector2 g : girlPlaces) {
            const engine::Rect gr = Centred(g, gs);
            if (!Clear(gr, girlFree) || gr.Overlaps(br)) continue;
            const Choice c{scale, b, g, true, girlScale};
            if (least.empty()) return c;
            consider(c, covers(br) + covers(gr));
          }
        }
      }
    }
    return best;
  };
  // No place leaves both clear: the box alone at its smallest, the guide
  // away, where it covers the least of `least` (the first such place).
  auto alone = [&](const std::vector<engine::Rect>& boxFree,
                   const std::vector<engine::Rect>& least) -> std::optional<Choice> {
    const Vector2 bs{boxSize.x * smallest, boxSize.y * smallest};
    std::optional<Choice> best;
    float bestCover = 0;
    for (Vector2 b : BoxPlaces(bs, w, h, kMargin)) {
      const engine::Rect br = Centred(b, bs);
      if (!Clear(br, boxFree)) continue;
      float cover = 0;
      for (const engine::Rect& l : least) cover += OverlapArea(br, l);
      if (!best || cover < bestCover) best = Choice{smallest, b, {}, false}, bestCover = cover;
    }
    return best;
  };
  // Where nothing is free, a station the step does not name is covered
  // first, then a customer, then the guide stands away, then the box covers
  // the HUD; each time at the place that covers the least of it. What the
  // step names stays clear to the last, and the guide never covers the HUD.
  std::optional<Choice> chosen = place(freeOfAll, freeOfAll);
  // While what the step names is not in its place on the screen (not there
  // yet, or in the player's hand), the player looks out for it among the
  // stations and the customers: the box covers the progress stars (the least
  // of them) before any of those.
  if (!chosen && targetAway) {
    const std::vector<engine::Rect> freeButBar = with(with(with(free, hudButBar), customers), stations);
    chosen = place(freeButBar, freeOfAll, bar);
  }
  if (!chosen) chosen = place(freeOfCustomers, freeOfCustomers, stations);
  if (!chosen) chosen = place(freeOfHud, freeOfHud, with(customers, stations));
  if (!chosen) chosen = alone(freeOfAll, {});
  if (!chosen) chosen = alone(freeOfCustomers, stations);
  if (!chosen) chosen = alone(freeOfHud, with(customers, stations));
  if (!chosen) chosen = place(free, freeOfHud, hud);
  if (!chosen) chosen = alone(free, hud);
  if (!chosen)
    chosen = Choice{smallest, BoxPlaces({boxSize.x * smallest, boxSize.y * smallest}, w, h, kMargin)[0], {}, false};
  const Vector3 size{chosen->scale, chosen->scale, 1};
  boxRect->set_anchoredPosition(chosen->box);
  box->transform()->set_localScale(size);
  if (auto* label = text ? RectTransform::Of(text) : nullptr) {
    label->set_anchoredPosition(chosen->box);
    text->transform()->set_localScale(size);
  }
  if (girlRect) {
    girl->SetActive(chosen->girlShown);
    if (chosen->girlShown) {
      girlRect->set_anchoredPosition(chosen->girl);
      girl->transform()->set_localScale({chosen->girlScale, chosen->girlScale, 1});
    }
  }
}

}  // namespace

void OnBoarding::SetHandTapPosition(InGameBoardingIDs step) {
  // Hung the other way for a step before (AimAtNamedObject), the hand hangs
  // as built again: the rules place it so.
  if (GameObject* hand = handTapObject.get()) {
    const Vector3 scale = hand->transform()->localScale();
    if (scale.x < 0) hand->transform()->set_localScale({-scale.x, scale.y, scale.z});
  }
  PlaceHandByRule(step);
  const NamedObject* named = NamedBy(step);
  if (!named || !AimsOnThisStreet(*named)) return;
  aimed_ = Aimed{};  // the step's rule may have moved the hint: aimed afresh
  if (!AimAtNamedObject(step))
    Note("what step " + InGameBoarding::ToString(step) + " names is not on the screen: its hint waits for it");
  if (aimingStep_ != step) StartCoroutine(KeepAimingAtNamedObject(step));
}

engine::Routine OnBoarding::KeepAimingAtNamedObject(InGameBoardingIDs step) {
  aimingStep_ = step;
  // Not only while the step holds the game (the demo's result step lets the
  // result's buttons have the touches and points at its next button), and
  // through a moment its message is hidden (the result coming up over it).
  constexpr int kHiddenFrames = 300;
  for (int hidden = 0; currentBoardingID_ == step && hidden < kHiddenFrames;) {
    co_yield nullptr;
    if (!engine::ShownInHierarchy(inGameOnBoardingObj(step))) {
      ++hidden;
      // The step has ended and no lesson plays (the decor lesson's last step,
      // whose ending leaves the hand alone): its hint, still where it was
      // aimed, would point at nothing.
      if (!onBoardingPlaying_ && aimed_.step == step && !aimed_.away) {
        GameObject* hand = handTapObject.get();
        GameObject* drag = dragAnimator ? engine::ParentOf(dragAnimator->gameObject()) : nullptr;
        for (GameObject* hint : {hand, drag})
          if (engine::ShownInHierarchy(hint) && hint->transform()->position() == aimed_.hint)
            engine::SetShown(hint, false);
      }
      continue;
    }
    hidden = 0;
    AimAtNamedObject(step);
  }
  if (aimingStep_ == step) aimingStep_ = ID::defaultID;
}

bool OnBoarding::AimAtNamedObject(InGameBoardingIDs step) {
  const NamedObject* named = NamedBy(step);
  GameObject* message = inGameOnBoardingObj(step);
  auto* plane = message ? RectTransform::Of(message) : nullptr;
  if (!named || !plane) return false;
  // A drag whose target needs a tap first asks for that tap meanwhile.
  NamedObject tapFirst{};
  if (named->hint == Hint::Drag && named->tapFirst && !engine::ShownInHierarchy(named->to())) {
    tapFirst = *named;
    tapFirst.hint = Hint::Tap;
    tapFirst.at = named->tapFirst;
    tapFirst.to = None;
    named = &tapFirst;
  }
  GameObject* hand = handTapObject.get();
  GameObject* dragHolder = dragAnimator ? engine::ParentOf(dragAnimator->gameObject()) : nullptr;
  // The hints go on the screen canvas the messages are drawn on, last; on
  // the message itself where it is drawn above screens over the tutorial's
  // canvas (the festival's main screen), which would hide them.
  Canvas* messages = message->GetComponentInParent<Canvas>(true);
  Transform* screen = !messages                     ? transform()
                      : messages->overrideSorting() ? messages->transform()
                                                    : messages->rootCanvas()->transform();

  std::vector<engine::Rect> keepFree;  // in screen pixels
  const unsigned standing = CustomersStanding(aimed_.customers, aimed_.counter);
  if (named->hint == Hint::Wait) {
    if (aimed_.step == step && aimed_.standing == standing && !engine::ShownInHierarchy(hand) &&
        !engine::ShownInHierarchy(dragHolder))
      return true;
    aimed_ = Aimed{};
    aimed_.step = step;
    aimed_.standing = standing;
    engine::SetShown(hand, false);
    engine::SetShown(dragHolder, false);
  } else {
    // What the step names, as last found while it still shows, else found again by name.
    if (aimed_.step != step) aimed_ = Aimed{};
    aimed_.step = step;
    auto find = [named](engine::Ref<GameObject>& found, GameObject* (*by)()) {
      if (named->foundEachFrame || !engine::ShownInHierarchy(found.get())) found = by();
      return found.get();
    };
    engine::Rect at, to;
    // What the step names is not on the screen (yet): no hint points
    // elsewhere, and the box and the guide stand clear of what the screen
    // shows meanwhile, placed once while it stays away (again at another
    // window size, or when a customer comes to the counter or leaves it) and
    // again the frame it shows.
    if (!ScreenRect(find(aimed_.at, named->at), at) ||
        (named->hint == Hint::Drag && !ScreenRect(find(aimed_.to, named->to), to))) {
      engine::SetShown(hand, false);
      engine::SetShown(dragHolder, false);
      const bool placed = aimed_.away && aimed_.width == engine::Screen::width() &&
                          aimed_.height == engine::Screen::height() && aimed_.standing == standing;
      aimed_.away = true;
      aimed_.standing = standing;
      aimed_.atRect = aimed_.toRect = engine::Rect{};
      aimed_.width = engine::Screen::width();
      aimed_.height = engine::Screen::height();
      if (!placed) PlaceBoxAndGuide(message, plane, girlObject.get(), NeededButtons(*named), true);
      return false;
    }
    aimed_.away = false;
    // Nothing moved since the hint was aimed: it stays as it is.
    GameObject* shown = named->hint == Hint::Tap ? hand : dragHolder;
    const Vector3 hintAt = shown ? shown->transform()->position() : Vector3{};
    const bool same = aimed_.atRect == at && aimed_.toRect == to && aimed_.width == engine::Screen::width() &&
                      aimed_.height == engine::Screen::height() && engine::ShownInHierarchy(shown) &&
                      shown->transform()->parent() == screen && aimed_.hint == hintAt && aimed_.standing == standing;
    if (same) return true;
    aimed_.standing = standing;
    aimed_.atRect = at;
    aimed_.toRect = to;
    aimed_.width = engine::Screen::width();
    aimed_.height = engine::Screen::height();
    keepFree.push_back(at);
    if (named->hint == Hint::Tap && hand) {
      engine::SetShown(dragHolder, false);
      // On the tutorial's own screen canvas, above every message.
      if (hand->transform()->parent() != screen) {
        DropCanvasNow(hand);
        hand->transform()->SetParent(screen, false);
        hand->transform()->set_localRotation(engine::Quaternion::identity());
        hand->transform()->set_localScale({0.8f, 0.8f, 1.0f});
      }
      hand->transform()->SetAsLastSibling();
      hand->SetActive(true);
      GameObject* palm = FirstChild(hand);
      GameObject* ripple = DirectChild(palm, kRipple);
      engine::SetShown(ripple, true);
      // The finger tip (the ripple's middle) onto the object's middle, or
      // beside the price it shows.
      engine::Rect tip;
      const bool tipShown = ScreenRect(ripple, tip);
      Vector2 aim =
          Clamped(named->besidePrice ? BesidePrice(aimed_.at.get(), at, tipShown ? tip.width : 0) : at.center());
      // The hand hangs to the right of its finger tip, or to the left where
      // it would cover another of the step's buttons (the result's city map
      // button beside the retry it points at).
      const Vector3 scale = hand->transform()->localScale();
      hand->transform()->set_localScale({std::abs(scale.x), scale.y, scale.z});
      const auto tipOnAim = [&] {
        engine::Rect now;
        if (!ScreenRect(ripple, now)) return;
        const Vector3 p = hand->transform()->position();
        hand->transform()->set_position({p.x + aim.x - now.center().x, p.y + aim.y - now.center().y, p.z});
      };
      const auto coversAnother = [&] {
        engine::Rect drawn;
        if (!ScreenRect(palm, drawn)) return false;
        for (const engine::Rect& button : NeededButtons(*named))
          if (!(button == at) && drawn.Overlaps(button)) return true;
        return false;
      };
      // Nor over the words of the button it points at (the result's "Next"):
      // its finger tip then rests on the button's lower edge, where the hand
      // hangs below the words, or in a lower corner, the hand hanging away
      // from the words; the tip stays inside the button.
      // The words are kept a little clear where the button leaves room: the
      // hand follows a button that grows as it comes in a frame behind it.
      const engine::Rect drawnWords = named->besidePrice ? engine::Rect{} : WordsDrawnOn(aimed_.at.get());
      float clear = 0;
      const auto coversWords = [&] {
        engine::Rect drawn;
        const engine::Rect words(drawnWords.x - clear, drawnWords.y - clear, drawnWords.width + 2 * clear,
                                 drawnWords.height + 2 * clear);
        return drawnWords.width > 0 && ScreenRect(palm, drawn) && drawn.Overlaps(words);
      };
      const auto hangTo = [&](bool left, Vector2 point) {
        hand->transform()->set_localScale({left ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
        aim = Clamped(point);
        tipOnAim();
        return !coversAnother() && !coversWords();
      };
      if (tipShown) {
        tipOnAim();
        if (coversWords()) {
          // A few pixels in from the edge, for the tap to land on the button.
          constexpr float kInside = 4;
          const float low = at.yMin() + std::min(kInside, at.height / 4), x = at.center().x;
          const float leftCorner = at.xMin() + std::min(kInside, at.width / 4);
          const float rightCorner = at.xMax() - std::min(kInside, at.width / 4);
          bool placed = false;
          for (const float margin : {tip.height / 8, 0.0f}) {
            clear = margin;
            placed = placed || hangTo(false, {x, low}) || hangTo(true, {x, low}) || hangTo(false, {rightCorner, low}) ||
                     hangTo(true, {leftCorner, low});
          }
          clear = 0;
          if (!placed) hangTo(false, at.center());
        }
        if (coversAnother()) {
          hand->transform()->set_localScale({-std::abs(scale.x), scale.y, scale.z});
          tipOnAim();
          if (coversAnother()) {
            hand->transform()->set_localScale({std::abs(scale.x), scale.y, scale.z});
            tipOnAim();
          }
        }
      }
    } else if (named->hint == Hint::Drag && dragHolder && dragAnimator) {
      engine::SetShown(hand, false);
      keepFree.push_back(to);
      if (dragHolder->transform()->parent() != screen) {
        DropCanvasNow(dragHolder);
        dragHolder->transform()->SetParent(screen, false);
      }
      dragHolder->transform()->SetAsLastSibling();
      dragHolder->SetActive(true);
      // The hint runs from the source's middle to the target's, its art kept
      // upright whichever way that is: the art's finger tip on the source,
      // its arrow's tip on the target (the art is tilted the little its two
      // tips stand apart in height).
      const Vector2 from = Clamped(at.center()), end = Clamped(to.center());
      const float dx = end.x - from.x, dy = end.y - from.y;
      const float length = std::sqrt(dx * dx + dy * dy);
      const float unit = std::max(screen->lossyScale().x, 0.001f);
      constexpr float kDegrees = 57.2957795f;
      GameObject* art = dragAnimator->gameObject();
      if (auto* rt = RectTransform::Of(art)) {
        auto* start = RectTransform::Of(DirectChild(art, "HintStart"));
        auto* stop = RectTransform::Of(DirectChild(art, "HintEnd"));
        // The tips in the art's own units: the finger's from its left
        // middle, the arrow's from its right middle.
        const Vector2 finger = start ? start->anchoredPosition() : Vector2{};
        const Vector2 arrow = stop ? stop->anchoredPosition() : Vector2{};
        const float rise = arrow.y - finger.y;
        const float span = length / unit;
        const float run = std::sqrt(std::max(span * span - rise * rise, 1.0f));
        const float width = std::max(run + finger.x - arrow.x, 1.0f);
        const float tilt = -std::atan2(rise, run);
        const float c = std::cos(tilt), s = std::sin(tilt);
        rt->set_pivot({0, 0.5f});
        rt->set_sizeDelta({width, rt->sizeDelta().y});
        rt->set_anchoredPosition({-(c * finger.x - s * finger.y), -(s * finger.x + c * finger.y)});
        art->transform()->set_localEulerAngles({0, 0, tilt * kDegrees});
      }
      dragHolder->transform()->set_position({from.x, from.y, 0});
      dragHolder->transform()->set_localEulerAngles({0, 0, std::atan2(dy, dx) * kDegrees});
      dragHolder->transform()->set_localScale({1.0f, dx < 0 ? -1.0f : 1.0f, 1.0f});
    }
    if (shown) aimed_.hint = shown->transform()->position();
  }
  for (const engine::Rect& r : NeededButtons(*named)) keepFree.push_back(r);
  // What the step names, looked up afresh: a piece the player drags has left
  // the station where it is found.
  const bool away = named->hint != Hint::Wait && (!named->at() || (named->hint == Hint::Drag && !named->to()));
  PlaceBoxAndGuide(message, plane, girlObject.get(), keepFree, away);
  return true;
}
