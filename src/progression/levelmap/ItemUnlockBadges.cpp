// The item-unlock badges: the unlock table per street, the count of finished
// levels they are measured against, the street's picture preparation, and
// hanging the badges on the normal track's level buttons.

#include "progression/levelmap/ItemUnlockBadges.h"

#include <map>

#include "content/bundles/Game.h"
#include "engine/ui/RectTransform.h"
#include "progression/levelmap/LevelMapRules.h"
#include "progression/levelmap/LevelSelection.h"
#include "state/global/Global.h"

using engine::GameObject;
using engine::Vector3;

namespace levelmap {

namespace {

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
int TapasAutoCooker() { return Global::isAutoCookerUnlockedForTapas() ? 1 : 0; }
int TessaractChurros() { return Global::TessaractChurrosUnlocked(); }
int RamenMochi() { return Global::RamenMochiUnlock(); }
int TacoFlan() { return Global::TacoFlanUnlocked(); }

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

const ItemUnlockRow& ItemUnlockRowOf(int street) {
  static const ItemUnlockRow none{{0, 0, 0, 0, 0, 0}};
  const std::vector<ItemUnlockRow>& rows = Table();
  return street >= 0 && street < static_cast<int>(rows.size()) ? rows[street] : none;
}

int FinishedLevelsForBadges() {
  const int street = Global::cityID;
  const int first = StreetBaseSlot(street);
  const int count = street == kSpaceStreet ? kSpaceStreetLevels
                    : street >= 0 && street < static_cast<int>(Global::totalLevelsPerCity.size())
                        ? Global::totalLevelsPerCity[street]
                        : 0;
  int finished = 0;
  for (int slot = first; slot < first + count; ++slot) {
    const int stars = StarsAt(slot);
    if (stars >= 1 && stars <= 3) ++finished;
  }
  return finished;
}

bool ItemBadgeShows(int street, int slot, int finished) {
  const ItemUnlockRow& row = ItemUnlockRowOf(street);
  if (slot < 0 || slot >= static_cast<int>(row.levels.size())) return false;
  if (slot == row.specialItemSlot && row.specialItemUnlocked && row.specialItemUnlocked() != 0) return false;
  return finished + 1 < row.levels[slot];
}

}  // namespace levelmap

namespace {

using SpriteDict = std::map<std::string, engine::SpritePtr, std::less<>>;

template <class T>
T* EntryAt(const std::vector<engine::Ref<T>>& list, int k) {
  return k >= 0 && k < static_cast<int>(list.size()) ? list[k].get() : nullptr;
}

// The street's picture preparation: scales and turns that fit each item's
// art into its callout, and the downloaded pictures that replace the scene's.
class BadgePictures {
 public:
  BadgePictures(ItemUnlockDetails& d, const SpriteDict* art) : d_(d), art_(art) {}

  int Names() const { return static_cast<int>(d_.itemSpritesName.size()); }
  bool Present(int k) const { return art_ && k < Names() && art_->find(d_.itemSpritesName[k]) != art_->end(); }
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
  void ShowOwn(int k) {
    engine::ui::Image* p = EntryAt(d_.itemUnlockImage, k);
    if (p && k < static_cast<int>(d_.itemSprites.size())) p->set_sprite(d_.itemSprites[k]);
  }

  void Prepare(int street);

 private:
  // How one item's art fits its callout: its scale, and its turn when it has one.
  struct Fit {
    Vector3 scale;
    bool turned;
    Vector3 euler;
  };
  static Vector3 Same(float s) { return {s, s, s}; }
  // Loads every item's picture and fits those the street's table names.
  void LoadAndFit(const std::map<int, Fit>& fits) {
    for (int k = 0; k < Names(); ++k) {
      Load(k);
      if (auto it = fits.find(k); it != fits.end()) {
        Scale(k, it->second.scale);
        if (it->second.turned) Turn(k, it->second.euler);
      }
    }
  }

