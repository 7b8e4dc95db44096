// The alpine kitchen's touch down through the router: the presses that stop
// early, raw sausages and grated potato onto the pans, a clean plate set
// out, what each pick-up takes into the hand and how a lifted dish is drawn,
// the cake tray (its piece by the stock, the power-up that keeps it full)
// and the lesson steps at which each row answers.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "gameplay/appliances/makers/SausageMaker.h"
#include "gameplay/appliances/ovens/PotatoOven.h"
#include "gameplay/kitchen/alpine/AlpineKitchenFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/level/session/GameManager.h"

namespace alpinetest {
namespace {

using Step = InGameBoardingIDs;
using K = AlpineKitchenManager;

// The stations a case touches.
enum class Target { PretzelBun, Cheese, Sauerkraut, Ketchup, Curry, Schorle, Fondue, CookedSausage, CookedRosti };

// Every case calls Open before it uses these helpers, because they read the stations of the
// kitchen the fixture holds. The plain cases use this class directly. The pick-up, cake and lesson
// suites derive from it and add a table row as their parameter.
class AlpineTouchDownTest : public AlpineKitchenTest {
 protected:
  // The object a touch on `target` lands on, at `level`: a supply's piece,
  // a product of the level, or an item cooked in pan 0.
  engine::GameObject* Touched(Target target, int level = 0) {
    // The level picks the piece for supplies and products only. The two cooked targets ignore it
    // and use pan 0 at its plain item name and id.
    K& k = *kitchen;
    switch (target) {
      case Target::PretzelBun:
        return Bottle(k.pretzelBunChunk, level);
      case Target::Cheese:
        return Bottle(k.cheeseChunk, level);
      case Target::Sauerkraut:
        return Bottle(k.sauerkrautChunk, level);
      case Target::Ketchup:
        return Bottle(k.ketchupChunk, level);
      case Target::Curry:
        return Bottle(k.curryChunk, level);
      case Target::Schorle:
        // The at call throws for a level past the end of the row. A negative level does too, since
        // the cast turns it into a huge index.
        return k.schorleChunk.at(static_cast<size_t>(level)).get();
      case Target::Fondue:
        return k.chocolateFondueChunk.at(static_cast<size_t>(level)).get();
      case Target::CookedSausage:
        return CookedIn(k.fryingPan, 0, "SausageCooked", K::kSausageId);
      case Target::CookedRosti:
        return CookedIn(k.rostiPan, 0, "RostiReady", K::kRostiId);
    }
    // Each enumerator returns inside the switch, so this is reached only by a value that is not
    // one of them.
    return nullptr;
  }
  // The object must carry a SpriteRenderer, as the result is used without a null check; SpriteOn
  // needs the same.
  static int OrderOf(const engine::GameObject* go) {
    return go->GetComponent<engine::SpriteRenderer>()->sortingOrder();
  }
  static bool SpriteOn(const engine::GameObject* go) { return go->GetComponent<engine::SpriteRenderer>()->enabled(); }
  engine::GameObject* Raw(int i) const { return kitchen->sausageRaw.at(static_cast<size_t>(i)).get(); }
  // Puts the lesson straight at a step without playing the ones before it. The lesson stays on
  // until the case clears playing itself.
  void Lesson(InGameBoardingIDs step) {
    onBoarding->playing = true;
    onBoarding->current = step;
  }
};

// --- Presses that stop early ----------------------------------------------------------------------

TEST_F(AlpineTouchDownTest, ABackdropOrAClosedLevelStopsThePressBeforeItsTail) {
  Open();
  // A wide, flat strip whose centre is the very point pressed two lines below.
  scene.Touchable("BG Overlay", {0, -4.6f, 0}, nullptr, nullptr, {30, 0.3f, 1});
  // Cleared just before the press, so a true value afterwards can only come from the press.
  kitchen->wrongDelivery = false;
  touch.DownWorld({0, -4.6f, 0});
  // The tap is still marked, so the early return comes after that mark and not before the whole
  // press.
  EXPECT_TRUE(Global::isTapped);
  EXPECT_FALSE(kitchen->wrongDelivery) << "the backdrop returns before the tail";
  touch.Up();

  // The flag is static, so it covers all three presses of the loop: a raw sausage, an ingredient
  // and a sauce.
  GameManager::canGoInside = false;
  for (engine::GameObject* target : {Raw(0), Bottle(kitchen->pretzelBunChunk), Bottle(kitchen->ketchupChunk)}) {
    SCOPED_TRACE(target->name());
    touch.DownWorld(At(target));
    EXPECT_EQ(Held(), nullptr);
    EXPECT_FALSE(kitchen->wrongDelivery);
    touch.Up();
  }
  // The hand alone would not prove this, because a raw sausage goes to a pan and never shows up in
  // Held.
  EXPECT_TRUE(PanDetails(0)->isEmpty) << "no sausage went on a pan";
}

TEST_F(AlpineTouchDownTest, APressOnTheRefillButtonIsRememberedAndTakesNothing) {
  Open();
  kitchen->refillSpecialItem->SetActive(true);
  touch.DownWorld(At(kitchen->refillSpecialItem.get()));
  // Checked before the finger lifts, so it is the press itself that sets the flag, not the
  // release.
  EXPECT_TRUE(kitchen->isRefillButtonPressed);
  EXPECT_EQ(Held(), nullptr);
  touch.Up();
}

TEST_F(AlpineTouchDownTest, WithSomethingInTheHandASecondPressTakesNothingMore) {
  Open();
  touch.DownWorld(At(Bottle(kitchen->pretzelBunChunk)));
  engine::GameObject* bun = Held();
  ASSERT_NE(bun, nullptr);
  // There is no Up between the two presses, so the bun is still held when the second one lands.
  touch.DownWorld(At(Bottle(kitchen->sauerkrautChunk)));
  // Compares the objects themselves, so swapping the bun for a fresh copy would fail as well.
  EXPECT_EQ(Held(), bun);
  touch.Up();
}

// --- The pans -------------------------------------------------------------------------------------

TEST_F(AlpineTouchDownTest, ARawSausageGoesIntoTheFirstFreePanInUseAtTheSausagesLevel) {
  // Level 2 is set on the sausage's row, not the pan's, and comes back below as the 2 in
  // sausageRaw2.
  Open([this](K&) { IngredientRow(K::kSausageEntry).upgradeLevel = 2; });
  // The second sausage is touched on purpose: it still lands in pan 0, so the pan is chosen by
  // which one is free and not by the sausage's own index.
  TapAt(At(Raw(1)));
  engine::GameObject* cooking = Item(kitchen->fryingPan[0]);
  EXPECT_FALSE(PanDetails(0)->isEmpty);
  EXPECT_TRUE(PanDetails(0)->enabled());
  EXPECT_TRUE(cooking->activeSelf());
  EXPECT_EQ(cooking->name(), "Sausage_Cooking");
  EXPECT_EQ(SpriteNameOf(cooking), "sausageRaw2") << "the pan's first look at the sausage's level";
  EXPECT_FALSE(Raw(1)->activeSelf()) << "the touched sausage leaves the maker";
  EXPECT_TRUE(Raw(0)->activeSelf());
  EXPECT_EQ(sound.Count(SoundState::SFX_PICK2), 1);
  EXPECT_EQ(sound.Count(SoundState::SFX_MEX_COSTER), 1);
  // The id left behind is that of the pan's entry, not of the sausage entry whose level was raised
  // above.
  EXPECT_EQ(SoundManager::sound_ID, K::kSausagePanEntry);

  // Pan 0 is still cooking, so this sausage must move on to pan 1.
  TapAt(At(Raw(0)));
  EXPECT_FALSE(PanDetails(1)->isEmpty);
  // Two pans are in use at level 0: the third stays free, and the sausage stays.
  sound.Clear();
  TapAt(At(Raw(2)));
  EXPECT_TRUE(PanDetails(2)->isEmpty);
  // With no pan to go to, the sausage must stay active, or it would be lost without being cooked.
  EXPECT_TRUE(Raw(2)->activeSelf());
  // The counts were cleared before this tap, so the single play belongs to it and not to the two
  // sausages that found a pan.
  EXPECT_EQ(sound.Count(SoundState::SFX_PICK2), 1) << "the sounds play even with no pan free";
  EXPECT_EQ(sound.Count(SoundState::SFX_MEX_COSTER), 1);
}

TEST_F(AlpineTouchDownTest, GratedPotatoStartsARostiPanAndStaysOnItsTray) {
  Open([this](K&) { IngredientRow(K::kRostiEntry).upgradeLevel = 1; });
  // The piece is fetched at index 1 to match the level just set on the rosti row.
  engine::GameObject* tray = Bottle(kitchen->rostiChunk, 1);
  TapAt(At(tray));
  engine::GameObject* cooking = Item(kitchen->rostiPan[0]);
  EXPECT_FALSE(kitchen->rostiPan[0]->GetComponent<FryingPanDetails>()->isEmpty);
  EXPECT_EQ(cooking->name(), "Rosti_Cooking");
  EXPECT_EQ(SpriteNameOf(cooking), "rostiRaw1");
  // Unlike a raw sausage, which is switched off once it is in the pan, the tray keeps its piece
  // and can be tapped again.
  EXPECT_TRUE(tray->activeSelf());
  EXPECT_EQ(SoundManager::sound_ID, K::kRostiPanEntry);
}

TEST_F(AlpineTouchDownTest, TheSwitchesStartTheirOwnSausageUnitAndThePotatoOvenStartsOutsideALesson) {
  Open();
  // Both references are declared outside the block because the checks after it still need them.
  engine::Ref<SausageMaker> maker;
  engine::Ref<PotatoOven> oven;
  {
    // The maker, its switches and the oven are all built and wired inside this scope, before the
    // first Step runs.
    engine::ConstructionScope scope;
    maker = scene.Object("SausageMakerUnits")->AddComponent<SausageMaker>();
    // The array counts units from 0 while the switch names count from 1, so unit 1 belongs to
    // Switch_2. The switches stand at x 1, 2 and 3, which keeps a tap on one clear of its
    // neighbours.
    for (int unit = 0; unit < 3; ++unit) {
      maker->sausageUnit[static_cast<size_t>(unit)].sausageMakerSwitchON =
          Hidden(scene.Object("SwitchOn" + std::to_string(unit)));
      scene.Touchable("Switch_" + std::to_string(unit + 1), {1.0f + 1.0f * unit, 4.0f, 0}, nullptr, nullptr,
                      {0.5f, 0.5f, 1});
    }
    oven = scene.Touchable("PotatoOven", {5, 4, 0})->AddComponent<PotatoOven>();
  }
  Step();
  // Switch_2 is the middle one, so the checks below would catch an index that is off by one in
  // either direction.
  TapAt(At(engine::GameObject::Find("Switch_2")));
  Step();
  EXPECT_TRUE(maker->sausageUnit[1].sausageMakerSwitchON->activeSelf()) << "unit 2 turns on";
  EXPECT_FALSE(maker->sausageUnit[0].sausageMakerSwitchON->activeSelf());
  EXPECT_FALSE(maker->sausageUnit[2].sausageMakerSwitchON->activeSelf());

  Lesson(Step::TapHereToTakeOnePretzelBun);
  TapAt({5, 4, 0});
  // The flag is true while the oven waits and turns false when it starts, so true here means that
  // the tap did nothing.
  EXPECT_TRUE(oven->canStartPotatoOven) << "not during a lesson";
  // Only playing is cleared and the step is left as it was, so it is the running lesson that held
  // the oven back.
  onBoarding->playing = false;
  TapAt({5, 4, 0});
  EXPECT_FALSE(oven->canStartPotatoOven);
  EXPECT_TRUE(oven->ismaking);
  EXPECT_EQ(sound.Count(SoundState::SFX_CANDYFLOSS_MAKER_TAP), 1);
}

// --- A clean plate --------------------------------------------------------------------------------

TEST_F(AlpineTouchDownTest, APlateGoesOnTheFirstFreePlaceInUseWithThePlatesPictureAndPrice) {
  // The prices are listed by level from 0, so level 2 picks the third of 3, 4, 6 and 8, which
  // gives the 6 expected below.
  Open([this](K&) { upgrades->Appliance(kStreet, K::kPlateEntry, 2, {3, 4, 6, 8}); });
  // Names every piece after its level, PlateChunk_0 to PlateChunk_3, before any of them is
  // touched.
  for (int level = 0; level < 4; ++level)
    for (const auto& piece : kitchen->plateChunk[static_cast<size_t>(level)].obj)
      piece->set_name("PlateChunk_" + std::to_string(level));
  engine::GameObject* stock = Bottle(kitchen->plateChunk, 2);
  // Place 0 gets a dish first, so the first free place is 1 and a plate that always went to place
  // 0 would be noticed.
  PlateWith(0, {K::kPretzelBunId});
  TapAt(At(stock));
  EXPECT_FALSE(Place(1)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_EQ(SpriteNameOf(PlateItem(1)), "plate_2");
  EXPECT_TRUE(PlateRecord(1)->canPutIngredients);
  EXPECT_EQ(PlateRecord(1)->productPrice, 6) << "the plate's price at its level";
  EXPECT_EQ(sound.Count(SoundState::SFX_PLATE_PUT_DOWN), 1);

  // Both places in use are taken: the third place is not in use yet.
  Place(2)->SetActive(true);
  sound.Clear();
  TapAt(At(stock));
  // The place was switched on by hand, so being active is not enough to receive a plate.
  EXPECT_TRUE(Place(2)->GetComponent<PlateDetails>()->isEmpty);
  // A refused plate is silent, unlike a sausage with no pan free, whose sounds still play.
  EXPECT_EQ(sound.Count(SoundState::SFX_PLATE_PUT_DOWN), 0);
}

// --- Pick-ups -------------------------------------------------------------------------------------

// What a touch on a supply takes: a copy of the station's piece at the
// supply's level, drawn at the held order, flying home to where it was taken.
struct PickUpCase {
  const char* what;
  Target target;
  bool product;  // the entry is a product's, not an ingredient's
  int entry;
  // Used twice: as the upgrade level written to the row and as the index of the piece to touch, so
  // the two must agree.
  int level;
  int ingredient;  // the copy's id; -1 for a product
  SoundState sound;
  // Set for the poured bottles, which turn in the hand and leave their station looking empty.
  bool tilted;
};

class AlpinePickUpTest : public AlpineTouchDownTest, public kitchenkit::WithCase<PickUpCase> {};

// No row uses level 0, so code that ignored the upgrade and handed out the first piece would fail.
const PickUpCase kPickUps[] = {
    {"a pretzel bun", Target::PretzelBun, false, K::kPretzelBunEntry, 1, K::kPretzelBunId, SoundState::SFX_PICK2,
     false},
    {"cheese", Target::Cheese, false, K::kCheeseEntry, 3, K::kCheeseId, SoundState::SFX_PICK2, false},
    {"sauerkraut", Target::Sauerkraut, false, K::kSauerkrautEntry, 2, K::kSauerkrautId, SoundState::SFX_PICK2, false},
    {"the ketchup bottle", Target::Ketchup, false, K::kKetchupEntry, 1, K::kKetchupId, SoundState::SFX_PICK2, true},
    {"the curry bottle", Target::Curry, false, K::kCurryEntry, 2, K::kCurryId, SoundState::SFX_PICK2, true},
    {"a Schorle", Target::Schorle, true, K::kSchorleEntry, 1, -1, SoundState::SFX_MILKSHAKE_PICK, false},
    {"a fondue", Target::Fondue, true, K::kFondueEntry, 2, -1, SoundState::SFX_MILKSHAKE_PICK, false},
};

KITCHEN_TEST_P(AlpinePickUpTest, ASupplyGivesACopyOfItsPieceAtItsLevel) {
  const PickUpCase& c = GetParam();
  // Products and ingredients keep their levels in separate tables, and the row's product flag
  // chooses which one the entry number indexes.
  Open([&](K&) {
    if (c.product)
      ProductRow(c.entry).upgradeLevel = c.level;
    else
      IngredientRow(c.entry).upgradeLevel = c.level;
  });
  engine::GameObject* touched = Touched(c.target, c.level);
  touch.DownWorld(At(touched));
  engine::GameObject* held = Held();
  ASSERT_NE(held, nullptr);
  EXPECT_NE(held, touched) << "a copy, not the piece touched";
  if (c.ingredient >= 0) {
    EXPECT_EQ(held->GetComponent<IngredientDetails>()->ID, c.ingredient);
  } else {
    // A Schorle or fondue is served from the hand; its station keeps showing it.
    EXPECT_EQ(held->GetComponent<ProductDetails>()->ID, touched->GetComponent<ProductDetails>()->ID);
    // The hand holds the copy, while itemSelected points to the piece left on the station.
    EXPECT_EQ(kitchen->itemSelected.get(), touched);
    EXPECT_TRUE(kitchen->isItemSelected);
    EXPECT_TRUE(kitchen->canMatchWithCustomers);
    EXPECT_TRUE(touched->activeSelf());
  }
  // Asks only that the sound played, not how many times.
  EXPECT_GT(sound.Count(c.sound), 0);
  // The same order is expected for a lifted dish's root further down, so a change to the held
  // order must be made in both places.
  EXPECT_EQ(OrderOf(held), 14);
  const engine::Vector3 at = held->transform()->position();
  // Nothing has been dragged yet, so the held copy still lies at the spot it must fly back to.
  EXPECT_FLOAT_EQ(kitchen->destinationPos.x, at.x);
  EXPECT_FLOAT_EQ(kitchen->destinationPos.y, at.y);
  EXPECT_FALSE(kitchen->moved);
  if (c.tilted) {
    EXPECT_NEAR(held->transform()->localEulerAngles().z, 210.0f, 0.01f) << "tilted to pour";
    // Only the renderer is checked here, as it is the picture that goes and not necessarily the
    // object.
    EXPECT_FALSE(SpriteOn(touched)) << "the station looks empty while its bottle is carried";
  }
  touch.Up();
}

KITCHEN_CASES(Supplies, AlpinePickUpTest, kitchenkit::CasesIn(kPickUps));

// A scene that holds a crumpet tray or a drink dispenser lends them to the
// alpine street: both are served as the fish-and-chips street serves them.
TEST_F(AlpineTouchDownTest, ACrumpetAndADrinkAreCarriedAsTheirStreetCarriesThem) {
  Open();
  engine::GameObject* crumpet = kitchenkit::ProductItem(scene, "Crumpet_0", {-1, 1, 0}, 0, 3, 1);
  // Differs from the 0.8 expected in the hand, so that size can only come from the pick-up and not
  // from the tray's piece.
  crumpet->transform()->set_localScale({1.25f, 1.25f, 1});
  touch.DownWorld(At(crumpet));
  engine::GameObject* held = Held();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->name(), "Crumpet");
  EXPECT_EQ(held->GetComponent<ProductDetails>()->ID, 547);
  EXPECT_FLOAT_EQ(held->transform()->localScale().x, 0.8f);
  EXPECT_FLOAT_EQ(kitchen->scaleX, 0.8f) << "letting go puts the carried size back";
  EXPECT_FALSE(SpriteOn(crumpet));
  EXPECT_EQ(kitchen->itemSelected.get(), crumpet);
  EXPECT_TRUE(kitchen->canMatchWithCustomers);
  EXPECT_EQ(sound.Count(SoundState::SFX_PLATE_PICK_UP), 1);
  touch.Up();
  // Letting go starts a flight home that takes time. The hand has to be empty before the glass is
  // pressed, because a press with a full hand takes nothing.
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(SpriteOn(crumpet)) << "back on its tray";

  auto* dispenser = scene.Object("Dispenser", {-1, -1, 0});
  engine::GameObject* glass = kitchenkit::ProductItem(scene, "Main Beverage", {-1, -1, 0}, 4, 2, 1, dispenser);
  // Again a size other than the expected one, here 0.7 against 1.0.
  glass->transform()->set_localScale({0.7f, 0.7f, 1});
  touch.DownWorld(At(glass));
  held = Held();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->name(), "Main Beverage");
  EXPECT_EQ(held->GetComponent<ProductDetails>()->ID, 548) << "served as a cider";
  EXPECT_FLOAT_EQ(held->transform()->localScale().x, 1.0f);
  EXPECT_FALSE(SpriteOn(glass));
  touch.Up();
}

TEST_F(AlpineTouchDownTest, ASauceOfAnotherLevelIsATouchOnNothing) {
  Open([this](K&) { IngredientRow(K::kMustardEntry).upgradeLevel = 1; });
  engine::GameObject* other = Bottle(kitchen->mustardChunk, 0);
  // Switched on by hand, so that the refusal is due to the level, 0 against the row's 1, and not
  // to an inactive piece.
  other->SetActive(true);
  touch.DownWorld(At(other));
  EXPECT_EQ(Held(), nullptr);
  touch.Up();
}

TEST_F(AlpineTouchDownTest, ACookedItemGoesToTheFingerItselfAndABurntOneStaysWhereItLies) {
  struct Case {
    const char* name;
    // The burnt items carry -1 in place of an ingredient id.
    int id;
    bool rosti;
    bool toFinger;
  };
  const Case cases[] = {{"SausageCooked", K::kSausageId, false, true},
                        {"RostiReady", K::kRostiId, true, true},
                        {"Sausage_Burnt", -1, false, false},
                        {"Rosti_Burnt", -1, true, false}};
  Open();
  // All four cases share one scene and pan 0 of their row, so each pass has to put back what it
  // changed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto& pans = c.rosti ? kitchen->rostiPan : kitchen->fryingPan;
    engine::GameObject* item = CookedIn(pans, 0, c.name, c.id);
    const engine::Vector3 home = At(item);
    // Pressed off centre, so that an item that jumps to the finger can be told from one that
    // stays. With home at x 1.0 the press is at 1.3: a cooked item must be at 1.3 and a burnt one
    // still at 1.0.
    const engine::Vector3 press{home.x + 0.3f, home.y + 0.2f, 0};
    touch.DownWorld(press);
    ASSERT_EQ(Held(), item) << "carried itself, not a copy";
    EXPECT_TRUE(pans[0]->GetComponent<FryingPanDetails>()->isIngredientInHand);
    // The place the item was taken from is recorded even when the item itself has already moved to
    // the finger.
    EXPECT_FLOAT_EQ(kitchen->itemPos.x, home.x);
    EXPECT_FLOAT_EQ(kitchen->itemPos.y, home.y);
    const engine::Vector3 now = At(item);
    EXPECT_NEAR(now.x, c.toFinger ? press.x : home.x, 1e-3f);
    EXPECT_NEAR(now.y, c.toFinger ? press.y : home.y, 1e-3f);
    EXPECT_GT(sound.Count(SoundState::SFX_PICK2), 0);
    // Let go of where it is, for the next case.
    streetkitchen::Hand::Of(*kitchen).LetGo();
    // The hand lets go before the finger lifts, so this release has no item to deliver or send
    // home.
    touch.Up();
    item->transform()->set_position(home);
    // The sound check above asks only for more than zero, so a count left over from this item
    // would make the next one pass.
    sound.Clear();
  }
}

