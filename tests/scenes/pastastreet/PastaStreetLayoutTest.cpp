// The layout data: the shipped file is the built-in table; a bad entry keeps
// its own built-in placement while the good ones apply; a file that cannot be
// read keeps the whole table; and the street is built whatever the file holds.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "PastaStreetTestSupport.h"
#include "engine/core/Log.h"
#include "scenes/pastastreet/PastaStreetLayout.h"

namespace pastastreettest {
namespace {

using pastastreet::PastaStreetLayout;
using pastastreet::Placement;

// The point counts are compared first, so the loop can index both lists by the same i. Coordinates
// are compared exactly, with no tolerance: a placement that is off by a rounding step counts as
// different.
bool Same(const Placement& a, const Placement& b) {
  if (a.at.size() != b.at.size() || a.size.x != b.size.x || a.size.y != b.size.y) return false;
  for (size_t i = 0; i < a.at.size(); ++i)
    if (a.at[i].x != b.at[i].x || a.at[i].y != b.at[i].y) return false;
  return true;
}

// Goes through the stations of the built-in table, not those of the layout under test, so a
// station found only in the layout would go unnoticed here. The one named in except is skipped,
// for a test that has moved it on purpose.
void ExpectBuiltIn(const PastaStreetLayout& layout, const std::string& except = {}) {
  const PastaStreetLayout defaults = PastaStreetLayout::Defaults();
  for (const std::string& station : defaults.Stations()) {
    if (station == except) continue;
    EXPECT_TRUE(Same(layout.Get(station), defaults.Get(station))) << station;
  }
}

class PastaStreetLayoutTest : public PastaStreetTest {};

TEST_F(PastaStreetLayoutTest, TheShippedFileIsTheBuiltInTable) {
  engine::LogCapture log;
  const PastaStreetLayout layout = PastaStreetLayout::Load();
  EXPECT_TRUE(layout.refused().empty());
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
  ExpectBuiltIn(layout);
}

// The 720 pixels of height span 10 world units, so 72 pixels make one unit. The origin moves to
// the centre and y turns upwards: pixel y 0 becomes (360 - 0) / 72 = 5, and pixel y 720 becomes
// -5.
TEST_F(PastaStreetLayoutTest, ReferencePixelsBecomeWorldUnitsOfTheStreetsCamera) {
  // Top-left corner, centre and bottom-right corner of the reference screen.
  EXPECT_EQ(PastaStreetLayout::ToWorld({0, 0}).x, -640.0f / 72.0f);
  EXPECT_EQ(PastaStreetLayout::ToWorld({0, 0}).y, 5.0f);
  EXPECT_EQ(PastaStreetLayout::ToWorld({640, 360}).x, 0.0f);
  EXPECT_EQ(PastaStreetLayout::ToWorld({1280, 720}).y, -5.0f);
  // Canvas coordinates are centred and turned the same way but stay in pixels, so the top-right
  // corner is (1280 - 640, 360 - 0) = (640, 360).
  EXPECT_EQ(PastaStreetLayout::ToCanvas({1280, 0}).x, 640.0f);
  EXPECT_EQ(PastaStreetLayout::ToCanvas({1280, 0}).y, 360.0f);
}

TEST_F(PastaStreetLayoutTest, ABadEntryKeepsItsBuiltInPlacementAndTheGoodOnesApply) {
  struct Case {
    const char* station;
    const char* entry;
  };
  const Case cases[] = {
      {"plates", R"({"at": [[400, 470]], "size": [90, 64]})"},             // a plate short
      {"pans", R"({"at": [[1,1],[2,2],["3",3],[4,4],[5,5],[6,6]]})"},      // a point is text
      {"dustBin", R"({"at": [[99999, 665]]})"},                            // far off the screen
      {"coins", R"({"at": [[1,1],[2,2],[3,3],[4,4]], "size": [0, 34]})"},  // an empty size
      {"counter", "42"},                                                   // not an object
      {"street", R"({"at": [[640, null]]})"},                              // a missing coordinate
      {"customerExits", R"({"size": [10, 10]})"},                          // no points
      {"oven", R"({"at": [[1, 1]]})"},                                     // no such station
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    // Each text pairs one good foodWarmer entry with the bad one. For the counter case it reads
    // {"stations": {"foodWarmer": {"at": [[600, 590]]}, "counter": 42}}, which is valid JSON, so
    // the refusal concerns the entry and not the whole file.
    const std::string text =
        std::string(R"({"stations": {"foodWarmer": {"at": [[600, 590]]}, ")") + c.station + "\": " + c.entry + "}}";
    const PastaStreetLayout layout = PastaStreetLayout::FromText(text, "test");
    EXPECT_EQ(layout.refused(), std::vector<std::string>{c.station}) << c.station;
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u) << c.station;
    EXPECT_EQ(layout.Get("foodWarmer").at[0].x, 600.0f) << "the sound entry beside " << c.station;
    EXPECT_EQ(layout.Get("foodWarmer").size.x, PastaStreetLayout::Defaults().Get("foodWarmer").size.x)
        << "a size left out stays built in";
    // The bad station is not excepted, so this also shows that nothing of its entry was applied,
    // not even the valid points next to a bad one. Only foodWarmer may differ, since its new point
    // was accepted.
    ExpectBuiltIn(layout, "foodWarmer");
  }
}

TEST_F(PastaStreetLayoutTest, AFileThatCannotBeReadKeepsTheWholeTable) {
  // In order: no text, cut-off JSON, a root that is not an object, stations that is not an object,
  // and a station outside "stations". Each is refused as a whole, reported as "*" instead of by
  // station name.
  for (const char* text : {"", "{", "[1, 2]", R"({"stations": 5})", R"({"plates": {"at": []}})"}) {
    engine::LogCapture log;
    const PastaStreetLayout layout = PastaStreetLayout::FromText(text, "test");
    EXPECT_EQ(layout.refused(), std::vector<std::string>{"*"}) << text;
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u) << text;
    ExpectBuiltIn(layout);
  }
  engine::LogCapture log;
  EXPECT_EQ(PastaStreetLayout::Load("Scenes/NoSuchLayout").refused(), std::vector<std::string>{"*"});
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
}

