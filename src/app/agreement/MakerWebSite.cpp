/*
 * Joins the site address and the path as they are, so the path must bring its own leading slash,
 * as "/tnc" does.
 */
#include "app/agreement/MakerWebSite.h"

#include <string>

#include "app/localisation/ScriptLocalize.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"

bool OpenMakerWebPage(std::string_view path) {
  if (ScriptLocalize::websiteUrl.empty()) {
    engine::Log::Warning("No web site address is set; the " + std::string(path) + " page cannot be opened.");
    return false;
  }
  return engine::Application::OpenURL(ScriptLocalize::websiteUrl + std::string(path));
}
