/*
 * Builds scene objects, drives frames and records what kitchens and sounds do, for tests that run
 * on a manual clock. SetUp puts the shared statics back to a known state before a test adds
 * objects, and TearDown clears them again around the engine's destruction. The waiting helpers all
 * advance through Step, so game time moves only as frames run. Sound queries read the back end's
 * call list afresh each time, so their answers cover what was recorded since the last Clear.
 */
#include "gameplay/kitchen/kit/KitchenTestKit.h"

#include <algorithm>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "state/global/Global.h"

namespace kitchenkit {

engine::GameObject* SceneBuilder::Object(const std::string& name, engine::Vector3 at, engine::GameObject* parent) {
  engine::GameObject* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
  // Set after parenting and in world space, so a child lands at `at` wherever its parent stands.
  go->transform()->set_position(at);
  return go;
}

engine::GameObject* SceneBuilder::Touchable(const std::string& name, engine::Vector3 at, engine::GameObject* parent,
                                            engine::Behaviour* kitchen, engine::Vector3 size) {
  engine::GameObject* go = Object(name, at, parent);
  go->AddComponent<engine::BoxCollider>()->set_size(size);
  auto* mover = go->AddComponent<ProductMover>();
  // Without a kitchen argument the touchable takes defaultKitchen as it is at this moment;
  // changing that field later does not reroute objects already built.
  mover->KitchenManager = engine::Ref<engine::Behaviour>(kitchen ? kitchen : defaultKitchen);
  return go;
}

std::vector<engine::GameObject*> SceneBuilder::Children(engine::GameObject* parent,
                                                        std::initializer_list<std::string> names, float stepX) {
  std::vector<engine::GameObject*> made;
  int i = 0;
  for (const auto& name : names) {
    engine::GameObject* child = engine::GameObject::Create(name, parent->transform());
    // Local to the parent, unlike Object: with stepX 0.5, three children sit at x 0, 0.5 and 1
    // from it.
    child->transform()->set_localPosition({stepX * static_cast<float>(i++), 0, 0});
    made.push_back(child);
  }
  return made;
}

void RecordingKitchen::Note(const std::string& phase) {
  engine::GameObject* hit = KitchenPointerRay::HitUnderPointer(held);
  std::string entry = phase + ":" + (hit ? hit->name() : std::string("-"));
  // A run of drags keeps one entry holding the latest hit: "drag:A" then "drag:B" leaves "drag:B".
  // A down or up between them starts a new entry.
  if (collapseDrags && phase == "drag" && !calls.empty() && calls.back().rfind("drag:", 0) == 0) {
    calls.back() = entry;
    return;
  }
  calls.push_back(entry);
}

// --- CallLog -------------------------------------------------------------------

bool CallLog::Has(const std::string& entry) const { return Count(entry) > 0; }

int CallLog::Count(const std::string& entry) const {
  return static_cast<int>(std::count(entries_.begin(), entries_.end(), entry));
}

std::vector<std::string> CallLog::WithPrefix(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const auto& e : entries_)
    if (e.rfind(prefix, 0) == 0) out.push_back(e);
  return out;
}

// --- SoundRecorder -----------------------------------------------------------------

void SoundRecorder::Install(engine::Engine& engine) {
  backend = std::make_shared<engine::NullAudioBackend>();
  engine::AudioService::Install(engine, backend);
  manager = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  manager->SetUpDefaults();
  // Comes last so that calls recorded during set-up are not counted as the test's own.
  Clear();
}

std::vector<std::string> SoundRecorder::Played() const {
  std::vector<std::string> out;
  if (!backend) return out;
  for (const auto& call : backend->calls())
    if (call.op == engine::NullAudioBackend::Op::Play) out.push_back(call.clip);
  return out;
}

std::vector<float> SoundRecorder::SlotVolumes(int slot) const {
  std::vector<float> out;
  // A negative slot, or a recorder not yet installed, yields an empty list, which CountSlot
  // reports as 0. Starts are matched by clip name, so slots whose clips share a name would count
  // together.
  engine::AudioClipPtr clip = manager && slot >= 0 ? manager->ClipAt(slot) : nullptr;
  if (!clip || !backend) return out;
  for (const auto& call : backend->calls())
    if (call.op == engine::NullAudioBackend::Op::Play && call.clip == clip->name()) out.push_back(call.volume);
  return out;
}

int SoundRecorder::CountSlot(int slot) const { return static_cast<int>(SlotVolumes(slot).size()); }

int SoundRecorder::Count(SoundState state) const { return CountSlot(SoundStateInfoOf(state).slot); }

