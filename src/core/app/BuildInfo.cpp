/*
 * Reads the packaged JSON text and parses it into a BuildInfo, telling a missing resource apart
 * from an unreadable one.
 */
#include "core/app/BuildInfo.h"

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

std::optional<BuildInfo> BuildInfo::Load() {
  std::optional<std::string> text = engine::Resources::LoadText(ResourceName);
  if (!text) return std::nullopt;
  std::optional<BuildInfo> info = engine::FromJson<BuildInfo>(*text);
  if (!info) engine::Log::Warning("The packaged build record \"BuildInfo\" could not be read.");
  return info;
}
