// The bubble-tea kitchen's drag, release and flight home through the router:
// what a glass takes and refuses, the lesson steps of the glass, the drag's
// hints, the steamer let go of, a release once the time is over, taps, the
// sounds of an arrival, the fortune cookie's shadow on its way back, and
// flights whose item went on the way.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "gameplay/kitchen/bubbletea/BubbleTeaKitchenFixture.h"
#include "gameplay/level/session/GameManager.h"

namespace bubbleteatest {
namespace {

using Boarding = InGameBoardingIDs;
using K = BubbleTeaKitchenManager;

// An empty spot of the counter: no collider there.
constexpr engine::Vector3 kNowhere{0, -1.5f, 0};

class BubbleTeaReleaseTest : public BubbleTeaKitchenTest {
 protected:
  // Ready juice of maker m taken and dropped on glass place i.
  void JuiceOnto(int m, int i) {
    JuiceReady(m);
    DragDrop(At(Juice(m)), At(GlassPlace(i)));
  }
  // What glass place i's drink holds.
  std::vector<int> IdsAt(int i) const { return DrinkRecord(i)->ingredientIDs; }
  static bool Holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
};

// --- What a glass takes ---------------------------------------------------------------------------

TEST_F(BubbleTeaReleaseTest, AJuiceFillsAGlassAndFreesItsMaker) {
  StartWithEverything();
  GlassWith(0);
  JuiceOnto(JuiceMaker::lime_Matcha, 0);
  EXPECT_EQ(Held(), nullptr);
  EXPECT_TRUE(Holds(IdsAt(0), K::kLimeMatchaId));
  EXPECT_TRUE(DrinkRecord(0)->isjuicefilled);
  EXPECT_TRUE(Shown(Part(Drink(0), "Lmch")));
  EXPECT_EQ(SpriteNameOf(Drink(0)), "glassFilled_0");
  EXPECT_TRUE(makers->isjuiceMakersReady[JuiceMaker::lime_Matcha]);
  EXPECT_TRUE(Shown(Maker(JuiceMaker::lime_Matcha).juiceMakerJuiceEmpty));
  EXPECT_FALSE(JuiceState(JuiceMaker::lime_Matcha)->isItemReady);
  EXPECT_EQ(kitchen->ingredientobject.get(), nullptr);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_ON_PLATE));
}

TEST_F(BubbleTeaReleaseTest, ASecondJuiceFliesBackToItsMakerWhichStaysBusy) {
  StartWithEverything();
  GlassWith(0, {K::kLimeMatchaId});
  JuiceOnto(JuiceMaker::taroLavender, 0);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(IdsAt(0), std::vector<int>{K::kLimeMatchaId});
  engine::GameObject* juice = Juice(JuiceMaker::taroLavender);
  EXPECT_TRUE(RendererOn(juice));
  EXPECT_TRUE(ColliderOn(juice));
  EXPECT_TRUE(Shown(Part(juice, "Content")));
  EXPECT_FALSE(makers->isjuiceMakersReady[JuiceMaker::taroLavender]);
  EXPECT_TRUE(JuiceState(JuiceMaker::taroLavender)->isItemReady);
}

TEST_F(BubbleTeaReleaseTest, ToppingsGoInOnceEachWithOrWithoutJuice) {
  StartWithEverything();
  struct Case {
    const char* what;
    std::vector<int> inGlass;
    bool taken;
  };
  const Case cases[] = {
      {"boba into a glass without juice", {}, true},    {"boba into a glass that has boba", {K::kBobaId}, false},
      {"cream onto a juice", {K::kLimeMatchaId}, true}, {"cream onto cream", {K::kWhippedCreamId}, false},
      {"garnish onto boba", {K::kBobaId}, true},        {"garnish onto garnish", {K::kFruitGarnishId}, false},
  };
  int place = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string what = c.what;
    const int i = place++ % kGlasses;
    DrinkRecord(i)->Reset();
    GlassWith(i, c.inGlass);
    int id = K::kBobaId;
    engine::GameObject* from = nullptr;
    if (what.rfind("boba", 0) == 0) {
      PortionReady(0);
      from = Portion(0);
    } else if (what.rfind("cream", 0) == 0) {
      id = K::kWhippedCreamId;
      from = Piece(kitchen->whippedCreameChunk);
    } else {
      id = K::kFruitGarnishId;
      from = Piece(kitchen->fruit_GarnishChunk);
    }
    DragDrop(At(from), At(GlassPlace(i)));
    EXPECT_EQ(Held() == nullptr, c.taken);
    ASSERT_TRUE(RunUntilHandEmpty());
    const std::vector<int> ids = IdsAt(i);
    const auto count = std::count(ids.begin(), ids.end(), id);
    EXPECT_EQ(count, 1);
    if (id == K::kBobaId) {
      // A used portion leaves its slot free; a refused one is back in it.
      EXPECT_EQ(Shown(Portion(0)), !c.taken);
      EXPECT_TRUE(RendererOn(Portion(0)));
      EXPECT_TRUE(ColliderOn(Portion(0)));
    }
    if (id == K::kWhippedCreamId) {
      EXPECT_TRUE(Shown(kitchen->whipperedcreamSpoonOnIcecream));
    }
  }
}

