#pragma once
// How the REST runner reads a reply body: a parser per content type, and a
// decoder that turns raw bytes of a named character set into UTF-8 text.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/json/JsonNode.h"
#include "engine/net/DownloadHandler.h"

namespace Vessik::Core::Api {

class IDataDecoder {
 public:
  virtual ~IDataDecoder() = default;
  // The bytes as UTF-8 text in `data`; false when the encoding is unknown or
  // the text comes out empty.
  virtual bool TryDecodeData(std::string_view encoding, std::span<const uint8_t> bytes, std::string& data) = 0;
};

// Names, in any letter case: "utf-8", "utf-7", "utf-32" (little-endian),
// "unicode" (UTF-16 little-endian), "ascii" (other bytes become "?"),
// "default" (UTF-8, the platform's default). Malformed sequences become
// U+FFFD. Any other name is refused, data empty.
class DataDecoder : public IDataDecoder {
 public:
  bool TryDecodeData(std::string_view encoding, std::span<const uint8_t> bytes, std::string& data) override;
};

class IDataParser {
 public:
  virtual ~IDataParser() = default;
  // `downloadHandler` is the reply's body (null when there is none); `data`
  // receives a JSON object, a string or null.
  virtual bool TryToParseData(const engine::DownloadHandler* downloadHandler, IDataDecoder& dataDecoder,
                              std::string_view encoding, engine::JsonNode& data) = 0;
};

class DataParser : public IDataParser {};

// The body as a JSON object. No body, an undecodable one or one that is not
// a JSON object: data null, false.
class ApplicationJsonParser final : public DataParser {
 public:
  bool TryToParseData(const engine::DownloadHandler* downloadHandler, IDataDecoder& dataDecoder,
                      std::string_view encoding, engine::JsonNode& data) override;
};

// The body's text as it is (not parsed); an empty body fails with the text
// "Response data is Empty".
class TextJsonParser final : public DataParser {
 public:
  bool TryToParseData(const engine::DownloadHandler* downloadHandler, IDataDecoder& dataDecoder,
                      std::string_view encoding, engine::JsonNode& data) override;
};

// Identical to TextJsonParser; registered for "text".
class TextParser final : public DataParser {
 public:
  bool TryToParseData(const engine::DownloadHandler* downloadHandler, IDataDecoder& dataDecoder,
                      std::string_view encoding, engine::JsonNode& data) override;
};

}  // namespace Vessik::Core::Api
