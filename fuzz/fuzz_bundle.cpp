// The content bundle reader. Mutated bundles almost never keep a matching
// content hash, so the target writes the right hash into the header before
// reading (when the input is long enough to have one): the manifest and the
// entries behind the hash check get fuzzed too. Every entry of a bundle that
// opens is then read.

#include <vector>

#include "FuzzInput.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleFormat.h"
#include "engine/bundle/Hash128.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  constexpr std::size_t kHashAt = 32;
  if (bytes.size() >= engine::bundleformat::kHeaderBytes) {
    const engine::Hash128 hash =
        engine::Hash128::Of(std::span<const std::uint8_t>(bytes).subspan(engine::bundleformat::kHeaderBytes));
    std::copy(hash.bytes().begin(), hash.bytes().end(), bytes.begin() + kHashAt);
  }
  engine::BundleLoadResult result = engine::AssetBundle::Open(std::move(bytes));
  if (!result) {
    if (result.message.empty()) fuzz::Fail("a refused bundle gives no reason");
    return 0;
  }
  engine::AssetBundle& bundle = *result.bundle;
  for (const std::string& name : bundle.GetAllAssetNames()) (void)bundle.Contains(name);
  for (const engine::BundleEntryInfo& entry : bundle.entries()) {
    if (entry.kind == engine::BundleEntryKind::Text || entry.kind == engine::BundleEntryKind::Data)
      (void)bundle.LoadTextAsset(entry.name);
  }
  bundle.Unload(true);
  return 0;
}
