// Street bundles fetched from the local content server: opening a street
// offline and online, loading a stored bundle without network, server faults
// and their retries, a raised built-in version, leaving the pop-up, losing
// the connection mid-fetch.

#include <gtest/gtest.h>

#include <array>

#include "BundleTestSupport.h"
#include "content/bundles/SpriteBundle.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using bundle_test::BundleTest;
using bundle_test::fs::exists;

// The colours tell bundles apart: a test reads a sprite's pixel to see which bundle its art came
// from.
constexpr engine::Rgba kRed{220, 30, 30, 255};
constexpr engine::Rgba kGreen{30, 200, 60, 255};
constexpr engine::Rgba kBlue{30, 60, 220, 255};

// Has no leading slash: Serve takes it like this, while Hits and AddRoute are given "/" in front.
std::string StreetPath(int index) { return "StreetAssets/Android/" + Game::BundleFileNameOf(index); }

// Reads one corner pixel as the colour of the whole sprite. A missing sprite or image gives a
// default Rgba, so a comparison fails instead of dereferencing null.
engine::Rgba SpriteColor(const engine::SpritePtr& sprite) {
  return sprite && sprite->image() ? sprite->image()->at(0, 0) : engine::Rgba{};
}

class StreetBundleTest : public BundleTest {
 protected:
  // A street's exterior (UI images) and gameplay objects (sprite renderers),
  // each marked with the sprite name it takes.
  struct Street {
    engine::ui::Image* sign = nullptr;
    engine::ui::Image* hiddenCounter = nullptr;  // under an inactive object
    engine::ui::Image* unknown = nullptr;        // a name the bundle lacks
    // Marked "Counter" like hiddenCounter, but takes the sprite through a renderer, so one bundle
    // sprite must reach both kinds of component.
    engine::SpriteRenderer* counter = nullptr;
  };
  // Builds the two object trees and registers them under the street's index, where the game finds
  // them when it applies art. Call it before the art is applied. The returned pointers are
  // borrowed from the objects and must not be deleted.
  Street MakeStreet(int index) {
    Street s;
    engine::GameObject* exterior = engine::GameObject::Create("Exterior" + std::to_string(index));
    // Adds the marker and hands the object back, so the component that takes the sprite can be
    // added in the same expression.
    auto marked = [](engine::GameObject* go, const std::string& name) {
      go->AddComponent<SpriteBundle>()->spriteName = name;
      return go;
    };
    s.sign =
        marked(engine::GameObject::Create("Sign", exterior->transform()), "Sign")->AddComponent<engine::ui::Image>();
    engine::GameObject* closed = engine::GameObject::Create("Closed", exterior->transform());
    s.hiddenCounter = marked(engine::GameObject::Create("Counter", closed->transform()), "Counter")
                          ->AddComponent<engine::ui::Image>();
    // Switching off the parent makes the counter inactive through its hierarchy; a search limited
    // to active objects would miss it.
    closed->SetActive(false);
    s.unknown = marked(engine::GameObject::Create("Awning", exterior->transform()), "Awning")
                    ->AddComponent<engine::ui::Image>();
    // Gives the image a known sprite to begin with, so the test can tell "left alone" from
    // "cleared".
    s.unknown->set_sprite(engine::Sprites::Get("AwningPlaceholder"));
    engine::GameObject* gameplay = engine::GameObject::Create("Gameplay" + std::to_string(index));
    s.counter = marked(engine::GameObject::Create("Counter", gameplay->transform()), "Counter")
                    ->AddComponent<engine::SpriteRenderer>();
    game->exteriorPrefab[index] = exterior;
    game->gameplayPrefab[index] = gameplay;
    return s;
  }

  // Holds no "Awning", which is what makes that marker an unknown name. Only the sign's colour
  // varies, so the sign shows which version of the art was applied.
  std::vector<uint8_t> StreetArt(engine::Rgba sign) { return MakeBundle({{"Sign", sign}, {"Counter", kBlue}}); }

  // Sets the current street before the coroutine starts, as both the global and the argument must
  // name the same one.
  void Open(int index) {
    Global::cityID = index;
    game->StartCoroutine(game->LoadCityImages(index));
  }
  // Until the art is read and applied (ChangeSprite ends at the frame's end).
  void UntilArtApplied(int index) {
    // isLoaded turns true before the sprites are on the objects, hence the two extra frames that
    // follow.
    FramesUntil([index] { return Game::isLoaded[index]; });
    Frames(2);
  }
};