TEST_F(AlpineTouchDownTest, ADishLiftedOffItsPlateIsDrawnPartByPart) {
  Open();
  ProductManager* record = PlateWith(0, {K::kSausageId, K::kPretzelBunId});
  record->productPrice = 17;
  // A part the table does not know takes the order of the part before it.
  Drawn(scene.Object("Garnish", At(PlateItem(0)), PlateItem(0)), "garnish");
  // The press lands on the place, yet what is lifted is the dish lying on it.
  touch.DownWorld(At(Place(0)));
  engine::GameObject* held = Held();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(kitchen->itemSelected.get(), PlateItem(0));
  EXPECT_FALSE(PlateItem(0)->activeSelf()) << "the dish on the plate hides while its copy is carried";
  EXPECT_FALSE(SpriteOn(Place(0)));
  EXPECT_TRUE(kitchen->playPlatePutDownSound);
  EXPECT_TRUE(kitchen->canMatchWithCustomers);
  EXPECT_EQ(OrderOf(held), 14);
  // Each part gets an order of its own above the root's 14, with the sausage at 21 over the bun's
  // base at 20.
  EXPECT_EQ(OrderOf(held->transform()->Find("Sausage")->gameObject()), 21);
  engine::GameObject* bun = held->transform()->Find("Pretzel bun")->gameObject();
  EXPECT_EQ(OrderOf(bun), 20);
  EXPECT_EQ(OrderOf(bun->transform()->GetChild(0)->gameObject()), 23);
  // The inner layer lies below its parent, 22 against 23, so the order comes from the part and
  // does not simply grow with depth.
  EXPECT_EQ(OrderOf(bun->transform()->GetChild(0)->GetChild(0)->gameObject()), 22);
  // The garnish was added after the sausage and the bun, so it takes the bun's own 20, not the 23
  // or 22 of the layers nested inside the bun.
  EXPECT_EQ(OrderOf(held->transform()->Find("Garnish")->gameObject()), 20);
  touch.Up();
}

