// Every street scene's shared part: the camera, the customers with their
// counter places and coins, the kitchen's HUD labels, and the screen host with
// the level screen, the level session and the host's widgets.

#include "scenes/street/StreetScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/pause/PauseMenuState.h"
#include "app/settings/SettingScript.h"
#include "app/shells/SuperChefUIState.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/StreetIds.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "gameplay/customers/character/CustomerCharacterPrefab.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/extras/CustomerQuirks.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/customers/orders/CustomerOrderBuilder.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/level/handover/LevelResultHandOver.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/CoinPieces.h"
#include "gameplay/level/session/GameManager.h"
#include "progression/levelmap/PelbinEventUIState.h"
#include "progression/results/LevelResultState.h"
#include "progression/tutorial/OnBoarding.h"
#include "progression/upgrades/UpgradeScreensService.h"
#include "progression/upgrades/refills/LevelRefillPopup.h"
#include "scenes/accounts/AccountButtonsScenes.h"
#include "scenes/achievements/AchievementsView.h"
#include "scenes/ads/AdsScenes.h"
#include "scenes/dailychallengeviews/DailyChallengeViews.h"
#include "scenes/kitchenupgrade/KitchenUpgradeView.h"
#include "scenes/pause/PauseView.h"
#include "scenes/settings/SettingsView.h"
#include "scenes/starjarviews/StarJarViews.h"
#include "scenes/startup/StartupScenes.h"
#include "scenes/startup/StartupViews.h"
#include "scenes/store/StoreScenes.h"
#include "scenes/street/StreetParts.h"
#include "scenes/tutorial/TutorialView.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/store/screen/StoreMenuState.h"
#include "state/global/Global.h"
#include "ui/rewards/GenerateCollectableCoins.h"

namespace street {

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
// The "+N" over a counter place: a world canvas over the kitchen, 2 x 0.6
// world units (canvas units of 1/100 of a world unit).
constexpr float kCoinPopupScale = 0.01f;
constexpr Vector2 kCoinPopupSize{200, 60};
constexpr float kCoinPopupAboveCoins = 0.9f;
constexpr int kCoinPopupOrder = 30;

engine::Camera* MakeCamera() {
  GameObject* go = GameObject::Create("Main Camera");
  go->set_tag("MainCamera");
  go->transform()->set_position({0, 0, -10});
  auto* camera = go->AddComponent<engine::Camera>();
  camera->orthographicSize = StreetLayout::kCameraSize;
  camera->backgroundColor = kSkyColor;
  return camera;
}

// The pool's people: some wear glasses, the last ones are children, every
// other one a woman (the serve and the missions count them).
void DressCharacter(GameObject* character, int i) {
  auto* person = character->GetComponent<CustomerCharacterstics>();
  if (!person) return;
  person->isWearingGlasses = i % 3 == 1;
  person->isWoman = i % 2 == 1;
  person->isKid = i >= 5;
}

// The level view's play field is the kitchen itself here: its placeholder
// pictures go, and its backdrop no longer covers the world.
void ClearPlayFieldPlaceholders(levelscene::LevelView& view) {
  if (auto* image = view.gamePlay->GetComponent<ui::Image>()) image->set_enabled(false);
  Transform* field = view.gamePlay->transform();
  while (field->childCount() > 0) engine::DestroyImmediate(field->GetChild(field->childCount() - 1)->gameObject());
}

// The "+N" popup of one counter place, over its coin stack: the display stays
// shown (the kitchen looks for it among the place's shown children), its
// canvas shows while the count is up.
void CounterCoinsPopup(GameObject* place, Vector3 coinsAt) {
  GameObject* go = Place("CounterCoinsDisplay", place->transform(), coinsAt + Vector3{0, kCoinPopupAboveCoins, 0});
  auto* display = go->AddComponent<CounterCoinsDisplay>();
  GameObject* popup = GameObject::Create("CoinCountPopup", go->transform());
  auto* canvas = popup->AddComponent<ui::Canvas>();
  canvas->set_renderMode(ui::RenderMode::WorldSpace);
  canvas->set_overrideSorting(true);
  canvas->set_sortingLayerName("CollectibleLayer");
  canvas->set_sortingOrder(kCoinPopupOrder);
  ui::RectTransform::Ensure(popup)->set_sizeDelta(kCoinPopupSize);
  popup->transform()->set_localPosition({});
  popup->transform()->set_localScale({kCoinPopupScale, kCoinPopupScale, 1});
  viewkit::LabelStyle style = viewkit::Style(44, {1.0f, 0.86f, 0.20f, 1.0f}, true);
  display->txtCoinCount = viewkit::Label("CoinCount", popup->transform(), kCoinPopupSize, {}, style);
  display->coinTextAnimator = popup->AddComponent<engine::Animator>();
  display->animParent = canvas;
  popup->SetActive(false);
}

}  // namespace

