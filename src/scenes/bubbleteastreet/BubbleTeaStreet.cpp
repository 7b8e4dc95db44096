// The bubble-tea street's scene: the street's shared part (scenes/street), the
// kitchen's stations and the kitchen attached last.
//
// Ranges the kitchen and the appliances rely on, sized for the largest
// capacity and level 3:
//   glass places     4 (the tabletop's largest capacity), each with its
//                    shadow and lock cover
//   juice makers     6, one per flavour, each source per level 0 to 3
//   boba portions    3, timer lights 5
//   pretzel slots    3
//   fortune cookies  5 pieces (the refill's stock)
//   level tables     4 entries, levels 0 to 3

#include "scenes/bubbleteastreet/BubbleTeaStreet.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/makers/BobaSteamer.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/appliances/ovens/PretzelOvenMaker.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/bubbletea/BubbleTeaKitchenManager.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "scenes/bubbleteastreet/BubbleTeaStreetArt.h"
#include "scenes/street/StreetKit.h"
#include "scenes/street/StreetParts.h"
#include "scenes/street/StreetStations.h"

namespace bubbleteastreet {

using namespace street::kit;
using K = BubbleTeaKitchenManager;

namespace {

// Drawing orders: a glass over its place, its juice over the glass, boba and
// whipped cream over the juice, the garnish on top, lock covers over all of
// it; a carried glass is layered from 18 up by the kitchen.
constexpr int kPlaceOrder = 5;
constexpr int kGlassOrder = 8;
constexpr int kJuiceLayerOrder = 9;
constexpr int kToppingLayerOrder = 10;
constexpr int kGarnishLayerOrder = 11;
constexpr int kCoverOrder = 12;

constexpr BackdropColors kColors{{0.86f, 0.93f, 0.86f, 1.0f}, {0.36f, 0.56f, 0.48f, 1.0f}, {0.97f, 0.92f, 0.86f, 1.0f}};

// The callouts' rest scales: teas, the fortune cookie, lollipops, balloons, popcorn.
constexpr float kTeaCalloutScale = 0.8f;
constexpr float kGoodsCalloutScale = 0.47f;
constexpr float kCookieCalloutScale = 0.5f;

// Where a juice maker's lamps stand, in maker sizes from its centre.
constexpr Vector2 kLampAt{-0.36f, 0.4f};

// A layer of a drink: its name in a glass, its ingredient, its pictures and
// drawing order.
struct LayerSpec {
  const char* name;
  int id;
  Pictures KitchenArt::*art;
  int order;
};

// A merchandise stand: the pieces' name and stand's name by level, the
// product, the record's list.
struct GoodsSpec {
  const char* piece;
  const char* stand;
  const char* station;
  int product;
  LevelObjects BubbleTeaStreet::*chunk;
};
// In the order of the layout station "merchandise".
const GoodsSpec kGoods[] = {
    {"Cup_", "CupStand_", "CupStation", K::kCupsId, &BubbleTeaStreet::cupChunk},
    {"Lolipop_", "LolipopStand_", "LolipopStation", K::kLollipopId, &BubbleTeaStreet::lolipopChunk},
    {"Popcorn_", "PopcornStand_", "PopcornStation", K::kPopcornId, &BubbleTeaStreet::popcornChunk},
    {"Baloon_", "BaloonStand_", "BaloonStation", K::kBalloonId, &BubbleTeaStreet::baloonChunk},
};

// Each blender's record list of flavour sources.
std::vector<GameObject*> BubbleTeaStreet::*const kSources[] = {
    &BubbleTeaStreet::blueberry_BlackberryChunk, &BubbleTeaStreet::coconut_VanilaChunk,
    &BubbleTeaStreet::strawberry_RaspberryChunk, &BubbleTeaStreet::taro_LavenderChunk,
    &BubbleTeaStreet::lime_MatchaChunk,          &BubbleTeaStreet::mango_PassionFruitChunk};
// Each blender's juice pictures and tea-layer pictures.
Pictures KitchenArt::*const kJuicePictures[] = {
    &KitchenArt::blueberry_BlackberryJuiceSprite,       &KitchenArt::coconut_VanilaSpriteJuiceSprite,
    &KitchenArt::strawberry_RaspberrySpriteJuiceSprite, &KitchenArt::taro_LavenderSpriteJuiceSprite,
    &KitchenArt::lime_MatchaSpriteJuiceSprite,          &KitchenArt::mango_PassionFruitSpriteJuiceSprite};
Pictures KitchenArt::*const kTeaPictures[] = {
    &KitchenArt::blueberry_BlackberryTeaSprite,       &KitchenArt::coconut_VanilaSpriteTeaSprite,
    &KitchenArt::strawberry_RaspberrySpriteTeaSprite, &KitchenArt::taro_LavenderSpriteTeaSprite,
    &KitchenArt::lime_MatchaSpriteTeaSprite,          &KitchenArt::mango_PassionFruitSpriteTeaSprite};

// The nine layers of a glass, in child order: the six juices by blender,
// then boba, whipped cream and garnish.
std::vector<LayerSpec> GlassLayers() {
  std::vector<LayerSpec> layers;
  for (size_t m = 0; m < K::kJuices.size(); ++m)
    layers.push_back({K::kJuices[m].layer, K::kJuices[m].id, kTeaPictures[m], kJuiceLayerOrder});
  layers.push_back({"Boba", K::kBobaId, &KitchenArt::bobaWithTeaSprite, kToppingLayerOrder});
  layers.push_back({"Wcr", K::kWhippedCreamId, &KitchenArt::whippedCreamWithTeaSprite, kToppingLayerOrder});
  layers.push_back({"FGs", K::kFruitGarnishId, &KitchenArt::fruitgarnishWithTeaSprite, kGarnishLayerOrder});
  return layers;
}

// The lock cover of a blender; -1 for the two always open.
int LockCoverOf(int blender) { return K::kJuices[static_cast<size_t>(blender)].lockCover; }

// Pictures of the street's bundle by level, "<prefix><L>".
Pictures Own(const std::string& prefix, Vector2 size) {
  Pictures out;
  for (int l = 0; l < kLevels; ++l) out.push_back(BundleArt(kStreet, Level(prefix, l), size));
  return out;
}

class KitchenBuilder : public street::KitchenBuilderBase<BubbleTeaStreet> {
 public:
  using KitchenBuilderBase::KitchenBuilderBase;

