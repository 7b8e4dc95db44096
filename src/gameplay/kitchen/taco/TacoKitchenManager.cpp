// The taco kitchen's life cycle: the single instance, item unlocking by
// level, the stations for the bought levels (or the super-chef levels'), the
// pictures by level, the per-frame pick-up step, the reset after a level,
// and the links through which the level screen, the appetizer stations, the
// composer, the trays, the pause screen and the result screen reach the
// live kitchen.

#include "gameplay/kitchen/taco/TacoKitchenManager.h"

#include <memory>
#include <optional>
#include <vector>

#include "contracts/kitchens/StreetKitchen.h"
#include "contracts/kitchens/TacoKitchen.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/makers/TacoCooking.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenAnswers.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/taco/TacoStreetRecord.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using namespace streetkitchen::stationnames;
using K = TacoKitchenManager;

constexpr engine::Color kOpaqueWhite{1, 1, 1, 1};
// Every picture table holds one entry per upgrade level 0 to 3.
constexpr size_t kLevels = 4;

// A null transform gives null instead of being dereferenced, so a lookup's result can be passed
// straight in.
GameObject* ObjectOf(engine::Transform* t) { return t ? t->gameObject() : nullptr; }

// Entry `level` of a picture table; null past either end.
engine::SpritePtr Pic(const std::vector<SpriteDetails>& table, int level) {
  // The size is cast to int so that a negative level compares as negative; compared unsigned, -1
  // would become a huge number. With a table of four, levels 0 to 3 give a picture, while -1 and 4
  // give null.
  if (level < 0 || level >= static_cast<int>(table.size())) return nullptr;
  return table[static_cast<size_t>(level)].sprite;
}

// The first `count` objects of `list` shown.
void ShowFirst(const std::vector<engine::Ref<GameObject>>& list, int count) {
  // Entries from `count` on are left as they are, not hidden, and a count of zero or less does
  // nothing. With a capacity of 2, entries 0 and 1 are shown.
  for (int i = 0; i < count; ++i) Show(At(list, i), true);
}
// The same for lists that hold transforms, such as the chips plates: each is turned into its
// object first.
void ShowFirst(const std::vector<engine::Ref<engine::Transform>>& list, int count) {
  for (int i = 0; i < count; ++i) Show(ObjectOf(At(list, i)), true);
}

// The first `count` hard-shell makers' fryers drawn at `level`.
void DressHardShellMakers(K& k, int count, int level) {
  // The fryer is found by its name under the maker, so renaming that child would leave the maker
  // without its level's picture. All `count` makers share one level.
  for (int i = 0; i < count; ++i)
    SetSprite(ChildNamed(At(k.appliance_HardShellTacoMaker, i), "Taco_Fryer"),
              Pic(k.appliance_HardShellTacoMaker_SpriteDetails, level));
}

// A topping stock: the chunk shown with its picture on child 0, and its
// picker drawn as the topping lies on a dish.
void DressTopping(GameObject* chunk, GameObject* picker, const engine::SpritePtr& stock,
                  const engine::SpritePtr& onDish) {
  Show(chunk, true);
  SetSprite(ChildAt(chunk, 0), stock);
  SetSprite(picker, onDish);
}

// A plate's or a chips plate's layers drawn at their levels.
template <class Rows>
void PaintLayers(const K& k, GameObject* contents, const Rows& rows) {
  // Each row's ingredient entry is turned into a level by the lambda, and Pic turns that level
  // into a picture of the row's table. Layers of one dish can therefore be drawn at different
  // levels, since each ingredient is upgraded on its own.
  streetkitchen::DrawLayerPictures(
      k, contents, rows, [](int entry) { return K::IngredientLevel(entry); }, streetkitchen::KeepLayer{}, &Pic);
}

// The object is tested for being alive before its component is asked for, so a null or destroyed
// maker gives null. Callers must test the result, as an object without a TacoCooking gives null
// too.
TacoCooking* MakerOn(GameObject* go) { return engine::IsAlive(go) ? go->GetComponent<TacoCooking>() : nullptr; }

}  // namespace