TEST_F(AlpineTouchDownTest, AnEmptyPlaceHasNothingToLift) {
  Open();
  touch.DownWorld(At(Place(1)));
  EXPECT_EQ(Held(), nullptr);
  // The empty place must also keep its picture, which a real lift would have hidden.
  EXPECT_TRUE(SpriteOn(Place(1)));
  touch.Up();
}

// --- The cake tray --------------------------------------------------------------------------------

struct CakeTouchCase {
  const char* what;
  int stock;
  bool powerUp;
  // Read only along with powerUp: the street's own id or -1 makes the power-up count here, and
  // another id does not.
  int powerUpStreet;
  int piece;  // the child taken
  // Whether the press changes the tray: the piece disappears and the shadow moves on. The power-up
  // rows that count here leave both alone.
  bool trayTouched;
};

class AlpineCakeTest : public AlpineTouchDownTest, public kitchenkit::WithCase<CakeTouchCase> {};

// The pieces expected fit five less the stock, held at 0: a stock of 3 gives piece 2, and a stock
// of 9 would give -4 and so gives piece 0.
const CakeTouchCase kCakes[] = {
    {"three left of five", 3, false, 0, 2, true},
    {"more left than pieces", 9, false, 0, 0, true},
    {"the power-up on this street", 3, true, K::kStreet, 2, false},
    {"the power-up on every street", 3, true, -1, 2, false},
    {"the power-up on another street", 3, true, 4, 2, true},
};

