#pragma once
// The stations every street kitchen builds the same way, under names of the
// street's own: the drink dispensers of a BeverageManager, the special-item
// tray (SpecialItem2) with its refill button, and the dust bin. Each builder
// places its objects from the street's layout, draws them on the kitchen
// layer and sends their touches to the street's kitchen (null: the one the
// touch router finds for the street).

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "scenes/street/StreetLayout.h"
#include "scenes/street/StreetParts.h"

class BeverageManager;
struct ColaSprites;
class CustomerHandler;
class PizzaOven;
class PotatoWedgesManager;
class ProductManager;
class SpecialItem2;

namespace street::stations {

// Drawing orders: the station's body, what sits on it, its locks and buttons.
enum : int { kBodyOrder = 4, kPieceOrder = 6, kLockOrder = 7 };

// The dispensers, one per point of layout station `machines`; `drinks`
// already holds its colaSprites (the drink's pictures by level). Each
// machine "<word>Machine<i>" holds 0 the cup or glass (named after its empty
// picture until it is ready, a BeverageDispenser with ProductDetails), 1 the
// pour "<word>Drop", 2 the ready effect `readyEffect`, 3 its shadow `shadow`;
// the two lamps "<word>LightRed" and "<word>LightGreen" stand under the
// first machine (under `lampsParent` when there is none) at the points of
// station `lights`. The machines start hidden (the kitchen shows the
// bought capacity's). Returns the cups.
struct DispenserNames {
  std::string word;         // "Coffee"
  std::string machines;     // layout stations: the machines, ...
  std::string cups;         // ... the cups on them
  std::string lights;       // ... and the two lamps
  std::string readyEffect;  // "CoffeeSteam"
  std::string shadow;       // "CupShadow"
};
std::vector<engine::GameObject*> Dispensers(BeverageManager& drinks, engine::Transform* parent,
                                            engine::Transform* lampsParent, const StreetLayout& L,
                                            const DispenserNames& names, engine::Behaviour* kitchen);

// The street's main drink: "BeverageManager" under `root` with the drink's
// pictures by level (the street's art table's "BeverageManager.colaSprites",
// else "<picture>_Empty_<L>" and "<picture>_Filled_<L>", at the size of
// `names.cups`, the street's bundle art) and its Dispensers under it, the
// lamps under `root`. Touches go to the kitchen the router finds.
// A drink's cup pictures by level from the street's art table's records
// `field` (as "BeverageManager.colaSprites"), else "<picture>_Empty_<L>" and
// "<picture>_Filled_<L>", each the street's bundle art at the size of a cup.
std::vector<ColaSprites> CupPictures(int street, const std::string& field, const std::string& picture,
                                     engine::Vector2 cup);

struct MainDrinks {
  BeverageManager* manager = nullptr;
  std::vector<engine::GameObject*> cups;
};
MainDrinks Drinks(engine::Transform* root, const StreetLayout& L, int street, const std::string& picture,
                  const DispenserNames& names);
// The same described by the layout: the cups' station `cups` names the
// drink's "picture", the machines' "word", the stations of the "machines"
// and the "lights", the "readyEffect" and the "shadow".
MainDrinks Drinks(engine::Transform* root, const StreetLayout& L, int street, const std::string& cups);

// The special item's tray: the station "<word>Station" (what super-chef
// levels hide) holds the tray "<word>Tray" (SpecialItem2) whose children are
// the pieces "SpecialItem2" (ProductDetails `product`, hidden until the
// tray fills), the shadows "<word>Shadow<j>", the lock "<word>Lock" and the
// refill button "<word>RefillButton". Layout stations: `<at>Tray`,
// `<at>Pieces`, `<at>Shadows`, `<at>Refill`.
struct SpecialTrayNames {
  std::string word;         // "CheeseCake"
  std::string at;           // "cheeseCake"
  std::string piecePrefix;  // the pieces' picture by level: "CheeseCakeSlice_"
  int product = 0;
  int levels = parts::kLevels;  // the item's upgrade levels, each with its picture
};
struct SpecialTray {
  engine::GameObject* station = nullptr;
  SpecialItem2* tray = nullptr;
  std::vector<engine::GameObject*> pieces;
  engine::GameObject* lock = nullptr;
  engine::GameObject* refill = nullptr;
};
// A street whose kitchen takes a touch on the tray itself names the tray
// (and its refill button) its own way; empty: "<word>Tray" (and
// "<word>RefillButton"), and touches go to the pieces. A named tray takes the
// touches itself.
SpecialTray SpecialItemTray(engine::Transform* parent, const StreetLayout& L, const SpecialTrayNames& names,
                            engine::Behaviour* kitchen, const std::string& trayName = {},
                            const std::string& refillName = {});
// The same described by the layout, its tray taking the touches itself: the
// tray's station "<at>Tray" names the item's "word", its pieces' pictures
// "piecePrefix", the tray "tray" and the refill button "refill"; the pieces
// carry `product`, and the item has `levels` upgrade levels.
SpecialTray SpecialItemTray(engine::Transform* parent, const StreetLayout& L, const std::string& at, int product,
                            int levels = parts::kLevels);
// A special tray handed to the street's record: the tray (specialItem2), its
// pieces, its refill button and the tray's touch area, which stays off until
// the kitchen has unlocked and stocked the item.
template <class Record, class Tray>
void HandSpecialTray(Record& out, const Tray& tray,
                     std::vector<engine::GameObject*> std::type_identity_t<Record>::*pieces,
                     engine::GameObject* std::type_identity_t<Record>::*refill,
                     engine::BoxCollider* std::type_identity_t<Record>::*area) {
  out.specialItem2 = tray.tray;
  out.*pieces = tray.pieces;
  out.*refill = tray.refill;
  out.*area = tray.tray->template GetComponent<engine::BoxCollider>();
  if (out.*area) (out.*area)->set_enabled(false);
}

// The appetizer's cooker "<station>" (a PotatoWedgesManager, what super-chef
// levels and the kitchen's unlocks show) at layout station `at`, drawn as
// `picture` (its idle and cooking picture at every level); it holds the raw
// item "Appetizer_Raw" once per upgrade level
// (pictures `rawPrefix` + level; the kitchen shows the bought level's), the
// effect `effect`, the lamps "<lamp>LightRed" and "<lamp>LightGreen" (hidden)
// and the plates "<plate><i>" at the points of layout station `plates`, each
// with 0 its lock and 1 the portion "AppetizerPiece<i>" (ProductDetails,
// pictures `portionNames` by level, hidden), all hidden until the kitchen
// shows them. `street`: a bundled street whose bundle's art it draws (-1:
// none).
struct AppetizerNames {
  std::string station;  // "ChickenWingsFryer"
  std::string at;       // "wingsFryer"
  std::string plates;   // "wingsPlates"
  std::string picture;  // "ChickenWingsFryer"
  std::string rawPrefix;
  std::string effect;  // "FryingParticle"
  std::string lamp;    // "Fryer"
  std::string plate;   // "ChickenWingsPlate"
  std::vector<std::string> portionNames;
  int street = -1;
};
struct AppetizerStation {
  engine::GameObject* station = nullptr;
  PotatoWedgesManager* cooker = nullptr;
  std::vector<engine::GameObject*> raw;  // by level
  std::vector<engine::GameObject*> plates;
  std::vector<engine::GameObject*> portions;
};
AppetizerStation Appetizer(engine::Transform* parent, const StreetLayout& L, const AppetizerNames& names,
                           engine::Behaviour* kitchen);
// The same described by the layout: station `at`'s names "station",
// "plates", "picture", "rawPrefix", "effect", "lamp" and "plate", and its
// portions' pictures by level from the art table's field "portions", else
// "portionPrefix" + level; the art is street `street`'s.
AppetizerStation Appetizer(engine::Transform* parent, const StreetLayout& L, const std::string& at, int street,
                           engine::Behaviour* kitchen);

// The dust bin "DustBin" at layout station "dustBin", with its lid states
// "open" (hidden) and "close"; its touch area is a trigger, and its
// DustBinAnimation opens the lid while a dragged item is over it.
engine::GameObject* DustBin(engine::Transform* parent, const StreetLayout& L, engine::Behaviour* kitchen, int order);

// A tray's pieces at each upgrade level, as the kitchen shows the bought
// level's: groups "<word>Chunks_<L>" under `station`, each with `perLevel`
// pieces "Chunk<c>" drawn as "<word>_Chunk_<L>" (hidden). By level, each
// level's pieces (the kitchen's IngredientChunk obj).
std::vector<std::vector<engine::GameObject*>> LevelPieces(engine::Transform* station, const std::string& word,
                                                          engine::Vector2 tray, int perLevel, int street);

// The street's item templates (CustomerHandler::item) under "ItemTemplates",
// in item order: each template object is handed to `draw` for its picture,
// then hidden, added to the handler's items and to `templates`. A dish's
// ingredient layers stack in id order, or lowest `rank` first when given (a
// street whose kitchen piles its layers in another order).
using DrawTemplate = std::function<void(engine::GameObject*, int productId, bool dish)>;
using LayerRank = std::function<int(int ingredient)>;
void ItemTemplates(engine::Transform* root, int street, CustomerHandler& handler,
                   std::vector<engine::GameObject*>& templates, const DrawTemplate& draw, const LayerRank& rank = {});
// The same drawn as most streets draw them, over the callout's bubble: a dish
// as `plate` at `dishScale`, any other product as `picture(productId)` in front.
void CalloutTemplates(engine::Transform* root, int street, CustomerHandler& handler,
                      std::vector<engine::GameObject*>& templates, engine::SpritePtr plate, float dishScale,
                      const std::function<engine::SpritePtr(int productId)>& picture, const LayerRank& rank = {});

// A dish's layer under a plate's "Item": its object name, the ingredient it
// carries, its picture and drawing order.
struct LayerSpec {
  int id;
  std::string name;
  engine::SpritePtr picture;
  int order;
};
// A dish's layer with the pictures it takes by level: the street's art
// table's `field`, else `art` followed by the level, kept in the street's
// record under `table`.
template <class Record>
struct LayerArt {
  int id;
  const char* name;
  const char* field;
  const char* art;
  int order;
  std::vector<engine::SpritePtr> Record::*table;
};
// Fills each layer's table of `record` by level, pictures of `size`, and
// returns the layers as DishPlates takes them, drawn with level 0's picture.
template <class Record>
std::vector<LayerSpec> LayerTables(int street, Record& record, const std::vector<LayerArt<Record>>& layers,
                                   engine::Vector2 size) {
  std::vector<LayerSpec> specs;
  for (const LayerArt<Record>& layer : layers) {
    std::vector<engine::SpritePtr>& table = record.*layer.table;
    table = parts::LevelTable(street, layer.field, layer.art, size);
    specs.push_back({layer.id, layer.name, table.empty() ? nullptr : table[0], layer.order});
  }
  return specs;
}

// The plates "Plate1".. under "Plates" at layout station "plates" (drawn
// `plateScale` times the plate's picture size, tinted as locked), each a
// PlateDetails (ID its index) with its own sprite `plate`; child 0 the dish
// "Item" (ProductManager, the sprite `plate` switched off) holding the
// `layers` (IngredientDetails, hidden), hidden; child 1 the plate's lock. The
// dish takes no touch of its own: what is let go over it, and a touch that
// picks it up, finds the plate. A street with two rows of such plates names
// the second row its own way (`names`): its layout station, its parent, the
// word its plates are numbered after and the first PlateDetails ID.
struct DishPlateRow {
  std::vector<engine::Transform*> slab;
  std::vector<ProductManager*> items;
  std::vector<engine::GameObject*> locks;
};
// A layer of a plate's (a bowl's, a tray's) "Item" as a street lists it: its
// object name (the kitchen orders a carried dish's layers by it), its
// ingredient (-1: a picture only), the street's art table field it is drawn
// from, the fallback prefix + level, and its drawing order where the street
// gives one.
struct ArtLayer {
  const char* name;
  int id;
  const char* field;
  const char* prefix;
  int order = 0;
};

// A row of plate places handed to the record's slab, plateItems and slabLock.
template <class Record>
void HandPlates(Record& out, const DishPlateRow& row) {
  out.slab = row.slab;
  out.plateItems = row.items;
  out.slabLock = row.locks;
}
struct DishPlateNames {
  std::string station = "plates";
  std::string parent = "Plates";
  std::string plate = "Plate";
  int firstId = 0;
};
DishPlateRow DishPlates(engine::Transform* root, const StreetLayout& L, float plateScale, engine::SpritePtr plate,
                        const std::vector<LayerSpec>& layers, int plateOrder, const DishPlateNames& names = {});

// The plates a dish is built and baked on (the pizza's, the cakes'):
// "Plate1".. (named from 1) under "Plates" at the points of layout station
// "plates", each at `scale`, drawn as `picture(i)` in the locked tint,
// touchable, a PlateDetails numbered i, holding as child 0 the dish
// `item(place, i)` makes (its ProductManager is the place's item), then its lock
// "Lock", its ready sparkle "ReadySparkle" (hidden) and particle
// "ReadyParticle". `plate` is a plate's size before the scale.
struct ReadyPlateRow : DishPlateRow {
  std::vector<engine::GameObject*> sparkles;
  std::vector<engine::ParticleSystem*> particles;
};
ReadyPlateRow ReadyPlates(engine::Transform* root, const StreetLayout& L, float scale, engine::Vector2 plate,
                          const std::function<engine::SpritePtr(int)>& picture,
                          const std::function<engine::GameObject*(engine::Transform*, int)>& item);
// The row handed to the record's plate places and its ready effects
// (plateParticleObject, pastaReadyParticleObject).
template <class Record>
void HandReadyPlates(Record& out, const ReadyPlateRow& row) {
  HandPlates(out, row);
  out.plateParticleObject = row.sparkles;
  out.pastaReadyParticleObject = row.particles;
}

// A slot of a baking oven: "Slot<i>" under `oven` at layout point "ovenSlots"
// i, touchable (the kitchen opens its collider for the slots the bought level
// opens), a PizzaOven numbered i that may bake, holding as child 0 the item
// `item(slot)` makes (untouchable while the slot is empty), then "Locked" and
// the doors "CloseDoor" and "OpenDoor" (hidden), drawn as "<oven>_DoorClosed"
// and "<oven>_DoorOpen".
PizzaOven* OvenSlot(engine::Transform* oven, const StreetLayout& L, int i, const std::string& ovenWord,
                    const std::function<engine::GameObject*(engine::Transform*)>& item);
// What follows the street's own parts in a slot: its "BakingParticle" and
// "BurntParticle"; the slot then sleeps until something goes in.
void OvenSlotEffects(PizzaOven* slot, const StreetLayout& L);

// A cooker that cooks its dish straight onto plates of its own (the
// barbecue's macaroni oven and corn-dog fryer): the station "<station>" (a
// PotatoWedgesManager, kept shown) holds the appliance "<appliance>" at
// layout station `at`, drawn as `picture`, the cooker's tap target (its
// `raw` at every level, touchable, hidden until the kitchen shows it) with
// the raw dish "<rawWord><i>" inside it once per plate (rawAppetizer,
// hidden), the effect `effect` and the lamps "<lamp>LightRed" and
// "<lamp>LightGreen" (hidden); and at the points of layout station `plates`
// the places "<slot><i>" (PlateDetails `firstId` + i, drawn, hidden), each
// holding as child 0 the dish "<plate>" (the cooker's portion: a
// ProductManager of itself, drawn as `dishPicture`, touchable, hidden) whose
// child 0 is its side "<side>" (drawn as `sidePicture`, hidden). A portion's
// grandparent is the station that refills it.
struct PlateSideNames {
  std::string station;      // "MacNCheeseStation"
  std::string appliance;    // "Mac n cheese oven"
  std::string at;           // "macOven"
  std::string picture;      // "MacNCheeseOven"
  std::string rawWord;      // "MacNCheeseRaw"
  std::string effect;       // "BakingParticle"
  std::string lamp;         // "Oven"
  std::string slot;         // "MacNCheeseSlot"
  std::string plates;       // "macPlates"
  std::string plate;        // "MacNCheesePlate"
  std::string dishPicture;  // "MacNCheese_OnPlate_0"
  std::string side;         // "RootBeer"
  std::string sidePicture;  // "RootBeer_Delivery_0"
  int firstId = 0;
};
struct PlateSideStation {
  engine::GameObject* station = nullptr;
  PotatoWedgesManager* cooker = nullptr;
  engine::GameObject* appliance = nullptr;
  std::vector<engine::GameObject*> slots;   // the places
  std::vector<engine::GameObject*> plates;  // each place's dish
  std::vector<engine::GameObject*> sides;   // each dish's side
};
PlateSideStation PlateSide(engine::Transform* root, const StreetLayout& L, const PlateSideNames& names);

// A stock the kitchen shows at the bought level: the station "<word>Tray"
// at point `index` of layout station `at` drawn as `trayPicture`, holding
// per upgrade level the source "<prefix><L>" (IngredientDetails `id`,
// touchable, hidden) drawn as "<word><pictureSuffix><L>", and the stock's
// pieces by level (LevelPieces, three a level, then that level's source).
struct LevelSourceNames {
  int id;
  std::string prefix;  // "SourCream_"
  std::string word;    // "SourCream"
  std::string pictureSuffix = "_OnPlate_";
};
struct LevelSource {
  engine::GameObject* station = nullptr;
  std::vector<engine::GameObject*> sources;              // by level
  std::vector<std::vector<engine::GameObject*>> chunks;  // by level
};
LevelSource LevelSources(engine::Transform* root, const StreetLayout& L, const std::string& at, int index,
                         const std::string& trayPicture, const LevelSourceNames& names, int street);

// A row of stocks, one per point of a layout station, each handed to the
// record's lists under the kitchen's names: its sources by level and its
// pieces by level. Merchandise names no ingredient (id -1) and carries its
// `product` on every source (ProductDetails).
template <class Record>
struct LevelSupply {
  LevelSourceNames names;
  std::vector<engine::GameObject*> Record::*sources;
  std::vector<std::vector<engine::GameObject*>> Record::*chunks;
  int product = -1;
};
// Marks each of `items` as the product `product` (ProductDetails).
void MarkProducts(const std::vector<engine::GameObject*>& items, int product);
// Stock `i` of `row` at point i of layout station `at`, drawn as
// `trayPicture` (LevelSources), its lists put on `out` and `placed`, where
// given, run on it before the next stock is placed; what was placed, in the
// row's order.
template <class Record>
std::vector<LevelSource> LevelSupplies(engine::Transform* root, const StreetLayout& L, const std::string& at,
                                       const std::string& trayPicture, const std::vector<LevelSupply<Record>>& row,
                                       int street, Record& out,
                                       const std::function<void(size_t, const LevelSource&)>& placed = {}) {
  std::vector<LevelSource> sources;
  for (size_t i = 0; i < row.size(); ++i) {
    LevelSource source = LevelSources(root, L, at, static_cast<int>(i), trayPicture, row[i].names, street);
    if (row[i].product >= 0) MarkProducts(source.sources, row[i].product);
    out.*row[i].sources = source.sources;
    out.*row[i].chunks = source.chunks;
    if (placed) placed(i, source);
    sources.push_back(std::move(source));
  }
  return sources;
}

// The plate stack "PlateStack" at layout station "plateStack": per upgrade
// level the stack "PlateChunk_<L>" drawn as `plates[L]` (touchable, hidden);
// by level, each level's stack (the kitchen's plateChunk obj).
std::vector<std::vector<engine::GameObject*>> PlateStack(engine::Transform* root, const StreetLayout& L,
                                                         const std::vector<engine::SpritePtr>& plates);

}  // namespace street::stations
