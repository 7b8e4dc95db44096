// The item-unlock badges: the unlock table per street, the count of finished
// levels they are measured against, the street's picture preparation, and
// hanging the badges on the normal track's level buttons.

#include "progression/levelmap/ItemUnlockBadges.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "content/bundles/Game.h"
#include "engine/ui/RectTransform.h"
#include "progression/levelmap/LevelMapRules.h"
#include "progression/levelmap/LevelSelection.h"
#include "state/global/Global.h"

using engine::GameObject;
using engine::Vector3;

namespace levelmap {

namespace {

// Places or hides each unlock badge in a street's row and dresses its picture. SetItemUnlockUI
// drives it: it counts finished levels, fetches the street's row, lets BadgePictures adjust
// pictures and fill itemSprites, then walks the row's slots and applies ItemBadgeShows. Placements
// for single streets come after that walk because it gives every shown badge the same spot, and
// SetUnlockImagePosition runs last. The row and the fits follow the cityID argument, while the
// finished count and the art follow Global::cityID. The small functions here give the saved
// unlocks one int() signature so that table rows can point at them.
int SpecialItem2() { return Global::IsSpecialItem_2_Unlocked(); }
int ChocolateTruffle() { return Global::ChocolateTruffleUnlocked(); }
int Churros() { return Global::ChurrosUnlocked(); }
int Donut() { return Global::DonutUnlocked(); }
int Cookies() { return Global::CookiesUnlocked(); }
int AsianPudding() { return Global::AsianPuddingUnlocked(); }
int KeyLimePie() { return Global::BBQKeyLimePieUnlock(); }
int DanishPastry() { return Global::BreakfastDanishPastryUnlock(); }
int CupCake() { return Global::CupCakeUnlocked(); }
int CakePop() { return Global::CakePopUnlock(); }
int FortuneCookies() { return Global::BubbleTeaFortuneCookiesUnlock(); }
int CherryTart() { return Global::FishAndChipsCherryTratUnlock(); }
int BlackForestCake() { return Global::AlpineBlackForestCakeUnlocked(); }
// The bool becomes 1 or 0 because a row's function pointer returns int.
int TapasAutoCooker() { return Global::isAutoCookerUnlockedForTapas() ? 1 : 0; }
int TessaractChurros() { return Global::TessaractChurrosUnlocked(); }
int RamenMochi() { return Global::RamenMochiUnlock(); }
int TacoFlan() { return Global::TacoFlanUnlocked(); }

// The index is the street id, so inserting or reordering rows shifts every later street. Slot
// numbers count from 0 while levels count from 1: in row 0, slot 4 (level 18) wears the
// auto-cooker callout and slot 5 (level 22) goes away once SpecialItem2 returns non-zero. Rows
// that give only levels keep -1, -1 and null.
const std::vector<ItemUnlockRow>& Table() {
  static const std::vector<ItemUnlockRow> rows = {
      {{4, 8, 11, 12, 18, 22}, 4, 5, SpecialItem2},
      {{5, 9, 13, 15, 20, 23}, -1, 3, ChocolateTruffle},
      {{6, 9, 16, 22, 23, 25}, 3, 5, Churros},
      {{4, 7, 12, 18, 24, 25, 29}, -1, 5, Donut},
      {{4, 7, 11, 16, 21, 37}, -1, 5, Cookies},
      {{5, 8, 18, 26, 31, 34}, 4, 5, AsianPudding},
      {{3, 5, 7, 9, 11, 15, 17, 20, 22, 27, 30}, -1, 10, KeyLimePie},
      {{4, 6, 16, 26, 28, 30}, -1, 5, DanishPastry},
      {{3, 5, 7, 10, 15, 18, 22, 25, 34}, -1, 8, CupCake},
      {{3, 5, 7, 12, 17, 20, 23, 27, 28, 35}, 8, 9, CakePop},
      {{3, 5, 7, 10, 13, 15, 18, 20, 23, 27, 28, 30}, 10, 11, FortuneCookies},
      {{3, 6, 8, 9, 13, 18}, -1, 5, CherryTart},
      {{3, 5, 7, 12, 19, 25, 28, 30}, -1, 7, BlackForestCake},
      {{3, 7, 10, 13, 17, 20, 24, 28, 30}, 8, 8, TapasAutoCooker},
      {{6, 9, 12, 15, 16, 18}, 4, 5, TessaractChurros},
      {{3, 5, 9, 11, 15, 18, 20, 27, 30}, 5, 8, RamenMochi},
      {{3, 7, 10, 14, 18, 22, 27}, -1, 6, TacoFlan},
      {{5, 9, 13, 15, 23}},
      // Streets 18 and 20 share street 11's levels, street 19 street 8's.
      {{3, 6, 8, 9, 13, 18}},
      {{3, 5, 7, 10, 15, 18, 22, 25, 34}},
      {{3, 6, 8, 9, 13, 18}},
  };
  return rows;
}

}  // namespace

// The result refers to static storage, so callers may keep the reference. The table covers ids 0
// to 20; -1 or 21 gets the row of zeros, whose slots ItemBadgeShows rejects for any count from 0
// up, since finished + 1 < 0 is false.
const ItemUnlockRow& ItemUnlockRowOf(int street) {
  static const ItemUnlockRow none{{0, 0, 0, 0, 0, 0}};
  const std::vector<ItemUnlockRow>& rows = Table();
  return street >= 0 && street < static_cast<int>(rows.size()) ? rows[street] : none;
}

// This is a total, not the furthest level reached: stars on levels 1, 2 and 4 give 3, just as
// stars on 1, 2 and 3 do.
int FinishedLevelsForBadges() {
  const int street = Global::cityID;
  const int first = StreetBaseSlot(street);
  // An id outside the totals list yields a count of 0, so the loop does not run and the result is
  // 0.
  const int count = street == kSpaceStreet ? kSpaceStreetLevels
                    : street >= 0 && street < static_cast<int>(Global::totalLevelsPerCity.size())
                        ? Global::totalLevelsPerCity[street]
                        : 0;
  int finished = 0;
  for (int slot = first; slot < first + count; ++slot) {
    const int stars = StarsAt(slot);
    // A value outside 1 to 3 counts as unfinished.
    if (stars >= 1 && stars <= 3) ++finished;
  }
  return finished;
}

// For level 4, two finished levels give 3 < 4 and the badge shows; three give 4 < 4 and it hides,
// as level 4 is then next to play.
bool ItemBadgeShows(int street, int slot, int finished) {
  const ItemUnlockRow& row = ItemUnlockRowOf(street);
  if (slot < 0 || slot >= static_cast<int>(row.levels.size())) return false;
  // This test comes before the level test, so an unlocked special item hides its badge however few
  // levels are finished. The pointer is checked before the call because rows without a special
  // item hold null.
  if (slot == row.specialItemSlot && row.specialItemUnlocked && row.specialItemUnlocked() != 0) return false;
  return finished + 1 < row.levels[slot];
}

}  // namespace levelmap

