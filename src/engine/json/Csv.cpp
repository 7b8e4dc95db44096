#include "engine/json/Csv.h"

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

  while (i < n) {
    const char c = text[i];
    if (c == '"' && field.empty()) {
      // A quoted field (a quote anywhere else is an ordinary character).
      lineHasContent = true;
      ++i;
      while (i < n) {
        if (text[i] == '"') {
          if (i + 1 < n && text[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += text[i++];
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
    lineHasContent = true;
    field += c;
    ++i;
  }
  endRecord();
  return records;
}

}  // namespace engine
