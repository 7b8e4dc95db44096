// The pasta kitchen's touch down, driven through the touch router with real
// ray casts on the small kitchen of PastaKitchenFixture.h: what a touch on
// each kind of item does, the bounds of the pan and plate searches, the
// gates (result screen, flights in the air, popups, the level not running,
// a full hand, the tutorial), the coins on the counter and the drawing order
// of what is carried.
//
// The touches are only pressed, never released: the release would decide
// what becomes of the selection, and that is not this file's subject.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/sound/SoundState.h"
#include "contracts/Appliances.h"
#include "contracts/Tutorial.h"
#include "contracts/events/SuperChef.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/pasta/PastaKitchenFixture.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/CoinPieces.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "scenes/pastastreet/PastaStreet.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Step = InGameBoardingIDs;

// What the touch-down tests can install besides the fixture's links.
struct RecordingAppetizerMachine : contracts::AppetizerMachines {
  // Raised once for each StartNow the kitchen sends, so a test can tell one start from none or
  // two.
  int starts = 0;
  void StartNow() override { ++starts; }
};
// Counts the calls that close the popup instead of showing a screen, so a test can check both that
// a touch closes it and that another leaves it alone.
struct RecordingSuperChefScreens : contracts::SuperChef {
  int popupsClosed = 0;
  void DisableVedazaPartyBuyPopUp() override { ++popupsClosed; }
};

// Stands in for the tap-serve setting. It starts switched on, so installing it is enough to put
// the kitchen in tap-serve mode; the answer is read from `on` at each call, so a test may also
// switch it off after installing it.
struct TapServeSwitch : contracts::TapMechanics {
  bool on = true;
  void EnsurePersistentCacheSynced(const std::string&) override {}
  bool IsTapEnabledForCity(int) override { return on; }
};

// Looks at the object's own active flag and not at its parents, so a child under a hidden parent
// still counts as shown. Null counts as not shown.
bool Shown(const GameObject* go) { return go != nullptr && go->activeSelf(); }
bool Same(Vector3 a, Vector3 b) { return a == b; }
// Reads only the renderer's enabled flag; an inactive object with an enabled renderer still gives
// true. Where an item may be hidden either way, a test has to ask Shown as well.
bool SpriteOn(const GameObject* go) {
  auto* r = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
  return r != nullptr && r->enabled();
}
// Gives -1 for a missing object or renderer, which matches none of the orders expected in these
// tests (4, 5 and 10 to 14), so a lost renderer fails the comparison and does not crash.
int OrderOf(const GameObject* go) {
  auto* r = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
  return r != nullptr ? r->sortingOrder() : -1;
}

// The arrangements are public because the case tables outside the class take their addresses as
// member pointers; the helpers they are built from stay protected. Tests must call Build before an
// arrangement, since the arrangements reach into the kitchen's pans, plates and lists.
class TouchDownTest : public pastatest::PastaKitchenTest {
 public:
  // --- Arrangements for the table of names (each returns nothing; the table
  // names the object to touch).
  void Nothing() {}
  // The tray's name ends in 0 while SetUp puts the red sauce at level 1. It is shown and moved to
  // a spot of its own so that the ray really hits it, and the touch is turned down for its name
  // and not because it was missed.
  void ShowTrayOfAnotherLevel() { Place(At(kitchen->ingredients1_Raw, 0), {4.4f, 0, 0}, true); }
  // Pan 2 is a red pan and pan 4 the first white one: raw red sauce goes into pans from 0 up and
  // raw white sauce into pan 4.
  void CookRedInPan2() { PutInPan(2, "Ingredient1_Cooked1"); }
  void CookWhiteInPan4() { PutInPan(4, "Ingredient5_Cooked2_1"); }
  void BurnRedInPan1() { PutInPan(1, "Ingredient1_Burn1"); }
  void AddCoffee() { Coffee(); }
  void AddAppetizer() { AppetizerPiece(); }
  void AddCheesecakeTray() { CheesecakeTray(4); }
  // Ingredients 0 and 1 are the red pasta base and the red sauce, giving the key "0,1,", matched
  // here to product 0.
  void PutDishOnPlate1() { Dish(1, {0, 1}, 0); }
  // A plate holding ingredients that make no known dish.
  void PutUnmatchedDishOnPlate1() { Dish(1, {0}, -1); }
  // The object keeps the name "Main Beverage" while its product ID says appetizer, so name and ID
  // disagree. With tap-serve on, such a cup is neither lifted nor marked as held.
  void AddCupOfAnotherProduct() { Coffee()->GetComponent<ProductDetails>()->ID = Products::Appetizer; }
  // The appetizer plates are not touchable in the small kitchen; this one is.
  void MakeAppetizerPlateTouchable() {
    // A touch needs two things to get from the plate to the kitchen: a collider for the ray to
    // hit, and a ProductMover that points back to the kitchen.
    GameObject* plate = At(kitchen->appetizerPlates, 0);
    plate->AddComponent<engine::BoxCollider>();
    plate->AddComponent<ProductMover>()->KitchenManager = engine::Ref<engine::Behaviour>(kitchen);
  }

 protected:
  // The levels are set here, ahead of Build, because the kitchen chooses its trays and sprites
  // from them while it sets up. A test that wants other rows changes them between SetUp and Build.
  void SetUp() override {
    PastaKitchenTest::SetUp();
    // Different digits in every name, so a name of the wrong level or line
    // cannot pass by accident: L1 = 1, L5 = 2, A5 = 1.
    IngredientRow(1).upgradeLevel = 1;
    IngredientRow(5).upgradeLevel = 2;
    ApplianceRow(5).upgradeLevel = 1;
    // The kitchen finds the machine through the engine's installed contracts; the returned pointer
    // is kept so that tests can read the count afterwards.
    appetizerMachine =
        kitchenkit::Install<contracts::AppetizerMachines>(engine(), std::make_shared<RecordingAppetizerMachine>());
  }

  // The small kitchen with a FryingPanDetails on every pan, after its first
  // frame (stations set up).
  void Build(const pastatest::PastaKitchenLayout& l = {}) {
    // The pans get their details in this callback, so the details are already in place when Step
    // below runs the kitchen's first frame.
    BuildKitchen(l, [](KitchenManager& k) {
      for (int i = 0; i < static_cast<int>(k.fryingPan.size()); ++i) {
        auto* pan = k.fryingPan[static_cast<size_t>(i)]->gameObject()->AddComponent<FryingPanDetails>();
        // The ID has to equal the pan's index in fryingPan, since PanDetails(i) and the kitchen's
        // list are used side by side throughout the tests.
        pan->ID = i;
        pan->set_enabled(false);  // a pan runs only while it holds something
      }
    });
    // This is the fixture's method that runs a frame, not the alias Step for the tutorial IDs.
    // Inside the class a plain Step() finds the method, while in Step::someID the name before the
    // colons is looked up among types and namespaces only, so both uses work.
    Step();
    // The machine's start button is "Appetizer_Raw" whatever its level.
    for (auto& button : kitchen->appetizerRaw)
      if (Shown(button.get())) button->set_name("Appetizer_Raw");
  }

  // Uses at(), so an index outside the list throws and fails the test instead of reading past the
  // end.
  static GameObject* At(const std::vector<engine::Ref<GameObject>>& list, int i) {
    return list.at(static_cast<size_t>(i)).get();
  }
  // With show false the active state is left as it was; this never hides an object.
  static GameObject* Place(GameObject* go, Vector3 at, bool show) {
    go->transform()->set_position(at);
    if (show) go->SetActive(true);
    return go;
  }
  // Null until Build has added the details, so it is of use only after Build.
  FryingPanDetails* PanDetails(int pan) const { return Pan(pan)->GetComponent<FryingPanDetails>(); }

  // A pan holding a sauce the pan has named (cooked or burnt).
  void PutInPan(int pan, const std::string& name) {
    // The pan's component stays switched off, as Build left it, so the sauce does not go on
    // cooking or burning while a test looks at it. The content's name is what tells the touch
    // whether the sauce is cooked or burnt.
    Pan(pan)->SetActive(true);
    PanDetails(pan)->isEmpty = false;
    // The name is given before the touch looks it up: GameObject::Find and the router both go by
    // it, so two pans holding the same name in one test would be ambiguous.
    GameObject* content = PanContent(pan);
    content->set_name(name);
    content->SetActive(true);
  }