// --- The kitchen as other features ask it -------------------------------------------------

// "The current street's kitchen", the appetizer stations', composer's and
// pause screen's questions and the result screen's unlock, answered by the
// live taco kitchen. Held weakly: once the kitchen is gone every call is
// skipped.
class TacoKitchenServices : public streetkitchen::DessertStreetAnswers<TacoKitchenManager, &K::flanTray>,
                            public contracts::TacoKitchen {
 public:
  explicit TacoKitchenServices(TacoKitchenManager* kitchen)
      : DessertStreetAnswers(kitchen, contracts::StreetKitchenId::TacoKitchenManager) {}

  // --- contracts::StreetKitchen, beyond every kitchen's answers
  void StartTacoCookers() override {
    if (auto* k = kitchen()) k->StartTacoCookers();
  }
  void StopTacoAutoCookerTimers() override {
    // Stops both lanes whether or not the auto-cooker is in use, unlike the kitchen's own
    // StopTacoTimers, which chooses between it and the manual makers.
    auto* k = kitchen();
    if (!k) return;
    for (int lane : {1, 2})
      if (TacoCooking* cooker = k->AutoCookerLane(lane)) cooker->StopTimers();
  }
  void StopTacoMakerTimers(int maker) override {
    // The index counts within each kind of maker, so one call stops both the hard-shell maker and
    // the bowl maker at that position. For maker 0 that is the first of each; if one of the two
    // has no cooker, the other is still stopped.
    auto* k = kitchen();
    if (!k) return;
    if (TacoCooking* hardShell = k->HardShellMaker(maker)) hardShell->StopTimers();
    if (TacoCooking* bowl = k->BowlMaker(maker)) bowl->StopTimers();
  }
  std::shared_ptr<engine::Sprite> flanCaramelSprite(int level) override {
    // Null is the answer both when no kitchen is live and when the level lies outside the table,
    // so a caller cannot tell the two apart.
    return Ask([level](K& k) { return Pic(k.product_FlanCaramel_SpriteDetails, level); }, nullptr);
  }

  // --- contracts::TacoKitchen
  PotatoWedgesManager* empanadaManager() override {
    return Ask([](K& k) { return k.empanadaManager.get(); }, nullptr);
  }
  PotatoWedgesManager* chipsManager() override {
    return Ask([](K& k) { return k.chipsManager.get(); }, nullptr);
  }
  PotatoWedgesManager* mexicanRiceManager() override {
    return Ask([](K& k) { return k.mexicanRiceManager.get(); }, nullptr);
  }
  engine::GameObject* appliance_EmpanadaOven(int level) override {
    // The oven has one object per upgrade level and the level is the index into the list. The
    // chips maker and the rice maker below are looked up the same way.
    return Ask([level](K& k) { return At(k.appliance_EmpanadaOven, level); }, nullptr);
  }
  engine::GameObject* appliance_ChipsMaker(int level) override {
    return Ask([level](K& k) { return At(k.appliance_ChipsMaker, level); }, nullptr);
  }
  engine::GameObject* appliance_MexicanaRiceMaker(int level) override {
    return Ask([level](K& k) { return At(k.appliance_MexicanaRiceMaker, level); }, nullptr);
  }
  // The three start flags belong to the class, not to an instance, so these getters and setters
  // work without asking for a live kitchen.
  bool startEmpanadaOven() override { return K::startEmpanadaOven; }
  void set_startEmpanadaOven(bool value) override { K::startEmpanadaOven = value; }
  bool startChipsMaker() override { return K::startChipsMaker; }
  void set_startChipsMaker(bool value) override { K::startChipsMaker = value; }
  bool startMexicanRiceCooker() override { return K::startMexicanRiceCooker; }
  void set_startMexicanRiceCooker(bool value) override { K::startMexicanRiceCooker = value; }
  engine::Animator* autocookerAnimatorHardShell() override {
    return Ask([](K& k) { return k.autocookerAnimatorHardShell.get(); }, nullptr);
  }
  engine::Animator* autocookerAnimatorBowl() override {
    return Ask([](K& k) { return k.autocookerAnimatorBowl.get(); }, nullptr);
  }
  // Both contracts ask the same two questions of the same kitchen.
  engine::GameObject* itemSelected() override { return DessertStreetAnswers::itemSelected(); }
  // The qualified call matters: an unqualified ResetProgress() here would call this override again
  // without end. One override answers for both contracts.
  void ResetProgress() override { DessertStreetAnswers::ResetProgress(); }
};

