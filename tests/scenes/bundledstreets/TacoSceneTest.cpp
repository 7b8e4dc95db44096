// The taco street as its kitchen, taco makers, auto-cooker lanes and
// appetizer machines will find it: every list has the length its largest
// capacity and level 3 need, under the names the kitchen compares; the
// hierarchy the makers, the machines and the kitchen walk is there (a
// taco's maker is found from the taco), and dishes composed on the scene's
// own plates and chips plates come out whole; the names the touch chain
// sorts by belong to nothing else that takes a touch; every touchable
// station reaches the touch router and a touch on it finds it; the shipped
// layout data is the built-in table and a missing file still builds the
// street; "City17" is registered with its host and screens; the kitchen holds
// the scene's lists; and a headless screenshot.

#include <string>
#include <vector>

#include "BundledStreetChecks.h"
#include "BundledStreetTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/makers/TacoCooking.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/taco/TacoKitchenManager.h"
#include "gameplay/level/session/GameManager.h"
#include "scenes/tacostreet/TacoStreet.h"
#include "support/HudButtons.h"

namespace bundledstreettest {
namespace {

using engine::Transform;

// Building is left to each test instead of a shared set-up step, because the tests need different
// moments and options: shipped art has to be mapped before the build, some tests leave out the
// screen host or the tutorial, and the registration test never calls BuildTaco and loads the scene
// by name.
class TacoSceneTest : public BundledStreetTest {
 protected:
  // City and play state are set before the build, so whatever reads them while the scene is being
  // put together already sees the taco street in play. Calling it with no argument takes the
  // defaults of Options.
  void BuildTaco(tacostreet::Options options = {}) {
    Global::cityID = tacostreet::kStreet;
    Global::isGamePlayState = true;
    taco = tacostreet::BuildTacoStreet(options);
  }

  // The base class clears what the streets have in common; the kitchen's static state and the play
  // timer are added here. TacoKitchenManager::instance() is static, so without this a test could
  // meet the kitchen of the test before it.
  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    TacoKitchenManager::ResetForTests();
    GamePlayTimer::ResetForTests();
  }

  // The overloads named Objects turn the scene's differently typed lists into plain object
  // pointers in the same order, so rows and EXPECT_EQ compare one type, by identity. The result
  // owns nothing: the pointers last only as long as the objects in the scene.
  static std::vector<GameObject*> Objects(const std::vector<engine::Ref<GameObject>>& list) {
    std::vector<GameObject*> out;
    for (const auto& go : list) out.push_back(go.get());
    return out;
  }
  static std::vector<GameObject*> Objects(const std::vector<Transform*>& list) { return scenetree::Objects(list); }
  // Gives the objects the maker components sit on, in the order of the list; the name rules
  // compare objects, not components.
  static std::vector<GameObject*> Makers(const std::vector<TacoCooking*>& makers) {
    std::vector<GameObject*> out;
    for (TacoCooking* m : makers) out.push_back(m->gameObject());
    return out;
  }

