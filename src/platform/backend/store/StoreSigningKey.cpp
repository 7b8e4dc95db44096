/*
 * Makes, stores and reads back the Ed25519 key through OpenSSL, and signs and checks data with it.
 * LoadOrCreate is the way in: when the path has no file it generates a key and writes it, and in
 * either case it then reads the file, so the key in use is the one on disk. From that key it
 * derives a second, public-only key object; Sign works with the first, Verify and PublicKeyText
 * with the second. A failure in OpenSSL while making, signing or exporting throws, while one
 * during Verify counts as no match.
 */
#include "platform/backend/store/StoreSigningKey.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/crypto/Crypto.h"

namespace platform::backend::store {
// Outside the unnamed namespace: SigningKey::Keys holds these.
struct SigningPkeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using Pkey = std::unique_ptr<EVP_PKEY, SigningPkeyFree>;

namespace {

struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};

struct MdCtxFree {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

Pkey NewKey() {
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
  if (!key) throw std::runtime_error("OpenSSL could not make an Ed25519 key");
  return Pkey(key);
}

// The PEM text is not encrypted (no cipher, no passphrase), so the file's mode is what keeps the
// key private. Create wipes the returned copy after writing it.
std::string PemOf(EVP_PKEY* key) {
  std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
  if (!bio || PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1)
    throw std::runtime_error("OpenSSL could not write the signing key");
  char* data = nullptr;
  // data points into the BIO's own buffer, which is freed with bio on return, so the text is
  // copied out first.
  const long size = BIO_get_mem_data(bio.get(), &data);
  std::string pem(data, static_cast<std::size_t>(size));
  return pem;
}

// One write may take fewer bytes than asked: of 120 bytes a first call may take 100, and the next
// then asks for 20 from offset 100.
bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes the new key beside path and gives it the name only once it is on
// disk, so a kill leaves either no key file or a whole one.
void Create(const std::string& path, EVP_PKEY* key) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const std::string temp = path + ".new";
  ::unlink(temp.c_str());
  // O_EXCL fails on an existing name, which is why a leftover of a killed start is unlinked first.
  // The mode is given at creation, so the file is at no moment open to others.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("the signing key file " + temp + " cannot be made");
  std::string pem = PemOf(key);
  const bool written = WriteAll(fd, pem) && ::fsync(fd) == 0;
  // This copy holds the private key. OPENSSL_cleanse overwrites it in a way the compiler does not
  // drop as a dead store.
  OPENSSL_cleanse(pem.data(), pem.size());
  ::close(fd);
  // Another back end starting on the same folder may have made it first: its key is the one.
  if (!written || (::link(temp.c_str(), path.c_str()) != 0 && errno != EEXIST)) {
    ::unlink(temp.c_str());
    throw std::runtime_error("the signing key file " + path + " cannot be written");
  }
  ::unlink(temp.c_str());
  const std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
  // Syncing the folder puts the new name itself on disk. A folder that cannot be opened is passed
  // over, since the key file is already written.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

Pkey Read(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) throw std::runtime_error("the signing key file " + path + " cannot be read");
  EVP_PKEY* key = PEM_read_PrivateKey(file, nullptr, nullptr, nullptr);
  std::fclose(file);
  // PEM of another key type parses as well, so the type is checked too. EVP_PKEY_free accepts
  // null, which covers the failed parse.
  if (!key || EVP_PKEY_get_base_id(key) != EVP_PKEY_ED25519) {
    EVP_PKEY_free(key);
    throw std::runtime_error("the signing key file " + path + " does not hold an Ed25519 private key");
  }
  return Pkey(key);
}

Pkey PublicHalf(EVP_PKEY* key) {
  unsigned char raw[32];
  std::size_t size = sizeof raw;
  if (EVP_PKEY_get_raw_public_key(key, raw, &size) != 1)
    throw std::runtime_error("OpenSSL could not take the signing key's public half");
  EVP_PKEY* half = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw, size);
  if (!half) throw std::runtime_error("OpenSSL could not take the signing key's public half");
  return Pkey(half);
}

}  // namespace

// verifier is derived from signer, so the two always belong together.
struct SigningKey::Keys {
  Pkey signer;
  Pkey verifier;
};

std::string SigningKeyPath(const std::string& dataFolder) {
  const char* setting = std::getenv(kSigningKeyFileVariable);
  if (setting && *setting) return setting;
  return (std::filesystem::path(dataFolder) / kSigningKeyFileName).string();
}

std::unique_ptr<SigningKey> SigningKey::LoadOrCreate(const std::string& path, std::vector<std::string>& warnings) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    // Only an absent file leads to a new key. Any other stat failure may hide an existing one, so
    // it throws.
    if (errno != ENOENT) throw std::runtime_error("the signing key file " + path + " cannot be read");
    Pkey made = NewKey();
    Create(path, made.get());
    warnings.push_back("made a new receipt signing key in " + path);
  } else if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    warnings.push_back("the receipt signing key file " + path + " may be read by others; it should be mode 0600");
  }
  auto keys = std::make_unique<Keys>();
  // Reads even after Create: when another process made the file first, its key is used and the one
  // made here is dropped.
  keys->signer = Read(path);
  keys->verifier = PublicHalf(keys->signer.get());
  return std::unique_ptr<SigningKey>(new SigningKey(std::move(keys)));
}

SigningKey::SigningKey(std::unique_ptr<Keys> keys) : keys_(std::move(keys)) {}
// Defined here because unique_ptr needs the complete Keys type to destroy it.
SigningKey::~SigningKey() = default;

std::string SigningKey::Sign(std::string_view data) const {
  MdCtx ctx(EVP_MD_CTX_new());
  unsigned char signature[64];
  std::size_t size = sizeof signature;
  // The digest argument is null because Ed25519 does its own hashing; it also takes the data in
  // one call, not in pieces.
  if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, keys_->signer.get()) != 1 ||
      EVP_DigestSign(ctx.get(), signature, &size, reinterpret_cast<const unsigned char*>(data.data()), data.size()) !=
          1)
    throw std::runtime_error("OpenSSL could not sign the purchase");
  return engine::crypto::Base64Encode({signature, size});
}

bool SigningKey::Verify(std::string_view data, std::string_view signatureBase64) const {
  const std::optional<engine::crypto::Bytes> signature = engine::crypto::TryBase64Decode(signatureBase64);
  // An Ed25519 signature is exactly 64 bytes, 88 characters in padded Base64; other lengths are
  // refused before OpenSSL is asked.
  if (!signature || signature->size() != 64) return false;
  MdCtx ctx(EVP_MD_CTX_new());
  return ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, keys_->verifier.get()) == 1 &&
         EVP_DigestVerify(ctx.get(), signature->data(), signature->size(),
                          reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
}

std::string SigningKey::PublicKeyText() const {
  unsigned char raw[32];
  std::size_t size = sizeof raw;
  if (EVP_PKEY_get_raw_public_key(keys_->verifier.get(), raw, &size) != 1)
    throw std::runtime_error("OpenSSL could not read the signing key's public half");
  return engine::crypto::Base64Encode({raw, size});
}

}  // namespace platform::backend::store
