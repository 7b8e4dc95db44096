/*
 * Checks text and key sizes for the string ciphers and writes one-line diagnostics. The text
 * checks share one UTF-8 decoder: Trim uses it to peel white space off both ends, and TextLength
 * uses it to count UTF-16 units. The key size check reports through WriteConsoleLine, whose target
 * is shared state behind a mutex; the other checks keep no state.
 */
#include "core/crypto/CryptoUtils.h"

#include <climits>
#include <cstdint>
#include <iostream>
#include <mutex>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/text/Format.h"

namespace Corvane::Framework::Cryptography {
namespace {

std::mutex g_consoleMutex;
std::function<void(const std::string&)> g_console;

struct CodePoint {
  uint32_t value;
  size_t length;  // bytes
};

// One UTF-8 sequence at the start of text; an invalid byte reads as U+FFFD of
// one byte, as the platform's decoder replaces it.
CodePoint DecodeOne(std::string_view text) {
  // The text must not be empty, since its first byte is read unchecked; the loops that call this
  // run only while text remains.
  const auto b0 = static_cast<uint8_t>(text[0]);
  if (b0 < 0x80) return {b0, 1};
  size_t length = b0 >= 0xF0 && b0 <= 0xF4 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 < 0xE0 ? 2 : 0;
  // A sequence cut off by the end of the text consumes one byte, so decoding resumes at the next
  // one and the callers' loops still advance.
  if (length == 0 || text.size() < length) return {0xFFFD, 1};
  // Keeps the payload bits of the lead byte: 0x7F >> 2 is 0x1F for two bytes, then 0x0F for three
  // and 0x07 for four.
  uint32_t value = b0 & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto b = static_cast<uint8_t>(text[i]);
    if ((b & 0xC0) != 0x80) return {0xFFFD, 1};
    value = (value << 6) | (b & 0x3F);
  }
  const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
  if (overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {0xFFFD, 1};
  return {value, length};
}

bool IsWhiteSpace(uint32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view Trim(std::string_view text) {
  // Leading.
  while (!text.empty()) {
    CodePoint cp = DecodeOne(text);
    if (!IsWhiteSpace(cp.value)) break;
    text.remove_prefix(cp.length);
  }
  // Trailing: find the start of the last sequence, then test it.
  while (!text.empty()) {
    // Steps back over at most three continuation bytes: for C2 A0 it starts at A0, moves to C2 and
    // decodes U+00A0 with length 2.
    size_t start = text.size() - 1;
    while (start > 0 && text.size() - start < 4 && (static_cast<uint8_t>(text[start]) & 0xC0) == 0x80) --start;
    CodePoint cp = DecodeOne(text.substr(start));
    if (start + cp.length != text.size() || !IsWhiteSpace(cp.value)) break;
    text.remove_suffix(cp.length);
  }
  return text;
}

bool IsBase64Char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

bool CryptoUtils::IsBase64String(std::string_view base64String) {
  std::string_view text = Trim(base64String);
  // Empty or all-white text passes this test and the later ones, so it counts as Base64.
  if (text.size() % 4 != 0) return false;
  size_t i = 0;
  while (i < text.size() && IsBase64Char(text[i])) ++i;
  const size_t padding = text.size() - i;
  if (padding > 3) return false;
  for (; i < text.size(); ++i)
    if (text[i] != '=') return false;
  return true;
}

bool CryptoUtils::IsValidKeySize(int keySize, int min, int max, int skipSize) {
  if (keySize == min) return true;
  if (skipSize == 0) return keySize == max;
  if (keySize == max) return true;
  if (keySize < min) {
    WriteConsoleLine("Min Length is not Match");
    return false;
  }
  if (keySize > max) {
    WriteConsoleLine("max Length is not Match");
    return false;
  }
  const bool valid = keySize % skipSize == 0;
  WriteConsoleLine(engine::Format("Valid {0}", valid));
  return valid;
}

void CryptoUtils::WriteConsoleLine(std::string_view line) {
  // The writer runs with the lock held and std::mutex is not recursive, so a test writer must not
  // call back into the console methods.
  std::lock_guard lock(g_consoleMutex);
  if (g_console) {
    g_console(std::string(line));
  } else {
    std::cout << line << '\n';
  }
}

void CryptoUtils::SetConsoleForTests(std::function<void(const std::string&)> writer) {
  std::lock_guard lock(g_consoleMutex);
  g_console = std::move(writer);
}

int CryptoUtils::TextLength(std::string_view utf8) {
  int64_t units = 0;
  while (!utf8.empty()) {
    CodePoint cp = DecodeOne(utf8);
    // U+1F600 counts as 2, a surrogate pair; an invalid byte counts as 1.
    units += cp.value >= 0x10000 ? 2 : 1;
    utf8.remove_prefix(cp.length);
  }
  return units > INT_MAX ? INT_MAX : static_cast<int>(units);
}

bool CryptoUtils::IsNullOrWhiteSpace(std::string_view utf8) { return Trim(utf8).empty(); }

int CryptoUtils::CheckedBits(int units) {
  // INT_MAX / 8 is 268435455, and 8 times that is 2147483640, which still fits; one unit more
  // would not.
  if (units > INT_MAX / 8 || units < INT_MIN / 8) {
    throw engine::OverflowException("Arithmetic operation resulted in an overflow.");
  }
  return units * 8;
}

}  // namespace Corvane::Framework::Cryptography
