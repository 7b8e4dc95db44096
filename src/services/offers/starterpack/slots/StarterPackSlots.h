#pragma once
// The starter-pack popups' offer slots and their call-to-action variants.

namespace offers::starterpack {}  // namespace offers::starterpack
