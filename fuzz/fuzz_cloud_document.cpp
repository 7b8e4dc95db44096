// The cloud-save document as the start-up reads it, from the saved game's
// bytes: their text (a byte order mark or UTF-16 decoded), the check that
// reads the whole document before anything of it is applied (one JSON object
// of arrays; "DataInfo", "gameData", the streets and every feature record it
// carries readable as its own), and its "DataInfo" alone. The input is the
// saved game's bytes.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/FileSystem.h"
#include "services/cloudsave/document/CloudDataManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = engine::File::DecodeText({data, size});
  std::string why;
  const bool whole = CloudDataManager::ReadsWhole(text, &why);
  if (!whole && why.empty()) fuzz::Fail("a document was refused without a reason");
  static const bool trace = std::getenv("FUZZ_TRACE") != nullptr;
  if (trace) std::fprintf(stderr, "%s\n", whole ? "reads whole" : why.c_str());
  const auto info = CloudDataManager::ReadDataInfo(text);
  if (whole) {
    // The check reads "DataInfo" as the decision does: a document that reads
    // whole and carries one gives it.
    engine::JsonNode root;
    engine::JsonNode::ParseStrict(text, root);
    const engine::JsonNode* entry = root.Find("DataInfo");
    if (entry && entry->IsArray() && entry->Count() > 0 && !info)
      fuzz::Fail("a document that reads whole gives no DataInfo");
  }
  return 0;
}
