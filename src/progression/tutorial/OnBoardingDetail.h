#pragma once
// Small pieces the tutorial's source files share. Internal to this library.

namespace onboarding_detail {

// What the tutorial's log lines start with.
inline constexpr const char* kLogTag = "[OnBoarding]";

}  // namespace onboarding_detail
