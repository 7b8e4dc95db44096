// The crumpet pan, the deep fryer and the donut-hole fryer: their runs under
// the driven clock, the tutorial time and steps, super-chef mode, the slots
// they fill, and the capacity and picture indexing at the tables' edges.

#include <gtest/gtest.h>

#include "MakerFixture.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"

namespace makertest {
namespace {

// The same pan and fryer classes serve two streets, and Global::cityID decides which dish they
// cook. Each test sets it before building the maker, because the builders below branch on it.
constexpr int kFishAndChips = 11;
constexpr int kBrazil = 18;

// ------------------------------------------------------------------ crumpet pan

class CrumpetPanTest : public MakerTest {
 protected:
  // The number of raw pictures is separate from the number of slots, so a test can give the pan a
  // batch larger than its pictures. Each raw piece has its own steam, hidden at first.
  CrumpetPanmaker* MakePan(int slots, int raws) {
    engine::GameObject* go = engine::GameObject::Create("Crumpetpan");
    pan = go->AddComponent<CrumpetPanmaker>();
    pan->crumpetPan = Piece("Pan", go);
    for (int i = 0; i < slots; ++i) pan->crumpet.emplace_back(Slot<ProductDetails>("Crumpet_" + std::to_string(i)));
    for (int i = 0; i < raws; ++i) {
      engine::GameObject* raw = Piece("Raw_" + std::to_string(i));
      raw->SetActive(false);
      pan->crumpetBatterRaw.emplace_back(raw);
      pan->crumpetParticleSystem.emplace_back(appliancekit::StationBuilder::Effect("Steam_" + std::to_string(i), go));
      pan->crumpetParticleSystem.back()->gameObject()->SetActive(false);
    }
    pan->RedLight = Piece("RedLight");
    pan->GreenLight = Piece("GreenLight");
    // Shrimp needs more pictures than crumpets: an empty and a filled bowl for the slots and a
    // bowl for the cooker. The crumpet sprites here take the single-shrimp names.
    if (Global::cityID == kBrazil) {
      // This list is a member of the pan and is filled here by hand, while the other names come
      // from CrumpetPanmakerSprites. It has to be set before the Bind() that reads it.
      pan->brazilInductionSpriteName = {"Induction_0", "Induction_1", "Induction_2", "Induction_3"};
      Bind(pan->crumpetPanSprite, pan->brazilInductionSpriteName);
      Bind(pan->oneShrimpBatterEmpty, CrumpetPanmakerSprites::oneShrimpBatterEmptyName);
      Bind(pan->oneShrimpBatterFilled, CrumpetPanmakerSprites::oneShrimpBatterFilledName);
      Bind(pan->crumpetBowlSprite, CrumpetPanmakerSprites::crumpetBowlSpriteName);
      Bind(pan->crumpetSprite, CrumpetPanmakerSprites::oneShrimpSpriteName);
    } else {
      Bind(pan->crumpetPanSprite, CrumpetPanmakerSprites::crumpetPanSpriteName);
      Bind(pan->crumpetSprite, CrumpetPanmakerSprites::crumpetSpriteName);
    }
    Frame();  // the maker's start: lamps and idle look
    return pan;
  }
  engine::GameObject* SlotAt(int i) { return pan->crumpet[static_cast<size_t>(i)].get(); }
  engine::GameObject* RawAt(int i) { return pan->crumpetBatterRaw[static_cast<size_t>(i)].get(); }
  // Advances the clock until the pan accepts a tap again and returns the seconds that took,
  // including the 0.35 s ready pause.
  float SecondsUntilReady() {
    return SecondsUntil([this] { return pan->canStartCrumpetPan; });
  }

