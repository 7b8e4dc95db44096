#pragma once
// A street's rows of the packaged game data ("ProductData/ServerData"),
// every entry at level 0, as a player new to the street has them: the
// lesson and level tests of the bot install them for the street they play.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "gameplay/kitchen/catalogue/UpgradeCatalogueData.h"
#include "gameplay/kitchen/kit/KitchenLinkRecorders.h"

namespace autoplaytest {

// Installs the upgrade tables with the street's rows read under its key
// prefix ("Pizza_", "Mexican_"); a test fails when the data cannot be read.
inline std::shared_ptr<kitchenkit::UpgradeTables> InstallStreetCatalogue(engine::Engine& engine, int street,
                                                                         const std::string& prefix) {
  auto upgrades =
      kitchenkit::Install<contracts::UpgradeCatalogue>(engine, std::make_shared<kitchenkit::UpgradeTables>());
  std::optional<std::string> text = engine::Resources::LoadText("ProductData/ServerData");
  EXPECT_TRUE(text.has_value());
  if (!text) return upgrades;
  const engine::JsonNode data = engine::JsonNode::Parse(*text);
  const auto ingredients = UpgradeCatalogueData::ReadIngredients(data, prefix);
  const auto appliances = UpgradeCatalogueData::ReadAppliances(data, prefix);
  const auto products = UpgradeCatalogueData::ReadProducts(data, prefix);
  for (size_t i = 0; i < ingredients.size(); ++i) upgrades->ingredients[{street, static_cast<int>(i)}] = ingredients[i];
  for (size_t i = 0; i < appliances.size(); ++i) upgrades->appliances[{street, static_cast<int>(i)}] = appliances[i];
  for (size_t i = 0; i < products.size(); ++i) upgrades->products[{street, static_cast<int>(i)}] = products[i];
  return upgrades;
}

}  // namespace autoplaytest