  // Filled by BuildTaco and empty until then; a test that skips the build must not read its lists
  // or pointers.
  tacostreet::TacoStreet taco;
};

// Each row gives a label, the list, the length it must have and the pattern its names must follow.
// Lists with one entry per level have four, for levels 0 to 3; Indexed rows count from 1, so the
// four plate places run from Plates_1; Fixed rows repeat one name throughout.
TEST_F(TacoSceneTest, ListsHaveTheirRangesUnderTheNamesTheKitchenCompares) {
  // Starts capturing before the build, so an exception logged while the scene is being built is
  // counted at the end of the test too.
  engine::LogCapture log;
  BuildTaco({.withScreenHost = false});
  const tacostreet::TacoStreet& s = taco;
  CheckRows({
      {"slab", Objects(s.slab), 4, Indexed("Plates_", 1)},
      {"slabLock", s.slabLock, 4, Fixed("Lock")},
      {"appliance_HardShellTacoMaker", s.appliance_HardShellTacoMaker, 3, Indexed("HardShellTacoMaker_", 1)},
      {"appliance_BowlTacoMaker", s.appliance_BowlTacoMaker, 3, Indexed("BowlTacoMaker_", 1)},
      {"appliance_ChipsMaker", s.appliance_ChipsMaker, 4, Levelled("TortillaChipsMaker_")},
      {"chips_Appatizer_Plates", s.chips_Appatizer_Plates, 3, Indexed("ChipsPlate_", 1)},
      {"appliance_MexicanaRiceMaker", s.appliance_MexicanaRiceMaker, 4, Levelled("MexicanRiceMaker_")},
      {"mexicanaRice_Bowl", s.mexicanaRice_Bowl, 3, Indexed("RiceBowl_", 1)},
      {"appliance_EmpanadaOven", s.appliance_EmpanadaOven, 4, Levelled("EmpanadaOven_")},
      {"empanadaPlates", s.empanadaPlates, 3, Fixed("Empanada_Plate")},
      {"ingredient_Cheese_Chunk", s.ingredient_Cheese_Chunk, 4, Levelled("Cheese_Chunk_")},
      {"flanPieces", s.flanPieces, 6, Fixed("SpecialItem2")},
      {"customers", s.customers, 9, Indexed("Customer", 1)},
      {"coins", s.coins, 4, Fixed("Coin_Gold")},
      {"places", Objects(s.places), 4, Indexed("C", 1)},
  });
  // For these only the length matters here: three hard-shell and three bowl makers give six, and
  // each kind has one lane.
  CheckCounts({{"deliveryItemOrignalScale", s.deliveryItemOrignalScale.size(), 5},
               {"makers", s.makers.size(), 6},
               {"lanes", s.lanes.size(), 2}});
  // The makers' numbers: 0 to 2 the hard-shell makers, 4 to 6 the bowl makers;
  // on the lanes 0 the hard shell and 1 the bowl.
  std::vector<int> ids;
  // The number 3 is skipped, so a maker's number is not its index in the list: makers[3] is the
  // first bowl maker and carries 4. Lanes reuse 0 and 1, which are also numbers of hard-shell
  // makers, so the number alone does not tell a lane from a maker.
  for (TacoCooking* m : s.makers) ids.push_back(m->tacoCookerID);
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 4, 5, 6}));
  EXPECT_EQ(s.lanes[0]->tacoCookerID, 0);
  EXPECT_EQ(s.lanes[1]->tacoCookerID, 1);
  // ASSERT leaves the test at the first null, before the checks below read names through these
  // pointers.
  for (GameObject* go : {s.ingredient_Plate_Chunk, s.tacoMaker_FryingPanParentObj, s.autoCooker,
                         s.ingredient_PlainTortilla_Chunk, s.ingredient_Guacamole_Chunk, s.ingredient_Guacamole_Picker,
                         s.ingredient_Salsa_Chunk, s.ingredient_Salsa_Picker, s.ingredient_RefriedBeans_Chunk,
                         s.ingredient_Refriedbeans_Picker, s.refillSpecialItem, s.dustbin, s.kitchenObject})
    ASSERT_NE(go, nullptr);
  EXPECT_EQ(s.ingredient_Plate_Chunk->name(), "PlateChunk");
  EXPECT_EQ(s.ingredient_PlainTortilla_Chunk->name(), "PlainTortilla_Chunk");
  EXPECT_EQ(s.specialItem2->gameObject()->name(), "SpecialItem Parent");
  EXPECT_EQ(s.refillSpecialItem->name(), "RefillFlanButton");
  EXPECT_EQ(s.kitchenObject->name(), "TacoKitchenManager");
  // The tray is a component, so its own enabled flag is tested and not the active state of its
  // object; the null check has to come first.
  ASSERT_NE(s.flanTray, nullptr);
  EXPECT_FALSE(s.flanTray->enabled()) << "switched on by the kitchen once flan is unlocked and stocked";
  EXPECT_FALSE(s.autoCooker->activeSelf()) << "shown by the kitchen once bought";
  // The lists are taken by address so that the loop walks the scene's own vectors without copying
  // them. These objects exist from the start but stay inactive, which is why later tests activate
  // the ones they use.
  for (const auto* hidden : {&s.appliance_HardShellTacoMaker, &s.appliance_BowlTacoMaker, &s.appliance_ChipsMaker,
                             &s.chips_Appatizer_Plates, &s.mexicanaRice_Bowl, &s.empanadaPlates})
    for (GameObject* go : *hidden) EXPECT_FALSE(go->activeSelf()) << go->name() << ": shown by the kitchen";
  ExpectTemplatesOfStreet(s, tacostreet::kStreet);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// With the street's shipped bundle loaded, every picture of the kitchen's
// tables is the bundle's art, and the level's binding finds every name it
// looks for.
TEST_F(TacoSceneTest, WithItsBundleLoadedTheStreetDrawsTheBundlesArt) {
  // Must come before the build: the check below wants the very sprites held in Game::spriteDict,
  // so they have to be there when the scene and the kitchen's tables pick up their pictures.
  MapShippedArt(tacostreet::kStreet);
  BuildTaco({.withScreenHost = false});
  auto* k = taco.kitchenObject->GetComponent<TacoKitchenManager>();
  ASSERT_NE(k, nullptr);
  const auto& art = Game::spriteDict[tacostreet::kStreet];
  // Passes a sprite only if it is set, its name is in the bundle and the bundle's entry under that
  // name equals it. A picture from elsewhere that merely shares a bundle name therefore fails. The
  // null test comes first because the name is read through the pointer.
  const auto fromBundle = [&](const engine::SpritePtr& sprite) {
    if (!sprite) return false;
    const auto it = art.find(sprite->name());
    return it != art.end() && it->second == sprite;
  };
  for (const std::vector<SpriteDetails>* table : {&k->tabletop_PlateChunk_SpriteDetails,
                                                  &k->tabletop_Plate_SpriteDetails,
                                                  &k->chips_Plate_SpriteDetails,
                                                  &k->ingredient_PlainTortilla_SpriteDetails,
                                                  &k->ingredient_Guacamole_SpriteDetails,
                                                  &k->ingredient_Cheese_SpriteDetails,
                                                  &k->ingredient_HardShellTaco_SpriteDetails,
                                                  &k->ingredient_BowlTaco_SpriteDetails,
                                                  &k->ingredient_MexicanRice_SpriteDetails,
                                                  &k->appliance_HardShellTacoMaker_SpriteDetails,
                                                  &k->appliance_HardShellTacoMaker_FrontLayer_SpriteDetails,
                                                  &k->appliance_BowlTacoMaker_Open_SpriteDetails,
                                                  &k->appliance_BowlTacoMaker_Close_SpriteDetails,
                                                  &k->appliance_ChipsMaker_SpriteDetails,
                                                  &k->appliance_EmpanadaOven_Open_SpriteDetails,
                                                  &k->ingredient_TacoRawInHardShellTaco_SpriteDetails,
                                                  &k->ingredient_TacoCookedInBowlTaco_SpriteDetails,
                                                  &k->customer_Guacamole_SpriteDetails,
                                                  &k->product_FlanCaramel_SpriteDetails,
                                                  &k->tortillaPicker})
    for (const SpriteDetails& entry : *table) EXPECT_TRUE(fromBundle(entry.sprite)) << entry.spriteName;
  // These three pictures are single entries and not one per level, so they cannot go through the
  // loop over tables above.
  for (const SpriteDetails* single : {&k->ingredient_TacoBurnedInHardShellTaco_SpriteDetails,
                                      &k->ingredient_TacoBurnedInBowlTaco_SpriteDetails, &k->bowlTacoBurnedPickerImg})
    EXPECT_TRUE(fromBundle(single->sprite)) << single->spriteName;
  // Templates without a sprite renderer of their own are passed over; those with one must draw the
  // bundle's art as well.
  for (GameObject* item : taco.itemTemplates)
    if (auto* r = item->GetComponent<engine::SpriteRenderer>()) {
      EXPECT_TRUE(fromBundle(r->sprite())) << item->name();
    }
  // The binding hands back the names it could not find. Comparing with an empty list, instead of
  // testing for emptiness, makes a failure print those names.
  EXPECT_EQ(BindStreetSprites(), std::vector<std::string>{});
}

