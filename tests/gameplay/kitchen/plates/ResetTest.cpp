// Emptying a plate on every street group: what the record forgets, which
// pieces and sprites go, and each street's way of putting its plate back.

#include "contracts/kitchens/BBQKitchen.h"
#include "contracts/kitchens/FestivalKitchen.h"
#include "contracts/kitchens/RamenKitchen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "gameplay/kitchen/plates/PlatesTestSupport.h"

namespace plates_test {
namespace {

// Fills a plate as if a dish had been composed on it, calls Reset and checks what is left, street
// by street. FilledPlate sets Global::cityID before it builds the plate, so building and resetting
// see the same street. The kitchen doubles only record that the plate called back, and a test
// registers one as an engine service before it resets the plate. The first tests run over lists of
// streets with a plain plate; the later ones take the cases that depend on the slot id, the
// holder's or slot's name, or the upgrade rows.
struct BBQFlag : contracts::BBQKitchen {
  bool set = false;
  void set_dontCheckForAppetizer(bool value) override { set = value; }
};
// Has the contract's own name, so the base must be written with its namespace. The test fills
// trays itself, and tray() hands out a copy of that list of pointers, not of the trays.
struct RamenKitchen : contracts::RamenKitchen {
  bool set = false;
  std::vector<engine::GameObject*> trays;
  void set_dontCheckForAppetizer(bool value) override { set = value; }
  std::vector<engine::GameObject*> tray() override { return trays; }
};
struct FestivalFlag : contracts::FestivalKitchen {
  bool set = false;
  void set_dontCheckForAppetizer(bool value) override { set = value; }
};

class ResetTest : public PlatesTest {
 protected:
  // A plate of `street` with two pieces (each with a child of its own, shown),
  // filled as a composition would leave it.
  PlateParts FilledPlate(int street, int slotId = 0, std::string holderName = "Item", std::string slotName = "Plate") {
    Global::cityID = street;
    PlateParts parts = Plate({1, 2}, slotId, std::move(holderName), std::move(slotName));
    for (auto* piece : parts.pieces) {
      // The child lets a test tell a hidden piece from hidden contents: some streets switch off
      // the piece alone, others its child as well.
      engine::GameObject::Create("Inner", piece->transform());
      piece->SetActive(true);
      // The picture starts off, so a renderer found on after Reset was switched on by Reset.
      piece->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
    }
    parts.plate->spriteRender->set_sprite(engine::Sprites::Get("PlateLook"));
    ProductManager& r = *parts.plate;
    // Every value from here on differs from the one an emptied record must have, so a field that
    // Reset skips shows up. For example pizzaBaseIndex goes from 1 to -1, not to 0, and productID
    // from 40 to -1.
    r.isItemPrepared = true;
    r.XP = 9;
    r.pizzaBaseIndex = 1;
    r.activeChild = 3;
    r.productID = 40;
    r.productPrice = 12;
    r.canPutIngredients = true;
    r.ingredientIDs = {1, 2};
    r.spriteName = "1,2,";
    r.ingredientContains = std::vector<int>{1, 2};
    return parts;
  }
  static bool InnerShown(const PlateParts& parts) {
    // Reads the child's own flag, which a hidden parent does not change: on street 0 the piece is
    // off while its child still counts as shown.
    return parts.pieces[0]->transform()->GetChild(0)->gameObject()->activeSelf();
  }
};

TEST_F(ResetTest, TheRecordForgetsItsDishOnEveryStreet) {
  // Street 18 cannot join this list: its plates keep canPutIngredients true after a reset, which
  // the check below would reject.
  for (const int street : {0, 1, 2, 6, 8, 12, 15, 17, 20, 24}) {
    SCOPED_TRACE("street " + std::to_string(street));
    PlateParts parts = FilledPlate(street);
    parts.plate->Reset();
    const ProductManager& r = *parts.plate;
    EXPECT_FALSE(r.isItemPrepared);
    EXPECT_EQ(r.XP, 0);
    EXPECT_EQ(r.pizzaBaseIndex, -1);
    EXPECT_EQ(r.activeChild, 0);
    EXPECT_EQ(r.productID, -1);
    EXPECT_EQ(r.productPrice, 0);
    EXPECT_FALSE(r.canPutIngredients);
    EXPECT_EQ(r.spriteName, "");
    EXPECT_TRUE(r.ingredientIDs.empty());
    EXPECT_FALSE(r.ingredientContains.has_value());
  }
}

// Off means the renderer is disabled but still has its sprite, Removed that it is enabled with no
// sprite, Kept that both are untouched.
enum class OwnSprite { Off, Removed, Kept };

struct ResetCase {
  // Streets in one row share all the expectations that follow.
  std::vector<int> streets;
  OwnSprite ownSprite;
  bool piecesShown;
  bool innerShown;
  // Holds for slot id 0, the default of FilledPlate; with slot id 4, streets 6, 15 and 24 keep
  // their holder shown.
  bool holderShown;
  bool pieceSpritesOn;  // the pieces' pictures switched back on
};

TEST_F(ResetTest, EachStreetGroupHidesItsOwnWay) {
  const ResetCase cases[] = {
      {{0}, OwnSprite::Off, false, true, true, false},
      {{1, 3}, OwnSprite::Off, false, false, true, false},
      {{2, 5, 7, 12, 13, 14, 16, 17, 20}, OwnSprite::Removed, true, true, true, false},
      {{4}, OwnSprite::Removed, false, false, true, false},
      {{11}, OwnSprite::Removed, false, true, true, false},
      {{9, 10}, OwnSprite::Kept, false, false, true, false},
      {{8, 19}, OwnSprite::Kept, false, false, true, true},
      {{6}, OwnSprite::Kept, false, true, false, false},
      {{24}, OwnSprite::Kept, false, false, false, false},
      {{15}, OwnSprite::Kept, false, true, false, false},
      {{18}, OwnSprite::Kept, false, false, true, false},
  };
  for (const ResetCase& c : cases) {
    for (const int street : c.streets) {
      SCOPED_TRACE("street " + std::to_string(street));
      // A new plate for each street, so nothing hidden by one reset is carried into the next
      // check.
      PlateParts parts = FilledPlate(street);
      parts.plate->Reset();
      const engine::SpriteRenderer* own = parts.plate->spriteRender.get();
      // Two checks tell the three states apart: Off gives disabled with a sprite, Removed enabled
      // without one, Kept enabled with one.
      EXPECT_EQ(own->enabled(), c.ownSprite != OwnSprite::Off);
      EXPECT_EQ(own->sprite() != nullptr, c.ownSprite != OwnSprite::Removed);
      EXPECT_EQ(parts.pieces[0]->activeSelf(), c.piecesShown);
      EXPECT_EQ(InnerShown(parts), c.innerShown);
      EXPECT_EQ(parts.holder->activeSelf(), c.holderShown);
      EXPECT_EQ(parts.pieces[0]->GetComponent<engine::SpriteRenderer>()->enabled(), c.pieceSpritesOn);
    }
  }
}

TEST_F(ResetTest, RamenPartsWithoutAnIngredientStayOnTheEmptiedPlate) {
  Global::cityID = 15;
  PlateParts parts = Plate({-1, 114});
  // Both pieces are shown first, so 114 must be hidden by Reset, and -1 must be left alone by it.
  for (auto* piece : parts.pieces) piece->SetActive(true);
  parts.plate->Reset();
  EXPECT_EQ(parts.ShownPieces(), (std::vector<int>{-1}));
  EXPECT_FALSE(parts.holder->activeSelf());
}

TEST_F(ResetTest, SidePlatesOfTheBarbecueRamenAndFestivalStreetsKeepTheirHolder) {
  for (const int street : {6, 15, 24}) {
    SCOPED_TRACE("street " + std::to_string(street));
    // Slot id 4 makes the difference here: the same streets hide the holder of slot 0.
    PlateParts parts = FilledPlate(street, 4);
    parts.plate->Reset();
    EXPECT_TRUE(parts.holder->activeSelf());
    EXPECT_EQ(parts.pieces[0]->activeSelf(), street != 24) << "the festival truck still hides its pieces";
  }
}

TEST_F(ResetTest, BarbecueAppetizerPlatesAskTheKitchenToLookAgain) {
  auto bbq = std::make_shared<BBQFlag>();
  engine().SetService<contracts::BBQKitchen>(bbq);
  PlateParts parts = FilledPlate(6, 7, "MacNCheesePlate");
  // Switched off beforehand, so that finding it on proves Reset did it. The holder object itself
  // still ends inactive, as the renderer's flag and the object's are separate.
  parts.holder->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  parts.plate->Reset();
  EXPECT_TRUE(bbq->set);
  EXPECT_FALSE(parts.slot->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_TRUE(parts.holder->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_TRUE(parts.pieces[0]->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_FALSE(parts.holder->activeSelf());

  // With the service gone, Reset has no kitchen to tell but must still switch off the slot's
  // sprite.
  engine().RemoveService<contracts::BBQKitchen>();
  PlateParts cornDog = FilledPlate(6, 9, "CornDogPlate");
  cornDog.plate->Reset();  // without the kitchen the plate is still put back
  EXPECT_FALSE(cornDog.slot->GetComponent<engine::SpriteRenderer>()->enabled());
}

TEST_F(ResetTest, FestivalAppetizerPlatesTellTheTruck) {
  auto festival = std::make_shared<FestivalFlag>();
  engine().SetService<contracts::FestivalKitchen>(festival);
  PlateParts parts = FilledPlate(24, 7, "AppetizerPlate_1_Holder");
  parts.plate->Reset();
  EXPECT_TRUE(festival->set);
  EXPECT_TRUE(parts.slot->GetComponent<engine::SpriteRenderer>()->enabled()) << "the truck's slot keeps its sprite";
  EXPECT_TRUE(parts.pieces[0]->GetComponent<engine::SpriteRenderer>()->enabled());
}

TEST_F(ResetTest, RamenSideTraysGetTheirPicturesBackAndSidePlatesTellTheKitchen) {
  auto ramen = std::make_shared<RamenKitchen>();
  engine().SetService<contracts::RamenKitchen>(ramen);
  // Three trays, one more than Reset should touch, so that the limit itself is tested.
  for (int i = 0; i < 3; ++i) {
    auto* tray = engine::GameObject::Create("Tray" + std::to_string(i));
    tray->AddComponent<engine::SpriteRenderer>()->set_sprite(engine::Sprites::Get("Tray" + std::to_string(i)));
    // The child starts without a sprite, so a match with its tray's sprite can only come from
    // Reset.
    engine::GameObject::Create("Top", tray->transform())->AddComponent<engine::SpriteRenderer>();
    ramen->trays.push_back(tray);
  }
  // Slot 5 with the default names refills the trays but leaves the kitchen's flag alone; the named
  // plates below set it.
  PlateParts side = FilledPlate(15, 5);
  side.plate->Reset();
  auto topSprite = [&](int i) {
    return ramen->trays[static_cast<size_t>(i)]
        ->transform()
        ->GetChild(0)
        ->gameObject()
        ->GetComponent<engine::SpriteRenderer>()
        ->sprite();
  };
  EXPECT_EQ(topSprite(0), engine::Sprites::Get("Tray0"));
  EXPECT_EQ(topSprite(1), engine::Sprites::Get("Tray1"));
  EXPECT_EQ(topSprite(2), nullptr) << "only the first two trays";
  EXPECT_FALSE(ramen->set);

  PlateParts takoyaki = FilledPlate(15, 9, "Takoyaki_Plate");
  takoyaki.plate->Reset();
  EXPECT_TRUE(ramen->set);
  EXPECT_FALSE(takoyaki.slot->GetComponent<engine::SpriteRenderer>()->enabled());
  // Cleared so that the next check sees the gyoza plate's own call, not the takoyaki plate's.
  ramen->set = false;
  PlateParts gyoza = FilledPlate(15, 6, "Gyoza_Plate");
  gyoza.plate->Reset();
  EXPECT_TRUE(ramen->set);
  EXPECT_TRUE(gyoza.slot->GetComponent<engine::SpriteRenderer>()->enabled());
}

TEST_F(ResetTest, ABrazilPlateKeepsItsGateAndStartsAtItsServingPrice) {
  // The expected price 9 is the third of 5, 7, 9, picked by level 2 counted from zero.
  upgrades->Appliance(18, 1, {5, 7, 9}, {0, 0, 0}, 2);
  PlateParts parts = FilledPlate(18);
  parts.holder->SetActive(false);
  parts.plate->Reset();
  EXPECT_TRUE(parts.plate->canPutIngredients);
  EXPECT_EQ(parts.plate->productPrice, 9);
  EXPECT_TRUE(parts.holder->activeSelf());
}

TEST_F(ResetTest, FestivalSideAndMainPlatesStartAtTheTrucksPrices) {
  // The levels of entries 2 and 3 differ on purpose. The main plate's price is 22, at index 1;
  // entry 2's own level 0 would give 11. The side plate's 5 is also index 1, from entry 3's times.
  upgrades->festival[2].capacity = {11, 22, 33};
  upgrades->festival[2].upgradeLevel = 0;
  upgrades->festival[3].preprationTime = {4, 5, 6};
  upgrades->festival[3].upgradeLevel = 1;

  PlateParts side = FilledPlate(24, 0, "Item", "SideDishPlate_0");
  // Hidden first, so the side plate's reset has to show it again; the main plate's reset below
  // hides its holder instead.
  side.holder->SetActive(false);
  side.plate->Reset();
  EXPECT_EQ(side.plate->productPrice, 5);
  EXPECT_TRUE(side.holder->activeSelf());

  PlateParts main = FilledPlate(24, 0, "Item", "MainDishPlate_0");
  auto* collider = main.slot->AddComponent<engine::BoxCollider>();
  main.plate->Reset();
  EXPECT_EQ(main.plate->productPrice, 22) << "entry 2's capacity at entry 3's level";
  EXPECT_FALSE(collider->enabled());
  EXPECT_FALSE(main.holder->activeSelf());
}

}  // namespace
}  // namespace plates_test
