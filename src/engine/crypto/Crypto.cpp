#include "engine/crypto/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/des.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/provider.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstring>
#include <memory>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/crypto/Rijndael.h"

namespace engine::crypto {
namespace {

// The platform's wording, kept so logged failures read the same.
constexpr const char* kBadKeySize = "Specified key is not a valid size for this algorithm.";
constexpr const char* kBadIvSize =
    "Specified initialization vector (IV) does not match the block size for this algorithm.";
constexpr const char* kBadBlockSize = "Specified block size is not valid for this algorithm.";
constexpr const char* kBadFeedbackSize = "Specified feedback size is not valid for this algorithm.";
constexpr const char* kBadMode = "Specified cipher mode is not valid for this algorithm.";
constexpr const char* kBadPaddingMode = "Specified padding mode is not valid for this algorithm.";
constexpr const char* kOfbNotSupported = "Output feedback mode (OFB) is not supported by this implementation.";
constexpr const char* kIncompleteBlock = "The input data is not a complete block.";
constexpr const char* kBadDataLength = "Length of the data to decrypt is invalid.";
constexpr const char* kBadPadding = "Padding is invalid and cannot be removed.";
constexpr const char* kBase64BadLength = "Invalid length for a Base-64 char array or string.";
constexpr const char* kBase64BadCharacter =
    "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
    "characters, or an illegal character among the padding characters.";

std::string OpenSslError() {
  std::string text;
  while (unsigned long code = ERR_get_error()) {
    char buffer[256];
    ERR_error_string_n(code, buffer, sizeof buffer);
    if (!text.empty()) text += "; ";
    text += buffer;
  }
  return text.empty() ? "no detail from OpenSSL" : text;
}

// ---------------------------------------------------------------- providers

struct ProviderState {
  OSSL_PROVIDER* defaultProvider = nullptr;
  std::string error;
};

// Loaded once per process and never unloaded: a provider that went away under
// a running cipher would be far worse than the few kilobytes it holds. DES
// needs none (see DesBlockCipher), so the legacy provider, a module of its
// own that the start would map and initialise, is not loaded.
const ProviderState& Providers() {
  static const ProviderState state = [] {
    ProviderState s;
    s.defaultProvider = OSSL_PROVIDER_load(nullptr, "default");
    if (s.defaultProvider == nullptr) s.error = "OpenSSL default provider could not be loaded: " + OpenSslError();
    return s;
  }();
  return state;
}

// ---------------------------------------------------------------- block functions

class BlockCipher {
 public:
  virtual ~BlockCipher() = default;
  virtual void EncryptBlock(const std::uint8_t* in, std::uint8_t* out) = 0;
  virtual void DecryptBlock(const std::uint8_t* in, std::uint8_t* out) = 0;

  // ECB and CBC over a whole buffer of complete blocks, in place. The plain
  // loops serve our own Rijndael; OpenSSL's ciphers take the buffer in one
  // call, which is most of what a downloaded file costs to decipher.
  virtual void Ecb(bool encrypt, std::uint8_t* data, std::size_t bytes, std::size_t block) {
    for (std::size_t offset = 0; offset < bytes; offset += block) {
      if (encrypt) {
        EncryptBlock(data + offset, data + offset);
      } else {
        DecryptBlock(data + offset, data + offset);
      }
    }
  }

  virtual void Cbc(bool encrypt, const std::uint8_t* iv, std::uint8_t* data, std::size_t bytes, std::size_t block) {
    if (encrypt) {
      const std::uint8_t* previous = iv;
      for (std::size_t offset = 0; offset < bytes; offset += block) {
        for (std::size_t i = 0; i < block; ++i) data[offset + i] ^= previous[i];
        EncryptBlock(data + offset, data + offset);
        previous = data + offset;
      }
      return;
    }
    Bytes previous(iv, iv + block);
    Bytes current(block);
    for (std::size_t offset = 0; offset < bytes; offset += block) {
      std::memcpy(current.data(), data + offset, block);
      DecryptBlock(data + offset, data + offset);
      for (std::size_t i = 0; i < block; ++i) data[offset + i] ^= previous[i];
      previous.swap(current);
    }
  }
};

struct EvpCipherFree {
  void operator()(EVP_CIPHER* c) const { EVP_CIPHER_free(c); }
};
struct EvpContextFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// OpenSSL's AES with padding off: padding is ours, so every padding
// works the same over OpenSSL's ciphers and over our own Rijndael. ECB and
// CBC run as OpenSSL's own modes over the whole buffer; the single-block
// function (ECB of one block) serves CFB, whose shift register is ours.
class EvpBlockCipher final : public BlockCipher {
 public:
  // `family` names the cipher without its mode, e.g. "AES-128".
  EvpBlockCipher(std::string family, const Bytes& key, std::size_t blockBytes)
      : family_(std::move(family)), key_(key), blockBytes_(blockBytes) {}

  void EncryptBlock(const std::uint8_t* in, std::uint8_t* out) override { RunBlock(encrypt_, 1, in, out); }
  void DecryptBlock(const std::uint8_t* in, std::uint8_t* out) override { RunBlock(decrypt_, 0, in, out); }