// --- Construction -----------------------------------------------------------------------------

TacoKitchenManager::TacoKitchenManager() {
  // The binding fills these entry by entry: four levels of each.
  for (auto* table : {&tabletop_PlateChunk_SpriteDetails,
                      &tabletop_Plate_SpriteDetails,
                      &chips_Plate_SpriteDetails,
                      &ingredient_PlainTortilla_SpriteDetails,
                      &ingredient_Guacamole_SpriteDetails,
                      &ingredient_Cheese_SpriteDetails,
                      &ingredient_Salsa_SpriteDetails,
                      &ingredient_RefriedBeans_SpriteDetails,
                      &ingredient_HardShellTaco_SpriteDetails,
                      &ingredient_BowlTaco_SpriteDetails,
                      &ingredient_Chips_SpriteDetails,
                      &appliance_HardShellTacoMaker_SpriteDetails,
                      &appliance_MexicanRiceMaker_Open_SpriteDetails,
                      &appliance_ChipsMaker_SpriteDetails,
                      &appliance_EmpanadaOven_Open_SpriteDetails,
                      &appliance_EmpanadaOven_Close_SpriteDetails,
                      &customer_Guacamole_SpriteDetails,
                      &customer_Cheese_SpriteDetails,
                      &customer_Salsa_SpriteDetails,
                      &customer_RefriedBeans_SpriteDetails,
                      &customer_MexicanRice_SpriteDetails,
                      &cheesePicker})
    if (table->size() < kLevels) table->resize(kLevels);
}

// `child` is the lane's position under the auto-cooker object: 1 is the bowl lane and 2 the
// hard-shell lane, as the shell pictures set in StartGameplay show. The loops over lanes therefore
// run over 1 and 2 and leave child 0 out.
TacoCooking* TacoKitchenManager::AutoCookerLane(int child) const { return MakerOn(ChildAt(autoCooker.get(), child)); }
TacoCooking* TacoKitchenManager::HardShellMaker(int i) const { return MakerOn(At(appliance_HardShellTacoMaker, i)); }
TacoCooking* TacoKitchenManager::BowlMaker(int i) const { return MakerOn(At(appliance_BowlTacoMaker, i)); }

// --- Life cycle -------------------------------------------------------------------------------

// The manual makers' parent, or the bought auto-cooker in its place.
void TacoKitchenManager::OnClaimed() {
  // One services object is installed under both contracts, so questions through either reach the
  // same kitchen. OnReleased takes the entries out again.
  services_.Install<contracts::StreetKitchen, contracts::TacoKitchen>(std::make_shared<TacoKitchenServices>(this));
  // StartGameplay and StopTacoTimers ask this same question again. The three must agree, or the
  // makers shown would not be the ones that are dressed and stopped.
  if (!TacoCooking::AutoCookerInUse()) {
    Show(tacoMaker_FryingPanParentObj.get(), true);
  } else {
    Show(tacoMaker_FryingPanParentObj.get(), false);
    Show(autoCooker.get(), true);
  }
}

// Only our own entries: a later kitchen may have replaced them already.
void TacoKitchenManager::OnReleased() { services_.RemoveAll(); }

void TacoKitchenManager::OnStarting() { PlayerExperience::SetHUDValue(); }