void StreetSceneBuilder::Begin() {
  if (options_.withScreenHost) {
    GameObject* hostObject = GameObject::Create("MenuSystem");
    s_.host = hostObject->AddComponent<MenuSystem>();
    s_.inGameState = hostObject->AddComponent<InGameState>();
  }
  DefineSortingLayers();
  s_.camera = MakeCamera();
}

// --- Customers --------------------------------------------------------------------------------

void StreetSceneBuilder::Customers(engine::Behaviour* kitchen) {
  GameObject* handlerObject = Place("CustomerHandler", nullptr, {});
  s_.customerHandler = handlerObject->AddComponent<CustomerHandler>();
  s_.spawnHandler = handlerObject->AddComponent<CustomerSpawnHandler>();
  s_.orderBuilder = handlerObject->AddComponent<CustomerOrderBuilder>();
  // The level's special-customer draw; whether it runs is the spawner's rule.
  s_.customerHandler->specialCustomerHandler = handlerObject->AddComponent<SpecialCustomerHandler>();

  // The counter places: where a customer stands, the coins it pays (the
  // place's first child) and the tip marker.
  GameObject* placesObject = Place("CustomerPlaces", nullptr, {});
  const Vector2 coinSize = L_.WorldSize("coins");
  for (int i = 0; i < L_.Count("customerPlaces"); ++i) {
    GameObject* place = Place(Level("C", i + 1), placesObject->transform(), L_.World("customerPlaces", i));
    GameObject* coins = Place("Coin_Gold", place->transform(), L_.World("coins", i));
    Draw(coins, Art("Coin_Gold", coinSize), kCoinOrder);
    Touchable(coins, coinSize, kitchen);
    coins->AddComponent<CoinValue>();
    Local("CoinCount", coins->transform())->SetActive(false);
    coins->SetActive(false);
    GameObject* tip = Place(Level("TipMarker", i + 1), place->transform(), L_.World("tips", i));
    Draw(tip, Art("Tip_Coins", L_.WorldSize("tips")), kCoinOrder + 1);
    // Drawn as coins, so a touch on it collects its place's stack.
    Touchable(tip, L_.WorldSize("tips"), kitchen);
    tip->SetActive(false);
    CounterCoinsPopup(place, L_.World("coins", i));

    s_.places.push_back(place->transform());
    s_.coins.push_back(coins);
    s_.spawnHandler->place.emplace_back(place->transform());
    s_.spawnHandler->coinObj.emplace_back(coins);
    s_.spawnHandler->tipObj.emplace_back(tip);
  }

  // The pool, waiting beside the street; customers leave by either exit.
  RegisterCustomerCharacterPrefabs();
  GameObject* poolObject = Place("Customers", nullptr, {});
  std::vector<engine::Ref<Transform>> exits;
  for (int e = 0; e < L_.Count("customerExits"); ++e)
    exits.emplace_back(
        Place(Level("CustomerExit", e), poolObject->transform(), L_.World("customerExits", e))->transform());
  for (int i = 0; i < options_.customerCharacters; ++i) {
    GameObject* character = InstantiateCustomerCharacter(options_.streetId, poolObject->transform());
    if (!character) continue;
    character->set_name(Level("Customer", i + 1));
    character->transform()->set_position(L_.World("customerEntrance"));
    DressCharacter(character, i);
    if (auto* move = character->GetComponent<MoveCustomer>()) move->customerGoingTarget = exits;
    s_.customers.push_back(character);
    s_.customerHandler->Customers.emplace_back(character);
    Transform* body = character->transform()->Find("Body");
    s_.customerFigures.push_back(body ? body : character->transform());
  }
  s_.coinTarget = Place("CoinTarget", nullptr, L_.World("coinTarget"))->transform();

  // Collected counter coins fly to the level's coin counter; without the
  // spawner they vanished from the counter in one frame.
  auto* flights = GameObject::Create("GenerateCollectableCoins")->AddComponent<GenerateCollectableCoins>();
  flights->AssignDefaultTemplates();
  flights->parentObj = GameObject::Create("CoinFlights")->transform();
  s_.coinFlights = flights;
}

