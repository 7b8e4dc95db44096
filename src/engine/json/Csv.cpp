#include "engine/json/Csv.h"

#include <algorithm>

namespace engine {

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

}  // namespace engine