  // The coffee cup of a dispenser: "Main Beverage" (ProductDetails 4) under a
  // dispenser whose third child is the cup's steam.
  GameObject* Coffee() {
    GameObject* dispenser = scene.Object("Dispenser0", {-3.3f, -4.4f, 0});
    // These three are made before the cup, which keeps the steam at index 2; the cup is added
    // after them as the fourth child. Making the cup first would move the steam to index 3.
    scene.Children(dispenser, {"Body", "Drop", "Steam"});
    GameObject* cup = scene.Touchable("Main Beverage", {-3.3f, -4.4f, 0}, dispenser);
    cup->AddComponent<ProductDetails>()->ID = Products::MainBeverage;
    // The renderer added here is what SpriteOn reads to see whether the cup was hidden when its
    // copy was lifted.
    Drawn(cup, "coffeeCup");
    return cup;
  }
  // A ready garlic bread on its appetizer plate.
  GameObject* AppetizerPiece() {
    // The plate is the piece's parent and has a picture of its own, because lifting the piece has
    // to hide both pictures.
    GameObject* plate = scene.Object("AppetizerHolder", {-1.1f, -4.4f, 0});
    Drawn(plate, "appetizerHolder");
    GameObject* piece = scene.Touchable("Appetizer1", {-1.1f, -4.4f, 0}, plate);
    piece->AddComponent<ProductDetails>()->ID = Products::Appetizer;
    Drawn(piece, "garlicBread");
    return piece;
  }
  // The cheesecake tray with `pieces` hidden pieces "SpecialItem2" and a
  // shadow per piece; the tray shows the pieces in stock when it starts.
  SpecialItem2* CheesecakeTray(int pieces) {
    // The tray's record, its pieces and its shadows are all added within this scope. The caller
    // runs a Step afterwards, and only then does the tray fill from the stock, so a test that
    // skips that Step sees hidden pieces.
    engine::ConstructionScope scope;
    GameObject* tray = scene.Object("CheeseCakeTray", {1.1f, -4.4f, 0});
    auto* record = tray->AddComponent<SpecialItem2>();
    // The pieces stand 0.6 apart with boxes 0.55 wide: four pieces lie at 0.5, 1.1, 1.7 and 2.3.
    // The boxes do not overlap, so a touch on the middle of one piece cannot hit its neighbour.
    for (int i = 0; i < pieces; ++i) {
      GameObject* piece =
          Hidden(scene.Touchable("SpecialItem2", {0.5f + 0.6f * i, -4.4f, 0}, tray, nullptr, {0.55f, 0.8f, 1.0f}));
      piece->AddComponent<ProductDetails>()->ID = Products::SpecialItem2;
      Drawn(piece, "cheesecake");
    }
    // The shadows lie beside the tray: its children are its pieces only.
    GameObject* shadows = scene.Object("CheeseCakeShadows", {1.1f, -4.4f, 0});
    // Shadow i belongs to the tray's child i. The tests index both lists with the same number, so
    // there must be as many shadows as pieces, in the same order.
    for (int i = 0; i < pieces; ++i)
      record->shadowObj.push_back(Hidden(scene.Object("Shadow" + std::to_string(i), {}, shadows)));
    return record;
  }
  // Plate `plate` holding the dish of these ingredients, matched to productId.
  void Dish(int plate, const std::vector<int>& ids, int productId) {
    // Builds the record the way a filled plate leaves it: the key holds each ingredient followed
    // by a comma, so {0, 1} becomes "0,1,". Only the key is cleared first and the IDs are
    // appended, so call this once for a plate that is still empty.
    ProductManager* record = PlateRecord(plate);
    record->spriteName.clear();
    for (int id : ids) {
      record->ingredientIDs.push_back(id);
      record->spriteName += std::to_string(id) + ",";
      Layer(plate, id)->SetActive(true);
    }
    // A productId of -1 stands for a plate whose ingredients make no known dish.
    record->productID = productId;
    PlateObject(plate)->GetComponent<PlateDetails>()->isEmpty = false;
  }

  // Nothing of the kitchen's stations changed by the touch.
  void ExpectNoStationChanged() const {
    // Compares with an untouched kitchen (pans empty, plate keys empty) and not with a snapshot,
    // so it fits only tests that have not filled a pan or plate themselves.
    for (int i = 0; i < static_cast<int>(kitchen->fryingPan.size()); ++i)
      EXPECT_TRUE(PanDetails(i)->isEmpty) << "pan " << i;
    for (int i = 0; i < static_cast<int>(kitchen->slab.size()); ++i)
      EXPECT_EQ(PlateRecord(i)->spriteName, "") << "plate " << i;
  }

  // Made anew in SetUp for each test, so the count of starts begins at zero.
  std::shared_ptr<RecordingAppetizerMachine> appetizerMachine;
};

// --- What a touch does, by the touched name ------------------------------------------

struct NameCase {
  const char* label;
  // Called through the pointer after Build and before the touch; Nothing fills the slot for cases
  // that need only the plain kitchen.
  void (TouchDownTest::*arrange)();
  const char* touched;
  int pan;             // the pan started; -1 none
  int plate;           // the plate given a pasta base; -1 none
  const char* held;    // the name of what is in the hand; "" nothing
  bool heldIsTouched;  // the touched object itself is in the hand (else a copy)
  const char* source;  // the hidden source of a copy; "" none
};

// Each case also states what must stay as it was: pans and plates other than the named one are
// compared with their state before the touch, and an empty `held` or `source` means that nothing
// may be held or marked.
class TouchDownNameTest : public TouchDownTest, public kitchenkit::WithCase<NameCase> {};

KITCHEN_TEST_P(TouchDownNameTest, DoesWhatTheNameSays) {
  const NameCase& c = GetParam();
  Build();
  (this->*c.arrange)();
  Step();  // what the arrangement added starts (the cheesecake tray fills)
  // Looked up before the touch, because the carried copy can have the same name as its source: the
  // coffee and its copy are both called "Main Beverage", and a later search could return either.
  GameObject* touched = GameObject::Find(c.touched);
  ASSERT_NE(touched, nullptr) << c.touched;
  // Taken after the arrangement and not assumed empty: CookRedInPan2, for one, already leaves pan
  // 2 occupied, and lifting its sauce must keep it so.
  std::vector<bool> panEmpty;
  for (int i = 0; i < static_cast<int>(kitchen->fryingPan.size()); ++i) panEmpty.push_back(PanDetails(i)->isEmpty);
  std::vector<std::string> plateKey;
  for (int i = 0; i < static_cast<int>(kitchen->slab.size()); ++i) plateKey.push_back(PlateRecord(i)->spriteName);

  touch.Down(c.touched);

  // Only the pan named by the case may turn from empty to occupied. With pan = -1 no index
  // matches, so all pans are held to the snapshot.
  for (int i = 0; i < static_cast<int>(panEmpty.size()); ++i)
    EXPECT_EQ(PanDetails(i)->isEmpty, i == c.pan ? false : panEmpty[static_cast<size_t>(i)]) << "pan " << i;
  for (int i = 0; i < static_cast<int>(plateKey.size()); ++i) {
    const std::string before = plateKey[static_cast<size_t>(i)];
    // Plates 0 to 2 belong to the red line and take base 0, the plates from 3 on belong to the
    // white line and take base 4. RedPastaBase therefore expects "0," on plate 0, and
    // WhitePastaBase "4," on plate 3.
    EXPECT_EQ(PlateRecord(i)->spriteName, i == c.plate ? (i < 3 ? "0," : "4,") : before) << "plate " << i;
  }

  GameObject* held = kitchen->selectedObject.get();
  if (std::string(c.held).empty()) {
    EXPECT_EQ(held, nullptr);
  } else {
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->name(), c.held);
    // Sauces are carried as the object itself, while toppings, drinks, appetizers, cakes and
    // dishes are carried as a copy. The name alone cannot tell these apart for the coffee, hence
    // the comparison of objects.
    EXPECT_EQ(held == touched, c.heldIsTouched);
  }
  // A copied topping leaves no source behind: its tray stays in use, so there is nothing to hide
  // or to give back later.
  GameObject* source = kitchen->itemSelected.get();
  if (std::string(c.source).empty()) {
    EXPECT_EQ(source, nullptr);
    EXPECT_FALSE(kitchen->isItemSelected);
  } else {
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->name(), c.source);
    EXPECT_TRUE(kitchen->isItemSelected);
    EXPECT_TRUE(kitchen->canMatchWithCustomers);
    // Either way of hiding is accepted: a dish's source is deactivated, while the coffee and the
    // appetizer only have their renderer switched off.
    EXPECT_FALSE(Shown(source) && SpriteOn(source)) << "the source stays visible while its copy is carried";
  }
}

