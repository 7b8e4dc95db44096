#pragma once
// Fixture of the new-map tests: the content-bundle fixture (engine, local
// content server, city map with its download pop-up) with the new map's
// dependencies set up, the new map's built bundle from assets/content served
// through a route whose answers a test can script, and recording stand-ins
// for the menu's map switch and the sound manager.

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "content/bundles/BundleTestSupport.h"
#include "content/islands/NewMapConstants.h"
#include "content/islands/NewMapDependency.h"
#include "content/islands/NewMapUnit.h"
#include "contracts/Sound.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"

namespace island_test {

namespace NM = Corvane::Tarvello::NewMapExpansion;

inline constexpr const char* kBundlePath = "/CityMapAssets/Android/V_1.0/newmapasset";

struct FakeSound : contracts::Sound {
  void PlaySFX(std::string_view state, bool) override { played.emplace_back(state); }
  void PlayBGSound(std::string_view state) override { played.emplace_back(state); }
  std::vector<std::string> played;
};

class IslandTest : public bundle_test::BundleTest {
 protected:
  using Respond = std::function<platform::ContentResponse(int hit)>;

  void SetUp() override {
    served_ = ReadFile(engine::Paths::assetsPath() + "/content" + kBundlePath);
    ASSERT_FALSE(served_.empty()) << "the new map's built bundle is missing from assets/content";
    BundleTest::SetUp();
    NM::Ui::NewMapUnit::ResetForTests();
    NM::NewMapDependency::Initialize();
    manager = NM::NewMapDependency::NewMapManager();
    data = NM::NewMapDependency::NewMapAssetBundleDataHandler();
    menuMaps = menu;  // the screen host's curtain, as the new map switches
    sound = std::make_shared<FakeSound>();
    engine().SetService<contracts::Sound>(sound);
  }
  void TearDown() override {
    stopStalling_ = true;
    if (data) data->SetNewMapAssets();
    data = nullptr;
    manager = nullptr;
    BundleTest::TearDown();
  }

  void AddRoutes(platform::ContentServer& server) override {
    server.AddRoute("GET", kBundlePath, [this](const platform::ContentRequest&) {
      const int hit = hits_++;
      Respond respond;
      {
        std::lock_guard lock(respondMutex_);
        respond = respond_;
      }
      if (respond) return respond(hit);
      return Good();
    });
  }
  platform::ContentResponse Good() const {
    platform::ContentResponse response;
    response.contentType = "application/octet-stream";
    response.body.assign(served_.begin(), served_.end());
    return response;
  }
  static platform::ContentResponse Status(int status) {
    platform::ContentResponse response;
    response.status = status;
    response.body = "Server error";
    return response;
  }
  void RespondWith(Respond respond) {
    std::lock_guard lock(respondMutex_);
    respond_ = std::move(respond);
  }
  int hits() const { return hits_.load(); }

  std::string BundleFile() const { return DataFile(std::string(NM::NewMapConstants::NewMapExpansionABName)).string(); }
  std::string SavedVersion() const { return manager->GetLocalNewMapExpansionABVersion(); }
  // The first pixel of a sprite's own picture at its centre.
  static engine::Rgba CentreOf(const engine::SpritePtr& sprite) {
    const engine::Image& image = *sprite->image();
    return image.at(image.width() / 2, image.height() / 2);
  }

  std::vector<uint8_t> served_;
  std::shared_ptr<NM::Manager::NewMapManager> manager;
  std::shared_ptr<NM::AssetBundles::NewMapAssetBundleDataHandler> data;
  std::shared_ptr<bundle_test::FakeMenu> menuMaps;
  std::shared_ptr<FakeSound> sound;

 private:
  std::atomic<int> hits_{0};
  std::mutex respondMutex_;
  Respond respond_;
};

}  // namespace island_test
