// PNG files in and out, and sprites found by name: registered, then a file,
// then a placeholder.

#include "RenderTest.h"
#include "engine/core/Log.h"
#include "engine/render/RegisteredPlaceholders.h"
#include "engine/storage/Paths.h"

namespace render_tests {
namespace {

using engine::Image;
using engine::LogCapture;
using engine::LogType;
using engine::Sprites;

Image Sample() {
  Image img(3, 2);
  img.at(0, 0) = {255, 0, 0, 255};
  img.at(1, 0) = {0, 255, 0, 128};
  img.at(2, 0) = {0, 0, 255, 0};
  img.at(0, 1) = {1, 2, 3, 4};
  img.at(1, 1) = {250, 251, 252, 253};
  img.at(2, 1) = {255, 255, 255, 255};
  return img;
}

std::string Dump(const Image& img) {
  std::string s = std::to_string(img.width()) + "x" + std::to_string(img.height());
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) s += " " + ToString(img.at(x, y));
  return s;
}

class ImageTest : public RenderTest {
 protected:
  TempDir dir;
};

TEST_F(ImageTest, PngRoundTripKeepsEveryChannelIncludingAlpha) {
  const std::string path = dir.path() + "/sample.png";
  ASSERT_TRUE(Sample().SavePng(path));
  Image loaded;
  ASSERT_TRUE(Image::LoadPng(path, loaded));
  EXPECT_EQ(Dump(loaded), Dump(Sample()));

  std::string bytes = ReadBytes(path);
  Image decoded;
  ASSERT_TRUE(Image::DecodePng(std::vector<uint8_t>(bytes.begin(), bytes.end()), decoded));
  EXPECT_EQ(Dump(decoded), Dump(Sample()));
}

TEST_F(ImageTest, BadPngDataFailsWithAWarningAndLeavesTheImageAlone) {
  const std::string good = dir.path() + "/good.png";
  ASSERT_TRUE(Sample().SavePng(good));
  std::string bytes = ReadBytes(good);
  struct Case {
    const char* what;
    std::string data;
  } cases[] = {
      {"empty", ""},
      {"not a png", "GIF89a this is not a picture at all"},
      {"signature only", bytes.substr(0, 8)},
      {"truncated", bytes.substr(0, bytes.size() / 2)},
      {"corrupt image data", bytes.substr(0, bytes.size() - 20) + std::string(20, '\x55')},
  };
  for (const Case& c : cases) {
    LogCapture log;
    Image out(1, 1, kRed);
    EXPECT_FALSE(Image::DecodePng(std::vector<uint8_t>(c.data.begin(), c.data.end()), out)) << c.what;
    EXPECT_EQ(Dump(out), Dump(Image(1, 1, kRed))) << c.what;
    EXPECT_GE(log.Count(LogType::Warning), 1u) << c.what;

    WriteBytes(dir.path() + "/bad.png", c.data);
    EXPECT_FALSE(Image::LoadPng(dir.path() + "/bad.png", out)) << c.what;
  }
  LogCapture log;
  Image out;
  EXPECT_FALSE(Image::LoadPng(dir.path() + "/missing.png", out));
  EXPECT_TRUE(log.Contains(LogType::Warning, "missing.png"));
  EXPECT_FALSE(Image().SavePng(dir.path() + "/empty.png"));
  EXPECT_FALSE(Sample().SavePng(dir.path() + "/no/such/folder/x.png"));
}

TEST_F(ImageTest, SpriteLookupPrefersRegisteredThenFileThenPlaceholder) {
  Sprites::SetFolder(dir.path() + "/sprites");
  std::filesystem::create_directories(dir.path() + "/sprites/kitchen");
  ASSERT_TRUE(Sample().SavePng(dir.path() + "/sprites/Tomato.png"));
  ASSERT_TRUE(Sample().SavePng(dir.path() + "/sprites/kitchen/Pan.png"));

  engine::SpritePtr fromFile = Sprites::Get("Tomato");
  ASSERT_TRUE(fromFile);
  EXPECT_FALSE(fromFile->isPlaceholder());
  EXPECT_EQ(fromFile->name(), "Tomato");
  EXPECT_EQ(fromFile->widthPx(), 3);
  EXPECT_NEAR(fromFile->size().x, 0.03f, 1e-6f);  // 100 pixels per unit
  EXPECT_EQ(Sprites::Get("Tomato"), fromFile);    // the same object every time
  EXPECT_EQ(Sprites::Find("Tomato"), fromFile);
  EXPECT_FALSE(Sprites::Get("kitchen/Pan")->isPlaceholder());

  auto registered = SolidSprite("Tomato", kRed, 5, 5, 100);
  Sprites::Register(registered);
  EXPECT_EQ(Sprites::Get("Tomato"), registered);

  engine::SpritePtr missing = Sprites::Get("CookedNaan_3");
  ASSERT_TRUE(missing);
  EXPECT_TRUE(missing->isPlaceholder());
  EXPECT_EQ(missing->name(), "CookedNaan_3");  // the game compares sprite names
  EXPECT_EQ(missing->widthPx(), 100);
  EXPECT_EQ(missing->size(), engine::Vector2(1, 1));
  EXPECT_EQ(Sprites::Get("CookedNaan_3"), missing);
  EXPECT_EQ(Sprites::Find("CookedNaan_3"), nullptr);

  // Registering art for a name that was a placeholder replaces it for later lookups.
  auto art = SolidSprite("CookedNaan_3", kGreen, 10, 10, 100);
  Sprites::Register(art);
  EXPECT_EQ(Sprites::Get("CookedNaan_3"), art);

  Sprites::ResetForTests();
  Sprites::SetFolder(dir.path() + "/sprites");
  EXPECT_NE(Sprites::Get("Tomato"), registered);
  EXPECT_FALSE(Sprites::Get("Tomato")->isPlaceholder());
}

// The registry names the placeholders a scene registered (no art behind the
// name), at their registered size; registered art, a file's sprite whose
// pixels are not decoded yet and a placeholder only looked up are not among
// them, and art registered later under the name takes it off the list.
TEST_F(ImageTest, TheRegistryListsOnlyTheRegisteredPlaceholdersAndNoFileIsDecodedToTellThem) {
  Sprites::SetFolder(dir.path());
  ASSERT_TRUE(Sample().SavePng(dir.path() + "/Tomato.png"));
  engine::SpritePtr file = Sprites::Get("Tomato");
  Sprites::Register(file);
  Sprites::Register(engine::Sprite::Placeholder("OxtailPan_2", 97, 78));
  Sprites::Register(engine::Sprite::Placeholder("Pudding_3", 36, 56));
  Sprites::Register(SolidSprite("Plate_0", kRed, 5, 5, 100));
  Sprites::Get("LookedUpOnly");

  const auto names = [] {
    std::vector<std::string> out;
    for (const engine::RegisteredPlaceholder& p : engine::RegisteredPlaceholders())
      out.push_back(p.name + " " + std::to_string(p.widthPx) + "x" + std::to_string(p.heightPx));
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"OxtailPan_2 97x78", "Pudding_3 36x56"}));
  EXPECT_FALSE(file->decoded());

  Sprites::Register(SolidSprite("Pudding_3", kGreen, 36, 56, 100));
  EXPECT_EQ(names(), std::vector<std::string>{"OxtailPan_2 97x78"});
}

