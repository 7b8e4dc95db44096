// The pasta street's scene: the camera, the kitchen (PastaStreetKitchen.cpp),
// the customers with their counter places and coins, the kitchen's HUD
// labels, and the screen host with the level screen, the level session and
// the host's widgets, wired field by field.

#include "scenes/pastastreet/PastaStreet.h"

#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/pause/PauseMenuState.h"
#include "app/settings/SettingScript.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/CustomerCharacterPrefab.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/customers/orders/CustomerOrderBuilder.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/pasta/KitchenManager.h"
#include "gameplay/kitchen/pasta/KitchenServeMethods.h"
#include "gameplay/level/handover/LevelResultHandOver.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/CoinPieces.h"
#include "gameplay/level/session/GameManager.h"
#include "progression/results/LevelResultState.h"
#include "progression/tutorial/OnBoarding.h"
#include "progression/upgrades/UpgradeScreensService.h"
#include "progression/upgrades/refills/LevelRefillPopup.h"
#include "scenes/achievements/AchievementsView.h"
#include "scenes/kitchenupgrade/KitchenUpgradeView.h"
#include "scenes/pastastreet/PastaStreetBuild.h"
#include "scenes/pastastreet/PastaStreetLinks.h"
#include "scenes/pastastreet/PastaStreetParts.h"
#include "scenes/pause/PauseView.h"
#include "scenes/settings/SettingsView.h"
#include "scenes/startup/StartupScenes.h"
#include "scenes/startup/StartupViews.h"
#include "scenes/tutorial/TutorialView.h"
#include "scenes/viewkit/ViewKit.h"
#include "state/global/Global.h"
#include "ui/rewards/GenerateCollectableCoins.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/SoundState.h"

