#include "scenes/restaurant/RestaurantScenes.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "progression/citymap/CityMapTables.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/offers/restaurant/ResturantUnlockOffer.h"

namespace restaurantscene {

namespace {

using namespace viewkit;
namespace ui = engine::ui;
using engine::GameObject;
using offers::restaurant::ResturantUnlockOfferScript;

// Over the maps and their HUD, under the purchase covers.
constexpr int kRestaurantOfferSortingOrder = 94;
constexpr engine::Vector2 kPanelSize{760, 560};

// The popup and the map icon, made the first time the popup is asked for:
// the street's picture, its name, the price in money, the street's coin and
// gem prices, the buy button and the close cross.
void BuildRestaurantOfferViews(ResturantUnlockOfferScript& script) {
  engine::ConstructionScope scope;
  ui::Canvas* canvas = RootCanvas("ResturantOfferCanvas", kRestaurantOfferSortingOrder);
  Popup popup = MakePopup("ResturantOffer_Popup", T(canvas), kPanelSize);
  ui::Image* panel = popup.panel;
  LocalisedLabel("ResturantOfferTitle", T(panel), "unlock", {700, 56}, {0, 230}, Style(40, palette::kText, true));
  script.cityNameText =
      engine::Ref<ui::Text>(Label("ResturantOfferCityName", T(panel), {700, 44}, {0, 175}, Style(30, palette::kLink)));
  ui::RectTransform* pictures = Node("ResturantOfferCityImages", T(panel), {360, 200}, {0, 40});
  for (int street = 0; street < citymap::kStreetCount; ++street) {
    ui::Image* picture =
        Picture("City" + std::to_string(street), T(pictures), Numbered("Street_", street + 1), {360, 200});
    picture->gameObject()->SetActive(false);
    script.cityImagesForPopUp.emplace_back(picture->gameObject());
  }
  LocalisedLabel("ResturantOfferOrText", T(panel), "unlockWithCoinsAndGems", {700, 34}, {0, -85}, Style(22));
  ui::Image* coinPlate = Panel("ResturantOfferCoinsPlate", T(panel), {200, 44}, {-120, -127}, palette::kTrack);
  script.cityUnlockCoins =
      engine::Ref<ui::Text>(Label("ResturantOfferCoins", T(coinPlate), {190, 40}, {}, Style(24, palette::kCoin, true)));
  ui::Image* gemPlate = Panel("ResturantOfferGemsPlate", T(panel), {200, 44}, {120, -127}, palette::kTrack);
  script.cityUnlockGems =
      engine::Ref<ui::Text>(Label("ResturantOfferGems", T(gemPlate), {190, 40}, {}, Style(24, palette::kGem, true)));
  ui::Button* buy = TextButton("ResturantOfferBuyButton", T(panel), "unlock", {300, 66}, {0, -193}, palette::kGreen);
  script.costText =
      engine::Ref<ui::Text>(Label("ResturantOfferPrice", T(buy), {280, 30}, {0, -50}, Style(22, palette::kLink, true)));
  script.buyButton = engine::Ref<ui::Button>(buy);
  buy->onClick.AddListener([at = engine::Ref<ResturantUnlockOfferScript>(&script)] {
    if (ResturantUnlockOfferScript* s = at.get()) s->OnTapBuy();
  });
  ui::Button* close = CloseCross(panel);
  close->gameObject()->set_name("ResturantOfferCloseButton");
  close->onClick.AddListener([at = engine::Ref<ResturantUnlockOfferScript>(&script)] {
    if (ResturantUnlockOfferScript* s = at.get()) s->ClosePOPup();
  });
  script.resturantOfferPopUp = engine::Ref<GameObject>(popup.root);
}

}  // namespace

void AddRestaurantToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* /*menuHUD*/) {
  (void)host;
  ResturantUnlockOfferScript::SetViewBuilder(&BuildRestaurantOfferViews);
  if (!hostObject) return;
  // The offer's object, found by name by the city map; its start switches
  // the offer off and hides it. The popup's objects are made when asked for.
  GameObject* offer = GameObject::Create(ResturantUnlockOfferScript::kObjectName, hostObject->transform());
  offer->AddComponent<ResturantUnlockOfferScript>();
}

}  // namespace restaurantscene