// The digits follow the levels from SetUp: red sauce at level 1 answers to "Ingredient1_Raw1" and
// white sauce at level 2 to "Ingredient5_Raw2". For a dish the finger touches the plate, but the
// source is the plate's child "Item".
KITCHEN_CASES(
    Names, TouchDownNameTest,
    kitchenkit::Cases(
        NameCase{"RedSauceTray", &TouchDownTest::Nothing, "Ingredient1_Raw1", 0, -1, "", false, ""},
        NameCase{"WhiteSauceTray", &TouchDownTest::Nothing, "Ingredient5_Raw2", 4, -1, "", false, ""},
        NameCase{"TrayOfAnotherLevel", &TouchDownTest::ShowTrayOfAnotherLevel, "Ingredient1_Raw0", -1, -1, "", false,
                 ""},
        NameCase{"RedPastaBase", &TouchDownTest::Nothing, "Ingredient0_0", -1, 0, "", false, ""},
        NameCase{"WhitePastaBase", &TouchDownTest::Nothing, "Ingredient4_0", -1, 3, "", false, ""},
        NameCase{"CookedRedSauce", &TouchDownTest::CookRedInPan2, "Ingredient1_Cooked1", -1, -1, "Ingredient1_Cooked1",
                 true, ""},
        NameCase{"CookedWhiteSauce", &TouchDownTest::CookWhiteInPan4, "Ingredient5_Cooked2_1", -1, -1,
                 "Ingredient5_Cooked2_1", true, ""},
        NameCase{"BurntRedSauce", &TouchDownTest::BurnRedInPan1, "Ingredient1_Burn1", -1, -1, "Ingredient1_Burn1", true,
                 ""},
        NameCase{"CheeseTopping", &TouchDownTest::Nothing, "Ingredient2_0", -1, -1, "Ingredient2_0(Clone)", false, ""},
        NameCase{"BasilTopping", &TouchDownTest::Nothing, "Ingredient6_0", -1, -1, "Ingredient6_0(Clone)", false, ""},
        NameCase{"Coffee", &TouchDownTest::AddCoffee, "Main Beverage", -1, -1, "Main Beverage", false, "Main Beverage"},
        NameCase{"Appetizer", &TouchDownTest::AddAppetizer, "Appetizer1", -1, -1, "Appetizer", false, "Appetizer1"},
        NameCase{"Cheesecake", &TouchDownTest::AddCheesecakeTray, "SpecialItem2", -1, -1, "SpecialItem2", false,
                 "SpecialItem2"},
        NameCase{"PlateWithADish", &TouchDownTest::PutDishOnPlate1, "Plate1", -1, -1, "Item(Clone)", false, "Item"},
        NameCase{"EmptyPlate", &TouchDownTest::Nothing, "Plate2", -1, -1, "", false, ""},
        NameCase{"UnknownName", &TouchDownTest::Nothing, "Counter", -1, -1, "", false, ""}),
    [](const testing::TestParamInfo<NameCase>& p) { return std::string(p.param.label); });

// --- Pans and plates ------------------------------------------------------------------

TEST_F(TouchDownTest, RawSauceGoesIntoThePanAndStartsIt) {
  Build();
  UseSound();
  touch.Down("Ingredient1_Raw1");

  GameObject* content = PanContent(0);
  EXPECT_TRUE(Shown(content));
  EXPECT_EQ(content->name(), "Ingredient1_Raw1Cooking");
  // The pan's picture and the sauce's picture use different levels. Here the red pans are at level
  // 0 and the red sauce at level 1, so swapping the two would give the wrong digit in both names.
  EXPECT_EQ(SpriteNameOf(content), "redSaucePan_0");  // by the red pans' level
  EXPECT_EQ(OrderOf(content), 4);
  GameObject* sauce = content->transform()->Find("RedSauce")->gameObject();
  EXPECT_TRUE(Shown(sauce));
  EXPECT_EQ(SpriteNameOf(sauce), "redSauceRaw_1");  // by the red sauce's level
  EXPECT_EQ(OrderOf(sauce), 5);
  EXPECT_TRUE(PanDetails(0)->enabled()) << "the pan counts while it holds the sauce";

  // A raw sauce goes straight into its pan and leaves the hand empty, so this release has no
  // selection to decide about; it only makes way for the next press.
  touch.Up();
  touch.Down("Ingredient5_Raw2");
  // The white content's name has a further part, "_0", that the red one lacks. The sprites below
  // show level 1 for the white pans and level 2 for the white sauce.
  EXPECT_EQ(PanContent(4)->name(), "Ingredient5_Raw2_0Cooking");
  EXPECT_EQ(SpriteNameOf(PanContent(4)), "whiteSaucePan_1");
  EXPECT_EQ(SpriteNameOf(PanContent(4)->transform()->Find("WhiteSauce")->gameObject()), "whiteSauceRaw_2");
}

TEST_F(TouchDownTest, RawSauceTakesTheLowestPanThatIsShownFreeAndUnlocked) {
  Build();
  // Each of the first three pans fails exactly one condition: pan 0 is occupied, pan 1 is hidden,
  // pan 2 is locked. Pan 3 is the first to pass all of them, so dropping any one check would send
  // the sauce to a lower pan.
  PanDetails(0)->isEmpty = false;
  Pan(1)->SetActive(false);
  PanDetails(2)->isUnlocked = false;

  touch.Down("Ingredient1_Raw1");
  touch.Up();
  EXPECT_FALSE(PanDetails(3)->isEmpty);
  EXPECT_TRUE(PanDetails(1)->isEmpty);
  EXPECT_TRUE(PanDetails(2)->isEmpty);

  // Every usable pan busy: a further touch does nothing.
  touch.Down("Ingredient1_Raw1");
  EXPECT_TRUE(PanDetails(1)->isEmpty);
  EXPECT_TRUE(PanDetails(2)->isEmpty);
}

TEST_F(TouchDownTest, PanSearchStaysWithinTheBoughtCapacity) {
  // Two red pans bought; the white pans' capacity is "one past the last white
  // pan", so 4 leaves none.
  ApplianceRow(1).capacity = {2, 2, 2, 2};
  // White pans start at index 4, so a search from 4 up to but not including 4 looks at nothing.
  // All four entries are equal, so the outcome does not depend on which level's entry is read.
  ApplianceRow(5).capacity = {4, 4, 4, 4};
  Build();
  // Shows all six pans, so that pans 2 to 5 can be refused only for the capacity and not for being
  // hidden.
  for (int i = 0; i < 6; ++i) Pan(i)->SetActive(true);
  // The two bought red pans are occupied, which leaves the red search nothing within its bound;
  // without that bound it would go on to pan 2.
  PanDetails(0)->isEmpty = false;
  PanDetails(1)->isEmpty = false;

  touch.Down("Ingredient1_Raw1");
  touch.Up();
  touch.Down("Ingredient5_Raw2");

  for (int i = 2; i < 6; ++i) EXPECT_TRUE(PanDetails(i)->isEmpty) << "pan " << i;
}

