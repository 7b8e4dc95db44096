/*
 * Checks how resources are looked up by extensionless name, and how async loads complete. Each
 * test writes real files under the resources folder of the fixture's assets path, then calls the
 * static Resources functions and compares text, bytes or log counts. Synchronous loads answer at
 * once, while async requests stay pending until Step() runs. LogCapture objects are created before
 * the calls whose log output they count.
 */
#include <gtest/gtest.h>

#include "StorageTest.h"
#include "engine/storage/Resources.h"

using namespace std::string_literals;
using engine::LogCapture;
using engine::LogType;
using engine::Resources;

namespace storage_tests {
namespace {

class ResourcesTest : public StorageTest {
 protected:
  // The path is joined without normalising, so a relative path starting with "../" lands in the
  // assets folder itself, which the rejected-names test relies on.
  void Put(const std::string& relative, const std::string& bytes) {
    WriteRaw(assetsPath() + "/resources/" + relative, bytes);
  }
};

TEST_F(ResourcesTest, NamesWithoutExtensionFindTheirFile) {
  Put("Versioning.txt", "V_1.2");
  Put("BadWords/BadWords.json", "\xEF\xBB\xBF[\"x\"]");
  Put("Data.bytes", "\x01\x02"s);
  Put("Both.json", "json");
  Put("Both.txt", "txt");

  EXPECT_EQ(Resources::LoadText("Versioning"), "V_1.2");
  EXPECT_EQ(Resources::LoadText("BadWords/BadWords"), "[\"x\"]");    // mark dropped from the text
  // Three mark bytes plus the five characters of ["x"] make 8.
  EXPECT_EQ(Resources::LoadBytes("BadWords/BadWords")->size(), 8u);  // but kept in the bytes
  EXPECT_EQ(Resources::LoadBytes("Data"), (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(Resources::LoadText("Both"), "txt");  // .txt comes first
  auto asset = Resources::Load("Versioning");
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->name(), "Versioning");
}

TEST_F(ResourcesTest, MissingAndMisspelledNamesLoadNothingQuietly) {
  Put("Versioning.txt", "V_1.2");
  Put("Image.png", "png");
  LogCapture log;
  // In turn: wrong case, extension included, no such file, a file whose .png extension is not
  // tried, and no such folder.
  for (const char* name : {"versioning", "Versioning.txt", "Missing", "Image", "BadWords/Missing"})
    EXPECT_FALSE(Resources::LoadText(name).has_value()) << name;
  EXPECT_EQ(log.Count(LogType::Warning), 0u);
}

TEST_F(ResourcesTest, NamesThatCouldLeaveTheResourcesFolderAreRejected) {
  // Files a bad name could reach, next to and above the resources folder.
  Put("../Secret.txt", "assets folder");
  WriteRaw(temp_.path() + "/Secret.txt", "outside");
  Put("Inner/Secret.txt", "inner");
  LogCapture log;
  // The last entry needs the s suffix: as a plain literal it would end at the NUL and become
  // "Inner/Secret", a valid name that loads "inner".
  const std::string rejected[] = {
      "../Secret",
      "Inner/../../Secret",
      "..",
      "/etc/passwd",
      temp_.path() + "/Secret",
      "Inner\\Secret",
      "Inner/./Secret",
      "Inner//Secret",
      "Inner/",
      "",
      "Inner/Secret\0.png"s,
  };
  for (const auto& name : rejected) {
    EXPECT_FALSE(Resources::IsValidName(name)) << name;
    EXPECT_FALSE(Resources::LoadText(name).has_value()) << name;
  }
  // Each name goes through two calls, yet the total must equal the number of names, so a rejection
  // may not be logged by both the check and the load.
  EXPECT_EQ(log.Count(LogType::Warning), std::size(rejected));
  EXPECT_EQ(Resources::LoadText("Inner/Secret"), "inner");
  EXPECT_TRUE(Resources::IsValidName("..hidden/x..y"));  // dots inside a name are fine
}

TEST_F(ResourcesTest, EveryLoadReadsTheFileAgain) {
  Put("Versioning.txt", "V_1.0");
  EXPECT_EQ(Resources::LoadText("Versioning"), "V_1.0");
  Put("Versioning.txt", "V_2.0");
  EXPECT_EQ(Resources::LoadText("Versioning"), "V_2.0");
  // With the file gone the load must fail, so earlier text cannot be served from memory.
  std::filesystem::remove(assetsPath() + "/resources/Versioning.txt");
  EXPECT_FALSE(Resources::LoadText("Versioning").has_value());
}

TEST_F(ResourcesTest, AsyncLoadsCompleteOnALaterFrame) {
  Put("BuildInfo.txt", "build 7");
  auto found = Resources::LoadTextAsync("BuildInfo");
  auto missing = Resources::LoadTextAsync("Nothing");
  int completions = 0;
  found->OnCompleted([&](engine::AsyncOperation&) { ++completions; });
  EXPECT_FALSE(found->isDone());
  EXPECT_EQ(found->asset(), nullptr);

  // A single step finishes both requests; the missing one also ends as done, with a null asset.
  Step();
  ASSERT_TRUE(found->isDone());
  EXPECT_EQ(found->progress(), 1.0f);
  ASSERT_NE(found->asset(), nullptr);
  EXPECT_EQ(found->asset()->text(), "build 7");
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(missing->isDone());
  EXPECT_EQ(missing->asset(), nullptr);

  // A load started from a completion handler waits for the frame after.
  std::shared_ptr<engine::ResourceRequest> chained;
  auto first = Resources::LoadTextAsync("BuildInfo");
  first->OnCompleted([&](engine::AsyncOperation&) { chained = Resources::LoadTextAsync("BuildInfo"); });
  Step();
  ASSERT_TRUE(chained);
  // The step that ran the handler must leave the new request pending, so a handler that keeps
  // starting loads cannot keep one frame going forever.
  EXPECT_FALSE(chained->isDone());
  Step();
  EXPECT_TRUE(chained->isDone());
}

TEST_F(ResourcesTest, AThrowingCompletionHandlerDoesNotHoldUpOtherLoads) {
  Put("A.txt", "a");
  auto throwing = Resources::LoadTextAsync("A");
  throwing->OnCompleted([](engine::AsyncOperation&) { throw std::runtime_error("handler failed"); });
  // Started second and pending in the same step, so it shows that the exception is logged and does
  // not stop the remaining completions.
  auto other = Resources::LoadTextAsync("A");
  LogCapture log;
  Step();
  EXPECT_TRUE(other->isDone());
  EXPECT_TRUE(log.Contains(LogType::Exception, "handler failed"));
}

TEST_F(ResourcesTest, UnloadUnusedAssetsIsDoneAtOnce) { EXPECT_TRUE(Resources::UnloadUnusedAssets()->isDone()); }

}  // namespace
}  // namespace storage_tests