// --- The kitchen's HUD: score deduction, refill popup, result screen ----------------------------

void StreetSceneBuilder::KitchenHud(const std::string& refillPicture) {
  using namespace viewkit;
  Transform* root = T(RootCanvas("Canvas_Kitchen", kKitchenCanvasOrder));

  // The coins the dust bin takes off: the text and its animation trigger,
  // which shows it for a second and fades it out, so no "-4" lingers over
  // the kitchen or the result.
  LabelStyle deduction;
  deduction.fontSize = 34;
  deduction.style = ui::FontStyle::Bold;
  deduction.color = {0.92f, 0.20f, 0.18f, 1.0f};
  ui::Text* label =
      Label("ScoreDeduction", root, L_.CanvasSize("scoreDeduction"), L_.Canvas("scoreDeduction"), deduction);
  auto* animator = label->gameObject()->AddComponent<engine::Animator>();
  animator->set_runtimeAnimatorController(engine::AnimatorControllers::Get("ScoreDeduction"));
  s_.scoreDeduction = label;
  s_.scoreDeductionAnimator = animator;

  // The special item's refill popup (opened by a touch on the refill button).
  ui::Image* popup =
      Panel("Refill_Popup", root, L_.CanvasSize("refillPopup"), L_.Canvas("refillPopup"), palette::kPanel);
  refillPopup_ = popup->gameObject();
  Picture("RefillItem", T(popup), refillPicture, {60, 60}, {0, 35});
  ui::Button* buy = PictureButton("RefillButton", T(popup), "Refill_Buy", {150, 56}, {0, -30});
  refillBuyButton_ = buy->gameObject();
  LabelStyle cost;
  cost.fontSize = 28;
  cost.style = ui::FontStyle::Bold;
  refillCost_ = Label("GemCost", T(buy), {140, 50}, {}, cost);
  refillPopupPos_ = T(Node("RefillPopupPos", root, {1, 1}, L_.Canvas("refillPopup")));
  refillPopup_->SetActive(false);

  // The level's result, shown when the level ends; touches on the kitchen
  // stop while it is up.
  Transform* results = T(RootCanvas("Canvas_Result", kResultCanvasOrder));
  ui::Image* screen =
      Panel("ResultScreen", results, L_.CanvasSize("resultScreen"), L_.Canvas("resultScreen"), palette::kPanel);
  LocalisedLabel("Title", T(screen), "completed", {600, 60}, {0, 170});
  s_.resultScreen = screen->gameObject();
  s_.resultScreen->SetActive(false);
}

// --- The screen host ------------------------------------------------------------------------------

void StreetSceneBuilder::MakeSoundManager() {
  auto* sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  sound->SetUpDefaults();
  engine::AudioSource* music = sound->bgMusicSource.get();
  music->set_clip(sound->ClipAt(SoundStateInfoOf(SoundState::BG_MUSIC_GAMEPLAY).slot));
  music->set_loop(true);
  music->set_mute(!Global::isBGMusicOn());
  music->set_playOnAwake(true);
  s_.sound = sound;
}