  void Build() {
    OpenKitchen("BubbleTeaKitchenManager", "BubbleTeaStreet", kColors,
                {kTeaCalloutScale, kCookieCalloutScale, kGoodsCalloutScale, kGoodsCalloutScale, kGoodsCalloutScale});
    for (const art::Table& t : art::kTables) out_.art.*t.record = LevelTable(kStreet, t.field, t.prefix, t.size);
    Glasses();
    JuiceMakers();
    Toppings();
    Steamer();
    Merchandise();
    PretzelOven();
    FortuneCookies();
    PlaceDustBin(stations::kBodyOrder);
  }

  // The street's item templates (CustomerHandler::item), in item order: a
  // tea is its glass with its layers, each with its ingredient so the order
  // builder paints it at the bought level; the other items their picture.
  void ItemTemplates(CustomerHandler& handler) {
    stations::ItemTemplates(root_->transform(), kStreet, handler, out_.itemTemplates,
                            [&](GameObject* go, int productId, bool dish) {
                              // Callout pieces draw over the callout's bubble (order 2).
                              if (dish) {
                                go->transform()->set_localScale({kTeaCalloutScale, kTeaCalloutScale, 1});
                                Draw(go, out_.art.glassfilledSprite[0], 3);
                                CalloutLayers(go, productId);
                              } else {
                                Draw(go, CalloutPicture(productId), 9);
                              }
                            });
  }

