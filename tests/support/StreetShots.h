#pragma once
// Screenshots of a street scene in its view tests: where they go (the test's
// own folder, or $TARVELLO_SCREENSHOT_DIR to keep them), taking one and
// reading it back, and the pixel under a world point.
//
// Header only; a binary that includes it links the render library.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "support/TempFolder.h"

namespace streetshots {

class Shots {
 public:
  explicit Shots(const std::string& folderName) : folder_(folderName) {}

  std::string Folder() const {
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    std::string folder = keep && *keep ? keep : folder_.path();
    std::filesystem::create_directories(folder);
    return folder;
  }

  // The screen as a PNG named `name`, read back.
  engine::Image Shoot(const std::string& name) const {
    const std::string path = Folder() + "/" + name + ".png";
    engine::Image image;
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
    return image;
  }

 private:
  testing_support::TempFolder folder_;
};

// The pixel under a world point on a shot of the screen (image rows from the
// top); transparent black off the shot.
inline engine::Rgba PixelAt(const engine::Image& shot, engine::Vector3 world) {
  engine::Camera* camera = engine::Camera::main();
  const engine::Vector3 p = camera->WorldToScreenPoint(world);
  const int x = static_cast<int>(p.x);
  const int row = shot.height() - 1 - static_cast<int>(p.y);
  if (x < 0 || row < 0 || x >= shot.width() || row >= shot.height()) return {};
  return shot.at(x, row);
}

inline int Distance(engine::Rgba a, engine::Rgba b) {
  return std::abs(int(a.r) - int(b.r)) + std::abs(int(a.g) - int(b.g)) + std::abs(int(a.b) - int(b.b));
}

}  // namespace streetshots