namespace pastastreet {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
namespace ui = engine::ui;
using namespace parts;

namespace {

constexpr engine::Color kSkyColor{0.45f, 0.70f, 0.88f, 1.0f};
// The kitchen's own labels and panels draw over the level HUD (10) and under
// the goal popup (40).
constexpr int kKitchenCanvasOrder = 20;
// The result screen covers the HUD and the goal popup.
constexpr int kResultCanvasOrder = 45;
// The kitchen upgrade screen the result opens: over the level and the result.
constexpr int kKitchenUpgradeCanvasOrder = 55;
constexpr int kCoinOrder = 6;

template <class T>
std::vector<engine::Ref<T>> Refs(const std::vector<T*>& objects) {
  return std::vector<engine::Ref<T>>(objects.begin(), objects.end());
}

engine::Camera* MakeCamera() {
  GameObject* go = GameObject::Create("Main Camera");
  go->set_tag("MainCamera");
  go->transform()->set_position({0, 0, -10});
  auto* camera = go->AddComponent<engine::Camera>();
  camera->orthographicSize = PastaStreetLayout::kCameraSize;
  camera->backgroundColor = kSkyColor;
  return camera;
}

// --- Customers --------------------------------------------------------------------------------

// The pool's people: some wear glasses, the last ones are children, every
// other one a woman (the serve and the missions count them).
void DressCharacter(GameObject* character, int i) {
  auto* person = character->GetComponent<CustomerCharacterstics>();
  if (!person) return;
  person->isWearingGlasses = i % 3 == 1;
  person->isWoman = i % 2 == 1;
  person->isKid = i >= 5;
}

void BuildCustomers(PastaStreet& s, KitchenManager* kitchen, const Options& options) {
  const PastaStreetLayout& L = s.layout;
  GameObject* handlerObject = Place("CustomerHandler", nullptr, {});
  s.customerHandler = handlerObject->AddComponent<CustomerHandler>();
  s.spawnHandler = handlerObject->AddComponent<CustomerSpawnHandler>();
  s.orderBuilder = handlerObject->AddComponent<CustomerOrderBuilder>();

  // The counter places: where a customer stands, the coins it pays (the
  // place's first child) and the tip marker.
  GameObject* placesObject = Place("CustomerPlaces", nullptr, {});
  const Vector2 coinSize = L.WorldSize("coins");
  for (int i = 0; i < L.Count("customerPlaces"); ++i) {
    GameObject* place = Place(Level("C", i + 1), placesObject->transform(), L.World("customerPlaces", i));
    GameObject* coins = Place("Coin_Gold", place->transform(), L.World("coins", i));
    Draw(coins, Art("Coin_Gold", coinSize), kCoinOrder);
    Touchable(coins, coinSize, kitchen);
    coins->AddComponent<CoinValue>();
    Local("CoinCount", coins->transform())->SetActive(false);
    coins->SetActive(false);
    GameObject* tip = Place(Level("TipMarker", i + 1), place->transform(), L.World("tips", i));
    Draw(tip, Art("Tip_Coins", L.WorldSize("tips")), kCoinOrder + 1);
    // Drawn as coins, so a touch on it collects its place's stack.
    Touchable(tip, L.WorldSize("tips"), kitchen);
    tip->SetActive(false);

    s.places.push_back(place->transform());
    s.coins.push_back(coins);
    s.spawnHandler->place.emplace_back(place->transform());
    s.spawnHandler->coinObj.emplace_back(coins);
    s.spawnHandler->tipObj.emplace_back(tip);
  }

  // The pool, waiting beside the street; customers leave by either exit.
  RegisterCustomerCharacterPrefabs();
  GameObject* poolObject = Place("Customers", nullptr, {});
  std::vector<engine::Ref<Transform>> exits;
  for (int e = 0; e < L.Count("customerExits"); ++e)
    exits.emplace_back(
        Place(Level("CustomerExit", e), poolObject->transform(), L.World("customerExits", e))->transform());
  for (int i = 0; i < options.customerCharacters; ++i) {
    GameObject* character = InstantiateCustomerCharacter(kStreet, poolObject->transform());
    if (!character) continue;
    character->set_name(Level("Customer", i + 1));
    character->transform()->set_position(L.World("customerEntrance"));
    DressCharacter(character, i);
    if (auto* move = character->GetComponent<MoveCustomer>()) move->customerGoingTarget = exits;
    s.customers.push_back(character);
    s.customerHandler->Customers.emplace_back(character);

    // The kitchen enlarges the figure under a dragged item and puts it back.
    ScaleCustomers entry;
    engine::Transform* body = character->transform()->Find("Body");
    entry.customerobj = body ? body : character->transform();
    entry.originalScaleX = entry.customerobj->localScale().x;
    entry.originalScaleY = entry.customerobj->localScale().y;
    kitchen->scaleCustomers.push_back(entry);
  }
  kitchen->targetPosForCollectable = Place("CoinTarget", nullptr, L.World("coinTarget"))->transform();

  // Collected counter coins fly to the level's coin counter; without the
  // spawner they vanished from the counter in one frame.
  auto* flights = GameObject::Create("GenerateCollectableCoins")->AddComponent<GenerateCollectableCoins>();
  flights->AssignDefaultTemplates();
  flights->parentObj = GameObject::Create("CoinFlights")->transform();
  s.coinFlights = flights;
}

// --- The kitchen's HUD: score deduction, refill popup, result screen ----------------------------

struct KitchenHud {
  engine::GameObject* refillPopup = nullptr;
  engine::GameObject* refillBuyButton = nullptr;
  ui::Text* refillCost = nullptr;
  engine::Transform* refillPopupPos = nullptr;
};

KitchenHud BuildKitchenHud(PastaStreet& s, KitchenManager* kitchen) {
  using namespace viewkit;
  const PastaStreetLayout& L = s.layout;
  KitchenHud hud;
  Transform* root = T(RootCanvas("Canvas_Kitchen", kKitchenCanvasOrder));

  // The coins the dust bin takes off: the text and its animation trigger,
  // which shows it for a second and fades it out, so no "-4" lingers over
  // the kitchen or the result.
  LabelStyle deduction;
  deduction.fontSize = 34;
  deduction.style = ui::FontStyle::Bold;
  deduction.color = {0.92f, 0.20f, 0.18f, 1.0f};
  ui::Text* label =
      Label("ScoreDeduction", root, L.CanvasSize("scoreDeduction"), L.Canvas("scoreDeduction"), deduction);
  auto* animator = label->gameObject()->AddComponent<engine::Animator>();
  animator->set_runtimeAnimatorController(engine::AnimatorControllers::Get("ScoreDeduction"));
  kitchen->scoreDeduction = label;
  kitchen->scoreDeductionAnimator = animator;

  // The cheesecake refill popup (opened by a release on the refill button).
  ui::Image* popup = Panel("Refill_Popup", root, L.CanvasSize("refillPopup"), L.Canvas("refillPopup"), palette::kPanel);
  hud.refillPopup = popup->gameObject();
  Picture("CheeseCake", T(popup), "CheeseCake_Delivery_0", {60, 60}, {0, 35});
  ui::Button* buy = PictureButton("RefillButton", T(popup), "Refill_Buy", {150, 56}, {0, -30});
  hud.refillBuyButton = buy->gameObject();
  LabelStyle cost;
  cost.fontSize = 28;
  cost.style = ui::FontStyle::Bold;
  hud.refillCost = Label("GemCost", T(buy), {140, 50}, {}, cost);
  hud.refillPopupPos = T(Node("RefillPopupPos", root, {1, 1}, L.Canvas("refillPopup")));
  hud.refillPopup->SetActive(false);

  // The level's result, shown when the level ends; touches on the kitchen
  // stop while it is up.
  Transform* results = T(RootCanvas("Canvas_Result", kResultCanvasOrder));
  ui::Image* screen =
      Panel("ResultScreen", results, L.CanvasSize("resultScreen"), L.Canvas("resultScreen"), palette::kPanel);
  LocalisedLabel("Title", T(screen), "completed", {600, 60}, {0, 170});
  s.resultScreen = screen->gameObject();
  s.resultScreen->SetActive(false);
  kitchen->resultScreenObject = s.resultScreen;
  return hud;
}

// --- The screen host ------------------------------------------------------------------------------

// The level view's play field is the kitchen itself here: its placeholder
// pictures go, and its backdrop no longer covers the world.
void ClearPlayFieldPlaceholders(levelscene::LevelView& view) {
  if (auto* image = view.gamePlay->GetComponent<ui::Image>()) image->set_enabled(false);
  Transform* field = view.gamePlay->transform();
  while (field->childCount() > 0) engine::DestroyImmediate(field->GetChild(field->childCount() - 1)->gameObject());
}

void MakeSoundManager(PastaStreet& s) {
  auto* sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  sound->SetUpDefaults();
  engine::AudioSource* music = sound->bgMusicSource.get();
  music->set_clip(sound->ClipAt(SoundStateInfoOf(SoundState::BG_MUSIC_GAMEPLAY).slot));
  music->set_loop(true);
  music->set_mute(!Global::isBGMusicOn());
  music->set_playOnAwake(true);
  s.sound = sound;
}

// The result screen, screen state 6, on the host's object with its view; its
// panel takes the placeholder's place as the panel that stops the kitchen.
void AddResultScreen(PastaStreet& s) {
  s.resultView = resultscene::BuildResultView();
  s.levelResult = s.host->gameObject()->AddComponent<LevelResultState>();
  resultscene::WireLevelResultState(s.resultView, *s.levelResult);
  s.levelResult->gameplay = s.levelView.gamePlay;
  s.host->states.emplace_back(s.levelResult);
  engine::DestroyImmediate(s.resultScreen->transform()->parent()->gameObject());
  s.resultScreen = s.resultView.resultScreen;
  s.kitchen->resultScreenObject = s.resultScreen;
}

// The pause screen, screen state 5, and the settings screen it opens, both on
// the host's object as in the menu scene. The pause view's stand-ins for the
// level and the menu HUD go: the real level is behind it here.
void AddPauseAndSettings(PastaStreet& s) {
  s.pauseView = pausescene::BuildPauseView();
  for (GameObject* standIn : {s.pauseView.gamePlay, s.pauseView.menuHUD})
    engine::DestroyImmediate(standIn->transform()->root()->gameObject());
  s.pauseView.gamePlay = s.levelView.gamePlay;
  s.pauseView.inGameHUD = s.levelView.inGameHUD;
  s.pauseView.menuHUD = nullptr;
  s.pauseView.menuHudTotalCoins = nullptr;
  s.pauseView.menuHudTotalGolds = nullptr;
  s.pauseView.canvasScalers = {
      s.pauseView.pauseMenuParent->transform()->root()->gameObject()->GetComponent<ui::CanvasScaler>()};
  s.pause = s.host->gameObject()->AddComponent<PauseMenuState>();
  pausescene::WirePauseMenuState(s.pauseView, *s.pause, /*festivalStreet=*/false);
  s.host->states.emplace_back(s.pause);
  for (ui::CanvasScaler* scaler : s.pauseView.canvasScalers)
    if (scaler) s.host->canvasScalerArray.emplace_back(scaler);

  settingscene::SettingsView settings = settingscene::BuildSettingsView();
  s.settings = s.host->gameObject()->AddComponent<SettingScript>();
  settingscene::WireSettingScript(settings, *s.settings);
  if (settings.canvasScaler) s.host->canvasScalerArray.emplace_back(settings.canvasScaler);
}

// The level screen's time-left notice, hidden over the HUD until the level
// session calls it at 00:10.
void AddTimeNotice(PastaStreet& s) {
  using namespace viewkit;
  ui::Image* alert = Picture("TimeAlert", T(s.levelView.inGameHUD), "Time_Alert", {320, 90}, {0, 120});
  alert->gameObject()->SetActive(false);
  s.timeNotice = GameObject::Create("TimeRemainingNotification")->AddComponent<TimeRemainingNotification>();
  s.timeNotice->timeAlert = alert->gameObject();
}

// The demo's last lesson step ("Tap here to see how you did") is what opens
// its result: its dark screen takes the tap and then lets touches through to
// the result screen, whose next button the step's hand points at.
void LeadTheDemoToItsResult(PastaStreet& s) {
  GameObject* message = s.tutorial->inGameOnBoardingObj(InGameBoardingIDs::LevelResultHandOnBoarding);
  engine::Transform* dark = message ? message->transform()->Find("Dark Screen") : nullptr;
  auto* image = dark ? dark->GetComponent<ui::Image>() : nullptr;
  auto* button = dark ? dark->GetComponent<ui::Button>() : nullptr;
  if (image == nullptr || button == nullptr) {
    engine::Log::Warning("[PastaStreet] the demo's result step has no dark screen to tap");
    return;
  }
  image->set_raycastTarget(true);
  LevelResultHandOver* handOver = s.resultHandOver;
  button->onClick.AddListener([message, handOver] {
    // The message stays over the result: none of it may take the touch
    // meant for the result's buttons.
    for (ui::Graphic* graphic : message->GetComponentsInChildren<ui::Graphic>(true)) graphic->set_raycastTarget(false);
    if (engine::IsAlive(handOver)) handOver->ShowResultScreen();
  });
}

void BuildHost(PastaStreet& s, KitchenBuilder& kitchen, const KitchenHud& hud, bool withTutorial) {
  s.levelView = levelscene::BuildLevelView();
  levelscene::LevelView& view = s.levelView;
  ClearPlayFieldPlaceholders(view);
  // The refill button is the kitchen's, beside the tray, so a touch reaches it.
  engine::DestroyImmediate(view.refillSpecialItem2);
  view.refillSpecialItem2 = s.refillButton;
  startup::HostView widgets = startup::BuildHostView();
  GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();

  GameObject* session = GameObject::Create("GameManager");
  s.gameManager = session->AddComponent<GameManager>();
  // Beside the session: the level's end reaches the result screen through it.
  s.resultHandOver = session->AddComponent<LevelResultHandOver>();
  levelscene::WireGameManager(view, *s.gameManager);
  s.gameManager->customersObj = Refs(s.customers);
  s.gameManager->coins = Refs(s.coins);

  s.host->states = {engine::Ref<MenuState>(s.inGameState)};
  AddResultScreen(s);
  AddPauseAndSettings(s);
  // The kitchen upgrade screen, where the result's next button may lead, and
  // what the result and its popups ask of the upgrade screens.
  s.host->states.emplace_back(
      kitchenupgradescene::AddKitchenUpgradeScreen(s.host->gameObject(), kKitchenUpgradeCanvasOrder));
  s.host->gameObject()->AddComponent<UpgradeScreensService>();
  // The missions, achievements and quests screen, opened from the level and its result.
  s.host->states.emplace_back(
      achievementsscene::AddAchievementsScreen(s.host->gameObject(), achievementsscene::kStreetSortingOrder));
  startup::WireHostWidgets(s.host, widgets);
  for (ui::CanvasScaler* scaler : view.canvasScalers) s.host->canvasScalerArray.emplace_back(scaler);

  InGameState& screen = *s.inGameState;
  levelscene::WireInGameState(view, screen);
  screen.refillSpecialItem2 = s.refillButton;
  screen.KitchenImage = kitchen.kitchenFloor();
  screen.gameManager = session;
  screen.customerHandler = s.customerHandler->gameObject();
  screen.refillPopup = hud.refillPopup;
  screen.refillButton = hud.refillBuyButton;
  screen.refillButtonGemCostText = hud.refillCost;
  screen.refillPopupPos = hud.refillPopupPos;
  s.refills = s.host->gameObject()->AddComponent<LevelRefillPopup>();
  if (auto* buy = hud.refillBuyButton->GetComponent<ui::Button>())
    buy->onClick.AddPersistentListener(s.refills, &LevelRefillPopup::OnClickRefill);
  screen.kitchenBounds = s.layout.PlayBounds();

  // The session and the customers wake when play starts.
  session->SetActive(false);
  s.customerHandler->gameObject()->SetActive(false);
  MakeSoundManager(s);
  AddTimeNotice(s);
  if (!withTutorial) return;
  // The tutorial holds the level through the session and the customers.
  s.tutorial = tutorialscene::BuildTutorial();
  s.tutorial->gameManager = session;
  s.tutorial->customerHandler = s.customerHandler->gameObject();
  LeadTheDemoToItsResult(s);
}

}  // namespace

PastaStreet BuildPastaStreet(const Options& options) {
  engine::ConstructionScope scope;
  PastaStreet s;
  // The host comes first: its first frame puts the level screen up, and the
  // kitchen's first frame, right after it, finds the level screen current.
  if (options.withScreenHost) {
    GameObject* hostObject = GameObject::Create("MenuSystem");
    s.host = hostObject->AddComponent<MenuSystem>();
    s.inGameState = hostObject->AddComponent<InGameState>();
  }
  s.layout = PastaStreetLayout::Load(options.layoutResource);
  DefineSortingLayers();
  s.camera = MakeCamera();

  KitchenBuilder kitchen(s.layout, s);
  kitchen.Build();
  s.kitchen->gameObject()->AddComponent<PastaStreetKitchenLinks>();
  BuildCustomers(s, s.kitchen, options);
  kitchen.ItemTemplates(*s.customerHandler);
  const KitchenHud hud = BuildKitchenHud(s, s.kitchen);
  if (options.withScreenHost) BuildHost(s, kitchen, hud, options.withTutorial);
  return s;
}

void RegisterPastaStreetScene() {
  RegisterCustomerCharacterPrefabs();
  // What the street's components run by name after a delay.
  RegisterKitchenServeMethods();
  RegisterFryingPanMethods();
  engine::SceneManager::RegisterScene(kSceneName, [] { BuildPastaStreet(); });
}

}  // namespace pastastreet