void TacoKitchenManager::ResetForTests() {
  // The start flags are class statics, so making a new kitchen does not clear them; without this a
  // test would begin with the values the one before it left.
  ForgetLiveKitchen();
  selectedSlab = -1;
  startEmpanadaOven = false;
  startMexicanRiceCooker = false;
  startChipsMaker = false;
  streetkitchen::StreetLevels::ResetForTests();
}

// --- Unlocking --------------------------------------------------------------------------------

void TacoKitchenManager::CheckForItemUnlocking(int levelNo) {
  // In super-chef mode the level passed in is replaced by the reference level before anything is
  // unlocked. Called with 3 while the reference level is 20, the unlocks are decided for 20.
  const bool superChef = Global::isSuperChefGameMode;
  if (superChef) levelNo = Global::referenceLevelForSuperChef;
  // This comes before the unlock flags are read below, so that an item reached at this level has
  // its station shown in the same call.
  streetkitchen::UnlockReachedItems(*this, UpgradeLevels(), tacostreet::kUnlocks, levelNo, superChef);
  // The tray works only with all three conditions met: an ordinary level, the flan unlocked and at
  // least one piece in stock. A stock of 0 switches it off even when the flan is unlocked.
  if (flanTray) flanTray->set_enabled(!superChef && tacoFlanUnlocked != 0 && Global::TacoFlanCount() > 0);

  // The plate places in use.
  const int places = ApplianceCapacity(kTableTopEntry);
  // The lock and the place share an index. With a capacity of 3, places 0 to 2 lose their lock and
  // appear; later places are not touched.
  for (int i = 0; i < places; ++i) {
    Show(At(slabLock, i), false);
    Show(ObjectOf(At(slab, i)), true);
  }

  // The plate stack.
  if (tacoTableTopPlatesUnlocked != 0) {
    // The stack is drawn by two children, and both must get the same picture or the stack would
    // show two upgrade levels at once.
    GameObject* stack = ingredient_Plate_Chunk.get();
    Show(stack, true);
    const engine::SpritePtr picture = Pic(tabletop_PlateChunk_SpriteDetails, ApplianceLevel(kPlatesEntry));
    SetSprite(ChildAt(stack, 0), picture);
    SetSprite(ChildAt(stack, 1), picture);
  }

  // The chips maker and its plates.
  if (tacoChipsMakerUnlocked != 0) {
    // The level picks which maker object is shown, while the capacity decides how many plates
    // stand beside it; the two are separate values of the same upgrade entry.
    Show(At(appliance_ChipsMaker, ApplianceLevel(kTortillaChipMakerEntry)), true);
    ShowFirst(chips_Appatizer_Plates, ApplianceCapacity(kTortillaChipMakerEntry));
  }
  if (tacoMexicanaRiceMakerUnlocked != 0)
    Show(At(appliance_MexicanaRiceMaker, ApplianceLevel(kMexicanRiceMakerEntry)), true);
  if (tacoBowlMakerUnlocked != 0) ShowFirst(appliance_BowlTacoMaker, ApplianceCapacity(kBowlTacoMakerEntry));
  if (tacoHardShellTacoMakerUnlocked != 0) {
    // The capacity says how many makers stand on the counter and the level how they look, so both
    // are read here and passed on separately.
    const int makers = ApplianceCapacity(kHardShellTacoMakerEntry);
    ShowFirst(appliance_HardShellTacoMaker, makers);
    DressHardShellMakers(*this, makers, ApplianceLevel(kHardShellTacoMakerEntry));
  }
}

// --- Start of play ----------------------------------------------------------------------------

