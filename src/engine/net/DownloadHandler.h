#pragma once
// Where a web request puts the body of its reply: in memory (bytes and text)
// or into a file. A handler serves one request.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 text of raw bytes: a leading byte-order mark is dropped and every
// malformed sequence becomes U+FFFD, so the result is always valid UTF-8.
std::string DecodeUtf8Text(const std::uint8_t* data, std::size_t size);

class DownloadHandler {
 public:
  DownloadHandler() = default;
  virtual ~DownloadHandler() = default;
  DownloadHandler(const DownloadHandler&) = delete;
  DownloadHandler& operator=(const DownloadHandler&) = delete;

  // The body as received. Empty for handlers that store it elsewhere.
  virtual const std::vector<std::uint8_t>& data() const;
  // The body as UTF-8 text (see DecodeUtf8Text).
  virtual std::string text() const;
  bool isDone() const { return done_; }

 protected:
  friend class WebRequest;
  friend class HttpService;
  // Right before the request goes out. False stops it with a data
  // processing error; `error` says why.
  virtual bool Prepare(std::string& error) { return true; }
  // False stops the transfer with a data processing error.
  virtual bool Receive(const std::uint8_t* bytes, std::size_t size) = 0;
  // Once, when the request ends. `success` is true only for a request that
  // succeeded; false from a successful one turns it into a data processing
  // error.
  virtual bool Finish(bool success, std::string& error) { return true; }
  // After Finish, when the reply must leave nothing behind (it was larger
  // than the request allowed).
  virtual void Drop() {}

  bool done_ = false;
};

// Keeps the body in memory; the default handler of every request.
class DownloadHandlerBuffer final : public DownloadHandler {
 public:
  const std::vector<std::uint8_t>& data() const override { return data_; }
  std::string text() const override;

 protected:
  bool Receive(const std::uint8_t* bytes, std::size_t size) override;
  void Drop() override;

 private:
  std::vector<std::uint8_t> data_;
};

// Streams the body into a temporary file next to `path` and moves it into
// place only when the request succeeds, so a failed or aborted download never
// leaves a partial file, and a file already at `path` survives a failure.
// Missing parent folders are created.
class DownloadHandlerFile final : public DownloadHandler {
 public:
  explicit DownloadHandlerFile(std::string path);
  ~DownloadHandlerFile() override;

  const std::string& path() const { return path_; }

 protected:
  bool Prepare(std::string& error) override;
  bool Receive(const std::uint8_t* bytes, std::size_t size) override;
  bool Finish(bool success, std::string& error) override;

 private:
  void Discard();

  std::string path_;
  std::string tempPath_;
  std::FILE* file_ = nullptr;
  bool writeFailed_ = false;
};

}  // namespace engine