// Most of this walk goes by child index, so the order of children is part of what is fixed here:
// inserting or moving a child in the scene can break it even when every name stays the same.
TEST_F(TacoSceneTest, TheHierarchyTheMakersTheMachinesAndTheKitchenWalkIsThere) {
  BuildTaco({.withScreenHost = false});
  const tacostreet::TacoStreet& s = taco;
  // A plate place: its dish "Item" with the seven layers hidden, its lock second.
  for (size_t i = 0; i < s.slab.size(); ++i) {
    GameObject* place = s.slab[i]->gameObject();
    // Plate places are numbered by their index, 0 to 3. The chips plates further down take 6 to 8,
    // so one ID never means both kinds of plate.
    EXPECT_EQ(place->GetComponent<PlateDetails>()->ID, static_cast<int>(i));
    GameObject* item = Child(place, 0);
    EXPECT_EQ(item->name(), "Item");
    ASSERT_NE(item->GetComponent<ProductManager>(), nullptr);
    // Names, ids and order are all compared. The beans layer is spelled RefridBeans on this dish
    // and RefriedBeans on the chips dish, both with id 130; the strings are not interchangeable,
    // since a layer is looked up by its exact name.
    EXPECT_EQ(IngredientChildren(item), (std::vector<std::pair<std::string, int>>{{"HardShellTaco", 132},
                                                                                  {"BowlTaco", 133},
                                                                                  {"Guacamole", 125},
                                                                                  {"Salsa", 127},
                                                                                  {"RefridBeans", 130},
                                                                                  {"MexicanRice", 128},
                                                                                  {"Cheese", 126}}));
    // The lock has to be the same object as the one in slabLock at this index, not just one with
    // the same name.
    EXPECT_EQ(Child(place, 1), s.slabLock[i]);
  }
  EXPECT_EQ(s.ingredient_Plate_Chunk->transform()->childCount(), 2) << "the stack's two plates";

  // A maker holds its state objects and lamps by level; its finished and
  // burnt tacos lie in them, so the maker is the taco's grandparent.
  for (TacoCooking* m : s.makers) {
    // Puts the maker's name into every failure message of this pass, as the checks are the same
    // for all six.
    SCOPED_TRACE(m->gameObject()->name());
    EXPECT_EQ(m->redLight.size(), 4u);
    EXPECT_EQ(m->greenLight.size(), 4u);
    // Splits the makers by number: 0 to 2 fall on the hard-shell side, 4 to 6 on the bowl side.
    // The two kinds are built differently, and the checks below pick their expected values by this
    // flag.
    const bool hardShell = m->tacoCookerID <= TacoCooking::kLastHardShellMaker;
    // Only a hard-shell maker has a front layer for each of the four levels and a Taco_Fryer
    // child; only a bowl maker has a default object. Each is required to be absent on the other
    // kind.
    EXPECT_EQ(m->hardShellTakoFryerFront.size(), hardShell ? 4u : 0u);
    EXPECT_EQ(m->defaultObjRef.get() != nullptr, !hardShell);
    EXPECT_EQ(m->transform()->Find("Taco_Fryer") != nullptr, hardShell);
    for (GameObject* state :
         {m->rawObjectRef.get(), m->cookingObjectRef.get(), m->cookedObjectRef.get(), m->burnedObjectRef.get()})
      ASSERT_NE(Child(state, 0), nullptr) << "the taco's picture";
    // On a maker, cookedObjectRef is the holder and the taco is its first child. On an auto-cooker
    // lane the same field is the taco itself.
    GameObject* cooked = Child(m->cookedObjectRef.get(), 0);
    GameObject* burnt = Child(m->burnedObjectRef.get(), 0);
    EXPECT_EQ(cooked->name(), hardShell ? "Taco_Cooked" : "BowlTaco_Cooked");
    EXPECT_EQ(burnt->name(), hardShell ? "Taco_Burned" : "BowlTaco_Burned");
    // These are the ids of the HardShellTaco and BowlTaco layers on the plate, so the finished
    // taco and the layer it turns on must keep the same number.
    EXPECT_EQ(IdOf(cooked), hardShell ? 132 : 133) << "what a plate takes";
    EXPECT_NE(cooked->GetComponent<ProductMover>(), nullptr) << "a touch on it reaches the kitchen";
    EXPECT_NE(burnt->GetComponent<ProductMover>(), nullptr);
    EXPECT_EQ(TacoCooking::MakerOfTaco(cooked), m);
    EXPECT_EQ(TacoCooking::MakerOfTaco(burnt), m);
  }
  // The auto-cooker: 1 the bowl lane, 2 the hard-shell lane, each lane's
  // taco its first child riding from the lane's start to its end.
  EXPECT_EQ(Child(s.autoCooker, 1), s.lanes[1]->gameObject());
  // The children stand in the opposite order to the lanes list: child 1 is lanes[1], the bowl, and
  // child 2 is lanes[0], the hard shell. Code that mixes up the two numberings gets the wrong
  // lane.
  EXPECT_EQ(Child(s.autoCooker, 2), s.lanes[0]->gameObject());
  EXPECT_EQ(s.autocookerAnimatorHardShell->gameObject(), s.lanes[0]->gameObject());
  EXPECT_EQ(s.autocookerAnimatorBowl->gameObject(), s.lanes[1]->gameObject());
  // Switched on before MakerOfTaco is asked about the lanes' tacos; the tacos of the ordinary
  // makers above were looked up without it.
  Global::set_IsAutoCookerEnabledForTacoStreet(true);
  for (TacoCooking* lane : s.lanes) {
    GameObject* laneTaco = Child(lane->gameObject(), 0);
    // The taco is a direct child here, one step from its lane, while a maker's taco is two steps
    // from its maker. MakerOfTaco has to give the right owner at both depths.
    EXPECT_EQ(lane->cookedObjectRef.get(), laneTaco);
    EXPECT_EQ(laneTaco->name(), lane->tacoCookerID == 0 ? "Taco_Cooked" : "BowlTaco_Cooked");
    EXPECT_EQ(TacoCooking::MakerOfTaco(laneTaco), lane);
    ASSERT_NE(lane->autoCookerStartPos, nullptr);
    ASSERT_NE(lane->autoCookerEndPos, nullptr);
    // The taco waits exactly at the start x. Start must lie left of end and the speed must be
    // positive, as the ride goes towards larger x.
    EXPECT_EQ(laneTaco->transform()->localPosition().x, lane->autoCookerStartPos->localPosition().x);
    EXPECT_LT(lane->autoCookerStartPos->localPosition().x, lane->autoCookerEndPos->localPosition().x);
    EXPECT_GT(lane->autoCookerMoveSpeed, 0.0f);
    EXPECT_FALSE(laneTaco->GetComponent<engine::BoxCollider>()->enabled()) << "pickable once it arrives";
  }

  // Chips: each plate's "NachoItem" is its dish, with the chips and the three sauces.
  for (size_t i = 0; i < s.chips_Appatizer_Plates.size(); ++i) {
    GameObject* place = s.chips_Appatizer_Plates[i];
    // The numbers go on from 6, so the third chips plate, index 2, has ID 8.
    EXPECT_EQ(place->GetComponent<PlateDetails>()->ID, 6 + static_cast<int>(i));
    GameObject* item = Child(place, 0);
    EXPECT_EQ(item->name(), "NachoItem");
    EXPECT_NE(item->GetComponent<ProductManager>(), nullptr);
    // Four of the ids seen on the plate's dish or new to it: 125, 127 and 130 are the same sauces
    // as there, and 131, the chips, occurs only on this dish.
    EXPECT_EQ(IngredientChildren(item),
              (std::vector<std::pair<std::string, int>>{
                  {"Nacho", 131}, {"RefriedBeans", 130}, {"Guacamole", 125}, {"Salsa", 127}}));
  }
  // All three appetizer machines keep their servings in a field called potatoWedges. For this one
  // it holds the chips plates, for the rice machine the bowls and for the oven's machine the
  // empanadas, each in the same order as the scene's list.
  EXPECT_EQ(Objects(s.chipsManager->potatoWedges), s.chips_Appatizer_Plates);
  for (const auto* perLevel : {&s.chipsManager->glowForTacoChipsMaker, &s.chipsManager->redLightForMexicanRiceOpen,
                               &s.chipsManager->greenLightForMexicanRiceOpen})
    EXPECT_EQ(perLevel->size(), 4u);
  // Rice: a bowl holds its rice and its picker; the bowl's parent is the
  // machine the plates reset; the two lamps stand beside the makers.
  for (GameObject* bowl : s.mexicanaRice_Bowl) {
    // The picker is the second child, after the rice, and carries 128, the id of the MexicanRice
    // layer on a plate.
    EXPECT_EQ(Child(bowl, 1)->name(), "MexicanRice_Picker");
    EXPECT_EQ(IdOf(Child(bowl, 1)), 128);
    EXPECT_EQ(bowl->transform()->parent()->gameObject(), s.mexicanRiceManager->gameObject());
  }
  EXPECT_EQ(Objects(s.mexicanRiceManager->potatoWedges), s.mexicanaRice_Bowl);
  // All levels of the rice maker hang under one parent. The lamps are searched by name among its
  // direct children, so they are siblings of the makers and do not belong to any one level.
  Transform* makers = s.appliance_MexicanaRiceMaker[0]->transform()->parent();
  EXPECT_NE(makers->Find("RedLight"), nullptr);
  EXPECT_NE(makers->Find("GreenLight"), nullptr);
  for (const auto* perLevel :
       {&s.mexicanRiceManager->rawAppetizer, &s.mexicanRiceManager->redLightForMexicanRiceOpen,
        &s.mexicanRiceManager->greenLightForMexicanRiceOpen, &s.mexicanRiceManager->redLightForMexicanRiceClose,
        &s.mexicanRiceManager->greenLightForMexicanRiceClose})
    EXPECT_EQ(perLevel->size(), 4u);
  // Empanadas: the oven's closed and open looks, the empanadas under its machine.
  for (GameObject* oven : s.appliance_EmpanadaOven) {
    // Closed is child 0 and open is child 1 at every level of the oven.
    EXPECT_EQ(Child(oven, 0)->name(), "EmpanadaOven_Close");
    EXPECT_EQ(Child(oven, 1)->name(), "EmpanadaOven_Open");
  }
  for (GameObject* plate : s.empanadaPlates) {
    // An empanada is a product by itself: it carries ProductDetails directly, where a plate or
    // chips dish is put together from layers.
    EXPECT_NE(plate->GetComponent<ProductDetails>(), nullptr);
    EXPECT_EQ(plate->transform()->parent()->gameObject(), s.empanadaManager->gameObject());
  }
  EXPECT_EQ(Objects(s.empanadaManager->potatoWedges), s.empanadaPlates);
  // Toppings: the bowl takes the touch, its picker is what the copy is made of.
  EXPECT_EQ(s.ingredient_Guacamole_Picker->transform()->parent()->gameObject(), s.ingredient_Guacamole_Chunk);
  // The pickers carry the ids of the layers they add: 125, 127 and 130. The plain tortilla differs
  // twice: its 124 sits on the chunk itself, and neither kind of dish above has a layer with that
  // id.
  EXPECT_EQ(IdOf(s.ingredient_Guacamole_Picker), 125);
  EXPECT_EQ(IdOf(s.ingredient_Salsa_Picker), 127);
  EXPECT_EQ(IdOf(s.ingredient_Refriedbeans_Picker), 130);
  EXPECT_EQ(IdOf(s.ingredient_PlainTortilla_Chunk), 124);
  // For cheese the id sits on the first child of the chunk, and each of the four levels has its
  // own.
  for (GameObject* chunk : s.ingredient_Cheese_Chunk) EXPECT_EQ(IdOf(Child(chunk, 0)), 126);
  EXPECT_EQ(s.specialItem2->gameObject()->transform()->childCount(), 6) << "the tray's children are its flan";
  ASSERT_NE(s.playTimer, nullptr) << "without the play timer no maker ever finishes a taco";
  // The order matters as well as the names: open first, then close.
  EXPECT_EQ(ChildNames(s.dustbin), (std::vector<std::string>{"open", "close"}));
}