  void Ecb(bool encrypt, std::uint8_t* data, std::size_t bytes, std::size_t /*block*/) override {
    RunBuffer(Fetch(ecb_, "ECB"), nullptr, encrypt, data, bytes);
  }

  void Cbc(bool encrypt, const std::uint8_t* iv, std::uint8_t* data, std::size_t bytes,
           std::size_t /*block*/) override {
    RunBuffer(Fetch(cbc_, "CBC"), iv, encrypt, data, bytes);
  }

 private:
  const EVP_CIPHER* Fetch(std::unique_ptr<EVP_CIPHER, EvpCipherFree>& slot, const char* mode) {
    if (!slot) {
      const std::string name = family_ + "-" + mode;
      slot.reset(EVP_CIPHER_fetch(nullptr, name.c_str(), nullptr));
      if (!slot) throw CryptographicException("OpenSSL has no cipher " + name + ": " + OpenSslError());
    }
    return slot.get();
  }

  static void Begin(EVP_CIPHER_CTX* ctx, const EVP_CIPHER* cipher, const std::uint8_t* key, const std::uint8_t* iv,
                    int direction) {
    if (EVP_CipherInit_ex2(ctx, cipher, key, iv, direction, nullptr) != 1 || EVP_CIPHER_CTX_set_padding(ctx, 0) != 1) {
      throw CryptographicException("OpenSSL cipher set-up failed: " + OpenSslError());
    }
  }

  // The buffer goes through in chunks an `int` length can carry.
  void RunBuffer(const EVP_CIPHER* cipher, const std::uint8_t* iv, bool encrypt, std::uint8_t* data,
                 std::size_t bytes) {
    if (bytes == 0) return;
    std::unique_ptr<EVP_CIPHER_CTX, EvpContextFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw CryptographicException("OpenSSL cipher set-up failed: " + OpenSslError());
    Begin(ctx.get(), cipher, key_.data(), iv, encrypt ? 1 : 0);
    constexpr std::size_t kChunk = std::size_t{1} << 30;
    for (std::size_t offset = 0; offset < bytes; offset += kChunk) {
      const int length = static_cast<int>(std::min(kChunk, bytes - offset));
      int written = 0;
      if (EVP_CipherUpdate(ctx.get(), data + offset, &written, data + offset, length) != 1 || written != length) {
        throw CryptographicException("OpenSSL transform failed: " + OpenSslError());
      }
    }
  }

  void RunBlock(std::unique_ptr<EVP_CIPHER_CTX, EvpContextFree>& ctx, int direction, const std::uint8_t* in,
                std::uint8_t* out) {
    if (!ctx) {
      const EVP_CIPHER* cipher = Fetch(ecb_, "ECB");
      ctx.reset(EVP_CIPHER_CTX_new());
      if (!ctx) throw CryptographicException("OpenSSL cipher set-up failed: " + OpenSslError());
      try {
        Begin(ctx.get(), cipher, key_.data(), nullptr, direction);
      } catch (...) {
        ctx.reset();
        throw;
      }
    }
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out, &written, in, static_cast<int>(blockBytes_)) != 1 ||
        written != static_cast<int>(blockBytes_)) {
      throw CryptographicException("OpenSSL block transform failed: " + OpenSslError());
    }
  }

  std::string family_;
  Bytes key_;
  std::size_t blockBytes_;
  std::unique_ptr<EVP_CIPHER, EvpCipherFree> ecb_;
  std::unique_ptr<EVP_CIPHER, EvpCipherFree> cbc_;
  std::unique_ptr<EVP_CIPHER_CTX, EvpContextFree> encrypt_;
  std::unique_ptr<EVP_CIPHER_CTX, EvpContextFree> decrypt_;
};

// DES through libcrypto's own DES functions. OpenSSL 3 keeps DES behind its
// legacy provider for the EVP calls, and its first fetch of any cipher builds
// every cipher of every provider loaded: 6.8 M instructions for the start's
// one round trip, and the legacy module mapped besides. These functions are
// the ones the legacy provider runs (the key taken unchecked, as it takes it),
// so what they encipher is what it did; OpenSSL marks them deprecated, which
// says to prefer the EVP calls for new ciphers, not that they change.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
class DesBlockCipher final : public BlockCipher {
 public:
  explicit DesBlockCipher(const Bytes& key) {
    DES_cblock block;
    if (key.size() != sizeof block) throw CryptographicException(kBadKeySize);
    std::memcpy(block, key.data(), sizeof block);
    DES_set_key_unchecked(&block, &schedule_);
    OPENSSL_cleanse(block, sizeof block);
  }
  ~DesBlockCipher() override { OPENSSL_cleanse(&schedule_, sizeof schedule_); }

  void EncryptBlock(const std::uint8_t* in, std::uint8_t* out) override { Block(in, out, DES_ENCRYPT); }
  void DecryptBlock(const std::uint8_t* in, std::uint8_t* out) override { Block(in, out, DES_DECRYPT); }

  void Cbc(bool encrypt, const std::uint8_t* iv, std::uint8_t* data, std::size_t bytes,
           std::size_t /*block*/) override {
    DES_cblock chain;
    std::memcpy(chain, iv, sizeof chain);
    // In chunks a `long` length carries on every platform.
    constexpr std::size_t kChunk = std::size_t{1} << 30;
    for (std::size_t offset = 0; offset < bytes; offset += kChunk) {
      const long length = static_cast<long>(std::min(kChunk, bytes - offset));
      DES_ncbc_encrypt(data + offset, data + offset, length, &schedule_, &chain, encrypt ? DES_ENCRYPT : DES_DECRYPT);
    }
  }

