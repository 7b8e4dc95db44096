// Packing a folder into a bundle: what each file becomes, that the same folder
// always gives the same bytes, that stray or broken files stop the build, and
// that the sample bundle shipped under assets/content is built from its sources.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "BundleTestSupport.h"
#include "engine/bundle/BundlePacker.h"
#include "engine/storage/FileSystem.h"

using namespace engine;

namespace bundle_tests {
namespace {

// Fixture that lays out a source folder under temp_/src for PackFolder to read.
class BundlePackerTest : public BundleTest {
 protected:
  // Writes a folder that packs without error: each kind of entry, two subfolders, and dot names
  // that must be skipped. The failure cases start from it and spoil one thing.
  void WriteSource() {
    WriteFile("src/Island_1.png", PngOf(TestImage()));
    // Belongs to Island_1.png through the shared name before the extension. Board.png has no such
    // file and shows the defaults.
    WriteFile("src/Island_1.sprite.json", "{\"pixelsPerUnit\": 32, \"pivot\": [0, 0.25], \"border\": [1, 0, 1, 0]}");
    WriteFile("src/signs/Board.png", PngOf(Image(2, 2, {9, 9, 9, 255})));
    WriteFile("src/texts/Greeting.txt", "hello");
    WriteFile("src/Blob.bytes", std::vector<std::uint8_t>{0, 255});
    WriteFile("src/Popup.prefab", "  Shop/Popup\n");
    // A hidden file and a file in a hidden folder; neither may become an entry or stop the pack as
    // an unknown kind.
    WriteFile("src/.DS_Store", "ignored");
    WriteFile("src/.git/config", "ignored");
  }
};

TEST_F(BundlePackerTest, EachFileBecomesAnEntryInPathOrder) {
  WriteSource();
  BundlePackResult packed = PackFolder(InTemp("src"));
  ASSERT_TRUE(packed.ok()) << packed.error;

  std::vector<std::string> listed;
  // Kind and name go into one string, so a single comparison covers kinds, names and order.
  for (const auto& e : packed.entries) listed.push_back(std::string(ToString(e.kind)) + " " + e.name);
  // Names keep their subfolder and lose their extension. Capitals sort before small letters, so
  // Popup comes ahead of signs/Board.
  EXPECT_EQ(listed, (std::vector<std::string>{"Data Blob", "Sprite Island_1", "Template Popup", "Sprite signs/Board",
                                              "Text texts/Greeting"}));

  AssetBundlePtr b = AssetBundle::LoadFromMemory(packed.bytes);
  ASSERT_TRUE(b);
  SpritePtr island = b->LoadSprite("Island_1");
  ASSERT_TRUE(island);
  EXPECT_EQ(island->pixelsPerUnit(), 32.0f);
  EXPECT_EQ(island->pivot(), (Vector2{0, 0.25f}));
  EXPECT_EQ(island->border(), (SpriteBorder{1, 0, 1, 0}));
  // The entry is listed as signs/Board, yet the bare name finds it; Greeting below works the same
  // way.
  EXPECT_EQ(b->LoadSprite("Board")->pixelsPerUnit(), 100.0f) << "no side file: the defaults";
  EXPECT_EQ(b->LoadTextAsset("Greeting")->text(), "hello");

  // The prefab is registered after packing: the bundle holds the prefab's name, and LoadTemplate
  // resolves it when asked.
  RegisterPrefab("Shop/Popup", [] { return GameObject::Create("Popup"); });
  EXPECT_EQ(b->LoadTemplate("Popup"), LoadPrefab("Shop/Popup")) << "blanks around the prefab name are dropped";

  EXPECT_EQ(PackFolder(InTemp("src")).bytes, packed.bytes) << "the same folder packs to the same bytes";
}

TEST_F(BundlePackerTest, StrayOrBrokenFilesStopThePackNamingTheFile) {
  // One spoiled folder: file is written below src, and named is text the error must contain,
  // either the file or the faulty member inside it.
  struct Case {
    const char* what;
    const char* file;
    std::string content;
    const char* named;
  };
  // The cases on Island_1.sprite.json overwrite the good settings from WriteSource; the others add
  // a file beside the good ones.
  const Case cases[] = {
      {"a kind the bundle has no use for", "notes.docx", "x", "notes.docx"},
      {"a file without extension", "README", "x", "README"},
      {"a picture that does not decode", "Bad.png", "\x89PNG but cut", "Bad.png"},
      {"sprite settings without the sprite", "Lonely.sprite.json", "{}", "Lonely.sprite.json"},
      {"sprite settings that are not JSON", "Island_1.sprite.json", "{pivot: 1", "Island_1.sprite.json"},
      {"sprite settings with an unknown member", "Island_1.sprite.json", "{\"pivott\": [0, 0]}", "pivott"},
      {"a negative border", "Island_1.sprite.json", "{\"border\": [0, -1, 0, 0]}", "border"},
      {"no pixels per unit", "Island_1.sprite.json", "{\"pixelsPerUnit\": 0}", "Island_1"},
      {"a template naming no prefab", "Empty.prefab", " \n", "Empty.prefab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without a fresh folder, a stray file from an earlier case would stop later packs: notes.docx
    // would still be there when README is tried.
    std::filesystem::remove_all(temp_ / "src");
    WriteSource();
    WriteFile(std::string("src/") + c.file, c.content);
    BundlePackResult packed = PackFolder(InTemp("src"));
    EXPECT_FALSE(packed.ok());
    EXPECT_NE(packed.error.find(c.named), std::string::npos) << packed.error;
    // A failed pack hands back no partial bundle.
    EXPECT_TRUE(packed.bytes.empty());
  }
  // A missing folder is an error, not an empty bundle.
  EXPECT_FALSE(PackFolder(InTemp("no-such-folder")).ok());
}

// assets/content holds built bundles so the local content server can serve
// them as they are; assets/content-src holds what they are built from, and
// bundles.txt lists them. A source changed without rebuilding fails here.
TEST_F(BundlePackerTest, TheShippedSampleBundlesAreBuiltFromTheirSources) {
  const char* assets = std::getenv("TARVELLO_ASSETS");
  // Stops here when the variable is unset, before the null pointer is used as a path.
  ASSERT_TRUE(assets);
  const std::string src = Path::Combine(assets, "content-src");
  const std::string content = Path::Combine(assets, "content");
  std::ifstream list(Path::Combine(src, "bundles.txt"));
  ASSERT_TRUE(list) << "assets/content-src/bundles.txt";
  int checked = 0;
  for (std::string line; std::getline(list, line);) {
    // Blank lines and lines starting with # are skipped. Any other line serves twice: as the
    // source folder under content-src and as the built file under content.
    if (line.empty() || line.front() == '#') continue;
    SCOPED_TRACE(line);
    BundlePackResult packed = PackFolder(Path::Combine(src, line));
    ASSERT_TRUE(packed.ok()) << packed.error;
    std::optional<std::vector<std::uint8_t>> shipped = File::TryReadAllBytes(Path::Combine(content, line));
    ASSERT_TRUE(shipped) << "not built: run tarvello_bundle_builder pack assets/content-src/" << line
                         << " assets/content/" << line;
    // Compared inside EXPECT_TRUE, which keeps the bytes out of the failure message and leaves
    // room for the command to run.
    EXPECT_TRUE(*shipped == packed.bytes)
        << "out of date: run tarvello_bundle_builder pack assets/content-src/" << line << " assets/content/" << line;
    ++checked;
  }
  // A list with nothing but comments would otherwise pass without comparing a single bundle.
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace bundle_tests