TEST_F(ImageTest, SpriteFilesComeFromTheAssetsFolderByDefault) {
  engine::Paths::set_assetsPath(dir.path());
  std::filesystem::create_directories(dir.path() + "/sprites");
  ASSERT_TRUE(Sample().SavePng(dir.path() + "/sprites/Onion.png"));
  EXPECT_FALSE(Sprites::Get("Onion")->isPlaceholder());
  engine::Paths::ResetForTests();
}

TEST_F(ImageTest, SpriteNamesCannotReachFilesOutsideTheSpritesFolder) {
  Sprites::SetFolder(dir.path() + "/sprites");
  ASSERT_TRUE(Sample().SavePng(dir.path() + "/secret.png"));
  for (const char* name : {"../secret", "/secret", "sprites/../../secret", "..\\secret", "./../secret"}) {
    EXPECT_TRUE(Sprites::Get(name)->isPlaceholder()) << name;
    EXPECT_EQ(Sprites::Find(name), nullptr) << name;
  }
}

// A sprite file is read when its sprite is looked up, but its pixels are
// decoded only when first asked for (drawing asks): layout reads the size
// from the header alone. A file cut short past its header keeps that size
// and draws as a placeholder, with a warning naming the file.
TEST_F(ImageTest, SpriteFilesAreDecodedWhenFirstDrawnWithTheirSizeKnownBefore) {
  Sprites::SetFolder(dir.path());
  ASSERT_TRUE(Sample().SavePng(dir.path() + "/Tomato.png"));
  ASSERT_TRUE(Sample().SavePng(dir.path() + "/Cut.png"));
  const std::string bytes = ReadBytes(dir.path() + "/Cut.png");
  WriteBytes(dir.path() + "/Cut.png", bytes.substr(0, bytes.size() - 20));
  LogCapture log;

  engine::SpritePtr tomato = Sprites::Get("Tomato");
  engine::SpritePtr cut = Sprites::Get("Cut");
  for (const engine::SpritePtr& s : {tomato, cut}) {
    EXPECT_FALSE(s->decoded()) << s->name();
    EXPECT_EQ(s->widthPx(), 3) << s->name();
    EXPECT_EQ(s->heightPx(), 2) << s->name();
    EXPECT_EQ(s->rect(), engine::Rect(0, 0, 3, 2)) << s->name();
  }
  EXPECT_FALSE(log.Contains(LogType::Warning, ".png"));

  // Drawing the sprite decodes it.
  engine::Screen::SetSize(8, 8);
  MakeCamera(0, 0, 4);
  engine::GameObject::Create("Tomato")->AddComponent<engine::SpriteRenderer>()->set_sprite(tomato);
  EXPECT_FALSE(tomato->decoded()) << "placing it on screen needs no pixels";
  Image frame;
  engine::RenderPipeline::Render(frame);
  EXPECT_TRUE(tomato->decoded());
  EXPECT_EQ(Dump(*tomato->image()), Dump(Sample()));
  EXPECT_EQ(Sprites::Get("Tomato"), tomato);

  EXPECT_TRUE(cut->isPlaceholder());
  EXPECT_EQ(cut->widthPx(), 3);
  EXPECT_TRUE(log.Contains(LogType::Warning, "Cut.png"));
}

TEST_F(ImageTest, BrokenSpriteFileIsAPlaceholderWithAWarning) {
  Sprites::SetFolder(dir.path());
  WriteBytes(dir.path() + "/Broken.png", "\x89PNG\r\n\x1a\n garbage");
  LogCapture log;
  EXPECT_TRUE(Sprites::Get("Broken")->isPlaceholder());
  EXPECT_TRUE(log.Contains(LogType::Warning, "Broken.png"));
}

}  // namespace
}  // namespace render_tests