TEST_F(BubbleTeaReleaseTest, NothingGoesIntoAPlaceWithoutAGlassAndNoDrinkIntoAnotherGlass) {
  StartWithEverything();
  JuiceOnto(JuiceMaker::lime_Matcha, 1);  // no glass stands there
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(IdsAt(1).empty());
  EXPECT_TRUE(RendererOn(Juice(JuiceMaker::lime_Matcha)));

  GlassWith(0, {K::kLimeMatchaId});
  GlassWith(2);
  DragDrop(At(GlassPlace(0)), At(GlassPlace(2)));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(IdsAt(2).empty());
  EXPECT_EQ(IdsAt(0), std::vector<int>{K::kLimeMatchaId});
  EXPECT_TRUE(Shown(Drink(0)));
  EXPECT_TRUE(Shown(kitchen->glassShadow[0]));
}

// --- The lesson of the glass ----------------------------------------------------------------------

TEST_F(BubbleTeaReleaseTest, TheLimeJuiceLessonMovesOnInTheGlassAndStepsBackWhenItFliesHome) {
  StartWithEverything();
  GlassWith(0);
  JuiceReady(JuiceMaker::lime_Matcha);
  Lesson(Boarding::DragLimemtchaOnGlass);
  DragDrop(At(Juice(JuiceMaker::lime_Matcha)), kNowhere);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(onBoarding->displayed,
            (std::vector<Boarding>{Boarding::PlaceLimematchaOnGlass, Boarding::DragLimemtchaOnGlass}));

  onBoarding->displayed.clear();
  DragDrop(At(Juice(JuiceMaker::lime_Matcha)), At(GlassPlace(0)));
  EXPECT_EQ(onBoarding->displayed,
            (std::vector<Boarding>{Boarding::PlaceLimematchaOnGlass, Boarding::CustomerWantsSomeBoba}));
}

TEST_F(BubbleTeaReleaseTest, DuringALessonAnItemLetGoOverTheBinFliesHomeUncharged) {
  StartWithEverything();
  GlassWith(0, {K::kLimeMatchaId});
  Lesson(Boarding::ServerLimeTeaToCustomer);
  DragDrop(At(GlassPlace(0)), At(kitchen->dustbin.get()));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(GameManager::coinsLost, 0);
  EXPECT_EQ(IdsAt(0), std::vector<int>{K::kLimeMatchaId});
  EXPECT_TRUE(Shown(Drink(0)));
}

// --- The drag -------------------------------------------------------------------------------------

