#include "scenes/rollingoffers/RollingOffersScenes.h"

#include <string>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/offers/rollingoffers/RollingOffersBundle.h"
#include "services/offers/rollingoffers/RollingOffersScreens.h"

namespace rollingoffersscene {

namespace {

using namespace viewkit;
namespace ui = engine::ui;
using engine::GameObject;
using offers::rollingoffers::RollingOfferMainScreenUIView;
using offers::rollingoffers::RollingOffersBundleHandler;
using offers::rollingoffers::RollingOffersIconHandler;
using offers::rollingoffers::RollingOffersTruck;
using offers::rollingoffers::RollingOffersUIManager;
using offers::rollingoffers::TruckType;

// Over the maps and their HUD (the limited-time deal is 95), under the no-ads
// offer (100) and the purchase covers.
constexpr int kRollingOffersSortingOrder = 96;
constexpr engine::Vector2 kPanelSize{1180, 620};
constexpr engine::Vector2 kTruckSize{250, 250};
constexpr int kPlaces = 4;
constexpr float kPlaceGap = 270;

// The feature's name: the table's text of its key, English until the table
// has a row for it.
constexpr const char* kTitleKey = "rollingOffersTitle";
std::string TitleText() { return Localization::Exists(kTitleKey) ? Localization::Get(kTitleKey) : "Rolling Offers"; }

// The bundle's picture of that name on the image, when the bundle has it.
void BundleArt(ui::Image* image, const char* name) {
  if (engine::SpritePtr sprite = RollingOffersBundleHandler::Instance()->GetSprite(name)) image->set_sprite(sprite);
}

const char* TruckArt(TruckType type) {
  switch (type) {
    case TruckType::Free:
      return "RO_Truck_Free";
    case TruckType::Ads:
      return "RO_Truck_Ads";
    case TruckType::IAP:
      return "RO_Truck_Golden";
  }
  return "RO_Truck_Free";
}

engine::Color TruckColour(TruckType type) {
  switch (type) {
    case TruckType::Free:
      return palette::kGreen;
    case TruckType::Ads:
      return palette::kBlue;
    case TruckType::IAP:
      return palette::kCoin;
  }
  return palette::kPanelLight;
}

const char* TruckName(TruckType type) {
  switch (type) {
    case TruckType::Free:
      return "RollingOffersFreeTruck";
    case TruckType::Ads:
      return "RollingOffersAdTruck";
    case TruckType::IAP:
      return "RollingOffersGoldenTruck";
  }
  return "RollingOffersTruck";
}

// One truck: its picture, the coins and gems it brings, the claim button
// and the lock over it while it is not at the front.
RollingOffersTruck* BuildTruck(TruckType type, engine::Transform* parent) {
  engine::ConstructionScope scope;
  ui::Image* body = Panel(TruckName(type), parent, kTruckSize, {}, TruckColour(type));
  BundleArt(body, TruckArt(type));
  auto* truck = body->gameObject()->AddComponent<RollingOffersTruck>();
  const auto rewardRow = [&](const char* name, contracts::RewardDataType kind, engine::Color colour, float y) {
    ui::Image* row = Panel(name, T(body), {200, 40}, {0, y}, palette::kTrack);
    Panel("Icon", T(row), {30, 30}, {-80, 0}, colour);
    ui::Text* value = Label("Value", T(row), {150, 36}, {20, 0}, Style(24, palette::kText, true));
    row->gameObject()->SetActive(false);
    truck->rewardDataViews.push_back({kind, engine::Ref<GameObject>(row->gameObject()), engine::Ref<ui::Text>(value)});
  };
  rewardRow("Coins", contracts::RewardDataType::Coins, palette::kCoin, 70);
  rewardRow("Gems", contracts::RewardDataType::Gems, palette::kGem, 22);
  ui::Button* claim = TextButton("RollingOffersClaimButton", T(body), "", {200, 60}, {0, -80}, palette::kOrange, 26);
  truck->claimBtn = engine::Ref<ui::Button>(claim);
  truck->calimBtnTxt =
      engine::Ref<ui::Text>(Label("RollingOffersClaimLabel", T(claim), {190, 56}, {}, Style(26, palette::kText, true)));
  claim->onClick.AddPersistentListener(truck, &RollingOffersTruck::OnClaimBtnPressed);
  ui::Image* flash = Panel("RewardFeedback", T(body), kTruckSize, {}, engine::Color{1, 1, 1, 0.35f});
  flash->gameObject()->SetActive(false);
  truck->rewardFeedback = engine::Ref<GameObject>(flash->gameObject());
  if (type == TruckType::Ads) {
    ui::Image* tip = Panel("RollingOffersAdToolTip", T(body), {240, 60}, {0, 160}, palette::kTrack);
    truck->toolTipText = engine::Ref<ui::Text>(Label("Text", T(tip), {230, 56}, {}, Style(18)));
    tip->gameObject()->SetActive(false);
    truck->toolTip = engine::Ref<GameObject>(tip->gameObject());
  }
  // The lock covers the whole truck and takes its taps.
  ui::Button* lock = TextButton("RollingOffersTruckLock", T(body), "", kTruckSize, {}, engine::Color{0, 0, 0, 0.45f});
  lock->onClick.AddPersistentListener(truck, &RollingOffersTruck::OnLockedButtonPressed);
  truck->disabledStateButton = engine::Ref<ui::Button>(lock);
  return truck;
}

// The main screen, made at its first showing once the bundle is open: the
// title, the countdown and the description above the road, the toll at the
// left, the queue's four places and the close cross.
RollingOfferMainScreenUIView* BuildMainScreen() {
  engine::ConstructionScope scope;
  ui::Canvas* canvas = RootCanvas("RollingOffersMainScreen", kRollingOffersSortingOrder);
  GameObject* root = canvas->gameObject();
  root->SetActive(false);
  // The popup queue's entry, added while the screen is hidden.
  PopUp::AddTo(root, PopupItemList::RollingOffersEventPopup);
  auto* view = root->AddComponent<RollingOfferMainScreenUIView>();
  Dimmer("Dim", T(root));
  ui::Image* panel = Panel("Panel", T(root), kPanelSize, {}, palette::kPanel);
  BundleArt(panel, "RO_Background");
  Label("Title", T(panel), {700, 56}, {0, 265}, Style(40, palette::kText, true), TitleText());
  ui::Image* timerPlate = Panel("RollingOffersTimerPlate", T(panel), {260, 44}, {0, 215}, palette::kTrack);
  view->timerText =
      engine::Ref<ui::Text>(Label("RollingOffersTimer", T(timerPlate), {250, 40}, {}, Style(26, palette::kLink, true)));
  view->eventDescriptionText =
      engine::Ref<ui::Text>(Label("RollingOffersDescription", T(panel), {1000, 40}, {0, 170}, Style(24)));

  // The road: the toll at the front (left), the queue behind it.
  ui::Image* road = Panel("Road", T(panel), {kPanelSize.x - 40, 330}, {0, -60}, palette::kPanelLight);
  const float front = -kPanelSize.x / 2 + 150 + kPlaceGap * 0.5f;
  ui::Image* closed = Panel("RollingOffersTollClosed", T(road), {30, 300}, {front - 160, 0}, palette::kRed);
  BundleArt(closed, "RO_Toll_Closed");
  ui::Image* open = Panel("RollingOffersTollOpen", T(road), {30, 80}, {front - 160, 120}, palette::kGreen);
  BundleArt(open, "RO_Toll_Open");
  view->closedTollSprite = engine::Ref<GameObject>(closed->gameObject());
  view->openTollSprite = engine::Ref<GameObject>(open->gameObject());
  ui::RectTransform* trucks = Node("RollingOffersTrucks", T(road), {kPanelSize.x - 40, 330});
  view->truckContainer = engine::Ref<GameObject>(trucks->gameObject());
  for (int p = 0; p < kPlaces; ++p) view->truckSpawnPoints.push_back({front + kPlaceGap * p, 0, 0});
  view->exitPoint = {front - kPlaceGap * 1.5f, 0, 0};
  view->buildTruck = &BuildTruck;

  ui::Button* close = CloseCross(panel);
  close->gameObject()->set_name("RollingOffersCloseButton");
  close->onClick.AddListener([at = engine::Ref<RollingOfferMainScreenUIView>(view)] {
    if (RollingOfferMainScreenUIView* v = at.get()) v->OnCloseButtonPressed();
  });
  view->closeButton = engine::Ref<ui::Button>(close);
  return view;
}

}  // namespace

void AddRollingOffersToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD) {
  (void)host;
  RollingOffersUIManager::SetBuilder(&BuildMainScreen);
  if (!hostObject || !menuHUD) return;
  // The HUD icon with its countdown, on the maps; it shows only while the
  // event runs. Its handler stays on an object that is always on.
  engine::ConstructionScope scope;
  ui::Button* icon =
      TextButton("RollingOffersHudIcon", T(menuHUD), "", {200, 56}, {95, -350}, palette::kBlue, 20, {0.0f, 1.0f});
  Label("Label", T(icon), {196, 52}, {}, Style(20, palette::kText, true), TitleText());
  ui::Image* plate = Panel("RollingOffersHudTimerPlate", T(icon), {200, 28}, {0, -44}, palette::kTrack);
  ui::Text* timer = Label("RollingOffersHudTimer", T(plate), {196, 26}, {}, Style(18, palette::kLink, true));
  ui::Image* tip = Panel("RollingOffersNoInternetToolTip", T(icon), {260, 50}, {240, 0}, palette::kTrack);
  LocalisedLabel("Text", T(tip), "noInternet", {250, 46}, {}, Style(18));
  tip->gameObject()->SetActive(false);
  icon->gameObject()->SetActive(false);
  GameObject* iconHost = GameObject::Create("RollingOffersIconHost", hostObject->transform());
  iconHost->SetActive(false);
  auto* handler = iconHost->AddComponent<RollingOffersIconHandler>();
  handler->rollingOffersIconObj = engine::Ref<GameObject>(icon->gameObject());
  handler->tapBtn = engine::Ref<ui::Button>(icon);
  handler->timerTxt = engine::Ref<ui::Text>(timer);
  handler->noInternetToolTip = engine::Ref<GameObject>(tip->gameObject());
  handler->allowedStates = {StateID::MainMenuState, StateID::CitySelectionState, StateID::LevelSelectionState};
  iconHost->SetActive(true);
}

}  // namespace rollingoffersscene
