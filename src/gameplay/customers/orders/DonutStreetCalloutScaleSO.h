#pragma once
// The donut street's callout scales, a packaged data asset
// ("DonutStreetCalloutScaleSO" in the resources): the uniform scale of the
// donut callouts, of the donut-holes callout and of the strawberry-smoothie
// callout.
//
//   { "donutProductScale": 0.42, "donutStrawberrySmoothieScale": 0.47, "donutHolesScale": 0.45 }

#include <optional>
#include <string_view>

class DonutStreetCalloutScaleSO {
 public:
  static constexpr std::string_view kResourceName = "DonutStreetCalloutScaleSO";

  // Reads the asset afresh; nothing (with an error in the log) when it is
  // missing, cannot be read or lacks one of the three scales.
  static std::optional<DonutStreetCalloutScaleSO> Load();

  float donutProductScale = 1.0f;
  float donutStrawberrySmoothieScale = 1.0f;
  float donutHolesScale = 1.0f;

  float DonutProductScale() const { return donutProductScale; }
  float DonutStrawberrySmoothieScale() const { return donutStrawberrySmoothieScale; }
  float DonutHolesScale() const { return donutHolesScale; }
};