 private:
  // The four glass places, each with its drink "Item" and the drink's
  // layers, its shadow and its lock cover.
  void Glasses() {
    GameObject* parent = Place("GlassPlaces", root_->transform(), {});
    const Vector2 size = L_.WorldSize("glasses");
    const std::vector<LayerSpec> layers = GlassLayers();
    for (int i = 0; i < L_.Count("glasses"); ++i) {
      GameObject* place = Place(Level("Glass", i + 1), parent->transform(), L_.World("glasses", i));
      Draw(place, Art("BubbleTeaGlass_Place", {size.x, 0.3f * size.y}), kPlaceOrder);
      Touchable(place, size, nullptr);
      place->AddComponent<PlateDetails>()->ID = i;

      // 0: the drink. It stays shown with no picture: putting a glass there
      // switches its picture on, and its layers show only under it.
      GameObject* item = Local("Item", place->transform(), {0, 0, kOnStation});
      Draw(item, out_.art.glassEmptySprite[0], kGlassOrder)->set_enabled(false);
      auto* record = item->AddComponent<ProductManager>();
      record->item = item;
      for (const LayerSpec& spec : layers) {
        GameObject* layer = Local(spec.name, item->transform(), {0, 0, 0});
        Draw(layer, (out_.art.*spec.art)[0], spec.order);
        layer->AddComponent<IngredientDetails>()->ID = spec.id;
        layer->SetActive(false);
      }

      GameObject* shadow = Place(Level("GlassShadow", i), parent->transform(), L_.World("glassShadows", i));
      Draw(shadow, Art("BubbleTeaGlass_Shadow", L_.WorldSize("glassShadows")), kPlaceOrder + 1);
      shadow->SetActive(false);
      // The first place is always open: its cover never shows.
      GameObject* cover = Place(Level("TableTopLock", i), parent->transform(), L_.World("glasses", i, 2 * kOnStation));
      Draw(cover, BundleArt(kStreet, "TableTop_Lock", size), kCoverOrder);
      cover->SetActive(i > 0);

      out_.glass.push_back(place->transform());
      out_.glassItems.push_back(record);
      out_.glassShadow.push_back(shadow);
      out_.tableTopLockobj.push_back(cover);
    }
    // The glass stack by glass level; a tap puts an empty glass on a place.
    GameObject* stack = Place("GlassStack", root_->transform(), L_.World("glassStack"));
    const Pictures looks = Own("GlassStack_", L_.WorldSize("glassStack"));
    for (int l = 0; l < kLevels; ++l) {
      GameObject* level = Local(Level("GlassChunk_", l), stack->transform(), {0, 0, 0});
      Draw(level, looks[static_cast<size_t>(l)], stations::kBodyOrder);
      Touchable(level, L_.WorldSize("glassStack"), nullptr);
      level->SetActive(false);
      out_.glassChunk.push_back({level});
    }
  }

