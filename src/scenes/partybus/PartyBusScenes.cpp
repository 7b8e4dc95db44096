#include "scenes/partybus/PartyBusScenes.h"

#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/shells/SlotMachineState.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "progression/citymap/CitySelectionState.h"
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
  if (!truck) truck = T(Picture("PartyBus", at, "Party_Bus", {260, 260}, {0, 40}));
  bus.doubleDeckerTruckObject = truck->gameObject();
  for (int level = 0; level < kBusLevels; ++level) {
    CoinToGemConverter::PartyBusWheel wheel;
    wheel.frontWheel =
        Panel("FrontWheel_" + std::to_string(level + 1), truck, {18, 18}, {62, -82}, kWheel)->gameObject();
    wheel.backWheel =
        Panel("BackWheel_" + std::to_string(level + 1), truck, {18, 18}, {-60, -82}, kWheel)->gameObject();
    bus.partyBusWheel.push_back(wheel);
  }

  ui::Image* trip = Panel("PartyBusTrip", at, {420, 160}, {0, 60}, kSea);
  Picture("Bus", T(trip), "Party_Bus", {120, 120}, {0, 10});
  trip->gameObject()->SetActive(false);
  bus.doubleDeckerTripObject = trip->gameObject();

  ui::Image* host = Picture("PartyBusHost", at, "Tutorial_Girl", {134, 200}, {-420, -60});
  bus.doubDeckerNPCCharacter = host->gameObject();
  ui::Image* callout = Panel("Callout", T(host), {320, 130}, {30, 180}, palette::kPanelLight);
  bus.npcCalloutTextReference = Label("Text", T(callout), {300, 120}, {}, Style(20));

  ui::Image* gems = Panel("PartyBusGems", at, {200, 60}, {400, 70}, palette::kTrack);
  Picture("Icon", T(gems), "Icon_Gem", {48, 48}, {-70, 0});
  bus.gemValue = Label("Text", T(gems), {120, 50}, {25, 0}, Style(30, palette::kText, true));
  ui::Image* hours = Panel("PartyBusTripLength", at, {200, 60}, {400, 0}, palette::kTrack);
  bus.timerImg = Picture("Icon", T(hours), "Icon_Clock", {48, 48}, {-70, 0})->gameObject();
  bus.timerText = Label("Text", T(hours), {120, 50}, {25, 0}, Style(28, palette::kText, true));

  ui::Image* countdown = Panel("PartyBusCountdown", at, {300, 56}, {0, -140}, palette::kTrack);
  bus.cooldownTimer = Label("Text", T(countdown), {290, 50}, {}, Style(30, palette::kLink, true));
  countdown->gameObject()->SetActive(false);

  // The send buttons: the green one asks for the ad, the grey one shows it is not ready.
  ui::RectTransform* sendParent = Node("PartyBusSendButtons", at, {360, 90}, {0, -240});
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

  ui::Button* claim = TextButton("PartyBusClaimButton", at, "claim", {320, 84}, {0, -240}, palette::kOrange, 32);
  claim->onClick.AddPersistentListener(&bus, &CoinToGemConverter::ClaimCovertedGems);
  claim->gameObject()->SetActive(false);
  bus.claimButton = claim->gameObject();
  bus.infoButton = PictureButton("PartyBusInfoButton", at, "Icon_Help", {64, 64}, {220, -240})->gameObject();
  bus.infoButton->SetActive(false);
  bus.gemPos = screenState->gemText ? screenState->gemText->gameObject() : claim->gameObject();
  bus.backButton = screenState->backButton;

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
