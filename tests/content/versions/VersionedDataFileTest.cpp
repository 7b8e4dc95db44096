// The version decision of a data file and what each answer does to the copy
// in the persistent folder and to the saved current version: the packaged
// copy, the stored copy, a fetch; failures that keep both as they were.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "VersionsTest.h"
#include "content/paths/AwsUrl.h"
#include "content/versions/VersionedDataFile.h"
#include "engine/storage/Resources.h"

namespace {

using Corvane::Tarvello::AWS::AwsUrl;
using Corvane::Tarvello::AWS::LevelDataURL;
using Corvane::Tarvello::DataVersioning::DataFileVersions;
using Corvane::Tarvello::DataVersioning::VersionedDataFile;
using Source = Utilities::VersioningTools::AssetCacheType;
using versions_tests::VersionsTest;

// One name for two places: the packaged resource that Packaged() loads and the copy in the
// persistent folder.
constexpr const char* kName = "LevelData/CityLevelData";

// An address of our choosing.
class FixedUrl : public AwsUrl {
 public:
  // Gives the same address for any version, which lets a test point a version bump at a fault
  // route of the server.
  explicit FixedUrl(std::string url) : url_(std::move(url)) {}
  std::string GetURL(std::string_view) const override { return url_; }
  std::string GetSubFolderName() const override { return ""; }
  std::string GetFeatureName() const override { return ""; }
  std::string GetModuleName() const override { return ""; }
  std::string GetFileName() const override { return ""; }

 private:
  std::string url_;
};

class VersionedDataFileTest : public VersionsTest {
 protected:
  void SetUp() override {
    VersionsTest::SetUp();
    // A fixed base makes the addresses built by LevelDataURL match the replies given to the fake.
    // Tests on the real server set their own base afterwards.
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests("https://cdn.example/");
  }
  // The three versions are, in order, the built-in one, the remote one and the current one. The
  // save callback only records its value, so a test that continues from a saved version has to
  // pass it as the current one itself.
  void Sync(const AwsUrl& address, DataFileVersions versions) {
    VersionedDataFile::Sync(
        kName, address, std::move(versions), [this](const std::string& v) { saved.push_back(v); },
        [this](bool ok, Source source) {
          outcomes.push_back({ok, source});
        });
  }
  bool Ended() const { return !outcomes.empty(); }
  // Reads with the same flag that StoreCopy writes with, and so gives plain text. The bytes on
  // disk are enciphered and have to be read with ReadFile.
  std::string Stored() const { return Utilities::BasicUtilities::ReadTextFile(kName, true); }
  void StoreCopy(const std::string& text) { Utilities::BasicUtilities::WriteFile(kName, text, true); }
  // Dereferences the result unchecked, so kName must name a resource that is really packaged.
  static std::string Packaged() { return *engine::Resources::LoadText(kName); }

