#pragma once
// Shared pieces of the bundle tests: a fresh engine, a temporary folder that
// is also the persistent data folder, PNG bytes of a given image, and a small
// bundle of every kind.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/bundle/BundleFormat.h"
#include "engine/render/Image.h"
#include "support/EngineTest.h"

namespace bundle_tests {

class BundleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string InTemp(const std::string& relative) const { return (temp_ / relative).string(); }
  void WriteFile(const std::string& relative, const std::vector<std::uint8_t>& bytes) const;
  void WriteFile(const std::string& relative, const std::string& text) const;

  std::filesystem::path temp_;
};

// The PNG file of an image (written with the engine's encoder).
std::vector<std::uint8_t> PngOf(const engine::Image& image);
// A 3 x 2 image whose pixels all differ, so a test sees rows and columns.
engine::Image TestImage();

std::vector<std::uint8_t> Bytes(const std::string& s);

// One entry of each kind: sprite "Island_1" (TestImage, 50 pixels per unit,
// pivot 0/1, border 1 2 3 4), text "texts/Greeting" ("hello"), data "Blob"
// (00 01 02 FF), template "Popup" naming the prefab "Shop/Popup".
std::vector<std::uint8_t> SmallBundle();

}  // namespace bundle_tests