void TacoKitchenManager::StartGameplay() {
  PlayerExperience::CalculatePlayerExperience();

  // The button is switched on only if it is not already shown, so calling this again while the
  // flan is out does not activate it a second time.
  if (Global::TacoFlanCount() < 1 && !engine::ShownSelf(refillSpecialItem.get()))
    engine::SetShown(refillSpecialItem.get(), true);
  // No flan is sold in super-chef levels.
  if (Global::isSuperChefGameMode) streetkitchen::HideSpecialItemTray();
  // An unfinished chips lesson leaves the flag as it is; this line can raise it but not clear it.
  if (Global::isTacoStreetLevel1ChipsOnBoardingDone()) Global::set_tacoSecondCustomerCame(true);

  // The taco makers, or the auto-cooker's two shells at the tortilla's level.
  const bool autoCookerInUse = TacoCooking::AutoCookerInUse();
  // Both shells are made from the plain tortilla, so its ingredient level picks the auto-cooker's
  // shell pictures as well as the tortilla's own.
  const int tortillaLevel = IngredientLevel(kPlainTortillaEntry);
  if (!autoCookerInUse) {
    if (tacoHardShellTacoMakerUnlocked == 1)
      ShowFirst(appliance_HardShellTacoMaker, ApplianceCapacity(kHardShellTacoMakerEntry));
    if (tacoBowlMakerUnlocked == 1) ShowFirst(appliance_BowlTacoMaker, ApplianceCapacity(kBowlTacoMakerEntry));
  } else {
    // Child 0 of each lane is the picture of its shell. The lane numbers must stay the ones
    // AutoCookerLane is called with, or the bowl's picture would land on the hard-shell lane.
    SetSprite(ChildAt(ChildAt(autoCooker.get(), 1), 0), Pic(ingredient_BowlTaco_SpriteDetails, tortillaLevel));
    SetSprite(ChildAt(ChildAt(autoCooker.get(), 2), 0), Pic(ingredient_HardShellTaco_SpriteDetails, tortillaLevel));
  }

  // The rice maker, open with its green light on.
  if (tacoMexicanaRiceMakerUnlocked == 1 && tacoMexicanRiceUnlocked == 1) {
    // This one appliance level picks the maker object, its lamp anchors, the open-lid picture and
    // the rice on the dish, so that they match each other.
    const int level = ApplianceLevel(kMexicanRiceMakerEntry);
    GameObject* maker = At(appliance_MexicanaRiceMaker, level);
    Show(maker, true);
    // The two lights are siblings of the maker, not its children, so they are looked up under its
    // parent.
    GameObject* station = engine::ParentOf(maker);
    Show(ChildNamed(station, "RedLight"), true);
    Show(ChildNamed(station, "GreenLight"), true);
    if (PotatoWedgesManager* cooker = mexicanRiceManager.get()) {
      // The lamps are looked up under the parent of the level 0 maker, whatever level is bought.
      GameObject* lamps = engine::ParentOf(At(appliance_MexicanaRiceMaker, 0));
      const auto moveUnder = [](GameObject* lamp, GameObject* anchor) {
        if (!engine::IsAlive(lamp) || !engine::IsAlive(anchor)) return;
        // The lamp must be attached before the first child is fetched: in an anchor that was
        // empty, that child is the lamp just moved, and zeroing its local position sets it exactly
        // on the anchor.
        lamp->transform()->SetParent(anchor->transform());
        if (GameObject* first = ChildAt(anchor, 0)) first->transform()->set_localPosition({0, 0, 0});
      };
      // The red lamp goes to the closed-lid anchor and the green one to the open-lid anchor, each
      // at the bought level, since the lamps sit elsewhere on each maker.
      moveUnder(ChildNamed(lamps, "RedLight"), At(cooker->redLightForMexicanRiceClose, level));
      moveUnder(ChildNamed(lamps, "GreenLight"), At(cooker->greenLightForMexicanRiceOpen, level));
      // Of the four lamp anchors at this level just the open-lid green one stays on, which agrees
      // with the open picture set below. The red lamp was shown above but now hangs under an
      // anchor that is switched off.
      Show(At(cooker->redLightForMexicanRiceOpen, level), false);
      Show(At(cooker->greenLightForMexicanRiceOpen, level), true);
      Show(At(cooker->redLightForMexicanRiceClose, level), false);
      Show(At(cooker->greenLightForMexicanRiceClose, level), false);
    }
    SetSprite(maker, Pic(appliance_MexicanRiceMaker_Open_SpriteDetails, level));
    // The rice on a dish follows the rice maker's appliance level, not an ingredient level. As
    // many bowls as the maker's capacity get this picture on their picker.
    const engine::SpritePtr riceOnDish = Pic(customer_MexicanRice_SpriteDetails, level);
    const int bowls = ApplianceCapacity(kMexicanRiceMakerEntry);
    for (int i = 0; i < bowls; ++i) SetSprite(ChildNamed(At(mexicanaRice_Bowl, i), "MexicanRice_Picker"), riceOnDish);
  }

  // The chips maker and its portions' plates.
  if (tacoChipsMakerUnlocked == 1) {
    // The plates under the chips portions take the maker's level too, so upgrading the maker
    // changes both. Without a chips manager the maker is still shown and drawn, and just the
    // plates are skipped.
    const int level = ApplianceLevel(kTortillaChipMakerEntry);
    GameObject* maker = At(appliance_ChipsMaker, level);
    Show(maker, true);
    SetSprite(maker, Pic(appliance_ChipsMaker_SpriteDetails, level));
    if (PotatoWedgesManager* machine = chipsManager.get()) {
      const int plates = ApplianceCapacity(kTortillaChipMakerEntry);
      for (int i = 0; i < plates; ++i)
        SetSprite(ChildAt(At(machine->potatoWedges, i), 0), Pic(chips_Plate_SpriteDetails, level));
    }
  }

  // The empanada oven.
  if (tacoEmpanadaOvenUnlocked == 1) {
    // The closed oven is child 0 and the open one child 1. Both are drawn now, so opening or
    // closing the oven later needs no new lookup by level.
    const int level = ApplianceLevel(kEmpanadaOvenEntry);
    GameObject* oven = At(appliance_EmpanadaOven, level);
    Show(oven, true);
    SetSprite(ChildAt(oven, 0), Pic(appliance_EmpanadaOven_Close_SpriteDetails, level));
    SetSprite(ChildAt(oven, 1), Pic(appliance_EmpanadaOven_Open_SpriteDetails, level));
  }

  // The plain tortilla: not on the counter while the auto-cooker makes the shells.
  GameObject* tortilla = ingredient_PlainTortilla_Chunk.get();
  // The tortilla's parent is what gets hidden, so whatever else hangs under it goes too. The other
  // branch shows the parent as well as the tortilla, since showing a child under a hidden parent
  // would not make it visible.
  if (tacoPlainTortillaUnlocked != 1 || autoCookerInUse) {
    Show(engine::ParentOf(tortilla), false);
  } else {
    Show(engine::ParentOf(tortilla), true);
    Show(tortilla, true);
    SetSprite(tortilla, Pic(ingredient_PlainTortilla_SpriteDetails, tortillaLevel));
  }

  // The toppings.
  if (tacoGuacamoleUnlocked == 1) {
    // One level indexes both tables, so the stock on the counter and the guacamole laid on a dish
    // are of the same upgrade.
    const int level = IngredientLevel(kGuacamoleEntry);
    DressTopping(ingredient_Guacamole_Chunk.get(), ingredient_Guacamole_Picker.get(),
                 Pic(ingredient_Guacamole_SpriteDetails, level), Pic(customer_Guacamole_SpriteDetails, level));
  }
  if (tacoCheeseUnlocked == 1) {
    // Cheese does not go through DressTopping because it has a separate chunk object per level,
    // carries the stock picture on the chunk itself and has its picker as child 0.
    const int level = IngredientLevel(kCheeseEntry);
    GameObject* chunk = At(ingredient_Cheese_Chunk, level);
    Show(chunk, true);
    SetSprite(chunk, Pic(ingredient_Cheese_SpriteDetails, level));
    SetSprite(ChildAt(chunk, 0), Pic(cheesePicker, level));
  }
  if (tacoSalsaUnlocked == 1) {
    const int level = IngredientLevel(kSalsaEntry);
    DressTopping(ingredient_Salsa_Chunk.get(), ingredient_Salsa_Picker.get(),
                 Pic(ingredient_Salsa_SpriteDetails, level), Pic(customer_Salsa_SpriteDetails, level));
  }
  if (tacoRefriedBeansUnlocked == 1) {
    const int level = IngredientLevel(kRefriedBeansEntry);
    DressTopping(ingredient_RefriedBeans_Chunk.get(), ingredient_Refriedbeans_Picker.get(),
                 Pic(ingredient_RefriedBeans_SpriteDetails, level), Pic(customer_RefriedBeans_SpriteDetails, level));
  }

  // The plate stack and the hard-shell makers' fryers.
  if (tacoTableTopPlatesUnlocked != 0) {
    // The same two children are drawn as in CheckForItemUnlocking, from the level as it stands
    // when play starts.
    const engine::SpritePtr picture = Pic(tabletop_PlateChunk_SpriteDetails, ApplianceLevel(kPlatesEntry));
    SetSprite(ChildAt(ingredient_Plate_Chunk.get(), 0), picture);
    SetSprite(ChildAt(ingredient_Plate_Chunk.get(), 1), picture);
  }
  if (tacoHardShellTacoMakerUnlocked != 0)
    DressHardShellMakers(*this, ApplianceCapacity(kHardShellTacoMakerEntry), ApplianceLevel(kHardShellTacoMakerEntry));

  ChangeItemSpriteAccordingToUpgradeLevel();
}

