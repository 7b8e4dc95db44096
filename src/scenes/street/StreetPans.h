#pragma once
// The stations of a street whose main items fry on pans, built the same way
// on every such street under the street's own words: the pans in groups of
// one main item each with their raw sources, the auto-cooker's travelling
// pans and the food warmer that keeps cooked items. Each builder places its
// objects from the street's layout, draws them on the kitchen layer with the
// street's bundle art (placeholders without it) and sends their touches to
// the kitchen the touch router finds for the street.
//
// Layout stations: "pans" (one point per pan, groups in order), "rawSources"
// (one per group), "autoCooker" and "autoCookerPans" (one per group),
// "foodWarmer" and "storage" (one per slot).

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/level/sprites/SpriteHolders.h"
#include "scenes/street/StreetLayout.h"

class AutoCookerManager;
class FryingPanDetails;

namespace engine {
class BoxCollider;
}

namespace street {
struct PanKitchen;
}

namespace street::pans {

// One main item and its group of pans.
struct PanGroup {
  int id;            // the ingredient id the cooked item carries
  std::string word;  // the cooked item, as the kitchen compares it: "Tofu"
  std::string raw;   // its raw source, followed by the level: "Ingredient_Tofu_Raw_"; empty: none
};

// The pans "Pan0".. under "FryingPans" (hidden; the kitchen shows the bought
// capacities), `perGroup` of each group in group order. Each pan is a
// FryingPanDetails (ID its index, disabled until it holds something) with
// the effects "FryingEffect", "FriedEffect", "BurntSmoke"; its child 0 is
// the item named after the group's word (IngredientDetails, touchable,
// hidden). `panSprites`: the pans' pictures, [group * 4 + level].
struct PanRow {
  engine::Transform* parent = nullptr;  // "FryingPans"
  std::vector<engine::Transform*> pans;
  std::vector<FryingPanDetails*> details;
  // The raw sources "<raw><L>" for each group with a raw source and each
  // level L, in that order, under "<word>RawStation" (hidden; the kitchen
  // shows the bought level's).
  std::vector<engine::GameObject*> raw;
};
PanRow FryingPans(engine::Transform* root, const StreetLayout& L, const std::vector<PanGroup>& groups, int perGroup,
                  const std::vector<engine::SpritePtr>& panSprites, int street);

// Each raw source's tray dressing by level, as the kitchen shows the bought
// level's: two pieces "<word>_Chunk_<L>" on the group's raw station, then
// that level's raw source (the one a touch takes). One entry per group with a
// raw source, in group order; each by level 0 to 3.
using LevelObjects = std::vector<std::vector<engine::GameObject*>>;
std::vector<LevelObjects> RawSourcePieces(const PanRow& row, const StreetLayout& L, const std::vector<PanGroup>& groups,
                                          int street);

// Hands each raw source's tray dressing by level (RawSourcePieces) to the
// kitchen's list of that group, in group order.
void HandRawSourcePieces(const PanRow& row, const StreetLayout& L, const std::vector<PanGroup>& groups, int street,
                         std::initializer_list<LevelObjects*> lists);

// The FryingPanDetails of a pan or grill slot `go`: ID `id`, empty and
// unlocked, its touch area `collider`, its effects `cooking` (until the item
// is cooked), `cooked` (while it waits) and "BurntSmoke"; disabled until it
// holds something.
FryingPanDetails* PanDetails(engine::GameObject* go, int id, engine::BoxCollider* collider, const std::string& cooking,
                             const std::string& cooked);

// One travelling pan of the auto-cooker: "AutoCooker<word>Pan", a direct
// child of "AutoCooker", holding its item (child 0, named after the word,
// its collider off), "Idle" and "Cooking", its effects, and the raw display
// "<word>AutoRaw_<L>" per level; its way "<word>Entry", "<word>Cook",
// "<word>Serve" under the cooker.
struct CookerPan {
  engine::GameObject* pan = nullptr;
  engine::GameObject* idle = nullptr;
  engine::GameObject* cooking = nullptr;
  engine::ParticleSystem* fried = nullptr;
  engine::ParticleSystem* frying = nullptr;
  std::vector<engine::Ref<engine::GameObject>> targets;
  std::vector<engine::Ref<engine::GameObject>> raw;
};
struct AutoCookerStation {
  engine::GameObject* object = nullptr;  // "AutoCooker", hidden until bought and switched on
  AutoCookerManager* cooker = nullptr;
  std::vector<CookerPan> pans;  // by group
};
AutoCookerStation AutoCooker(engine::Transform* root, const StreetLayout& L, const std::vector<PanGroup>& groups,
                             const std::vector<engine::SpritePtr>& panSprites, int street);

// Puts the cooker's pans into a street's record of them (AutoCookerPanAsian,
// AutoCookerPanTexMex, ...), whose fields of one pan are named by `Fields`.
template <class Record>
struct CookerPanFields {
  engine::Ref<engine::GameObject> Record::*pan;
  engine::Ref<engine::GameObject> Record::*idle;
  engine::Ref<engine::GameObject> Record::*cooking;
  engine::Ref<engine::ParticleSystem> Record::*fried;
  engine::Ref<engine::ParticleSystem> Record::*frying;
  std::vector<engine::Ref<engine::GameObject>> Record::*targets;
  std::vector<engine::Ref<engine::GameObject>> Record::*raw;
};
template <class Record>
void HandTheCookerPans(const AutoCookerStation& station, Record& record,
                       const std::vector<CookerPanFields<Record>>& fields) {
  for (size_t m = 0; m < fields.size() && m < station.pans.size(); ++m) {
    const CookerPan& p = station.pans[m];
    const CookerPanFields<Record>& f = fields[m];
    record.*f.pan = p.pan;
    record.*f.idle = p.idle;
    record.*f.cooking = p.cooking;
    record.*f.fried = p.fried;
    record.*f.frying = p.frying;
    record.*f.targets = p.targets;
    record.*f.raw = p.raw;
  }
}

// The food warmer "FoodWarmer" drawn with `pictures[0]` and its slots
// "Storage<firstNumber>".. (touchable, hidden until the kitchen shows the bought
// capacity), each holding the stored item "Cooked Ingredients" (child 0,
// IngredientDetails -1, its picture `itemPicture` switched off) and its glow
// (child 1, hidden).
struct FoodWarmerStation {
  engine::SpriteRenderer* renderer = nullptr;
  std::vector<engine::Transform*> storage;
};
// A kitchen that reads a slot's number as its place 1 to 4 numbers them
// from 1.
FoodWarmerStation FoodWarmer(engine::Transform* root, const StreetLayout& L, engine::SpritePtr picture,
                             const std::string& itemPicture, int street, int firstNumber = 0);

// Hands the stations to a frying kitchen's record (street::PanKitchen): the
// pans with their raw sources, the auto-cooker, the food warmer.
void HandThePans(const PanRow& row, PanKitchen& out);
void HandTheCooker(const AutoCookerStation& cooker, PanKitchen& out);
void HandTheWarmer(const FoodWarmerStation& warmer, PanKitchen& out);

// The pans' pictures "<word>Pan_<L>" of each group and level, [group * 4 +
// level], at the size of layout station "pans".
std::vector<engine::SpritePtr> PanPictures(const StreetLayout& L, const std::vector<PanGroup>& groups, int street);
// What the group's item shows on a pan, by level: "<word>_Cooking_<L>",
// "<word>_OnPlate_<L>" and "<word>_Burnt_<L>", named and drawn.
std::vector<FryingPanIngredientsCombinations> PanStages(const StreetLayout& L, const PanGroup& group, int street);
// The food warmer's pictures "FoodWarmer_<n>" by places in use, 1 to the
// number of "storage" points.
std::vector<engine::SpritePtr> WarmerPictures(const StreetLayout& L, int street);

}  // namespace street::pans