// The touch-down and the release sort what they hit by name before anything
// else. Each row: the objects that must answer a name test, and the test;
// any other touchable object answering it would be taken for one of them.
TEST_F(TacoSceneTest, TheNamesTheTouchesSortByBelongToTheirStationsOnly) {
  BuildTaco({.withScreenHost = false});
  const tacostreet::TacoStreet& s = taco;
  // Finished and burnt tacos are kept apart by kind, because four separate rules test their exact
  // names.
  std::vector<GameObject*> cooked, burnt, bowlCooked, bowlBurnt;
  for (TacoCooking* m : s.makers) {
    const bool hardShell = m->tacoCookerID <= TacoCooking::kLastHardShellMaker;
    (hardShell ? cooked : bowlCooked).push_back(Child(m->cookedObjectRef.get(), 0));
    (hardShell ? burnt : bowlBurnt).push_back(Child(m->burnedObjectRef.get(), 0));
  }
  // The lanes' tacos bear the same names as the makers' tacos, so they belong in the same rows.
  // Here cookedObjectRef is pushed directly, being the taco and not its holder.
  cooked.push_back(s.lanes[0]->cookedObjectRef.get());
  bowlCooked.push_back(s.lanes[1]->cookedObjectRef.get());
  std::vector<GameObject*> ricePickers, nachos;
  for (GameObject* bowl : s.mexicanaRice_Bowl) ricePickers.push_back(Child(bowl, 1));
  for (GameObject* plate : s.chips_Appatizer_Plates) nachos.push_back(Child(plate, 0));
  // Has looks for a part of the name, so overlaps must be excluded: Empanada_Plate contains Plate
  // and would pass for a plate place. ChipsPlate_1 contains it too and is not excluded, so that
  // row holds only while the chips places take no touch themselves; their NachoItem children do.
  // The same goes for the dish layers called Guacamole or Salsa. Tacos are matched by the whole
  // name, since BowlTaco_Cooked contains Taco_Cooked.
  const std::vector<NameRule> rules = {
      {"contains EmpanadaOven", [](const std::string& n) { return Has(n, "EmpanadaOven"); }, s.appliance_EmpanadaOven},
      {"contains MexicanRice, not MexicanRice_Picker",
       [](const std::string& n) { return Has(n, "MexicanRice") && !Has(n, "MexicanRice_Picker"); },
       s.appliance_MexicanaRiceMaker},
      {"contains TortillaChipsMaker", [](const std::string& n) { return Has(n, "TortillaChipsMaker"); },
       s.appliance_ChipsMaker},
      {"contains TacoMaker", [](const std::string& n) { return Has(n, "TacoMaker"); }, Makers(s.makers)},
      {"contains Plate, not PlateChunk, not Empanada_Plate",
       [](const std::string& n) { return Has(n, "Plate") && !Has(n, "PlateChunk") && !Has(n, "Empanada_Plate"); },
       Objects(s.slab)},
      {"contains PlateChunk", [](const std::string& n) { return Has(n, "PlateChunk"); }, {s.ingredient_Plate_Chunk}},
      {"contains PlainTortilla",
       [](const std::string& n) { return Has(n, "PlainTortilla"); },
       {s.ingredient_PlainTortilla_Chunk}},
      {"contains Guacamole", [](const std::string& n) { return Has(n, "Guacamole"); }, {s.ingredient_Guacamole_Chunk}},
      {"contains Salsa", [](const std::string& n) { return Has(n, "Salsa"); }, {s.ingredient_Salsa_Chunk}},
      {"contains Cheese", [](const std::string& n) { return Has(n, "Cheese"); }, s.ingredient_Cheese_Chunk},
      {"contains RefriedBeans",
       [](const std::string& n) { return Has(n, "RefriedBeans"); },
       {s.ingredient_RefriedBeans_Chunk}},
      {"contains Empanada_Plate", [](const std::string& n) { return Has(n, "Empanada_Plate"); }, s.empanadaPlates},
      {"contains MexicanRice_Picker", [](const std::string& n) { return Has(n, "MexicanRice_Picker"); }, ricePickers},
      {"contains NachoItem", [](const std::string& n) { return Has(n, "NachoItem"); }, nachos},
      {"is Taco_Cooked", [](const std::string& n) { return n == "Taco_Cooked"; }, cooked},
      {"is Taco_Burned", [](const std::string& n) { return n == "Taco_Burned"; }, burnt},
      {"is BowlTaco_Cooked", [](const std::string& n) { return n == "BowlTaco_Cooked"; }, bowlCooked},
      {"is BowlTaco_Burned", [](const std::string& n) { return n == "BowlTaco_Burned"; }, bowlBurnt},
      {"is SpecialItem Parent",
       [](const std::string& n) { return n == "SpecialItem Parent"; },
       {s.specialItem2->gameObject()}},
      {"is RefillFlanButton", [](const std::string& n) { return n == "RefillFlanButton"; }, {s.refillSpecialItem}},
      {"contains DustBin", [](const std::string& n) { return Has(n, "DustBin"); }, {s.dustbin}},
      {"contains Customer", [](const std::string& n) { return Has(n, "Customer"); }, s.customers},
  };
  // A new touchable object whose name happens to contain one of these words fails here and needs
  // another name or its place in the row.
  ExpectNameRulesHold(rules);
}

