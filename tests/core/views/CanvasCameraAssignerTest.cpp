/*
 * Checks that a canvas kept across scene loads is given the main camera of whichever scene is
 * current. The assigner binds when it is enabled and again after a scene load, and stops once
 * disabled; frames are stepped after each load before the result is read.
 */
#include <gtest/gtest.h>

#include "core/views/CanvasCameraAssigner.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

using namespace engine;

class CanvasCameraAssignerTest : public testing_support::EngineTest {
 protected:
  static Camera* MakeCamera(const char* name) {
    // Created in the current scene, so the camera goes away with it at the next load.
    GameObject* go = GameObject::Create(name);
    go->set_tag("MainCamera");
    return go->AddComponent<Camera>();
  }
};

TEST_F(CanvasCameraAssignerTest, FollowsTheMainCameraOfEachLoadedScene) {
  SceneManager::RegisterScene("City1", [] { MakeCamera("City Camera"); });
  Camera* first = MakeCamera("Menu Camera");
  GameObject* hud = GameObject::Create("HUD");
  DontDestroyOnLoad(hud);
  // Added before the assigner, which looks for its canvas as soon as AddComponent enables it.
  auto* canvas = hud->AddComponent<ui::Canvas>();
  auto* assigner = hud->AddComponent<CanvasCameraAssigner>();
  EXPECT_EQ(canvas->worldCamera(), first) << "bound when enabled";
  EXPECT_EQ(canvas->sortingLayerName(), "Default") << "no sorting layer set: sorting untouched";

  // Switched off and on again because the sorting fields are applied on enabling.
  assigner->set_enabled(false);
  assigner->sortingLayer = "HUD";
  assigner->sortingOrder = 40;
  assigner->set_enabled(true);
  EXPECT_EQ(canvas->sortingLayerName(), "HUD");
  EXPECT_EQ(canvas->sortingOrder(), 40);

  SceneManager::LoadScene("City1");
  Step();
  ASSERT_NE(canvas->worldCamera(), nullptr);
  EXPECT_EQ(canvas->worldCamera()->gameObject()->name(), "City Camera");

  assigner->set_enabled(false);  // no longer follows
  SceneManager::LoadScene("City1");
  Step();
  EXPECT_EQ(canvas->worldCamera(), nullptr) << "the old scene's camera is gone and nothing rebinds";
}

TEST_F(CanvasCameraAssignerTest, ObjectWithoutACanvasIsLeftAlone) {
  MakeCamera("Camera");
  auto* assigner = GameObject::Create("Loose")->AddComponent<CanvasCameraAssigner>();
  EXPECT_FALSE(assigner->canvasRef);
  SceneManager::RegisterScene("Next", [] {});
  SceneManager::LoadScene("Next");
  EXPECT_NO_THROW(Step());
}