 private:
  void Block(const std::uint8_t* in, std::uint8_t* out, int direction) {
    DES_cblock from;
    DES_cblock to;
    std::memcpy(from, in, sizeof from);
    DES_ecb_encrypt(&from, &to, &schedule_, direction);
    std::memcpy(out, to, sizeof to);
  }

  DES_key_schedule schedule_;
};
#pragma GCC diagnostic pop

class RijndaelBlockCipher final : public BlockCipher {
 public:
  RijndaelBlockCipher(const Bytes& key, std::size_t blockBytes) : rijndael_(key, blockBytes) {}
  void EncryptBlock(const std::uint8_t* in, std::uint8_t* out) override { rijndael_.EncryptBlock(in, out); }
  void DecryptBlock(const std::uint8_t* in, std::uint8_t* out) override { rijndael_.DecryptBlock(in, out); }

 private:
  Rijndael rijndael_;
};

std::unique_ptr<BlockCipher> MakeBlockCipher(SymmetricAlgorithmKind kind, const Bytes& key, std::size_t blockBytes) {
  if (kind == SymmetricAlgorithmKind::DES) return std::make_unique<DesBlockCipher>(key);
  // A 128-bit block is AES whichever class asked for it; OpenSSL's is faster
  // and constant-time, ours only fills the block sizes OpenSSL lacks.
  if (blockBytes == 16) {
    static constexpr const char* kAesNames[] = {"AES-128", "AES-192", "AES-256"};
    return std::make_unique<EvpBlockCipher>(kAesNames[(key.size() - 16) / 8], key, blockBytes);
  }
  return std::make_unique<RijndaelBlockCipher>(key, blockBytes);
}

// ---------------------------------------------------------------- paddings

bool PadsAlways(PaddingMode padding) {
  return padding == PaddingMode::PKCS7 || padding == PaddingMode::ANSIX923 || padding == PaddingMode::ISO10126;
}

Bytes Pad(ByteView plain, std::size_t unit, PaddingMode padding) {
  Bytes data(plain.begin(), plain.end());
  const std::size_t partial = data.size() % unit;
  switch (padding) {
    case PaddingMode::None:
      if (partial != 0) throw CryptographicException(kIncompleteBlock);
      break;
    case PaddingMode::Zeros:
      if (partial != 0) data.resize(data.size() + unit - partial, 0);
      break;
    case PaddingMode::PKCS7:
    case PaddingMode::ANSIX923:
    case PaddingMode::ISO10126: {
      const std::size_t count = unit - partial;  // 1..unit: aligned input gains a whole unit
      const std::size_t start = data.size();
      data.resize(start + count, 0);
      if (padding == PaddingMode::PKCS7) {
        std::fill(data.begin() + static_cast<std::ptrdiff_t>(start), data.end(), static_cast<std::uint8_t>(count));
      } else if (padding == PaddingMode::ISO10126 && count > 1 &&
                 RAND_bytes(&data[start], static_cast<int>(count - 1)) != 1) {
        throw CryptographicException("OpenSSL random generator failed: " + OpenSslError());
      }
      data.back() = static_cast<std::uint8_t>(count);
      break;
    }
  }
  return data;
}

void Unpad(Bytes& data, std::size_t unit, PaddingMode padding) {
  if (!PadsAlways(padding)) return;  // None and Zeros leave the bytes as deciphered
  const std::size_t count = data.back();
  if (count == 0 || count > unit) throw CryptographicException(kBadPadding);
  const auto filler = data.end() - static_cast<std::ptrdiff_t>(count);
  const auto last = data.end() - 1;
  if (padding == PaddingMode::PKCS7 && !std::all_of(filler, last, [&](std::uint8_t b) { return b == count; })) {
    throw CryptographicException(kBadPadding);
  }
  if (padding == PaddingMode::ANSIX923 && !std::all_of(filler, last, [](std::uint8_t b) { return b == 0; })) {
    throw CryptographicException(kBadPadding);
  }
  data.resize(data.size() - count);
}

// ---------------------------------------------------------------- DES weak keys