// Dishes composed on the scene's own plates: a hard-shell taco with
// guacamole, and chips with salsa on a chips plate.
TEST_F(TacoSceneTest, DishesComposedOnTheScenesPlatesShowTheirLayers) {
  BuildTaco({.withScreenHost = false});
  ProductManager& plate = *taco.plateItems[0];
  // Opened by hand before the first ingredient, because the test calls the composition directly
  // instead of going through a touch and the kitchen.
  plate.canPutIngredients = true;
  for (int id : {Ingredients::Ingredient_Taco_HardShellTaco, Ingredients::Ingredient_Taco_Guacamole})
    PlateComposition::SetPlateItemsForTacoStreet(plate, id);
  // The shell, 132, goes on first and the guacamole, 125, second, yet the list reads 125, 132: the
  // ids are kept in ascending order and not in the order they were added. Expected lists have to
  // be written sorted.
  EXPECT_EQ(plate.ingredientIDs, (std::vector<int>{125, 132}));
  EXPECT_TRUE(plate.matched);
  EXPECT_EQ(plate.productID, 705);
  for (const char* shown : {"HardShellTaco", "Guacamole"})
    EXPECT_TRUE(plate.transform()->Find(shown)->gameObject()->activeSelf()) << shown;
  // A layer that was not added must stay hidden, so the composition may not simply show the whole
  // dish.
  EXPECT_FALSE(plate.transform()->Find("BowlTaco")->gameObject()->activeSelf());

  GameObject* chipsPlace = taco.chips_Appatizer_Plates[0];
  // The place is built hidden, so both it and its dish are activated before anything is put on
  // them; the plate above needed no such step.
  chipsPlace->SetActive(true);
  auto* chips = Child(chipsPlace, 0)->GetComponent<ProductManager>();
  chips->gameObject()->SetActive(true);
  chips->canPutIngredients = true;
  for (int id : {Ingredients::Ingredient_Taco_Chips, Ingredients::Ingredient_Taco_Salsa})
    PlateComposition::SetPlateItemsForTacoStreet(*chips, id);
  // The same composition call serves the chips dish. Chips and salsa together match product 725,
  // as shell and guacamole matched 705.
  EXPECT_TRUE(chips->matched);
  EXPECT_EQ(chips->productID, 725);
  // The layer that shows the chips is named Nacho, although the ingredient constant is called
  // Chips.
  for (const char* shown : {"Nacho", "Salsa"})
    EXPECT_TRUE(chips->transform()->Find(shown)->gameObject()->activeSelf()) << shown;
}