// The packaged assets with one file of the layout's folder replaced.
class AssetsWithLayout {
 public:
  // Mirrors the asset tree with links. Only resources and resources/Scenes are real folders, so
  // writing the layout cannot reach the packaged file through a link. The mirrored Scenes holds
  // nothing but that layout. folder_ is initialised before this body runs, although it is declared
  // last.
  explicit AssetsWithLayout(const std::string& layoutText) {
    namespace fs = std::filesystem;
    const fs::path real = engine::Paths::assetsPath();
    const fs::path root = folder_.path();
    for (const auto& entry : fs::directory_iterator(real))
      if (entry.path().filename() != "resources")
        fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    fs::create_directories(root / "resources" / "Scenes");
    for (const auto& entry : fs::directory_iterator(real / "resources"))
      if (entry.path().filename() != "Scenes") {
        if (entry.is_directory())
          fs::create_directory_symlink(entry.path(), root / "resources" / entry.path().filename());
        else
          fs::create_symlink(entry.path(), root / "resources" / entry.path().filename());
      }
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // assets path points at it.
    std::ofstream(root / "resources" / "Scenes" / "PastaStreet.json") << layoutText;
    // This path is shared by the whole process and the class does not put it back; a test that
    // goes on to read the shipped assets has to restore it.
    engine::Paths::set_assetsPath(root.string());
  }

 private:
  testing_support::TempFolder folder_{"pastastreet-assets"};
};

