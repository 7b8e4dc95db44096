// What a downloaded data file costs the game once its bytes are in: the
// Base64 text decoded and the AES-CBC cipher text deciphered, as the content
// server's files arrive. A 300 KB text, about the size of the larger sheets.
//
// Instructions per file, by callgrind (see docs/PERFORMANCE.md):
//   valgrind --tool=callgrind --toggle-collect='bench::DecipherOnce*'
//     build/release/bench/tarvello_bench --benchmark_filter=BM_DownloadedFileDecipher
// (one command line)// and the total divided by the 10 iterations.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/crypto/Crypto.h"

namespace bench {
namespace {

using engine::crypto::Bytes;
using engine::crypto::SymmetricAlgorithm;

SymmetricAlgorithm FileCipher() {
  SymmetricAlgorithm aes = SymmetricAlgorithm::CreateAes();
  aes.set_Mode(engine::crypto::CipherMode::CBC);
  aes.set_Padding(engine::crypto::PaddingMode::PKCS7);
  aes.set_Key(engine::crypto::AsBytes(std::string_view("0123456789abcdef0123456789abcdef")));
  aes.set_IV(engine::crypto::AsBytes(std::string_view("fedcba9876543210")));
  return aes;
}

std::string FileText() {
  std::string text = "[";
  for (int row = 0; text.size() < 300 * 1024; ++row) {
    text += "{\"id\":" + std::to_string(row) + ",\"name\":\"Item " + std::to_string(row * 7) +
            "\",\"price\":" + std::to_string(row % 97) + ",\"unlocked\":false},";
  }
  text.back() = ']';
  return text;
}

}  // namespace

// Kept out of line so callgrind can count it by name.
[[gnu::noinline]] Bytes DecipherOnce(const SymmetricAlgorithm& cipher, const std::string& base64) {
  return cipher.Decrypt(engine::crypto::Base64Decode(base64));
}

namespace {

void BM_DownloadedFileDecipher(benchmark::State& state) {
  const SymmetricAlgorithm cipher = FileCipher();
  const std::string plain = FileText();
  const std::string base64 = engine::crypto::Base64Encode(cipher.Encrypt(engine::crypto::AsBytes(plain)));
  for (auto _ : state) {
    Bytes out = DecipherOnce(cipher, base64);
    benchmark::DoNotOptimize(out.data());
    if (out.size() != plain.size()) state.SkipWithError("the deciphered text differs in length");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * base64.size()));
}
BENCHMARK(BM_DownloadedFileDecipher)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