TEST_F(TouchDownTest, PastaBaseGoesOnTheFirstFreePlateOfItsLineWithinCapacity) {
  // As with the white pans, the capacity is an end index: white plates start at 3, so a capacity
  // of 3 leaves an empty range.
  ApplianceRow(4).capacity = {3, 3, 3, 3};  // no white plate in use
  Build();
  // Marks plate 0 as taken without putting anything on it. Its key stays empty, so the check below
  // also shows that the base was not added to a taken plate.
  PlateObject(0)->GetComponent<PlateDetails>()->isEmpty = false;

  touch.Down("Ingredient0_0");
  touch.Up();
  touch.Down("Ingredient4_0");

  EXPECT_EQ(PlateRecord(0)->spriteName, "");
  EXPECT_EQ(PlateRecord(1)->spriteName, "0,");
  EXPECT_FALSE(PlateObject(1)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_EQ(PlateRecord(2)->spriteName, "");
  EXPECT_EQ(PlateRecord(3)->spriteName, "");
}

TEST_F(TouchDownTest, SuperChefModeReadsEveryLevelAsThree) {
  // Set before Build, because the choice of the tray to show is made while the kitchen sets up.
  // SetUp gave the sauces levels 1 and 2, so a 3 in the names below can come only from this mode.
  Global::isSuperChefGameMode = true;
  Build();
  ASSERT_NE(GameObject::Find("Ingredient1_Raw3"), nullptr) << "the level-3 tray is the one shown";

  touch.Down("Ingredient1_Raw3");
  touch.Up();
  touch.Down("Ingredient5_Raw3");

  EXPECT_EQ(PanContent(0)->name(), "Ingredient1_Raw3Cooking");
  EXPECT_EQ(SpriteNameOf(PanContent(0)), "redSaucePan_3");
  EXPECT_EQ(PanContent(4)->name(), "Ingredient5_Raw3_0Cooking");
}

// --- Lifting --------------------------------------------------------------------------

TEST_F(TouchDownTest, CookedSauceJumpsToTheFingerWhileABurntOneStaysInItsPan) {
  Build();
  UseSound();
  PutInPan(0, "Ingredient1_Cooked1");
  PutInPan(1, "Ingredient1_Burn1");
  // Both resting places are noted before the touches, since lifting moves the content itself.
  const Vector3 cookedAt = PanContent(0)->transform()->position();
  const Vector3 burntAt = PanContent(1)->transform()->position();

  // The touch lands off the middle on purpose. At the exact middle, a sauce that jumps to the
  // finger and one that stays in its pan would end up in the same place.
  touch.DownWorld(cookedAt + Vector3{0.3f, 0.2f, 0});
  const Vector3 lifted = PanContent(0)->transform()->position();
  EXPECT_NEAR(lifted.x, cookedAt.x + 0.3f, 0.02f);
  EXPECT_NEAR(lifted.y, cookedAt.y + 0.2f, 0.02f);
  // itemPos keeps the place in the pan, not the finger's position.
  EXPECT_TRUE(Same(kitchen->itemPos, cookedAt));
  EXPECT_TRUE(PanDetails(0)->isIngredientInHand);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PICK_PAN));
  // The full lift clears this flag; the burnt sauce below is checked against the opposite value.
  EXPECT_FALSE(kitchen->moved);

  // Let go of it by hand, then take the burnt one.
  kitchen->selectedObject = nullptr;
  touch.Up();
  sound.Clear();
  // Set to true beforehand, so that the check below can tell a lift that leaves the flag alone
  // from one that clears it. The sounds are cleared for the same reason: the first lift's pick-up
  // sound would still be heard.
  kitchen->moved = true;
  touch.DownWorld(burntAt + Vector3{0.3f, 0.2f, 0});
  EXPECT_EQ(kitchen->selectedObject.get(), PanContent(1));
  EXPECT_TRUE(Same(PanContent(1)->transform()->position(), burntAt));
  EXPECT_TRUE(Same(kitchen->itemPos, burntAt));
  EXPECT_TRUE(PanDetails(1)->isIngredientInHand);
  EXPECT_TRUE(kitchen->moved) << "a burnt sauce is not a full lift";
  EXPECT_FALSE(sound.Heard(SoundState::SFX_PICK_PAN));
}

TEST_F(TouchDownTest, LiftedDishHidesItsSourceAndItsReadyGlow) {
  Build();
  UseSound();
  Dish(0, {0, 1}, 0);
  // The glow is switched on by hand; otherwise finding it hidden after the touch would prove
  // nothing.
  kitchen->plateParticleObject[0]->SetActive(true);

  touch.Down("Plate0");

  GameObject* copy = kitchen->selectedObject.get();
  ASSERT_NE(copy, nullptr);
  // The dish in the hand is a separate object, and the plate's own item stays behind, hidden.
  EXPECT_NE(copy, PlateItem(0));
  EXPECT_FALSE(Shown(PlateItem(0)));
  EXPECT_FALSE(SpriteOn(PlateObject(0))) << "the plate's own picture goes with the dish";
  EXPECT_TRUE(SpriteOn(copy));
  EXPECT_EQ(copy->transform()->position().x, PlateItem(0)->transform()->position().x);
  EXPECT_FALSE(Shown(kitchen->plateParticleObject[0].get()));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PLATE_PICK_UP));
}

TEST_F(TouchDownTest, HeldDishDrawsAtTenWithItsLayersAboveInOrder) {
  Build();
  Dish(0, {0, 1, 2, 3}, 1);
  touch.Down("Plate0");

  GameObject* copy = kitchen->selectedObject.get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(OrderOf(copy), 10);
  const std::vector<int> expected{11, 12, 13, 14};  // base, sauce, first and second topping
  // The layers are looked up in the copy by name, so the copy has to keep the names "Layer0" to
  // "Layer3" of the plate it came from.
  for (int id = 0; id < 4; ++id) {
    GameObject* layer = copy->transform()->Find("Layer" + std::to_string(id))->gameObject();
    EXPECT_EQ(OrderOf(layer), expected[static_cast<size_t>(id)]) << "ingredient " << id;
  }

  // The white dish's layers: 4, 5, 6 take the same three places.
  kitchen->selectedObject = PlateItem(3);
  kitchen->ChangeSortingOrder();
  EXPECT_EQ(OrderOf(Layer(3, 4)), 11);
  EXPECT_EQ(OrderOf(Layer(3, 5)), 12);
  EXPECT_EQ(OrderOf(Layer(3, 6)), 13);
}

TEST_F(TouchDownTest, CarriedItemsOtherThanADishDrawAtTenWithTheirSauceAbove) {
  // The two rows get different levels, so the coffee's picture tells which was read:
  // "coffeeDelivery_2" comes from row 0, and a mix-up with row 5 would give a 1.
  ProductRow(0).upgradeLevel = 2;
  ProductRow(5).upgradeLevel = 1;
  Build();
  PutInPan(0, "Ingredient1_Cooked1");
  touch.Down("Ingredient1_Cooked1");
  EXPECT_EQ(OrderOf(PanContent(0)), 10);
  EXPECT_EQ(OrderOf(PanContent(0)->transform()->Find("RedSauce")->gameObject()), 11);
  kitchen->selectedObject = nullptr;
  touch.Up();

  // A coffee copy shows the coffee as carried, at the coffee's level.
  GameObject* cup = Coffee();
  touch.Down("Main Beverage");
  GameObject* copy = kitchen->selectedObject.get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(SpriteNameOf(copy), "coffeeDelivery_2");
  EXPECT_EQ(OrderOf(copy), 10);
  // Only the copy may be seen while the coffee is carried: the cup loses its picture and the
  // dispenser its steam, which is the third child made by Coffee.
  EXPECT_FALSE(SpriteOn(cup));
  EXPECT_FALSE(Shown(GameObject::Find("Dispenser0")->transform()->Find("Steam")->gameObject()));
}

TEST_F(TouchDownTest, AppetizerCopyIsCarriedAtEightTenths) {
  Build();
  UseSound();
  GameObject* piece = AppetizerPiece();
  touch.Down("Appetizer1");

  GameObject* copy = kitchen->selectedObject.get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Appetizer");
  // The kitchen keeps the carried scale in its own fields, and those are read here instead of the
  // copy's transform.
  EXPECT_FLOAT_EQ(kitchen->scaleX, 0.8f);
  EXPECT_FLOAT_EQ(kitchen->scaleY, 0.8f);
  EXPECT_FALSE(SpriteOn(piece));
  EXPECT_FALSE(SpriteOn(piece->parentObject())) << "the appetizer's plate goes with it";
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PICK3));
}

// The tray's pieces are used from the front as the stock goes down, whichever
// piece the finger is on.
struct CheesecakeCase {
  // The piece is the number of pieces less the stock, not below 0. With four pieces, a stock of 3
  // gives 4 - 3 = 1, a stock of 1 gives 3, and a stock of 9 would give -5 and stays at 0. With no
  // stock nothing is lifted.
  int stock;
  int piece;  // the piece lifted; -1 none
};
class CheesecakeTest : public TouchDownTest, public kitchenkit::WithCase<CheesecakeCase> {};

KITCHEN_TEST_P(CheesecakeTest, TakesThePieceAtTheFrontOfTheStock) {
  // Set before the tray starts, because the tray decides which pieces to show from the stock at
  // that moment.
  Global::set_SI_2_Count(GetParam().stock);
  Build();
  SpecialItem2* tray = CheesecakeTray(4);
  Step();  // the tray fills
  // Touch the last piece, whatever the stock says.
  GameObject* last = tray->transform()->GetChild(3)->gameObject();
  // Shown by force, so that the finger has something to hit even with no stock, when the touch
  // must still lift nothing.
  last->SetActive(true);
  touch.DownWorld(last->transform()->position());

  // Has to return here: below, the piece serves as a child index, and -1 names no child.
  if (GetParam().piece < 0) {
    EXPECT_EQ(kitchen->selectedObject.get(), nullptr);
    return;
  }
  GameObject* piece = tray->transform()->GetChild(GetParam().piece)->gameObject();
  EXPECT_EQ(kitchen->itemSelected.get(), piece);
  // The tray remembers which piece is out, apart from the kitchen's own note of the source.
  EXPECT_EQ(tray->selectedPeace.get(), piece);
  EXPECT_EQ(kitchen->selectedObject->name(), "SpecialItem2");
  EXPECT_TRUE(kitchen->canMatchWithCustomers);
  EXPECT_FALSE(Shown(tray->shadowObj[static_cast<size_t>(GetParam().piece)].get()));
  // Taking a piece bares the next one's shadow. The last piece, index 3, has no successor, and
  // reading shadow 4 would go past the end of the list.
  if (GetParam().piece < 3) {
    EXPECT_TRUE(Shown(tray->shadowObj[static_cast<size_t>(GetParam().piece) + 1].get()));
  }
}