  CrumpetPanmaker* pan = nullptr;
};

TEST_F(CrumpetPanTest, ACrumpetRunCooksForThePreparationTimeAndFillsFreeSlotsInIndexOrder) {
  Global::cityID = kFishAndChips;
  // Level 2 gives 4 s and a batch of three. The product's own level 1 below gives the price of 12
  // and the picture Crumpet_1.
  upgrades->SetAppliance(kFishAndChips, CrumpetPanmaker::kApplianceRow, 2, {5, 5, 4, 4}, 3, {1, 2, 3, 4});
  upgrades->SetProduct(kFishAndChips, CrumpetPanmaker::kProductRow, 1, {10, 12, 14, 16});
  MakePan(6, 4);
  EXPECT_EQ(CrumpetPanmaker::instance(), pan);
  EXPECT_EQ(SpriteName(pan->crumpetPan.get()), "CrumpetPan_2") << "three holes for a batch of three";
  EXPECT_TRUE(Shown(pan->GreenLight.get()));
  EXPECT_FALSE(Shown(pan->RedLight.get()));
  // Slots 0 and 2 still hold crumpets of an earlier batch.
  SlotAt(0)->SetActive(true);
  // With 0 and 2 taken, a batch of three has to skip them and land in 1, 3 and 4, leaving 5 free.
  SlotAt(2)->SetActive(true);

  pan->StartNow();
  // The second call must neither start a batch nor play a sound, which the counts of one below
  // confirm.
  pan->StartNow();  // a tap while the pan cooks
  EXPECT_FALSE(pan->canStartCrumpetPan);
  // Raw pictures are picked by batch size less one, so three portions use index 2.
  EXPECT_TRUE(Shown(RawAt(2))) << "the raw batter of a batch of three";
  EXPECT_TRUE(Shown(pan->RedLight.get()));
  EXPECT_EQ(sound.Count(SoundState::SFX_CANDYFLOSS_MAKER_TAP), 1);
  EXPECT_EQ(sound.Count(SoundState::SFX_CANDYFLOSS_MAKING), 1);

  // Waiting for the sound splits the run in two: the cooking is measured here and the pause after
  // it separately.
  const float toReadySound = SecondsUntil([this] { return sound.Heard(SoundState::SFX_ITEM_READY); });
  EXPECT_NEAR(toReadySound, 4.0f, appliancekit::kFrame) << "the bought level's time";
  EXPECT_FALSE(Shown(SlotAt(1))) << "the crumpets appear after the ready pause";
  EXPECT_NEAR(SecondsUntilReady(), 0.35f, appliancekit::kFrame);

  for (int i : {1, 3, 4}) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Shown(SlotAt(i)));
    EXPECT_TRUE(RendererOn(SlotAt(i)));
    EXPECT_TRUE(ColliderOn(SlotAt(i)));
    EXPECT_EQ(SpriteName(SlotAt(i)), "Crumpet_1");
    EXPECT_EQ(Product(SlotAt(i))->ID, Products::Crumpet);
    EXPECT_EQ(Product(SlotAt(i))->price, 12);
    EXPECT_EQ(Product(SlotAt(i))->XP, Products::CrumpetXP);
    EXPECT_TRUE(Product(SlotAt(i))->isPreparedItem);
  }
  EXPECT_FALSE(Shown(SlotAt(5))) << "three crumpets per batch";
  // The ID of a slot filled earlier is still the one the set-up gave it, so the batch did not
  // write over it.
  EXPECT_EQ(Product(SlotAt(0))->ID, -1) << "a taken slot is left alone";
  EXPECT_FALSE(Shown(RawAt(2)));
  EXPECT_TRUE(Shown(pan->GreenLight.get()));
  EXPECT_FALSE(Shown(pan->RedLight.get()));
  EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_READY), 1);
}

TEST_F(CrumpetPanTest, ThePanShowsTheHolesOfOneBatchAndItsLargestBatchStillHasAPicture) {
  Global::cityID = kFishAndChips;
  upgrades->SetProduct(kFishAndChips, CrumpetPanmaker::kProductRow, 0, {10});
  // The picture index is the batch size less one and stops at 2, the last pan picture: 1 gives 0,
  // 3 gives 2, and 4 also gives 2.
  const struct {
    int capacity;
    const char* pan;
  } rows[] = {{1, "CrumpetPan_0"}, {2, "CrumpetPan_1"}, {3, "CrumpetPan_2"}, {4, "CrumpetPan_2"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.capacity);
    upgrades->SetAppliance(kFishAndChips, CrumpetPanmaker::kApplianceRow, 0, {1}, 3, {row.capacity});
    // Three raw pictures serve batches of up to three. The row with a capacity of 4 has none of
    // its own and must still fill four of the five slots.
    MakePan(5, 3);
    EXPECT_EQ(SpriteName(pan->crumpetPan.get()), row.pan);
    pan->StartNow();
    EXPECT_NEAR(SecondsUntilReady(), 1.35f, appliancekit::kFrame);
    int filled = 0;
    for (const auto& slot : pan->crumpet) filled += Shown(slot.get()) ? 1 : 0;
    EXPECT_EQ(filled, row.capacity) << "a batch larger than the raw-batter pictures still cooks";
    // Each row builds a new pan, so the old one goes at once and does not run beside it.
    engine::DestroyImmediate(pan->gameObject());
  }
}

