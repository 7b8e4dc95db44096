// The other streets' drinks: what each fill reads, and the streets whose
// dispensers behave differently (tea pot, juicers, smoothie taps, frescas,
// kombucha, festival jar).

#include "contracts/events/Festival.h"
#include "gameplay/appliances/beverage/BeverageFixture.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"

namespace beveragetest {
namespace {

class StreetDrinksTest : public BeverageTest {};

// One row of the table: `street` and `appliance` pick the upgrade record, and the last three
// fields are what the filled dispenser must carry. `what` labels the trace and becomes part of the
// manager's name.
struct DrinkCase {
  const char* what;
  int street, appliance;
  int productID, price, xp;
};

// Each row gets its own manager and fills cup 0 once. The two runs bracket the 4 s fill: after
// 3.875 s the cup must still be unready, and at 4.125 s it must be ready with the row's product,
// price and XP.
TEST_F(StreetDrinksTest, EachStreetsDrinkIsReadyAsItsOwnProduct) {
  // Every row at level 1: appliances 4 s, products 5 coins, ingredient 4 three coins.
  const DrinkCase cases[] = {
      {"pizza iced tea", 1, 2, Products::PeachIcedTea, 5, Products::PeachIcedTeaXP},
      {"tex-mex smoothie", 2, 2, Products::strawberrySmoothie, 5, Products::smoothieXP},
      {"bakery hot chocolate", 3, 4, Products::HotChocolate, 5, Products::hotChocolateXP},
      {"sandwich cola", 4, 0, Products::Cola, 5, Products::sandwichColaXP},
      {"barbecue root beer, priced as ingredient 4", 6, 4, Products::Rb, 3,
       Ingredients::XPFor(Ingredients::Ingredient_BBQ_RootBeer)},
      {"breakfast orange juice (product 2)", 7, 0, Products::Orangejuice, 5, Products::breakfastOrangeJuiceXP},
      {"waffle red-velvet chocolate", 8, 0, Products::RedVelvetHotChocolate, 5, Products::waffleRedvelvetChocolateXP},
      {"fish-and-chips cider", 11, 0, Products::Cider, 5, Products::CiderXP},
      {"space neutron zing", 14, 2, Products::Space_neutronZing, 5, Products::Space_neutronZingXP},
      {"ramen kombucha, priced as ingredient 4", 15, 4, Products::Ramen_Kt, 3,
       Ingredients::XPFor(Ingredients::Ingredient_Ramen_KombuchaTea)},
      {"tandoor lassi (product 1)", 17, 2, Products::Tandoor_Ml, 5, Products::Tandoor_Lassi_XP},
      {"donut strawberry smoothie", 20, 0, Products::Donut_StrawberrySmoothie, 5, Products::StrawberrySmoothieXP},
  };
  for (const DrinkCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The manager's state is static, so it is cleared before each row; otherwise a row could see
    // what the previous street left behind.
    BeverageManager::ResetForTests();
    Street(c.street, c.appliance, 1, 1);
    BeverageManager* m = Build(1, 4, std::string("Drinks") + c.what);
    ShowAll(m);
    m->StartNow(0);
    // Starting a fill writes -1 into the product, so a cup that is still filling cannot pass for
    // the finished drink.
    EXPECT_EQ(m->productDetails[0]->ID, -1);
    ASSERT_TRUE(Run(3.875f));
    EXPECT_FALSE(Ready(m, 0));
    ASSERT_TRUE(Run(0.25f));
    ASSERT_TRUE(Ready(m, 0));
    EXPECT_EQ(m->productDetails[0]->ID, c.productID);
    EXPECT_EQ(m->productDetails[0]->price, c.price);
    EXPECT_EQ(m->productDetails[0]->XP, c.xp);
    EXPECT_EQ(SpriteOf(m, 0), "Cup1_Ready");
    // The extra step gives the engine a frame to carry out the destruction before the next row
    // builds its manager.
    engine::Destroy(m->gameObject());
    Step();
  }
}

// Only dispenser 0 is started. Its red light must come on while dispenser 1 stays green, and at
// 2.125 s, just past the 2 s fill, its flag and both its lights must have switched over.
TEST_F(StreetDrinksTest, BakeryLightsFollowEachDispensersOwnFlag) {
  Street(3, 4, 3);  // 2 s
  // The first list is the capacity by level and the last the preparation time by level, so each
  // level has two cups and takes 2 s.
  upgrades->Appliance(3, 4, 3, {2, 2, 2, 2}, 0, {2, 2, 2, 2});
  BeverageManager* m = Build(2);
  ShowAll(m);
  m->StartNow(0);
  EXPECT_FALSE(m->isHotChoclateFilled[0]);
  EXPECT_TRUE(m->redLightBakery[0]->activeSelf());
  EXPECT_TRUE(m->greenLightBakery[1]->activeSelf());
  ASSERT_TRUE(Run(2.125f));
  EXPECT_TRUE(m->isHotChoclateFilled[0]);
  EXPECT_TRUE(m->greenLightBakery[0]->activeSelf());
  EXPECT_FALSE(m->redLightBakery[0]->activeSelf());
}

// With an 8 s fill the flame heats the tea until 5 s, the pot then lifts and pours, the cup is
// ready at about 8.02 s, and the pot is home about 1.32 s later. The checks sit on either side of
// those moments.
TEST_F(StreetDrinksTest, TheTeaPotPoursInTheLastThreeSecondsAndGoesHome) {
  Street(5, 0);
  // One cup and 8 s at each level; the long time leaves a clear 5 s heating phase before the
  // three-second pour.
  upgrades->Appliance(5, 0, 0, {1, 1, 1, 1}, 0, {8, 8, 8, 8});
  BeverageManager* m = nullptr;
  engine::GameObject* pot = nullptr;
  {
    // The scope holds back the manager's waking until it closes, so the pot, flame, steam and drop
    // positions are in place when the manager first reads them.
    engine::ConstructionScope scope;
    m = Build(1);
    pot = scene.Object("TeaPot", {1, 1, 0});
    m->teaPotParents.push_back(pot);
    engine::GameObject* flame = scene.Object("Flame", {}, pot);
    m->teaPotFlames.push_back(flame->AddComponent<engine::ParticleSystem>());
    // The flame starts switched off, so finding it active later shows that the fill lit it.
    flame->SetActive(false);
    m->teaPotSteamParticle.push_back(scene.Object("PotSteam", {}, pot)->AddComponent<engine::ParticleSystem>());
    m->teaPotLift_X = -0.5f;
    m->teaPotLift_Y = 1.0f;
    m->teaPotRot_Z = 40.0f;
    m->colaDropPos = {{0, 0, 0}, {0, 0.1f, 0}, {0, 0.2f, 0}, {0, 0.3f, 0}};
  }
  ShowAll(m);
  // Frames of 1/64 s, so the pot's 0.01 s steps cost one frame each.
  constexpr float kFrame = 1.0f / 64;
  m->StartNow(0);
  EXPECT_FALSE(m->colaDrop[0]->isPlaying()) << "the stream waits for the pot";
  EXPECT_FALSE(m->teaPotSteamParticle[0]->gameObject()->activeSelf());
  ASSERT_TRUE(Run(5.0f, kFrame));  // the flame burns while the tea heats (T - 3 s)
  EXPECT_TRUE(m->teaPotFlames[0]->gameObject()->activeSelf());
  EXPECT_EQ(pot->transform()->position(), (engine::Vector3{1, 1, 0}));
  ASSERT_TRUE(Run(1.0f, kFrame));  // the pot lifts and tilts, and pours
  EXPECT_GT(pot->transform()->position().y, 1.0f);
  EXPECT_TRUE(m->colaDrop[0]->isPlaying());
  // The runs add up to 5 + 1 + 1.96875 = 7.96875 s, just short of the 8 s fill.
  ASSERT_TRUE(Run(1.96875f, kFrame));  // 7.97 s: still pouring
  EXPECT_FALSE(Ready(m, 0));
  ASSERT_TRUE(Run(0.09375f, kFrame));  // 8.06 s: ready at T + 0.02 s
  EXPECT_TRUE(Ready(m, 0));
  EXPECT_EQ(m->productDetails[0]->ID, Products::GreanTea);
  EXPECT_TRUE(m->steamParticle[0]->gameObject()->activeSelf());
  EXPECT_TRUE(m->teaPotSteamParticle[0]->gameObject()->activeSelf());
  // The cup is served before the pot has travelled back, so readiness must not be taken as a sign
  // that the pot is home.
  EXPECT_NE(pot->transform()->position(), (engine::Vector3{1, 1, 0}));
  // This brings the total to 9.5 s, beyond the pot's return at about 8.02 + 1.32 = 9.34 s.
  ASSERT_TRUE(Run(1.4375f, kFrame));  // the pot is back 1.32 s after the cup
  EXPECT_EQ(pot->transform()->position(), (engine::Vector3{1, 1, 0}));
}

// Two cups share one juicer, and the second starts 1 s after the first. The juicer and its red
// light must therefore outlast the first cup and stop only when the second is full.
TEST_F(StreetDrinksTest, TheBrazilJuicerRunsUntilTheLastShownCupIsFull) {
  Street(18, 0, 1);  // 4 s
  BeverageManager* m = nullptr;
  {
    engine::ConstructionScope scope;  // the manager wakes with its juicers in place
    m = Build(2);
    // One juicer and one pair of lights for each upgrade level. The street's appliance is at level
    // 1, so index 1 is the set the checks look at.
    for (int l = 0; l < 4; ++l) {
      engine::GameObject* juicer = scene.Object("Juicer" + std::to_string(l), {}, m->gameObject());
      juicer->AddComponent<engine::Animator>();
      // The juicers start inactive, so the active one found below was switched on by the manager
      // as it woke.
      juicer->SetActive(false);
      m->Juicer.push_back(juicer);
      m->JuicerBeverageRedLight.push_back(scene.Object("JuicerRed" + std::to_string(l), {}, m->gameObject()));
      m->JuicerBeverageGreenLight.push_back(scene.Object("JuicerGreen" + std::to_string(l), {}, m->gameObject()));
    }
  }
  ASSERT_TRUE(m->Juicer[1]->activeSelf());
  ASSERT_TRUE(m->Myanimator);
  EXPECT_FALSE(m->Myanimator->enabled());
  ShowAll(m);
  m->StartNow(0);
  ASSERT_TRUE(Run(1.0f));
  m->StartNow(1);
  EXPECT_TRUE(m->Myanimator->enabled());
  EXPECT_TRUE(m->JuicerBeverageRedLight[1]->activeSelf());
  // 4.125 s after the first start, cup 0 is past its 4 s, but cup 1 has been filling for only
  // 3.125 s.
  ASSERT_TRUE(Run(3.125f));
  ASSERT_TRUE(Ready(m, 0));
  EXPECT_FALSE(m->isAllLemonadeFilled);
  EXPECT_TRUE(m->Myanimator->enabled()) << "the second lemonade is still pressing";
  EXPECT_TRUE(m->JuicerBeverageRedLight[1]->activeSelf());
  // Cup 1 was due at 1 + 4 = 5 s, and the clock now stands at 5.125 s.
  ASSERT_TRUE(Run(1.0f));
  ASSERT_TRUE(Ready(m, 1));
  EXPECT_TRUE(m->isAllLemonadeFilled);
  EXPECT_FALSE(m->Myanimator->enabled());
  EXPECT_TRUE(m->JuicerBeverageGreenLight[1]->activeSelf());
  EXPECT_FALSE(m->JuicerBeverageRedLight[1]->activeSelf());
  EXPECT_EQ(m->productDetails[1]->ID, Products::Brazil_Le);

  // No frame runs between this call and the check, so the empty picture has to be set
  // synchronously.
  m->ResetAfterRightDelivery(0);
  EXPECT_EQ(SpriteOf(m, 0), "Cup0_Empty") << "the restarted fill sets the empty cup in the same call";
}

// All flavours share one pending order: a tap leaves only its own button ready, the finished cup
// closes that one too, and delivery opens all three again.
TEST_F(StreetDrinksTest, AnIceCreamSmoothieBlocksTheOtherFlavoursUntilItIsDelivered) {
  Street(9, 3, 3);  // 2 s
  upgrades->Product(9, 1, 2);
  // Three dispensers with twelve pictures, four for each flavour. Flavour 1 at product level 2
  // therefore shows picture 1 * 4 + 2 = 6.
  BeverageManager* m = Build(3, 12);
  std::vector<DispenserDetails*> buttons;
  for (int f = 0; f < 3; ++f) {
    auto* button = m->colaDispencer[f]->transform()->parent()->gameObject()->AddComponent<DispenserDetails>();
    button->ID = f;
    buttons.push_back(button);
  }
  ShowAll(m);

  m->StartNow(0);
  EXPECT_EQ(m->productDetails[0]->ID, -1);
  // 3 s is longer than the 2 s fill, so a fill begun by `StartNow` would have finished by now.
  ASSERT_TRUE(Run(3.0f));
  EXPECT_FALSE(Ready(m, 0)) << "smoothies fill only on a tap";
  m->colaDrop[0]->gameObject()->SetActive(false);

  m->StartIcecreamSmoothiNow(1);
  EXPECT_FALSE(buttons[0]->isready);
  EXPECT_TRUE(buttons[1]->isready);
  EXPECT_FALSE(buttons[2]->isready);
  EXPECT_TRUE(m->redLightBakery[1]->activeSelf());
  EXPECT_TRUE(sound.Heard(SoundState::SFX_SMOOTHI_FILLING));
  ASSERT_TRUE(Run(2.125f));
  ASSERT_TRUE(Ready(m, 1));
  EXPECT_EQ(m->productDetails[1]->ID, Products::RoseSmoothie);
  EXPECT_EQ(SpriteOf(m, 1), "Cup6_Ready") << "rose's pictures are the second group of four";
  EXPECT_FALSE(buttons[1]->isready) << "no flavour until this cup is served";
  EXPECT_TRUE(m->greenLightBakery[1]->activeSelf());

  m->ResetAfterRightDelivery(1);
  for (auto* b : buttons) EXPECT_TRUE(b->isready);
  EXPECT_FALSE(m->colaDrop[1]->gameObject()->activeSelf()) << "nothing refills by itself";
  ASSERT_TRUE(Run(3.0f));
  EXPECT_FALSE(Ready(m, 1));
}

// Indices 0 to 3 are real cups. Starting index 5 still plays the sound and asks the kitchen for
// its clip length, but must leave cup 0 alone, and a normal start must work afterwards.
TEST_F(StreetDrinksTest, ATapasFrescaOutsideTheFourChangesNoCup) {
  Street(13, 2);
  auto tapas = kitchenkit::Install<contracts::TapasKitchen>(engine(), std::make_shared<TapasKitchen>());
  BeverageManager* cucumber = Build(1, 4, "Cucumber");
  tapas->managers = {cucumber};
  ShowAll(cucumber);

  cucumber->StartNow(5);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_BREAKFAST_JUICE_ON));
  EXPECT_EQ(tapas->clipLengthAskedFor, std::vector<int>{5});
  // A real start would have written -1 here, so any other value shows that cup 0 was not started.
  EXPECT_NE(cucumber->productDetails[0]->ID, -1) << "untouched";
  // This wait is longer than the 5.125 s in which the valid fill below completes, so a cup started
  // by mistake would be ready.
  ASSERT_TRUE(Run(6.0f));
  EXPECT_FALSE(Ready(cucumber, 0));

