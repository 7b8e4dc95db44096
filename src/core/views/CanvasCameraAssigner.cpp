#include "core/views/CanvasCameraAssigner.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

using engine::Delegate;
using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneManager;

void CanvasCameraAssigner::OnEnable() {
  SceneManager::sceneLoaded() += Delegate<Scene&, LoadSceneMode>::Bind(this, &CanvasCameraAssigner::OnSceneLoaded);
  UpdateCameraOnCanvas();
}

void CanvasCameraAssigner::OnDisable() {
  SceneManager::sceneLoaded() -= Delegate<Scene&, LoadSceneMode>::Bind(this, &CanvasCameraAssigner::OnSceneLoaded);
}

void CanvasCameraAssigner::OnSceneLoaded(Scene&, LoadSceneMode) { UpdateCameraOnCanvas(); }

void CanvasCameraAssigner::UpdateCameraOnCanvas() {
  canvasRef = GetComponent<engine::ui::Canvas>();
  // Placed on an object without a canvas there is nothing to bind, and
  // going on would fail here on every scene load.
  if (!canvasRef) return;
  canvasRef->set_worldCamera(engine::Camera::main());
  if (!sortingLayer.empty()) {
    canvasRef->set_sortingLayerName(sortingLayer);
    canvasRef->set_sortingOrder(sortingOrder);
  }
}
