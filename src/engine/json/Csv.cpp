#include "engine/json/Csv.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/json/WordSearch.h"

namespace engine {

namespace {

using wordsearch::BytesEqual;

// The index of the first delimiter, quote or line break from i on, or the
// text's size: eight characters a step.
size_t NextSpecial(std::string_view text, size_t i, char delimiter) {
  const char* const data = text.data();
  const size_t n = text.size();
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 8 <= n; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, data + i, 8);
      const std::uint64_t marks =
          BytesEqual(word, delimiter) | BytesEqual(word, '"') | BytesEqual(word, '\r') | BytesEqual(word, '\n');
      if (marks != 0) return i + static_cast<size_t>(std::countr_zero(marks)) / 8;
    }
  }
  while (i < n && data[i] != delimiter && data[i] != '"' && data[i] != '\r' && data[i] != '\n') ++i;
  return i;
}

}  // namespace

std::vector<CsvRecord> ParseCsv(std::string_view text, char delimiter) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<CsvRecord> records;
  CsvRecord record;
  std::string field;
  bool lineHasContent = false;  // anything since the last line break, quotes included
  size_t i = 0;
  const size_t n = text.size();

  const auto endRecord = [&] {
    if (lineHasContent) {
      record.push_back(std::move(field));
      records.push_back(std::move(record));
    }
    record.clear();
    field.clear();
    lineHasContent = false;
  };
  const auto special = [delimiter](char c) { return c == delimiter || c == '\r' || c == '\n'; };

  // Runs of ordinary characters are copied whole: the text table is half a
  // megabyte, read at every start.
  while (i < n) {
    const char c = text[i];
    if (c == '"' && field.empty()) {
      // A quoted field (a quote anywhere else is an ordinary character).
      lineHasContent = true;
      ++i;
      while (i < n) {
        const size_t quote = std::min(text.find('"', i), n);
        field.append(text.substr(i, quote - i));
        i = quote;
        if (i == n) break;
        if (i + 1 < n && text[i + 1] == '"') {
          field += '"';
          i += 2;
          continue;
        }
        ++i;
        break;
      }
      continue;
    }
    if (c == delimiter) {
      lineHasContent = true;
      record.push_back(std::move(field));
      field.clear();
      ++i;
      continue;
    }
    if (c == '\r' || c == '\n') {
      endRecord();
      i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
      continue;
    }
    // The field is not empty once this character is in it, so a quote
    // further on is ordinary too.
    lineHasContent = true;
    size_t end = i + 1;
    while (end < n && !special(text[end])) ++end;
    field.append(text.substr(i, end - i));
    i = end;
  }
  endRecord();
  return records;
}

// The same walk as ParseCsv, keeping only where each record starts and ends.
// Every line starts afresh, so a line with no quote and no carriage return
// before its end is a record as it stands (or nothing, when empty): those are
// found with a search for the line break alone. A line with either is walked
// character by character, as ParseCsv does, until its record ends: whether
// the field so far is empty decides whether a quote opens a quoted field, so
// that is tracked as ParseCsv's field text would be.
std::vector<std::string_view> SplitCsvRecords(std::string_view text, char delimiter) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string_view> records;
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const size_t newline = std::min(text.find('\n', i), n);
    size_t lineEnd = newline;
    if (lineEnd > i && text[lineEnd - 1] == '\r') --lineEnd;
    const std::string_view line = text.substr(i, lineEnd - i);
    if (line.find('"') == std::string_view::npos && line.find('\r') == std::string_view::npos) {
      if (!line.empty()) records.push_back(line);
      i = newline == n ? n : newline + 1;
      continue;
    }

    const size_t start = i;
    bool fieldEmpty = true;
    bool lineHasContent = false;
    bool ended = false;
    while (i < n && !ended) {
      const char c = text[i];
      if (c == '"' && fieldEmpty) {
        lineHasContent = true;
        ++i;
        while (i < n) {
          const size_t quote = std::min(text.find('"', i), n);
          if (quote > i) fieldEmpty = false;
          i = quote;
          if (i == n) break;
          if (i + 1 < n && text[i + 1] == '"') {
            fieldEmpty = false;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
      } else if (c == delimiter) {
        lineHasContent = true;
        fieldEmpty = true;
        ++i;
      } else if (c == '\r' || c == '\n') {
        if (lineHasContent) records.push_back(text.substr(start, i - start));
        i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
        ended = true;
      } else {
        // An ordinary run: up to the next character that could mean more
        // (a quote in a field already begun is ordinary, and lands here again).
        lineHasContent = true;
        fieldEmpty = false;
        i = NextSpecial(text, i + 1, delimiter);
      }
    }
    if (!ended && lineHasContent) records.push_back(text.substr(start, n - start));
  }
  return records;
}

}  // namespace engine