TEST_F(StreetBundleTest, FirstOpenOfflineWaitsInTheNoInternetLookThenDownloadsAndAppliesTheArt) {
  const std::vector<uint8_t> art = StreetArt(kRed);
  Serve(StreetPath(5), art);
  Street street = MakeStreet(5);
  // Must come before Open, so that the very first attempt finds no connection.
  SetOnline(false);

  Open(5);
  Frames(4);
  EXPECT_TRUE(cityMap->NoInternetLookShows());
  EXPECT_FALSE(cityMap->InternetLookShows());
  EXPECT_TRUE(Game::makeReturn);
  // The route is being served, so a count of zero means that no request was sent while offline.
  EXPECT_EQ(Hits("/" + StreetPath(5)), 0);

  SetOnline(true);
  // Open is not called again: the coroutine started offline must notice the connection by itself.
  UntilArtApplied(5);

  EXPECT_EQ(Hits("/" + StreetPath(5)), 1);
  // Stored file names count from 1, so street 5 is kept as assetCity6. The bytes must equal the
  // served ones exactly.
  EXPECT_EQ(ReadFile(DataFile("assetCity6")), art);
  EXPECT_TRUE(Global::citiesDownloaded[5]);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("bundleVersion5", 0), Global::bundleVersion[5]) << "the built-in version saved";
  // The list of updated streets ends each entry with a comma, even when there is just one.
  EXPECT_EQ(Game::successfullyDownloadedBundleIDOnUpdate, "5,");
  EXPECT_FALSE(Game::makeReturn);
  // A single report also shows that the wait without a connection was not reported as a failure.
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_EQ(Reports()[0].outcome, "success");
  EXPECT_EQ(Reports()[0].bundle, "City_5");
  EXPECT_EQ(Reports()[0].message, "");

  // The art goes on by sprite name: UI images of the exterior (inactive ones
  // too), sprite renderers of the gameplay objects; unknown names stay as they were.
  EXPECT_EQ(SpriteColor(street.sign->sprite()), kRed);
  EXPECT_EQ(SpriteColor(street.hiddenCounter->sprite()), kBlue);
  EXPECT_EQ(SpriteColor(street.counter->sprite()), kBlue);
  EXPECT_EQ(street.unknown->sprite()->name(), "AwningPlaceholder");
  EXPECT_FALSE(game->changeSprite);
  // The pop-up was shown for the street and its header names it.
  EXPECT_GE(cityMap->Count("ShowDownloadPopup"), 1);
  EXPECT_EQ(cityMap->popup.header->text(), "Oriental Street");
}

TEST_F(StreetBundleTest, AStoredCurrentBundleLoadsFromDiskWithoutNetworkEvenOffline) {
  WriteFile(DataFile("assetCity6"), StreetArt(kGreen));
  // A stored bundle counts as current when the file is there, the saved version equals the
  // built-in one and the downloaded flag is set; the test sets up all three by hand.
  engine::PlayerPrefs::SetInt("bundleVersion5", Global::bundleVersion[5]);
  Global::citiesDownloaded[5] = true;
  Street street = MakeStreet(5);
  SetOnline(false);

  Open(5);
  UntilArtApplied(5);

  EXPECT_EQ(SpriteColor(street.sign->sprite()), kGreen);
  EXPECT_EQ(Hits("/" + StreetPath(5)), 0);
  EXPECT_FALSE(cityMap->PanelShows());
  EXPECT_TRUE(Reports().empty());

  // Opening it again in the same run uses the bundle in memory.
  street.sign->set_sprite(nullptr);
  Open(5);
  // isLoaded is already true from the first opening, so waiting for it would return at once; plain
  // frames give the art time to go on again. The sign was cleared, so green must have been
  // reapplied.
  Frames(3);
  EXPECT_EQ(SpriteColor(street.sign->sprite()), kGreen);
}

TEST_F(StreetBundleTest, TwoSpritesOfOneNameKeepTheFirstForTheArtAndBothInTheList) {
  // The sprites differ only by folder, and both end up with the short name "Sign".
  WriteFile(DataFile("assetCity6"), MakeBundle({{"a/Sign", kRed}, {"b/Sign", kGreen}}));
  engine::PlayerPrefs::SetInt("bundleVersion5", Global::bundleVersion[5]);
  Global::citiesDownloaded[5] = true;
  Street street = MakeStreet(5);

  Open(5);
  UntilArtApplied(5);

  ASSERT_EQ(Game::spriteAsset[5].size(), 2u);
  EXPECT_EQ(Game::spriteAsset[5][0].SpriteName(), "Sign");
  EXPECT_EQ(Game::spriteAsset[5][1].SpriteName(), "Sign");
  // The lookup must keep the first entry: red comes first in the list, and a later entry
  // overwriting it would turn the sign green.
  EXPECT_EQ(SpriteColor(Game::spriteDict[5].at("Sign")), kRed);
  EXPECT_EQ(SpriteColor(street.sign->sprite()), kRed);
}