  // The six juice makers on "JuiceMakers" (JuiceMaker), by blender: body,
  // jug, empty jug, blend, the fruit that hops in, the lamps; the flavour
  // sources by level below each, and the lock covers of the lockable four.
  void JuiceMakers() {
    GameObject* parent = Place("JuiceMakers", root_->transform(), {});
    JuiceMaker* maker = parent->AddComponent<JuiceMaker>();
    maker->juicemakerbaseSpriteName = ArtNames(nullptr, art::kJuiceMakerBase);
    maker->juicemakerEmptySpriteName = ArtNames(nullptr, art::kJuiceMakerEmpty);
    maker->juicemakerFillSpriteName = ArtNames(nullptr, art::kJuiceMakerFill);
    const Vector2 body = L_.WorldSize("juiceMakers");
    const Vector2 jugSize = L_.WorldSize("juiceJugs");
    const Vector2 source = L_.WorldSize("flavourSources");
    maker->juicemakerbaseSprite = Own(art::kJuiceMakerBase, body);
    maker->juicemakerEmptySprite = Own(art::kJuiceMakerEmpty, jugSize);
    maker->juicemakerFillSprite = Own(art::kJuiceMakerFill, jugSize);
    const Vector2 lamp = Scaled(body, 0.16f);
    out_.ingredientlockobj.assign(static_cast<size_t>(K::kFruitGarnishLockCover) + 1, nullptr);

    for (int m = 0; m < L_.Count("juiceMakers") && m < JuiceMaker::kMachines; ++m) {
      const K::Juice& juice = K::kJuices[static_cast<size_t>(m)];
      JuiceMakerClass& machine = maker->juiceMakers[static_cast<size_t>(m)];
      const std::string n = std::to_string(m);
      GameObject* go = Place("JuiceMaker" + n, parent->transform(), L_.World("juiceMakers", m));
      Draw(go, maker->juicemakerbaseSprite[0], stations::kBodyOrder);
      machine.name = juice.juiceName;
      machine.juiceMaker = go;

      GameObject* holder = Place("JuiceMakerJug" + n, go->transform(), L_.World("juiceJugs", m, kOnStation));
      holder->AddComponent<JuiceDetails>()->ID = m;
      GameObject* jug = Local(juice.juiceName, holder->transform(), {0, 0, 0});
      Draw(jug, maker->juicemakerFillSprite[0], kGlassOrder);
      Touchable(jug, jugSize, nullptr)->GetComponent<engine::BoxCollider>()->set_enabled(false);
      jug->AddComponent<IngredientDetails>()->ID = -1;
      GameObject* inside = Local("Juice", jug->transform(), {0, -0.1f * jugSize.y, 0});
      Draw(inside, (out_.art.*kJuicePictures[m])[0], kGlassOrder - 1);
      inside->SetActive(false);
      jug->SetActive(false);
      machine.juiceMakerJuice = jug;
      GameObject* empty = Place("JuiceMakerEmpty" + n, go->transform(), L_.World("juiceJugs", m, kOnStation));
      Draw(empty, maker->juicemakerEmptySprite[0], kGlassOrder);
      machine.juiceMakerJuiceEmpty = empty;
      machine.paritclemaking = Effect("Blending" + n, go->transform(), {0, 0.1f * body.y, kOnStation}, 0.2f);

      // The fruit starts at the flavour source and hops into the jug.
      GameObject* drop = Place("FruitDrop" + n, go->transform(), L_.World("flavourSources", m, 2 * kOnStation));
      Draw(drop, BundleArt(kStreet, Level(juice.sourceStem, 0), Scaled(source, 0.6f)), kGlassOrder + 1);
      drop->SetActive(false);
      machine.paritcledrag = drop;

      const Vector3 lampAt{kLampAt.x * body.x, kLampAt.y * body.y, kOnStation};
      GameObject* red = Local("JuiceLightRed" + n, go->transform(), lampAt);
      Draw(red, Art("Light_Red", lamp), stations::kLockOrder);
      red->SetActive(false);
      GameObject* green = Local("JuiceLightGreen" + n, go->transform(), lampAt);
      Draw(green, Art("Light_Green", lamp), stations::kLockOrder);
      machine.redLight = red;
      machine.greenLight = green;
      for (int l = 0; l < kLevels; ++l) {
        GameObject* at = Local(Level("JuiceLightAt" + n + "_", l), go->transform(), lampAt);
        machine.redLightPos.emplace_back(at->transform());
        machine.greenLightPos.emplace_back(at->transform());
      }

      // The flavour sources, one per level of the juice's ingredient.
      for (int l = 0; l < kLevels; ++l) {
        const std::string name = Level(juice.sourceStem, l);
        GameObject* src = Place(name, go->transform(), L_.World("flavourSources", m, kOnStation));
        Draw(src, BundleArt(kStreet, name, source), stations::kPieceOrder);
        Touchable(src, source, nullptr);
        src->AddComponent<IngredientDetails>()->ID = juice.id;
        src->SetActive(false);
        (out_.*kSources[m]).push_back(src);
      }
      if (LockCoverOf(m) >= 0) {
        GameObject* cover = Place("JuiceLock" + n, root_->transform(), L_.World("juiceMakers", m, 2 * kOnStation));
        Draw(cover, BundleArt(kStreet, "Juice_Lock", Scaled(body, 0.5f)), kCoverOrder);
        LockedStation(cover, maker->juicemakerbaseSprite[0], stations::kBodyOrder);
        cover->SetActive(false);
        out_.ingredientlockobj[static_cast<size_t>(LockCoverOf(m))] = cover;
      }
      out_.juiceJugs.push_back(jug);
    }
    out_.juiceMaker = maker;
  }

  // A topping's station by level: obj[0] the level's stand (hidden), obj[1]
  // the piece a touch takes, inside it.
  LevelObjects ToppingLevels(const char* at, const char* station, const char* stand, const char* piece, int id) {
    LevelObjects levels;
    const Vector2 size = L_.WorldSize(at);
    GameObject* parent = Place(station, root_->transform(), L_.World(at));
    for (int l = 0; l < kLevels; ++l) {
      GameObject* level = Local(Level(stand, l), parent->transform(), {0, 0, 0});
      Draw(level, Art("BubbleTea_ToppingBowl", size), stations::kBodyOrder);
      level->SetActive(false);
      const std::string name = Level(piece, l);
      GameObject* go = Local(name, level->transform(), {0, 0, kOnStation});
      Draw(go, BundleArt(kStreet, name, Scaled(size, 0.8f)), stations::kPieceOrder);
      Touchable(go, Scaled(size, 0.9f), nullptr);
      go->AddComponent<IngredientDetails>()->ID = id;
      levels.push_back({level, go});
    }
    return levels;
  }

