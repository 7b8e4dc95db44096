// The item-unlock badges of the normal track: on which level buttons each
// street's badges hang for a new player, when one disappears (its level is
// the next one to play, or the street's special item is unlocked), the
// auto-cooker callout, the finishing touches of streets 9 and 10, and the
// pictures taken from the street's downloaded art.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "LevelMapTestSupport.h"
#include "content/bundles/Game.h"
#include "progression/levelmap/ItemUnlockBadges.h"
#include "progression/levelmap/LevelMapRules.h"

namespace levelmap_test {
namespace {

// Enough for the longest list in Streets(): street 10 has twelve levels and fills every slot.
constexpr int kSlots = 12;

// Adds the badge slots to the level map scene of LevelMapTest. Tests either enter a street, which
// draws the whole map, or call Redraw to run the badge step alone after changing stars or unlock
// flags.
class ItemUnlockBadgesTest : public LevelMapTest {
 protected:
  void SetUp() override {
    LevelMapTest::SetUp();
    // The art dictionaries are static. An entry left by another test would replace a picture here,
    // so they are emptied on both sides of a test.
    for (auto& dict : Game::spriteDict) dict.clear();
  }
  void TearDown() override {
    for (auto& dict : Game::spriteDict) dict.clear();
    LevelMapTest::TearDown();
  }

  // The map with twelve badge slots parked under the screen, as the scene holds them.
  void BuildWithBadges() {
    Build();
    map->autoCookerCallOutImg = engine::Sprites::Get("AutoCookerCallout");
    for (int k = 0; k < kSlots; ++k) {
      GameObject* root = Child("ItemUnlock_" + std::to_string(k), screen);
      root->AddComponent<ui::Image>()->set_sprite(engine::Sprites::Get("Callout"));
      // Slots start hidden, so a visible badge was shown by the code under test.
      root->SetActive(false);
      GameObject* picture = Child("Item", root);
      // The four lists are parallel: index k in each of them, and in roots, means the same slot,
      // so they have to be filled together and in the same order.
      map->itemUnlockDetails.itemUnlockParent.emplace_back(root);
      map->itemUnlockDetails.itemUnlockImage.emplace_back(picture->AddComponent<ui::Image>());
      // The picture held for the slot is separate from what the Image shows. The Image gets no
      // sprite here, so one that appears later came from a redraw.
      map->itemUnlockDetails.itemSprites.push_back(engine::Sprites::Get("Item" + std::to_string(k)));
      map->itemUnlockDetails.itemSpritesName.push_back("ItemArt" + std::to_string(k));
      roots.push_back(root);
    }
  }
  // Stars on the street's first levels (their count given), none beyond.
  static void FinishFirst(int street, int levels) {
    // Stars lie in one flat array with forty entries to a street, so level 1 of street 2 is entry
    // 80. All forty are written, which lets a test move the player back as well as forward.
    for (int k = 0; k < 40; ++k) Global::starsAchievedPerLevel[street * 40 + k] = k < levels ? 2 : 0;
  }
  void Redraw(int street) { map->SetItemUnlockUI(street); }
  // The map of the street with every level place of the row shown (the
  // tests' level data holds the first street's levels only) and drawn again.
  void EnterStreet(int street) {
    // The places are activated after the entry, since entering decides for itself which ones show.
    // The map is then drawn again so that the badges are placed with every button available.
    Enter(street);
    for (const PlaceObjects& p : places) p.place->SetActive(true);
    map->CheckLevelProgression();
  }
  // A new engine and scene for the next case of a table.
  void Fresh() {
    // Runs the fixture's own teardown and setup in the middle of a test. The pointers in places
    // and roots belong to the old scene and must be dropped, or index 0 would still name a
    // destroyed object after the next build.
    TearDown();
    SetUp();
    places.clear();
    roots.clear();
  }

  // A badge is hung by making it a child of the level's button. Levels count from 1 and places
  // from 0, so level 4 is looked up in places[3]. The badge's own active flag is tested, not that
  // of its parents.
  bool BadgeOn(int slot, int level) const {
    engine::Transform* parent = roots[slot]->transform()->parent();
    return ShownSelf(roots[slot]) && parent && parent->gameObject() == places[level - 1].button;
  }
  // Names the sprite on the slot's root, which is the callout behind the item. The item's picture
  // is on the child and is read through Picture.
  std::string Callout(int slot) const {
    const engine::SpritePtr& s = roots[slot]->GetComponent<ui::Image>()->sprite();
    return s ? s->name() : "";
  }
  ui::Image* Picture(int slot) const { return map->itemUnlockDetails.itemUnlockImage[slot].get(); }