TEST_F(StreetBundleTest, ARaisedBuiltInVersionReplacesTheStoredBundle) {
  WriteFile(DataFile("assetCity6"), StreetArt(kRed));
  // The saved version 9 is behind the built-in 10 set below, which is what makes the stored red
  // bundle outdated.
  engine::PlayerPrefs::SetInt("bundleVersion5", 9);
  Global::citiesDownloaded[0] = true;
  Global::citiesDownloaded[5] = true;
  Global::bundleVersion[0] = 3;  // the packaged street has no bundle to fetch
  Global::bundleVersion[5] = 10;
  const std::vector<uint8_t> newArt = StreetArt(kGreen);
  Serve(StreetPath(5), newArt);
  Street street = MakeStreet(5);

  // Clears the downloaded flag of the outdated street only; nothing is fetched until the street is
  // opened.
  game->CheckDownloading();
  EXPECT_FALSE(Global::citiesDownloaded[5]);
  EXPECT_TRUE(Global::citiesDownloaded[0]);

  Open(5);
  UntilArtApplied(5);

  EXPECT_EQ(Hits("/" + StreetPath(5)), 1);
  EXPECT_EQ(ReadFile(DataFile("assetCity6")), newArt);
  // The saved version must rise with the file. If it stayed at 9, the next check would count the
  // new bundle as outdated too.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("bundleVersion5", 0), 10);
  EXPECT_EQ(SpriteColor(street.sign->sprite()), kGreen);
}

TEST_F(StreetBundleTest, AStoredFileThatDoesNotOpenIsFetchedAgain) {
  std::vector<uint8_t> damaged = StreetArt(kRed);
  // Half of a bundle cannot be opened, though version and flag both call it current. The damage
  // therefore shows only when the file is read, and the game must then go to the server.
  damaged.resize(damaged.size() / 2);
  WriteFile(DataFile("assetCity6"), damaged);
  engine::PlayerPrefs::SetInt("bundleVersion5", Global::bundleVersion[5]);
  Global::citiesDownloaded[5] = true;
  const std::vector<uint8_t> art = StreetArt(kGreen);
  Serve(StreetPath(5), art);
  Street street = MakeStreet(5);

  Open(5);
  UntilArtApplied(5);

  EXPECT_EQ(ReadFile(DataFile("assetCity6")), art);
  EXPECT_EQ(SpriteColor(street.sign->sprite()), kGreen);
}

TEST_F(StreetBundleTest, VersionsAfterAProfileResetCountEveryStoredBundleAsCurrent) {
  Game::SaveBundleVersionAfterReset();
  for (int i = 0; i < Game::kStreetCount; ++i) {
    // The fallback of -1 makes a key that was never written fail the comparison.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("bundleVersion" + std::to_string(i), -1), Global::bundleVersion[i]) << i;
    EXPECT_EQ(Game::bundleVersion[i], Global::bundleVersion[i]) << i;
  }
  // All flags are set first, so a false one afterwards could only come from GetBundleToBeUpdated
  // finding a version mismatch.
  for (int i = 0; i < Game::kStreetCount; ++i) Global::citiesDownloaded[i] = true;
  game->GetBundleToBeUpdated();
  for (int i = 0; i < Game::kStreetCount; ++i) EXPECT_TRUE(Global::citiesDownloaded[i]) << i;
  EXPECT_EQ(Game::GetNumberOfBundlesToBeUpdated(), 0);
}

// --- Server faults --------------------------------------------------------------------------------

struct Fault {
  const char* name;
  // Selects the street and, in the route's switch, the kind of fault, so the numbers here must
  // match the case labels.
  int index;
};
// Each fault has a street of its own, which keeps request counts, stored files and retry pauses
// from mixing.
constexpr Fault kFaults[] = {
    {"status 500", 2}, {"truncated body", 3}, {"error page with status 200", 4}, {"empty body", 7}, {"time-out", 8}};

