// tarvello_bundle_builder: packs a folder into a content bundle, and lists one.
//
//   tarvello_bundle_builder pack <folder> <bundle file> [--manifest <file>]
//       [--asset-name <name>] [--version <text>] [--tag <text>]
//   tarvello_bundle_builder list <bundle file>
//
// pack follows the rules of engine/bundle/BundlePacker.h and writes the bundle
// whole or not at all. --manifest also writes the small JSON file published
// beside a bundle for the asset handler: its content hash, size and names.
// list prints the hash, then one line per entry: kind, size in bytes, name.
// Exit status: 0 done, 1 failed, 2 wrong usage.

#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundlePacker.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/FileSystem.h"

namespace {

int Usage() {
  std::cerr << "usage: tarvello_bundle_builder pack <folder> <bundle file> [--manifest <file>]\n"
               "                                [--asset-name <name>] [--version <text>] [--tag <text>]\n"
               "       tarvello_bundle_builder list <bundle file>\n";
  return 2;
}

bool WriteWhole(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const std::string folder = engine::Path::GetDirectoryName(path);
  if (!folder.empty() && !engine::Directory::CreateDirectory(folder)) return false;
  return engine::File::WriteAllBytes(path, bytes);
}

int Pack(const std::string& folder, const std::string& out, const std::map<std::string, std::string>& options) {
  engine::BundlePackResult packed = engine::PackFolder(folder);
  if (!packed.ok()) {
    std::cerr << "pack failed: " << packed.error << "\n";
    return 1;
  }
  if (!WriteWhole(out, packed.bytes)) {
    std::cerr << "cannot write " << out << "\n";
    return 1;
  }
  const engine::Hash128 hash = engine::AssetBundle::Open(packed.bytes).bundle->hash();
  std::cout << "packed " << packed.entries.size() << " entries, " << packed.bytes.size() << " bytes, hash "
            << hash.ToString() << " -> " << out << "\n";

  if (auto m = options.find("--manifest"); m != options.end()) {
    auto option = [&](const char* name, std::string fallback) {
      auto it = options.find(name);
      return it == options.end() ? fallback : it->second;
    };
    engine::JsonNode manifest = engine::JsonNode::Object();
    manifest.Append("tag", option("--tag", ""));
    manifest.Append("assetPath", engine::Path::GetFileName(out));
    manifest.Append("assetName", option("--asset-name", engine::Path::GetFileName(out)));
    manifest.Append("dependencies", engine::JsonNode::Array());
    manifest.Append("hash", hash.ToString());
    manifest.Append("version", option("--version", ""));
    manifest.Append("customData", engine::JsonNode());
    manifest.Append("size", static_cast<double>(packed.bytes.size()));
    const std::string text = manifest.Dump(2) + "\n";
    if (!WriteWhole(m->second, std::vector<std::uint8_t>(text.begin(), text.end()))) {
      std::cerr << "cannot write " << m->second << "\n";
      return 1;
    }
  }
  return 0;
}

int List(const std::string& file) {
  engine::BundleLoadResult r = engine::AssetBundle::OpenFile(file);
  if (!r) {
    std::cerr << "not a sound bundle: " << r.message << "\n";
    return 1;
  }
  std::cout << "hash " << r.bundle->hash().ToString() << "\n";
  for (const engine::BundleEntryInfo& e : r.bundle->entries()) {
    std::printf("%-8s %10llu  %s\n", engine::ToString(e.kind), static_cast<unsigned long long>(e.size), e.name.c_str());
  }
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "list") return List(args[1]);
  if (args.size() < 3 || args[0] != "pack") return Usage();
  std::map<std::string, std::string> options;
  for (std::size_t i = 3; i < args.size(); i += 2) {
    const std::string& name = args[i];
    if ((name != "--manifest" && name != "--asset-name" && name != "--version" && name != "--tag") ||
        i + 1 >= args.size()) {
      return Usage();
    }
    options[name] = args[i + 1];
  }
  return Pack(args[1], args[2], options);
}
