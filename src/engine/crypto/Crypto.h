#pragma once
// The cryptographic primitives the game's ciphers are built from: a .NET-style
// symmetric cipher object (DES, AES, Rijndael with mode, padding, block size,
// feedback size, key and IV), PBKDF2-HMAC-SHA1, HMAC-SHA256, MD5/SHA-1/SHA-256, strict
// Base64 and random GUID text. Everything here is stateless apart from the
// one-time OpenSSL provider set-up, so it may be used from any thread.
//
// Errors: bad sizes, unsupported modes and bad padding on decryption throw
// CryptographicException with the platform's wording, so a caller that logs
// "decrypt Exception: " + what() reads as the game expects.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

class CryptographicException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Malformed Base64 text throws the engine's one FormatException.
using engine::FormatException;

// Loads OpenSSL's default provider into the process-wide library context,
// once; throws std::runtime_error when it cannot. The saved-data cipher calls
// it at start and stops when it throws. DES runs on libcrypto's own DES
// functions and needs no provider (nor the legacy module).
void EnsureProviders();

// The bytes of a text as they are (UTF-8 stays UTF-8), and back.
inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string ToString(ByteView bytes) { return {bytes.begin(), bytes.end()}; }

// Lower-case hexadecimal, two digits per byte, no separators.
std::string ToHex(ByteView bytes);

// ---------------------------------------------------------------- digests
Bytes Md5(ByteView data);
Bytes Sha1(ByteView data);
Bytes Sha256(ByteView data);
// Digests of a text's UTF-8 bytes as lower-case hex (32 and 64 characters).
std::string Md5Hex(std::string_view text);
std::string Sha256Hex(std::string_view text);

// ---------------------------------------------------------------- message authentication
// HMAC-SHA256 (RFC 2104) of data under key: 32 bytes.
Bytes HmacSha256(ByteView key, ByteView data);
// Whether two texts are equal, taking as long whatever they hold (for
// comparing a signature a caller sent with the one expected).
bool EqualInConstantTime(std::string_view a, std::string_view b);

// ---------------------------------------------------------------- key derivation
// PBKDF2 with HMAC-SHA1 (RFC 2898). iterations must be at least 1.
Bytes Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t length);

// ---------------------------------------------------------------- Base64
// Standard alphabet, "=" padding, no line breaks.
std::string Base64Encode(ByteView data);
// The same text written at `out`, which holds Base64EncodedSize(data.size()) characters.
std::size_t Base64EncodedSize(std::size_t bytes);
void Base64EncodeInto(ByteView data, char* out);
// Decodes as the platform's decoder does: spaces, tabs, CR and LF are skipped;
// anything else outside the alphabet, a length that is not a multiple of 4, or
// "=" anywhere but the last one or two places fails. Bits left over in the last
// character are ignored. Returns nullopt on failure and never throws.
std::optional<Bytes> TryBase64Decode(std::string_view text);
// Whether TryBase64Decode would decode text, found without decoding it: for a
// server that keeps a client's Base64 as it came.
bool IsBase64(std::string_view text);
// The same, throwing FormatException with the platform's message on failure.
Bytes Base64Decode(std::string_view text);

// ---------------------------------------------------------------- GUID
// A random (version 4, RFC 4122 variant) GUID in the platform's default text
// form: 32 lower-case hex digits in groups 8-4-4-4-12. nextByte supplies the
// randomness (pass the engine's seeded source), so runs repeat under a seed.
std::string NewGuid(const std::function<std::uint8_t()>& nextByte);

// ---------------------------------------------------------------- symmetric ciphers
// Numeric values are the platform's, so stored or configured numbers map.
enum class CipherMode { CBC = 1, ECB = 2, OFB = 3, CFB = 4, CTS = 5 };
enum class PaddingMode { None = 1, PKCS7 = 2, Zeros = 3, ANSIX923 = 4, ISO10126 = 5 };

