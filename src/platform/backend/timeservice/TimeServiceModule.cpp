/*
 * Builds the time reply and wires it to a public GET route. Both Module forms end in the same
 * handler, which on each request reads the clock, asks for the published keys if a source was
 * given, and passes both to Reply.
 */
#include "platform/backend/timeservice/TimeServiceModule.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace platform::backend::timeservice {

std::string Reply(std::int64_t unixSeconds, const std::map<std::string, std::string>& published) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm utc{};
  char date[32] = "";
  if (gmtime_r(&t, &utc)) std::strftime(date, sizeof date, "%m/%d/%Y %H:%M:%S", &utc);
  std::string reply = std::string("{\"date\":\"") + date + "\",\"timestamp\":" + std::to_string(unixSeconds);
  // Keys and values are dumped as JSON strings so quotes or backslashes in them are escaped; the
  // date needs none, being digits, slashes, colons and a space, or empty when the instant cannot
  // be converted.
  for (const auto& [key, value] : published)
    reply += "," + nlohmann::json(key).dump() + ":" + nlohmann::json(value).dump();
  return reply + "}";
}

Clock::Clock(std::function<std::int64_t()> baseUnixSeconds) : base_(std::move(baseUnixSeconds)) {
  if (!base_)
    base_ = [] {
      return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
    };
}

std::int64_t Clock::Now() const { return base_() + offset_.load(); }

BackendModule Module(std::function<std::int64_t()> nowUnixSeconds, PublishedKeys published) {
  return Module(std::make_shared<const Clock>(std::move(nowUnixSeconds)), std::move(published));
}

BackendModule Module(std::shared_ptr<const Clock> clock, PublishedKeys published) {
  // The handler shares ownership of the clock and reads it per call, so a changed offset shows in
  // the next reply.
  auto nowUnixSeconds = [clock = std::move(clock)] { return clock->Now(); };
  auto answer = [now = std::move(nowUnixSeconds), published = std::move(published)](BackendCall&) {
    ContentResponse r;
    r.contentType = "application/json";
    r.body = Reply(now(), published ? published() : std::map<std::string, std::string>{});
    return r;
  };
  return {"time", {{"GET", kPath, Access::Public, Body::None, answer, {}, Data::Reads}}, {}};
}

}  // namespace platform::backend::timeservice