// The result screen, screen state 6, on the host's object with its view; its
// panel takes the placeholder's place as the panel that stops the kitchen.
void StreetSceneBuilder::AddResultScreen() {
  s_.resultView = resultscene::BuildResultView();
  starjarviews::BuildStarJarResultJar(s_.resultView.canvas->transform(), s_.resultView.startDisable);
  s_.levelResult = s_.host->gameObject()->AddComponent<LevelResultState>();
  resultscene::WireLevelResultState(s_.resultView, *s_.levelResult);
  s_.levelResult->gameplay = s_.levelView.gamePlay;
  s_.host->states.emplace_back(s_.levelResult);
  engine::DestroyImmediate(s_.resultScreen->transform()->parent()->gameObject());
  s_.resultScreen = s_.resultView.resultScreen;
}

// The pause screen, screen state 5, and the settings screen it opens, both on
// the host's object as in the menu scene. Only the pause screen is built: the
// real level and its HUD are behind it here.
void StreetSceneBuilder::AddPauseAndSettings() {
  s_.pauseView = pausescene::BuildPauseScreenOnly();
  s_.pauseView.gamePlay = s_.levelView.gamePlay;
  s_.pauseView.inGameHUD = s_.levelView.inGameHUD;
  s_.pause = s_.host->gameObject()->AddComponent<PauseMenuState>();
  // The festival truck's pause screen asks its restart and quit through the festival's popups.
  pausescene::WirePauseMenuState(s_.pauseView, *s_.pause, options_.streetId == contracts::kFestivalStreet);
  s_.host->states.emplace_back(s_.pause);
  for (ui::CanvasScaler* scaler : s_.pauseView.canvasScalers)
    if (scaler) s_.host->canvasScalerArray.emplace_back(scaler);

  // Most levels never open the settings screen: its canvas is made with the
  // scene, and what it shows when it first opens.
  ui::CanvasScaler* scaler = nullptr;
  ui::Canvas* canvas = settingscene::MakeSettingsCanvas(&scaler);
  s_.settings = s_.host->gameObject()->AddComponent<SettingScript>();
  s_.settings->BuildWhenFirstOpened(
      [screen = engine::Ref<SettingScript>(s_.settings), canvas = engine::Ref<ui::Canvas>(canvas)] {
        SettingScript* settings = screen.get();
        if (!settings || !canvas) return;
        settingscene::SettingsView view = settingscene::BuildSettingsView(canvas.get());
        settingscene::WireSettingView(view, *settings);
        settingscene::AddIdfaSettingsPopup(view);
        settingscene::AddPlayfabIdView(view);
        accountsscene::AddAccountButtonsToSettings(view);
      });
  if (scaler) s_.host->canvasScalerArray.emplace_back(scaler);
}

// The level screen's time-left notice, hidden over the HUD until the level
// session calls it at 00:10.
void StreetSceneBuilder::AddTimeNotice() {
  using namespace viewkit;
  ui::Image* alert = Picture("TimeAlert", T(s_.levelView.inGameHUD), "Time_Alert", {320, 90}, {0, 120});
  alert->gameObject()->SetActive(false);
  s_.timeNotice = GameObject::Create("TimeRemainingNotification")->AddComponent<TimeRemainingNotification>();
  s_.timeNotice->timeAlert = alert->gameObject();
}

// The level's coin particles, one per scene, which the session finds at the
// level start: a short burst at the top of the play field, under the HUD's
// progress bar, that a collected coin stack plays.
void StreetSceneBuilder::AddCoinParticles(engine::Rect playBounds) {
  GameObject* go = GameObject::Create("InGameCoinHitAnimation");
  const engine::Vector3 top{playBounds.center().x, playBounds.yMax() - 0.5f, 0.0f};
  go->AddComponent<InGameCoinHitAnimation>()->coinParticles = Effect("CoinParticles", go->transform(), top, 0.4f);
}