// The 4 weak and 12 semi-weak DES keys. Parity bits (bit 0 of each byte) are
// ignored when comparing, as DES itself ignores them.
constexpr std::array<std::array<std::uint8_t, 8>, 4> kDesWeakKeys = {{
    {0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01},
    {0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE},
    {0xE0, 0xE0, 0xE0, 0xE0, 0xF1, 0xF1, 0xF1, 0xF1},
    {0x1F, 0x1F, 0x1F, 0x1F, 0x0E, 0x0E, 0x0E, 0x0E},
}};
constexpr std::array<std::array<std::uint8_t, 8>, 12> kDesSemiWeakKeys = {{
    {0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE},
    {0xFE, 0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE, 0x01},
    {0x1F, 0xE0, 0x1F, 0xE0, 0x0E, 0xF1, 0x0E, 0xF1},
    {0xE0, 0x1F, 0xE0, 0x1F, 0xF1, 0x0E, 0xF1, 0x0E},
    {0x01, 0xE0, 0x01, 0xE0, 0x01, 0xF1, 0x01, 0xF1},
    {0xE0, 0x01, 0xE0, 0x01, 0xF1, 0x01, 0xF1, 0x01},
    {0x1F, 0xFE, 0x1F, 0xFE, 0x0E, 0xFE, 0x0E, 0xFE},
    {0xFE, 0x1F, 0xFE, 0x1F, 0xFE, 0x0E, 0xFE, 0x0E},
    {0x01, 0x1F, 0x01, 0x1F, 0x01, 0x0E, 0x01, 0x0E},
    {0x1F, 0x01, 0x1F, 0x01, 0x0E, 0x01, 0x0E, 0x01},
    {0xE0, 0xFE, 0xE0, 0xFE, 0xF1, 0xFE, 0xF1, 0xFE},
    {0xFE, 0xE0, 0xFE, 0xE0, 0xFE, 0xF1, 0xFE, 0xF1},
}};

template <std::size_t N>
bool MatchesDesKey(ByteView key, const std::array<std::array<std::uint8_t, 8>, N>& list) {
  return std::any_of(list.begin(), list.end(), [&](const std::array<std::uint8_t, 8>& candidate) {
    for (std::size_t i = 0; i < 8; ++i) {
      if ((key[i] & 0xFE) != (candidate[i] & 0xFE)) return false;
    }
    return true;
  });
}

// ---------------------------------------------------------------- legal sizes

const std::vector<KeySizes>& KeySizesOf(SymmetricAlgorithmKind kind) {
  static const std::vector<KeySizes> kDes = {{64, 64, 0}};
  static const std::vector<KeySizes> kAesFamily = {{128, 256, 64}};
  return kind == SymmetricAlgorithmKind::DES ? kDes : kAesFamily;
}

const std::vector<KeySizes>& BlockSizesOf(SymmetricAlgorithmKind kind) {
  static const std::vector<KeySizes> kDes = {{64, 64, 0}};
  static const std::vector<KeySizes> kAes = {{128, 128, 0}};
  static const std::vector<KeySizes> kRijndael = {{128, 256, 64}};
  switch (kind) {
    case SymmetricAlgorithmKind::DES:
      return kDes;
    case SymmetricAlgorithmKind::Aes:
      return kAes;
    case SymmetricAlgorithmKind::Rijndael:
      break;
  }
  return kRijndael;
}

bool InSizes(int bits, const std::vector<KeySizes>& sizes) {
  for (const KeySizes& range : sizes) {
    if (range.SkipSize == 0) {
      if (bits == range.MinSize || bits == range.MaxSize) return true;
    } else if (bits >= range.MinSize && bits <= range.MaxSize && (bits - range.MinSize) % range.SkipSize == 0) {
      return true;
    }
  }
  return false;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// ---------------------------------------------------------------- Base64

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

enum class Base64Error { None, Length, Character };

// What each character is to the decoder: its six bits, or one of the marks.
constexpr std::int8_t kBase64Invalid = -1;
constexpr std::int8_t kBase64Space = -2;
constexpr std::int8_t kBase64Pad = -3;

constexpr std::array<std::int8_t, 256> MakeBase64Values() {
  std::array<std::int8_t, 256> values{};
  for (auto& v : values) v = kBase64Invalid;
  for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<std::int8_t>(i);
  for (char c : {' ', '\t', '\r', '\n'}) values[static_cast<unsigned char>(c)] = kBase64Space;
  values['='] = kBase64Pad;
  return values;
}
constexpr std::array<std::int8_t, 256> kBase64Values = MakeBase64Values();

// One pass, no copy of the text: white space anywhere is skipped, padding is
// only trailing (at most two), and the significant length is a multiple of
// four. A character fault wins over a length fault, as the platform reports.
// Bits left over in the last character are ignored, as the platform does.
Base64Error DecodeBase64(std::string_view text, Bytes& out) {
  out.resize(text.size() / 4 * 3 + 3);
  std::uint8_t* write = out.data();
  std::size_t significant = 0;
  std::size_t padding = 0;
  std::uint32_t accumulator = 0;
  int pending = 0;  // characters in the accumulator
  const char* read = text.data();
  const char* const end = read + text.size();
  while (read != end) {
    // Four data characters at a quartet's start go through at once; white
    // space, padding and faults take the character-wise path below.
    if (pending == 0 && end - read >= 4) {
      const std::int8_t a = kBase64Values[static_cast<unsigned char>(read[0])];
      const std::int8_t b = kBase64Values[static_cast<unsigned char>(read[1])];
      const std::int8_t c = kBase64Values[static_cast<unsigned char>(read[2])];
      const std::int8_t d = kBase64Values[static_cast<unsigned char>(read[3])];
      if ((a | b | c | d) >= 0 && padding == 0) {
        const std::uint32_t v = (static_cast<std::uint32_t>(a) << 18) | (static_cast<std::uint32_t>(b) << 12) |
                                (static_cast<std::uint32_t>(c) << 6) | static_cast<std::uint32_t>(d);
        write[0] = static_cast<std::uint8_t>(v >> 16);
        write[1] = static_cast<std::uint8_t>(v >> 8);
        write[2] = static_cast<std::uint8_t>(v);
        write += 3;
        read += 4;
        significant += 4;
        continue;
      }
    }
    const std::int8_t value = kBase64Values[static_cast<unsigned char>(*read++)];
    if (value >= 0) {
      if (padding != 0) return Base64Error::Character;  // data after padding
      accumulator = (accumulator << 6) | static_cast<std::uint32_t>(value);
      if (++pending == 4) {
        write[0] = static_cast<std::uint8_t>(accumulator >> 16);
        write[1] = static_cast<std::uint8_t>(accumulator >> 8);
        write[2] = static_cast<std::uint8_t>(accumulator);
        write += 3;
        accumulator = 0;
        pending = 0;
      }
      ++significant;
    } else if (value == kBase64Pad) {
      ++padding;
      ++significant;
    } else if (value == kBase64Invalid) {
      return Base64Error::Character;
    }
  }
  if (padding > 2) return Base64Error::Character;
  if (significant % 4 != 0) return Base64Error::Length;
  if (pending >= 2) {
    accumulator <<= 6 * (4 - pending);
    *write++ = static_cast<std::uint8_t>(accumulator >> 16);
    if (pending == 3) *write++ = static_cast<std::uint8_t>(accumulator >> 8);
  }
  out.resize(static_cast<std::size_t>(write - out.data()));
  return Base64Error::None;
}

}  // namespace

