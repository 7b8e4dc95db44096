#pragma once
// Checks shared by the string ciphers, and the console their diagnostics go to.

#include <functional>
#include <string>
#include <string_view>

namespace Corvane::Framework::Cryptography {

class CryptoUtils {
 public:
  // Trimmed of white space, a length that is a multiple of 4, and only the
  // Base64 alphabet followed by at most three "=". It does not decode, so a
  // few texts pass that the decoder then refuses ("A===").
  static bool IsBase64String(std::string_view base64String);

  // Whether keySize (bits) fits the range min..max in steps of skipSize; the
  // checks run in a fixed order and write why a size fails to the console.
  static bool IsValidKeySize(int keySize, int min, int max, int skipSize);

  // One line on the platform console (standard output). The ciphers' size
  // checks write their diagnostics here, not to the game log.
  static void WriteConsoleLine(std::string_view line);
  // Null restores standard output.
  static void SetConsoleForTests(std::function<void(const std::string&)> writer);

  // Length in UTF-16 code units, which is what the size checks count (a key
  // "of 16 characters" is 16 units, whatever its UTF-8 length).
  static int TextLength(std::string_view utf8);
  // Empty or only Unicode white space.
  static bool IsNullOrWhiteSpace(std::string_view utf8);
  // 8 * units, failing with engine::OverflowException beyond the int range.
  static int CheckedBits(int units);
};

}  // namespace Corvane::Framework::Cryptography