KITCHEN_TEST_P(AlpineCakeTest, ThePieceTakenFollowsTheStockAndThePowerUpKeepsTheTrayFull) {
  const CakeTouchCase& c = GetParam();
  Open([this](K&) { ProductRow(K::kBlackForestEntry).upgradeLevel = 1; });
  Global::set_AlpineBlackForestCakeCount(c.stock);
  Global::isUnlimitedSpecialItemPowerUpActivated = c.powerUp;
  Global::isUnlimitedSpecialItemPowerUpOnCityID = c.powerUpStreet;
  // Shows all the pieces whatever the stock, so that the choice of piece cannot lean on which ones
  // happen to be visible.
  for (int i = 0; i < kCakePieces; ++i) CakePiece(i)->SetActive(true);
  // Records the shadows before the press, because the power-up rows compare them one by one
  // afterwards.
  std::vector<bool> shadows;
  for (const auto& shadow : tray->shadowObj) shadows.push_back(shadow->activeSelf());
  touch.DownWorld(At(tray->gameObject()));
  engine::GameObject* held = Held();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(kitchen->itemSelected.get(), CakePiece(c.piece));
  // The name is the same in every row, also where piece 0 is taken, so it does not tell which
  // piece was lifted.
  EXPECT_EQ(held->name(), "SpecialItem2");
  EXPECT_EQ(held->GetComponent<ProductDetails>()->ID, K::kBlackForestId);
  EXPECT_EQ(SpriteNameOf(held), "cake_1") << "carried as on a callout, at the cake's level";
  EXPECT_EQ(SpriteOn(CakePiece(c.piece)), !c.trayTouched);
  const auto piece = static_cast<size_t>(c.piece);
  if (c.trayTouched) {
    EXPECT_FALSE(tray->shadowObj[piece]->activeSelf());
    // Needs a shadow after the piece taken, which holds for the pieces 0 and 2 used in the table.
    EXPECT_TRUE(tray->shadowObj[piece + 1]->activeSelf()) << "the next piece's shadow shows once this one is taken";
  } else {
    for (size_t i = 0; i < shadows.size(); ++i) EXPECT_EQ(tray->shadowObj[i]->activeSelf(), shadows[i]) << i;
  }
  EXPECT_TRUE(kitchen->canMatchWithCustomers);
  touch.Up();
}

