#include "core/extensions/EngineExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Format.h"

namespace Vessik::Engine::Extensions {

namespace {
int Channel(float v) {
  const float scaled = v * 255.0f;
  if (!(scaled > 0.0f)) return 0;  // also NaN
  return std::min(255, static_cast<int>(scaled));
}
}  // namespace

std::string StringExtension::ToHex(const engine::Color& color) {
  return engine::Format("#{0:X2}{1:X2}{2:X2}", Channel(color.r), Channel(color.g), Channel(color.b));
}

std::string StringExtension::ToColor(std::string_view text, const engine::Color& color) {
  return engine::Format("<color={0}>{1}</color>", ToHex(color), text);
}

}  // namespace Vessik::Engine::Extensions
