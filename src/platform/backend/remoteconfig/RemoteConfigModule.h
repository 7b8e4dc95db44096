#pragma once
// The remote-configuration service, answered in a simple form of its fetch:
//
// - POST /v1/projects/{project}/namespaces/firebase:fetch, public, with a JSON
//   object body ({"appInstanceId":"..."}; its members are not read). Answers
//   200 {"entries":{"<key>":"<text>",...},"state":"UPDATE","fetchTime":"yyyy-MM-dd HH:mm:ss.fff"}
//   with every key's text (an experiment envelope is a text like any other), or
//   "state":"NO_TEMPLATE" and no entries when nothing is authored. The time is
//   the back end's, in UTC.
//
// The values are authored in the content folder's "RemoteConfig/RemoteConfigValues.json":
// one JSON object of key to value. A text value is served as it is; any other
// JSON value (an object, a number, true) is served as its JSON text. At each
// start the file replaces the table "remote_config_values" (key, value); an
// unreadable file logs why and leaves the values of the last start, a member
// that cannot be served (null) logs its key and is left out. A test changes
// one value with SetValue.
//
// A module whose service the game reaches through a served record fills it in
// at each fetch (ServedRecordFill): the address of this back end and secrets
// made for its data folder are then never in the authored file or the build.
//
// Given the back end's clock, the starter pack's and the deal's windows are
// served laid on the week of the install the fetch names (its
// "appInstanceId", the install's random id), counted from the install's
// first fetch, which the table "remote_config_installs" keeps
// (OfferWindows.h); a fetch that names no install is served as a new
// install's. Without the clock they are served as authored.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/BackendModule.h"

namespace platform::backend::remoteconfig {

constexpr const char* kFetchPath = "/v1/projects/{project}/namespaces/firebase:fetch";
// Below the content folder.
constexpr const char* kValuesFile = "RemoteConfig/RemoteConfigValues.json";
// The longest install id a fetch may name; a longer one is served as no install.
constexpr std::size_t kInstallIdLimit = 128;

// Changes the fetch's entries (key to text) before they are answered;
// baseUrl is this back end's own address ("http://127.0.0.1:<port>/"), the
// one it serves on, not one a request names.
using ServedRecordFill =
    std::function<void(Database::Statements& sql, const std::string& baseUrl, nlohmann::json& entries)>;

// The clock the offers' weekly windows follow (Unix seconds).
using OfferWeekClock = std::function<std::int64_t()>;

BackendModule Module(std::vector<ServedRecordFill> fills = {}, OfferWeekClock offerWeek = {});

// Replaces the table's rows with the file's values (the start's step); the
// reasons it left something out go to *warnings.
void LoadValues(Database::Statements& sql, const std::string& contentRoot, const std::string& dataFolder,
                std::vector<std::string>& warnings);

// The text the fetch serves under key, as stored (before any served record's
// fill): another module that pays by a served record reads it here. None when
// the key is not served, or no remote configuration keeps values in the file.
std::optional<std::string> ServedValue(Database::Statements& sql, const std::string& key);

// Sets one key's text (adds the key when it is new).
void SetValue(Database& database, const std::string& key, const std::string& text);
// Takes a key out.
void RemoveValue(Database& database, const std::string& key);

}  // namespace platform::backend::remoteconfig
