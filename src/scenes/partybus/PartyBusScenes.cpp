#include "scenes/partybus/PartyBusScenes.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/shells/SlotMachineState.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "progression/citymap/CitySelectionState.h"
#include "scenes/viewkit/RoomFitter.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/offers/partybus/CoinToGemConverter.h"

namespace partybusscene {

namespace {

using namespace viewkit;
namespace ui = engine::ui;
using engine::GameObject;
using offers::partybus::CoinToGemConverter;

constexpr int kBusLevels = 5;
constexpr engine::Color kSea{0.10f, 0.30f, 0.52f, 1};
constexpr engine::Color kWheel{0.55f, 0.55f, 0.60f, 1};
// Over the bus screen (its canvas) while it shows.
constexpr int kErrorCanvasOrder = 61;

// The bus screen's shapes: as made where the desktop's room drawn on the
// window reads at 12 pixels (down to a 800x600 window); on a smaller window
// the screen is drawn at kBusFloor at the least, its parts gathered for a
// portrait window's column or a phone's short landscape row. Shrunk to the
// desktop's room, a 600x800 or 700x320 window drew the host's words at 9
// pixels and the experience's figures at 8.
enum class BusShape { Wide, Tall, Low };
constexpr float kBusFloor = 0.62f;

// Where each part stands in one shape.
struct BusPlaces {
  engine::Vector2 bus, trip, host, callout, gems, hours, countdown, send, info;
};
constexpr BusPlaces kWidePlaces{{0, 40},  {0, 60},   {-420, -60}, {30, 180},  {400, 70},
                                {400, 0}, {0, -140}, {0, -240},   {220, -240}};
constexpr BusPlaces kTallPlaces{{0, 40},     {0, 60},   {-330, 260}, {30, 180},  {-110, -200},
                                {110, -200}, {0, -290}, {0, -400},   {220, -400}};
// The host at the left edge with the callout beside him, the bus and its
// buttons right of them, the trip's amounts at the right under the HUD.
constexpr BusPlaces kLowPlaces{{130, 40},  {130, 60},   {-470, -40}, {225, 10},  {445, -10},
                               {445, -80}, {130, -120}, {130, -200}, {350, -200}};

class BusRoomFitter : public viewkit::RoomFitter<BusShape> {
  TRV_COMPONENT(BusRoomFitter, "Tarvello.PartyBus.BusRoomFitter")
 public:
  engine::Ref<ui::RectTransform> bus, trip, host, callout, gems, hours, countdown, send, claim, info;

