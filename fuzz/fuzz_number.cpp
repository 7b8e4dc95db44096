// Number text: the invariant parses, the standard and custom number formats,
// and composite formatting. The input's first line is a format (used both as
// a number format and as a composite pattern), the rest the number's text.
// Properties: the Try parses never throw, and the plain text of a parsed
// number reads back to the same number.

#include <cmath>
#include <cstring>
#include <exception>
#include <string>

#include "FuzzInput.h"
#include "engine/text/Format.h"
#include "engine/text/Number.h"

namespace {

template <class T>
void Formatted(T value, std::string_view format) {
  // A bad format throws FormatException by design.
  try {
    (void)engine::ToString(value, format);
  } catch (const std::exception&) {
  }
}

template <class T>
bool SameBits(T a, T b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [format, text] = fuzz::SplitAtLine(fuzz::AsText(data, size));

  std::int64_t whole = 0;
  if (engine::TryParse(text, whole)) {
    std::int64_t back = 0;
    if (!engine::TryParse(engine::ToString(whole), back) || back != whole)
      fuzz::Fail("an integer's text reads back differently");
    Formatted(whole, format);
  }
  std::uint32_t count = 0;
  if (engine::TryParse(text, count)) Formatted(count, format);

  double precise = 0;
  if (engine::TryParse(text, precise)) {
    double back = 0;
    if (!std::isnan(precise) && (!engine::TryParse(engine::ToString(precise), back) || !SameBits(back, precise)))
      fuzz::Fail("a double's shortest text reads back differently");
    Formatted(precise, format);
  }
  float single = 0;
  if (engine::TryParse(text, single)) {
    float back = 0;
    if (!std::isnan(single) && (!engine::TryParse(engine::ToString(single), back) || !SameBits(back, single)))
      fuzz::Fail("a float's shortest text reads back differently");
    Formatted(single, format);
  }
  bool flag = false;
  (void)engine::TryParse(text, flag);

  try {
    (void)engine::Format(format, whole, precise, single, text, flag);
  } catch (const std::exception&) {
  }
  return 0;
}
