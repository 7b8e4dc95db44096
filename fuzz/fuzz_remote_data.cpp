// Downloaded and remote data: the REST runner's reply decoders and parsers,
// the records read from remote configuration and manifests (with the exact
// and the lenient reader; what is written back must read back the same), and
// the upgrade catalogue's server data. The input's first line names the
// reply's character set; the rest is the body.

#include <optional>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "content/assets/AssetHandlerTypes.h"
#include "content/downloader/AsyncDownloader.h"
#include "content/versions/AssetVersioning.h"
#include "core/rest/DataParsers.h"
#include "engine/bundle/Hash128.h"
#include "engine/json/JsonRecord.h"
#include "engine/net/DownloadHandler.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "services/session/SessionData.h"

namespace {

class Body final : public engine::DownloadHandler {
 public:
  explicit Body(std::string_view bytes) : bytes_(bytes.begin(), bytes.end()) {}
  const std::vector<std::uint8_t>& data() const override { return bytes_; }

 protected:
  bool Receive(const std::uint8_t*, std::size_t) override { return false; }

 private:
  std::vector<std::uint8_t> bytes_;
};

template <class Record>
void CheckRecord(std::string_view text) {
  for (const engine::JsonReadOptions& options :
       {engine::JsonReadOptions::Exact(), engine::JsonReadOptions::Lenient()}) {
    const std::optional<Record> read = engine::FromJson<Record>(text, options);
    if (!read) continue;
    const std::string written = engine::ToJson(*read);
    const std::optional<Record> back = engine::FromJson<Record>(written);
    if (!back) fuzz::Fail("a record reader refuses what its writer wrote");
    if (engine::ToJson(*back) != written) fuzz::Fail("a record written and read back writes differently");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [encoding, body] = fuzz::SplitAtLine(fuzz::AsText(data, size));

  Vessik::Core::Api::DataDecoder decoder;
  std::string decoded;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(body.data());
  (void)decoder.TryDecodeData(encoding, {bytes, body.size()}, decoded);

  const Body reply(body);
  engine::JsonNode parsed;
  Vessik::Core::Api::ApplicationJsonParser json;
  (void)json.TryToParseData(&reply, decoder, encoding, parsed);
  Vessik::Core::Api::TextJsonParser plain;
  (void)plain.TryToParseData(&reply, decoder, encoding, parsed);

  CheckRecord<AsyncDownloader::Internal::DownloadConfig>(body);
  CheckRecord<Vessik::Engine::AssetHandler::CustomManifest>(body);
  CheckRecord<Vessik::Engine::AssetHandler::ResourceAsset>(body);
  CheckRecord<AssetVersioning>(body);
  CheckRecord<SessionData>(body);
  (void)engine::Hash128::TryParse(body);

  // The catalogue readers throw on a bad value; their caller catches.
  const std::string text(body);
  for (void (*read)(const std::string&) : {&UpgradeManager::ParseProductData, &UpgradeManager::ParseIngredientData,
                                           &UpgradeManager::ParseApplianceData, &UpgradeManager::ParseExteriorData}) {
    try {
      read(text);
    } catch (const std::exception&) {
    }
  }
  try {
    UpgradeManager::ParsePlayerData(text, true);
  } catch (const std::exception&) {
  }
  return 0;
}
