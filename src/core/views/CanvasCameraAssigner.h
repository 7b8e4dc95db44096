#pragma once
// Binds the canvas on its own object to the scene's main camera, now and
// after every scene load, and gives it a sorting layer and order when one is
// set. A canvas that renders through a camera would otherwise keep pointing
// at the camera of the scene it was made in.

#include <string>

#include "engine/core/Engine.h"

namespace engine::ui {
class Canvas;
}

class CanvasCameraAssigner : public engine::Behaviour {
  TRV_COMPONENT(CanvasCameraAssigner, "CanvasCameraAssigner")
 public:
  engine::Ref<engine::ui::Canvas> canvasRef;
  std::string sortingLayer;  // empty: leave the canvas's sorting as it is
  int sortingOrder = 0;

  void OnEnable() override;
  void OnDisable() override;
  void UpdateCameraOnCanvas();

 private:
  void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
};
