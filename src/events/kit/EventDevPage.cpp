/*
 * Drives a developer page from the server clock: Update lets one refresh through per new second,
 * and Refresh writes what the derived page's ReadClock returns before its RefreshMore adds more.
 */
#include "events/kit/EventDevPage.h"

#include <charconv>
#include <utility>

#include "core/net/LLServerDateTime.h"
#include "engine/text/DateTime.h"

namespace events::kit {

std::optional<int> Decimal(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "12" gives 12 and "-5" gives -5, while "12a", " 5", "+5" and a
  // number too large for int give none.
  if (error != std::errc() || at != end) return std::nullopt;
  return value;
}

const char* PhaseName(int phase) {
  switch (phase) {
    case 1:
      return "Running";
    case 2:
      return "CoolDown";
    case 3:
      return "Reset";
    default:
      return "Locked";
  }
}

void EventDevPage::SetText(const engine::Ref<engine::ui::Text>& text, std::string value) {
  if (text && text->text() != value) text->set_text(std::move(value));
}

void EventDevPage::OnEnable() {
  OnOpened();
  // No second matches -1, so the first Update after opening refreshes again.
  shownAt_ = -1;
  Refresh();
}

void EventDevPage::Update() {
  const int64_t now = LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds();
  if (now == shownAt_) return;
  shownAt_ = now;
  Refresh();
}

void EventDevPage::Refresh() {
  const Clock clock = ReadClock();
  SetText(eventState, clock.state);
  SetText(eventTimer, clock.timeLeft);
  SetText(serverTimer, LLUtilities::ServerDateTime::Now().ToString());
  SetText(eventStartTime, clock.startTime ? engine::DateTime::FromUnixTimeSeconds(clock.startTime).ToString() : "");
  RefreshMore();
}

}  // namespace events::kit