  void Toppings() {
    out_.whippedCreameChunk =
        ToppingLevels("whippedCream", "WhippedCreamStation", "WhippedCreamLevel_", "WhippedCream_", K::kWhippedCreamId);
    out_.fruit_GarnishChunk = ToppingLevels("fruitGarnish", "FruitGarnishStation", "FruitGarnishLevel_",
                                            "Fruit_Garnish_", K::kFruitGarnishId);
    out_.whipperedcreamSpoonOnIcecream = Place("CreamSpoon", root_->transform(), L_.World("creamSpoon", 0, kOnStation));
    Draw(out_.whipperedcreamSpoonOnIcecream, BundleArt(kStreet, "WhippedCream_Spoon", L_.WorldSize("creamSpoon")),
         stations::kLockOrder);
    GameObject* cover = Place("GarnishLock", root_->transform(), L_.World("fruitGarnish", 0, 2 * kOnStation));
    Draw(cover, BundleArt(kStreet, "Juice_Lock", Scaled(L_.WorldSize("fruitGarnish"), 0.6f)), kCoverOrder);
    LockedStation(cover, Art("BubbleTea_ToppingBowl", L_.WorldSize("fruitGarnish")), stations::kBodyOrder);
    cover->SetActive(false);
    out_.ingredientlockobj[static_cast<size_t>(K::kFruitGarnishLockCover)] = cover;
  }

  // The boba steamer: the body the finger holds, the three portions on it,
  // the five lights in two rows (red under green), the switch and the steam.
  void Steamer() {
    GameObject* go = Place("BobaSteamer", root_->transform(), L_.World("bobaSteamer"));
    BobaSteamer* steamer = go->AddComponent<BobaSteamer>();
    const Vector2 size = L_.WorldSize("bobaSteamer");
    steamer->bobaSteamerSpriteName = ArtNames(nullptr, art::kSteamer);
    steamer->bobaSteamerSwitchOFFSpriteName = ArtNames(nullptr, art::kSteamerSwitch);
    steamer->autoCookerbobaSteamerSpriteName = art::kAutoSteamer;
    steamer->bobaPickerName = art::kBobaPicker;
    steamer->bobaSteamerSprite = Own(art::kSteamer, size);
    steamer->bobaSteamerSwitchOFFSprite = Own(art::kSteamerSwitch, L_.WorldSize("bobaSwitch"));
    steamer->autoCookerbobaSteamerSprite = BundleArt(kStreet, art::kAutoSteamer, size);
    const Vector2 portion = L_.WorldSize("bobaPortions");
    steamer->bobaPicker = BundleArt(kStreet, art::kBobaPicker, portion);

    GameObject* body = Local("BobaSteamerBody", go->transform(), {0, 0, 0});
    Draw(body, steamer->bobaSteamerSprite[0], stations::kBodyOrder);
    Touchable(body, size, nullptr);
    steamer->bobaSteamer = body;
    for (int k = 0; k < L_.Count("bobaPortions"); ++k) {
      GameObject* slot = Place(Level("Boba_", k + 1), go->transform(), L_.World("bobaPortions", k, kOnStation));
      Draw(slot, steamer->bobaPicker, stations::kPieceOrder);
      Touchable(slot, portion, nullptr);
      slot->AddComponent<IngredientDetails>()->ID = K::kBobaId;
      slot->SetActive(false);
      steamer->boba.emplace_back(slot);
      out_.boba.push_back(slot);
    }
    const Vector2 light = L_.WorldSize("bobaLights");
    GameObject* reds = Local("BobaLightsRed", go->transform(), {0, 0, kOnStation});
    GameObject* greens = Local("BobaLightsGreen", go->transform(), {0, 0, 2 * kOnStation});
    for (int i = 0; i < L_.Count("bobaLights"); ++i) {
      GameObject* red = Place(Level("BobaLightRed", i), reds->transform(), L_.World("bobaLights", i, kOnStation));
      Draw(red, Art("Light_Red", light), stations::kLockOrder);
      GameObject* green =
          Place(Level("BobaLightGreen", i), greens->transform(), L_.World("bobaLights", i, 2 * kOnStation));
      Draw(green, Art("Light_Green", light), stations::kLockOrder + 1);
      green->SetActive(false);
      steamer->redLight.emplace_back(red);
      steamer->greenlight.emplace_back(green);
    }
    steamer->bobaSteamerSwitchOFF = Place("BobaSwitchOff", go->transform(), L_.World("bobaSwitch", 0, kOnStation));
    Draw(steamer->bobaSteamerSwitchOFF.get(), steamer->bobaSteamerSwitchOFFSprite[0], stations::kLockOrder);
    steamer->bobasteamparticle = Effect("BobaSteam", go->transform(), {0, 0.35f * size.y, kOnStation}, 0.25f);
    Draw(steamer->bobasteamparticle->gameObject(), Art("BobaSteamer_Steam", Scaled(size, 0.4f)), stations::kLockOrder);
    out_.steamer = steamer;
  }

