/*
 * Builds bundle bytes and stores them as plain files under the content root, so what the server
 * answers for an address depends on the file lying there. Make paints PNGs into a scratch folder
 * and packs it, and Shipped reads a packaged bundle; neither touches the content root. Serve,
 * ServeBroken and Withdraw turn an address into a file through FileOf, which checks it first. The
 * constructor sets a static base address and the destructor resets it, so the lifetimes of two
 * objects must not overlap.
 */
#include "events/kit/EventBundles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <utility>

#include "content/paths/AwsConstants.h"
#include "engine/bundle/BundlePacker.h"
#include "engine/render/Image.h"
#include "engine/storage/Paths.h"

namespace event_kit {

namespace fs = std::filesystem;

namespace {

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

EventBundles::EventBundles(fs::path contentRoot, std::string baseUrl, fs::path scratch)
    : contentRoot_(std::move(contentRoot)), baseUrl_(std::move(baseUrl)), scratch_(std::move(scratch)) {
  // FileOf cuts this prefix off and joins the rest to contentRoot_. Without the closing slash the
  // rest would start with "/", and joining a rooted path drops contentRoot_.
  if (baseUrl_.empty() || baseUrl_.back() != '/') baseUrl_ += '/';
  Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests(baseUrl_);
}

EventBundles::~EventBundles() { Corvane::Tarvello::AWS::AwsConstants::ResetForTests(); }

std::vector<std::uint8_t> EventBundles::Make(const std::map<std::string, engine::Rgba>& sprites) {
  // The counter gives each call on one object a new folder, so sprites of an earlier bundle are
  // not packed into this one.
  const fs::path folder = scratch_ / ("event-bundle-" + std::to_string(++made_));
  for (const auto& [name, color] : sprites) {
    const fs::path file = folder / (name + ".png");
    fs::create_directories(file.parent_path());
    EXPECT_TRUE(engine::Image(8, 8, color).SavePng(file.string())) << file;
  }
  engine::BundlePackResult packed = engine::PackFolder(folder.string());
  EXPECT_TRUE(packed.ok()) << packed.error;
  return packed.bytes;
}

std::vector<std::uint8_t> EventBundles::Shipped(const std::string& relative) {
  std::ifstream in(fs::path(engine::Paths::assetsPath()) / "content" / relative, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  EXPECT_FALSE(bytes.empty()) << "no packaged bundle at assets/content/" << relative;
  return bytes;
}

fs::path EventBundles::FileOf(const std::string& url) const {
  if (url.rfind(baseUrl_, 0) != 0) {
    ADD_FAILURE() << url << " is not an address of the content server at " << baseUrl_;
    return {};
  }
  const std::string relative = url.substr(baseUrl_.size());
  if (relative.empty() || relative.find("..") != std::string::npos) {
    ADD_FAILURE() << "refused address " << url;
    return {};
  }
  return contentRoot_ / relative;
}

void EventBundles::Serve(const std::string& url, const std::vector<std::uint8_t>& bytes) {
  const fs::path file = FileOf(url);
  if (!file.empty()) WriteBytes(file, bytes);
}

void EventBundles::ServeBroken(const std::string& url, Broken kind, const std::vector<std::uint8_t>& bytes) {
  switch (kind) {
    case Broken::Empty:
      Serve(url, {});
      return;
    case Broken::NotABundle: {
      const std::string page = "<html><body>Maintenance</body></html>";
      Serve(url, {page.begin(), page.end()});
      return;
    }
    case Broken::CutOff: {
      // Without bytes a one-sprite bundle is made first, so there is something to cut. The integer
      // division rounds down: 1001 bytes leave 500.
      std::vector<std::uint8_t> half = bytes.empty() ? Make({{"CutOff", {200, 40, 40, 255}}}) : bytes;
      half.resize(half.size() / 2);
      Serve(url, half);
      return;
    }
  }
}

void EventBundles::Withdraw(const std::string& url) {
  const fs::path file = FileOf(url);
  // The error_code overload does not throw, so taking away an address that was never served passes
  // quietly.
  std::error_code ignored;
  if (!file.empty()) fs::remove(file, ignored);
}

}  // namespace event_kit