KITCHEN_CASES(Stock, CheesecakeTest,
              kitchenkit::Cases(CheesecakeCase{3, 1}, CheesecakeCase{1, 3}, CheesecakeCase{9, 0},
                                CheesecakeCase{0, -1}),
              [](const testing::TestParamInfo<CheesecakeCase>& p) { return "Stock" + std::to_string(p.param.stock); });

TEST_F(TouchDownTest, CustomerTouchGivesBackASourceLeftMarkedAsHeld) {
  Build();
  GameObject* cup = Coffee();
  // Builds by hand the state of a carried coffee whose copy is gone: the picture is off and the
  // source is marked, but nothing is in the hand.
  cup->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  kitchen->itemSelected = cup;
  kitchen->isItemSelected = true;
  kitchen->canMatchWithCustomers = false;  // nothing to serve: it cannot match
  // The customer orders this very drink, so it is canMatchWithCustomers being false, and not a
  // wrong order, that keeps it from being served.
  AddCustomer(0, {Products::MainBeverage});

  touch.Down("Customer1");

  EXPECT_TRUE(SpriteOn(cup));
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->matched);
}

TEST_F(TouchDownTest, AppetizerButtonStartsTheMachine) {
  Build();
  touch.Down("Appetizer_Raw");
  EXPECT_EQ(appetizerMachine->starts, 1);
}

// --- Tap-to-serve -----------------------------------------------------------------------

// With tap-serve switched on, a tap on a ready product never lifts it: it is
// handed to tap-serve (which finds no customer here) or nothing happens, and
// the touch ends without its closing steps.
struct TapOnlyCase {
  const char* label;
  void (TouchDownTest::*arrange)();
  const char* touched;
  // Checked against both isItemSelected and the source's name, so an empty string demands that
  // neither was set.
  const char* marked;  // the source left marked as held for tap-serve; "" none
};
class TapOnlyTest : public TouchDownTest, public kitchenkit::WithCase<TapOnlyCase> {};

KITCHEN_TEST_P(TapOnlyTest, HandsTheProductToTapServeInsteadOfLiftingIt) {
  // Installed before Build, so the kitchen runs with the switch in place from its first frame.
  kitchenkit::Install<contracts::TapMechanics>(engine(), std::make_shared<TapServeSwitch>());
  Build();
  (this->*GetParam().arrange)();
  Step();
  // The closing steps of a touch set this to true. Starting from false, finding it still false
  // afterwards shows that the touch ended before them.
  kitchen->wrongDelivery = false;

  touch.Down(GetParam().touched);

  EXPECT_EQ(kitchen->selectedObject.get(), nullptr);
  EXPECT_FALSE(kitchen->wrongDelivery) << "no closing steps";
  EXPECT_EQ(kitchen->tapServeInFlightCount, 0) << "no waiting customer, so nothing flies";
  // An object counts as marked only if the flag and the reference agree; a null reference is
  // turned into an empty name so that both kinds of case go through the same comparison.
  const std::string marked = GetParam().marked;
  EXPECT_EQ(kitchen->isItemSelected, !marked.empty());
  EXPECT_EQ(kitchen->itemSelected ? kitchen->itemSelected->name() : std::string(), marked);
}

// Only the coffee and the appetizer leave their source marked. A dish never does, whether it
// matches a product or not, and a cup whose ID is not the drink's is left alone.
KITCHEN_CASES(
    Products, TapOnlyTest,
    kitchenkit::Cases(TapOnlyCase{"Dish", &TouchDownTest::PutDishOnPlate1, "Plate1", ""},
                      TapOnlyCase{"UnmatchedDish", &TouchDownTest::PutUnmatchedDishOnPlate1, "Plate1", ""},
                      TapOnlyCase{"Coffee", &TouchDownTest::AddCoffee, "Main Beverage", "Main Beverage"},
                      TapOnlyCase{"CupOfAnotherProduct", &TouchDownTest::AddCupOfAnotherProduct, "Main Beverage", ""},
                      TapOnlyCase{"Appetizer", &TouchDownTest::AddAppetizer, "Appetizer1", "Appetizer1"},
                      TapOnlyCase{"CheesecakeWithoutCustomer", &TouchDownTest::AddCheesecakeTray, "SpecialItem2", ""}),
    [](const testing::TestParamInfo<TapOnlyCase>& p) { return std::string(p.param.label); });

TEST_F(TouchDownTest, TapServeSwitchedOffLeavesTheLiftAsItIs) {
  auto tapSwitch = kitchenkit::Install<contracts::TapMechanics>(engine(), std::make_shared<TapServeSwitch>());
  // Switched off after installing and before the touch. The contract is still there, so this
  // covers the answer "no" and not a missing contract.
  tapSwitch->on = false;
  Build();
  Coffee();
  touch.Down("Main Beverage");
  ASSERT_NE(kitchen->selectedObject.get(), nullptr);
  EXPECT_EQ(kitchen->selectedObject->name(), "Main Beverage");
}

// --- Gates ------------------------------------------------------------------------------

TEST_F(TouchDownTest, NothingHappensWhileTheResultIsUpOrAFlightIsInTheAir) {
  Build();
  kitchen->resultScreenObject->SetActive(true);
  touch.Down("Ingredient1_Raw1");
  touch.Up();
  // Hidden again before the second half, so that there only the flight can hold the touch back.
  kitchen->resultScreenObject->SetActive(false);

  kitchen->tapServeInFlightCount = 1;
  // Cleared here because the first touch may have set it; the check at the end is about the second
  // touch alone.
  Global::isTapped = false;
  touch.Down("Ingredient1_Raw1");

  // One check serves both touches: had either of them started a pan, it would no longer be empty.
  ExpectNoStationChanged();
  EXPECT_FALSE(Global::isTapped) << "a touch during a flight goes to the parallel coffee only";
}

TEST_F(TouchDownTest, PopupBackdropSwallowsTheTouchWithoutTheClosingSteps) {
  Build();
  scene.Touchable("BG Overlay", {3.3f, 0, 0});
  kitchen->wrongDelivery = false;
  touch.Down("BG Overlay");
  EXPECT_FALSE(kitchen->wrongDelivery);
  // The touch is still recorded as a tap, unlike one during a flight; it is only kept from going
  // further.
  EXPECT_TRUE(Global::isTapped);
  touch.Up();

  // A touch on a name no branch knows still closes up.
  kitchen->wrongDelivery = false;
  // "Counter" is touchable but stands for no item. This second half shows that wrongDelivery does
  // turn true in the same kitchen, so the first half's false is not merely a flag that nothing
  // sets.
  touch.Down("Counter");
  EXPECT_TRUE(kitchen->wrongDelivery);
}

TEST_F(TouchDownTest, TouchOnNothingUnderThePointerOnlyClosesUp) {
  Build();
  // In front of the kitchen's own ray (which starts at depth -5): the engine
  // delivers the touch, the kitchen's ray finds nothing.
  scene.Touchable("Glass", {3.3f, 0, -7}, nullptr, nullptr, {1.0f, 1.0f, 0.5f});
  kitchen->wrongDelivery = false;
  touch.Down("Glass");
  EXPECT_TRUE(kitchen->wrongDelivery);
  ExpectNoStationChanged();
}

TEST_F(TouchDownTest, OutsidePlayOnlyTheCountersCoinsReact) {
  Build();
  // Stands for the level not running. The counter's coins are exempt from this gate, as
  // CoinsAreCollectedAlsoWhenTheLevelIsNotRunning shows.
  GameManager::canGoInside = false;
  kitchen->wrongDelivery = false;
  touch.Down("Ingredient1_Raw1");
  ExpectNoStationChanged();
  EXPECT_FALSE(kitchen->wrongDelivery) << "the touch stops before the closing steps";
}

TEST_F(TouchDownTest, WithSomethingInTheHandASecondTouchOnlyClosesUp) {
  Build();
  GameObject* held = scene.Object("Held", {2.0f, -4.4f, 0});
  // The object needs a renderer, since the closing steps raise its drawing order to 10; without
  // one OrderOf would report -1.
  Drawn(held, "held");
  kitchen->selectedObject = held;
  kitchen->wrongDelivery = false;

  touch.Down("Ingredient1_Raw1");

  ExpectNoStationChanged();
  EXPECT_EQ(OrderOf(held), 10);
  EXPECT_TRUE(kitchen->wrongDelivery);
  // The closing steps take the held object's own position as the destination, not that of the tray
  // just touched.
  EXPECT_FLOAT_EQ(kitchen->destinationPos.x, 2.0f);
  EXPECT_FLOAT_EQ(kitchen->destinationPos.y, -4.4f);
}

