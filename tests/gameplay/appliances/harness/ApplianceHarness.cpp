#include "gameplay/appliances/harness/ApplianceHarness.h"

#include <algorithm>

#include "app/menusystem/MenuSystem.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "gameplay/appliances/items/IngredientDetails.h"
#include "state/global/Global.h"
#include "ui/sound/SoundManager.h"

namespace appliancekit {

int CallLog::Count(const std::string& entry) const {
  return static_cast<int>(std::count(entries_.begin(), entries_.end(), entry));
}

// ------------------------------------------------------------------ upgrades

void UpgradeTables::SetIngredient(int street, int entry, int level, std::vector<int> prices) {
  IngredientUpgrade& r = ingredients_[{street, entry}];
  r.ingredientID = entry;
  r.upgradeLevel = level;
  r.maxUpgradeLevel = 3;
  r.price = std::move(prices);
}

void UpgradeTables::SetAppliance(int street, int entry, int level, std::vector<int> prepTimes, int maxLevel,
                                 std::vector<int> capacity) {
  ApplianceUpgrade& r = appliances_[{street, entry}];
  r.applianceID = entry;
  r.upgradeLevel = level;
  r.maxUpgradeLevel = maxLevel;
  r.preprationTime = std::move(prepTimes);
  r.capacity = std::move(capacity);
}

const IngredientUpgrade* UpgradeTables::ingredientUpgrade(int street, int entry) {
  auto it = ingredients_.find({street, entry});
  return it == ingredients_.end() ? nullptr : &it->second;
}
const ApplianceUpgrade* UpgradeTables::applianceUpgrade(int street, int entry) {
  auto it = appliances_.find({street, entry});
  return it == appliances_.end() ? nullptr : &it->second;
}
void UpgradeTables::SetProduct(int street, int entry, int level, std::vector<int> prices) {
  ProductUpgrade& r = products_[{street, entry}];
  r.productID = entry;
  r.upgradeLevel = level;
  r.maxUpgradeLevel = 3;
  r.price = std::move(prices);
}

const ProductUpgrade* UpgradeTables::productUpgrade(int street, int entry) {
  auto it = products_.find({street, entry});
  return it == products_.end() ? nullptr : &it->second;
}

// ------------------------------------------------------------------ tutorial

void RecordingTutorial::DisplayInGameOnBoarding(InGameBoardingIDs id) {
  step = id;
  log_.Add("show:" + InGameBoarding::ToString(id));
}

void RecordingTutorial::HideInGameOnBoarding(InGameBoardingIDs id) {
  if (step == id) step = InGameBoardingIDs::defaultID;
  log_.Add("hide:" + InGameBoarding::ToString(id));
}

engine::Routine RecordingTutorial::DisplayOnBoardingAfterDelay(InGameBoardingIDs id, float delay) {
  co_yield engine::WaitForSeconds(delay);
  DisplayInGameOnBoarding(id);
}

// ------------------------------------------------------------------ sound

void SoundRecorder::Install(engine::Engine& engine) {
  backend = std::make_shared<engine::NullAudioBackend>();
  engine::AudioService::Install(engine, backend);
  manager = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  manager->SetUpDefaults();
}

namespace {
std::string ClipOf(SoundState state) {
  const int slot = SoundStateInfoOf(state).slot;
  return slot < 0 ? std::string() : std::string(SoundClipName(slot));
}
}  // namespace

int SoundRecorder::Count(SoundState state) const {
  if (!backend) return 0;
  const std::string clip = ClipOf(state);
  if (clip.empty()) return 0;
  int n = 0;
  for (const auto& call : backend->calls())
    if (call.op == engine::NullAudioBackend::Op::Play && call.clip == clip) ++n;
  return n;
}

std::vector<float> SoundRecorder::AutoCookerVolumes(SoundState state) const {
  std::vector<float> volumes;
  if (!backend) return volumes;
  const std::string clip = ClipOf(state);
  for (const auto& call : backend->calls())
    if (call.op == engine::NullAudioBackend::Op::Play && call.clip == clip) volumes.push_back(call.volume);
  return volumes;
}

void SoundRecorder::Clear() {
  if (backend) backend->ClearCalls();
}

// ------------------------------------------------------------------ stations

engine::ParticleSystem* StationBuilder::Effect(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
  auto* effect = go->AddComponent<engine::ParticleSystem>();
  effect->main().playOnAwake = false;
  return effect;
}

engine::GameObject* StationBuilder::Sprite(const std::string& name, engine::GameObject* parent,
                                           engine::SpritePtr sprite) {
  engine::GameObject* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
  go->AddComponent<engine::SpriteRenderer>()->set_sprite(std::move(sprite));
  return go;
}

engine::SpritePtr StationBuilder::Art(const std::string& name) {
  auto it = art_.find(name);
  if (it != art_.end()) return it->second;
  return art_[name] = engine::Sprite::Placeholder(name);
}

Station StationBuilder::Slot(const std::string& name, const Options& options) {
  Station s;
  s.slot = engine::GameObject::Create(name);
  s.renderer = s.slot->AddComponent<engine::SpriteRenderer>();
  s.collider = s.slot->AddComponent<engine::BoxCollider>();
  s.animator = s.slot->AddComponent<engine::Animator>();
  s.item = Sprite("Cooking Ingredient", s.slot);
  s.item->AddComponent<engine::BoxCollider>();
  s.details = s.item->AddComponent<IngredientDetails>();
  s.details->ID = -1;
  for (const std::string& part : options.itemParts) Sprite(part, s.item);
  s.frying = Effect("FryingParticle", s.slot);
  s.fried = Effect("FriedParticle", s.slot);
  s.burnt = Effect("BurntParticle", s.slot);
  if (options.flame) s.flame = Effect("FlameParticle", s.slot);
  for (engine::ParticleSystem* effect : {s.fried, s.burnt, s.flame})
    if (effect) effect->gameObject()->SetActive(false);
  s.item->SetActive(false);
  return s;
}

void FrameEventPump::Update() { MenuSystem::OnUpdate.Invoke(); }

bool Shown(const engine::GameObject* go) { return engine::IsAlive(go) && go->activeSelf(); }
bool Playing(const engine::ParticleSystem* effect) { return engine::IsAlive(effect) && effect->isEmitting(); }

// ------------------------------------------------------------------ fixture

void ApplianceTest::SetUp() {
  EngineTest::SetUp();
  Global::ResetForTests();
  MenuSystem::ResetForTests();
  SoundManager::ResetForTests();
  engine::Time::set_timeScale(1.0f);
  Global::cityID = 0;
  upgrades = std::make_shared<UpgradeTables>();
  tutorial = std::make_shared<RecordingTutorial>(calls);
  progress = std::make_shared<RecordingProgress>(calls);
  engine().SetService<KitchenUpgradeLink>(upgrades);
  engine().SetService<KitchenOnBoardingLink>(tutorial);
  engine().SetService<GPAchievementManagerLink>(progress);
  engine().SetService<CustomAchievementsLink>(progress);
  engine().SetService<AnalyticsManagerLink>(progress);
  engine().SetService<CustomerMissionsLink>(progress);
}

void ApplianceTest::TearDown() {
  engine_.reset();
  MenuSystem::ResetForTests();
  SoundManager::ResetForTests();
  Global::ResetForTests();
  EngineTest::TearDown();
}

MenuSystem* ApplianceTest::UseScreen(StateID state) {
  screenHost = engine::GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
  // The host's own start-up is not under test; the pump fires its frame event.
  screenHost->set_enabled(false);
  screenHost->currentStateID = state;
  engine::GameObject::Create("FrameEventPump")->AddComponent<FrameEventPump>();
  return screenHost;
}

void ApplianceTest::SetScreen(StateID state) {
  if (screenHost) screenHost->currentStateID = state;
}

SoundRecorder& ApplianceTest::UseSound() {
  if (!sound.manager) sound.Install(engine());
  return sound;
}

void ApplianceTest::SetTimeScale(float scale) { engine::Time::set_timeScale(scale); }

float ApplianceTest::Now() { return engine::Time::time(); }

bool ApplianceTest::RunGameSeconds(float seconds, float frameDelta, int maxFrames) {
  if (engine::Time::timeScale() <= 0) {
    ADD_FAILURE() << "RunGameSeconds at time scale 0 never ends";
    return false;
  }
  const float until = Now() + seconds;
  for (int i = 0; i < maxFrames; ++i) {
    if (Now() >= until) return true;
    Frame(frameDelta);
  }
  ADD_FAILURE() << "RunGameSeconds(" << seconds << ") needed more than " << maxFrames << " frames";
  return false;
}

bool ApplianceTest::RunUntil(const std::function<bool()>& done, int maxFrames, float frameDelta) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Frame(frameDelta);
  }
  if (done()) return true;
  ADD_FAILURE() << "condition not met within " << maxFrames << " frames";
  return false;
}

}  // namespace appliancekit
