#pragma once
// The time service the connection check and the session service ask: GET
// (and HEAD) of "/services/index.php", public, answers 200 with the JSON
// object {"date":"MM/dd/yyyy HH:mm:ss","timestamp":N}, the back end's current
// time as a UTC date and in Unix seconds. The real service's reply also
// carries feature switches; the game applies only the keys a reply has, so
// without them it keeps its defaults. Keys other modules publish (the store
// files' version) are added to the object when the module is given them.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/backend/BackendModule.h"

namespace platform::backend::timeservice {

constexpr const char* kPath = "/services/index.php";

// The keys other modules add to the reply, as text values by key; called on
// the server's threads.
using PublishedKeys = std::function<std::map<std::string, std::string>()>;

// nowUnixSeconds: where the current time comes from, called on the server's
// threads; the machine's clock when empty.
BackendModule Module(std::function<std::int64_t()> nowUnixSeconds = {}, PublishedKeys published = {});

// The reply body for that instant, with the published keys after the time.
std::string Reply(std::int64_t unixSeconds, const std::map<std::string, std::string>& published = {});

}  // namespace platform::backend::timeservice
