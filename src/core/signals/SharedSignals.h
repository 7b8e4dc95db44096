#pragma once
// Signals published by one feature and heard by features of other layers,
// declared once here so publisher and listeners share the type. The store and
// no-ads features publish these two; the self-hiding HUD elements listen.

#include <string>
#include <string_view>

// The no-ads state may have changed; no fields.
struct SetHUDIconState {
  static constexpr std::string_view StaticTypeName = "SetHUDIconState";
};

// A store purchase finished; SkuId is the product bought.
struct IapSuccessfulSignal {
  static constexpr std::string_view StaticTypeName = "IapSuccessfulSignal";
  std::string SkuId;
};