// --- Pictures by level ------------------------------------------------------------------------

void TacoKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {
  // This runs over the whole list of places, not just the bought capacity, so a place not yet in
  // use has its layers drawn too. The dish is found by the child name "Item".
  for (const auto& place : slab)
    PaintLayers(*this, ChildNamed(ObjectOf(place.get()), "Item"), tacostreet::kPlateLayers);
  // Chips plates keep their contents in a child named "NachoItem" and have their own table of
  // layers, so they cannot share the loop above.
  for (const auto& plate : chips_Appatizer_Plates)
    PaintLayers(*this, ChildNamed(ObjectOf(plate.get()), "NachoItem"), tacostreet::kChipsPlateLayers);
}

// --- Per frame --------------------------------------------------------------------------------

// A new selection keeps its size on this street.
void TacoKitchenManager::TacoKitchenManagerUpdate() { streetkitchen::Hand::Of(*this).EnlargeOnFirstFrame({}); }

// --- The taco makers --------------------------------------------------------------------------

void TacoKitchenManager::StartTacoCookers() {
  // Both lanes are started without asking whether the auto-cooker is in use, so that is for the
  // caller to know. A lane without a cooker is skipped and the other still starts.
  for (int lane : {1, 2})
    if (TacoCooking* cooker = AutoCookerLane(lane)) cooker->StartCooking();
}

void TacoKitchenManager::StopTacoTimers() {
  // One kind of cooker or the other is stopped, not both: with the auto-cooker in use the manual
  // makers' parent is hidden and the function returns early.
  if (TacoCooking::AutoCookerInUse()) {
    for (int lane : {1, 2})
      if (TacoCooking* cooker = AutoCookerLane(lane)) cooker->StopTimers();
    return;
  }
  // Both lists are walked to their end, so makers beyond the bought capacity are included; entries
  // without a live cooker are passed over.
  for (const auto* makers : {&appliance_HardShellTacoMaker, &appliance_BowlTacoMaker})
    for (const auto& maker : *makers)
      if (TacoCooking* cooker = MakerOn(maker.get())) cooker->StopTimers();
}

// --- The end of a level -----------------------------------------------------------------------

void TacoKitchenManager::ResetKitchen() {
  // The tip count belongs to a single level, so it starts again from zero. The timers are stopped
  // below so that nothing goes on cooking once the level is over.
  Global::noOfCustomersGaveTipInALevel = 0;
  streetkitchen::ClearPlatePlaces(slab, kOpaqueWhite);
  StopTacoTimers();
}