// ---------------------------------------------------------------- free functions

void EnsureProviders() {
  const ProviderState& state = Providers();
  if (!state.error.empty()) throw std::runtime_error(state.error);
}

std::string ToHex(ByteView bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    text.push_back(kDigits[b >> 4]);
    text.push_back(kDigits[b & 0x0F]);
  }
  return text;
}

// The plain digests through libcrypto's own digest functions, as DES: the
// EVP calls fetch the digest from a provider, and the process's first fetch
// loads and initialises the default provider and builds every digest it
// holds (3.5 M instructions for the one bundle hash the start checks). The
// functions are the ones the default provider runs; OpenSSL marks them
// deprecated in favour of the EVP calls, which keyed digests (HMAC, PBKDF2)
// still use.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
namespace {
template <typename Context, std::size_t kBytes>
Bytes Digest(int (*init)(Context*), int (*update)(Context*, const void*, size_t),
             int (*final)(unsigned char*, Context*), ByteView data) {
  Context context;
  Bytes out(kBytes);
  const bool done =
      init(&context) == 1 && update(&context, data.data(), data.size()) == 1 && final(out.data(), &context) == 1;
  OPENSSL_cleanse(&context, sizeof context);
  if (!done) throw CryptographicException("OpenSSL digest failed: " + OpenSslError());
  return out;
}
}  // namespace

Bytes Md5(ByteView data) { return Digest<MD5_CTX, MD5_DIGEST_LENGTH>(MD5_Init, MD5_Update, MD5_Final, data); }
Bytes Sha1(ByteView data) { return Digest<SHA_CTX, SHA_DIGEST_LENGTH>(SHA1_Init, SHA1_Update, SHA1_Final, data); }
Bytes Sha256(ByteView data) {
  return Digest<SHA256_CTX, SHA256_DIGEST_LENGTH>(SHA256_Init, SHA256_Update, SHA256_Final, data);
}
#pragma GCC diagnostic pop
std::string Md5Hex(std::string_view text) { return ToHex(Md5(AsBytes(text))); }
std::string Sha256Hex(std::string_view text) { return ToHex(Sha256(AsBytes(text))); }

Bytes HmacSha256(ByteView key, ByteView data) {
  EnsureProviders();
  Bytes out(32);
  std::size_t size = 0;
  static const unsigned char kNothing[1] = {0};
  if (EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key.empty() ? kNothing : key.data(), key.size(),
                data.empty() ? kNothing : data.data(), data.size(), out.data(), out.size(), &size) == nullptr ||
      size != out.size())
    throw CryptographicException("OpenSSL HMAC-SHA256 failed: " + OpenSslError());
  return out;
}

bool EqualInConstantTime(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

Bytes Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t length) {
  if (iterations < 1) throw CryptographicException("PBKDF2 needs at least one iteration.");
  Bytes out(length);
  if (length == 0) return out;
  static const char kEmpty[1] = {0};
  const char* pass = password.empty() ? kEmpty : reinterpret_cast<const char*>(password.data());
  static const unsigned char kNoSalt[1] = {0};
  const unsigned char* saltBytes = salt.empty() ? kNoSalt : salt.data();
  if (PKCS5_PBKDF2_HMAC(pass, static_cast<int>(password.size()), saltBytes, static_cast<int>(salt.size()), iterations,
                        EVP_sha1(), static_cast<int>(length), out.data()) != 1) {
    throw CryptographicException("OpenSSL PBKDF2 failed: " + OpenSslError());
  }
  return out;
}

// Each twelve bits as their two characters: one look-up per half of a group.
constexpr std::array<std::array<char, 2>, 4096> MakeBase64Pairs() {
  std::array<std::array<char, 2>, 4096> pairs{};
  for (int i = 0; i < 4096; ++i)
    pairs[static_cast<std::size_t>(i)] = {kBase64Alphabet[i >> 6], kBase64Alphabet[i & 63]};
  return pairs;
}
constexpr std::array<std::array<char, 2>, 4096> kBase64Pairs = MakeBase64Pairs();