  ItemUnlockDetails& d_;
  const SpriteDict* art_;
};

void BadgePictures::Prepare(int street) {
  const Vector3 flat{0, 0, 0};
  switch (street) {
    case 0:
      Scale(0, {1, 1.4f, 1});
      Turn(0, flat);
      return;
    case 2:
    case 3:
    case 4:
    case 5:
      for (int k = 0; k < Names(); ++k) {
        if (!Present(k)) continue;
        if (street == 2 && k == 0) Scale(0, 1), Turn(0, flat);
        if (street == 3 && k == 6) Scale(6, {1, 0.7f, 1}), Turn(6, flat);
        if (street == 3 && k == 0) Scale(0, {1, 1.4f, 1}), Turn(0, flat);
        if (street == 4 && k == 0) Scale(0, 1), Turn(0, {0, 0, -26});
        if (street == 5 && k == 5) Scale(5, {0.65f, 1, 1});
        if (street == 5 && k == 0) Scale(0, 1);
        Load(k);
      }
      return;
    case 6:
      for (int k = 0; k < Names(); ++k) {
        if (k == 5) Scale(5, {1, 0.7f, 1});
        if (k == 0) Scale(0, 1);
        ShowOwn(k);
      }
      return;
    case 7:
    case 8:
      for (int k = 0; k < Names(); ++k) {
        if (k == 0) Scale(0, 1);
        if (street == 7 && k == 0) Turn(0, flat);
        Load(k);
      }
      return;
    case 9:
      for (int k = 0; k < Names(); ++k) {
        Load(k);
        if (k == 0 || k == 3 || k == 7) Scale(k, 1), Turn(k, {0, 0, -17});
        if (k == 5) Scale(5, 1), Turn(5, {0, 0, -45});
      }
      return;
    case 10:
      Scale(10, 1.34f);
      Turn(10, {0, -7, -17.5f});
      Turn(5, {0, 0, -30});
      for (int k = 0; k < Names(); ++k) {
        Scale(k, 1);
        Load(k);
      }
      return;
    case 11: {
      const std::map<int, Vector3> turns = {
          {1, {0, 0, -7.43f}}, {2, {0, 0, 12}}, {3, {26, -15, -1}}, {4, {0, 0, -20.5f}}, {5, {0, 0, -26.61f}}};
      for (int k = 0; k < Names(); ++k) {
        Scale(k, 1);
        Load(k);
        if (auto it = turns.find(k); it != turns.end()) Turn(k, it->second);
      }
      return;
    }
    case 12:
      LoadAndFit({{0, {Same(1.12f), true, {0, 0, -15.026f}}},
                  {1, {Same(1.08f), true, {0, 0, 4.629f}}},
                  {2, {Same(1.26f), true, {0, 0, 10}}},
                  {3, {Same(1.28f), true, {0, 0, -2}}},
                  {4, {Same(1.08f), true, {0, 0, -4.629f}}},
                  {5, {Same(1.15f), true, {0, 0, -32}}},
                  {6, {Same(1.15f), false, {}}},
                  {7, {Same(1.16f), false, {}}}});
      return;
    case 13:
      LoadAndFit({{1, {Same(1.1f), true, {0, 0, -14}}},
                  {2, {Same(1.2f), false, {}}},
                  {3, {Same(1.4f), true, {0, 0, -13}}},
                  {4, {Same(1.12f), true, {0, 0, -13}}},
                  {5, {Same(1.18f), true, {0, 0, 0}}},
                  {6, {Same(0.92f), true, {0, 0, 0}}},
                  {7, {Same(1.15f), true, {0, 0, 0}}},
                  {8, {{-1.12f, 1.15f, 1}, true, {20, -38, -1.2f}}}});
      return;
    default:
      if (street >= 14 && street <= 20)
        for (int k = 0; k < Names(); ++k) Load(k);
      return;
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

  for (int k = 0; k < static_cast<int>(row.levels.size()); ++k) {
    GameObject* root = EntryAt(d.itemUnlockParent, k);
    if (!root) continue;
    const int level = row.levels[k];
    GameObject* button =
        level >= 1 && level <= static_cast<int>(levelButtons.size()) ? levelButtons[level - 1].get() : nullptr;
    if (!button || !levelmap::ItemBadgeShows(cityID, k, finished)) {
      root->SetActive(false);
      continue;
    }
    root->SetActive(true);
    engine::Transform* t = root->transform();
    t->SetParent(button->transform(), false);
    t->set_localPosition({40, 50, t->localPosition().z});
    t->set_localScale({1, 1, 1});
    if (engine::ui::Image* picture = EntryAt(d.itemUnlockImage, k)) {
      picture->set_sprite(k < static_cast<int>(d.itemSprites.size()) ? d.itemSprites[k] : nullptr);
      picture->set_preserveAspect(true);
    }
  }

  if (GameObject* callout = EntryAt(d.itemUnlockParent, row.autoCookerSlot))
    if (auto* image = callout->GetComponent<engine::ui::Image>()) image->set_sprite(autoCookerCallOutImg);
  if (cityID == levelmap::kBalloonStreet) {
    if (auto* rect = engine::ui::RectTransform::Of(EntryAt(d.itemUnlockParent, 8))) rect->set_sizeDelta({72, 60});
    if (GameObject* root = EntryAt(d.itemUnlockParent, 5)) root->transform()->set_localPosition({57, 27, 0});
  }
  if (cityID == 10) {
    for (int k : {3, 7}) {
      if (GameObject* root = EntryAt(d.itemUnlockParent, k)) {
        root->transform()->set_localPosition({55, 25, 0});
        root->transform()->set_localScale({1, 1, 1});
      }
    }
  }
  SetUnlockImagePosition();
}

void LevelSelection::SetUnlockImagePosition() {
  ItemUnlockDetails& d = itemUnlockDetails;
  for (int i = 0; i < static_cast<int>(d.itemUnlockImageXYPos.size()); ++i) {
    engine::ui::Image* picture = EntryAt(d.itemUnlockImage, i);
    if (!picture) continue;
    const engine::Vector2 at = d.itemUnlockImageXYPos[i];
    picture->transform()->set_localPosition({at.x, at.y, 0});
    if (i < static_cast<int>(d.itemUnlockImageHeightWidth.size()))
      if (auto* rect = engine::ui::RectTransform::Of(picture->gameObject()))
        rect->set_sizeDelta(d.itemUnlockImageHeightWidth[i]);
  }
}
