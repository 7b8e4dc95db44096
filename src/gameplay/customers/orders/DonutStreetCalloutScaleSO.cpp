/*
 * Loads the donut callout scales from a packaged JSON asset, all or nothing: the text is fetched,
 * parsed and copied number by number into a local object, and a failure at any step logs one error
 * and returns nothing.
 */
#include "gameplay/customers/orders/DonutStreetCalloutScaleSO.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"

std::optional<DonutStreetCalloutScaleSO> DonutStreetCalloutScaleSO::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(kResourceName);
  if (!text) {
    engine::Log::Error(
        "The data asset \"DonutStreetCalloutScaleSO\" is not among the resources; donut callouts keep "
        "their templates' scale.");
    return std::nullopt;
  }
  engine::JsonNode root;
  std::string error;
  if (!engine::JsonNode::ParseStrict(*text, root, &error) || !root.IsObject()) {
    engine::Log::Error("The data asset \"DonutStreetCalloutScaleSO\" cannot be read (" + error +
                       "); donut callouts keep their templates' scale.");
    return std::nullopt;
  }
  DonutStreetCalloutScaleSO asset;
  struct Member {
    const char* key;
    float* value;
  };
  // Each pointer aims into the local asset, which the loop fills as it goes. If the first two
  // scales are present and donutHolesScale is missing, two values are already written, but
  // returning nothing drops them.
  for (const Member& m : {Member{"donutProductScale", &asset.donutProductScale},
                          Member{"donutStrawberrySmoothieScale", &asset.donutStrawberrySmoothieScale},
                          Member{"donutHolesScale", &asset.donutHolesScale}}) {
    const engine::JsonNode& node = root[m.key];
    if (!node.IsNumber()) {
      engine::Log::Error(std::string("The data asset \"DonutStreetCalloutScaleSO\" has no number \"") + m.key +
                         "\"; donut callouts keep their templates' scale.");
      return std::nullopt;
    }
    *m.value = node.AsFloat();
  }
  return asset;
}