namespace {

using SpriteDict = std::map<std::string, engine::SpritePtr, std::less<>>;

// Null covers both an index out of range and an empty reference, so one check at the caller is
// enough. It also lets a row's -1 for "no slot" pass straight through.
template <class T>
T* EntryAt(const std::vector<engine::Ref<T>>& list, int k) {
  return k >= 0 && k < static_cast<int>(list.size()) ? list[k].get() : nullptr;
}

// The street's picture preparation: scales and turns that fit each item's
// art into its callout, and the downloaded pictures that replace the scene's.
class BadgePictures {
 public:
  // Keeps a reference to the record and a bare pointer to the art, so neither may go away while
  // the object is in use. A null art makes Present false for every slot.
  BadgePictures(ItemUnlockDetails& d, const SpriteDict* art) : d_(d), art_(art) {}

  int Names() const { return static_cast<int>(d_.itemSpritesName.size()); }
  bool Present(int k) const { return art_ && k < Names() && art_->find(d_.itemSpritesName[k]) != art_->end(); }
  // Writes into the shared record rather than to the image; SetItemUnlockUI puts the sprite on the
  // badge later, so Prepare has to run before its slot loop. A slot without art keeps the sprite
  // it had, and growing the list leaves empty sprites in any gap.
  void Load(int k) {
    if (!Present(k)) return;
    if (k >= static_cast<int>(d_.itemSprites.size())) d_.itemSprites.resize(k + 1);
    d_.itemSprites[k] = art_->find(d_.itemSpritesName[k])->second;
  }
  void Scale(int k, Vector3 s) {
    if (engine::ui::Image* p = EntryAt(d_.itemUnlockImage, k)) p->transform()->set_localScale(s);
  }
  void Scale(int k, float s) { Scale(k, Vector3{s, s, s}); }
  void Turn(int k, Vector3 euler) {
    if (engine::ui::Image* p = EntryAt(d_.itemUnlockImage, k)) p->transform()->set_localEulerAngles(euler);
  }
  // Sets the image directly, so it also reaches slots whose badge ends up hidden.
  void ShowOwn(int k) {
    engine::ui::Image* p = EntryAt(d_.itemUnlockImage, k);
    if (p && k < static_cast<int>(d_.itemSprites.size())) p->set_sprite(d_.itemSprites[k]);
  }

