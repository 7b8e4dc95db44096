#pragma once
// The account login's remote-configuration handler. The registry of remote
// data creates one; it registers itself in the in-house registry, where the
// account module finds it. Its record and its reading of "CV_Login" come with
// the account-login configuration; until then it keeps its defaults.

#include <string_view>

#include "core/remoteconfig/RemoteConfigDataHandler.h"

class CVLoginFirebaseDataHandler : public Corvane::Tarvello::Dependepncy::RemoteConfigDataHandler {
 public:
  static constexpr std::string_view StaticTypeName = "CVLoginFirebaseDataHandler";

  CVLoginFirebaseDataHandler();
  ~CVLoginFirebaseDataHandler() override;
  CVLoginFirebaseDataHandler(const CVLoginFirebaseDataHandler&) = delete;
  CVLoginFirebaseDataHandler& operator=(const CVLoginFirebaseDataHandler&) = delete;

  std::string_view HandlerName() const override { return StaticTypeName; }
};
