/*
 * Loads the packaged version record into a handler object and hands that object out under its own
 * type. Initialize registers the class with the dependency resolver, DataVersionHandler() resolves
 * it and casts it down, and InitVersioning fills it. ShippedVersion only reads through that
 * handler and never loads the record itself.
 */
#include "content/versions/DataVersionHandler.h"

#include <optional>
#include <string>

#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace Corvane::Tarvello::DataVersioning {

bool DataVersionHandler::InitVersioning() {
  std::optional<std::string> text = engine::Resources::LoadText(VersioningDataPath);
  std::optional<::AssetVersioning> parsed = text ? engine::FromJson<::AssetVersioning>(*text) : std::nullopt;
  if (!parsed) {
    engine::Log::Error("The packaged record \"Versioning\" is missing or unreadable; data files keep their copies");
    // Drops whatever an earlier successful load left, so a failed reload does not go on serving
    // old versions.
    AssetVersioning = {};
    return false;
  }
  AssetVersioning = std::move(*parsed);
  return true;
}

void DataVersionDependency::Initialize() {
  ::DependencyResolver::Register<::DataVersionHandler, ::Corvane::Tarvello::DataVersioning::DataVersionHandler>();
}

std::shared_ptr<::Corvane::Tarvello::DataVersioning::DataVersionHandler> DataVersionDependency::DataVersionHandler() {
  return std::dynamic_pointer_cast<::Corvane::Tarvello::DataVersioning::DataVersionHandler>(
      ::DependencyResolver::Resolve<::DataVersionHandler>());
}

std::string DataVersionDependency::ShippedVersion(const std::string& (AssetVersioning::*version)() const,
                                                  std::string unknown) {
  // Only a null handler gives `unknown`; a handler whose record failed to load answers with its
  // empty version.
  auto versions = DataVersionHandler();
  return versions ? (versions->AssetVersioning.*version)() : unknown;
}

}  // namespace Corvane::Tarvello::DataVersioning
