// Dates and time spans: the general and the exact parses and the formats. The
// input's first line is a pattern, the rest the text. Properties: the Try
// parses never throw, a parsed date written with every field reads back to
// the same instant, and a time span's plain text reads back to the same span.

#include <exception>
#include <string>

#include "FuzzInput.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace {

constexpr std::string_view kEveryField = "yyyy-MM-dd'T'HH:mm:ss.fffffff";

void CheckDate(const engine::DateTime& date, std::string_view format) {
  engine::DateTime back;
  if (!engine::DateTime::TryParseExact(date.ToString(kEveryField), kEveryField, back) || back.Ticks() != date.Ticks())
    fuzz::Fail("a date written with every field reads back differently");
  // A bad pattern throws FormatException by design.
  try {
    (void)date.ToString(format);
  } catch (const std::exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [format, text] = fuzz::SplitAtLine(fuzz::AsText(data, size));

  engine::DateTime date;
  if (engine::DateTime::TryParse(text, date)) CheckDate(date, format);
  if (engine::DateTime::TryParse(text, date, engine::DateTimeStyles::AdjustToUniversal)) CheckDate(date, format);
  if (engine::DateTime::TryParseExact(text, format, date)) CheckDate(date, format);

  engine::TimeSpan span;
  if (engine::TimeSpan::TryParse(text, span)) {
    engine::TimeSpan back;
    if (!engine::TimeSpan::TryParse(span.ToString(), back) || back != span)
      fuzz::Fail("a time span's text reads back differently");
    try {
      (void)span.ToString(format);
    } catch (const std::exception&) {
    }
  }
  return 0;
}
