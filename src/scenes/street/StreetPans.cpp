/*
 * Builds the pan stations as trees of objects placed from the layout, and returns structs of
 * pointers into those trees, which the Hand functions copy into a kitchen's record. PanPictures
 * makes one flat list, kLevels pictures to a group, and FryingPans and AutoCooker index it by
 * group, so all three need the same groups in the same order. RawSourcePieces in turn relies on
 * the order in which FryingPans filled its raw list. Pans, raw sources, warmer slots and the
 * cooker start inactive.
 */
#include "scenes/street/StreetPans.h"

#include "engine/physics/Collider.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "scenes/street/StreetParts.h"
#include "scenes/street/StreetScene.h"
#include "scenes/street/StreetStations.h"

namespace street::pans {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace parts;
using stations::kBodyOrder;
using stations::kPieceOrder;

namespace {

// The pans' stations draw one over a station's body; what lies on a pan
// draws over the pan.
constexpr int kPanOrder = kBodyOrder + 1;

// An index past the end gives a null picture instead of a read outside the list, so a short or
// empty list still lets every pan be built.
engine::SpritePtr PanSprite(const std::vector<engine::SpritePtr>& panSprites, size_t index) {
  return index < panSprites.size() ? panSprites[index] : nullptr;
}

}  // namespace

PanRow FryingPans(engine::Transform* root, const StreetLayout& L, const std::vector<PanGroup>& groups, int perGroup,
                  const std::vector<engine::SpritePtr>& panSprites, int street) {
  PanRow out;
  GameObject* group = Place("FryingPans", root, {});
  out.parent = group->transform();
  const Vector2 size = L.WorldSize("pans");
  for (int i = 0; i < L.Count("pans"); ++i) {
    // Pans are dealt to groups in runs of `perGroup`, and surplus pans join the last group. With 2
    // per group and 2 groups, pans 0 and 1 go to group 0, pans 2 and 3 to group 1, and a fifth pan
    // (4 / 2 = 2, past the end) to group 1 again.
    const size_t g =
        static_cast<size_t>(i / perGroup) < groups.size() ? static_cast<size_t>(i / perGroup) : groups.size() - 1;
    const PanGroup& main = groups[g];
    GameObject* go = Place(Level("Pan", i), group->transform(), L.World("pans", i));
    // Starts with the group's level 0 picture. One order below kPanOrder leaves the item, drawn at
    // kPanOrder, on top of the pan.
    auto* body = Draw(go, PanSprite(panSprites, g * kLevels), kPanOrder - 1);
    auto* collider = go->AddComponent<engine::BoxCollider>();
    collider->set_size({size.x, size.y, 1.0f});
    // 0: the item on the pan, named and drawn by the kitchen and the pan.
    GameObject* item = Local(main.word, go->transform(), {0, 0, kOnStation});
    Draw(item, BundleArt(street, Level(main.word + "_OnPlate_", 0), Scaled(size, 0.8f)), kPanOrder);
    item->AddComponent<IngredientDetails>()->ID = main.id;
    Touchable(item, size, nullptr);
    item->SetActive(false);

    // Comes after the item is made, because the effects are parented to the pan as well and the
    // item has to remain child 0.
    FryingPanDetails* pan = PanDetails(go, i, collider, "FryingEffect", "FriedEffect");
    // Set here since PanDetails is given only the object and its collider, not the renderer.
    pan->fryingPanRenderer = body;
    // Shown by the kitchen for the bought capacities.
    go->SetActive(false);
    out.pans.push_back(go->transform());
    out.details.push_back(pan);
  }
  // The raw main items: a touch starts one on a free pan of its group. A
  // group fed from a station of its street's own (the fish-and-chips batter
  // bowls, the alpine sausage maker) has no raw stock here and takes no
  // point of "rawSources".
  int source = 0;
  // `source` advances only for groups with a raw source, apart from `m`. If the second of three
  // groups has none, the third takes point 1 of "rawSources", not point 2.
  for (size_t m = 0; m < groups.size(); ++m) {
    const PanGroup& main = groups[m];
    if (main.raw.empty()) continue;
    const Vector2 raw = L.WorldSize("rawSources");
    const Vector3 at = L.World("rawSources", source++);
    GameObject* station = Place(main.word + "RawStation", group->transform(), at);
    Draw(station, Art("RawTray", raw), kPanOrder - 1);
    for (int l = 0; l < kLevels; ++l) {
      // Place is given world coordinates, so the station's x and y are repeated here, whereas
      // Local is given an offset from the parent.
      GameObject* go = Place(Level(main.raw, l), station->transform(), {at.x, at.y, kOnStation});
      Draw(go, BundleArt(street, Level(main.word + "_Raw_", l), Scaled(raw, 0.8f)), kPanOrder);
      Touchable(go, raw, nullptr);
      go->AddComponent<IngredientDetails>()->ID = main.id;
      go->SetActive(false);
      // Appended group by group and level by level; RawSourcePieces finds a group's objects by
      // this order alone.
      out.raw.push_back(go);
    }
  }
  return out;
}

std::vector<LevelObjects> RawSourcePieces(const PanRow& row, const StreetLayout& L, const std::vector<PanGroup>& groups,
                                          int street) {
  std::vector<LevelObjects> out;
  size_t source = 0;
  for (const PanGroup& main : groups) {
    if (main.raw.empty()) continue;
    constexpr size_t kPerSource = kLevels;
    // Start of this group's run in row.raw, counting only groups with a raw source: with four
    // levels the second such group starts at 4 and owns entries 4 to 7.
    const size_t first = source++ * kPerSource;
    // A row holding fewer raw objects than the groups call for ends the list early, so the result
    // can be shorter than the number of groups with a raw source.
    if (first + kPerSource > row.raw.size()) break;
    // PanRow does not keep the raw stations, so the station is reached as the parent of its level
    // 0 object.
    engine::Transform* station = row.raw[first]->transform()->parent();
    LevelObjects levels = stations::LevelPieces(station, main.word, L.WorldSize("rawSources"), 2, street);
    // The raw source goes in behind the dressing pieces of its level. Only kLevels entries were
    // checked above, so LevelPieces must not return more levels than that.
    for (size_t l = 0; l < levels.size(); ++l) levels[l].push_back(row.raw[first + l]);
    out.push_back(std::move(levels));
  }
  return out;
}

FryingPanDetails* PanDetails(GameObject* go, int id, engine::BoxCollider* collider, const std::string& cooking,
                             const std::string& cooked) {
  auto* pan = go->AddComponent<FryingPanDetails>();
  pan->ID = id;
  pan->isEmpty = true;
  pan->isUnlocked = true;
  pan->panCollider = collider;
  pan->fryingParticle = Effect(cooking, go->transform(), {0, 0.2f, 0}, 0.25f);
  pan->friedParticle = Effect(cooked, go->transform(), {0, 0.25f, 0}, 0.25f);
  pan->burntParticle = Effect("BurntSmoke", go->transform(), {0, 0.3f, 0}, 0.25f);
  // The pan runs only while it holds something; the kitchen enables it.
  pan->set_enabled(false);
  return pan;
}

AutoCookerStation AutoCooker(engine::Transform* root, const StreetLayout& L, const std::vector<PanGroup>& groups,
                             const std::vector<engine::SpritePtr>& panSprites, int street) {
  // Shown instead of the pans once bought and switched on. Each travelling
  // pan is a direct child of "AutoCooker" and carries its item as child 0
  // (an item's grandparent is thus the auto-cooker).
  AutoCookerStation out;
  GameObject* cookerObject = Place("AutoCooker", root, L.World("autoCooker"));
  // Lowest order of the cooker's parts: the travelling pans draw two above it and their items
  // three above.
  Draw(cookerObject, Art("AutoCooker", L.WorldSize("autoCooker")), kPanOrder - 3);
  out.object = cookerObject;
  out.cooker = cookerObject->AddComponent<AutoCookerManager>();
  const Vector2 pan = L.WorldSize("autoCookerPans");
  const float half = L.WorldSize("autoCooker").x / 2.0f;
  for (size_t m = 0; m < groups.size(); ++m) {
    const PanGroup& main = groups[m];
    // Needs a point of "autoCookerPans" for each group, at the group's index. This is where the
    // pan stands when built and also the last of its three targets.
    const Vector3 serve = L.World("autoCookerPans", static_cast<int>(m));
    CookerPan p;
    p.pan = Place("AutoCooker" + main.word + "Pan", cookerObject->transform(), serve);
    Draw(p.pan, PanSprite(panSprites, m * kLevels), kPanOrder - 1);
    GameObject* item = Local(main.word, p.pan->transform(), {0, 0, kOnStation});
    Draw(item, BundleArt(street, Level(main.word + "_OnPlate_", 0), Scaled(pan, 0.8f)), kPanOrder);
    item->AddComponent<IngredientDetails>()->ID = main.id;
    Touchable(item, pan, nullptr);
    // The item gets its touch area like a pan's item, but starts with it switched off.
    item->GetComponent<engine::BoxCollider>()->set_enabled(false);
    p.idle = Local("Idle", p.pan->transform());
    p.cooking = Local("Cooking", p.pan->transform());
    p.cooking->SetActive(false);
    p.fried = Effect("FriedEffect", p.pan->transform(), {0, 0.25f, 0}, 0.25f);
    p.frying = Effect("FryingEffect", p.pan->transform(), {0, 0.2f, 0}, 0.25f);
    const Vector3 centre = cookerObject->transform()->position();
    // The way starts at the cooker's left edge and keeps the serving point's height, with the
    // cooking point halfway. For a cooker centred at x 2 and 4 wide, entry is 0; serving at 3 puts
    // cooking at 1.5.
    const Vector3 entry{centre.x - half, serve.y, 0};
    const Vector3 cook{(entry.x + serve.x) / 2.0f, serve.y, 0};
    const char* names[] = {"Entry", "Cook", "Serve"};
    const Vector3 points[] = {entry, cook, serve};
    // Parented to the cooker rather than the pan, so the points stay put when the pan moves. The
    // list order is entry, cook, serve.
    for (int t = 0; t < 3; ++t)
      p.targets.emplace_back(Place(main.word + names[t], cookerObject->transform(), points[t]));
    for (int l = 0; l < kLevels; ++l) {
      GameObject* r = Local(Level(main.word + "AutoRaw_", l), p.pan->transform(), {0, 0, kOnStation});
      r->SetActive(false);
      p.raw.emplace_back(r);
    }
    out.pans.push_back(p);
  }
  cookerObject->SetActive(false);
  return out;
}

FoodWarmerStation FoodWarmer(engine::Transform* root, const StreetLayout& L, engine::SpritePtr picture,
                             const std::string& itemPicture, int street, int firstNumber) {
  FoodWarmerStation out;
  GameObject* warmer = Place("FoodWarmer", root, L.World("foodWarmer"));
  // The renderer is returned so that the kitchen's record can hold it; the picture itself comes
  // from the caller.
  out.renderer = Draw(warmer, std::move(picture), kPanOrder - 2);
  const Vector2 slot = L.WorldSize("storage");
  for (int i = 0; i < L.Count("storage"); ++i) {
    // `firstNumber` shifts only the name: with 1, the first slot is numbered 1 but still stands at
    // point 0 and is entry 0 of out.storage.
    GameObject* go = Place(Level("Storage", firstNumber + i), warmer->transform(), L.World("storage", i));
    Touchable(go, slot, nullptr);
    // 0: the stored item, 1: its glow while it waits.
    GameObject* item = Local("Cooked Ingredients", go->transform(), {0, 0, kOnStation});
    // The renderer is off in addition to the object being inactive below, so showing a stored item
    // takes both switches.
    Draw(item, BundleArt(street, itemPicture, Scaled(slot, 0.85f)), kPieceOrder)->set_enabled(false);
    // A slot is tied to no group, so its item starts at -1, where a pan's item carries its group's
    // id.
    item->AddComponent<IngredientDetails>()->ID = -1;
    Touchable(item, slot, nullptr);
    item->SetActive(false);
    GameObject* glow = Local("Glow", go->transform());
    // Larger than the item and one order beneath it, so the glow shows around the edge: for a slot
    // 1 unit wide, 1.1 against 0.85.
    Draw(glow, Art("FoodWarmer_Glow", Scaled(slot, 1.1f)), kPieceOrder - 1);
    glow->SetActive(false);
    // Shown by the kitchen for the bought capacity.
    go->SetActive(false);
    out.storage.push_back(go->transform());
  }
  return out;
}

std::vector<engine::SpritePtr> PanPictures(const StreetLayout& L, const std::vector<PanGroup>& groups, int street) {
  std::vector<engine::SpritePtr> out;
  const Vector2 pan = L.WorldSize("pans");
  // Groups without a raw source are included too, which keeps the index at group * kLevels +
  // level: group 1, level 2 is entry 6 with four levels.
  for (const PanGroup& m : groups)
    for (int l = 0; l < kLevels; ++l) out.push_back(BundleArt(street, Level(m.word + "Pan_", l), pan));
  return out;
}

std::vector<FryingPanIngredientsCombinations> PanStages(const StreetLayout& L, const PanGroup& group, int street) {
  std::vector<FryingPanIngredientsCombinations> out;
  // The same 0.8 of a pan that FryingPans draws the item at, so changing the picture does not
  // change its size.
  const Vector2 piece = Scaled(L.WorldSize("pans"), 0.8f);
  for (int l = 0; l < kLevels; ++l) {
    FryingPanIngredientsCombinations steps;
    // Names and pictures run in parallel: 0 cooking, 1 cooked, 2 burnt.
    steps.spriteName = {Level(group.word + "_Cooking_", l), Level(group.word + "_OnPlate_", l),
                        Level(group.word + "_Burnt_", l)};
    for (const std::string& name : steps.spriteName) steps.sprite.push_back(BundleArt(street, name, piece));
    out.push_back(steps);
  }
  return out;
}

std::vector<engine::SpritePtr> WarmerPictures(const StreetLayout& L, int street) {
  std::vector<engine::SpritePtr> out;
  // Numbered from 1 while the list counts from 0, so the picture for n places in use is entry n -
  // 1.
  for (int n = 1; n <= L.Count("storage"); ++n)
    out.push_back(BundleArt(street, Level("FoodWarmer_", n), L.WorldSize("foodWarmer")));
  return out;
}

void HandRawSourcePieces(const PanRow& row, const StreetLayout& L, const std::vector<PanGroup>& groups, int street,
                         std::initializer_list<LevelObjects*> lists) {
  std::vector<LevelObjects> chunks = RawSourcePieces(row, L, groups, street);
  auto list = lists.begin();
  // Lists pair up with the groups that have a raw source, not with all groups. The shorter side
  // ends the loop, and lists left over keep what they held. Each pointer reached must be non-null.
  for (size_t m = 0; m < chunks.size() && list != lists.end(); ++m, ++list) **list = std::move(chunks[m]);
}

// Each Hand function writes only its own station's fields, so they can be called in any order. The
// pointers are copied; the objects stay in the scene tree.
void HandThePans(const PanRow& row, PanKitchen& out) {
  out.fryingPanParentObj = row.parent;
  out.fryingPan = row.pans;
  out.panDetails = row.details;
  out.ingredientCookable = row.raw;
}

void HandTheCooker(const AutoCookerStation& cooker, PanKitchen& out) {
  out.autoCookerObject = cooker.object;
  out.autoCooker = cooker.cooker;
}

void HandTheWarmer(const FoodWarmerStation& warmer, PanKitchen& out) {
  out.foodWarmerSpriteRendrer = warmer.renderer;
  out.storage = warmer.storage;
}

}  // namespace street::pans
