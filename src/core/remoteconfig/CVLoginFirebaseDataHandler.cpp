#include "core/remoteconfig/CVLoginFirebaseDataHandler.h"

#include <optional>

#include "core/registry/VessikDependencyResolver.h"
#include "engine/core/Log.h"

CVLoginFirebaseDataHandler::CVLoginFirebaseDataHandler() {
  Vessik::Core::Dependency::DependencyResolver::Register<CVLoginFirebaseDataHandler>(this);
}

// A handler made outside the registry registered itself without being owned
// by it; the registry must not hand it out once it is gone.
CVLoginFirebaseDataHandler::~CVLoginFirebaseDataHandler() {
  Vessik::Core::Dependency::DependencyResolver::Release(this);
}

void CVLoginFirebaseDataHandler::SetCVLoginData(std::string_view rawJson) {
  if (rawJson.empty()) {
    engine::Log::Info("CV Data is null");
    return;
  }
  engine::JsonReadOptions anyCase;
  anyCase.ignoreKeyCase = true;
  std::optional<CVLoginFirebaseData> parsed = engine::FromJson<CVLoginFirebaseData>(rawJson, anyCase);
  // The text carries the cipher's key: it is not logged.
  if (!parsed) engine::Log::Warning("[RC] The value of \"CV_Login\" gives no record; the account login stays off");
  cvLoginData_ = parsed.value_or(CVLoginFirebaseData{});
  ++appliedCount_;
}