  struct Outcome {
    bool ok;
    Source source;
    // Needed to compare whole vectors of outcomes, which also catches a callback made twice.
    bool operator==(const Outcome&) const = default;
  };
  std::vector<Outcome> outcomes;
  std::vector<std::string> saved;
};

TEST_F(VersionedDataFileTest, ABuiltInVersionAboveTheCurrentOneCopiesThePackagedFile) {
  StoreCopy("from an older build");
  // Built-in V_1.0 is above current V_0.1, so the packaged file wins although the remote V_7.0 is
  // higher still. The outcome is there as soon as Sync returns, and V_1.0 is what gets saved.
  Sync(LevelDataURL(), {"V_1.0", "V_7.0", "V_0.1"});
  EXPECT_EQ(outcomes, (std::vector<Outcome>{{true, Source::Local}}));
  EXPECT_EQ(Stored(), Packaged());
  EXPECT_EQ(saved, (std::vector<std::string>{"V_1.0"}));
  EXPECT_TRUE(fake->requests().empty());
}

TEST_F(VersionedDataFileTest, TheStoredCopyServesWhileItIsTheRemoteVersion) {
  StoreCopy("stored");
  // With all three versions equal, the existing copy decides: it is kept, and nothing is saved
  // because the current version has not changed.
  Sync(LevelDataURL(), {"V_1.0", "V_1.0", "V_1.0"});
  EXPECT_EQ(outcomes, (std::vector<Outcome>{{true, Source::Old}}));
  EXPECT_EQ(Stored(), "stored");
  EXPECT_TRUE(saved.empty());
  EXPECT_TRUE(fake->requests().empty());
}

TEST_F(VersionedDataFileTest, AMissingCopyIsFetchedFromItsAddressAndKeptEnciphered) {
  const std::string url = LevelDataURL().GetURL("V_1.0");
  fake->AddReply(url, {.status = 200, .body = R"({"levels":[1,2]})"});
  // The same three versions as in the test above, but without a stored copy. Equal versions alone
  // are not enough to skip the fetch.
  Sync(LevelDataURL(), {"V_1.0", "V_1.0", "V_1.0"});
  EXPECT_FALSE(Ended()) << "a fetch ends in a later frame";
  FramesUntil([&] { return Ended(); });
  EXPECT_EQ(outcomes, (std::vector<Outcome>{{true, Source::New}}));
  ASSERT_EQ(fake->requests().size(), 1u);
  EXPECT_EQ(fake->requests()[0].url, url);
  EXPECT_EQ(Stored(), R"({"levels":[1,2]})");
  // Looks at the raw bytes, whereas Stored() above gave back the plain text of the same file.
  EXPECT_EQ(ReadFile(DataFile(kName)).find("levels"), std::string::npos) << "kept enciphered";
  EXPECT_EQ(saved, (std::vector<std::string>{"V_1.0"}));
}

// Versions come from remote configuration and a saved preference.
TEST_F(VersionedDataFileTest, VersionsThatCannotBeUsedFailBeforeAnyRequest) {
  struct Case {
    const char* label;
    DataFileVersions versions;
  };
  // In each row one text is unusable: the remote version in three of them, the saved one in the
  // third. The last row begins like a version but would lead the address to another folder.
  for (const Case& c : {
           Case{"no underscore", {"V_1.0", "V1.1", "V_1.0"}},
           Case{"not a number", {"V_1.0", "V_1.x", "V_1.0"}},
           Case{"saved version unreadable", {"V_1.0", "V_1.1", ""}},
           Case{"a path hidden in the version", {"V_1.0", "V_1.1_/../../IAP/StoreConfigData/V_1.0", "V_1.0"}},
       }) {
    SCOPED_TRACE(c.label);
    outcomes.clear();
    Sync(LevelDataURL(), c.versions);
    // An assertion and not an expectation, because the next line reads the first element.
    ASSERT_EQ(outcomes.size(), 1u) << "before Sync returns";
    EXPECT_FALSE(outcomes[0].ok);
  }
  // Lets a few frames pass so that a request sent late would still be seen.
  Step(3);
  EXPECT_TRUE(fake->requests().empty());
  EXPECT_TRUE(saved.empty());
}

TEST_F(VersionedDataFileTest, ACopyOfAPackagedFileThatIsMissingIsAFailure) {
  // Built-in V_1.0 above current V_0.1 selects the packaged copy, which does not exist under this
  // name. As nothing is saved, the current version stays V_0.1 and the same choice comes up again
  // next time.
  VersionedDataFile::Sync(
      "LevelData/NoSuchFile", LevelDataURL(), {"V_1.0", "V_1.0", "V_0.1"},
      [this](const std::string& v) { saved.push_back(v); },
      [this](bool ok, Source source) {
        outcomes.push_back({ok, source});
      });
  EXPECT_EQ(outcomes, (std::vector<Outcome>{{false, Source::Local}}));
  EXPECT_TRUE(saved.empty()) << "the next start tries again";
}

// Over real HTTP: the shipped sample content has the level data in V_1.0 and
// V_1.1.
TEST_F(VersionedDataFileTest, OfflineKeepsTheCopyAndOnlineAVersionBumpReplacesIt) {
  UseContentServer();
  // Taken before the base is replaced by the closed address, so that the second half can go back
  // online.
  const std::string live = server_->baseUrl();
  StoreCopy("the copy of V_1.0");

  Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests(ClosedAddress());
  Sync(LevelDataURL(), {"V_1.0", "V_1.1", "V_1.0"});
  FramesUntil([&] { return Ended(); });
  // The source names the way that was chosen, not a file that arrived: a failed fetch still
  // reports New.
  EXPECT_EQ(outcomes, (std::vector<Outcome>{{false, Source::New}}));
  EXPECT_EQ(Stored(), "the copy of V_1.0");
  EXPECT_TRUE(saved.empty());

  outcomes.clear();
  Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests(live);
  Sync(LevelDataURL(), {"V_1.0", "V_1.1", "V_1.0"});
  FramesUntil([&] { return Ended(); });
  EXPECT_EQ(outcomes, (std::vector<Outcome>{{true, Source::New}}));
  // The served file carries its own version text, which proves that the old copy was really
  // replaced.
  EXPECT_NE(Stored().find("\"V_1.1\""), std::string::npos) << Stored();
  EXPECT_EQ(saved, (std::vector<std::string>{"V_1.1"}));

  // Saved as current, the new copy is used from now on.
  outcomes.clear();
  // The current version is now V_1.1, equal to the remote one, so the copy serves and the outcome
  // is there without waiting for a frame.
  Sync(LevelDataURL(), {"V_1.0", "V_1.1", "V_1.1"});
  EXPECT_EQ(outcomes, (std::vector<Outcome>{{true, Source::Old}}));
}

TEST_F(VersionedDataFileTest, ServerFaultsKeepTheStoredCopyAndItsVersion) {
  UseContentServer();
  // Makes the held reply fail after half a second instead of the usual time-out.
  http_->set_defaultTimeoutSeconds(0.5);
  for (const std::string& url : {ServerUrl("fault/500"), truncatingUrl_, ServerUrl("fault/hold"),
                                 ServerUrl("fault/portal"), ServerUrl("fault/empty")}) {
    SCOPED_TRACE(url);
    outcomes.clear();
    // Written afresh for each address, so damage done by one fault cannot hide behind the next.
    StoreCopy("the copy of V_1.0");
    Sync(FixedUrl(url), {"V_1.0", "V_1.1", "V_1.0"});
    FramesUntil([&] { return Ended(); });
    EXPECT_EQ(outcomes, (std::vector<Outcome>{{false, Source::New}}));
    EXPECT_EQ(Stored(), "the copy of V_1.0");
    // Checks the name a staged download would have beside the copy; a failed fetch must leave
    // neither the file nor a changed copy.
    EXPECT_FALSE(DataFileExists(std::string(kName) + ".download")) << "no staging copy is left behind";
  }
  EXPECT_TRUE(saved.empty());
}

// A file whose held version is a saved preference of its own, as the
// carnival's and the dynamic data's downloaders keep them.
class HeldVersionFileTest : public VersionedDataFileTest {
 protected:
  static constexpr const char* kHeldKey = "LevelDataVersion";
  // No current version is passed: it is read from the preference under kHeldKey, and a successful
  // sync writes it back there. "Reward data" is the label that begins the log line.
  void SyncHeld(std::string builtIn, std::string wanted) {
    VersionedDataFile::SyncHeld(kName, kHeldKey, "Reward data", LevelDataURL(), std::move(builtIn), std::move(wanted),
                                [this](bool ok, Source source) {
                                  outcomes.push_back({ok, source});
                                });
  }
  static std::string Held() { return VersionedDataFile::HeldVersion(kHeldKey); }
  // The body names its own version, for example {"dataVersion":"V_1.2"}, so the stored text shows
  // which version was kept.
  void ServeWanted(const std::string& version) {
    fake->AddReply(LevelDataURL().GetURL(version), {.status = 200, .body = R"({"dataVersion":")" + version + "\"}"});
  }
};