  // The merchandise stands by level, each holding its piece (ProductDetails,
  // touchable); all hidden until the item is unlocked.
  void Merchandise() {
    const Vector2 size = L_.WorldSize("merchandise");
    for (size_t g = 0; g < std::size(kGoods); ++g) {
      const GoodsSpec& spec = kGoods[g];
      GameObject* station = Place(spec.station, root_->transform(), L_.World("merchandise", static_cast<int>(g)));
      for (int l = 0; l < kLevels; ++l) {
        GameObject* stand = Local(Level(spec.stand, l), station->transform(), {0, 0, 0});
        Draw(stand, Art("BubbleTea_Stand", size), stations::kBodyOrder);
        stand->SetActive(false);
        const std::string name = Level(spec.piece, l);
        GameObject* piece = Local(name, stand->transform(), {0, 0, kOnStation});
        Draw(piece, BundleArt(kStreet, name, Scaled(size, 0.8f)), stations::kPieceOrder);
        Touchable(piece, Scaled(size, 0.9f), nullptr);
        piece->AddComponent<ProductDetails>()->ID = spec.product;
        (out_.*spec.chunk).push_back({stand, piece});
      }
    }
  }

  // The pretzel oven: hidden until the pretzel is unlocked; its models
  // (model 0 for levels 0 and 1, then one a level) with their raw pretzels,
  // its open and closed looks, its glow and the three slots it fills.
  void PretzelOven() {
    const Vector2 size = L_.WorldSize("pretzelOven");
    GameObject* go = Place("Pretzel Oven Maker", root_->transform(), L_.World("pretzelOven"));
    Touchable(go, size, nullptr);
    PretzelOvenMaker* oven = go->AddComponent<PretzelOvenMaker>();
    oven->pretzelSpriteName = ArtNames(art::kPretzelField, art::kPretzel);
    const Vector2 slotSize = L_.WorldSize("pretzels");
    for (const std::string& name : oven->pretzelSpriteName)
      oven->pretzelSprite.push_back(BundleArt(kStreet, name, slotSize));
    for (int m = 0; m < 3; ++m) {
      GameObject* model = Local(Level("PretzelOvenModel", m), go->transform(), {0, 0, 0});
      Draw(model, BundleArt(kStreet, Level("PretzelOven_", m), size), stations::kBodyOrder);
      for (int r = 0; r < 2; ++r) {
        GameObject* raw = Local("Raw_Pretzel", model->transform(), {(r - 0.5f) * 0.3f * size.x, 0, kOnStation});
        Draw(raw, BundleArt(kStreet, "Raw_Pretzel", Scaled(size, 0.25f)), stations::kPieceOrder);
        raw->SetActive(false);
      }
      model->SetActive(m == 0);
      oven->pretzelOvenMakerUpgrade.emplace_back(model);
    }
    const Vector2 look = Scaled(size, 0.2f);
    oven->pretzelOvenOpen = Local("PretzelOvenOpen", go->transform(), {0.35f * size.x, 0.35f * size.y, kOnStation});
    Draw(oven->pretzelOvenOpen.get(), Art("PretzelOven_OpenSign", look), stations::kLockOrder);
    oven->pretzelOvenClose = Local("PretzelOvenClose", go->transform(), {0.35f * size.x, 0.35f * size.y, kOnStation});
    Draw(oven->pretzelOvenClose.get(), Art("PretzelOven_ClosedSign", look), stations::kLockOrder);
    oven->pretzelOvenClose->SetActive(false);
    oven->ovenGlow = Local("PretzelOvenGlow", go->transform(), {0, 0, kOnStation});
    Draw(oven->ovenGlow.get(), Art("PretzelOven_Glow", size), stations::kPieceOrder);
    oven->ovenGlow->SetActive(false);
    for (int i = 0; i < L_.Count("pretzels"); ++i) {
      GameObject* slot = Place(Level("PretzelSlot", i), go->transform(), L_.World("pretzels", i, kOnStation));
      Draw(slot, oven->pretzelSprite.empty() ? nullptr : oven->pretzelSprite[0], stations::kPieceOrder);
      GameObject* piece = Local(Level("Pretzel_", i), slot->transform(), {0, 0, 0});
      Touchable(piece, slotSize, nullptr);
      piece->AddComponent<ProductDetails>()->ID = K::kPretzelId;
      slot->SetActive(false);
      oven->pretzel.emplace_back(slot);
      out_.pretzel.push_back(slot);
    }
    go->SetActive(false);
    out_.pretzelOvenMaker = go;
    out_.oven = oven;
  }