TEST_F(TouchDownTest, WithoutSelectAndPutOnlyTheStationsReact) {
  Build();
  // Switches off lifting only. The topping, which would be carried, is ignored, while the raw
  // sauce, which goes straight into a pan, still works.
  kitchen->inputType = InputType::None;

  touch.Down("Ingredient2_0");
  touch.Up();
  EXPECT_EQ(kitchen->selectedObject.get(), nullptr);
  touch.Down("Ingredient1_Raw1");
  EXPECT_FALSE(PanDetails(0)->isEmpty);
}

TEST_F(TouchDownTest, SuperChefPopupClosesOnEveryTouchButItsOwn) {
  auto screens = kitchenkit::Install<contracts::SuperChef>(engine(), std::make_shared<RecordingSuperChefScreens>());
  Build();
  scene.Touchable("TP_Refill_Popup", {3.3f, 0, 0});
  // Any other touchable would close the popup; the refill button is used because its own effect,
  // isRefillButtonPressed, then shows that closing the popup does not use up the touch.
  scene.Touchable("CheeseCakeRefillButton", {-3.3f, -4.4f, 0});

  touch.Down("TP_Refill_Popup");
  touch.Up();
  EXPECT_EQ(screens->popupsClosed, 0);
  touch.Down("CheeseCakeRefillButton");
  EXPECT_EQ(screens->popupsClosed, 1);
  EXPECT_TRUE(kitchen->isRefillButtonPressed);
}

// --- The tutorial ---------------------------------------------------------------------------

// One touch at one tutorial step: whether the branch acts, and the steps it
// hides and shows.
struct TutorialCase {
  // The step names the lesson's current message, while `hidden` and `shown` are what the touch
  // must do to the lesson. Acting and changing the lesson are separate: at the bin step the burnt
  // sauce is lifted, yet no message changes.
  const char* label;
  Step step;
  void (TouchDownTest::*arrange)();
  const char* touched;
  bool acts;
  Step hidden;  // defaultID: none
  Step shown;   // defaultID: none
};

class TouchDownTutorialTest : public TouchDownTest, public kitchenkit::WithCase<TutorialCase> {
 protected:
  // Something the touch did: a pan or plate changed, a lift, the machine.
  bool Acted() const {
    // A pan counts only if its content's name contains "Cooking", because arrangements may have
    // filled one already: "Ingredient1_Cooked1" and "Ingredient1_Burn1" do not contain it.
    for (int i = 0; i < static_cast<int>(kitchen->fryingPan.size()); ++i)
      if (!PanDetails(i)->isEmpty && PanContent(i)->name().find("Cooking") != std::string::npos) return true;
    // Compares the whole key, so a base just laid ("0," or "4,") counts while the arranged dish
    // "0,1," does not.
    for (int i = 0; i < static_cast<int>(kitchen->slab.size()); ++i)
      if (PlateRecord(i)->spriteName == "0," || PlateRecord(i)->spriteName == "4,") return true;
    // For a lift it is enough that something is in the hand; the arrangements never put anything
    // there themselves.
    return kitchen->selectedObject || appetizerMachine->starts > 0;
  }
};

KITCHEN_TEST_P(TouchDownTutorialTest, OnlyTheTouchTheStepAsksForActs) {
  const TutorialCase& c = GetParam();
  Build();
  (this->*c.arrange)();
  Step();
  // The lesson starts only after the arrangement has had its frame, so setting up the items cannot
  // itself move the lesson on.
  onBoarding->playing = true;
  onBoarding->current = c.step;
  // All the lessons are marked as due at once, so that the current step alone decides which touch
  // is let through.
  onBoarding->pastaFirstTime = onBoarding->coffeeFirstTime = onBoarding->garlicBreadFirstTime =
      onBoarding->burnedPasta = true;

  touch.Down(c.touched);

  EXPECT_EQ(Acted(), c.acts);
  // With defaultID no message at all may have been hidden. With a real step only that step is
  // asked for, so other messages hidden along with it would not fail the case. The same holds for
  // the messages shown.
  if (c.hidden == Step::defaultID) {
    EXPECT_TRUE(onBoarding->hidden.empty());
  } else {
    EXPECT_TRUE(onBoarding->WasHidden(c.hidden)) << InGameBoarding::ToString(c.hidden);
  }
  if (c.shown == Step::defaultID) {
    EXPECT_TRUE(onBoarding->displayed.empty());
  } else {
    EXPECT_TRUE(onBoarding->WasDisplayed(c.shown)) << InGameBoarding::ToString(c.shown);
  }
}

// The rows mostly pair a step with the one touch it asks for. The rows with acts = false touch
// something else at that step, and there neither the kitchen nor the lesson may change.
KITCHEN_CASES(
    Steps, TouchDownTutorialTest,
    kitchenkit::Cases(TutorialCase{"RedSauceAtItsStep", Step::tapOnRedSauceMsg, &TouchDownTest::Nothing,
                                   "Ingredient1_Raw1", true, Step::tapOnRedSauceMsg, Step::sauceWillNeedSomeTimeMsg},
                      TutorialCase{"RedSauceAtAnotherStep", Step::tapOnPastaMsg, &TouchDownTest::Nothing,
                                   "Ingredient1_Raw1", false, Step::defaultID, Step::defaultID},
                      TutorialCase{"WhiteSauce", Step::tapOnWhiteSauce, &TouchDownTest::Nothing, "Ingredient5_Raw2",
                                   true, Step::tapOnWhiteSauce, Step::whiteSauceIsCooking},
                      TutorialCase{"WhiteSauceAgain", Step::tapOnWhiteSauceAgain, &TouchDownTest::Nothing,
                                   "Ingredient5_Raw2", true, Step::tapOnWhiteSauceAgain, Step::extraWhiteSauce},
                      TutorialCase{"WhitePastaBase", Step::youCanServeWhiteSaucePasta, &TouchDownTest::Nothing,
                                   "Ingredient4_0", true, Step::youCanServeWhiteSaucePasta, Step::tapOnWhiteSauce},
                      TutorialCase{"CookedRedSauce", Step::tapNPourRedSauceMsg, &TouchDownTest::CookRedInPan2,
                                   "Ingredient1_Cooked1", true, Step::tapNPourRedSauceMsg, Step::pourRedSauceHereMsg},
                      TutorialCase{"CookedWhiteSauce", Step::whiteSauceIsReady, &TouchDownTest::CookWhiteInPan4,
                                   "Ingredient5_Cooked2_1", true, Step::whiteSauceIsReady, Step::pourWhiteSauceHere},
                      TutorialCase{"BurntSauce", Step::sauceBurnedMsg, &TouchDownTest::BurnRedInPan1,
                                   "Ingredient1_Burn1", true, Step::sauceBurnedMsg, Step::dropSauceInDustbinMsg},
                      // Once a tap has taken the lesson on, the pan is lifted for its drag.
                      TutorialCase{"BurntSauceAtTheBinStep", Step::dropSauceInDustbinMsg, &TouchDownTest::BurnRedInPan1,
                                   "Ingredient1_Burn1", true, Step::defaultID, Step::defaultID},
                      TutorialCase{"Dish", Step::pastaReadyToServeMsg, &TouchDownTest::PutDishOnPlate1, "Plate1", true,
                                   Step::pastaReadyToServeMsg, Step::dropPastaHereMsg},
                      TutorialCase{"Coffee", Step::coffeeReadyTapAndHandOverMsg, &TouchDownTest::AddCoffee,
                                   "Main Beverage", true, Step::coffeeReadyTapAndHandOverMsg, Step::dropCoffeeHereMsg},
                      TutorialCase{"Appetizer", Step::garlicBreadReadyMsg, &TouchDownTest::AddAppetizer, "Appetizer1",
                                   true, Step::garlicBreadReadyMsg, Step::dropGarlicBreadMsg},
                      TutorialCase{"AppetizerMachine", Step::makeGarlicBreadMsg, &TouchDownTest::Nothing,
                                   "Appetizer_Raw", true, Step::makeGarlicBreadMsg, Step::waitTillGarlicBreaReadyMsg},
                      TutorialCase{"ToppingsWaitForTheEnd", Step::tapOnPastaMsg, &TouchDownTest::Nothing,
                                   "Ingredient2_0", false, Step::defaultID, Step::defaultID},
                      TutorialCase{"CheesecakeWaitsForTheEnd", Step::sauceBurnedMsg, &TouchDownTest::AddCheesecakeTray,
                                   "SpecialItem2", false, Step::defaultID, Step::defaultID},
                      // "AppetizerPlate0" names both a plate and an appetizer: the plate
                      // row comes first and decides, although its gate fails.
                      TutorialCase{"FirstMatchingRowDecides", Step::garlicBreadReadyMsg,
                                   &TouchDownTest::MakeAppetizerPlateTouchable, "AppetizerPlate0", false,
                                   Step::defaultID, Step::defaultID}),
    [](const testing::TestParamInfo<TutorialCase>& p) { return std::string(p.param.label); });