 protected:
  std::optional<BusShape> Measure(ui::CanvasScaler& s) override {
    const engine::Vector2 screen{static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height())};
    const engine::Vector2 reference = s.referenceResolution;
    if (!(screen.x > 0) || !(screen.y > 0) || !(reference.x > 0) || !(reference.y > 0)) return std::nullopt;
    // The factor the canvas takes without a floor.
    if (std::min(screen.x / reference.x, screen.y / reference.y) >= kBusFloor) return BusShape::Wide;
    return screen.y > screen.x ? BusShape::Tall : BusShape::Low;
  }
  void LayOut(const BusShape& shape) override {
    if (ui::CanvasScaler* s = ScalerToRead()) s->smallestScaleFactor = shape == BusShape::Wide ? 0.0f : kBusFloor;
    const BusPlaces& at = shape == BusShape::Wide ? kWidePlaces : shape == BusShape::Tall ? kTallPlaces : kLowPlaces;
    for (const auto& [part, place] : {std::pair{bus.get(), at.bus},
                                      {trip.get(), at.trip},
                                      {host.get(), at.host},
                                      {callout.get(), at.callout},
                                      {gems.get(), at.gems},
                                      {hours.get(), at.hours},
                                      {countdown.get(), at.countdown},
                                      {send.get(), at.send},
                                      {claim.get(), at.send},
                                      {info.get(), at.info}})
      if (part) part->set_anchoredPosition(place);
  }
};

// The bus screen's objects, under the screen's own view: the bus with a pair
// of wheels per bus level, the trip at sea, the host and his callout on the
// left, the trip's gems and hours on the right, the countdown under the bus,
// and the send, ad and claim buttons at the bottom, clear of the HUD's
// corners. The error popup has a canvas of its own.
void BuildBusScreen(CoinToGemConverter& bus, SlotMachineState* screenState) {
  engine::ConstructionScope scope;
  GameObject* screen = screenState ? screenState->slotMachineUI.get() : nullptr;
  if (!screen) return;
  engine::Transform* at = T(screen);
  // The screen's placeholder bus becomes the converter's.
  engine::Transform* truck = at->Find("PartyBus");
  if (!truck) truck = T(Picture("PartyBus", at, "Party_Bus", {260, 260}, kWidePlaces.bus));
  bus.doubleDeckerTruckObject = truck->gameObject();
  for (int level = 0; level < kBusLevels; ++level) {
    CoinToGemConverter::PartyBusWheel wheel;
    wheel.frontWheel =
        Panel("FrontWheel_" + std::to_string(level + 1), truck, {18, 18}, {62, -82}, kWheel)->gameObject();
    wheel.backWheel =
        Panel("BackWheel_" + std::to_string(level + 1), truck, {18, 18}, {-60, -82}, kWheel)->gameObject();
    bus.partyBusWheel.push_back(wheel);
  }

  ui::Image* trip = Panel("PartyBusTrip", at, {420, 160}, kWidePlaces.trip, kSea);
  Picture("Bus", T(trip), "Party_Bus", {120, 120}, {0, 10});
  trip->gameObject()->SetActive(false);
  bus.doubleDeckerTripObject = trip->gameObject();

  ui::Image* host = Picture("PartyBusHost", at, "Tutorial_Girl", {134, 200}, kWidePlaces.host);
  bus.doubDeckerNPCCharacter = host->gameObject();
  ui::Image* callout = Panel("Callout", T(host), {320, 130}, kWidePlaces.callout, palette::kPanelLight);
  bus.npcCalloutTextReference = Label("Text", T(callout), {300, 120}, {}, Style(20));

  ui::Image* gems = Panel("PartyBusGems", at, {200, 60}, kWidePlaces.gems, palette::kTrack);
  Picture("Icon", T(gems), "Icon_Gem", {48, 48}, {-70, 0});
  bus.gemValue = Label("Text", T(gems), {120, 50}, {25, 0}, Style(30, palette::kText, true));
  ui::Image* hours = Panel("PartyBusTripLength", at, {200, 60}, kWidePlaces.hours, palette::kTrack);
  bus.timerImg = Picture("Icon", T(hours), "Icon_Clock", {48, 48}, {-70, 0})->gameObject();
  bus.timerText = Label("Text", T(hours), {120, 50}, {25, 0}, Style(28, palette::kText, true));

  ui::Image* countdown = Panel("PartyBusCountdown", at, {300, 56}, kWidePlaces.countdown, palette::kTrack);
  bus.cooldownTimer = Label("Text", T(countdown), {290, 50}, {}, Style(30, palette::kLink, true));
  countdown->gameObject()->SetActive(false);

  // The send buttons: the green one asks for the ad, the grey one shows it is not ready.
  ui::RectTransform* sendParent = Node("PartyBusSendButtons", at, {360, 90}, kWidePlaces.send);
  bus.participateButtonParent = sendParent->gameObject();
  ui::RectTransform* send = Node("PartyBusParticipate", T(sendParent), {360, 90}, {});
  bus.participateButton = send->gameObject();
  ui::Button* green = TextButton("PartyBusSendButton", T(send), "partyBusSendBus", {320, 84}, {}, palette::kGreen, 30);
  green->onClick.AddPersistentListener(&bus, &CoinToGemConverter::ConvertCoinsToGems);
  bus.adButton_Green = green->gameObject();
  ui::Button* grey =
      TextButton("PartyBusSendButtonGray", T(send), "partyBusSendBus", {320, 84}, {}, palette::kGrey, 30);
  grey->set_interactable(false);
  grey->gameObject()->SetActive(false);
  bus.adButton_Gray = grey->gameObject();

  ui::Button* claim = TextButton("PartyBusClaimButton", at, "claim", {320, 84}, kWidePlaces.send, palette::kOrange, 32);
  claim->onClick.AddPersistentListener(&bus, &CoinToGemConverter::ClaimCovertedGems);
  claim->gameObject()->SetActive(false);
  bus.claimButton = claim->gameObject();
  bus.infoButton = PictureButton("PartyBusInfoButton", at, "Icon_Help", {64, 64}, kWidePlaces.info)->gameObject();
  bus.infoButton->SetActive(false);
  bus.gemPos = screenState->gemText ? screenState->gemText->gameObject() : claim->gameObject();
  bus.backButton = screenState->backButton;

  // The parts laid out for the window's shape, again at each size change.
  GameObject* canvas = at->root()->gameObject();
  auto* fitter = canvas->AddComponent<BusRoomFitter>();
  fitter->scaler = canvas->GetComponent<ui::CanvasScaler>();
  const auto rect = [](GameObject* go) { return go ? ui::RectTransform::Of(go) : nullptr; };
  fitter->bus = rect(truck->gameObject());
  fitter->trip = rect(trip->gameObject());
  fitter->host = rect(host->gameObject());
  fitter->callout = rect(callout->gameObject());
  fitter->gems = rect(gems->gameObject());
  fitter->hours = rect(hours->gameObject());
  fitter->countdown = rect(countdown->gameObject());
  fitter->send = rect(sendParent->gameObject());
  fitter->claim = rect(claim->gameObject());
  fitter->info = rect(bus.infoButton.get());
  fitter->Fit();

  ui::Canvas* errorCanvas = RootCanvas("PartyBusErrorPopUp", kErrorCanvasOrder);
  Popup error = MakePopup("Popup", T(errorCanvas), {560, 300});
  error.root->SetActive(true);
  LocalisedLabel("Text", T(error.panel), "checkInternetConnection1", {500, 140}, {0, 20}, Style(30));
  ui::Button* close = CloseCross(error.panel);
  close->onClick.AddPersistentListener(screenState, &SlotMachineState::CloseErrorPopUp);
  errorCanvas->gameObject()->SetActive(false);
  bus.errorPopUp = errorCanvas->gameObject();
}

// The bus's face on the city map, beside the venue on the road: the
// countdown while the bus is away and the gems' sparkle when they wait.
void BuildCityMapFace(CoinToGemConverter& bus, CitySelectionState* map) {
  engine::ConstructionScope scope;
  if (!map) return;
  ui::Image* ship = map->cruiseRoyaleShipImage.get();
  if (!ship) return;
  bus.cityMapTruckObject = ship->gameObject();
  bus.cityMapDDPlayButton = map->cruiseRoyalePlayButton;
  bus.cityMapLockButton = map->cruiseRoyaleLockButton;
  engine::Transform* road = T(ship)->parent();
  const engine::Vector2 place = ship->rectTransform()->anchoredPosition();
  ui::Image* timer = Panel("PartyBusMapTimer", road, {150, 40}, place, palette::kTrack);
  bus.cityMapTimerObj = timer->gameObject();
  bus.cityMapTimerImage = Picture("Icon", T(timer), "Icon_Clock", {32, 32}, {-56, 0})->gameObject();
  bus.cityMapTimerText = Label("Text", T(timer), {110, 36}, {16, 0}, Style(18, palette::kText, true));
  timer->gameObject()->SetActive(false);
  ui::Image* sparkle = Picture("PartyBusMapGems", T(ship), "Icon_Gem", {36, 36}, {70, 20});
  sparkle->gameObject()->SetActive(false);
  bus.cityMapCoinGemsAnimation = sparkle->gameObject();
}

}  // namespace

void AddPartyBusToMenuScene(engine::GameObject* hostObject, MenuSystem* /*host*/, engine::GameObject* /*menuHUD*/) {
  // The converter itself is one small object; its views are made the first
  // time the bus screen or the city map sets the bus up.
  GameObject* object = GameObject::Create("CoinToGemConverter");
  auto* bus = object->AddComponent<CoinToGemConverter>();
  engine::Ref<SlotMachineState> screenState(hostObject ? hostObject->GetComponent<SlotMachineState>() : nullptr);
  engine::Ref<CitySelectionState> map(hostObject ? hostObject->GetComponent<CitySelectionState>() : nullptr);
  bus->buildScreen = [screenState](CoinToGemConverter& self) { BuildBusScreen(self, screenState.get()); };
  bus->buildCityMapFace = [map](CoinToGemConverter& self) { BuildCityMapFace(self, map.get()); };
}

}  // namespace partybusscene