std::size_t Base64EncodedSize(std::size_t bytes) { return (bytes + 2) / 3 * 4; }

std::string Base64Encode(ByteView data) {
  std::string text(Base64EncodedSize(data.size()), '\0');
  Base64EncodeInto(data, text.data());
  return text;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TRV_BASE64_WIDE 1
namespace {
// Twenty-four bytes a step into thirty-two characters on processors with
// 256-bit integer lanes: each 128-bit half takes twelve bytes, spreads every
// three into four bytes of six bits and turns those into the alphabet by
// the offset of their range (A-Z, a-z, 0-9, "+", "/"). Stops while fewer
// than 28 bytes of whole groups are left (the upper half reads 16 from the
// 13th); returns how far it came.
__attribute__((target("avx2"))) std::size_t Base64EncodeWide(const std::uint8_t* in, std::size_t bytes, char* out) {
  const __m256i spread = _mm256_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10,  //
                                          1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10);
  const __m256i highMask = _mm256_set1_epi32(0x0fc0fc00);
  const __m256i highShift = _mm256_set1_epi32(0x04000040);
  const __m256i lowMask = _mm256_set1_epi32(0x003f03f0);
  const __m256i lowShift = _mm256_set1_epi32(0x01000010);
  const __m256i fiftyOne = _mm256_set1_epi8(51);
  const __m256i twentySix = _mm256_set1_epi8(26);
  const __m256i thirteen = _mm256_set1_epi8(13);
  // The offset from a value to its character, by the range the value falls
  // in: 0 for 26-51, 1-12 for 52-63 (the value less 51), 13 for 0-25.
  const __m256i offsets = _mm256_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                                           '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0,
                                           'a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                                           '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
  std::size_t done = 0;
  for (; bytes - done >= 28; done += 24, out += 32) {
    const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + done));
    const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + done + 12));
    __m256i v = _mm256_inserti128_si256(_mm256_castsi128_si256(first), second, 1);
    v = _mm256_shuffle_epi8(v, spread);
    const __m256i high = _mm256_mulhi_epu16(_mm256_and_si256(v, highMask), highShift);
    const __m256i low = _mm256_mullo_epi16(_mm256_and_si256(v, lowMask), lowShift);
    const __m256i values = _mm256_or_si256(high, low);
    __m256i range = _mm256_subs_epu8(values, fiftyOne);
    range = _mm256_or_si256(range, _mm256_and_si256(_mm256_cmpgt_epi8(twentySix, values), thirteen));
    const __m256i text = _mm256_add_epi8(values, _mm256_shuffle_epi8(offsets, range));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), text);
  }
  return done;
}

bool HasWideLanes() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
}  // namespace
#endif

// Written into its place (a cloud save is a few hundred kilobytes), not
// appended a character at a time.
void Base64EncodeInto(ByteView data, char* out) {
  const std::uint8_t* in = data.data();
  const std::uint8_t* const whole = in + data.size() / 3 * 3;
#ifdef TRV_BASE64_WIDE
  if (whole - in >= 28 && HasWideLanes()) {
    const std::size_t done = Base64EncodeWide(in, static_cast<std::size_t>(whole - in), out);
    in += done;
    out += done / 3 * 4;
  }
#endif
  // Six bytes at a time while eight can be read: their four halves of a
  // group each one look-up, the eight characters one store.
  for (; whole - in >= 8; in += 6, out += 8) {
    std::uint64_t word;
    std::memcpy(&word, in, 8);
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    char eight[8];
    std::memcpy(eight, kBase64Pairs[(word >> 52) & 4095].data(), 2);
    std::memcpy(eight + 2, kBase64Pairs[(word >> 40) & 4095].data(), 2);
    std::memcpy(eight + 4, kBase64Pairs[(word >> 28) & 4095].data(), 2);
    std::memcpy(eight + 6, kBase64Pairs[(word >> 16) & 4095].data(), 2);
    std::memcpy(out, eight, 8);
  }
  for (; in != whole; in += 3, out += 4) {
    const std::uint32_t v = (std::uint32_t{in[0]} << 16) | (std::uint32_t{in[1]} << 8) | in[2];
    std::memcpy(out, kBase64Pairs[v >> 12].data(), 2);
    std::memcpy(out + 2, kBase64Pairs[v & 4095].data(), 2);
  }
  const std::size_t rest = data.size() % 3;
  if (rest > 0) {
    std::uint32_t v = std::uint32_t{in[0]} << 16;
    if (rest == 2) v |= std::uint32_t{in[1]} << 8;
    out[0] = kBase64Alphabet[(v >> 18) & 63];
    out[1] = kBase64Alphabet[(v >> 12) & 63];
    out[2] = rest == 2 ? kBase64Alphabet[(v >> 6) & 63] : '=';
    out[3] = '=';
  }
}

std::optional<Bytes> TryBase64Decode(std::string_view text) {
  Bytes out;
  if (DecodeBase64(text, out) != Base64Error::None) return std::nullopt;
  return out;
}