TEST_F(CrumpetPanTest, OnePotShrimpTakesTheLessonTimeAndFillsOnlySlotsBelowTheCapacity) {
  Global::cityID = kBrazil;
  // The record says 6 s, so a wait of the lesson time shows that the record was passed over. The
  // capacity of 2 is below the three slots made.
  upgrades->SetAppliance(kBrazil, CrumpetPanmaker::kApplianceRow, 1, {6, 6, 6, 6}, 3, {2, 2, 2, 2});
  upgrades->SetProduct(kBrazil, CrumpetPanmaker::kProductRow, 1, {20, 22, 24, 26});
  MakePan(3, 4);
  EXPECT_EQ(SpriteName(pan->crumpetPan.get()), "Induction_1") << "two bowls for a batch of two";
  EXPECT_EQ(SpriteName(SlotAt(2)), "OnePotShrimpEmpty_1");
  EXPECT_TRUE(Shown(RawAt(1))) << "the shrimp bowl of the product's level";
  EXPECT_FALSE(Shown(RawAt(0)));
  EXPECT_EQ(SpriteName(RawAt(1)), "OnePotShrimpBowl_1");

  tutorial->Play(InGameBoardingIDs::brazilStreetTapOnInductionCooker);
  // The start comes while the tapping step is still showing, and that is when the lesson time is
  // chosen. Moving the lesson on afterwards must not change the running batch.
  pan->StartNow();
  // The kitchen moves its lesson on after the start.
  tutorial->HideInGameOnBoarding(InGameBoardingIDs::brazilStreetTapOnInductionCooker);
  tutorial->DisplayInGameOnBoarding(InGameBoardingIDs::brazilStreetWaitForInductionCooker);
  EXPECT_EQ(SpriteName(RawAt(1)), "OnePotShrimp_1");
  EXPECT_TRUE(appliancekit::Playing(pan->crumpetParticleSystem[1].get()));

  EXPECT_NEAR(SecondsUntilReady(), Global::ftueCookingTime + 0.35f, appliancekit::kFrame);
  EXPECT_TRUE(Shown(SlotAt(0)));
  EXPECT_TRUE(Shown(SlotAt(1)));
  // Crumpets may use any free slot, but shrimp stops at the capacity: with 2, only slots 0 and 1
  // are candidates.
  EXPECT_FALSE(Shown(SlotAt(2))) << "slot 2 is free but not below the capacity";
  EXPECT_EQ(Product(SlotAt(1))->ID, Products::Brazil_Ps);
  EXPECT_EQ(Product(SlotAt(1))->price, 22);
  EXPECT_EQ(Product(SlotAt(1))->XP, Products::Brazil_PsXP);
  EXPECT_EQ(SpriteName(SlotAt(1)), "OnePotShrimpFilled_1");
  EXPECT_EQ(SpriteName(RawAt(1)), "OnePotShrimpBowl_1");
  EXPECT_FALSE(Shown(pan->crumpetParticleSystem[1]->gameObject()));
  // The batch closes the waiting step, not the tapping one, which the test had already hidden, and
  // then asks for the drag.
  EXPECT_TRUE(calls.Has("hide:brazilStreetWaitForInductionCooker"));
  EXPECT_EQ(tutorial->step, InGameBoardingIDs::brazilStreetDragShrimpToCustomer);
}