  void Prepare(int street);

 private:
  ItemUnlockDetails& d_;
  const SpriteDict* art_;
};

// How one item's art fits its callout: its scale and its turn, each only
// where the street sets it.
struct SlotFit {
  int slot;
  // An empty value leaves the picture's scale as it is, which differs from a scale of one; the
  // same goes for an empty turn against a turn of zero.
  std::optional<Vector3> scale;
  std::optional<Vector3> turn;
};

// Which downloaded pictures a street puts in its badges.
enum class BadgeArt : unsigned char {
  None,     // the scene's pictures stay
  Load,     // the street's art replaces each picture it has
  ShowOwn,  // each badge shows the picture already held for its slot
};

// A street's badge pictures. The fits are applied to the item slots the
// street's scene names (`beforeSlots`: to the slots given, whether named or
// not, before the slots are gone through), only to those its art has a
// picture for when `onlyWithArt`; `allAtScaleOne` sets every named slot's
// scale to 1 as it is gone through, over a fit applied before.
struct StreetBadgeFits {
  std::vector<SlotFit> fits;
  BadgeArt art = BadgeArt::Load;
  bool onlyWithArt = false;
  bool beforeSlots = false;
  bool allAtScaleOne = false;
  // Badges hung at a place of their own on their level button, at scale one.
  std::vector<std::pair<int, Vector3>> placed = {};
};

// A street with an empty entry, such as 14, still loads its art because Load is the default. A
// street with no entry, such as 1, is skipped by Prepare altogether. A negative x scale mirrors
// the picture, as in slot 8 of street 13.
const std::map<int, StreetBadgeFits>& BadgeFitsByStreet() {
  const Vector3 flat{0, 0, 0};
  const Vector3 one{1, 1, 1};
  auto same = [](float s) { return Vector3{s, s, s}; };
  auto tilt = [](float z) { return Vector3{0, 0, z}; };
  static const std::map<int, StreetBadgeFits> streets = {
      {0, {{{0, Vector3{1, 1.4f, 1}, flat}}, BadgeArt::None, false, true}},
      {2, {{{0, one, flat}}, BadgeArt::Load, true}},
      {3, {{{0, Vector3{1, 1.4f, 1}, flat}, {6, Vector3{1, 0.7f, 1}, flat}}, BadgeArt::Load, true}},
      {4, {{{0, one, tilt(-26)}}, BadgeArt::Load, true}},
      {5, {{{0, one, {}}, {5, Vector3{0.65f, 1, 1}, {}}}, BadgeArt::Load, true}},
      {6, {{{0, one, {}}, {5, Vector3{1, 0.7f, 1}, {}}}, BadgeArt::ShowOwn}},
      {7, {{{0, one, flat}}}},
      {8, {{{0, one, {}}}}},
      {9, {{{0, one, tilt(-17)}, {3, one, tilt(-17)}, {5, one, tilt(-45)}, {7, one, tilt(-17)}}}},
      // The last picture's enlargement is set first and then undone by the
      // scale of one every named slot takes; its turn stays.
      {10,
       {{{10, same(1.34f), Vector3{0, -7, -17.5f}}, {5, {}, tilt(-30)}},
        BadgeArt::Load,
        false,
        true,
        true,
        {{3, Vector3{55, 25, 0}}, {7, Vector3{55, 25, 0}}}}},
      {11,
       {{{1, {}, tilt(-7.43f)},
         {2, {}, tilt(12)},
         {3, {}, Vector3{26, -15, -1}},
         {4, {}, tilt(-20.5f)},
         {5, {}, tilt(-26.61f)}},
        BadgeArt::Load,
        false,
        false,
        true}},
      {12,
       {{{0, same(1.12f), tilt(-15.026f)},
         {1, same(1.08f), tilt(4.629f)},
         {2, same(1.26f), tilt(10)},
         {3, same(1.28f), tilt(-2)},
         {4, same(1.08f), tilt(-4.629f)},
         {5, same(1.15f), tilt(-32)},
         {6, same(1.15f), {}},
         {7, same(1.16f), {}}}}},
      {13,
       {{{1, same(1.1f), tilt(-14)},
         {2, same(1.2f), {}},
         {3, same(1.4f), tilt(-13)},
         {4, same(1.12f), tilt(-13)},
         {5, same(1.18f), tilt(0)},
         {6, same(0.92f), tilt(0)},
         {7, same(1.15f), tilt(0)},
         {8, Vector3{-1.12f, 1.15f, 1}, Vector3{20, -38, -1.2f}}}}},
      {14, {}},
      {15, {}},
      {16, {}},
      {17, {}},
      {18, {}},
      {19, {}},
      {20, {}},
  };
  return streets;
}

void BadgePictures::Prepare(int street) {
  const auto& streets = BadgeFitsByStreet();
  auto found = streets.find(street);
  if (found == streets.end()) return;
  const StreetBadgeFits& own = found->second;
  auto apply = [this](const SlotFit& fit) {
    if (fit.scale) Scale(fit.slot, *fit.scale);
    if (fit.turn) Turn(fit.slot, *fit.turn);
  };
  // These fits depend on neither names nor art, so street 0's slot 0 is stretched to 1.4 in height
  // even when itemSpritesName is empty.
  if (own.beforeSlots)
    for (const SlotFit& fit : own.fits) apply(fit);
  for (int k = 0; k < Names(); ++k) {
    // Comes before the slot's own fit, so a scale set by a fit inside this loop would win over the
    // one set here.
    if (own.allAtScaleOne) Scale(k, 1);
    // Present looks at the downloaded art, not at itemSprites: on street 5, slot 5 is narrowed to
    // 0.65 only if the art holds its name.
    if (!own.beforeSlots && (!own.onlyWithArt || Present(k)))
      for (const SlotFit& fit : own.fits)
        if (fit.slot == k) apply(fit);
    if (own.art == BadgeArt::Load) Load(k);
    if (own.art == BadgeArt::ShowOwn) ShowOwn(k);
  }
}

}  // namespace

