/*
 * Lets render tests compare images with expected text, colours or file bytes. Tests run on the
 * RenderTest fixture, which has EngineTest prepare the engine and resets the render library's
 * process-wide state before and after the test body, so one test's screen, sprite or pipeline
 * settings do not reach the next. Inside a test, MakeCamera and SolidSprite supply the scene, and
 * Coverage turns an image into rows that can be read in a failure message.
 */
#pragma once
// A fresh engine with every static of the render library at its defaults, a
// private temporary folder, and helpers to read pixels as text.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace render_tests {

class TempDir : public testing_support::TempFolder {
 public:
  TempDir() : TempFolder("render") {}
};

// Makes the parent folders first, because opening an ofstream creates a file but not a missing
// folder.
inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // The length is passed explicitly, so NUL bytes inside the data are written too.
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Rows of the image as text: '#' where the pixel equals `ink`, '.' elsewhere.
inline std::string Coverage(const engine::Image& img, engine::Rgba ink) {
  std::string out;
  for (int y = 0; y < img.height(); ++y) {
    // Row 0 comes first: a 2 x 2 image with ink only at (1, 0) gives ".#\n..\n".
    for (int x = 0; x < img.width(); ++x) out += img.at(x, y) == ink ? '#' : '.';
    out += '\n';
  }
  return out;
}

inline std::string ToString(engine::Rgba c) {
  // std::to_string prints the channels as numbers, not characters: kRed gives (255,0,0,255).
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a) +
         ")";
}

constexpr engine::Rgba kBlack{0, 0, 0, 255};
constexpr engine::Rgba kWhite{255, 255, 255, 255};
constexpr engine::Rgba kRed{255, 0, 0, 255};
constexpr engine::Rgba kGreen{0, 255, 0, 255};
constexpr engine::Rgba kBlue{0, 0, 255, 255};

class RenderTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetStatics();
  }
  void TearDown() override {
    // Mirrors SetUp: the statics are cleared before the base class takes its part down.
    ResetStatics();
    EngineTest::TearDown();
  }
  static void ResetStatics() {
    engine::Screen::ResetForTests();
    engine::Sprites::ResetForTests();
    engine::SortingLayers::ResetForTests();
    engine::RenderPipeline::ResetForTests();
    // Drops a rasterizer that a test installed, which would otherwise stay set for later tests.
    engine::Painter::SetFontRasterizer(nullptr);
  }

  // A camera object at (x, y, -10), tagged "MainCamera".
  engine::Camera* MakeCamera(float x = 0, float y = 0, float orthoSize = 5, std::string name = "Main Camera") {
    engine::GameObject* go = engine::GameObject::Create(std::move(name));
    go->set_tag("MainCamera");
    go->transform()->set_position({x, y, -10});
    auto* cam = go->AddComponent<engine::Camera>();
    cam->orthographicSize = orthoSize;
    return cam;
  }

  // A sprite of one colour, w x h pixels.
  static engine::SpritePtr SolidSprite(std::string name, engine::Rgba c, int w, int h, float ppu) {
    return std::make_shared<engine::Sprite>(std::move(name), std::make_shared<engine::Image>(w, h, c), ppu);
  }
};

}  // namespace render_tests