TEST_F(HeldVersionFileTest, ANewerWantedVersionIsFetchedOnceAndThenServesFromTheCopy) {
  // An unsaved preference reads as V_1.0, so a built-in V_1.0 is not above it and the wanted V_1.2
  // is fetched.
  EXPECT_EQ(Held(), "V_1.0") << "nothing saved yet";
  StoreCopy(R"({"dataVersion":"V_1.0"})");
  ServeWanted("V_1.2");
  SyncHeld("V_1.0", "V_1.2");
  FramesUntil([&] { return Ended(); });
  EXPECT_EQ(outcomes, (std::vector<Outcome>{{true, Source::New}}));
  EXPECT_EQ(Held(), "V_1.2");
  EXPECT_EQ(Stored(), R"({"dataVersion":"V_1.2"})");
  EXPECT_TRUE(log().Contains("Reward data  > New"));

  outcomes.clear();
  // The same call again: the held version now equals the wanted one and the copy exists, so the
  // request count stays at one.
  SyncHeld("V_1.0", "V_1.2");
  EXPECT_EQ(outcomes, (std::vector<Outcome>{{true, Source::Old}}));
  EXPECT_EQ(fake->requests().size(), 1u);
}

TEST_F(HeldVersionFileTest, ANewerBuiltInCopyIsCopiedOutWhateverVersionIsWanted) {
  VersionedDataFile::SetHeldVersion(kHeldKey, "V_1.0");
  // Built-in V_2.0 is above held V_1.0, so it is copied out first even though V_3.0 is wanted. The
  // held version becomes V_2.0, not the wanted one.
  SyncHeld("V_2.0", "V_3.0");
  EXPECT_EQ(outcomes, (std::vector<Outcome>{{true, Source::Local}}));
  EXPECT_EQ(Held(), "V_2.0");
  EXPECT_EQ(Stored(), Packaged());
  Step(3);
  EXPECT_TRUE(fake->requests().empty());
}

TEST_F(HeldVersionFileTest, ADeletedCopyOfTheHeldVersionIsFetchedAgain) {
  // Held and wanted versions agree, but no copy has been stored, so the file is fetched again
  // under the version already held.
  VersionedDataFile::SetHeldVersion(kHeldKey, "V_1.2");
  ServeWanted("V_1.2");
  SyncHeld("V_1.0", "V_1.2");
  FramesUntil([&] { return Ended(); });
  EXPECT_EQ(outcomes, (std::vector<Outcome>{{true, Source::New}}));
  EXPECT_EQ(fake->requests().size(), 1u);
  EXPECT_EQ(Held(), "V_1.2");
}

TEST_F(HeldVersionFileTest, AFailedFetchKeepsTheHeldVersionForTheNextCheck) {
  StoreCopy(R"({"dataVersion":"V_1.0"})");
  // The error body is well-formed JSON, so it has to be refused for its status and not because it
  // cannot be read.
  fake->AddReply(LevelDataURL().GetURL("V_1.2"), {.status = 404, .body = R"({"error":"no such version"})"});
  SyncHeld("V_1.0", "V_1.2");
  FramesUntil([&] { return Ended(); });
  EXPECT_EQ(outcomes, (std::vector<Outcome>{{false, Source::New}}));
  EXPECT_EQ(Held(), "V_1.0");
  EXPECT_EQ(Stored(), R"({"dataVersion":"V_1.0"})") << "never the error reply's body";
}

}  // namespace
