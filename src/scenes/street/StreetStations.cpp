/*
 * Builds the objects of a street's kitchen stations, from drink machines to oven slots, and wires
 * them to the gameplay components that run them. Places and sizes come from the layout by key,
 * while pictures come by name or from the caller. A builder usually creates an object, draws it,
 * gives it a touch area and components, then appends it to lists that share one index, in a
 * manager or in the returned struct. Place takes world coordinates even under a parent, while
 * Local takes offsets from the parent. Creation order matters where children are found by number,
 * and many pieces start hidden, to be shown during play.
 */
#include "scenes/street/StreetStations.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/items/DustBinAnimation.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/orders/KitchenArt.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "scenes/street/StreetParts.h"

namespace street::stations {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace parts;

// Expects drinks.colaSprites to hold at least one level with a name and a sprite, because each cup
// starts from entry 0 of level 0. Returns one cup per machine in layout order, or an empty list
// when the layout has no machines.
std::vector<GameObject*> Dispensers(BeverageManager& drinks, engine::Transform* parent, engine::Transform* lampsParent,
                                    const StreetLayout& L, const DispenserNames& names, engine::Behaviour* kitchen) {
  std::vector<GameObject*> cups;
  const Vector2 machine = L.WorldSize(names.machines);
  const Vector2 cup = L.WorldSize(names.cups);
  for (int i = 0; i < L.Count(names.machines); ++i) {
    GameObject* body = Place(Level(names.word + "Machine", i), parent, L.World(names.machines, i));
    Draw(body, Art(names.word + "Machine", machine), kBodyOrder);

    // 0: the cup, named after its picture until it is ready ("Main Beverage").
    GameObject* go = Place(drinks.colaSprites[0].spriteName[0], body->transform(), L.World(names.cups, i));
    auto* art = Draw(go, drinks.colaSprites[0].sprites[0], kPieceOrder);
    // Only the renderer goes off, not the object, so the cup's components stay in place while
    // nothing is drawn.
    art->set_enabled(false);
    Touchable(go, cup, kitchen);
    // The collider must already exist here, so this has to follow Touchable. With it off, an empty
    // dispenser takes no touch.
    go->GetComponent<engine::BoxCollider>()->set_enabled(false);
    auto* dispenser = go->AddComponent<BeverageDispenser>();
    dispenser->ID = i;
    auto* product = go->AddComponent<ProductDetails>();
    product->ID = -1;

    // 1: the pouring stream, 2: the effect over a ready cup, 3: the cup's shadow.
    // The stream falls into the cup and the ready effect rises from its rim,
    // both inside the machine, not above it between its lamps.
    const Vector3 cupAt = go->transform()->localPosition();
    // The offset starts from the cup's position within the machine. For a cup 1 high at local y
    // -0.2, the stream sits at -0.2 + 0.6 = 0.4 and the ready effect at 0.35.
    engine::ParticleSystem* drop =
        Effect(names.word + "Drop", body->transform(), {cupAt.x, cupAt.y + cup.y * 0.6f, 0}, 0.05f);
    Draw(drop->gameObject(), Art(names.word + "Drop", Scaled(cup, 0.3f)), kPieceOrder + 1);
    engine::ParticleSystem* ready =
        Effect(names.readyEffect, body->transform(), {cupAt.x, cupAt.y + cup.y * 0.55f, 0}, 0.15f);
    Draw(ready->gameObject(), Art(names.readyEffect, Scaled(cup, 0.7f)), kPieceOrder + 1);
    GameObject* shadow = Local(names.shadow, body->transform(), {0, -cup.y * 0.45f, 0});
    Draw(shadow, Art("CupShadow", {cup.x, cup.y * 0.25f}), kPieceOrder - 1);

    // These eight lists grow together, so entry i in each belongs to machine i. Skipping a push
    // for one machine would shift the later entries of that list against the others.
    drinks.colaDispencer.emplace_back(dispenser);
    drinks.productDetails.emplace_back(product);
    drinks.spriteRanderer.emplace_back(art);
    // This is the cup's world position at build time, taken after the cup was placed under its
    // machine.
    drinks.pos.push_back(go->transform()->position());
    drinks.colaDrop.emplace_back(drop);
    drinks.steamParticle.emplace_back(ready);
    drinks.colaTransform.emplace_back(go);
    drinks.shadow.emplace_back(shadow);
    // Shown by the kitchen for the dispensers the bought capacity allows.
    body->SetActive(false);
    cups.push_back(go);
  }
  // The lamps belong to the first machine: they show with it and hide while
  // it is locked or not bought, never floating on the counter alone.
  engine::Transform* lamps = cups.empty() ? lampsParent : cups.front()->transform()->parent();
  const Vector2 light = L.WorldSize(names.lights);
  // The lamp positions are world coordinates, so hanging the lamps under the first machine changes
  // when they show, not where they stand. Entry 0 of the lights is red and entry 1 is green.
  GameObject* red = Place(names.word + "LightRed", lamps, L.World(names.lights, 0));
  Draw(red, Art("Light_Red", light), kPieceOrder);
  GameObject* green = Place(names.word + "LightGreen", lamps, L.World(names.lights, 1));
  Draw(green, Art("Light_Green", light), kPieceOrder);
  drinks.redLight = red;
  drinks.greenLight = green;
  return cups;
}

// Makes one entry per level, with the empty cup at index 0 and the filled one at index 1. A name
// listed in the street's art under the field wins; otherwise the name is built from the picture
// word and the level.
std::vector<ColaSprites> CupPictures(int street, const std::string& field, const std::string& picture, Vector2 cup) {
  std::vector<ColaSprites> out;
  const KitchenArt& art = KitchenArt::ForStreet(street);
  for (int l = 0; l < kLevels; ++l) {
    ColaSprites looks;
    looks.spriteName = {art.Name(field, l, 0).value_or(Level(picture + "_Empty_", l)),
                        art.Name(field, l, 1).value_or(Level(picture + "_Filled_", l))};
    // Sprites are pushed in the order of the names, so sprites[k] is always the picture of
    // spriteName[k].
    for (const std::string& name : looks.spriteName) looks.sprites.push_back(BundleArt(street, name, cup));
    out.push_back(looks);
  }
  return out;
}

MainDrinks Drinks(engine::Transform* root, const StreetLayout& L, int street, const std::string& picture,
                  const DispenserNames& names) {
  MainDrinks out;
  GameObject* managerObject = Place("BeverageManager", root, {});
  out.manager = managerObject->AddComponent<BeverageManager>();
  // The pictures must be set before the dispensers are built, since Dispensers reads the first
  // level's name and sprite at once.
  out.manager->colaSprites = CupPictures(street, "BeverageManager.colaSprites", picture, L.WorldSize(names.cups));
  // The machines hang under the manager's object. The root serves as the lamps' parent only when
  // there are no machines.
  out.cups = Dispensers(*out.manager, managerObject->transform(), root, L, names, nullptr);
  return out;
}

// Reads the names from the layout entry made of the key plus "Tray", so "cake" would read
// "cakeTray". An empty "tray" name there moves the touch area from the tray to its pieces, and an
// empty "refill" name gives the button a name built from the word.
SpecialTray SpecialItemTray(engine::Transform* parent, const StreetLayout& L, const std::string& at, int product,
                            int levels) {
  const std::string tray = at + "Tray";
  return SpecialItemTray(parent, L, {L.Name(tray, "word"), at, L.Name(tray, "piecePrefix"), product, levels}, nullptr,
                         L.Name(tray, "tray"), L.Name(tray, "refill"));
}

// The cups key does two jobs: it is the entry the other names are read from, and the place key for
// the cups themselves.
MainDrinks Drinks(engine::Transform* root, const StreetLayout& L, int street, const std::string& cups) {
  const auto name = [&](std::string_view key) { return L.Name(cups, key); };
  return Drinks(root, L, street, name("picture"),
                {name("word"), name("machines"), cups, name("lights"), name("readyEffect"), name("shadow")});
}

// The layout keys are names.at followed by Tray, Pieces, Shadows and Refill. names.levels must be
// at least 1 if the layout has pieces, because each piece starts with the picture of level 0.
SpecialTray SpecialItemTray(engine::Transform* parent, const StreetLayout& L, const SpecialTrayNames& names,
                            engine::Behaviour* kitchen, const std::string& trayName, const std::string& refillName) {
  SpecialTray out;
  const std::string trayAt = names.at + "Tray";
  out.station = Place(names.word + "Station", parent, {});
  GameObject* trayObject =
      Place(trayName.empty() ? names.word + "Tray" : trayName, out.station->transform(), L.World(trayAt));
  Draw(trayObject, Art(names.word + "Tray", L.WorldSize(trayAt)), kBodyOrder);
  // Either the tray takes touches or its pieces do, never both: the same test on trayName decides
  // here and, reversed, in the piece loop.
  if (!trayName.empty()) Touchable(trayObject, L.WorldSize(trayAt), kitchen);
  out.tray = trayObject->AddComponent<SpecialItem2>();
  const Vector2 piece = L.WorldSize(names.at + "Pieces");
  const int pieces = L.Count(names.at + "Pieces");
  for (int l = 0; l < names.levels; ++l) {
    SpecialItem2Upgrade looks;
    looks.spriteName = Level(names.piecePrefix, l);
    // A level's picture is repeated once per piece so that sprites can be indexed by piece. With 2
    // levels and 3 pieces there are 2 entries of 3 equal pictures.
    for (int j = 0; j < pieces; ++j) looks.sprites.push_back(Art(looks.spriteName, piece));
    out.tray->specialItem2UpgradeSprites.specialItem2Upgrade.push_back(looks);
  }
  for (int j = 0; j < pieces; ++j) {
    GameObject* go = Place("SpecialItem2", trayObject->transform(), L.World(names.at + "Pieces", j));
    auto* art = Draw(go, out.tray->specialItem2UpgradeSprites.specialItem2Upgrade[0].sprites[static_cast<size_t>(j)],
                     kPieceOrder);
    // A touch on a named tray is the tray's, whichever piece lies over it.
    if (trayName.empty()) Touchable(go, piece, kitchen);
    go->AddComponent<ProductDetails>()->ID = names.product;
    // The tray shows as many pieces as the stock when it fills.
    go->SetActive(false);
    // The renderer goes to the tray, which swaps pictures, and the object goes to the caller. Both
    // lists and the shadows below follow the piece index.
    out.tray->specialItem2SpriteRenderer.emplace_back(art);
    out.pieces.push_back(go);

    // Shadows hang from the station rather than the tray, so the tray's children made here are the
    // pieces alone, and child j is piece j. A shadow has to be shown and hidden on its own.
    GameObject* shadow =
        Place(Level(names.word + "Shadow", j), out.station->transform(), L.World(names.at + "Shadows", j));
    Draw(shadow, Art("SliceShadow", L.WorldSize(names.at + "Shadows")), kBodyOrder + 1);
    shadow->SetActive(false);
    out.tray->shadowObj.emplace_back(shadow);
  }
  out.lock = Place(names.word + "Lock", out.station->transform(), L.World(trayAt));
  Draw(out.lock, Art("Tray_Lock", Scaled(L.WorldSize(trayAt), 0.3f)), kLockOrder);
  out.lock->SetActive(false);
  // The tray component and the returned struct share one lock object, so hiding it through either
  // is seen by both.
  out.tray->specialItemLock = out.lock;

  const std::string refillAt = names.at + "Refill";
  out.refill =
      Place(refillName.empty() ? names.word + "RefillButton" : refillName, out.station->transform(), L.World(refillAt));
  // Drawn one order above the lock, so the button stays visible where the two overlap.
  Draw(out.refill, Art("Refill_Plus", L.WorldSize(refillAt)), kLockOrder + 1);
  Touchable(out.refill, L.WorldSize(refillAt), kitchen);
  out.refill->SetActive(false);
  return out;
}

// The station object is the cooker itself: it carries the picture and the manager, and the raw
// food, effect, lamps and plates are its children. names.portionNames must not be empty, because
// its last entry fills in for missing levels.
AppetizerStation Appetizer(engine::Transform* parent, const StreetLayout& L, const AppetizerNames& names,
                           engine::Behaviour* kitchen) {
  AppetizerStation out;
  const Vector2 size = L.WorldSize(names.at);
  const Vector3 at = L.World(names.at);
  out.station = Place(names.station, parent, at);
  auto* picture = Draw(out.station, BundleArt(names.street, names.picture, size), kBodyOrder);
  out.cooker = out.station->AddComponent<PotatoWedgesManager>();
  PotatoWedgesManager* cooker = out.cooker;
  cooker->fryer = picture;
  // The cooker looks the same idle and cooking at every level; the level
  // screen binds these from the street's bundle by the picture's name.
  for (int l = 0; l < kLevels; ++l) {
    FryerImages images;
    images.fryerIdle = images.fryerFrying = picture->sprite();
    images.fryerIdleSpriteName = images.fryerFryingSpriteName = names.picture;
    cooker->fryerSprite.push_back(std::move(images));
  }
  for (int l = 0; l < kLevels; ++l) {
    // One raw picture per level, all at the station's own spot and all hidden, so showing two at
    // once would stack them. The list index is the level.
    GameObject* raw = Place("Appetizer_Raw", out.station->transform(), {at.x, at.y, kOnStation});
    auto* rawPicture =
        Draw(raw, BundleArt(names.street, Level(names.rawPrefix, l), Scaled(size, 0.7f)), kBodyOrder + 1);
    // The touch area is the full cooker although the food is drawn at 0.7 of it, so a tap near the
    // cooker's edge still counts.
    Touchable(raw, size, kitchen);
    raw->SetActive(false);
    out.raw.push_back(raw);
    cooker->raw.emplace_back(rawPicture);
  }
  cooker->fryerParticle = Effect(names.effect, out.station->transform(), {0, 0.3f * size.y, 0}, 0.3f);
  // The lamps are square and sized by the cooker's height. For a cooker 2 wide and 1 high they are
  // 0.16 across, with red at (-0.8, 0.42) and green at (0.8, 0.42) from its centre.
  const Vector2 lamp{size.y * 0.16f, size.y * 0.16f};
  GameObject* red =
      Local(names.lamp + "LightRed", out.station->transform(), {-0.4f * size.x, 0.42f * size.y, kOnStation});
  Draw(red, Art("Fryer_LightRed", lamp), kLockOrder);
  GameObject* green =
      Local(names.lamp + "LightGreen", out.station->transform(), {0.4f * size.x, 0.42f * size.y, kOnStation});
  Draw(green, Art("Fryer_LightGreen", lamp), kLockOrder);
  red->SetActive(false);
  green->SetActive(false);
  cooker->fryerRedLight = red;
  cooker->fryerGreenLight = green;

  const Vector2 plate = L.WorldSize(names.plates);
  const Vector2 portion = Scaled(plate, 0.8f);
  const int plates = L.Count(names.plates);
  for (int l = 0; l < kLevels; ++l) {
    AppetizerUpgrade looks;
    // Levels past the end of the list reuse the last name. With two names, level 0 takes the first
    // and level 1 and up take the second.
    looks.spriteName = static_cast<size_t>(l) < names.portionNames.size() ? names.portionNames[static_cast<size_t>(l)]
                                                                          : names.portionNames.back();
    // One copy per plate, because the portions below pick their sprite by plate index.
    for (int i = 0; i < plates; ++i) looks.sprite.push_back(BundleArt(names.street, looks.spriteName, portion));
    cooker->appetizerUpgrade.push_back(looks);
  }
  // The plates hang under the cooker, so a portion's grandparent is the
  // cooker that refills it.
  for (int i = 0; i < plates; ++i) {
    GameObject* go = Place(Level(names.plate, i), out.station->transform(), L.World(names.plates, i));
    Draw(go, Art(names.plate, plate), kBodyOrder + 1)->set_color(kLockedTint);
    // 0: the lock, 1: the portion the cooker fills.
    GameObject* lock = Local("Lock", go->transform(), {0, 0, kOnStation});
    Draw(lock, Art("Tray_Lock", Scaled(plate, 0.5f)), kLockOrder);
    // Must be created after the lock to stay child 1 of the plate.
    GameObject* piece = Local(Level("AppetizerPiece", i), go->transform(), {0, 0.05f, kOnStation});
    Draw(piece, cooker->appetizerUpgrade[0].sprite[static_cast<size_t>(i)], kPieceOrder);
    Touchable(piece, portion, kitchen);
    piece->AddComponent<ProductDetails>()->ID = -1;
    // The portion and its plate are hidden separately, so a portion is seen only when both are
    // active.
    piece->SetActive(false);
    // Shown by the kitchen once the appetizer is unlocked.
    go->SetActive(false);
    out.plates.push_back(go);
    out.portions.push_back(piece);
    cooker->potatoWedges.emplace_back(piece);
  }
  return out;
}

// Reads the names from the layout entry that also gives the cooker's place. The portion names come
// as a list per level, from the street's art field and a prefix. The named initialisers must keep
// the order in which the struct declares its fields.
AppetizerStation Appetizer(engine::Transform* parent, const StreetLayout& L, const std::string& at, int street,
                           engine::Behaviour* kitchen) {
  const auto name = [&](std::string_view key) { return L.Name(at, key); };
  return Appetizer(parent, L,
                   {.station = name("station"),
                    .at = at,
                    .plates = name("plates"),
                    .picture = name("picture"),
                    .rawPrefix = name("rawPrefix"),
                    .effect = name("effect"),
                    .lamp = name("lamp"),
                    .plate = name("plate"),
                    .portionNames = LevelNames(street, name("portions"), name("portionPrefix")),
                    .street = street},
                   kitchen);
}

// The open and closed pictures lie on the same spot at the same draw order, so exactly one should
// be active at a time. The bin starts closed.
GameObject* DustBin(engine::Transform* parent, const StreetLayout& L, engine::Behaviour* kitchen, int order) {
  const Vector2 size = L.WorldSize("dustBin");
  GameObject* bin = Place("DustBin", parent, L.World("dustBin"));
  Touchable(bin, size, kitchen);
  GameObject* open = Local("open", bin->transform());
  Draw(open, Art("DustBin_Open", size), order);
  open->SetActive(false);
  GameObject* close = Local("close", bin->transform());
  Draw(close, Art("DustBin_Closed", size), order);
  // The bin's touch area is also where a dragged item enters it: the lid
  // opens by itself as an item passes over, and shuts when it leaves.
  TriggerDepth(bin->GetComponent<engine::BoxCollider>());
  auto* lid = bin->AddComponent<DustBinAnimation>();
  lid->openBin = open;
  lid->closeBin = close;
  return bin;
}

// Returns pieces indexed first by level, then by place on the tray. The groups stay active and
// only the chunks are hidden, so showing a chunk takes a single call on the chunk itself.
std::vector<std::vector<GameObject*>> LevelPieces(engine::Transform* station, const std::string& word, Vector2 tray,
                                                  int perLevel, int street) {
  std::vector<std::vector<GameObject*>> levels;
  for (int l = 0; l < kLevels; ++l) {
    GameObject* group = Local(Level(word + "Chunks_", l), station);
    std::vector<GameObject*> obj;
    for (int c = 0; c < perLevel; ++c) {
      // Spreads the chunks a quarter of the tray apart, starting left of centre. On a tray 2 wide,
      // three chunks stand at -0.5, 0 and 0.5; the row is centred only for three, and a fourth
      // would sit on the right edge at 1.0.
      const float x = (-0.25f + 0.25f * static_cast<float>(c)) * tray.x;
      GameObject* chunk = Local(Level("Chunk", c), group->transform(), {x, 0.2f * tray.y, kOnStation});
      Draw(chunk, BundleArt(street, Level(word + "_Chunk_", l), Scaled(tray, 0.22f)), kPieceOrder);
      chunk->SetActive(false);
      obj.push_back(chunk);
    }
    levels.push_back(obj);
  }
  return levels;
}

// A callout's dish draws at order 3, raised to 9 on an order's callout; its
// ingredient layers draw over it either way.
constexpr int kCalloutLayerOrder = 10;

// Makes one hidden template per dish or product of the street and appends it both to the handler's
// items and to templates, in the same order. Neither list is cleared first. An empty rank keeps
// the ingredients in their listed order.
void ItemTemplates(engine::Transform* root, int street, CustomerHandler& handler, std::vector<GameObject*>& templates,
                   const DrawTemplate& draw, const LayerRank& rank) {
  GameObject* parent = Place("ItemTemplates", root, {0, 0, 0});
  for (const DishTemplates::Template& t : DishTemplates::ForStreet(street)) {
    GameObject* go = DishTemplates::CreateTemplateObject(t.productId, parent->transform(), street);
    // The callback must run before the child count is read below: a street's own layers are
    // recognised by the children that the callback, or the template's creation, has added.
    draw(go, t.productId, !t.ingredients.empty());
    // A dish carries one layer per ingredient, over its plate: an order's
    // callout paints each with the street's art for its level, so the callout
    // shows what the customer wants and not a bare plate.
    // A street that lays out its own layers keeps them.
    int order = kCalloutLayerOrder;
    // Sorting works on a copy, so the shared template keeps its ingredient order.
    std::vector<int> layers(t.ingredients.begin(), t.ingredients.end());
    // The sort is stable, so ingredients of equal rank keep their listed order. Ingredients 5, 2,
    // 7 with ranks 1, 0, 1 become 2, 5, 7 and draw at orders 10, 11 and 12.
    if (rank) std::stable_sort(layers.begin(), layers.end(), [&](int a, int b) { return rank(a) < rank(b); });
    if (go->transform()->childCount() == 0)
      for (int ingredient : layers) {
        GameObject* layer = Local("Ingredient_" + std::to_string(ingredient), go->transform(), {0, 0, 0});
        // The layer has a renderer but no picture yet. Its order rises by one per layer, so a
        // later ingredient covers an earlier one.
        Draw(layer, nullptr, order++);
        layer->AddComponent<IngredientDetails>()->ID = ingredient;
      }
    go->SetActive(false);
    handler.item.emplace_back(go);
    templates.push_back(go);
  }
}

// Draws templates with ingredients as a plate, and those without as a finished product picture. It
// only supplies the drawing step; ItemTemplates adds the layers and fills the lists.
void CalloutTemplates(engine::Transform* root, int street, CustomerHandler& handler,
                      std::vector<GameObject*>& templates, engine::SpritePtr plate, float dishScale,
                      const std::function<engine::SpritePtr(int productId)>& picture, const LayerRank& rank) {
  // The callout's bubble draws at order 2.
  constexpr int kDishOrder = 3;
  constexpr int kProductOrder = 9;
  ItemTemplates(
      root, street, handler, templates,
      [&](GameObject* go, int productId, bool dish) {
        if (dish) {
          // Ingredient layers become children of this object, so they shrink or grow with the
          // plate.
          go->transform()->set_localScale({dishScale, dishScale, 1});
          Draw(go, plate, kDishOrder);
        } else {
          Draw(go, picture(productId), kProductOrder);
        }
      },
      rank);
}

// Builds a row of locked plates, each holding an empty dish with every possible layer hidden
// inside it. plateScale must not be zero, since sizes are divided by it.
DishPlateRow DishPlates(engine::Transform* root, const StreetLayout& L, float plateScale, engine::SpritePtr plate,
                        const std::vector<LayerSpec>& layers, int plateOrder, const DishPlateNames& names) {
  DishPlateRow out;
  GameObject* plates = Place(names.parent, root, {});
  // The plate's own scale is cancelled in advance, so the touch area matches the layout. A place 2
  // wide with a scale of 0.5 gives a size of 4, which the scaled plate brings back to 2.
  const Vector2 size = Scaled(L.WorldSize(names.station), 1.0f / plateScale);
  for (int i = 0; i < L.Count(names.station); ++i) {
    // Names count from 1 while IDs count from names.firstId, so the plate named with 1 has the ID
    // firstId.
    GameObject* go = Place(Level(names.plate, i + 1), plates->transform(), L.World(names.station, i));
    go->transform()->set_localScale({plateScale, plateScale, 1});
    Draw(go, plate, plateOrder - 1)->set_color(kLockedTint);
    Touchable(go, size, nullptr);
    go->AddComponent<PlateDetails>()->ID = names.firstId + i;

    // 0: the dish, 1: the lock. The dish stays shown with no picture:
    // laying a plate out only switches its picture on, and its layers show
    // only under a shown dish.
    GameObject* item = Local("Item", go->transform(), {0, 0, kOnStation});
    Draw(item, nullptr, plateOrder)->set_enabled(false);
    auto* record = item->AddComponent<ProductManager>();
    record->item = item;
    for (size_t p = 0; p < layers.size(); ++p) {
      const LayerSpec& spec = layers[p];
      // Each layer sits 0.02 higher than the one before, so the fourth is raised by 0.06. What
      // covers what is set by the draw order in the spec, not by this offset.
      GameObject* layer = Local(spec.name, item->transform(), {0, 0.02f * static_cast<float>(p), 0});
      Draw(layer, spec.picture, spec.order);
      layer->AddComponent<IngredientDetails>()->ID = spec.id;
      layer->SetActive(false);
    }
    GameObject* lock = Local("Lock", go->transform(), {0, 0, kOnStation});
    Draw(lock, Art("Plate_Lock", Scaled(size, 0.45f)), kLockOrder);

    // Transform, dish record and lock are pushed together, so index i means the same plate in all
    // three lists.
    out.slab.push_back(go->transform());
    out.items.push_back(record);
    out.locks.push_back(lock);
  }
  return out;
}

// Builds a cooker whose dishes carry a side. The manager sits on the station and not on the
// appliance, so the appliance can be hidden, as it is at the end, without switching the manager's
// object off.
PlateSideStation PlateSide(engine::Transform* root, const StreetLayout& L, const PlateSideNames& names) {
  PlateSideStation out;
  out.station = Place(names.station, root, {});
  out.cooker = out.station->AddComponent<PotatoWedgesManager>();
  PotatoWedgesManager* cooker = out.cooker;

  const Vector2 size = L.WorldSize(names.at);
  const Vector3 at = L.World(names.at);
  out.appliance = Place(names.appliance, out.station->transform(), at);
  auto* picture = Draw(out.appliance, Art(names.picture, size), kBodyOrder);
  Touchable(out.appliance, size, nullptr);
  cooker->fryer = picture;
  // The appliance is the tap target whatever the dish's level.
  for (int l = 0; l < kLevels; ++l) cooker->raw.emplace_back(picture);
  cooker->fryerParticle = Effect(names.effect, out.appliance->transform(), {0, 0.3f * size.y, 0}, 0.3f);
  const Vector2 lamp{size.y * 0.16f, size.y * 0.16f};
  GameObject* red =
      Local(names.lamp + "LightRed", out.appliance->transform(), {-0.4f * size.x, 0.42f * size.y, kOnStation});
  Draw(red, Art("Fryer_LightRed", lamp), kLockOrder);
  GameObject* green =
      Local(names.lamp + "LightGreen", out.appliance->transform(), {0.4f * size.x, 0.42f * size.y, kOnStation});
  Draw(green, Art("Fryer_LightGreen", lamp), kLockOrder);
  red->SetActive(false);
  green->SetActive(false);
  cooker->fryerRedLight = red;
  cooker->fryerGreenLight = green;

  const Vector2 plate = L.WorldSize(names.plates);
  for (int i = 0; i < L.Count(names.plates); ++i) {
    // One raw piece per plate, laid out inside the appliance in quarter steps of its width and
    // centred for three plates. Being children of the appliance, they vanish with it.
    GameObject* raw = Local(Level(names.rawWord, i), out.appliance->transform(),
                            {(-0.25f + 0.25f * static_cast<float>(i)) * size.x, 0, kOnStation});
    Draw(raw, Art(names.rawWord, Scaled(plate, 0.5f)), kPieceOrder);
    raw->SetActive(false);
    cooker->rawAppetizer.emplace_back(raw);

    GameObject* slot = Place(Level(names.slot, i), out.station->transform(), L.World(names.plates, i));
    Draw(slot, Art(names.slot, plate), kBodyOrder + 1);
    slot->AddComponent<PlateDetails>()->ID = names.firstId + i;
    // The dish hangs under a slot that hangs under the station, so its grandparent holds the
    // cooker, as with the portions in Appetizer.
    GameObject* dish = Local(names.plate, slot->transform(), {0, 0.05f, kOnStation});
    Draw(dish, Art(names.dishPicture, Scaled(plate, 0.8f)), kPieceOrder);
    Touchable(dish, plate, nullptr);
    dish->AddComponent<ProductManager>()->item = dish;
    // A child of the dish, so the side can show only while the dish does. It starts hidden, and a
    // newly shown dish comes without it.
    GameObject* side = Local(names.side, dish->transform(), {0.3f * plate.x, 0.1f * plate.y, kOnStation});
    Draw(side, Art(names.sidePicture, Scaled(plate, 0.4f)), kPieceOrder + 1);
    side->SetActive(false);
    // Slot and dish are switched separately: an unlocked slot can stand empty until its dish is
    // shown.
    dish->SetActive(false);
    // Shown by the kitchen once the dish is unlocked and by the cooker as it fills.
    slot->SetActive(false);
    out.slots.push_back(slot);
    out.plates.push_back(dish);
    out.sides.push_back(side);
    cooker->potatoWedges.emplace_back(dish);
  }
  out.appliance->SetActive(false);
  return out;
}

// Adds a new component to each item instead of looking for an existing one, so it suits items that
// carry none yet. The pointers must not be null.
void MarkProducts(const std::vector<engine::GameObject*>& items, int product) {
  for (engine::GameObject* item : items) item->AddComponent<ProductDetails>()->ID = product;
}

// Builds one tray with a source per level and the pieces that show its stock. The index picks
// which place under the layout key the tray takes.
LevelSource LevelSources(engine::Transform* root, const StreetLayout& L, const std::string& at, int index,
                         const std::string& trayPicture, const LevelSourceNames& names, int street) {
  LevelSource out;
  const Vector2 tray = L.WorldSize(at);
  const Vector3 where = L.World(at, index);
  out.station = Place(names.word + "Tray", root, where);
  Draw(out.station, Art(trayPicture, tray), kBodyOrder);
  for (int l = 0; l < kLevels; ++l) {
    // The source itself: what a touch takes a copy of.
    GameObject* go = Place(Level(names.prefix, l), out.station->transform(), {where.x, where.y, kOnStation});
    const engine::SpritePtr picture = BundleArt(street, Level(names.word + names.pictureSuffix, l), Scaled(tray, 0.6f));
    Draw(go, picture, kBodyOrder + 1);
    // A source may show the picture its food has on a dish (the ramen's
    // boiled egg and nori), larger than the tray: drawn within the tray, so
    // it does not reach over the trays beside it, and touched over its part.
    float scale = 1.0f;
    // A missing picture or one without size keeps scale 1, which avoids reading a null pointer or
    // dividing by zero.
    if (picture && picture->size().x > 0.0f && picture->size().y > 0.0f)
      scale = std::min({1.0f, tray.x / picture->size().x, tray.y / picture->size().y});
    // For a tray 1 by 1 and a picture 2 by 1.5, the scale is min(1, 0.5, 0.67) = 0.5. The leading
    // 1 means a small picture is never enlarged.
    go->transform()->set_localScale({scale, scale, 1.0f});
    // Dividing by the scale undoes it for the touch area. At scale 0.5 the box is 1.6 of the tray
    // locally, which is 0.8 of it on screen.
    Touchable(go, Scaled(tray, 0.8f / scale), nullptr);
    go->AddComponent<IngredientDetails>()->ID = names.id;
    go->SetActive(false);
    out.sources.push_back(go);
  }
  // The kitchen shows a stock's pieces of the bought level, and the source of
  // that level with them: the one whose name it answers to.
  out.chunks = LevelPieces(out.station->transform(), names.word, tray, 3, street);
  // The source goes last in its level's list, after the three chunks, so showing the whole list
  // shows it too. The same object stays in out.sources.
  for (size_t l = 0; l < out.chunks.size() && l < out.sources.size(); ++l) out.chunks[l].push_back(out.sources[l]);
  return out;
}

// Makes one stack per level, all on the same place and hidden. plates may be shorter than the
// number of levels: a level without a plate gets no picture but still has its object and touch
// area.
std::vector<std::vector<GameObject*>> PlateStack(engine::Transform* root, const StreetLayout& L,
                                                 const std::vector<engine::SpritePtr>& plates) {
  // A touch on the bought level's stack lays a new plate out.
  std::vector<std::vector<GameObject*>> out;
  const Vector2 stack = L.WorldSize("plateStack");
  GameObject* station = Place("PlateStack", root, L.World("plateStack"));
  for (int l = 0; l < kLevels; ++l) {
    GameObject* go = Place(Level("PlateChunk_", l), station->transform(), L.World("plateStack", 0, kOnStation));
    const engine::SpritePtr plate = static_cast<size_t>(l) < plates.size() ? plates[static_cast<size_t>(l)] : nullptr;
    Draw(go, plate, kBodyOrder + 1);
    // The stack shows a plate's picture, which is larger than the stack's
    // place: drawn within the place, so it does not reach over the plates
    // and trays beside it, and touched over the whole place.
    float scale = 1.0f;
    if (plate && plate->size().x > 0.0f && plate->size().y > 0.0f)
      scale = std::min({1.0f, stack.x / plate->size().x, stack.y / plate->size().y});
    go->transform()->set_localScale({scale, scale, 1.0f});
    // For a place 1 wide and a plate 2 wide, the scale is 0.5 and the box is 2 locally, so the
    // touched width comes back to 1.
    Touchable(go, {stack.x / scale, stack.y / scale}, nullptr);
    go->SetActive(false);
    // Each level is a list of one, the same shape that LevelPieces returns for levels with several
    // pieces.
    out.push_back({go});
  }
  return out;
}

// The item callback must add exactly one child to the plate it is given and return it with a
// ProductManager; more children would push the lock and sparkle off their numbers. The plate size
// is in the plate's own units, so the touched area is that size times scale.
ReadyPlateRow ReadyPlates(engine::Transform* root, const StreetLayout& L, float scale, engine::Vector2 plate,
                          const std::function<engine::SpritePtr(int)>& picture,
                          const std::function<engine::GameObject*(engine::Transform*, int)>& item) {
  ReadyPlateRow row;
  GameObject* plates = Place("Plates", root, {});
  for (int i = 0; i < L.Count("plates"); ++i) {
    GameObject* go = Place(Level("Plate", i + 1), plates->transform(), L.World("plates", i));
    go->transform()->set_localScale({scale, scale, 1});
    Draw(go, picture(i), 0)->set_color(kLockedTint);
    Touchable(go, plate, nullptr);
    go->AddComponent<PlateDetails>()->ID = i;
    // 0: the dish, 1: the lock, 2: the ready sparkle, 3: its particle.
    GameObject* dish = item(go->transform(), i);
    GameObject* lock = Local("Lock", go->transform(), {0, 0, kOnStation});
    Draw(lock, Art("Plate_Lock", Scaled(plate, 0.45f)), kLockOrder);
    GameObject* sparkle = Local("ReadySparkle", go->transform());
    // Larger than the plate by a quarter, so the glow reaches past its rim.
    Draw(sparkle, Art("Plate_ReadyGlow", Scaled(plate, 1.25f)), 0);
    sparkle->SetActive(false);
    row.particles.push_back(Effect("ReadyParticle", go->transform(), {0, 0.1f, 0}, 0.3f));
    row.slab.push_back(go->transform());
    row.items.push_back(dish->GetComponent<ProductManager>());
    row.locks.push_back(lock);
    row.sparkles.push_back(sparkle);
  }
  return row;
}

// The item callback must return an object with a BoxCollider and a SpriteRenderer, as both are
// used here. The particles are left unset for OvenSlotEffects.
PizzaOven* OvenSlot(engine::Transform* oven, const StreetLayout& L, int i, const std::string& ovenWord,
                    const std::function<engine::GameObject*(engine::Transform*)>& item) {
  const Vector2 size = L.WorldSize("ovenSlots");
  GameObject* go = Place(Level("Slot", i), oven, L.World("ovenSlots", i));
  Touchable(go, size, nullptr);
  // A new slot takes no touch. The same collider is handed to the slot below, so enabling it is
  // what opens the slot to the player.
  go->GetComponent<engine::BoxCollider>()->set_enabled(false);
  auto* slot = go->AddComponent<PizzaOven>();
  slot->ID = i;
  // Every slot may bake: which ones the player reaches is the slot's
  // collider.
  slot->isUnlocked = true;
  slot->slotCollider = go->GetComponent<engine::BoxCollider>();
  GameObject* dish = item(go->transform());
  // The dish's own collider goes off as well, so at first neither the slot nor the dish answers a
  // touch.
  dish->GetComponent<engine::BoxCollider>()->set_enabled(false);
  slot->item = dish->transform();
  slot->itemRenderer = dish->GetComponent<engine::SpriteRenderer>();
  GameObject* locked = Local("Locked", go->transform(), {0, 0, kOnStation});
  Draw(locked, Art("Oven_Lock", Scaled(size, 0.4f)), kLockOrder);
  // The closed door draws one order above the open one and starts shown, so a slot begins shut.
  GameObject* closed = Local("CloseDoor", go->transform());
  Draw(closed, Art(ovenWord + "_DoorClosed", size), kBodyOrder + 1);
  GameObject* open = Local("OpenDoor", go->transform());
  Draw(open, Art(ovenWord + "_DoorOpen", size), kBodyOrder);
  open->SetActive(false);
  slot->locked = locked;
  slot->closedDoor = closed;
  slot->openedDoor = open;
  return slot;
}

// Completes a slot made by OvenSlot. Both effects share one spot, 0.3 of the slot's height above
// its centre. It ends by switching off the slot component alone: the object, its doors and its
// lock stay as they were.
void OvenSlotEffects(PizzaOven* slot, const StreetLayout& L) {
  engine::Transform* at = slot->gameObject()->transform();
  const float height = L.WorldSize("ovenSlots").y;
  slot->friedParticle = Effect("BakingParticle", at, {0, 0.3f * height, 0}, 0.3f);
  slot->burntParticle = Effect("BurntParticle", at, {0, 0.3f * height, 0}, 0.3f);
  // Woken by the kitchen when something goes in.
  slot->set_enabled(false);
}

}  // namespace street::stations