TEST_F(TouchDownTest, PastaBaseInTheLessonShowsTheSauceStepASecondLater) {
  Build();
  onBoarding->playing = true;
  onBoarding->current = Step::tapOnPastaMsg;
  onBoarding->pastaFirstTime = true;

  touch.Down("Ingredient0_0");
  EXPECT_EQ(PlateRecord(0)->spriteName, "0,");
  EXPECT_TRUE(onBoarding->WasHidden(Step::tapOnPastaMsg));
  // The base is laid and the old message hidden at once, while the next message must still be
  // missing here. Without this check a message shown immediately would pass as well.
  EXPECT_FALSE(onBoarding->WasDisplayed(Step::tapOnRedSauceMsg));
  // Slightly more than the one-second delay, so that the check does not depend on the frame in
  // which the second runs out.
  RunGameSeconds(1.1f);
  EXPECT_TRUE(onBoarding->WasDisplayed(Step::tapOnRedSauceMsg));
}

TEST_F(TouchDownTest, WhiteSauceFromTheWarmerShowsTheWarmerStepOnceThePanHalfIsDone) {
  Build();
  // The warmer's message waits for this flag as well as for the current step; it says that the pan
  // half of the white sauce lesson is over.
  kitchen->isWhiteSauceOnBoardingPart1Done = true;
  onBoarding->playing = true;
  onBoarding->current = Step::savedByFoodWarmer;
  // A sauce parked in a warmer slot; the slot's second child marks it.
  GameObject* slot = kitchen->storage[0]->gameObject();
  slot->SetActive(true);
  GameObject* parked = slot->transform()->GetChild(0)->gameObject();
  parked->set_name("Ingredient5_Cooked2_1");
  // Nearer the camera than the slot's own collider, as a parked sauce lies on it.
  parked->transform()->set_position(slot->transform()->position() + Vector3{0, 0, -0.5f});
  parked->AddComponent<engine::BoxCollider>()->set_size({0.8f, 0.6f, 0.2f});
  // The sauce needs its own link to the kitchen, as a collider alone would be hit without the
  // kitchen hearing of it.
  parked->AddComponent<ProductMover>()->KitchenManager = engine::Ref<engine::Behaviour>(kitchen);

  touch.DownWorld(parked->transform()->position());

  EXPECT_EQ(kitchen->selectedObject.get(), parked);
  // The slot's mark goes out with the lift, since the slot no longer holds a sauce.
  EXPECT_FALSE(Shown(slot->transform()->GetChild(1)->gameObject()));
  EXPECT_TRUE(onBoarding->WasHidden(Step::savedByFoodWarmer));
  EXPECT_TRUE(onBoarding->WasDisplayed(Step::foodWarmerIntro));
}

TEST_F(TouchDownTest, HourGlassFollowsTheFingerDuringALesson) {
  Build();
  // The glass starts hidden and at no particular place, so the position found later must come from
  // the touch.
  GameObject* glass = Hidden(scene.Object("HourGlass"));
  onBoarding->hourGlass = glass;
  onBoarding->playing = true;
  onBoarding->current = Step::firstEarningMsg;
  const Vector3 counter = GameObject::Find("Counter")->transform()->position();

  // The counter is touched because it stands for no item: the glass follows the finger even when
  // the touch does nothing else.
  touch.DownWorld(counter);

  const Vector3 at = glass->transform()->position();
  EXPECT_NEAR(at.x, counter.x, 0.02f);
  // The glass is placed 0.8 above the touched point, so it is not covered by the finger, and at
  // depth 0.
  EXPECT_NEAR(at.y, counter.y + 0.8f, 0.02f);
  EXPECT_EQ(at.z, 0.0f);
}

// --- Counter coins --------------------------------------------------------------------------

class CounterCoinsTest : public TouchDownTest {
 protected:
  // Builds the kitchen itself, so the tests of this class must not call Build again. It leaves one
  // served customer whose coins lie on place 0, ready to be touched.
  void SetUp() override {
    TouchDownTest::SetUp();
    Build();
    UseSound();
    {
      engine::ConstructionScope scope;
      GameObject* customers = scene.Object("CustomerHandler");
      handler = customers->AddComponent<CustomerHandler>();
      GameObject* places = scene.Object("CustomerSpawnHandler");
      spawn = places->AddComponent<CustomerSpawnHandler>();
      place = scene.Object("C2", {2.0f, -4.4f, 0});
      spawn->place.push_back(place->transform());
    }
    handler->customerDetails.push_back(std::make_shared<CustomerDetail>(
        0, 0, std::vector<int>{}, true, true, true, false, 0.0f, 0.0f, 10, 2, false, 3, 0, false, false, -1, false));
    // Links place 0 to customer 0. Collecting has to undo both halves: the place must become free
    // and lose its customer, or nobody new could take it.
    spawn->placeDetails[0].customerID = 0;
    spawn->placeDetails[0].isBusy = true;
    coin = scene.Touchable("Coin_Gold", {2.0f, -4.4f, 0}, place);
    value = coin->AddComponent<CoinValue>();
    value->amount = 12;
    // Must match the index of the place above; it is the coin's only link to the place and the
    // customer it belongs to.
    value->placeID = 0;
    value->XP = 3;
    // The coin's first child, which has to be hidden on collecting as well.
    scene.Object("Sparkle", {}, coin);
  }

  CustomerHandler* handler = nullptr;
  CustomerSpawnHandler* spawn = nullptr;
  GameObject* place = nullptr;
  GameObject* coin = nullptr;
  CoinValue* value = nullptr;
};

TEST_F(CounterCoinsTest, CollectingBooksTheCoinsAndFreesThePlace) {
  // Read first, so that the test checks the gain of 3 and does not depend on the experience the
  // player already had.
  const int px = PlayerExperience::PX();
  touch.Down("Coin_Gold");

  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 12);
  EXPECT_EQ(PlayerExperience::PX(), px + 3);
  EXPECT_EQ(Global::totalXpEarnedPerLevel, 3);
  EXPECT_FALSE(spawn->placeDetails[0].isBusy);
  EXPECT_EQ(spawn->placeDetails[0].customerID, -1);
  EXPECT_TRUE(handler->customerDetails[0]->isCoinCollected);
  EXPECT_FALSE(Shown(coin));
  EXPECT_FALSE(Shown(coin->transform()->GetChild(0)->gameObject()));
  // With the amount at 0 and no place, the hidden coin has nothing left to book a second time.
  EXPECT_EQ(value->amount, 0);
  EXPECT_EQ(value->placeID, -1);
  EXPECT_TRUE(Global::IsFTUECustomer01TipPickupEventRegistered());
  EXPECT_TRUE(sound.Heard(SoundState::SFX_COIN_PICK));
}

// Regression: coins the counter cannot book used to fly to the coin counter
// with the pick-up sound, as if they had been collected.
TEST_F(CounterCoinsTest, CoinsOfAPlaceNobodyKnowsStayOnTheCounterWithoutFlyingOrSound) {
  // Without its transform the coin's place cannot be recognised, although the place's other data
  // is still there. The coin must then keep its amount of 12 and stay in view.
  spawn->placeDetails[0].placeTransform = nullptr;
  touch.Down("Coin_Gold");

  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 0);
  EXPECT_TRUE(Shown(coin));
  EXPECT_EQ(value->amount, 12);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_COIN_PICK));
}

TEST_F(CounterCoinsTest, FirstEarningLessonEndsAndGivesBackItsTime) {
  onBoarding->playing = true;
  onBoarding->current = Step::firstEarningMsg;
  onBoarding->timerDisabled = true;
  // The time the lesson is to give back. It differs from the three seconds run below, so the two
  // cannot be confused in the final check.
  onBoarding->timeBefore = 0.5f;
  // The bin is closed during the lesson; the check below expects the coins to open it again.
  kitchen->DisableDustBinCollider();
  RunGameSeconds(3.0f);

  touch.Down("Coin_Gold");

  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 12);
  EXPECT_TRUE(onBoarding->WasHidden(Step::firstEarningMsg));
  EXPECT_FALSE(onBoarding->timerDisabled);
  EXPECT_TRUE(onBoarding->secondCustomer);
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
  // The customers' clock is set back so that 0.5 + 2.0 = 2.5 seconds count as already passed: at
  // time 10 the start would be 7.5. The three seconds spent in the lesson do not enter into it.
  EXPECT_NEAR(handler->startTime, engine::Time::time() - 0.5f - 2.0f, 1e-4f);
}