TEST_F(CrumpetPanTest, SuperChefModeWaitsItsOwnTimeAtLevelThreeAndPaysTheBoughtPrice) {
  Global::cityID = kBrazil;
  Global::isSuperChefGameMode = true;
  Global::superChefModeCookingTime = 3;  // apart from the lesson time, to tell them apart
  // The bought level is 0, with 7 s and one portion. A batch of three can only come from the
  // fourth entry, which the mode reads as level 3.
  upgrades->SetAppliance(kBrazil, CrumpetPanmaker::kApplianceRow, 0, {7}, 3, {1, 1, 1, 3});
  upgrades->SetProduct(kBrazil, CrumpetPanmaker::kProductRow, 0, {9, 19, 29, 39});
  MakePan(4, 4);
  tutorial->Play(InGameBoardingIDs::brazilStreetTapOnInductionCooker);
  pan->StartNow();
  EXPECT_NEAR(SecondsUntilReady(), 3.35f, appliancekit::kFrame) << "no lesson time in super-chef mode";
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Shown(SlotAt(i)));
    EXPECT_EQ(SpriteName(SlotAt(i)), "OnePotShrimpFilled_3");
    // The bought level 0 sets the price of 9, although the picture is that of level 3, whose price
    // would be 39.
    EXPECT_EQ(Product(SlotAt(i))->price, 9);
  }
  EXPECT_FALSE(Shown(SlotAt(3)));
  // Three portions give picture index 2, the same rule of batch size less one as for crumpets.
  EXPECT_EQ(SpriteName(pan->crumpetPan.get()), "Induction_2");
}

TEST_F(CrumpetPanTest, ARunStartedOffTheLevelScreenIsSilentButFreesThePanForTheNextTap) {
  Global::cityID = kFishAndChips;
  upgrades->SetAppliance(kFishAndChips, CrumpetPanmaker::kApplianceRow, 0, {2}, 3, {2});
  upgrades->SetProduct(kFishAndChips, CrumpetPanmaker::kProductRow, 0, {10});
  MakePan(4, 2);
  // Set after the pan is built and before the tap, so the whole first run happens off the level
  // screen.
  SetScreen(StateID::MainMenuState);
  pan->StartNow();
  EXPECT_NEAR(SecondsUntilReady(), 2.35f, appliancekit::kFrame);
  EXPECT_TRUE(Shown(SlotAt(1)));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_CANDYFLOSS_MAKING));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_ITEM_READY));
  EXPECT_EQ(sound.Count(SoundState::SFX_CANDYFLOSS_MAKER_TAP), 1) << "the tap sound plays on every screen";

  SetScreen(StateID::InGameState);
  pan->StartNow();
  EXPECT_NEAR(SecondsUntilReady(), 2.35f, appliancekit::kFrame);
  // The first run filled slots 0 and 1, so the second goes to 2 and 3. A full slot 3 proves that
  // the pan was really free again.
  EXPECT_TRUE(Shown(SlotAt(3)));
  // The single ready sound belongs to the second run, as the first one was silent.
  EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_READY), 1);
}

// ------------------------------------------------------------------ deep fryer

class DeepFryerTest : public MakerTest {
 protected:
  // On the fish-and-chips street each slot has a child that carries the ingredient data, while on
  // the Brazilian street the data sits on the slot itself. Tests therefore read
  // Ingredient(Child(slot)) for chips and Ingredient(slot) for acaraje.
  HandCutChipsFryer* MakeFryer(int slots) {
    engine::GameObject* go = engine::GameObject::Create("DeepFryer");
    fryer = go->AddComponent<HandCutChipsFryer>();
    fryer->deepFryerParent = Piece("Fryer", go);
    fryer->fryerParticle = appliancekit::StationBuilder::Effect("Bubbles", go);
    const bool brazil = Global::cityID == kBrazil;
    for (int i = 0; i < slots; ++i) {
      const std::string name = "Chips_" + std::to_string(i);
      fryer->handCutChips.emplace_back(brazil ? Slot<IngredientDetails>(name) : SlotWithPortion(name));
      engine::GameObject* paper = Piece("Paper_" + std::to_string(i));
      paper->SetActive(false);
      // One hidden paper per slot goes into the kitchen service that SetUp() registered, at the
      // same index as its slot.
      papers->papers.push_back(paper);
    }
    using F = HandCutChipsFryerSprites;
    Bind(fryer->handCutChipsSprite, brazil ? F::AcarajeSpriteName : F::handCutChipsSpriteName);
    Bind(fryer->deepFryerOffSprite, brazil ? F::deepFryerAcarajeOffSpriteName : F::deepFryerOffSpriteName);
    Bind(fryer->deepFryerOnSprite, brazil ? F::deepFryerAcarajeOnSpriteName : F::deepFryerOnSpriteName);
    Frame();
    return fryer;
  }
  // A new set of papers for each test, registered as the kitchen before any fryer is built, so
  // papers from one test do not leak into the next.
  void SetUp() override {
    MakerTest::SetUp();
    papers = std::make_shared<ChipsPapers>();
    engine().SetService<contracts::FishAndChipsKitchen>(papers);
  }
  engine::GameObject* SlotAt(int i) { return fryer->handCutChips[static_cast<size_t>(i)].get(); }
  float SecondsUntilReady() {
    return SecondsUntil([this] { return fryer->canstartDeepfryer; });
  }