KITCHEN_CASES(Stock, AlpineCakeTest, kitchenkit::CasesIn(kCakes));

TEST_F(AlpineTouchDownTest, AnEmptyCakeTrayGivesNothing) {
  Open();
  // With nothing left, five less the stock would point one past the last piece, so the press must
  // stop before it picks one.
  Global::set_AlpineBlackForestCakeCount(0);
  touch.DownWorld(At(tray->gameObject()));
  EXPECT_EQ(Held(), nullptr);
  touch.Up();
}

// --- Lesson steps ---------------------------------------------------------------------------------

// While a lesson step shows, a row answers only at its own step, and moves
// the lesson on.
struct LessonCase {
  const char* what;
  InGameBoardingIDs step;
  // Matters to the cheese rows, which share a step and differ only in this flag: once the rosti
  // lesson is done, the cheese no longer answers.
  bool rostiLessonDone;
  Target target;
  bool answers;
  InGameBoardingIDs next;  // the step shown afterwards
};

class AlpineLessonTest : public AlpineTouchDownTest, public kitchenkit::WithCase<LessonCase> {};

// In the rows that must not answer, next repeats step, so a touch that gives nothing but still
// moves the lesson on fails too.
const LessonCase kLessons[] = {
    {"a pretzel bun at its step", Step::TapHereToTakeOnePretzelBun, false, Target::PretzelBun, true,
     Step::PlacePretzelBunHere},
    {"a pretzel bun at another step", Step::PlaceKetchupHere, false, Target::PretzelBun, false, Step::PlaceKetchupHere},
    {"the ketchup at its step", Step::CustomerAlsoWantsKetchup, false, Target::Ketchup, true, Step::PlaceKetchupHere},
    {"cheese at its step", Step::GratedPotatoIsReadyNowWeCanPutCheese, false, Target::Cheese, true,
     Step::PlaceCheeseHere},
    {"cheese once the rosti lesson is done", Step::GratedPotatoIsReadyNowWeCanPutCheese, true, Target::Cheese, false,
     Step::GratedPotatoIsReadyNowWeCanPutCheese},
    {"sauerkraut at any step", Step::TapHereToTakeOnePretzelBun, false, Target::Sauerkraut, false,
     Step::TapHereToTakeOnePretzelBun},
    {"a Schorle at any step", Step::TapHereToTakeOnePretzelBun, false, Target::Schorle, false,
     Step::TapHereToTakeOnePretzelBun},
    {"a cooked sausage at its step", Step::TakeSausageFromPan, false, Target::CookedSausage, true,
     Step::PlaceSausageHere},
    {"a cooked rosti at any step", Step::TakeSausageFromPan, false, Target::CookedRosti, false,
     Step::TakeSausageFromPan},
};