void LevelSelection::SetItemUnlockUI(int cityID) {
  ItemUnlockDetails& d = itemUnlockDetails;
  const int finished = levelmap::FinishedLevelsForBadges();
  const levelmap::ItemUnlockRow& row = levelmap::ItemUnlockRowOf(cityID);

  const int shown = Global::cityID;
  const SpriteDict* art =
      shown >= 0 && shown < static_cast<int>(Game::spriteDict.size()) ? &Game::spriteDict[shown] : nullptr;
  BadgePictures(d, art).Prepare(cityID);

  // Only slots in the row are visited; a badge root beyond the row's length keeps whatever state
  // it had.
  for (int k = 0; k < static_cast<int>(row.levels.size()); ++k) {
    GameObject* root = EntryAt(d.itemUnlockParent, k);
    if (!root) continue;
    const int level = row.levels[k];
    // Levels are 1-based, so level 4 takes levelButtons[3]. A level of 0, or one past the buttons,
    // finds no button and its badge is hidden below.
    GameObject* button =
        level >= 1 && level <= static_cast<int>(levelButtons.size()) ? levelButtons[level - 1].get() : nullptr;
    if (!button || !levelmap::ItemBadgeShows(cityID, k, finished)) {
      root->SetActive(false);
      continue;
    }
    root->SetActive(true);
    engine::Transform* t = root->transform();
    // The parent changes first because the position and scale set next are relative to it. The
    // badge keeps its own z.
    t->SetParent(button->transform(), false);
    t->set_localPosition({40, 50, t->localPosition().z});
    t->set_localScale({1, 1, 1});
    if (engine::ui::Image* picture = EntryAt(d.itemUnlockImage, k)) {
      // A slot past the end of itemSprites gets no sprite, which clears the one it showed before.
      picture->set_sprite(k < static_cast<int>(d.itemSprites.size()) ? d.itemSprites[k] : nullptr);
      picture->set_preserveAspect(true);
    }
  }

  // This changes the image on the badge root, not the item picture inside it, and does so whether
  // or not the badge is shown.
  if (GameObject* callout = EntryAt(d.itemUnlockParent, row.autoCookerSlot))
    if (auto* image = callout->GetComponent<engine::ui::Image>()) image->set_sprite(autoCookerCallOutImg);
  // Has to follow the slot loop, which would put slot 5 back at 40, 50.
  if (cityID == levelmap::kBalloonStreet) {
    if (auto* rect = engine::ui::RectTransform::Of(EntryAt(d.itemUnlockParent, 8))) rect->set_sizeDelta({72, 60});
    if (GameObject* root = EntryAt(d.itemUnlockParent, 5)) root->transform()->set_localPosition({57, 27, 0});
  }
  if (auto own = BadgeFitsByStreet().find(cityID); own != BadgeFitsByStreet().end()) {
    // On street 10 this moves slots 3 and 7 from 40, 50 to 55, 25.
    for (const auto& [k, at] : own->second.placed) {
      if (GameObject* root = EntryAt(d.itemUnlockParent, k)) {
        root->transform()->set_localPosition(at);
        root->transform()->set_localScale({1, 1, 1});
      }
    }
  }
  SetUnlockImagePosition();
}

// Touches only place and size, so the scales and turns from Prepare survive. The position list
// sets the range: with six entries, pictures from slot 6 on keep their place and size.
void LevelSelection::SetUnlockImagePosition() {
  ItemUnlockDetails& d = itemUnlockDetails;
  for (int i = 0; i < static_cast<int>(d.itemUnlockImageXYPos.size()); ++i) {
    engine::ui::Image* picture = EntryAt(d.itemUnlockImage, i);
    if (!picture) continue;
    const engine::Vector2 at = d.itemUnlockImageXYPos[i];
    picture->transform()->set_localPosition({at.x, at.y, 0});
    // The size list may be shorter than the position list; such a picture is moved but not
    // resized.
    if (i < static_cast<int>(d.itemUnlockImageHeightWidth.size()))
      if (auto* rect = engine::ui::RectTransform::Of(picture->gameObject()))
        rect->set_sizeDelta(d.itemUnlockImageHeightWidth[i]);
  }
}