  HandCutChipsFryer* fryer = nullptr;
  std::shared_ptr<ChipsPapers> papers;
};

TEST_F(DeepFryerTest, ChipsRefillTheSlotsUpToTheCapacityAlsoOneBeingDragged) {
  Global::cityID = kFishAndChips;
  // Level 1 gives 3 s and a capacity of 2, so slot 2 must stay empty. The chips have level 2,
  // which gives a price of 6.
  upgrades->SetAppliance(kFishAndChips, HandCutChipsFryer::kApplianceRow, 1, {3, 3, 3, 3}, 3, {2, 2, 2, 2});
  upgrades->SetIngredient(kFishAndChips, HandCutChipsFryer::kChipsIngredientRow, 2, {4, 5, 6, 7});
  MakeFryer(3);
  EXPECT_EQ(SpriteName(fryer->deepFryerParent.get()), "Fryer_Empty_1");
  // Before the first batch the slots show the fryer's level 1; once filled they show the chips'
  // own level 2.
  EXPECT_EQ(SpriteName(SlotAt(2)), "PotatoChips_1");
  EXPECT_EQ(SpriteName(Child(SlotAt(2))), "PotatoChips_1");
  // Slot 0 looks as it does while the player carries its chips. The batch fills it again all the
  // same and turns its drawing back on, unlike the crumpet pan, which passes over taken slots.
  Dragged(SlotAt(0));

  fryer->StartNow();
  EXPECT_FALSE(fryer->canstartDeepfryer);
  EXPECT_EQ(SpriteName(fryer->deepFryerParent.get()), "Fryer_Fill_1");
  EXPECT_TRUE(appliancekit::Playing(fryer->fryerParticle.get()));
  EXPECT_EQ(sound.Count(SoundState::SFX_CORN_DOG_FRY), 1);
  EXPECT_NEAR(SecondsUntilReady(), 3.35f, appliancekit::kFrame);

  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Shown(SlotAt(i)));
    EXPECT_TRUE(RendererOn(SlotAt(i)));
    EXPECT_EQ(SpriteName(SlotAt(i)), "PotatoChips_2") << "the chips' own bought level";
    EXPECT_TRUE(Shown(papers->papers[static_cast<size_t>(i)]));
    // ID, price and experience are written to the child, which is also the part that can be
    // touched.
    IngredientDetails* portion = Ingredient(Child(SlotAt(i)));
    EXPECT_EQ(portion->ID, Ingredients::Ingredient_Hand_Cut_Chips);
    EXPECT_EQ(portion->price, 6);
    EXPECT_EQ(portion->XP, Ingredients::XPFor(Ingredients::Ingredient_Hand_Cut_Chips));
    EXPECT_TRUE(ColliderOn(Child(SlotAt(i))));
  }
  EXPECT_FALSE(Shown(SlotAt(2))) << "slot 2 is beyond the capacity";
  EXPECT_FALSE(Shown(papers->papers[2]));
  EXPECT_EQ(SpriteName(fryer->deepFryerParent.get()), "Fryer_Empty_1");
  EXPECT_FALSE(Shown(fryer->fryerParticle->gameObject()));
}

