// The cached loader of packaged assets.

#include <gtest/gtest.h>

#include "content/assets/ResourcesExtensions.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace {

using Vessik::Engine::AssetHandler::ResourceAsset;
using Vessik::Engine::AssetHandler::ResourcesExtensions;

// The loader's cache and the sprite registry are static, so both are cleared before and after each
// test; otherwise one test's assets could satisfy another's lookups.
class ResourcesExtensionsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResourcesExtensions::ResetForTests();
    engine::Sprites::ResetForTests();
  }
  void TearDown() override {
    ResourcesExtensions::ResetForTests();
    engine::Sprites::ResetForTests();
    EngineTest::TearDown();
  }
};

TEST_F(ResourcesExtensionsTest, AKeptAssetIsServedAgainAndOnlyAsItsOwnType) {
  auto first = ResourcesExtensions::Load<engine::TextAsset>("Versioning");
  ASSERT_TRUE(first);
  // Equality here means the same object, not equal content, which is what shows that the cache
  // answered.
  EXPECT_EQ(ResourcesExtensions::Load<engine::TextAsset>("Versioning"), first) << "kept, not read again";
  // The path is already cached as a text, yet asking for it as a sprite gives null rather than the
  // wrong type.
  EXPECT_EQ(ResourcesExtensions::Load<engine::Sprite>("Versioning"), nullptr);

  ResourceAsset record;
  record.resourcePath = "Versioning";
  EXPECT_EQ(ResourcesExtensions::Load<engine::TextAsset>(&record), first);
  // A null record and an empty path both give null.
  EXPECT_EQ(ResourcesExtensions::Load<engine::TextAsset>(static_cast<const ResourceAsset*>(nullptr)), nullptr);
  EXPECT_EQ(ResourcesExtensions::Load<engine::TextAsset>(""), nullptr);

  ResourcesExtensions::ClearLoadedObjectCache();
  EXPECT_TRUE(ResourcesExtensions::loadedObjects.empty());
  EXPECT_NE(ResourcesExtensions::Load<engine::TextAsset>("Versioning"), first) << "loaded afresh";
}

TEST_F(ResourcesExtensionsTest, APathThatFoundNothingIsLookedUpAgain) {
  EXPECT_EQ(ResourcesExtensions::Load<engine::Sprite>("Islands/Later"), nullptr);
  auto image = std::make_shared<engine::Image>(4, 4);
  // The sprite is registered only after the first lookup has missed, so the second succeeds only
  // if the miss was not remembered.
  engine::Sprites::Register(std::make_shared<engine::Sprite>("Islands/Later", image));
  auto sprite = ResourcesExtensions::Load<engine::Sprite>("Islands/Later");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name(), "Islands/Later");
}

}  // namespace