// The demo's last lesson step ("Well done! Tap here to see how you did." when
// it was won, "Tap here to try again." when it was lost) is what opens its
// result: its dark screen takes the tap and then lets touches through to the
// result screen, whose next (or retry) button the step's hand points at.
void StreetSceneBuilder::LeadTheDemoToItsResult() {
  for (const InGameBoardingIDs step :
       {InGameBoardingIDs::LevelResultHandOnBoarding, InGameBoardingIDs::LevelResultHandOnBoardingRetry})
    LeadTheDemoToItsResult(s_.tutorial->inGameOnBoardingObj(step));
}

void StreetSceneBuilder::LeadTheDemoToItsResult(GameObject* message) {
  engine::Transform* dark = message ? message->transform()->Find("Dark Screen") : nullptr;
  auto* image = dark ? dark->GetComponent<ui::Image>() : nullptr;
  auto* button = dark ? dark->GetComponent<ui::Button>() : nullptr;
  if (image == nullptr || button == nullptr) {
    engine::Log::Warning(options_.tag + "the demo's result step has no dark screen to tap");
    return;
  }
  // The box says "tap here": a tap on it, or on its words, is the dark
  // screen's (the box took it, and the step waited on a tap beside it).
  for (ui::Graphic* graphic : message->GetComponentsInChildren<ui::Graphic>(true))
    if (graphic->transform() != dark) graphic->set_raycastTarget(false);
  image->set_raycastTarget(true);
  LevelResultHandOver* handOver = s_.resultHandOver;
  button->onClick.AddListener([message, handOver] {
    // The message stays over the result: none of it may take the touch
    // meant for the result's buttons.
    for (ui::Graphic* graphic : message->GetComponentsInChildren<ui::Graphic>(true)) graphic->set_raycastTarget(false);
    // Its "tap here" has been answered: the box and its text go, so that they
    // hide none of the result's buttons; the hand stays on the next button.
    for (const char* part : {"Message Box", "Text"})
      if (engine::Transform* shown = message->transform()->Find(part)) shown->gameObject()->SetActive(false);
    if (engine::IsAlive(handOver)) handOver->ShowResultScreen();
  });
}