TEST_F(DeepFryerTest, ACapacityBeyondTheSlotsFillsTheSlotsThereAre) {
  Global::cityID = kFishAndChips;
  // A capacity of 5 meets three slots, and the single price and time entries are enough because
  // both levels are 0.
  upgrades->SetAppliance(kFishAndChips, HandCutChipsFryer::kApplianceRow, 0, {1}, 3, {5});
  upgrades->SetIngredient(kFishAndChips, HandCutChipsFryer::kChipsIngredientRow, 0, {4});
  MakeFryer(3);
  // MakeFryer() adds a paper for each slot, so the list is cut afterwards. Slots 1 and 2 then have
  // no paper and must fill without one.
  papers->papers.resize(1);  // and a kitchen with fewer papers than slots
  fryer->StartNow();
  EXPECT_NEAR(SecondsUntilReady(), 1.35f, appliancekit::kFrame);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shown(SlotAt(i))) << i;
}

TEST_F(DeepFryerTest, AcarajeDuringTheFryerLessonTakesTheLessonTimeAndMovesTheLessonOn) {
  Global::cityID = kBrazil;
  // The bought time would be 8 s, far from the lesson's, so the measured wait tells the two apart.
  upgrades->SetAppliance(kBrazil, HandCutChipsFryer::kApplianceRow, 0, {8}, 3, {2});
  // Level 1 gives a price of 4. The acaraje pictures count from 1, so the same level shows
  // AcarajeFried_2, just as fryer level 0 shows FryerEnabled_1.
  upgrades->SetIngredient(kBrazil, HandCutChipsFryer::kAcarajeIngredientRow, 1, {3, 4});
  MakeFryer(3);
  EXPECT_FALSE(Shown(fryer->fryerParticle->gameObject()));
  EXPECT_EQ(SpriteName(fryer->deepFryerParent.get()), "FryerDisabled");
  // A value the batch does not produce. Finding 11 again afterwards shows that the filling left
  // the experience alone, which for chips it writes.
  Ingredient(SlotAt(0))->XP = 11;  // the scene's experience

  tutorial->Play(InGameBoardingIDs::brazilStreetTapOnFryer);
  // Started while the tapping step is active, so the lesson time applies even though the next two
  // calls move the lesson to waiting.
  fryer->StartNow();
  tutorial->HideInGameOnBoarding(InGameBoardingIDs::brazilStreetTapOnFryer);
  tutorial->DisplayInGameOnBoarding(InGameBoardingIDs::brazilStreetWaitForFrying);
  EXPECT_EQ(SpriteName(fryer->deepFryerParent.get()), "FryerEnabled_1");
  EXPECT_NEAR(SecondsUntilReady(), Global::ftueCookingTime + 0.35f, appliancekit::kFrame);

  EXPECT_TRUE(Shown(SlotAt(0)));
  EXPECT_TRUE(Shown(SlotAt(1)));
  EXPECT_FALSE(Shown(SlotAt(2)));
  EXPECT_EQ(SpriteName(SlotAt(0)), "AcarajeFried_2");
  EXPECT_EQ(Ingredient(SlotAt(0))->ID, Ingredients::Ingredient_Brazil_Acaraje);
  EXPECT_EQ(Ingredient(SlotAt(0))->price, 4);
  EXPECT_EQ(Ingredient(SlotAt(0))->XP, 11) << "experience and collider stay as the scene set them";
  EXPECT_FALSE(ColliderOn(SlotAt(0)));
  // The finished batch closes the waiting step and opens the next one of the lesson by itself.
  EXPECT_EQ(tutorial->step, InGameBoardingIDs::brazilStreetTapOnVattapa);
  EXPECT_TRUE(calls.Has("hide:brazilStreetWaitForFrying"));
}