bool IsBase64(std::string_view text) {
  // 1: the alphabet, 2: a space the decoder skips, 0: anything else.
  static constexpr auto kKinds = [] {
    std::array<std::uint8_t, 256> kinds{};
    for (int c = 'A'; c <= 'Z'; ++c) kinds[c] = 1;
    for (int c = 'a'; c <= 'z'; ++c) kinds[c] = 1;
    for (int c = '0'; c <= '9'; ++c) kinds[c] = 1;
    kinds['+'] = kinds['/'] = 1;
    kinds[' '] = kinds['\t'] = kinds['\r'] = kinds['\n'] = 2;
    return kinds;
  }();
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t characters = 0;
  std::size_t padding = 0;
  for (std::size_t i = 0; i < n;) {
    // Eight of the alphabet at a time, the bulk of any Base64 text.
    while (padding == 0 && n - i >= 8 &&
           (kKinds[p[i]] & kKinds[p[i + 1]] & kKinds[p[i + 2]] & kKinds[p[i + 3]] & kKinds[p[i + 4]] &
            kKinds[p[i + 5]] & kKinds[p[i + 6]] & kKinds[p[i + 7]]) == 1) {
      i += 8;
      characters += 8;
    }
    if (i == n) break;
    const unsigned char c = p[i++];
    const std::uint8_t kind = kKinds[c];
    if (kind == 1 && padding == 0) {
      ++characters;
    } else if (c == '=') {
      ++padding;
    } else if (kind != 2) {
      return false;  // outside the alphabet, or a character after the padding
    }
  }
  return padding <= 2 && (characters + padding) % 4 == 0;
}

Bytes Base64Decode(std::string_view text) {
  Bytes out;
  switch (DecodeBase64(text, out)) {
    case Base64Error::None:
      return out;
    case Base64Error::Length:
      throw FormatException(kBase64BadLength);
    case Base64Error::Character:
      break;
  }
  throw FormatException(kBase64BadCharacter);
}

std::string NewGuid(const std::function<std::uint8_t()>& nextByte) {
  std::array<std::uint8_t, 16> bytes;
  for (auto& b : bytes) b = nextByte();
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  const std::string hex = ToHex(bytes);
  return hex.substr(0, 8) + '-' + hex.substr(8, 4) + '-' + hex.substr(12, 4) + '-' + hex.substr(16, 4) + '-' +
         hex.substr(20);
}

// ---------------------------------------------------------------- SymmetricAlgorithm

SymmetricAlgorithm::SymmetricAlgorithm(SymmetricAlgorithmKind kind)
    : kind_(kind), blockSize_(kind == SymmetricAlgorithmKind::DES ? 64 : 128) {}

std::optional<SymmetricAlgorithm> SymmetricAlgorithm::Create(std::string_view name) {
  constexpr std::string_view kPrefix = "System.Security.Cryptography.";
  if (name.size() > kPrefix.size() && EqualsIgnoreCase(name.substr(0, kPrefix.size()), kPrefix)) {
    name.remove_prefix(kPrefix.size());
  }
  for (std::string_view aes : {"AES", "AesManaged", "AesCryptoServiceProvider"}) {
    if (EqualsIgnoreCase(name, aes)) return CreateAes();
  }
  for (std::string_view rijndael : {"Rijndael", "RijndaelManaged"}) {
    if (EqualsIgnoreCase(name, rijndael)) return CreateRijndael();
  }
  if (EqualsIgnoreCase(name, "DES") || EqualsIgnoreCase(name, "DESCryptoServiceProvider")) return CreateDes();
  return std::nullopt;
}

void SymmetricAlgorithm::set_Mode(CipherMode mode) {
  // CTS is refused here and OFB only when transforming: that is where the
  // platform refuses each of them.
  if (mode != CipherMode::CBC && mode != CipherMode::ECB && mode != CipherMode::OFB && mode != CipherMode::CFB) {
    throw CryptographicException(kBadMode);
  }
  mode_ = mode;
}

void SymmetricAlgorithm::set_Padding(PaddingMode padding) {
  const int value = static_cast<int>(padding);
  if (value < static_cast<int>(PaddingMode::None) || value > static_cast<int>(PaddingMode::ISO10126)) {
    throw CryptographicException(kBadPaddingMode);
  }
  padding_ = padding;
}

void SymmetricAlgorithm::set_BlockSize(int bits) {
  if (!InSizes(bits, LegalBlockSizes())) throw CryptographicException(kBadBlockSize);
  blockSize_ = bits;
  iv_.clear();  // an IV of the old block size would no longer fit
}

void SymmetricAlgorithm::set_FeedbackSize(int bits) {
  if (bits <= 0 || bits > blockSize_ || bits % 8 != 0) throw CryptographicException(kBadFeedbackSize);
  feedbackSize_ = bits;
}

int SymmetricAlgorithm::KeySize() const {
  if (!key_.empty()) return static_cast<int>(key_.size() * 8);
  return kind_ == SymmetricAlgorithmKind::DES ? 64 : 256;
}