  cucumber->StartNow(0);
  EXPECT_TRUE(cucumber->redLight->activeSelf());
  ASSERT_TRUE(Run(5.125f));
  ASSERT_TRUE(Ready(cucumber, 0));
  EXPECT_EQ(cucumber->productDetails[0]->ID, Products::Tapas_CucumberFresca);
  EXPECT_TRUE(cucumber->isFrescaFilled);
  EXPECT_TRUE(cucumber->greenLight->activeSelf());
}

// Super-chef mode affects the two parts differently: the fill is ready by 2.125 s although level 2
// takes 3 s, while the effect shown is still number 2, the machine's bought level.
TEST_F(StreetDrinksTest, KombuchaPoursThroughItsOwnEffectNotTheStream) {
  Street(15, 4, 2);  // 3 s
  BeverageManager* m = nullptr;
  {
    engine::ConstructionScope scope;
    m = Build(1);
    ramenParticle effects;
    for (int l = 0; l < 4; ++l) {
      engine::GameObject* e = scene.Object("Kombucha" + std::to_string(l), {}, m->gameObject());
      effects.particlesForKombucha.push_back(e->AddComponent<engine::ParticleSystem>());
      // Effects start inactive, so an active one must have been chosen by the fill.
      e->SetActive(false);
    }
    m->ramenParticlesForKombuchaTea.push_back(effects);
  }
  Global::isSuperChefGameMode = true;  // the effect still follows the machine's real level
  ShowAll(m);
  m->StartNow(0);
  EXPECT_FALSE(m->colaDrop[0]->gameObject()->activeSelf());
  EXPECT_TRUE(m->ramenParticlesForKombuchaTea[0].particlesForKombucha[2]->gameObject()->activeSelf());
  ASSERT_TRUE(Run(2.125f));
  ASSERT_TRUE(Ready(m, 0));
  EXPECT_FALSE(m->ramenParticlesForKombuchaTea[0].particlesForKombucha[2]->gameObject()->activeSelf());
  EXPECT_TRUE(sound.Heard(SoundState::SFX_ITEM_READY));
}