KITCHEN_TEST_P(AlpineLessonTest, ARowAnswersOnlyAtItsStep) {
  const LessonCase& c = GetParam();
  Open();
  Global::set_TeachRostiDone(c.rostiLessonDone);
  // The item is fetched, and a cooked one put in its pan, before the lesson is switched on, so the
  // step applies only to the press under test.
  engine::GameObject* touched = Touched(c.target);
  Lesson(c.step);
  touch.DownWorld(At(touched));
  EXPECT_EQ(Held() != nullptr, c.answers);
  EXPECT_EQ(onBoarding->current, c.next);
  touch.Up();
}

KITCHEN_CASES(Steps, AlpineLessonTest, kitchenkit::CasesIn(kLessons));

TEST_F(AlpineTouchDownTest, ThePanRowsAnswerOnlyAtTheirLessonSteps) {
  Open();
  // The refused tap comes first, while pan 0 is still empty, so the same sausage and the same pan
  // can serve for the accepted one.
  Lesson(Step::TapHereToTakeOnePretzelBun);
  TapAt(At(Raw(0)));
  EXPECT_TRUE(PanDetails(0)->isEmpty) << "not the sausage's step";
  Lesson(Step::SausageIsNowReadyTapToCook);
  TapAt(At(Raw(0)));
  EXPECT_FALSE(PanDetails(0)->isEmpty);
  EXPECT_EQ(onBoarding->current, Step::WaitUntilItIsRoasted);

  // Jumps straight to the rosti step instead of waiting for the sausage to roast.
  Lesson(Step::TapaOnGratedPotatoToStartCooking);
  TapAt(At(Bottle(kitchen->rostiChunk)));
  // The rosti pans are a row of their own, so the first one is free although frying pan 0 is in
  // use.
  EXPECT_FALSE(kitchen->rostiPan[0]->GetComponent<FryingPanDetails>()->isEmpty);
  EXPECT_EQ(onBoarding->current, Step::ItWillBeCookedInFewSeconds);
}

}  // namespace
}  // namespace alpinetest