  std::vector<GameObject*> roots;
};

// The expected badges of one street: levels[k] is the level whose button carries slot k. A slot of
// -1 means the street has no such badge, and an empty unlockSpecial means it has no special item
// to unlock.
struct StreetCase {
  int street;
  std::vector<int> levels;
  int autoCookerSlot;
  int specialSlot;
  std::function<void()> unlockSpecial;
};

// The table is built on the first call and kept for the run, so the returned reference stays
// valid. In street 13 the auto-cooker and the special item share slot 8.
const std::vector<StreetCase>& Streets() {
  static const std::vector<StreetCase> cases = {
      {0, {4, 8, 11, 12, 18, 22}, 4, 5, [] { Global::set_IsSpecialItem_2_Unlocked(1); }},
      {1, {5, 9, 13, 15, 20, 23}, -1, 3, [] { Global::set_ChocolateTruffleUnlocked(1); }},
      {2, {6, 9, 16, 22, 23, 25}, 3, 5, [] { Global::set_ChurrosUnlocked(1); }},
      {3, {4, 7, 12, 18, 24, 25, 29}, -1, 5, [] { Global::set_DonutUnlocked(1); }},
      {4, {4, 7, 11, 16, 21, 37}, -1, 5, [] { Global::set_CookiesUnlocked(1); }},
      {5, {5, 8, 18, 26, 31, 34}, 4, 5, [] { Global::set_AsianPuddingUnlocked(1); }},
      {6, {3, 5, 7, 9, 11, 15, 17, 20, 22, 27, 30}, -1, 10, [] { Global::set_BBQKeyLimePieUnlock(1); }},
      {7, {4, 6, 16, 26, 28, 30}, -1, 5, [] { Global::set_BreakfastDanishPastryUnlock(1); }},
      {8, {3, 5, 7, 10, 15, 18, 22, 25, 34}, -1, 8, [] { Global::set_CupCakeUnlocked(1); }},
      {9, {3, 5, 7, 12, 17, 20, 23, 27, 28, 35}, 8, 9, [] { Global::set_CakePopUnlock(1); }},
      {10, {3, 5, 7, 10, 13, 15, 18, 20, 23, 27, 28, 30}, 10, 11, [] { Global::set_BubbleTeaFortuneCookiesUnlock(1); }},
      {11, {3, 6, 8, 9, 13, 18}, -1, 5, [] { Global::set_FishAndChipsCherryTratUnlock(1); }},
      {12, {3, 5, 7, 12, 19, 25, 28, 30}, -1, 7, [] { Global::set_AlpineBlackForestCakeUnlocked(1); }},
      {13, {3, 7, 10, 13, 17, 20, 24, 28, 30}, 8, 8, [] { Global::set_isAutoCookerUnlockedForTapas(true); }},
      {14, {6, 9, 12, 15, 16, 18}, 4, 5, [] { Global::set_TessaractChurrosUnlocked(1); }},
      {15, {3, 5, 9, 11, 15, 18, 20, 27, 30}, 5, 8, [] { Global::set_RamenMochiUnlock(1); }},
      {16, {3, 7, 10, 14, 18, 22, 27}, -1, 6, [] { Global::set_TacoFlanUnlocked(1); }},
      {17, {5, 9, 13, 15, 23}, -1, -1, nullptr},
      {18, {3, 6, 8, 9, 13, 18}, -1, -1, nullptr},
      {19, {3, 5, 7, 10, 15, 18, 22, 25, 34}, -1, -1, nullptr},
      {20, {3, 6, 8, 9, 13, 18}, -1, -1, nullptr},
  };
  return cases;
}

TEST_F(ItemUnlockBadgesTest, EachStreetHangsItsBadgesOnItsOwnLevelsAndDropsThemAsThePlayerComesNear) {
  for (const StreetCase& c : Streets()) {
    SCOPED_TRACE("street " + std::to_string(c.street));
    // Stars, unlock flags and badge parents all carry over from street to street, so each one gets
    // a new scene.
    Fresh();
    BuildWithBadges();
    EnterStreet(c.street);
    // A new player: every badge shows on the button of its item's level.
    for (int k = 0; k < static_cast<int>(c.levels.size()); ++k)
      EXPECT_TRUE(BadgeOn(k, c.levels[k])) << "slot " << k << " on level " << c.levels[k];
    // For street 0, with six levels, these are slots 6 to 11.
    for (int k = static_cast<int>(c.levels.size()); k < kSlots; ++k)
      EXPECT_FALSE(ShownSelf(roots[k])) << "slot " << k << " lies beyond the street's list";
    for (int k = 0; k < kSlots; ++k)
      EXPECT_EQ(Callout(k), k == c.autoCookerSlot ? "AutoCookerCallout" : "Callout") << "slot " << k;

    // The first item's level is the next to play: its badge goes, the second stays.
    FinishFirst(c.street, c.levels[0] - 1);
    // For street 0 this follows three finished levels, so level 4 is next: slot 0 goes, and slot 1
    // stays on level 8.
    Redraw(c.street);
    EXPECT_FALSE(ShownSelf(roots[0]));
    EXPECT_TRUE(BadgeOn(1, c.levels[1]));

    // Streets 17 to 20 have no special item, so their case ends here.
    if (!c.unlockSpecial) continue;
    c.unlockSpecial();
    Redraw(c.street);
    EXPECT_FALSE(ShownSelf(roots[c.specialSlot])) << "the unlocked special item's badge goes, however far its level";
    // Starts at 1 because slot 0 has already gone with its level. Every other badge must survive
    // the unlock.
    for (int k = 1; k < static_cast<int>(c.levels.size()); ++k)
      if (k != c.specialSlot) {
        EXPECT_TRUE(BadgeOn(k, c.levels[k])) << "slot " << k;
      }
  }
}

TEST_F(ItemUnlockBadgesTest, FinishedLevelsAreCountedByTheirStarsNotByTheirOrder) {
  struct Case {
    const char* what;
    int street;
    std::vector<int> stars;
    int finished;
  };
  // An entry counts as finished only from 1 to 3 stars. In the last row 4 and -1 are passed over,
  // so 3 and 1 make two finished levels. In the third row the gap at level 3 doesn't stop the
  // count, which reaches 4.
  const std::vector<Case> cases = {
      {"nothing won", 0, {}, 0},
      {"three won", 0, {3, 1, 2}, 3},
      {"levels 1 to 5 but level 3", 0, {3, 3, 0, 2, 1}, 4},
      {"an out-of-range star entry is not a finished level", 0, {3, 4, -1, 1}, 2},
  };
  for (const Case& c : cases) {
    // Clears the stars of the case before, as a shorter row writes only its own entries.
    Global::ResetForTests();
    Global::cityID = c.street;
    for (int k = 0; k < static_cast<int>(c.stars.size()); ++k) Global::starsAchievedPerLevel[k] = c.stars[k];
    EXPECT_EQ(levelmap::FinishedLevelsForBadges(), c.finished) << c.what;
  }

  // The space street counts its thirty levels only.
  Global::ResetForTests();
  Global::cityID = levelmap::kSpaceStreet;
  // All forty entries get a star, so a result of 30 can come only from the street's own limit.
  for (int k = 0; k < 40; ++k) Global::starsAchievedPerLevel[levelmap::kSpaceStreet * 40 + k] = 1;
  EXPECT_EQ(levelmap::FinishedLevelsForBadges(), 30);
}

TEST_F(ItemUnlockBadgesTest, TheBadgeOfTheLevelAfterTheNextStaysUntilItsLevelIsNext) {
  BuildWithBadges();
  EnterStreet(0);
  FinishFirst(0, 3);  // level 4 is next
  Redraw(0);
  EXPECT_FALSE(ShownSelf(roots[0]));
  for (int k = 1; k < 6; ++k) EXPECT_TRUE(ShownSelf(roots[k])) << "slot " << k;
  // Taking a star away brings the badge back, so a redraw must work from the present stars and not
  // remember which badges it has dropped.
  FinishFirst(0, 2);  // level 3 is next: level 4's badge is back
  Redraw(0);
  EXPECT_TRUE(BadgeOn(0, 4));
  // The position is local to the button the badge now hangs on: 40 across and 50 up is the general
  // place, which streets 9 and 10 override for some slots.
  const engine::Vector3 at = roots[0]->transform()->localPosition();
  EXPECT_FLOAT_EQ(at.x, 40);
  EXPECT_FLOAT_EQ(at.y, 50);
  EXPECT_TRUE(Picture(0)->preserveAspect());
  EXPECT_EQ(Picture(0)->sprite()->name(), "Item0");
}

TEST_F(ItemUnlockBadgesTest, AStreetWithoutAListHidesTheFirstSixBadges) {
  BuildWithBadges();
  // Every slot is shown first, so a hidden one was hidden by the redraw and a visible one was left
  // alone.
  for (int k = 0; k < kSlots; ++k) roots[k]->SetActive(true);
  // Street 21 is the first number after those in Streets().
  EnterStreet(21);
  for (int k = 0; k < 6; ++k) EXPECT_FALSE(ShownSelf(roots[k])) << "slot " << k;
  for (int k = 6; k < kSlots; ++k) EXPECT_TRUE(ShownSelf(roots[k])) << "slot " << k << " is not the list's to touch";
  for (int k = 0; k < kSlots; ++k) EXPECT_EQ(Callout(k), "Callout");
}

TEST_F(ItemUnlockBadgesTest, ALevelWithoutAButtonLeavesItsBadgeHiddenAndTheOthersHang) {
  // A row of 30 places: street 4's level-37 badge has no button.
  Build(30);
  // Drops the twelve slots' lists. Only the parents are filled again below, so drawing street 4
  // also has to cope with having no images, sprites or names.
  map->itemUnlockDetails = {};
  for (int k = 0; k < 6; ++k) {
    GameObject* root = Child("ItemUnlock_" + std::to_string(k), screen);
    // Shown at the start, so slot 5 can end up hidden only if the redraw hides it when it finds no
    // button for level 37.
    root->SetActive(true);
    map->itemUnlockDetails.itemUnlockParent.emplace_back(root);
    roots.push_back(root);
  }
  EnterStreet(4);
  EXPECT_FALSE(ShownSelf(roots[5]));
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(ShownSelf(roots[k])) << "slot " << k;
}

TEST_F(ItemUnlockBadgesTest, StreetsNineAndTenPlaceSomeBadgesOfTheirOwn) {
  BuildWithBadges();
  EnterStreet(9);
  // Slot 8 is the auto-cooker badge of street 9, and its callout gets a size of its own.
  EXPECT_EQ(ui::RectTransform::Of(roots[8])->sizeDelta(), engine::Vector2(72, 60));
  EXPECT_FLOAT_EQ(roots[5]->transform()->localPosition().x, 57);
  EXPECT_FLOAT_EQ(roots[5]->transform()->localPosition().y, 27);
  // Slot 4 is the neighbour of the moved slot 5, and shows that the shift isn't applied to the
  // whole street.
  EXPECT_FLOAT_EQ(roots[4]->transform()->localPosition().x, 40) << "the others keep the general place";

  // The same scene is used for both streets, so the map is left first to make the second entry a
  // true one.
  host->changeState(StateID::MainMenuState, false);
  EnterStreet(10);
  // In street 10 these two slots hang on levels 10 and 20.
  for (int k : {3, 7}) {
    EXPECT_FLOAT_EQ(roots[k]->transform()->localPosition().x, 55) << "slot " << k;
    EXPECT_FLOAT_EQ(roots[k]->transform()->localPosition().y, 25) << "slot " << k;
  }
}

TEST_F(ItemUnlockBadgesTest, TheStreetsDownloadedArtReplacesAPictureItHasAndLeavesTheRest) {
  BuildWithBadges();
  // The art is found by the slot's name in the dictionary of the street. It has to be there before
  // the entry, which is when the pictures are chosen.
  Game::spriteDict[7]["ItemArt2"] = engine::Sprites::Get("Downloaded2");
  EnterStreet(7);
  EXPECT_EQ(Picture(2)->sprite()->name(), "Downloaded2");
  EXPECT_EQ(Picture(1)->sprite()->name(), "Item1") << "a name the art lacks keeps the scene's picture";
}

TEST_F(ItemUnlockBadgesTest, EachStreetFitsItsPicturesIntoTheirCallouts) {
  // What one slot's picture should look like: its local scale, and its turn as Euler angles in
  // degrees.
  struct Fit {
    int street;
    int slot;
    engine::Vector3 scale;
    engine::Vector3 turn;
  };
  // A sample of the different fits: a stretch, a squeeze, a plain tilt, a turn on all three axes,
  // an even enlargement, and a mirrored picture, which is what the negative x scale of street 13
  // gives.
  const std::vector<Fit> fits = {
      {0, 0, {1, 1.4f, 1}, {0, 0, 0}},
      {3, 6, {1, 0.7f, 1}, {0, 0, 0}},
      {4, 0, {1, 1, 1}, {0, 0, -26}},
      {9, 5, {1, 1, 1}, {0, 0, -45}},
      {9, 3, {1, 1, 1}, {0, 0, -17}},
      {11, 3, {1, 1, 1}, {26, -15, -1}},
      {12, 2, {1.26f, 1.26f, 1.26f}, {0, 0, 10}},
      {13, 8, {-1.12f, 1.15f, 1}, {20, -38, -1.2f}},
  };
  for (const Fit& f : fits) {
    SCOPED_TRACE("street " + std::to_string(f.street) + " slot " + std::to_string(f.slot));
    Fresh();
    BuildWithBadges();
    // Streets 2 to 5 fit a picture only when the street's art has it.
    Game::spriteDict[f.street]["ItemArt" + std::to_string(f.slot)] = engine::Sprites::Get("Art");
    EnterStreet(f.street);
    engine::Transform* t = Picture(f.slot)->transform();
    EXPECT_NEAR(t->localScale().x, f.scale.x, 1e-4);
    EXPECT_NEAR(t->localScale().y, f.scale.y, 1e-4);
    EXPECT_NEAR(t->localScale().z, f.scale.z, 1e-4);
    // The angle between the two rotations is compared, not their Euler numbers, because one turn
    // can be written in several ways: -26 and 334 degrees about z are the same.
    EXPECT_NEAR(engine::Quaternion::Angle(t->localRotation(), engine::Quaternion::Euler(f.turn)), 0, 0.05);
  }
}

// Every slot's picture as each street leaves it when its art has the even
// slots' pictures only: the slots whose scale, turn or picture is not the
// scene's, street by street (a street not named leaves all twelve alone).
TEST_F(ItemUnlockBadgesTest, EveryStreetLeavesEachSlotsPictureAsItAlwaysHas) {
  // The picture shown and the picture held are kept apart because most streets change only the
  // held one in this test.
  struct Slot {
    int slot;
    engine::Vector3 scale;
    engine::Vector3 turn;
    std::string picture;  // the badge's own picture
    std::string held;     // the picture kept for the slot
  };
  // Angles are written from 0 to 360, so 334 here is the -26 of the fitting test. Art in held
  // marks a picture taken from the street's dictionary, and Held one that stayed. Street 0 keeps
  // Held0 although its art has that slot, and street 6 is the only one that puts the held pictures
  // on the badges.
  const std::map<int, std::vector<Slot>> recorded = {
      {0, {{0, {1, 1.4f, 1}, {0, 0, 0}, "", "Held0"}}},
      {2,
       {{0, {1, 1, 1}, {0, 0, 0}, "", "Art0"},
        {2, {1, 1, 1}, {0, 0, 0}, "", "Art2"},
        {4, {1, 1, 1}, {0, 0, 0}, "", "Art4"},
        {6, {1, 1, 1}, {0, 0, 0}, "", "Art6"},
        {8, {1, 1, 1}, {0, 0, 0}, "", "Art8"},
        {10, {1, 1, 1}, {0, 0, 0}, "", "Art10"}}},
      {3,
       {{0, {1, 1.4f, 1}, {0, 0, 0}, "", "Art0"},
        {2, {1, 1, 1}, {0, 0, 0}, "", "Art2"},
        {4, {1, 1, 1}, {0, 0, 0}, "", "Art4"},
        {6, {1, 0.7f, 1}, {0, 0, 0}, "", "Art6"},
        {8, {1, 1, 1}, {0, 0, 0}, "", "Art8"},
        {10, {1, 1, 1}, {0, 0, 0}, "", "Art10"}}},
      {4,
       {{0, {1, 1, 1}, {0, 0, 334}, "", "Art0"},
        {2, {1, 1, 1}, {0, 0, 0}, "", "Art2"},
        {4, {1, 1, 1}, {0, 0, 0}, "", "Art4"},
        {6, {1, 1, 1}, {0, 0, 0}, "", "Art6"},
        {8, {1, 1, 1}, {0, 0, 0}, "", "Art8"},
        {10, {1, 1, 1}, {0, 0, 0}, "", "Art10"}}},
      {5,
       {{0, {1, 1, 1}, {0, 0, 0}, "", "Art0"},
        {2, {1, 1, 1}, {0, 0, 0}, "", "Art2"},
        {4, {1, 1, 1}, {0, 0, 0}, "", "Art4"},
        {6, {1, 1, 1}, {0, 0, 0}, "", "Art6"},
        {8, {1, 1, 1}, {0, 0, 0}, "", "Art8"},
        {10, {1, 1, 1}, {0, 0, 0}, "", "Art10"}}},
      {6,
       {{0, {1, 1, 1}, {0, 0, 0}, "Held0", "Held0"},
        {1, {1, 1, 1}, {0, 0, 0}, "Held1", "Held1"},
        {2, {1, 1, 1}, {0, 0, 0}, "Held2", "Held2"},
        {3, {1, 1, 1}, {0, 0, 0}, "Held3", "Held3"},
        {4, {1, 1, 1}, {0, 0, 0}, "Held4", "Held4"},
        {5, {1, 0.7f, 1}, {0, 0, 0}, "Held5", "Held5"},
        {6, {1, 1, 1}, {0, 0, 0}, "Held6", "Held6"},
        {7, {1, 1, 1}, {0, 0, 0}, "Held7", "Held7"},
        {8, {1, 1, 1}, {0, 0, 0}, "Held8", "Held8"},
        {9, {1, 1, 1}, {0, 0, 0}, "Held9", "Held9"},
        {10, {1, 1, 1}, {0, 0, 0}, "Held10", "Held10"},
        {11, {1, 1, 1}, {0, 0, 0}, "Held11", "Held11"}}},
      {7,
       {{0, {1, 1, 1}, {0, 0, 0}, "", "Art0"},
        {2, {1, 1, 1}, {0, 0, 0}, "", "Art2"},
        {4, {1, 1, 1}, {0, 0, 0}, "", "Art4"},
        {6, {1, 1, 1}, {0, 0, 0}, "", "Art6"},
        {8, {1, 1, 1}, {0, 0, 0}, "", "Art8"},
        {10, {1, 1, 1}, {0, 0, 0}, "", "Art10"}}},
      {8,
       {{0, {1, 1, 1}, {0, 0, 0}, "", "Art0"},
        {2, {1, 1, 1}, {0, 0, 0}, "", "Art2"},
        {4, {1, 1, 1}, {0, 0, 0}, "", "Art4"},
        {6, {1, 1, 1}, {0, 0, 0}, "", "Art6"},
        {8, {1, 1, 1}, {0, 0, 0}, "", "Art8"},
        {10, {1, 1, 1}, {0, 0, 0}, "", "Art10"}}},
      {9,
       {{0, {1, 1, 1}, {0, 0, 343}, "", "Art0"},
        {2, {1, 1, 1}, {0, 0, 0}, "", "Art2"},
        {3, {1, 1, 1}, {0, 0, 343}, "", "Held3"},
        {4, {1, 1, 1}, {0, 0, 0}, "", "Art4"},
        {5, {1, 1, 1}, {0, 0, 315}, "", "Held5"},
        {6, {1, 1, 1}, {0, 0, 0}, "", "Art6"},
        {7, {1, 1, 1}, {0, 0, 343}, "", "Held7"},
        {8, {1, 1, 1}, {0, 0, 0}, "", "Art8"},
        {10, {1, 1, 1}, {0, 0, 0}, "", "Art10"}}},
      {10,
       {{0, {1, 1, 1}, {0, 0, 0}, "", "Art0"},
        {2, {1, 1, 1}, {0, 0, 0}, "", "Art2"},
        {4, {1, 1, 1}, {0, 0, 0}, "", "Art4"},
        {5, {1, 1, 1}, {0, 0, 330}, "", "Held5"},
        {6, {1, 1, 1}, {0, 0, 0}, "", "Art6"},
        {8, {1, 1, 1}, {0, 0, 0}, "", "Art8"},
        {10, {1, 1, 1}, {0, 353, 342.5f}, "", "Art10"}}},
      {11,
       {{0, {1, 1, 1}, {0, 0, 0}, "", "Art0"},
        {1, {1, 1, 1}, {0, 0, 352.57f}, "", "Held1"},
        {2, {1, 1, 1}, {0, 0, 12}, "", "Art2"},
        {3, {1, 1, 1}, {26, 345, 359}, "", "Held3"},
        {4, {1, 1, 1}, {0, 0, 339.5f}, "", "Art4"},
        {5, {1, 1, 1}, {0, 0, 333.39f}, "", "Held5"},
        {6, {1, 1, 1}, {0, 0, 0}, "", "Art6"},
        {8, {1, 1, 1}, {0, 0, 0}, "", "Art8"},
        {10, {1, 1, 1}, {0, 0, 0}, "", "Art10"}}},
      {12,
       {{0, {1.12f, 1.12f, 1.12f}, {0, 0, 344.974f}, "", "Art0"},
        {1, {1.08f, 1.08f, 1.08f}, {0, 0, 4.629f}, "", "Held1"},
        {2, {1.26f, 1.26f, 1.26f}, {0, 0, 10}, "", "Art2"},
        {3, {1.28f, 1.28f, 1.28f}, {0, 0, 358}, "", "Held3"},
        {4, {1.08f, 1.08f, 1.08f}, {0, 0, 355.371f}, "", "Art4"},
        {5, {1.15f, 1.15f, 1.15f}, {0, 0, 328}, "", "Held5"},
        {6, {1.15f, 1.15f, 1.15f}, {0, 0, 0}, "", "Art6"},
        {7, {1.16f, 1.16f, 1.16f}, {0, 0, 0}, "", "Held7"},
        {8, {1, 1, 1}, {0, 0, 0}, "", "Art8"},
        {10, {1, 1, 1}, {0, 0, 0}, "", "Art10"}}},
      {13,
       {{0, {1, 1, 1}, {0, 0, 0}, "", "Art0"},
        {1, {1.1f, 1.1f, 1.1f}, {0, 0, 346}, "", "Held1"},
        {2, {1.2f, 1.2f, 1.2f}, {0, 0, 0}, "", "Art2"},
        {3, {1.4f, 1.4f, 1.4f}, {0, 0, 347}, "", "Held3"},
        {4, {1.12f, 1.12f, 1.12f}, {0, 0, 347}, "", "Art4"},
        {5, {1.18f, 1.18f, 1.18f}, {0, 0, 0}, "", "Held5"},
        {6, {0.92f, 0.92f, 0.92f}, {0, 0, 0}, "", "Art6"},
        {7, {1.15f, 1.15f, 1.15f}, {0, 0, 0}, "", "Held7"},
        {8, {-1.12f, 1.15f, 1}, {20, 322, 358.8f}, "", "Art8"},
        {10, {1, 1, 1}, {0, 0, 0}, "", "Art10"}}},
      {14,
       {{0, {1, 1, 1}, {0, 0, 0}, "", "Art0"},
        {2, {1, 1, 1}, {0, 0, 0}, "", "Art2"},
        {4, {1, 1, 1}, {0, 0, 0}, "", "Art4"},
        {6, {1, 1, 1}, {0, 0, 0}, "", "Art6"},
        {8, {1, 1, 1}, {0, 0, 0}, "", "Art8"},
        {10, {1, 1, 1}, {0, 0, 0}, "", "Art10"}}},
      {15,
       {{0, {1, 1, 1}, {0, 0, 0}, "", "Art0"},
        {2, {1, 1, 1}, {0, 0, 0}, "", "Art2"},
        {4, {1, 1, 1}, {0, 0, 0}, "", "Art4"},
        {6, {1, 1, 1}, {0, 0, 0}, "", "Art6"},
        {8, {1, 1, 1}, {0, 0, 0}, "", "Art8"},
        {10, {1, 1, 1}, {0, 0, 0}, "", "Art10"}}},
      {16,
       {{0, {1, 1, 1}, {0, 0, 0}, "", "Art0"},
        {2, {1, 1, 1}, {0, 0, 0}, "", "Art2"},
        {4, {1, 1, 1}, {0, 0, 0}, "", "Art4"},
        {6, {1, 1, 1}, {0, 0, 0}, "", "Art6"},
        {8, {1, 1, 1}, {0, 0, 0}, "", "Art8"},
        {10, {1, 1, 1}, {0, 0, 0}, "", "Art10"}}},
      {17,
       {{0, {1, 1, 1}, {0, 0, 0}, "", "Art0"},
        {2, {1, 1, 1}, {0, 0, 0}, "", "Art2"},
        {4, {1, 1, 1}, {0, 0, 0}, "", "Art4"},
        {6, {1, 1, 1}, {0, 0, 0}, "", "Art6"},
        {8, {1, 1, 1}, {0, 0, 0}, "", "Art8"},
        {10, {1, 1, 1}, {0, 0, 0}, "", "Art10"}}},
      {18,
       {{0, {1, 1, 1}, {0, 0, 0}, "", "Art0"},
        {2, {1, 1, 1}, {0, 0, 0}, "", "Art2"},
        {4, {1, 1, 1}, {0, 0, 0}, "", "Art4"},
        {6, {1, 1, 1}, {0, 0, 0}, "", "Art6"},
        {8, {1, 1, 1}, {0, 0, 0}, "", "Art8"},
        {10, {1, 1, 1}, {0, 0, 0}, "", "Art10"}}},
      {19,
       {{0, {1, 1, 1}, {0, 0, 0}, "", "Art0"},
        {2, {1, 1, 1}, {0, 0, 0}, "", "Art2"},
        {4, {1, 1, 1}, {0, 0, 0}, "", "Art4"},
        {6, {1, 1, 1}, {0, 0, 0}, "", "Art6"},
        {8, {1, 1, 1}, {0, 0, 0}, "", "Art8"},
        {10, {1, 1, 1}, {0, 0, 0}, "", "Art10"}}},
      {20,
       {{0, {1, 1, 1}, {0, 0, 0}, "", "Art0"},
        {2, {1, 1, 1}, {0, 0, 0}, "", "Art2"},
        {4, {1, 1, 1}, {0, 0, 0}, "", "Art4"},
        {6, {1, 1, 1}, {0, 0, 0}, "", "Art6"},
        {8, {1, 1, 1}, {0, 0, 0}, "", "Art8"},
        {10, {1, 1, 1}, {0, 0, 0}, "", "Art10"}}},
  };
  // Streets 1 and 24 are run without having a row, which checks that they leave all twelve
  // pictures alone.
  for (int street : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 24}) {
    SCOPED_TRACE("street " + std::to_string(street));
    Fresh();
    BuildWithBadges();
    // The size test keeps a street number beyond the dictionaries from indexing past their end.
    // Stepping by two gives art to slots 0, 2, 4 and so on, so each street shows both what it does
    // with art and what it does without.
    for (int k = 0; k < kSlots && street < static_cast<int>(Game::spriteDict.size()); k += 2)
      Game::spriteDict[street]["ItemArt" + std::to_string(k)] = engine::Sprites::Get("Art" + std::to_string(k));
    // A slot's picture as it was before this street's turn; street 6 shows these.
    for (int k = 0; k < kSlots; ++k)
      map->itemUnlockDetails.itemSprites[k] = engine::Sprites::Get("Held" + std::to_string(k));
    // The street is set by hand because the map is never entered. Only the badge step runs, so the
    // pictures that a full entry would put on the badges stay empty, except in street 6.
    Global::cityID = street;
    Redraw(street);
    std::vector<Slot> expected;
    if (auto it = recorded.find(street); it != recorded.end()) expected = it->second;
    for (int k = 0; k < kSlots; ++k) {
      SCOPED_TRACE("slot " + std::to_string(k));
      engine::Transform* t = Picture(k)->transform();
      const engine::SpritePtr& shown = Picture(k)->sprite();
      const std::string picture = shown ? shown->name() : "";
      // A null sprite is read as an empty name, so a picture lost from the list fails the
      // comparison and doesn't crash the test.
      const std::string held =
          map->itemUnlockDetails.itemSprites[k] ? map->itemUnlockDetails.itemSprites[k]->name() : "";
      // Starts from an untouched slot: scale one, no turn, nothing shown and its own Held picture.
      // A recorded row replaces all of it. For street 9, slot 3 takes the recorded turn of 343
      // degrees, while slot 1 has no row and keeps these values.
      Slot want{k, {1, 1, 1}, {0, 0, 0}, "", "Held" + std::to_string(k)};
      for (const Slot& e : expected)
        if (e.slot == k) want = e;
      EXPECT_NEAR(t->localScale().x, want.scale.x, 1e-4);
      EXPECT_NEAR(t->localScale().y, want.scale.y, 1e-4);
      EXPECT_NEAR(t->localScale().z, want.scale.z, 1e-4);
      EXPECT_NEAR(engine::Quaternion::Angle(t->localRotation(), engine::Quaternion::Euler(want.turn)), 0, 0.05);
      EXPECT_EQ(picture, want.picture);
      EXPECT_EQ(held, want.held);
    }
  }
}

TEST_F(ItemUnlockBadgesTest, StreetTensResetToScaleOneUndoesItsLastPicturesEnlargement) {
  BuildWithBadges();
  EnterStreet(10);
  // Slot 10 hangs on level 27 and is the last picture that street 10 turns.
  engine::Transform* last = Picture(10)->transform();
  EXPECT_NEAR(last->localScale().x, 1, 1e-4);
  // The scale goes back to one but the rotation must not. These angles equal the 353 and 342.5
  // recorded for this slot in the table above, here reached through a full entry and without any
  // art.
  EXPECT_NEAR(engine::Quaternion::Angle(last->localRotation(), engine::Quaternion::Euler(0, -7, -17.5f)), 0, 0.05)
      << "it keeps its turn";
}

}  // namespace
}  // namespace levelmap_test
