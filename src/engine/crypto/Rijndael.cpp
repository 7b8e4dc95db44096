/*
 * Runs the cipher byte by byte over a state of 4 rows and nb_ columns, stored column after column.
 * The lookup tables are built at compile time, and the constructor expands the key into rounds_ +
 * 1 round keys. Both block functions only read those, so one object can process blocks in any
 * order. Encryption goes through the round keys from first to last; decryption goes from last to
 * first with the inverse steps.
 */
#include "engine/crypto/Rijndael.h"

#include <algorithm>
#include <cstring>

#include "engine/crypto/Crypto.h"

namespace engine::crypto {
namespace {

// Multiplication by x in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t XTime(std::uint8_t a) {
  // When bit 7 is set, the shift pushes it out of the byte and 0x1b folds it back in: 0x57 gives
  // 0xae, 0x80 gives 0x1b.
  return static_cast<std::uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1b : 0x00));
}

// Shift-and-add: a doubles for each bit of b and is XORed in where the bit is set, so Mul(a, 3) is
// a ^ XTime(a).
constexpr std::uint8_t Mul(std::uint8_t a, std::uint8_t b) {
  std::uint8_t product = 0;
  while (b != 0) {
    if (b & 1) product ^= a;
    a = XTime(a);
    b >>= 1;
  }
  return product;
}

constexpr std::uint8_t RotateLeft(std::uint8_t b, int n) {
  // The right shift brings back the bits that the cast cuts off: 0x81 rotated by 1 gives 0x03.
  return static_cast<std::uint8_t>((b << n) | (b >> (8 - n)));
}

struct Tables {
  std::array<std::uint8_t, 256> sbox{};
  std::array<std::uint8_t, 256> inverse{};
};

// The S-box straight from its definition: multiplicative inverse in GF(2^8)
// (0 maps to 0) followed by the affine map with constant 0x63. The inverses
// come from powers of the generator 3 (a^-1 = 3^(255 - log a)), a few hundred
// steps where trying every product is more than clang evaluates at compile time.
constexpr Tables MakeTables() {
  std::array<std::uint8_t, 255> power{};
  std::array<int, 256> log{};
  std::uint8_t x = 1;
  for (int i = 0; i < 255; ++i) {
    power[static_cast<std::size_t>(i)] = x;
    log[x] = i;
    // Multiplies x by the generator 3, so the 255 steps visit each nonzero byte once: 1, 3, 5, 15
    // and so on.
    x = static_cast<std::uint8_t>(x ^ XTime(x));
  }
  Tables t;
  for (int a = 0; a < 256; ++a) {
    // The % 255 is there for a = 1, whose log is 0: index 255 would be one past the end of power.
    const std::uint8_t inv =
        a == 0 ? 0 : power[static_cast<std::size_t>((255 - log[static_cast<std::size_t>(a)]) % 255)];
    const std::uint8_t s = static_cast<std::uint8_t>(inv ^ RotateLeft(inv, 1) ^ RotateLeft(inv, 2) ^
                                                     RotateLeft(inv, 3) ^ RotateLeft(inv, 4) ^ 0x63);
    t.sbox[static_cast<std::size_t>(a)] = s;
    // The S-box is a permutation, so each entry of the inverse is set exactly once.
    t.inverse[s] = static_cast<std::uint8_t>(a);
  }
  return t;
}

constexpr Tables kTables = MakeTables();
static_assert(kTables.sbox[0x00] == 0x63 && kTables.sbox[0x53] == 0xed, "S-box construction");

// Row r moves left by kShift[nb][r] columns. The 256-bit block shifts rows 2
// and 3 further than the smaller blocks; that is the one place the block size
// changes the round itself.
int ShiftFor(std::size_t nb, int row) {
  static constexpr int kSmall[4] = {0, 1, 2, 3};
  static constexpr int kLarge[4] = {0, 1, 3, 4};
  return nb == 8 ? kLarge[row] : kSmall[row];
}

// XOR undoes itself, so encryption and decryption share this step.
void AddRoundKey(std::uint8_t* state, const std::uint8_t* key, std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; ++i) state[i] ^= key[i];
}

void SubBytes(std::uint8_t* state, std::size_t bytes, const std::array<std::uint8_t, 256>& box) {
  for (std::size_t i = 0; i < bytes; ++i) state[i] = box[state[i]];
}

// Row 0 stays in place. The other rows are copied out first, because writing in place would
// overwrite bytes still to be read.
void ShiftRows(std::uint8_t* state, std::size_t nb, bool inverse) {
  std::uint8_t row[8];
  for (int r = 1; r < 4; ++r) {
    const std::size_t shift = static_cast<std::size_t>(ShiftFor(nb, r));
    for (std::size_t c = 0; c < nb; ++c) row[c] = state[r + 4 * c];
    for (std::size_t c = 0; c < nb; ++c) {
      // With 4 columns and shift 1, column 3 is filled from column 0, and the inverse fills column
      // 0 from column 3. Adding nb first keeps the unsigned index from wrapping below zero.
      const std::size_t from = inverse ? (c + nb - shift) % nb : (c + shift) % nb;
      state[r + 4 * c] = row[from];
    }
  }
}

void MixColumns(std::uint8_t* state, std::size_t nb) {
  for (std::size_t c = 0; c < nb; ++c) {
    std::uint8_t* col = state + 4 * c;
    // All four bytes are read before any is written, since each output depends on the whole
    // column.
    const std::uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
    col[0] = static_cast<std::uint8_t>(Mul(a0, 2) ^ Mul(a1, 3) ^ a2 ^ a3);
    col[1] = static_cast<std::uint8_t>(a0 ^ Mul(a1, 2) ^ Mul(a2, 3) ^ a3);
    col[2] = static_cast<std::uint8_t>(a0 ^ a1 ^ Mul(a2, 2) ^ Mul(a3, 3));
    col[3] = static_cast<std::uint8_t>(Mul(a0, 3) ^ a1 ^ a2 ^ Mul(a3, 2));
  }
}