// In the demo too the lesson goes on past the first coins: its second
// customer, let through alone, orders the coffee the lesson teaches next.
// The demo's pasta lesson ended with these coins and its coffee lesson never
// came.
TEST_F(CounterCoinsTest, InTheDemoTheFirstEarningCoinsLetTheCoffeeCustomerCome) {
  // The demo is recognised by this stored setting; it has to be there before the coins are
  // touched.
  engine::PlayerPrefs::SetInt("OpenDemoLevel", 1);
  onBoarding->playing = true;
  onBoarding->current = Step::firstEarningMsg;
  onBoarding->timerDisabled = true;

  touch.Down("Coin_Gold");

  EXPECT_TRUE(onBoarding->WasHidden(Step::firstEarningMsg));
  // Hiding the message must not end the lesson. The second customer is only let through here; the
  // coffee that customer orders is a later part of the same lesson.
  EXPECT_TRUE(onBoarding->playing) << "the lesson ended before its coffee";
  EXPECT_FALSE(onBoarding->timerDisabled);
  EXPECT_TRUE(onBoarding->secondCustomer);
}

// The demo's last coins start its result lesson: "Well done!" once they reach
// the first star's target, "Tap here to try again." short of it (a lost demo
// was praised).
struct DemoEndCase {
  const char* name;
  // The two cases lie on either side of the 12 coins paid: a target of 12 is just reached, and so
  // counts as won, while 13 is missed by one coin.
  int firstTarget;  // the coin pays 12
  Step shown, notShown;
};
class DemoEndCoinsTest : public CounterCoinsTest, public ::testing::WithParamInterface<DemoEndCase> {
 protected:
  // The targets are static and would carry over into later tests, so the changed first one is put
  // back after each case.
  void TearDown() override {
    LevelData::levelTarget = targets_;
    CounterCoinsTest::TearDown();
  }
  // Copied when the test object is made, which is before the test body changes the first target.
  const std::array<int, 3> targets_ = LevelData::levelTarget;
};

TEST_P(DemoEndCoinsTest, DemoLevelCoinsGiveNoExperienceAndTheLastOnesStartTheResultLesson) {
  const DemoEndCase& c = GetParam();
  LevelData::levelTarget[0] = c.firstTarget;
  engine::PlayerPrefs::SetInt("OpenDemoLevel", 1);
  GameManager* session = scene.Object("GameManager")->AddComponent<GameManager>();
  // Says that no customers are left, which is what makes these coins the last ones and starts the
  // result lesson.
  session->allCustDone = true;
  const int px = PlayerExperience::PX();

  touch.Down("Coin_Gold");

  EXPECT_FALSE(Shown(coin));
  // A demo level books no experience, although the coin carries 3 points, as the ordinary test
  // above shows.
  EXPECT_EQ(PlayerExperience::PX(), px);
  EXPECT_TRUE(onBoarding->WasDisplayed(c.shown));
  EXPECT_FALSE(onBoarding->WasDisplayed(c.notShown));
  EXPECT_TRUE(onBoarding->playing);
}

// Each case names the message of the other as notShown, so showing both at once fails as well.
INSTANTIATE_TEST_SUITE_P(WonAndLost, DemoEndCoinsTest,
                         ::testing::Values(DemoEndCase{"TargetReached", 12, Step::LevelResultHandOnBoarding,
                                                       Step::LevelResultHandOnBoardingRetry},
                                           DemoEndCase{"ShortOfTheTarget", 13, Step::LevelResultHandOnBoardingRetry,
                                                       Step::LevelResultHandOnBoarding}),
                         [](const ::testing::TestParamInfo<DemoEndCase>& p) { return std::string(p.param.name); });

TEST_F(CounterCoinsTest, CoinsAreCollectedAlsoWhenTheLevelIsNotRunning) {
  // The same gate that stops the raw sauce in OutsidePlayOnlyTheCountersCoinsReact must let the
  // coins through.
  GameManager::canGoInside = false;
  touch.Down("Coin_Gold");
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 12);
}

// --- The pasta street's own scene ------------------------------------------------------

// The kitchen as the street's scene builds it (without its screen host: the
// fixture's host keeps the level screen current), all items at level 0.
class TouchDownOnTheStreetTest : public pastatest::PastaKitchenTest {
 protected:
  // Replaces the small kitchen with the street's. The fixture's own pointers are turned to the new
  // kitchen, since PanContent and the touchables work on whichever kitchen they name; missing one
  // would mix two kitchens in a test.
  void SetUp() override {
    PastaKitchenTest::SetUp();
    pastastreet::Options options;
    options.withScreenHost = false;
    street = pastastreet::BuildPastaStreet(options);
    kitchen = street.kitchen;
    scene.defaultKitchen = kitchen;
    Step();  // the kitchen sets up its stations, the tray fills
  }
  // The street keeps its pans' details in its own list, and they are read from there, without the
  // details that Build adds in the small kitchen.
  FryingPanDetails* StreetPan(int i) const { return street.panDetails.at(static_cast<size_t>(i)); }

  pastastreet::PastaStreet street;
};

TEST_F(TouchDownOnTheStreetTest, RedSauceCooksInThePanAndIsLiftedFromIt) {
  touch.Down("Ingredient1_Raw0");
  touch.Up();
  GameObject* content = PanContent(0);
  EXPECT_EQ(content->name(), "Ingredient1_Raw0Cooking");
  EXPECT_FALSE(StreetPan(0)->isEmpty);
  EXPECT_TRUE(StreetPan(1)->isEmpty);

  // Here the pan really cooks until it renames its content, where other tests only put the cooked
  // name there. The wait is limited, so a pan that never finishes fails the test instead of
  // hanging it.
  ASSERT_TRUE(RunUntil([&] { return content->name() == "Ingredient1_Cooked0"; }, 60 * 30));
  touch.Down("Ingredient1_Cooked0");

  // The very object that cooked is in the hand, not a copy of it.
  EXPECT_EQ(kitchen->selectedObject.get(), content);
  EXPECT_TRUE(StreetPan(0)->isIngredientInHand);
  EXPECT_EQ(OrderOf(content), 10);
}

TEST_F(TouchDownOnTheStreetTest, PastaBaseGoesOnTheFirstRedPlate) {
  touch.Down("Ingredient0_0");
  EXPECT_EQ(street.plateRecords[0]->spriteName, "0,");
  EXPECT_TRUE(street.plateRecords[1]->spriteName.empty());
  touch.Up();

  touch.Down("Ingredient4_0");
  // Plate 3 is the first of the white line, as in the small kitchen.
  EXPECT_EQ(street.plateRecords[3]->spriteName, "4,");
}

TEST_F(TouchDownOnTheStreetTest, ToppingTrayGivesACopyToCarry) {
  GameObject* tray = GameObject::Find("Ingredient2_0");
  ASSERT_NE(tray, nullptr);
  touch.Down("Ingredient2_0");

  GameObject* copy = kitchen->selectedObject.get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Ingredient2_0(Clone)");
  // A topping tray does not run empty: unlike a cup or a cake it stays in view while its copy is
  // carried.
  EXPECT_TRUE(Shown(tray)) << "the tray stays";
  EXPECT_EQ(OrderOf(copy), 10);
}

TEST_F(TouchDownOnTheStreetTest, CheesecakeComesFromTheFrontOfTheTray) {
  const int stock = Global::SI_2_Count();
  const int pieces = static_cast<int>(street.cheeseCakePieces.size());
  ASSERT_GT(stock, 0);
  // The same rule as in CheesecakeTest: the front piece is the number of pieces less the stock.
  // The test counts on the stock being no larger than the tray; otherwise the index would be
  // negative and at() would throw.
  GameObject* front = street.cheeseCakePieces.at(static_cast<size_t>(pieces - stock));
  ASSERT_TRUE(Shown(front));

  // The finger is on the last piece, so lifting the front one shows that the stock decides and not
  // the touched piece.
  touch.DownWorld(street.cheeseCakePieces.back()->transform()->position());

  EXPECT_EQ(kitchen->itemSelected.get(), front);
  EXPECT_FALSE(SpriteOn(front));
  ASSERT_NE(kitchen->selectedObject.get(), nullptr);
  EXPECT_EQ(kitchen->selectedObject->name(), "SpecialItem2");
  // All items of the street are at level 0 here, hence the first of the delivery sprites.
  EXPECT_EQ(SpriteNameOf(kitchen->selectedObject.get()), kitchen->cheeseCakeDeliverySprite[0]->name());
}

}  // namespace
