// The bubble-tea kitchen's life cycle: the single instance, the pick-up pop,
// item unlocking by level, the stations for the bought levels (or the
// super-chef levels'), merchandise prices and the layers' pictures by level,
// the reset after a level, and the links through which the level screen,
// the result screen, the customers and the trays reach the live kitchen.

#include "gameplay/kitchen/bubbletea/BubbleTeaKitchenManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/appliances/ovens/PretzelOvenMaker.h"
#include "gameplay/kitchen/bubbletea/BubbleTeaStreetRecord.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenAnswers.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using namespace streetkitchen::stationnames;
using streetkitchen::ShowOnlyChunkLevel;
using streetkitchen::ShowOnlyLevel;
using K = BubbleTeaKitchenManager;

// The juice makers' fill picture, by the blenders' level.
engine::SpritePtr JuiceMakerFill(int level) {
  JuiceMaker* makers = JuiceMaker::instance();
  return makers ? SpriteAt(makers->juicemakerFillSprite, level) : nullptr;
}

// Blender `maker`'s machine, null without the juice makers or that machine.
JuiceMakerClass* Blender(int maker) {
  JuiceMaker* makers = JuiceMaker::instance();
  if (!makers || maker < 0 || maker >= static_cast<int>(makers->juiceMakers.size())) return nullptr;
  return &makers->juiceMakers[static_cast<size_t>(maker)];
}

}  // namespace

// --- The street's tables ----------------------------------------------------------------------

// By blender: 0 blackberry and blueberry, 1 coconut and vanilla, 2 strawberry
// and raspberry, 3 taro and lavender, 4 lime and matcha, 5 mango and passion fruit.
const std::array<K::Juice, 6> BubbleTeaKitchenManager::kJuices{{
    {"Blueberry_Blackberry_", "Blueberry_blackberry_Juice", "Bbr", kBlackberryAndBlueberryEntry, kBlueberryBlackberryId,
     &Global::BubbleTeaBlackberryAndBlueberryUnlock, 0},
    {"Coconut_Vanila_", "Coconut_Vanila_Juice", "Cvl", kCoconutAndVanillaEntry, kCoconutVanillaId,
     &Global::BubbleTeaCoconutAndVanillaUnlock, 1},
    {"Strawberry_Raspberry_", "Strawberry_Raspberry_Juice", "Strrs", kStrawberryAndRaspberryEntry,
     kStrawberryRaspberryId, &Global::BubbleTeaStrawberryAndRaspberryUnlock, 2},
    {"Taro_Lavender_", "Taro_Lavender_Juice", "Tlv", kTaroAndLavenderEntry, kTaroLavenderId, nullptr, -1},
    {"Lime_Matcha_", "Lime_Matcha_Juice", "Lmch", kLimeAndMatchaEntry, kLimeMatchaId, nullptr, -1},
    {"Mango_PassionFruit_", "Mango_PassionFruit_Juice", "Mpf", kMangoAndPassionFruitEntry, kMangoPassionFruitId,
     &Global::BubbleTeaMangoAndPassionFruitUnlock, 5},
}};

const K::Juice* BubbleTeaKitchenManager::JuiceOf(int id) {
  for (const Juice& juice : kJuices)
    if (juice.id == id) return &juice;
  return nullptr;
}

const K::Juice* BubbleTeaKitchenManager::JuiceNamed(const std::string& name) {
  for (const Juice& juice : kJuices)
    if (Contains(name, juice.juiceName)) return &juice;
  return nullptr;
}

int BubbleTeaKitchenManager::CalloutSlotOf(int id) {
  if (IsTea(id)) return kTeaSlot;
  switch (id) {
    case kFortuneCookiesId:
      return kFortuneCookieSlot;
    case kLollipopId:
    case kPretzelId:
      return kLollipopSlot;
    case kBalloonId:
    case kCupsId:
      return kBalloonSlot;
    case kPopcornId:
      return kPopcornSlot;
    default:
      return -1;
  }
}

