#pragma once
// Signals the self-hiding element listens for. Both are published by the
// store and no-ads features, which use these very types.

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