// One range of legal sizes in bits: MinSize, MinSize + SkipSize, ... MaxSize
// (SkipSize 0: MinSize only, or MaxSize when it differs).
struct KeySizes {
  int MinSize;
  int MaxSize;
  int SkipSize;
};

enum class SymmetricAlgorithmKind { DES, Aes, Rijndael };

// A cipher object shaped like the platform's SymmetricAlgorithm: set Mode,
// Padding, BlockSize, FeedbackSize, Key and IV, then transform whole buffers
// (the same bytes a crypto stream written and closed would produce).
//
// How the platform's behaviour maps:
// - Defaults: CBC, PKCS7; a 64-bit block for DES, 128-bit for AES and
//   Rijndael; FeedbackSize 8 (CFB8) for all.
// - Key and IV are never made up: the platform invents random ones when none
//   is set, which no caller relies on; here transforming without a key (or
//   without an IV in CBC or CFB) throws.
// - set_Key and set_IV check the size at once; DES also refuses its weak and
//   semi-weak keys. set_BlockSize drops the IV, as the platform does.
// - CTS is refused by set_Mode, OFB when transforming: the platform's DES, AES
//   and Rijndael implementations support neither.
// - CFB takes any whole-byte feedback size up to the block size (segment
//   size of NIST SP 800-38A). Padding then completes the last segment, not the
//   last block: CFB8 with PKCS7 adds exactly one byte 0x01 to any input.
// - Zeros adds nothing to aligned input and is not removed on decryption;
//   PKCS7, ANSIX923 and ISO10126 always add from one byte up to a whole unit
//   and are checked and removed on decryption ("Padding is invalid and cannot
//   be removed."), so an empty cipher text is refused with them. ISO10126
//   filler comes from OpenSSL's random generator.
class SymmetricAlgorithm {
 public:
  explicit SymmetricAlgorithm(SymmetricAlgorithmKind kind);

  static SymmetricAlgorithm CreateDes() { return SymmetricAlgorithm(SymmetricAlgorithmKind::DES); }
  static SymmetricAlgorithm CreateAes() { return SymmetricAlgorithm(SymmetricAlgorithmKind::Aes); }
  static SymmetricAlgorithm CreateRijndael() { return SymmetricAlgorithm(SymmetricAlgorithmKind::Rijndael); }
  // By the names the game hands the platform's factories, ignoring case:
  // "AES", "AesManaged", "AesCryptoServiceProvider", "Rijndael",
  // "RijndaelManaged", "DES", "DESCryptoServiceProvider" (also with the
  // "System.Security.Cryptography." prefix). nullopt when unknown,
  // as the platform's factory answers null.
  static std::optional<SymmetricAlgorithm> Create(std::string_view name);

  SymmetricAlgorithmKind kind() const { return kind_; }

  CipherMode Mode() const { return mode_; }
  void set_Mode(CipherMode mode);
  PaddingMode Padding() const { return padding_; }
  void set_Padding(PaddingMode padding);
  // In bits.
  int BlockSize() const { return blockSize_; }
  void set_BlockSize(int bits);
  // In bits; matters only for CFB.
  int FeedbackSize() const { return feedbackSize_; }
  void set_FeedbackSize(int bits);
  // In bits: 8 * Key().size(), or the algorithm's default before a key is set.
  int KeySize() const;
  const Bytes& Key() const { return key_; }
  void set_Key(ByteView key);
  const Bytes& IV() const { return iv_; }
  void set_IV(ByteView iv);

  const std::vector<KeySizes>& LegalKeySizes() const;
  const std::vector<KeySizes>& LegalBlockSizes() const;
  bool ValidKeySize(int bits) const;

  // Whole-buffer transforms with the current settings.
  Bytes Encrypt(ByteView plain) const;
  Bytes Decrypt(ByteView cipher) const;

 private:
  SymmetricAlgorithmKind kind_;
  CipherMode mode_ = CipherMode::CBC;
  PaddingMode padding_ = PaddingMode::PKCS7;
  int blockSize_;
  int feedbackSize_ = 8;
  Bytes key_;
  Bytes iv_;
};

}  // namespace engine::crypto