TEST_F(PastaStreetLayoutTest, ABrokenPackagedFileStillBuildsTheWholeStreet) {
  AssetsWithLayout assets("{\"stations\": {\"plates\": ");
  engine::LogCapture log;
  pastastreet::Options options;
  options.withScreenHost = false;
  Build(options);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[PastaStreet] layout \"Scenes/PastaStreet\" cannot be read"));
  ASSERT_EQ(street.plates.size(), 5u);
  const PastaStreetLayout defaults = PastaStreetLayout::Defaults();
  for (int i = 0; i < 5; ++i) {
    const engine::Vector3 at = street.plates[i]->transform()->position();
    EXPECT_EQ(at.x, defaults.World("plates", i).x) << i;
    EXPECT_EQ(at.y, defaults.World("plates", i).y) << i;
  }
  EXPECT_EQ(street.kitchen->fryingPan.size(), 6u);
}

// The street reads its file at each level's start: every read places what
// the file holds then, and a file with a bad entry warns at every read.
TEST_F(PastaStreetLayoutTest, EachReadPlacesWhatTheFileHoldsThen) {
  // Within this test the name hides the fixture's Step function.
  struct Step {
    const char* text;  // nullptr: the shipped file
    float dustBinX;    // reference pixels; 0: the built-in place
    size_t warnings;
  };
  // Rows repeat so that a result remembered from the read before would show: the second bad read
  // must warn again, and the moved bin must follow the file from 100 to 300 and finally back to
  // the built-in place.
  const Step steps[] = {
      {nullptr, 0, 0},
      {R"({"stations": {"dustBin": {"at": [[100, 100]]}}})", 100, 0},
      {R"({"stations": {"dustBin": {"at": [[100, 100]]}}})", 100, 0},
      {R"({"stations": {"dustBin": {"at": [[300, 100]]}}})", 300, 0},
      {R"({"stations": {"dustBin": {"at": 5}}})", 0, 1},
      {R"({"stations": {"dustBin": {"at": 5}}})", 0, 1},
      {R"({"stations": {"dustBin": {"at": [[300, 100]]}}})", 300, 0},
      {nullptr, 0, 0},
  };
  const std::string shipped = engine::Paths::assetsPath();
  const float builtInX = PastaStreetLayout::Defaults().Get("dustBin").at[0].x;
  int n = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE("read " + std::to_string(n++));
    std::optional<AssetsWithLayout> assets;
    if (step.text) assets.emplace(step.text);
    engine::LogCapture log;
    const PastaStreetLayout layout = PastaStreetLayout::Load();
    EXPECT_EQ(layout.Get("dustBin").at[0].x, step.dustBinX != 0 ? step.dustBinX : builtInX);
    EXPECT_EQ(log.Count(engine::LogType::Warning), step.warnings);
    // Restored before assets is destroyed at the end of the pass. The next AssetsWithLayout
    // mirrors whatever the path names at that moment, so without this it would link into the
    // previous temporary folder.
    engine::Paths::set_assetsPath(shipped);
  }
}

TEST_F(PastaStreetLayoutTest, TheDataFilePlacesTheStations) {
  AssetsWithLayout assets(R"({"stations": {"dustBin": {"at": [[100, 100]], "size": [144, 72]}}})");
  pastastreet::Options options;
  options.withScreenHost = false;
  Build(options);
  const engine::Vector3 at = street.dustBin->transform()->position();
  // Pixel (100, 100) lands at (-540 / 72, 260 / 72), about (-7.5, 3.61). The size is scaled by the
  // same 72, without the shift of origin: 144 by 72 pixels gives a collider of 2 by 1.
  EXPECT_FLOAT_EQ(at.x, (100.0f - 640.0f) / 72.0f);
  EXPECT_FLOAT_EQ(at.y, (360.0f - 100.0f) / 72.0f);
  const engine::Vector3 box = street.dustBin->GetComponent<engine::BoxCollider>()->size();
  EXPECT_FLOAT_EQ(box.x, 2.0f);
  EXPECT_FLOAT_EQ(box.y, 1.0f);
}

}  // namespace
}  // namespace pastastreettest