  void FortuneCookies() {
    const stations::SpecialTray cookies =
        stations::SpecialItemTray(root_->transform(), L_, "fortuneCookies", K::kFortuneCookiesId);
    if (auto* tray = cookies.tray->GetComponent<engine::SpriteRenderer>())
      tray->set_sprite(BundleArt(kStreet, "FortuneCookies_Tray", L_.WorldSize("fortuneCookiesTray")));
    out_.specialItem2 = cookies.tray;
    out_.fortuneCookies = cookies.pieces;
    out_.refillSpecialItem = cookies.refill;
    // The tray takes touches once the cookies are unlocked and stocked.
    if (auto* collider = cookies.tray->GetComponent<engine::BoxCollider>()) collider->set_enabled(false);
  }

  // A tea's callout: its layers, each with its ingredient.
  void CalloutLayers(GameObject* tea, int productId) {
    const std::vector<LayerSpec> layers = GlassLayers();
    for (const int id : DishTemplates::IngredientsOf(productId)) {
      const auto spec = std::find_if(layers.begin(), layers.end(), [id](const LayerSpec& l) { return l.id == id; });
      if (spec == layers.end()) continue;
      GameObject* layer = Local(spec->name, tea->transform(), {0, 0, 0});
      Draw(layer, (out_.art.*spec->art)[0], 3 + (spec->order - kGlassOrder));
      layer->AddComponent<IngredientDetails>()->ID = id;
    }
  }

  engine::SpritePtr CalloutPicture(int productId) const {
    switch (productId) {
      case K::kBalloonId:
        return out_.art.balloonDeliverSprite[0];
      case K::kCupsId:
        return out_.art.cupsDeliverSprite[0];
      case K::kLollipopId:
        return out_.art.lolipopDeliverySprite[0];
      case K::kPopcornId:
        return out_.art.popcornDeliverySprite[0];
      case K::kPretzelId:
        return out_.oven && !out_.oven->pretzelSprite.empty() ? out_.oven->pretzelSprite[0] : nullptr;
      case K::kBobaProductId:
        return out_.steamer ? out_.steamer->bobaPicker : nullptr;
      default:
        return out_.art.fortuneCakeDeliverySprite[0];
    }
  }
};

// What sets the street's scene apart to the shared build.
const street::SceneDefinition<BubbleTeaStreet> kScene(kStreet, kSceneName, "FortuneCookies_Delivery_0",
                                                      &BubbleTeaStreet::refillSpecialItem, &AttachBubbleTeaKitchen);

}  // namespace

std::vector<std::string> ArtNames(const char* field, const char* prefix) {
  return LevelNames(kStreet, field ? field : "", prefix);
}

TARVELLO_STREET_ENTRY_POINTS(BubbleTeaStreet, BuildBubbleTeaStreet, RegisterBubbleTeaStreetScene, kScene)

}  // namespace bubbleteastreet