class StreetFaultTest : public StreetBundleTest {
 protected:
  void AddRoutes(platform::ContentServer& server) override {
    for (const Fault& fault : kFaults) {
      const int index = fault.index;
      // Filled before the route is added, so a request never finds the street's bundle missing.
      // Map entries stay in place as later streets are inserted.
      good_[index] = StreetArt(kGreen);
      server.AddRoute("GET", "/" + StreetPath(index), [this, index](const platform::ContentRequest&) {
        platform::ContentResponse response;
        response.contentType = "application/octet-stream";
        const std::vector<uint8_t>& good = good_[index];
        // The counter is raised after it is compared: the first request sees 0 and gets the fault,
        // and every later one gets the whole bundle.
        if (hits_[index]++ > 0) {
          response.body.assign(good.begin(), good.end());
          return response;
        }
        switch (index) {
          case 2:
            response.status = 500;
            response.body = "Internal Server Error";
            break;
          case 3:
            // The response itself is well formed and its status is left alone; only the bundle
            // inside is cut short.
            response.body.assign(good.begin(), good.begin() + good.size() / 2);
            break;
          case 4:
            // With the status untouched, the content is all that shows this is not a bundle.
            response.contentType = "text/html";
            response.body = "<html><body>Service Unavailable</body></html>";
            break;
          case 7:
            break;
          // At most 400 waits of 10 ms, or 4 s, well over the 1 s limit. Setting stopStalling_
          // ends the wait early, so the handler does not hold up the shutdown.
          case 8:
            // Stalls past the client's time-out (1 s without progress).
            for (int i = 0; i < 400 && !stopStalling_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // The body is complete, so lateness is the only thing wrong with this answer.
            response.body.assign(good.begin(), good.end());
            break;
        }
        return response;
      });
    }
  }

  std::map<int, std::vector<uint8_t>> good_;
  // Atomic, because the test reads the counts while the server's handler raises them.
  std::array<std::atomic<int>, Game::kStreetCount> hits_{};
};

TEST_F(StreetFaultTest, AFailedFetchIsReportedNeverStoredAndRetriedAfterAPause) {
  // Must be set before the first Open, or the stalled answer might arrive within the limit and not
  // count as a fault.
  http_->set_defaultTimeoutSeconds(1.0);
  for (const Fault& fault : kFaults) {
    SCOPED_TRACE(fault.name);
    const int index = fault.index;
    const std::string file = Game::BundleFileNameOf(index);
    // Reports pile up over the loop, so each round compares with the count it started from.
    const size_t reportsBefore = Reports().size();
    Street street = MakeStreet(index);

    Open(index);
    // The loop is bounded, so a fault that is never reported ends in the assertion below instead
    // of a hang.
    for (int i = 0; i < 3000 && Reports().size() == reportsBefore; ++i) SettleFrames(1);
    ASSERT_EQ(Reports().size(), reportsBefore + 1);
    const bundle_test::Report failure = Reports().back();
    EXPECT_EQ(failure.outcome, "fail");
    EXPECT_EQ(failure.bundle, Game::AnalyticsNameOf(index));
    EXPECT_FALSE(failure.message.empty());
    // After a failure neither the file nor the flag may exist, otherwise the next opening would
    // take the bad body for a stored bundle.
    EXPECT_FALSE(exists(DataFile(file)));
    EXPECT_FALSE(Global::citiesDownloaded[index]);
    EXPECT_EQ(hits_[index].load(), 1);

    // No second request before the pause of a first failure (1 s) is over.
    for (int i = 0; i < 15; ++i) SettleFrames(1);
    // Real time, not game time: a request sent too early gets a chance to reach the server before
    // the count is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(hits_[index].load(), 1);

    FramesUntil([index] { return Game::isLoaded[index]; });
    Frames(2);
    // One faulty answer and one good one; a higher count would mean that the retry itself had been
    // repeated.
    EXPECT_EQ(hits_[index].load(), 2);
    EXPECT_EQ(ReadFile(DataFile(file)), good_[index]);
    EXPECT_TRUE(Global::citiesDownloaded[index]);
    EXPECT_EQ(SpriteColor(street.sign->sprite()), kGreen);
    EXPECT_EQ(Reports().back().outcome, "success");
  }
}

class StreetAlwaysFailingTest : public StreetBundleTest {
 protected:
  void AddRoutes(platform::ContentServer& server) override {
    server.AddRoute("GET", "/" + StreetPath(9), [this](const platform::ContentRequest&) {
      ++hits_;
      platform::ContentResponse response;
      response.status = 500;
      response.body = "down";
      return response;
    });
  }
  // Counts the requests that arrived. It may run ahead of the reports, since a request is counted
  // before its answer is handled.
  std::atomic<int> hits_{0};
};

TEST_F(StreetAlwaysFailingTest, RetriesWaitLongerEachTimeAndLeavingThePopupStopsThem) {
  MakeStreet(9);
  Open(9);
  // Pauses of 1, 2 and 4 s after the failures: the fourth request comes 7 s
  // after the first failure at the earliest.
  while (Reports().empty()) {
    SettleFrames(1);
    ASSERT_LT(engine::Time::realtimeSinceStartupAsDouble(), 60.0) << "no failure";
  }
  const double firstFailureAt = engine::Time::realtimeSinceStartupAsDouble();
  while (hits_ < 4) {
    SettleFrames(1);
    ASSERT_LT(engine::Time::realtimeSinceStartupAsDouble(), 120.0) << "no fourth request";
  }
  // 1 + 2 + 4 = 7 s. Equal pauses of 1 s would bring the fourth request after only 3 s.
  EXPECT_GE(engine::Time::realtimeSinceStartupAsDouble() - firstFailureAt, 7.0);
  // The fourth answer may already have been polled in the frame that saw its
  // request arrive, so its report can be there too.
  EXPECT_GE(Reports().size(), 3u);
  EXPECT_LE(Reports().size(), 4u);

  game->StopLoadingBundle(9);
  EXPECT_FALSE(Game::isCoroutineRunning[9]);
  // Taken after the stop, so requests that had already arrived are not held against it.
  const int hits = hits_;
  for (int i = 0; i < 40; ++i) SettleFrames(1);
  // A frame here lasts 0.25 s, so 80 frames make 20 s. That is more than the 8 s the next pause
  // would take if the doubling went on.
  Frames(80);  // 20 s more
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(hits_.load(), hits);
  EXPECT_FALSE(exists(DataFile(Game::BundleFileNameOf(9))));
}

class StreetStalledTest : public StreetBundleTest {
 protected:
  void AddRoutes(platform::ContentServer& server) override {
    art_ = StreetArt(kGreen);
    server.AddRoute("GET", "/" + StreetPath(10), [this](const platform::ContentRequest&) {
      platform::ContentResponse response;
      response.contentType = "application/octet-stream";
      // Only the first request is held; the later one is answered at once, so the second fetch can
      // finish. Checking stopStalling_ as well frees the handler if the test ends before release_
      // is set.
      if (entered_++ == 0)
        while (!release_ && !stopStalling_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      response.body.assign(art_.begin(), art_.end());
      return response;
    });
  }
  std::vector<uint8_t> art_;
  std::atomic<int> entered_{0};
  std::atomic<bool> release_{false};
};

TEST_F(StreetStalledTest, LosingInternetCancelsTheFetchAndRegainingFocusResumesIt) {
  Street street = MakeStreet(10);
  Open(10);
  // Goes on only when the server has the request in hand, so the connection is lost in the middle
  // of a fetch and not before it.
  for (int i = 0; i < 2000 && entered_ == 0; ++i) SettleFrames(1);
  ASSERT_EQ(entered_.load(), 1);
  EXPECT_TRUE(Game::isCoroutineRunning[10]);

  SetOnline(false);
  // A single frame without a connection must be enough to end the running fetch.
  Frames(1);
  EXPECT_FALSE(Game::isCoroutineRunning[10]);
  EXPECT_TRUE(cityMap->NoInternetLookShows());
  EXPECT_FALSE(cityMap->InternetLookShows());
  // Lets the held handler finish. Its answer belongs to the cancelled request, so the bundle still
  // has to be asked for again.
  release_ = true;

  SetOnline(true);
  game->OnApplicationFocus(true);
  // Three frames of 0.25 s make 0.75 s, still short of that wait, so the count must be 1 here.
  Frames(3);  // the focus waits 1 s before it looks
  EXPECT_EQ(entered_.load(), 1);
  FramesUntil([] { return Game::isLoaded[10]; });
  Frames(2);
  // The second request shows that the bundle was fetched afresh and not taken from the late first
  // answer.
  EXPECT_EQ(entered_.load(), 2);
  EXPECT_TRUE(cityMap->InternetLookShows());
  EXPECT_EQ(SpriteColor(street.sign->sprite()), kGreen);
  EXPECT_EQ(ReadFile(DataFile("assetCity11")), art_);
}

}  // namespace