TEST_F(BubbleTeaReleaseTest, AGlassThatWouldTakeTheDraggedJuiceGrowsAndRestsAgainOffIt) {
  StartWithEverything();
  GlassWith(0);
  GlassWith(1, {K::kLimeMatchaId});
  JuiceReady(JuiceMaker::taroLavender);
  touch.DownWorld(At(Juice(JuiceMaker::taroLavender)));
  touch.DragToWorld(At(GlassPlace(0)));
  EXPECT_FLOAT_EQ(GlassPlace(0)->transform()->localScale().x, 1.125f);
  EXPECT_EQ(kitchen->scaledPlatformPlate.get(), GlassPlace(0)->transform());
  touch.DragToWorld(At(GlassPlace(1)));  // it has its juice
  EXPECT_FLOAT_EQ(GlassPlace(0)->transform()->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(GlassPlace(1)->transform()->localScale().x, 1.0f);
  touch.DragToWorld(At(kitchen->dustbin.get()));
  EXPECT_TRUE(Shown(Part(kitchen->dustbin.get(), "open")));
  touch.DragToWorld(kNowhere);
  touch.Up();
  EXPECT_FALSE(Shown(Part(kitchen->dustbin.get(), "open")));
}

// --- The steamer, the time, taps ------------------------------------------------------------------

TEST_F(BubbleTeaReleaseTest, LettingGoOfTheSteamerStopsItAndLosesThePartSteamedPortion) {
  StartWithEverything();
  touch.DownWorld(At(steamer->bobaSteamer.get()));
  RunGameSeconds(1.0f);
  EXPECT_GT(BobaSteamer::bobaSteamerTimer, 0.0f);
  touch.Up();
  EXPECT_FALSE(K::istapOnBobaSteamer);
  EXPECT_FLOAT_EQ(BobaSteamer::bobaSteamerTimer, 0.0f);
  RunGameSeconds(3.0f);
  EXPECT_FALSE(Shown(Portion(0)));
  EXPECT_TRUE(Shown(steamer->bobaSteamerSwitchOFF));
}

TEST_F(BubbleTeaReleaseTest, OnceTheTimeIsUpAnyDropFliesHomeAndAHeldSteamerStillStops) {
  StartWithEverything();
  GlassWith(0);
  JuiceReady(JuiceMaker::lime_Matcha);
  touch.DownWorld(At(Juice(JuiceMaker::lime_Matcha)));
  touch.DragToWorld(At(GlassPlace(0)));
  auto* session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  session->timeRemaining = 0;
  touch.Up();
  engine::Ref<engine::GameObject> held = kitchen->selectedObject;
  ASSERT_TRUE(held);
  Step(60);
  EXPECT_NEAR(At(held.get()).x, At(Juice(JuiceMaker::lime_Matcha)).x, 0.5f) << "flown home";
  EXPECT_TRUE(IdsAt(0).empty());

  // Left running, the steamer would steam and sound on after the level.
  session->timeRemaining = 10;
  kitchen->ResetProgress();
  GameManager::canGoInside = true;
  touch.DownWorld(At(steamer->bobaSteamer.get()));
  ASSERT_TRUE(K::istapOnBobaSteamer);
  session->timeRemaining = 0;
  touch.Up();
  EXPECT_FALSE(K::istapOnBobaSteamer);
  EXPECT_FALSE(InvokePending(steamer, "StartBobaSteamer"));
}

TEST_F(BubbleTeaReleaseTest, ATappedJuiceIsBackInItsMakerAtOnce) {
  StartWithEverything();
  JuiceReady(JuiceMaker::mangoAndPassionFruit);
  TapAt(At(Juice(JuiceMaker::mangoAndPassionFruit)));
  Step();
  EXPECT_EQ(Held(), nullptr);
  EXPECT_TRUE(RendererOn(Juice(JuiceMaker::mangoAndPassionFruit)));
  EXPECT_EQ(kitchen->ingredientobject.get(), nullptr);
}

// --- Arrivals -------------------------------------------------------------------------------------

TEST_F(BubbleTeaReleaseTest, ADrinkBackOnItsPlaceShowsAgainWithThePutDownSound) {
  StartWithEverything();
  GlassWith(0, {K::kLimeMatchaId});
  kitchen->glassShadow[0]->SetActive(true);
  DragDrop(At(GlassPlace(0)), kNowhere);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(Shown(Drink(0)));
  EXPECT_TRUE(RendererOn(GlassPlace(0)));
  EXPECT_TRUE(Shown(kitchen->glassShadow[0]));
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_EQ(sound.Count(SoundState::SFX_PLATE_PUT_DOWN), 1);
  EXPECT_TRUE(kitchen->wrongDelivery);
  EXPECT_FALSE(kitchen->playPlatePutDownSound);
}

// The cookies are taken from the front as the stock goes down; a cookie back
// from its flight shows its own slot's shadow, counted on the tray it came
// from, whatever the tray's size.
TEST_F(BubbleTeaReleaseTest, ACookieBackOnItsTrayShowsTheShadowOfItsOwnSlot) {
  StartWithEverything();
  Global::set_BubbleTeaFortuneCookiesCount(2);
  touch.DownWorld(At(tray->gameObject()));
  ASSERT_EQ(kitchen->itemSelected.get(), Cookie(1));
  EXPECT_FALSE(Shown(CookieShadow(1)));
  EXPECT_TRUE(Shown(CookieShadow(2)));
  touch.DragToWorld(kNowhere);
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(Shown(CookieShadow(1)));
  EXPECT_TRUE(Shown(CookieShadow(2))) << "the next cookie keeps the shadow the taking found";
  EXPECT_TRUE(RendererOn(Cookie(1)));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_SELECT_APPETIZER));

  // A tap gives it back at once, by the same rule.
  TapAt(At(tray->gameObject()));
  EXPECT_TRUE(Shown(CookieShadow(1)));
  EXPECT_TRUE(Shown(CookieShadow(2)));
  EXPECT_TRUE(RendererOn(Cookie(1)));
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
}