TEST_F(DeepFryerTest, SuperChefChipsWaitTheEventTimeWithLevelThreePicturesAndTheBoughtPrice) {
  Global::cityID = kFishAndChips;
  Global::isSuperChefGameMode = true;
  // The bought level 0 has 9 s and one portion. The run takes neither: it waits the event's 2 s
  // and fills two slots from the level 3 entry.
  upgrades->SetAppliance(kFishAndChips, HandCutChipsFryer::kApplianceRow, 0, {9}, 3, {1, 1, 1, 2});
  upgrades->SetIngredient(kFishAndChips, HandCutChipsFryer::kChipsIngredientRow, 1, {4, 5, 6, 7});
  MakeFryer(3);
  EXPECT_EQ(SpriteName(fryer->deepFryerParent.get()), "Fryer_Empty_3");
  fryer->StartNow();
  EXPECT_EQ(SpriteName(fryer->deepFryerParent.get()), "Fryer_Fill_3");
  EXPECT_NEAR(SecondsUntilReady(), 2.35f, appliancekit::kFrame);
  EXPECT_TRUE(Shown(SlotAt(1)));
  EXPECT_FALSE(Shown(SlotAt(2)));
  // Price and portion picture both follow the chips' bought level 1; only the fryer's own pictures
  // and batch size use level 3.
  EXPECT_EQ(Ingredient(Child(SlotAt(1)))->price, 5);
  EXPECT_EQ(SpriteName(SlotAt(1)), "PotatoChips_1") << "the portion shows the chips' bought level";
}

// ------------------------------------------------------------------ donut-hole fryer

class DonutHoleFryerTest : public MakerTest {
 protected:
  void SetUp() override {
    MakerTest::SetUp();
    // Set after the base set-up and before any fryer is built, so the look-ups use the records
    // stored below.
    Global::cityID = kDonut;
    // Level 2 selects the fryer that is shown, and each level has the same 5 s and batch of three,
    // so these tests do not depend on the level for time or amount.
    upgrades->SetAppliance(kDonut, DonutHoleFryer::kApplianceRow, 2, {5, 5, 5, 5}, 3, {3, 3, 3, 3});
    upgrades->SetProduct(kDonut, DonutHoleFryer::kProductRow, 1, {30, 31, 32, 33});
  }
  // Unlike the other makers, this one has a whole fryer object per level with its own lamps and
  // raw dough, and the maker shows only the one for the bought level. Four bowls are set out
  // against a batch of three, so one should stay empty.
  DonutHoleFryer* MakeFryer() {
    engine::GameObject* go = engine::GameObject::Create("DonutHolesFryer");
    fryer = go->AddComponent<DonutHoleFryer>();
    for (int level = 0; level < 4; ++level) {
      // The fryers of the other levels start hidden in the scene.
      engine::GameObject* levelFryer = engine::GameObject::Create("Fryer_" + std::to_string(level), go->transform());
      // Hidden before the maker's first frame, so the one that is visible afterwards was switched
      // on by the maker.
      levelFryer->SetActive(false);
      auto* data = levelFryer->AddComponent<DonutHoleFryerData>();
      data->redLightObj = Piece("Red", levelFryer);
      data->greenLightObj = Piece("Green", levelFryer);
      data->rawDonutHoleObj = Piece("Raw", levelFryer);
      fryer->donutHoleFryerData.emplace_back(data);
    }
    for (int i = 0; i < 4; ++i) fryer->donutHoles.emplace_back(Slot<ProductDetails>("DonutHoles_" + std::to_string(i)));
    Bind(fryer->donutHolesBowlSprite, DonutHoleFryerSprites::donutHolesBowlSpriteName);
    Bind(fryer->donutHolesSprite, DonutHoleFryerSprites::donutHolesSpriteName);
    Frame();
    return fryer;
  }
  DonutHoleFryerData* Level(int i) { return fryer->donutHoleFryerData[static_cast<size_t>(i)].get(); }
  engine::GameObject* SlotAt(int i) { return fryer->donutHoles[static_cast<size_t>(i)].get(); }
  float SecondsUntilReady() {
    return SecondsUntil([this] { return fryer->canStartDonutHolesFryer; });
  }

  DonutHoleFryer* fryer = nullptr;
};