void StreetSceneBuilder::Host(engine::GameObject* refillButton, engine::SpriteRenderer* kitchenFloor,
                              engine::Rect playBounds) {
  if (!options_.withScreenHost) return;
  s_.levelView = levelscene::BuildLevelView();
  levelscene::LevelView& view = s_.levelView;
  ClearPlayFieldPlaceholders(view);
  // The refill button is the kitchen's, beside the tray, so a touch reaches it.
  if (refillButton) {
    engine::DestroyImmediate(view.refillSpecialItem2);
    view.refillSpecialItem2 = refillButton;
  }
  startup::HostView widgets = startup::BuildHostView();
  GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();

  GameObject* session = GameObject::Create("GameManager");
  s_.gameManager = session->AddComponent<GameManager>();
  // Beside the session: the level's end reaches the result screen through it.
  s_.resultHandOver = session->AddComponent<LevelResultHandOver>();
  levelscene::WireGameManager(view, *s_.gameManager);
  s_.gameManager->customersObj = Refs(s_.customers);
  s_.gameManager->coins = Refs(s_.coins);

  s_.host->states = {engine::Ref<MenuState>(s_.inGameState)};
  AddResultScreen();
  AddPauseAndSettings();
  // The kitchen upgrade screen, where the result's next button may lead, and
  // what the result and its popups ask of the upgrade screens. Most levels
  // never open it, nor the achievements screen: their objects are made when
  // they are first opened.
  s_.host->states.emplace_back(kitchenupgradescene::AddKitchenUpgradeScreen(
      s_.host->gameObject(), kKitchenUpgradeCanvasOrder, ScreenObjects::MadeWhenFirstOpened));
  s_.host->gameObject()->AddComponent<UpgradeScreensService>();
  // The missions, achievements and quests screen, opened from the level and its result.
  s_.host->states.emplace_back(achievementsscene::AddAchievementsScreen(
      s_.host->gameObject(), achievementsscene::kStreetSortingOrder, ScreenObjects::MadeWhenFirstOpened));
  // The chef challenge's screen state (14), current while its extra-life
  // offer, its ticket panel or the level's result is over the level.
  s_.host->states.emplace_back(s_.host->gameObject()->AddComponent<SuperChefUIState>());
  // Its bakery twin's (15), on an object of its own: a second copy removes its object.
  s_.host->states.emplace_back(GameObject::Create("PelbinEventUIState")->AddComponent<PelbinEventUIState>());
  // A mission claimed over the level flies its reward to the HUD's coin
  // counter, where the level's coins land; the level HUD has no experience
  // counter, so the experience lands there too.
  const Vector3 counter = s_.coinTarget->position();
  contracts::Get<contracts::Missions>().SetMissionRewardPoints(counter, counter, {});
  // The store (screen state 8) over the level, and the level's mini store.
  // The street has no menu HUD: the store's panel shows the balances itself.
  storescene::AddStoreToStreetScene(s_.host->gameObject(), s_.host, nullptr);
  adsscene::AddAdsToStreetScene(s_.host->gameObject(), s_.host, nullptr);
  dailychallengeviews::BuildDailyChallengeScreens();
  if (auto* store = s_.host->gameObject()->GetComponent<store::screen::StoreMenuState>())
    store->gamePlay = view.gamePlay;
  startup::WireHostWidgets(s_.host, widgets);
  for (ui::CanvasScaler* scaler : view.canvasScalers) s_.host->canvasScalerArray.emplace_back(scaler);
  // What a level that ends below its first target can offer before the result.
  s_.offers = levelscene::AddLevelEndOffers();
  s_.host->canvasScalerArray.emplace_back(s_.offers.canvasScaler);

  InGameState& screen = *s_.inGameState;
  levelscene::WireInGameState(view, screen);
  screen.refillSpecialItem2 = view.refillSpecialItem2;
  screen.KitchenImage = kitchenFloor;
  screen.gameManager = session;
  screen.customerHandler = s_.customerHandler->gameObject();
  screen.refillPopup = refillPopup_;
  screen.refillButton = refillBuyButton_;
  screen.refillButtonGemCostText = refillCost_;
  screen.refillPopupPos = refillPopupPos_;
  s_.refills = s_.host->gameObject()->AddComponent<LevelRefillPopup>();
  if (auto* buy = refillBuyButton_->GetComponent<ui::Button>())
    buy->onClick.AddPersistentListener(s_.refills, &LevelRefillPopup::OnClickRefill);
  // The camera shows every station, and every customer at its place whole
  // with the callouts it shows beside it: the first place's order callout
  // and the last one's dessert callout reach past the stations on some
  // streets, and a narrow screen fitted to the stations alone cut them.
  engine::Rect shown = playBounds;
  const engine::Rect reach = CustomerReach();
  for (int i = 0; i < L_.Count("customerPlaces"); ++i) {
    const Vector3 at = L_.World("customerPlaces", i);
    const float x0 = std::min(shown.xMin(), at.x + reach.xMin()), x1 = std::max(shown.xMax(), at.x + reach.xMax());
    const float y0 = std::min(shown.yMin(), at.y + reach.yMin()), y1 = std::max(shown.yMax(), at.y + reach.yMax());
    shown = {x0, y0, x1 - x0, y1 - y0};
  }
  screen.kitchenBounds = shown;

  // The session and the customers wake when play starts.
  session->SetActive(false);
  s_.customerHandler->gameObject()->SetActive(false);
  MakeSoundManager();
  AddTimeNotice();
  AddCoinParticles(playBounds);
  if (!options_.withTutorial) return;
  // The tutorial holds the level through the session and the customers.
  s_.tutorial = tutorialscene::BuildTutorial(tutorialscene::Messages::MadeWhenAskedFor);
  s_.tutorial->gameManager = session;
  s_.tutorial->customerHandler = s_.customerHandler->gameObject();
  LeadTheDemoToItsResult();
}

void RegisterStreetScene(const char* sceneName, void (*registerMethods)(), void (*build)()) {
  RegisterCustomerCharacterPrefabs();
  if (registerMethods) registerMethods();
  engine::SceneManager::RegisterScene(sceneName, build);
}

}  // namespace street
