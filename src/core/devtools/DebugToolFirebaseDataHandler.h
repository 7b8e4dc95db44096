#pragma once
// The debug panel's remote-configuration handler. It takes over the registry's
// stand-in ::DebugToolFirebaseDataHandler (same registry name): the developer
// tools' Install stores one of these as that type, so
// DataDependencies::DebugToolFirebaseDataHandler() hands this object out. A
// release build has no such class and keeps the stand-in, which ignores the
// remote record: nothing there can open a panel.
//
// The record's text is kept under the plain preference "DebugToolFirebase";
// the live-ops setup stores each fetched "TRV_DebugTool" value through
// ReceiveRemoteData (online) or only re-applies the stored one (offline), so
// the last fetched record carries across offline starts.

#include <memory>
#include <string>
#include <string_view>

#include "core/devtools/DebugToolFirebaseData.h"
#include "core/remoteconfig/DataHandlerStandIns.h"

class IVarWrapper;

namespace DevTools {

class DebugToolFirebaseDataHandler : public ::DebugToolFirebaseDataHandler {
 public:
  static constexpr const char* DebugToolFirebasePp = "DebugToolFirebase";
  // The remote-configuration value the live-ops setup fetches.
  static constexpr const char* RemoteKey = "TRV_DebugTool";

  DebugToolFirebaseDataHandler();

  // The JSON text of a record of defaults.
  std::string defaultRawDebugToolData;
  DebugToolFirebaseData debugToolFirebaseData;

  // The stored text, or the defaults' text while none is stored.
  std::string DebugToolDataFirebase() const;
  void set_DebugToolDataFirebase(std::string_view text);

  // Parses the stored text (a text that gives no record leaves the defaults),
  // then, when asked, applies it.
  void SetDebugToolData(bool checkDebugTool);
  // Applies the record: the log console's capture switch and cap (both only
  // preferences), the engine log's switch and filter, and the access check of
  // a live panel.
  void ForceCheckDebugTool();

  // The live-ops setup's block for this record: online, the fetched value is
  // logged and stored; online or not, the stored record is then applied.
  void OnRemoteConfigAssigned(bool online, IVarWrapper* remoteConfig);
  // The dispatcher's entry: stores the text and applies it.
  void ReceiveRemoteData(std::string_view rawJson) override;

  // The handler the registry hands out, when it is this class (null while the
  // stand-in serves).
  static std::shared_ptr<DebugToolFirebaseDataHandler> Current();
};

}  // namespace DevTools
