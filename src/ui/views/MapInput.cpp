#include "ui/views/MapInput.h"

#include "content/islands/NewMapDependency.h"
#include "content/islands/NewMapUnit.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/LevelMapStatics.h"
#include "contracts/events/SeasonalEvent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/text/Number.h"
#include "state/global/Global.h"

namespace {

void Hide(engine::GameObject* go) {
  if (engine::IsAlive(go)) go->SetActive(false);
}

void SetCanTapOnArrow(bool value) {
  if (auto manager = Corvane::Tarvello::NewMapExpansion::NewMapDependency::NewMapManager())
    manager->canTapOnArrow = value;
}

}  // namespace

std::optional<int> NumberAfterLastUnderscore(std::string_view name) {
  const size_t at = name.rfind('_');
  if (at == std::string_view::npos) return std::nullopt;
  int32_t number = 0;
  if (!engine::TryParse(name.substr(at + 1), number)) return std::nullopt;
  return number;
}

// --- DragObject -------------------------------------------------------------------------------------

void DragObject::OnMouseDown() {
  if (isDragingObject) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  ray = camera->ScreenPointToRay(engine::Input::mousePosition());
  if (!engine::Physics::Raycast(ray, hit) || !hit.gameObject()) return;
  engine::GameObject* picked = hit.gameObject();
  engine::GameObject* dragged = gameObject();
  if (isCreateClone) {
    dragged = engine::Instantiate(picked);
    if (!dragged) return;
    if (auto* box = dragged->GetComponent<engine::BoxCollider>()) box->set_enabled(false);
  }
  sourcePosition = picked->transform()->position();
  dragged->transform()->set_position(sourcePosition);
  dragged->set_name(picked->name());
  dragableObject = dragged;
  // Held from the pick until it is back, so a second press waits for the return.
  isDragingObject = true;
}

void DragObject::OnMouseDrag() {
  engine::GameObject* dragged = dragableObject.get();
  engine::Camera* camera = engine::Camera::main();
  if (!dragged || !camera || !isDragingObject) return;
  const engine::Vector3 pointer = engine::Input::mousePosition();
  dragged->transform()->set_position(camera->ScreenToWorldPoint({pointer.x, pointer.y, offsetZ}));
}

void DragObject::OnMouseUp() {
  // Only the release of a pick flies back; a refused press has nothing to return.
  if (!isDragingObject || !dragableObject) return;
  StartCoroutine(ReturnToSource());
}

engine::Routine DragObject::ReturnToSource() {
  const engine::WaitForSeconds step(kReturnStepSeconds);
  while (true) {
    engine::GameObject* dragged = dragableObject.get();
    if (!dragged) break;
    const engine::Vector3 now = dragged->transform()->position();
    if (now.x == sourcePosition.x && now.y == sourcePosition.y && now.z == sourcePosition.z) break;
    dragged->transform()->set_position(
        engine::Vector3::MoveTowards(now, sourcePosition, positionResetSpeed * engine::Time::fixedDeltaTime()));
    co_yield step;
  }
  if (isCreateClone && dragableObject) engine::Destroy(dragableObject.get());
  dragableObject = nullptr;
  isDragingObject = false;
}

// --- SelectCity -------------------------------------------------------------------------------------

engine::GameObject* SelectCity::Above(int levels) const {
  engine::GameObject* go = gameObject();
  for (int i = 0; i < levels && go; ++i) go = engine::ParentOf(go);
  return go;
}

void SelectCity::OnPointerDown(engine::ui::PointerEventData&) {
  if (engine::GameObject* card = Above(3))
    if (auto* animator = card->GetComponent<engine::Animator>()) animator->Play("Pressed");
}

void SelectCity::OnPointerClick(engine::ui::PointerEventData&) {
  contracts::CityMapLive& map = contracts::Get<contracts::CityMapLive>();
  map.set_tappedOnCityButton(true);
  map.set_isInteractedWithCity(true);
  SetCanTapOnArrow(false);
  if (!map.canTapOnCityButton()) return;

  if (Corvane::Tarvello::NewMapExpansion::Ui::NewMapUnit::tappedOnMapArrow) {
    map.StopCityDownload();
    engine::GameObject* popup = map.downloadCityPopup();
    Hide(popup);
    Hide(engine::ParentOf(popup));
    Hide(map.noInternetDownloadCityPopup());
    Hide(map.internetDownloadCityPopup());
    engine::Log::Info(".......Pointer click returned.......");
    return;
  }

  engine::Log::Info("......{SELECT CITY}Tapped on City button Boolean......" +
                    engine::ToString(map.tappedOnCityButton()));
  engine::Log::Info(".......Pointer code continued.......");

  const std::string& buttonName = gameObject()->name();
  // The play button, the padlock or the for-sale banner of a card.
  const bool streetButton = buttonName.find("Play") != std::string::npos ||
                            buttonName.find("Lock") != std::string::npos || buttonName == "ForSale";
  engine::GameObject* named = nullptr;
  if (buttonName.find("City_") != std::string::npos) named = Above(2);
  if (streetButton) named = Above(4);
  engine::Log::Info(std::string("buttonName:\t") + (named ? named->name() : std::string()));
  if (!streetButton || !named) return;
  const std::optional<int> street = NumberAfterLastUnderscore(named->name());
  if (!street) return;

  engine::GameObject* card = Above(3);
  const std::string cardName = card ? card->name() : std::string();
  if (cardName.find("Unlock") != std::string::npos) {
    engine::Log::Info("Citylocal " + std::to_string(*street));
    // A street's own card plays its ordinary levels, street 1's too while a
    // season runs: only the seasonal event's button leads onto its track.
    contracts::Get<contracts::SeasonalEvent>().set_IsSeasonalEventClicked(0);
    map.SetStatScreen(*street - 1);
  } else if (cardName.find("Lock") != std::string::npos) {
    cityID = *street;
    Invoke("OnSelectCity", kSelectDelaySeconds);
    map.set_tappedOnCityButton(false);
    SetCanTapOnArrow(true);
  }
}

void SelectCity::OnSelectCity() { contracts::Get<contracts::CityMapLive>().OnSelectCity(cityID - 1); }

// --- SelectLevel ------------------------------------------------------------------------------------

void SelectLevel::OnPointerClick(engine::ui::PointerEventData& eventData) {
  if (eventData.dragging) return;
  if (auto* animator = GetComponent<engine::Animator>()) animator->Play("Pressed");
  engine::GameObject* parent = engine::ParentOf(gameObject());
  if (!parent) return;
  const std::optional<int> level = NumberAfterLastUnderscore(parent->name());
  if (!level || Global::cityID > kLastStreetWithLevelMap) return;
  contracts::Get<contracts::LevelMapStatics>().SelectLevel(*level - 1);
}
