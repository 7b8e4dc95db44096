#pragma once
// Input behaviours: an item dragged with the pointer that flies back to where
// it was picked up, and the tap receivers of the city map's street buttons
// and the level map's level buttons. A button finds its street or level
// number in the name of an object above it ("..._12").

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

// The number after the last "_" of a name; nothing when that part is no
// whole number (or there is no "_").
std::optional<int> NumberAfterLastUnderscore(std::string_view name);

// Picked with the pointer (or a copy of what was hit, with its box collider
// off), follows the pointer at depth offsetZ, and on release flies straight
// back to where it was picked up at positionResetSpeed units per physics
// step length, moving every 0.01 s of game time. One item at a time: a press
// is refused from the pick until the item is back.
class DragObject : public engine::Behaviour {
  TRV_COMPONENT(DragObject, "DragObject")
 public:
  static constexpr float kReturnStepSeconds = 0.01f;

  bool isCreateClone = false;
  engine::Ref<engine::GameObject> dragableObject;
  engine::Ray ray;
  engine::RaycastHit hit;
  engine::Vector3 sourcePosition;
  float positionResetSpeed = 120.0f;
  bool isDragingObject = false;
  float offsetZ = 0.0f;

  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

 private:
  engine::Routine ReturnToSource();
};

// A street button of the city map: pressed, it plays the street card's
// "Pressed" animation; tapped, it opens the street's stat screen (unlocked) or
// its purchase (locked), unless the player is crossing between map islands.
class SelectCity : public engine::Behaviour,
                   public engine::ui::IPointerDownHandler,
                   public engine::ui::IPointerClickHandler {
  TRV_COMPONENT(SelectCity, "SelectCity")
 public:
  // The locked street's purchase opens this long after the tap (game time).
  static constexpr float kSelectDelaySeconds = 0.2f;

  int cityID = 0;

  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnPointerClick(engine::ui::PointerEventData& eventData) override;
  // The delayed step of a locked street's tap (reached by name).
  void OnSelectCity();

 private:
  engine::GameObject* Above(int levels) const;
};

// A level button of the level map: a tap that is not the end of a drag plays
// its "Pressed" animation and starts the level named by its parent, except on
// the festival street and beyond.
class SelectLevel : public engine::Behaviour, public engine::ui::IPointerClickHandler {
  TRV_COMPONENT(SelectLevel, "SelectLevel")
 public:
  // Streets above this one (the festival street, 24, and beyond) have no level map.
  static constexpr int kLastStreetWithLevelMap = 23;

  void OnPointerClick(engine::ui::PointerEventData& eventData) override;
};
