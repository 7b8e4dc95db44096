/*
 * Gives each bundle test its own temporary folder and builds the test inputs in code, so no
 * fixture files are needed. An image from TestImage becomes PNG bytes in PngOf, and SmallBundle
 * packs those with text, data and a template. SetUp and TearDown bracket this with the engine's
 * own start and end.
 */
#include "BundleTestSupport.h"

#include <fstream>
#include <random>

#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"

namespace bundle_tests {

void BundleTest::SetUp() {
  EngineTest::SetUp();
  std::random_device rd;
  // Random numbers in the name keep test processes running side by side out of each other's
  // folders.
  temp_ = std::filesystem::temp_directory_path() / ("tarvello_bundle_" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(temp_);
  // The data path lies inside temp_, so whatever a test stores there goes away with the folder.
  engine::Paths::set_persistentDataPath((temp_ / "data").string());
}

void BundleTest::TearDown() {
  engine::Paths::ResetForTests();
  std::error_code ec;
  // Owner rights are put back first, since a folder left without them could not be emptied. Errors
  // go into ec, so cleanup does not throw.
  std::filesystem::permissions(temp_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(temp_, ec);
  EngineTest::TearDown();
}

void BundleTest::WriteFile(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
  const auto path = temp_ / relative;
  std::filesystem::create_directories(path.parent_path());
  // Binary mode keeps newline bytes as they are. The stream closes on return, so the file is
  // complete for the caller.
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void BundleTest::WriteFile(const std::string& relative, const std::string& text) const {
  WriteFile(relative, Bytes(text));
}

std::vector<std::uint8_t> PngOf(const engine::Image& image) {
  // The process id separates parallel runs, the counter separates calls within one run.
  static int counter = 0;
  const auto path = std::filesystem::temp_directory_path() /
                    ("tarvello_bundle_png_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + ".png");
  EXPECT_TRUE(image.SavePng(path.string()));
  auto bytes = engine::File::ReadAllBytes(path.string());
  std::filesystem::remove(path);
  return bytes;
}

engine::Image TestImage() {
  engine::Image image(3, 2);
  // Red follows the column (0, 40, 80) and green the row (0, 100), so the pixel at 2, 1 is {80,
  // 100, 7, 255}.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      image.at(x, y) = {static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(100 * y), 7, 255};
  return image;
}

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

std::vector<std::uint8_t> SmallBundle() {
  engine::BundleWriter writer;
  engine::SpriteSettings settings;
  settings.pixelsPerUnit = 50;
  settings.pivot = {0, 1};
  // Four different widths, so swapped sides would show.
  settings.border = {1, 2, 3, 4};
  // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(writer.AddSprite("Island_1", PngOf(TestImage()), settings));
  EXPECT_TRUE(writer.AddText("texts/Greeting", Bytes("hello")));
  EXPECT_TRUE(writer.AddData("Blob", {0, 1, 2, 255}));
  EXPECT_TRUE(writer.AddTemplate("Popup", "Shop/Popup"));
  return writer.Build();
}

}  // namespace bundle_tests