TEST_F(DonutHoleFryerTest, TheBoughtLevelsFryerRunsWithBothLampsOnAndFillsThreeBowls) {
  MakeFryer();
  EXPECT_EQ(fryer->upGradedLevel, 2);
  // Exactly one of the four is active, the one whose index equals the level.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(Level(i)->gameObject()), i == 2) << i;
  EXPECT_FALSE(Shown(Level(2)->redLightObj.get()));
  EXPECT_FALSE(Shown(Level(2)->greenLightObj.get()));
  // An empty bowl shows the fryer's level 2, while a filled one shows the product's level 1.
  EXPECT_EQ(SpriteName(SlotAt(3)), "DonutHolesBowl_2");

  fryer->StartNow();
  EXPECT_TRUE(Shown(Level(2)->rawDonutHoleObj.get()));
  EXPECT_TRUE(Shown(Level(2)->redLightObj.get())) << "both lamps switch together";
  EXPECT_TRUE(Shown(Level(2)->greenLightObj.get()));
  EXPECT_EQ(sound.Count(SoundState::SFX_CANDYFLOSS_MAKER_TAP), 1);
  EXPECT_EQ(sound.Count(SoundState::SFX_CANDYFLOSS_MAKING), 1);
  EXPECT_EQ(sound.Count(SoundState::SFX_CHICKEN_WINGS_FRYING), 1);
  EXPECT_NEAR(SecondsUntilReady(), 5.35f, appliancekit::kFrame);

  EXPECT_FALSE(Shown(Level(2)->rawDonutHoleObj.get()));
  EXPECT_FALSE(Shown(Level(2)->redLightObj.get()));
  EXPECT_FALSE(Shown(Level(2)->greenLightObj.get()));
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Shown(SlotAt(i)));
    EXPECT_TRUE(ColliderOn(SlotAt(i)));
    EXPECT_EQ(SpriteName(SlotAt(i)), "DonutHolesBowlUpgrade_1");
    EXPECT_EQ(Product(SlotAt(i))->ID, Products::Donut_DonutHoles);
    EXPECT_EQ(Product(SlotAt(i))->price, 31);
    EXPECT_EQ(Product(SlotAt(i))->XP, Products::DonutHolesXP);
  }
  // The fourth bowl lies past the batch of three.
  EXPECT_FALSE(Shown(SlotAt(3)));

  // Off the level screen only the frying loop is heard.
  SetScreen(StateID::MainMenuState);
  // Sounds of the first run would otherwise be counted again in the checks below.
  sound.Clear();
  // Only bowl 0 is freed; bowls 1 and 2 still hold the first batch, so it is the one whose return
  // shows that the second run filled anything.
  SlotAt(0)->SetActive(false);
  fryer->StartNow();
  EXPECT_NEAR(SecondsUntilReady(), 5.35f, appliancekit::kFrame);
  EXPECT_TRUE(Shown(SlotAt(0)));
  EXPECT_EQ(sound.Count(SoundState::SFX_CHICKEN_WINGS_FRYING), 1);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_CANDYFLOSS_MAKING));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_ITEM_READY));
}

TEST_F(DonutHoleFryerTest, TheLessonGoesOnToServingOnlyOnItsOwnStreetLevel) {
  // Both rows cook for the lesson time, since the tapping step is active. The street level only
  // decides whether the serving step follows: at 13 it does, at 12 the lesson stays where it was.
  const struct {
    int level;
    bool servesNext;
  } rows[] = {{13, true}, {12, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.level);
    // The level number is set before the run, because the batch consults it when it moves the
    // lesson on.
    Global::levelNumber = row.level;
    calls.Clear();
    MakeFryer();
    tutorial->Play(InGameBoardingIDs::donutTapOnDonutHolesMachine);
    fryer->StartNow();
    EXPECT_NEAR(SecondsUntilReady(), Global::ftueCookingTime + 0.35f, appliancekit::kFrame);
    EXPECT_EQ(calls.Has("show:donutServeDonutHolesToCustomer"), row.servesNext);
    // Whoever handles the tap has to close that step; the fryer only opens the next one.
    EXPECT_FALSE(calls.Has("hide:donutTapOnDonutHolesMachine")) << "the tapping step is not closed here";
    if (!row.servesNext) {
      EXPECT_EQ(tutorial->step, InGameBoardingIDs::donutTapOnDonutHolesMachine);
    }
    // Removed at once so the next row's fryer does not share the clock with this one.
    engine::DestroyImmediate(fryer->gameObject());
  }
}

}  // namespace
}  // namespace makertest