// These factors are the inverse of the MixColumns matrix: 14*2 ^ 11*1 ^ 13*1 ^ 9*3 is 1 in the
// field.
void InvMixColumns(std::uint8_t* state, std::size_t nb) {
  for (std::size_t c = 0; c < nb; ++c) {
    std::uint8_t* col = state + 4 * c;
    const std::uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
    col[0] = static_cast<std::uint8_t>(Mul(a0, 14) ^ Mul(a1, 11) ^ Mul(a2, 13) ^ Mul(a3, 9));
    col[1] = static_cast<std::uint8_t>(Mul(a0, 9) ^ Mul(a1, 14) ^ Mul(a2, 11) ^ Mul(a3, 13));
    col[2] = static_cast<std::uint8_t>(Mul(a0, 13) ^ Mul(a1, 9) ^ Mul(a2, 14) ^ Mul(a3, 11));
    col[3] = static_cast<std::uint8_t>(Mul(a0, 11) ^ Mul(a1, 13) ^ Mul(a2, 9) ^ Mul(a3, 14));
  }
}

bool IsRijndaelSize(std::size_t bytes) { return bytes == 16 || bytes == 24 || bytes == 32; }

}  // namespace

Rijndael::Rijndael(std::span<const std::uint8_t> key, std::size_t blockBytes) {
  if (!IsRijndaelSize(key.size()))
    throw CryptographicException("Specified key is not a valid size for this algorithm.");
  if (!IsRijndaelSize(blockBytes))
    throw CryptographicException("Specified block size is not valid for this algorithm.");
  nb_ = blockBytes / 4;
  const std::size_t nk = key.size() / 4;
  // The larger of key and block decides: a 16-byte key with a 32-byte block gives 8 + 6 = 14
  // rounds.
  rounds_ = static_cast<int>(std::max(nb_, nk)) + 6;

  // Key expansion over 4-byte words; the flat byte array is exactly the round
  // keys in state order.
  const std::size_t words = nb_ * static_cast<std::size_t>(rounds_ + 1);
  roundKeys_.assign(words * 4, 0);
  // The key itself forms the first nk words. If it is longer than a block, its tail starts the
  // second round key.
  std::memcpy(roundKeys_.data(), key.data(), key.size());
  std::uint8_t rcon = 1;
  for (std::size_t i = nk; i < words; ++i) {
    std::uint8_t temp[4];
    std::memcpy(temp, &roundKeys_[4 * (i - 1)], 4);
    if (i % nk == 0) {
      // Saved because temp[0] is overwritten before the rotation needs it for temp[3].
      const std::uint8_t first = temp[0];
      temp[0] = static_cast<std::uint8_t>(kTables.sbox[temp[1]] ^ rcon);
      temp[1] = kTables.sbox[temp[2]];
      temp[2] = kTables.sbox[temp[3]];
      temp[3] = kTables.sbox[first];
      // Doubling in the field keeps the constant nonzero past eight steps: 0x80 is followed by
      // 0x1b.
      rcon = XTime(rcon);
    } else if (nk > 6 && i % nk == 4) {
      // Only 32-byte keys get here, halfway through each group of eight words.
      for (auto& b : temp) b = kTables.sbox[b];
    }
    for (std::size_t b = 0; b < 4; ++b) roundKeys_[4 * i + b] = roundKeys_[4 * (i - nk) + b] ^ temp[b];
  }
}

void Rijndael::EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
  const std::size_t bytes = blockBytes();
  // Room for the largest block. Working on a copy is what lets in and out be the same buffer.
  std::uint8_t state[32];
  std::memcpy(state, in, bytes);
  AddRoundKey(state, roundKeys_.data(), bytes);
  for (int round = 1; round < rounds_; ++round) {
    SubBytes(state, bytes, kTables.sbox);
    ShiftRows(state, nb_, false);
    MixColumns(state, nb_);
    AddRoundKey(state, &roundKeys_[static_cast<std::size_t>(round) * bytes], bytes);
  }
  // The last round has no MixColumns, so DecryptBlock starts without InvMixColumns.
  SubBytes(state, bytes, kTables.sbox);
  ShiftRows(state, nb_, false);
  AddRoundKey(state, &roundKeys_[static_cast<std::size_t>(rounds_) * bytes], bytes);
  std::memcpy(out, state, bytes);
}

void Rijndael::DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
  const std::size_t bytes = blockBytes();
  std::uint8_t state[32];
  std::memcpy(state, in, bytes);
  AddRoundKey(state, &roundKeys_[static_cast<std::size_t>(rounds_) * bytes], bytes);
  for (int round = rounds_ - 1; round >= 1; --round) {
    ShiftRows(state, nb_, true);
    SubBytes(state, bytes, kTables.inverse);
    // The key must come off before InvMixColumns, because the round keys are stored as expanded,
    // without that transform applied to them.
    AddRoundKey(state, &roundKeys_[static_cast<std::size_t>(round) * bytes], bytes);
    InvMixColumns(state, nb_);
  }
  ShiftRows(state, nb_, true);
  SubBytes(state, bytes, kTables.inverse);
  AddRoundKey(state, roundKeys_.data(), bytes);
  std::memcpy(out, state, bytes);
}

}  // namespace engine::crypto
