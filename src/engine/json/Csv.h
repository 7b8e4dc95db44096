#pragma once
// Comma-separated tables (the server-controlled text table): RFC 4180 rules.
// A field in double quotes may hold the delimiter, line breaks and doubled
// quotes (""), which stand for one quote. Records end at "\r\n", "\n" or a lone
// "\r"; a line with no characters at all is skipped, a line break after the
// last record adds nothing, and a UTF-8 byte-order mark at the start is
// dropped. Fields are not trimmed. Text after a closing quote is kept as it is,
// and an unterminated quote runs to the end of the text.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

using CsvRecord = std::vector<std::string>;

std::vector<CsvRecord> ParseCsv(std::string_view text, char delimiter = ',');

// The text of each record, line breaks between records left out, without
// copying a field: ParseCsv of one piece gives exactly that record. For a
// large table read a few rows at a time (the text table is read whole at
// start-up only for its keys).
std::vector<std::string_view> SplitCsvRecords(std::string_view text, char delimiter = ',');

}  // namespace engine