TEST_F(TacoSceneTest, ATouchOnEveryStationFindsThatStation) {
  BuildTaco({.withScreenHost = false});
  const tacostreet::TacoStreet& s = taco;
  // One object stands for each list with several levels or copies, here always the first.
  std::vector<GameObject*> shown = {s.dustbin,
                                    s.refillSpecialItem,
                                    s.specialItem2->gameObject(),
                                    s.ingredient_Plate_Chunk,
                                    s.ingredient_PlainTortilla_Chunk,
                                    s.ingredient_Guacamole_Chunk,
                                    s.ingredient_Salsa_Chunk,
                                    s.ingredient_RefriedBeans_Chunk,
                                    s.ingredient_Cheese_Chunk[0],
                                    s.appliance_ChipsMaker[0],
                                    s.appliance_MexicanaRiceMaker[0],
                                    s.appliance_EmpanadaOven[0],
                                    s.empanadaPlates[0]};
  // All four plate places are tried, and one maker of each kind: index 0 is the first hard-shell
  // maker and index 3 the first bowl maker.
  for (Transform* place : s.slab) shown.push_back(place->gameObject());
  for (TacoCooking* m : {s.makers[0], s.makers[3]}) shown.push_back(m->gameObject());
  // An object under an inactive parent stays inactive however it is set itself, so the parents of
  // the tortilla, the rice picker and the chips dish are switched on as well.
  s.ingredient_PlainTortilla_Chunk->transform()->parent()->gameObject()->SetActive(true);
  s.mexicanaRice_Bowl[0]->SetActive(true);
  shown.push_back(Child(s.mexicanaRice_Bowl[0], 1));
  s.chips_Appatizer_Plates[0]->SetActive(true);
  shown.push_back(Child(s.chips_Appatizer_Plates[0], 0));
  for (GameObject* go : shown) {
    // Stations may start hidden or with their collider off until the kitchen unlocks them; both
    // are forced on here so that only position and layering decide what a touch finds. An object
    // without a box collider is left as it is.
    go->SetActive(true);
    if (auto* collider = go->GetComponent<engine::BoxCollider>()) collider->set_enabled(true);
  }
  ExpectTouchesFind(shown);
  // A finished taco lies in front of its maker: a touch on it finds the taco.
  for (GameObject* go : shown) go->SetActive(false);
  // With the other stations hidden again, only the maker and its cooked state are shown. The
  // maker's own collider was switched on above, so the touch has two candidates and the taco must
  // win.
  GameObject* maker = s.makers[0]->gameObject();
  maker->SetActive(true);
  s.makers[0]->cookedObjectRef->SetActive(true);
  ExpectTouchesFind({Child(s.makers[0]->cookedObjectRef.get(), 0)});
}