// --- The kitchen as other features ask it -------------------------------------------------

// "The current street's kitchen" and the result screen's unlock, answered
// by the live bubble-tea kitchen. Held weakly: once the kitchen is gone
// every call is skipped.
class BubbleTeaKitchenServices : public streetkitchen::StreetKitchenAnswers<BubbleTeaKitchenManager> {
 public:
  explicit BubbleTeaKitchenServices(BubbleTeaKitchenManager* kitchen)
      : StreetKitchenAnswers(kitchen, contracts::StreetKitchenId::BubbleTeaKitchenManager) {}

  // --- contracts::StreetKitchen, beyond every kitchen's answers
  // Each automatic start first makes a portion take one second.
  void StartAutomaticallyBobaSteamer() override {
    if (auto* k = kitchen()) {
      K::targetBobaSteamer = 1.0f;
      k->StartAutomaticallyBobaSteamer();
    }
  }
  engine::GameObject* refillSpecialItem() override {
    return Ask([](K& k) { return k.refillSpecialItem.get(); }, nullptr);
  }
};

// --- Construction -----------------------------------------------------------------------------

BubbleTeaKitchenManager::BubbleTeaKitchenManager() {
  // The street's sprite binding fills these entry by entry from the name
  // tables the scene sets: four levels of each.
  for (auto* table : {&blueberry_BlackberryJuiceSprite,
                      &coconut_VanilaSpriteJuiceSprite,
                      &strawberry_RaspberrySpriteJuiceSprite,
                      &taro_LavenderSpriteJuiceSprite,
                      &lime_MatchaSpriteJuiceSprite,
                      &mango_PassionFruitSpriteJuiceSprite,
                      &blueberry_BlackberryTeaSprite,
                      &coconut_VanilaSpriteTeaSprite,
                      &strawberry_RaspberrySpriteTeaSprite,
                      &taro_LavenderSpriteTeaSprite,
                      &lime_MatchaSpriteTeaSprite,
                      &mango_PassionFruitSpriteTeaSprite,
                      &bobaWithTeaSprite,
                      &whippedCreamWithTeaSprite,
                      &fruitgarnishWithTeaSprite,
                      &cupsDeliverSprite,
                      &balloonDeliverSprite,
                      &lolipopDeliverySprite,
                      &popcornDeliverySprite,
                      &glassEmptySprite,
                      &glassfilledSprite,
                      &fortuneCakeDeliverySprite})
    table->resize(4);
}

// --- Life cycle -------------------------------------------------------------------------------

// The layers already placed show the bought levels from the start.
void BubbleTeaKitchenManager::OnClaimed() {
  services_.Install<contracts::StreetKitchen>(std::make_shared<BubbleTeaKitchenServices>(this));
  ChangeItemSpriteAccordingToUpgradeLevel();
}

// Only our own entries: a later kitchen may have replaced them already.
void BubbleTeaKitchenManager::OnReleased() { services_.RemoveAll(); }

void BubbleTeaKitchenManager::OnStarting() { PlayerExperience::SetHUDValue(); }

void BubbleTeaKitchenManager::ResetForTests() {
  ForgetLiveKitchen();
  streetkitchen::StreetLevels::ResetForTests();
}

// --- Unlocking --------------------------------------------------------------------------------

void BubbleTeaKitchenManager::CheckForItemUnlocking(int levelNo) {
  streetkitchen::UnlockFirstReached(UpgradeLevels(), bubbleteastreet::kUnlocks, levelNo);
}

// --- Start of play ----------------------------------------------------------------------------

