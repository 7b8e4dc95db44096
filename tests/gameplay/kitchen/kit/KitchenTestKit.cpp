#include "gameplay/kitchen/kit/KitchenTestKit.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "state/global/Global.h"

namespace kitchenkit {

engine::GameObject* SceneBuilder::Object(const std::string& name, engine::Vector3 at, engine::GameObject* parent) {
  engine::GameObject* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
  go->transform()->set_position(at);
  return go;
}

engine::GameObject* SceneBuilder::Touchable(const std::string& name, engine::Vector3 at, engine::GameObject* parent,
                                            engine::Behaviour* kitchen, engine::Vector3 size) {
  engine::GameObject* go = Object(name, at, parent);
  go->AddComponent<engine::BoxCollider>()->set_size(size);
  auto* mover = go->AddComponent<ProductMover>();
  mover->KitchenManager = engine::Ref<engine::Behaviour>(kitchen ? kitchen : defaultKitchen);
  return go;
}

std::vector<engine::GameObject*> SceneBuilder::Children(engine::GameObject* parent,
                                                        std::initializer_list<std::string> names, float stepX) {
  std::vector<engine::GameObject*> made;
  int i = 0;
  for (const auto& name : names) {
    engine::GameObject* child = engine::GameObject::Create(name, parent->transform());
    child->transform()->set_localPosition({stepX * static_cast<float>(i++), 0, 0});
    made.push_back(child);
  }
  return made;
}

void RecordingKitchen::Note(const std::string& phase) {
  engine::GameObject* hit = KitchenPointerRay::HitUnderPointer(held);
  std::string entry = phase + ":" + (hit ? hit->name() : std::string("-"));
  if (collapseDrags && phase == "drag" && !calls.empty() && calls.back().rfind("drag:", 0) == 0) {
    calls.back() = entry;
    return;
  }
  calls.push_back(entry);
}

void KitchenTest::SetUp() {
  EngineTest::SetUp();
  engine::InputFeed::ResetForTests();
  engine::Physics::ResetForTests();
  TouchKitchens::ResetForTests();
  Global::cityID = 0;
  cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->transform()->set_position({0, 0, -10});
  cameraObject->set_tag("MainCamera");
  cameraObject->AddComponent<engine::Camera>()->orthographicSize = 5;
}

void KitchenTest::TearDown() {
  TouchKitchens::ResetForTests();
  Global::cityID = 0;
  EngineTest::TearDown();
}

RecordingKitchen* KitchenTest::AddKitchen(int street, const std::string& name) {
  auto* kitchen = engine::GameObject::Create(name)->AddComponent<RecordingKitchen>();
  TouchKitchens::Register(street, kitchen);
  return kitchen;
}

}  // namespace kitchenkit