std::vector<float> SoundRecorder::Volumes(SoundState state) const { return SlotVolumes(SoundStateInfoOf(state).slot); }

void SoundRecorder::Clear() {
  if (backend) backend->ClearCalls();
}

// --- KitchenTest ---------------------------------------------------------------------

void KitchenTest::SetUp() {
  // The base set-up runs first because the objects created below need its engine.
  EngineTest::SetUp();
  engine::PlayerPrefs::ResetForTests();
  Global::ResetForTests();
  MenuSystem::ResetForTests();
  SoundManager::ResetForTests();
  engine::Time::set_timeScale(1.0f);
  engine::InputFeed::ResetForTests();
  engine::Physics::ResetForTests();
  TouchKitchens::ResetForTests();
  Global::cityID = 0;
  cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->transform()->set_position({0, 0, -10});
  cameraObject->set_tag("MainCamera");
  // The size is half the view's height, so the camera shows 10 world units from top to bottom, y
  // -5 to 5.
  cameraObject->AddComponent<engine::Camera>()->orthographicSize = 5;
}

void KitchenTest::TearDown() {
  TouchKitchens::ResetForTests();
  engine_.reset();  // scene objects go while the statics they use are still set
  MenuSystem::ResetForTests();
  SoundManager::ResetForTests();
  Global::ResetForTests();
  engine::PlayerPrefs::ResetForTests();
  EngineTest::TearDown();
}

MenuSystem* KitchenTest::UseScreen(StateID state) {
  // A repeat call only switches the state on the same host, so pointers from an earlier call stay
  // good during the test.
  if (screenHost) {
    screenHost->currentStateID = state;
    return screenHost;
  }
  {
    // The host is disabled and given its state while the scope is still open; keep both inside
    // this block.
    engine::ConstructionScope scope;
    engine::GameObject* hostObject = engine::GameObject::Create("MenuSystem");
    screenHost = hostObject->AddComponent<MenuSystem>();
    screenHost->set_enabled(false);  // the host's own start-up is not under test
    screenHost->currentStateID = state;
  }
  return screenHost;
}

SoundRecorder& KitchenTest::UseSound() {
  if (!sound.installed()) sound.Install(engine());
  return sound;
}

void KitchenTest::SetTimeScale(float scale) { engine::Time::set_timeScale(scale); }

bool KitchenTest::RunGameSeconds(float seconds, float frameDelta, int maxFrames) {
  // Checked up front, since with a stopped clock the loop would spend all maxFrames without
  // getting closer.
  if (frameDelta <= 0 || engine::Time::timeScale() <= 0) {
    ADD_FAILURE() << "game time cannot advance (time scale " << engine::Time::timeScale() << ")";
    return false;
  }
  const float start = engine::Time::time();
  for (int i = 0; i < maxFrames; ++i) {
    // Measures scaled time: at time scale 2 with frames of 0.125 s, each step adds 0.25 s, so 1 s
    // takes 4 frames. The small tolerance keeps float rounding from costing an extra frame.
    if (engine::Time::time() - start >= seconds - 1e-6f) return true;
    Step(1, frameDelta);
  }
  if (engine::Time::time() - start >= seconds - 1e-6f) return true;
  ADD_FAILURE() << seconds << " s of game time not reached after " << maxFrames << " frames";
  return false;
}

bool KitchenTest::RunUntil(const std::function<bool()>& done, int maxFrames, float frameDelta) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Step(1, frameDelta);
  }
  // Tests the result of the last frame, which the loop has stepped but not checked; with maxFrames
  // 0 the condition is still tried once.
  if (done()) return true;
  ADD_FAILURE() << "condition not reached after " << maxFrames << " frames";
  return false;
}

bool KitchenTest::InvokePending(const engine::Behaviour* host, const std::string& method) const {
  return host && engine_->HasInvoke(host, method);
}

bool KitchenTest::RunUntilInvoked(const engine::Behaviour* host, const std::string& method, int maxFrames,
                                  float frameDelta) {
  // Without this check a misspelt or never scheduled method would count as already run, because
  // the wait below ends as soon as nothing of that name is pending.
  if (!InvokePending(host, method)) {
    ADD_FAILURE() << "no invoke of " << method << " is pending";
    return false;
  }
  return RunUntil([&] { return !InvokePending(host, method); }, maxFrames, frameDelta);
}

RecordingKitchen* KitchenTest::AddKitchen(int street, const std::string& name) {
  auto* kitchen = engine::GameObject::Create(name)->AddComponent<RecordingKitchen>();
  // Registration lasts until the registry is reset in SetUp or TearDown.
  TouchKitchens::Register(street, kitchen);
  return kitchen;
}

}  // namespace kitchenkit