void BubbleTeaKitchenManager::StartGameplay() {
  PlayerExperience::CalculatePlayerExperience();

  // A portion's steaming time; the auto-cooker sets its own when it starts.
  bobaSteamerTimer = 0;
  if (!Global::isAutoCookerEnabledForBubbleTea()) targetBobaSteamer = BobaSteamer::PreparationTime();

  // The lockable juices, in the order strawberry and raspberry, blackberry
  // and blueberry, coconut and vanilla, mango and passion fruit; then the
  // two that are always there, lime and matcha, then taro and lavender.
  const std::vector<engine::Ref<GameObject>>* chunks[] = {&blueberry_BlackberryChunk, &coconut_VanilaChunk,
                                                          &strawberry_RaspberryChunk, &taro_LavenderChunk,
                                                          &lime_MatchaChunk,          &mango_PassionFruitChunk};
  for (int maker :
       {JuiceMaker::strawberryAndRaspberry, JuiceMaker::blackberryAndBlueberry, JuiceMaker::coconutAndVanilla,
        JuiceMaker::mangoAndPassionFruit, JuiceMaker::lime_Matcha, JuiceMaker::taroLavender}) {
    const Juice& juice = kJuices[static_cast<size_t>(maker)];
    const int level = IngredientLevel(juice.entry);
    JuiceMakerClass* blender = Blender(maker);
    const bool open = juice.unlocked == nullptr || juice.unlocked() != 0;
    if (open) {
      if (juice.unlocked && blender) Show(blender->juiceMaker.get(), true);
      if (blender) SetSprite(blender->juiceMakerJuice.get(), JuiceMakerFill(level));
      if (juice.lockCover >= 0) Show(At(ingredientlockobj, juice.lockCover), false);
      ShowOnlyLevel(*chunks[maker], level);
    } else {
      Show(At(ingredientlockobj, juice.lockCover), true);
      if (blender) Show(blender->juiceMaker.get(), false);
    }
  }

  // Toppings.
  if (Global::BubbleTeaFruitGarnishUnlock() != 0) {
    Show(At(ingredientlockobj, kFruitGarnishLockCover), false);
    ShowOnlyChunkLevel(fruit_GarnishChunk, IngredientLevel(kFruitGarnishEntry));
  } else {
    Show(At(ingredientlockobj, kFruitGarnishLockCover), true);
  }
  ShowOnlyChunkLevel(whippedCreameChunk, IngredientLevel(kWhippedCreamEntry));

  // Merchandise: a locked station stays as the scene has it.
  struct Goods {
    int (*unlocked)();
    const std::vector<IngredientChunk>* chunks;
    int entry;
  };
  const Goods goods[] = {{&Global::BubbleTeaBalloonUnlock, &baloonChunk, kBalloonEntry},
                         {&Global::BubbleTeaCupsUnlock, &cupChunk, kCupsEntry},
                         {&Global::BubbleTeaLollipopUnlock, &lolipopChunk, kLollipopEntry},
                         {&Global::BubbleTeaPopcornUnlock, &popcornChunk, kPopcornEntry}};
  for (const Goods& g : goods)
    if (g.unlocked() != 0) ShowOnlyChunkLevel(*g.chunks, ProductLevel(g.entry));
  Show(pretzelOvenMaker.get(), Global::BubbleTeaPretzelUnlock() != 0);

  // The glass stack, and the counter's glass places the tabletop opens
  // (place 0 is always open).
  ShowOnlyChunkLevel(glassChunk, ApplianceLevel(kGlassEntry));
  const int places = ApplianceCapacity(kTabletopEntry);
  for (int i = 1; i < places; ++i) Show(At(tableTopLockobj, i), false);

  // No fortune cookies are sold in super-chef levels.
  if (Global::isSuperChefGameMode) streetkitchen::HideSpecialItemTray();

  offsetY = streetkitchen::CarriedItemLift();

  ChangeItemSpriteAccordingToUpgradeLevel();

  // With no cookies left the refill button waits and the tray takes no touch.
  if (Global::BubbleTeaFortuneCookiesCount() <= 0) {
    streetkitchen::ShowDessertRefill(refillSpecialItem.get());
    streetkitchen::CloseDessertTray();
  }
}

// --- Pictures by level ------------------------------------------------------------------------

void BubbleTeaKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {
  // Merchandise earns the price and experience of the level bought, in
  // super-chef levels too.
  struct Goods {
    int (*unlocked)();
    const std::vector<IngredientChunk>* chunks;
    int entry;
    int xp;
  };
  const Goods goods[] = {{&Global::BubbleTeaLollipopUnlock, &lolipopChunk, kLollipopEntry, Products::LolipopXP},
                         {&Global::BubbleTeaPopcornUnlock, &popcornChunk, kPopcornEntry, Products::PopcornXP},
                         {&Global::BubbleTeaCupsUnlock, &cupChunk, kCupsEntry, Products::CupsXP},
                         {&Global::BubbleTeaBalloonUnlock, &baloonChunk, kBalloonEntry, Products::BaloonXP}};
  for (const Goods& g : goods) {
    if (g.unlocked() == 0) continue;
    const int level = BoughtProductLevel(g.entry);
    if (level < 0 || level >= static_cast<int>(g.chunks->size())) continue;
    GameObject* piece = At((*g.chunks)[static_cast<size_t>(level)].obj, 1);
    auto* details = piece ? piece->GetComponent<ProductDetails>() : nullptr;
    if (!details) continue;
    const ProductUpgrade* row = UpgradeLevels().ProductRow(g.entry);
    details->price = row ? ValueAtLevel(row->price, level) : 0;
    details->XP = g.xp;
  }

  // The layers already in the glasses.
  for (const auto& place : glass)
    streetkitchen::DrawLayerPictures(*this, ChildAt(place ? place->gameObject() : nullptr, 0),
                                     bubbleteastreet::kGlassLayers, streetkitchen::KitchenLevels<K>{});
}

// --- The pick-up pop --------------------------------------------------------------------------

void BubbleTeaKitchenManager::BubbleTeaKitchenManagerUpdate() {
  streetkitchen::Hand::Of(*this).EnlargeOnFirstFrame([](const std::string& name) {
    using streetkitchen::PickUpScale;
    if (Contains(name, "_Juice")) return PickUpScale::Keep();
    if (Contains(name, "Cup_") || Contains(name, "Lolipop_") || Contains(name, "Popcorn_") || Contains(name, "Baloon_"))
      return PickUpScale::SetXY(1.45f, 1.45f);
    if (Contains(name, "Fruit_Garnish_") || Contains(name, "WhippedCream_")) return PickUpScale::SetXY(1, 1);
    if (name == "Item" || name == "Item(Clone)") return PickUpScale::Keep();
    return PickUpScale::Grow(1.75f);
  });
}

// Two coin stacks on this street's counter start the lesson.

// --- The end of a level -----------------------------------------------------------------------

void BubbleTeaKitchenManager::ResetKitchen() {
  for (size_t i = 0; i < glass.size(); ++i) {
    Show(At(glassShadow, static_cast<int>(i)), false);
    GameObject* placeObject = glass[i] ? glass[i]->gameObject() : nullptr;
    if (!placeObject) continue;
    streetkitchen::ClearPlateItem(ChildAt(placeObject, 0));
    SetSprite(placeObject, nullptr);
    streetkitchen::Tint(placeObject, engine::Color{1, 1, 1, 1});
  }
  for (int maker = 0; maker < JuiceMaker::kMachines; ++maker) {
    if (JuiceMakerClass* blender = Blender(maker)) {
      Show(blender->juiceMakerJuice.get(), false);
      Show(blender->juiceMakerJuiceEmpty.get(), true);
    }
  }
  if (BobaSteamer* steamer = BobaSteamer::instance()) steamer->HidePortions();
  if (PretzelOvenMaker* oven = PretzelOvenMaker::instance()) {
    for (int slot = 0; slot < 3; ++slot) Show(At(oven->pretzel, slot), false);
    oven->ResetpretzelOven();
  }

  isItemSelected = false;
  itemSelected = nullptr;
  streetkitchen::Hand::Of(*this).Drop();
  streetkitchen::Hand::Of(*this).LetGo();

  streetkitchen::HideCustomers();
  for (const auto& place : glass) Show(ChildAt(place ? place->gameObject() : nullptr, 0), false);
  streetkitchen::ForgetOrders();
}