// The jar and sorrel are both bought at level 0, but super-chef mode uses index 3 for capacity (2,
// not 1), picture and price (9, not 3). The preparation time stays at index 0, which is 6 s rather
// than 3 s.
TEST_F(StreetDrinksTest, FestivalSorrelInSuperChefModeShowsAndPricesLevelThreeButWaitsItsOwnTime) {
  Global::cityID = 24;
  Global::isSuperChefGameMode = true;
  // Levels, times, capacity and prices come from this truck, so the test sets no street upgrade
  // record.
  auto truck = kitchenkit::Install<contracts::Festival>(engine(), std::make_shared<FestivalTruck>());
  truck->jar.upgradeLevel = 0;
  truck->jar.preprationTime = {6, 5, 4, 3};
  truck->jar.capacity = {1, 1, 2, 2};
  truck->sorrel.upgradeLevel = 0;
  truck->sorrel.price = {3, 4, 5, 9};
  BeverageManager* m = Build(1);
  EXPECT_EQ(BeverageManager::DispenserCapacity(), 2);
  ShowAll(m);
  m->StartNow(0);
  EXPECT_EQ(SpriteOf(m, 0), "Cup3_Empty");
  // 5.875 s falls just before the jar's own 6 s, and the next quarter second takes the clock past
  // it.
  ASSERT_TRUE(Run(5.875f));
  EXPECT_FALSE(Ready(m, 0)) << "super-chef time does not shorten the jar";
  ASSERT_TRUE(Run(0.25f));
  ASSERT_TRUE(Ready(m, 0));
  EXPECT_EQ(SpriteOf(m, 0), "Cup3_Ready");
  EXPECT_EQ(m->productDetails[0]->ID, 4);
  EXPECT_EQ(m->productDetails[0]->price, 9);
  EXPECT_EQ(m->productDetails[0]->XP, 9);
}

}  // namespace
}  // namespace beveragetest