void SymmetricAlgorithm::set_Key(ByteView key) {
  if (key.size() > 64 || !ValidKeySize(static_cast<int>(key.size() * 8))) throw CryptographicException(kBadKeySize);
  if (kind_ == SymmetricAlgorithmKind::DES) {
    if (MatchesDesKey(key, kDesWeakKeys)) {
      throw CryptographicException("Specified key is a known weak key for 'DES' and cannot be used.");
    }
    if (MatchesDesKey(key, kDesSemiWeakKeys)) {
      throw CryptographicException("Specified key is a known semi-weak key for 'DES' and cannot be used.");
    }
  }
  key_.assign(key.begin(), key.end());
}

void SymmetricAlgorithm::set_IV(ByteView iv) {
  if (iv.size() * 8 != static_cast<std::size_t>(blockSize_)) throw CryptographicException(kBadIvSize);
  iv_.assign(iv.begin(), iv.end());
}

const std::vector<KeySizes>& SymmetricAlgorithm::LegalKeySizes() const { return KeySizesOf(kind_); }
const std::vector<KeySizes>& SymmetricAlgorithm::LegalBlockSizes() const { return BlockSizesOf(kind_); }
bool SymmetricAlgorithm::ValidKeySize(int bits) const { return InSizes(bits, LegalKeySizes()); }

namespace {

struct Plan {
  std::unique_ptr<BlockCipher> cipher;
  std::size_t block;  // cipher block in bytes
  std::size_t unit;   // what the mode consumes per step and padding completes
};

// Checks the settings the way the platform's transform factory does and
// builds the block function.
Plan MakePlan(SymmetricAlgorithmKind kind, CipherMode mode, int blockSize, int feedbackSize, const Bytes& key,
              const Bytes& iv) {
  if (mode == CipherMode::OFB) throw CryptographicException(kOfbNotSupported);
  if (mode != CipherMode::CBC && mode != CipherMode::ECB && mode != CipherMode::CFB) {
    throw CryptographicException(kBadMode);
  }
  if (key.empty()) throw CryptographicException("The key has not been set.");
  const std::size_t block = static_cast<std::size_t>(blockSize) / 8;
  if (mode != CipherMode::ECB && iv.size() != block) {
    throw CryptographicException(iv.empty() ? "The initialization vector (IV) has not been set." : kBadIvSize);
  }
  std::size_t unit = block;
  if (mode == CipherMode::CFB) {
    if (feedbackSize <= 0 || feedbackSize > blockSize || feedbackSize % 8 != 0) {
      throw CryptographicException(kBadFeedbackSize);
    }
    unit = static_cast<std::size_t>(feedbackSize) / 8;
  }
  return Plan{MakeBlockCipher(kind, key, block), block, unit};
}

// CFB over a shift register as wide as the block: each step enciphers the
// register, uses its first `unit` bytes as key stream, and shifts the cipher
// text in. Decryption differs only in which side is the cipher text.
void Cfb(BlockCipher& cipher, std::size_t block, std::size_t unit, const Bytes& iv, Bytes& data, bool encrypt) {
  Bytes reg = iv;
  Bytes stream(block);
  for (std::size_t offset = 0; offset < data.size(); offset += unit) {
    cipher.EncryptBlock(reg.data(), stream.data());
    std::uint8_t* segment = &data[offset];
    std::memmove(reg.data(), reg.data() + unit, block - unit);
    for (std::size_t i = 0; i < unit; ++i) {
      const std::uint8_t in = segment[i];
      segment[i] = static_cast<std::uint8_t>(in ^ stream[i]);
      reg[block - unit + i] = encrypt ? segment[i] : in;
    }
  }
}

}  // namespace

Bytes SymmetricAlgorithm::Encrypt(ByteView plain) const {
  Plan plan = MakePlan(kind_, mode_, blockSize_, feedbackSize_, key_, iv_);
  Bytes data = Pad(plain, plan.unit, padding_);
  switch (mode_) {
    case CipherMode::ECB:
      plan.cipher->Ecb(true, data.data(), data.size(), plan.block);
      break;
    case CipherMode::CBC:
      plan.cipher->Cbc(true, iv_.data(), data.data(), data.size(), plan.block);
      break;
    case CipherMode::CFB:
      Cfb(*plan.cipher, plan.block, plan.unit, iv_, data, true);
      break;
    default:
      throw CryptographicException(kBadMode);
  }
  return data;
}

Bytes SymmetricAlgorithm::Decrypt(ByteView cipherText) const {
  Plan plan = MakePlan(kind_, mode_, blockSize_, feedbackSize_, key_, iv_);
  if (cipherText.size() % plan.unit != 0 || (cipherText.empty() && PadsAlways(padding_))) {
    throw CryptographicException(kBadDataLength);
  }
  Bytes data(cipherText.begin(), cipherText.end());
  switch (mode_) {
    case CipherMode::ECB:
      plan.cipher->Ecb(false, data.data(), data.size(), plan.block);
      break;
    case CipherMode::CBC:
      plan.cipher->Cbc(false, iv_.data(), data.data(), data.size(), plan.block);
      break;
    case CipherMode::CFB:
      Cfb(*plan.cipher, plan.block, plan.unit, iv_, data, false);
      break;
    default:
      throw CryptographicException(kBadMode);
  }
  if (!data.empty()) Unpad(data, plan.unit, padding_);
  return data;
}

}  // namespace engine::crypto