// The makers count on the scene's own play timer: a tapped maker finishes
// its taco as the seconds of game time pass, and stands still while paused.
TEST_F(TacoSceneTest, AMakerOfTheSceneCooksOnTheScenesPlayTimer) {
  BuildTaco({.withScreenHost = false});
  TacoCooking* maker = taco.makers[0];
  maker->gameObject()->SetActive(true);
  // Lets one frame pass after the maker is shown, so that anything it does on its first active
  // frame comes before the state set by hand below and cannot overwrite it.
  Step(1, kFrame);
  // Skips the step of laying a tortilla in: cooking is started from raw_ready, as if the raw taco
  // were already there.
  maker->cookerState = TacoCooking::e_cookerState::raw_ready;
  maker->StartCooking();
  // If cooking did not start, the count read next would mean nothing, so the test ends here.
  ASSERT_EQ(maker->cookerState, TacoCooking::e_cookerState::cooking);
  const int ticks = maker->cTime;
  // At time scale 0 the frames still run but game time stands still, so 200 of them must leave the
  // count untouched.
  engine::Time::set_timeScale(0.0f);
  Step(200, kFrame);
  EXPECT_EQ(maker->cTime, ticks) << "paused";
  // Game time has to run again before the next steps, or the maker would never finish.
  engine::Time::set_timeScale(1.0f);
  // The count is in seconds of game time, so it is divided by the frame length to get frames. One
  // second is added for a part-used second and for the fraction the cast drops: a count of 5 with
  // frames of 0.1 seconds would give 60 frames, or 6 seconds.
  Step(static_cast<int>((ticks + 1) / kFrame), kFrame);
  EXPECT_TRUE(maker->cookedObjectRef->activeSelf());
}