TEST_F(BubbleTeaReleaseTest, AFlightWhoseItemWentOnTheWayEndsQuietly) {
  StartWithEverything();
  GlassWith(0, {K::kLimeMatchaId});
  DragDrop(At(GlassPlace(0)), At(Piece(kitchen->cupChunk)) + engine::Vector3{0, -3.0f, 0});
  ASSERT_NE(Held(), nullptr);
  sound.Clear();
  kitchen->wrongDelivery = false;
  // The level is left while the drink flies home.
  kitchen->ResetProgress();
  RunGameSeconds(1.0f);
  EXPECT_EQ(Held(), nullptr);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_PLATE_PUT_DOWN));
  EXPECT_FALSE(kitchen->wrongDelivery) << "the arrival did not run";
}

TEST_F(BubbleTeaReleaseTest, AFlightWhoseSourceWentOnTheWayStillLandsTheCopy) {
  StartWithEverything();
  touch.DownWorld(At(Piece(kitchen->cupChunk)));
  touch.DragToWorld(kNowhere);
  touch.Up();
  ASSERT_NE(Held(), nullptr);
  engine::Destroy(Piece(kitchen->cupChunk));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_FALSE(kitchen->isItemSelected);
}

// Caught on its way home and let go over a glass: the juice goes into the
// glass once, its maker is freed, and no second juice shows in the maker.
TEST_F(BubbleTeaReleaseTest, AJuiceCaughtOnItsWayAndLetGoOverAGlassIsUsedNotDoubled) {
  StartWithEverything();
  GlassWith(0);
  JuiceReady(JuiceMaker::lime_Matcha);
  touch.DownWorld(At(Juice(JuiceMaker::lime_Matcha)));
  ASSERT_NE(Held(), nullptr);
  Held()->transform()->set_position(At(GlassPlace(0)));
  kitchen->moved = true;
  kitchen->OnMouseUpCustom1();
  EXPECT_EQ(Held(), nullptr);
  EXPECT_TRUE(Holds(IdsAt(0), K::kLimeMatchaId));
  EXPECT_TRUE(DrinkRecord(0)->isjuicefilled);
  EXPECT_FALSE(RendererOn(Juice(JuiceMaker::lime_Matcha)));
  EXPECT_TRUE(makers->isjuiceMakersReady[JuiceMaker::lime_Matcha]);

  // Over a glass that refuses it, it is back in its maker.
  JuiceReady(JuiceMaker::taroLavender);
  touch.Up();
  touch.DownWorld(At(Juice(JuiceMaker::taroLavender)));
  ASSERT_NE(Held(), nullptr);
  Held()->transform()->set_position(At(GlassPlace(0)));
  kitchen->moved = true;
  kitchen->OnMouseUpCustom1();
  EXPECT_EQ(Held(), nullptr);
  EXPECT_EQ(IdsAt(0), std::vector<int>{K::kLimeMatchaId});
  EXPECT_TRUE(RendererOn(Juice(JuiceMaker::taroLavender)));
  EXPECT_FALSE(makers->isjuiceMakersReady[JuiceMaker::taroLavender]);
  touch.Up();
}

}  // namespace
}  // namespace bubbleteatest