TEST_F(TacoSceneTest, TheShippedLayoutFileIsTheBuiltInTableAndAMissingOneStillBuilds) {
  // Ties the data file to the table in the code: a change to one must be made in the other too.
  ExpectShippedIsBuiltIn<tacostreet::TacoStreetLayout>("taco");
  // Created only after the comparison above, so the warning counted below comes from the build
  // with the missing file.
  engine::LogCapture log;
  BuildTaco({.layoutResource = "Scenes/NoSuchTacoLayout", .withScreenHost = false});
  // A missing file is reported as the single entry "*" and not as a list of station names.
  EXPECT_EQ(taco.layout.refused(), std::vector<std::string>{"*"});
  // The sizes are the same as in a normal build: the fallback gives the full street and not a
  // reduced one.
  EXPECT_EQ(taco.slab.size(), 4u);
  EXPECT_EQ(taco.makers.size(), 6u);
  EXPECT_EQ(taco.chips_Appatizer_Plates.size(), 3u);
  // A missing file has to leave a trace in the log, but as a warning; the build itself must go
  // through without an exception.
  EXPECT_GE(log.Count(engine::LogType::Warning), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(TacoSceneTest, City17IsRegisteredWithItsHostAndScreens) {
  // Checked first, so that the scene found afterwards can only come from the registration call
  // below.
  EXPECT_FALSE(engine::SceneManager::HasScene(tacostreet::kSceneName));
  tacostreet::RegisterTacoStreetScene();
  // The name is written out here instead of using kSceneName, so changing the constant fails this
  // test.
  ExpectLoadsWithItsScreens("City17", tacostreet::kStreet);
  // No BuildTaco ran in this test, so a kitchen instance can only come from loading the scene.
  EXPECT_NE(TacoKitchenManager::instance(), nullptr);
}

TEST_F(TacoSceneTest, TheTacoKitchenIsOnItsObjectWithTheScenesLists) {
  engine::LogCapture log;
  // Only the tutorial is left out. The screen host stays, since the refill button and the result
  // screen checked below belong to the level's screens.
  BuildTaco({.withTutorial = false});
  auto* kitchen = taco.kitchenObject->GetComponent<TacoKitchenManager>();
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(TacoKitchenManager::instance(), kitchen);
  // The level screen's refill button is the kitchen's, so a touch on it reaches the kitchen.
  ExpectHostTakesTheKitchensRefillButtonAndFloor(taco);
  // The lengths repeat those of the scene's lists, this time read from the kitchen's own fields: a
  // list built by the scene but never handed over shows up here as a wrong size.
  CheckCounts({{"slab", kitchen->slab.size(), 4},
               {"slabLock", kitchen->slabLock.size(), 4},
               {"appliance_HardShellTacoMaker", kitchen->appliance_HardShellTacoMaker.size(), 3},
               {"appliance_BowlTacoMaker", kitchen->appliance_BowlTacoMaker.size(), 3},
               {"appliance_ChipsMaker", kitchen->appliance_ChipsMaker.size(), 4},
               {"chips_Appatizer_Plates", kitchen->chips_Appatizer_Plates.size(), 3},
               {"appliance_MexicanaRiceMaker", kitchen->appliance_MexicanaRiceMaker.size(), 4},
               {"mexicanaRice_Bowl", kitchen->mexicanaRice_Bowl.size(), 3},
               {"appliance_EmpanadaOven", kitchen->appliance_EmpanadaOven.size(), 4},
               {"ingredient_Cheese_Chunk", kitchen->ingredient_Cheese_Chunk.size(), 4},
               {"tabletop_Plate_SpriteDetails", kitchen->tabletop_Plate_SpriteDetails.size(), 4},
               {"customer_FlanCake_SpriteDetails", kitchen->customer_FlanCake_SpriteDetails.size(), 3},
               {"flanCakeUpgradeSpriteSequence", kitchen->flanCakeUpgradeSpriteSequence.size(), 6},
               {"deliveryItemOrignalScale", kitchen->deliveryItemOrignalScale.size(), 5},
               {"scaleCustomers", kitchen->scaleCustomers.size(), 9}});
  // Compared by identity: the kitchen has to hold the very objects the scene built, not others of
  // the same kind.
  EXPECT_EQ(kitchen->chipsManager.get(), taco.chipsManager);
  EXPECT_EQ(kitchen->mexicanRiceManager.get(), taco.mexicanRiceManager);
  EXPECT_EQ(kitchen->empanadaManager.get(), taco.empanadaManager);
  EXPECT_EQ(kitchen->autoCooker.get(), taco.autoCooker);
  EXPECT_EQ(kitchen->autocookerAnimatorBowl.get(), taco.autocookerAnimatorBowl);
  EXPECT_EQ(kitchen->autocookerAnimatorHardShell.get(), taco.autocookerAnimatorHardShell);
  EXPECT_EQ(kitchen->tacoMaker_FryingPanParentObj.get(), taco.tacoMaker_FryingPanParentObj);
  EXPECT_EQ(kitchen->ingredient_Plate_Chunk.get(), taco.ingredient_Plate_Chunk);
  EXPECT_EQ(kitchen->ingredient_Refriedbeans_Picker.get(), taco.ingredient_Refriedbeans_Picker);
  EXPECT_EQ(kitchen->flanTray.get(), taco.flanTray);
  EXPECT_EQ(kitchen->refillSpecialItem.get(), taco.refillSpecialItem);
  EXPECT_EQ(kitchen->dustbin.get(), taco.dustbin);
  EXPECT_EQ(kitchen->resultScreenObject.get(), taco.resultScreen);
  // The lanes' maker finds its animators through the kitchen.
  EXPECT_EQ(kitchen->AutoCookerLane(1), taco.lanes[1]);
  // Lanes are asked for by their child index under the auto-cooker, 1 for the bowl and 2 for the
  // hard shell. That is neither the index in the lanes list nor the tacoCookerID, which are both 0
  // for the hard shell and 1 for the bowl.
  EXPECT_EQ(kitchen->AutoCookerLane(2), taco.lanes[0]);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The level's HUD buttons take the touches on them before the kitchen does:
// a station under one of them could never be used.
TEST_F(TacoSceneTest, NoStationOfPlayLiesUnderTheLevelsHudButtons) {
  // Built with the default options, because the screens that hold the HUD buttons have to be
  // there.
  BuildTaco();
  Step(2, kFrame);
  // Only the stations the layout names as used in play are tested. The result lists those covered
  // by a button, so a failure names what has to move.
  EXPECT_EQ(hudbuttons::StationsUnderHudButtons(taco, taco.layout, tacostreet::TacoStreetLayout::PlayStations()),
            std::vector<std::string>{});
}

TEST_F(TacoSceneTest, AScreenshotOfTheTacoKitchen) {
  engine::LogCapture log;
  // The tutorial is left out so that it cannot cover the kitchen in the picture.
  BuildTaco({.withTutorial = false});
  Step(4, kFrame);
  std::vector<engine::Vector3> at;
  // The points to look for on the shot come from the built scene for two plate places and from the
  // layout for the tray and the bin, so they follow when a station is moved.
  for (int k = 0; k < 2; ++k) at.push_back(taco.slab[k]->position());
  for (const char* station : {"flanTray", "dustBin"}) at.push_back(BelowLabel(taco.layout, station));
  ExpectStationsOnTheShot(Shoot("taco_street_kitchen"), at);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace bundledstreettest
