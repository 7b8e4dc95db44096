// Reading content bundles: what a sound bundle gives back, and that every kind
// of damage is refused with an error instead of a crash or half a bundle.

#include <gtest/gtest.h>

#include <filesystem>

#include "BundleTestSupport.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace bundle_tests {
namespace {

using AssetBundleTest = BundleTest;

// Sets a little-endian field of the file.
void Put(std::vector<std::uint8_t>& b, std::size_t at, std::uint64_t v, int n) {
  // Byte i takes bits 8*i to 8*i+7 of v, so Put(b, 8, 2, 2) writes 02 00 at offsets 8 and 9. The
  // vector is not grown, so at + n must not pass its end.
  for (int i = 0; i < n; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Makes the header's hash fit the (changed) content again, as a hostile file
// would, so the structural checks themselves are what must refuse it.
void Rehash(std::vector<std::uint8_t>& b) {
  // The hash covers what follows the header, neither the header's fields nor the hash itself,
  // which sits at offset 32. subspan needs at least kHeaderBytes bytes in b; a caller that may
  // hold fewer has to check first.
  const Hash128 h = Hash128::Of(std::span<const std::uint8_t>(b).subspan(bundleformat::kHeaderBytes));
  std::copy(h.bytes().begin(), h.bytes().end(), b.begin() + 32);
}

// The manifest starts right behind the header, and its first record with it.
constexpr std::size_t kFirstEntry = bundleformat::kHeaderBytes;

// The prefab is registered first because a template entry carries just the prefab's name, which
// LoadTemplate looks up in the registry.
TEST_F(AssetBundleTest, EveryKindRoundTrips) {
  RegisterPrefab("Shop/Popup", [] { return GameObject::Create("Popup template"); });
  const std::vector<std::uint8_t> file = SmallBundle();
  BundleLoadResult r = AssetBundle::Open(file);
  ASSERT_TRUE(r) << r.message;
  AssetBundle& b = *r.bundle;

  EXPECT_EQ(b.hash(), Hash128::Of(std::span<const std::uint8_t>(file).subspan(bundleformat::kHeaderBytes)));
  ASSERT_EQ(b.entries().size(), 4u);
  EXPECT_EQ(b.entries()[1].name, "texts/Greeting");
  EXPECT_EQ(b.entries()[1].kind, BundleEntryKind::Text);
  EXPECT_EQ(b.entries()[1].size, 5u);
  EXPECT_EQ(b.GetAllAssetNames(), (std::vector<std::string>{"Island_1", "texts/Greeting", "Blob", "Popup"}));

  SpritePtr sprite = b.LoadSprite("Island_1");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name(), "Island_1");
  EXPECT_EQ(sprite->widthPx(), 3);
  EXPECT_EQ(sprite->heightPx(), 2);
  EXPECT_EQ(sprite->pixelsPerUnit(), 50.0f);
  EXPECT_EQ(sprite->pivot(), (Vector2{0, 1}));
  EXPECT_EQ(sprite->border(), (SpriteBorder{1, 2, 3, 4}));
  // (2, 1) is the last pixel of the 3 x 2 image, so swapped axes or a wrong row length would show
  // here.
  EXPECT_EQ(sprite->image()->at(2, 1), (Rgba{80, 100, 7, 255}));
  EXPECT_EQ(b.LoadSprite("Island_1"), sprite) << "the same entry gives the same object";

  auto text = b.LoadAsset<TextAsset>("Greeting");  // by its last segment
  ASSERT_TRUE(text);
  EXPECT_EQ(text->name(), "Greeting");
  EXPECT_EQ(text->text(), "hello");
  ASSERT_TRUE(b.LoadTextAsset("Blob"));
  // The 0 at the front and the 255 at the end show that the body is kept by length: a zero byte
  // does not end it, and no text decoding alters it.
  EXPECT_EQ(b.LoadTextAsset("Blob")->bytes(), (std::vector<std::uint8_t>{0, 1, 2, 255}));

  GameObject* prefab = b.LoadTemplate("Popup");
  ASSERT_NE(prefab, nullptr);
  // The pointers are equal, so the bundle hands out the registered template itself and not a copy
  // of it.
  EXPECT_EQ(prefab, LoadPrefab("Shop/Popup"));

  // Wrong kind or unknown name: nothing, and no crash.
  EXPECT_FALSE(b.LoadSprite("Greeting"));
  // Both names exist in the bundle, but under another kind. A lookup has to match the kind as well
  // as the name.
  EXPECT_FALSE(b.LoadTextAsset("Island_1"));
  EXPECT_FALSE(b.LoadSprite("Island_2"));
}

// Nothing registers "Shop/Popup" here. The bundle still opens, because the prefab name is resolved
// when the template is loaded; the warning gives that prefab name so the missing registration can
// be found.
TEST_F(AssetBundleTest, ATemplateNamingAnUnregisteredPrefabGivesNothingWithAWarning) {
  AssetBundlePtr b = AssetBundle::LoadFromMemory(SmallBundle());
  ASSERT_TRUE(b);
  LogCapture log;
  EXPECT_EQ(b->LoadTemplate("Popup"), nullptr);
  EXPECT_TRUE(log.Contains(LogType::Warning, "Shop/Popup"));
}

TEST_F(AssetBundleTest, SameShortNameInTwoFoldersFirstWinsButBothAreLoaded) {
  BundleWriter w;
  const Image red(1, 1, {255, 0, 0, 255});
  const Image blue(1, 1, {0, 0, 255, 255});
  ASSERT_TRUE(w.AddSprite("day/Board", PngOf(red)));
  ASSERT_TRUE(w.AddSprite("night/Board", PngOf(blue)));
  AssetBundlePtr b = AssetBundle::LoadFromMemory(w.Build());
  ASSERT_TRUE(b);

  // "Board" fits the last segment of both paths, and the entry added first answers. The second can
  // be reached by its full path, or through LoadAllAssets, where name is the same for both and
  // path tells them apart.
  EXPECT_EQ(b->LoadSprite("Board")->image()->at(0, 0), red.at(0, 0));
  EXPECT_EQ(b->LoadSprite("night/Board")->image()->at(0, 0), blue.at(0, 0));
  std::vector<BundleAsset> all = b->LoadAllAssets(BundleEntryKind::Sprite);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].name, "Board");
  EXPECT_EQ(all[1].name, "Board");
  EXPECT_EQ(all[1].path, "night/Board");
}

TEST_F(AssetBundleTest, LoadAllAssetsAsyncCompletesInTheNextFrame) {
  RegisterPrefab("Shop/Popup", [] { return GameObject::Create("Popup template"); });
  AssetBundlePtr b = AssetBundle::LoadFromMemory(SmallBundle());
  ASSERT_TRUE(b);

  // Both requests are made before the same Step, and that one frame has to complete them both.
  // Until then a request shows an empty list, not a partial one.
  auto all = b->LoadAllAssetsAsync();
  auto sprites = b->LoadAllAssetsAsync(BundleEntryKind::Sprite);
  EXPECT_FALSE(all->isDone());
  EXPECT_TRUE(all->allAssets().empty());
  Step();
  ASSERT_TRUE(all->isDone());
  ASSERT_TRUE(sprites->isDone());

  // Results come in entry order: sprite, text, the binary text, then the template at index 3. For
  // each kind a different member of the asset is set.
  ASSERT_EQ(all->allAssets().size(), 4u);
  EXPECT_TRUE(all->allAssets()[0].sprite);
  EXPECT_TRUE(all->allAssets()[1].text);
  EXPECT_TRUE(all->allAssets()[3].prefab);
  EXPECT_EQ(all->allAssets()[3].prefab.get(), LoadPrefab("Shop/Popup"));
  ASSERT_EQ(sprites->allAssets().size(), 1u);
  // asset() is the first result. The later LoadSprite returns the same object, so asynchronous and
  // direct loads share what has been loaded.
  EXPECT_EQ(sprites->asset()->sprite, b->LoadSprite("Island_1"));
}

// Unload(false) takes the bundle out of service but leaves objects already handed out intact.
// Unload(true) on the same, already unloaded bundle still has an effect: it sets
// unloadedWithObjects.
TEST_F(AssetBundleTest, UnloadKeepsHeldObjectsAndServesNothingMore) {
  AssetBundlePtr b = AssetBundle::LoadFromMemory(SmallBundle());
  ASSERT_TRUE(b);
  SpritePtr held = b->LoadSprite("Island_1");
  auto pending = b->LoadAllAssetsAsync();

  b->Unload(false);
  EXPECT_FALSE(b->isLoaded());
  EXPECT_FALSE(b->unloadedWithObjects());
  EXPECT_FALSE(b->LoadSprite("Island_1"));
  EXPECT_TRUE(b->GetAllAssetNames().empty());
  // The pixels are first asked for here, after the unload, so the sprite must be able to decode
  // them without the bundle serving anything.
  ASSERT_TRUE(held->image());
  EXPECT_EQ(held->image()->at(1, 0), TestImage().at(1, 0));

  // The request was made before the unload and is due now. It must still report that it is done,
  // or code waiting for it would wait forever.
  Step();
  ASSERT_TRUE(pending->isDone());
  EXPECT_TRUE(pending->allAssets().empty()) << "a bundle unloaded before the load completed hands out nothing";

  b->Unload(true);
  EXPECT_TRUE(b->unloadedWithObjects());
}

// The failure belongs to one entry, not to the bundle: it opens, and its text still loads.
// LoadAllAssets skips the broken sprite instead of returning an empty asset for it.
TEST_F(AssetBundleTest, AnUndecodableSpriteIsLeftOutWithOneWarning) {
  BundleWriter w;
  ASSERT_TRUE(w.AddSprite("Broken", Bytes("\x89PNG not really")));
  ASSERT_TRUE(w.AddText("Note", Bytes("ok")));
  AssetBundlePtr b = AssetBundle::LoadFromMemory(w.Build());
  ASSERT_TRUE(b);
  LogCapture log;
  EXPECT_FALSE(b->LoadSprite("Broken"));
  EXPECT_FALSE(b->LoadSprite("Broken"));
  const auto all = b->LoadAllAssets();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].name, "Note");
  // Three attempts reach the broken entry, two by name and one through LoadAllAssets, yet there
  // are two warnings in all. The first failure is remembered and the PNG is not decoded again.
  EXPECT_EQ(log.Count(LogType::Warning), 2u) << "one from the decoder, one naming the entry; not again";
}

// A sprite's size comes from its PNG's header when it is loaded; its pixels
// are decoded when first asked for. Pixels broken past a sound header show
// then: the sprite keeps its size and draws as a placeholder, with one
// warning naming the entry.
TEST_F(AssetBundleTest, ASpritesPixelsAreDecodedWhenFirstAskedFor) {
  std::vector<std::uint8_t> cut = PngOf(TestImage());
  // A PNG's closing IEND chunk takes 12 of these 20 bytes; the other 8 come off the data before
  // it. The cut is made before Build, so the bundle's hash fits and the image alone is damaged.
  cut.resize(cut.size() - 20);  // the end of the pixel data and the end marker
  BundleWriter w;
  ASSERT_TRUE(w.AddSprite("Whole", PngOf(TestImage())));
  ASSERT_TRUE(w.AddSprite("Cut", cut));
  AssetBundlePtr b = AssetBundle::LoadFromMemory(w.Build());
  ASSERT_TRUE(b);
  LogCapture log;

  SpritePtr whole = b->LoadSprite("Whole");
  SpritePtr broken = b->LoadSprite("Cut");
  ASSERT_TRUE(whole && broken) << "a sound header is enough to load";
  // The sizes must come from the PNG header alone. The warning count of 0 after the loop confirms
  // that reading them did not start a decode, which would have failed for "Cut".
  for (const SpritePtr& s : {whole, broken}) {
    EXPECT_FALSE(s->decoded()) << s->name();
    EXPECT_EQ(s->widthPx(), TestImage().width()) << s->name();
    EXPECT_EQ(s->heightPx(), TestImage().height()) << s->name();
  }
  EXPECT_EQ(log.Count(LogType::Warning), 0u);

  // isPlaceholder cannot answer without trying the pixels, so this call is what triggers the
  // decode that the next line sees.
  EXPECT_FALSE(whole->isPlaceholder());
  EXPECT_TRUE(whole->decoded());
  EXPECT_EQ(whole->image()->at(1, 0), TestImage().at(1, 0));

  // Asked twice on purpose: the second call must reuse the first result, otherwise the warning
  // count below would go past 2.
  EXPECT_TRUE(broken->isPlaceholder());
  EXPECT_TRUE(broken->isPlaceholder());
  EXPECT_EQ(broken->widthPx(), TestImage().width()) << "the size the layout was given stays";
  EXPECT_TRUE(log.Contains(LogType::Warning, "\"Cut\""));
  EXPECT_EQ(log.Count(LogType::Warning), 2u) << "one from the decoder, one naming the entry; not again";
}

TEST_F(AssetBundleTest, DamagedFilesAreRefusedWithTheirReason) {
  const std::vector<std::uint8_t> good = SmallBundle();
  // Offsets inside the first manifest record (the sprite "Island_1").
  const std::size_t kind = kFirstEntry, nameLength = kFirstEntry + 2, offset = kFirstEntry + 4, size = kFirstEntry + 12,
                    name = kFirstEntry + 20;
  // The manifest size is a little-endian field at offset 16. Its low byte is the whole value as
  // long as the next byte is 0, which the assertion checks, and the payload begins where the
  // manifest ends.
  const std::size_t payload = bundleformat::kHeaderBytes + good[16];  // manifest size < 256 here
  ASSERT_EQ(good[17], 0);

  struct Case {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> damage;
    bool rehash;
    BundleError expected;
  };
  // Damage that the content hash would catch is marked for rehashing when a structural check is
  // meant to refuse it. Sizes near 2^64 test for wrap-around: an offset of 2^64 - 4 plus a size of
  // 30 comes out as 26, which would look in range to a plain sum. "../land" replaces seven of the
  // eight characters of "Island_1", giving "../land1", so the name length stays right and just the
  // path check can object.
  const Case cases[] = {
      {"empty", [](auto& b) { b.clear(); }, false, BundleError::BadMagic},
      {"another file type",
       [](auto& b) {
         // These 8 bytes are fewer than a header, yet the expected error is BadMagic: the file
         // type is judged before the length. The 20-byte case keeps its magic and so gets
         // Truncated.
         b.assign({0x89, 'P', 'N', 'G', 13, 10, 26, 10});
       },
       false, BundleError::BadMagic},
      {"header cut short", [](auto& b) { b.resize(20); }, false, BundleError::Truncated},
      {"last byte missing", [](auto& b) { b.pop_back(); }, false, BundleError::Truncated},
      {"bytes after the end", [](auto& b) { b.push_back(0); }, false, BundleError::Corrupt},
      {"newer format", [](auto& b) { Put(b, 8, 2, 2); }, false, BundleError::UnsupportedVersion},
      {"unknown flag", [](auto& b) { Put(b, 10, 1, 2); }, false, BundleError::UnsupportedVersion},
      {"payload byte changed", [&](auto& b) { b[payload + 40] ^= 1; }, false, BundleError::Corrupt},
      {"hash byte changed", [](auto& b) { b[40] ^= 1; }, false, BundleError::Corrupt},
      {"absurd entry count", [](auto& b) { Put(b, 12, 0xFFFFFFFF, 4); }, true, BundleError::Corrupt},
      {"manifest size near 2^64", [](auto& b) { Put(b, 16, ~0ull - 10, 8); }, true, BundleError::Corrupt},
      {"payload size near 2^64", [](auto& b) { Put(b, 24, ~0ull - 10, 8); }, true, BundleError::Corrupt},
      {"more entries than records", [](auto& b) { Put(b, 12, 5, 4); }, true, BundleError::Corrupt},
      {"unknown kind", [&](auto& b) { b[kind] = 9; }, true, BundleError::Corrupt},
      {"name past the manifest", [&](auto& b) { Put(b, nameLength, 0xFFFF, 2); }, true, BundleError::Corrupt},
      {"entry size past the payload", [&](auto& b) { Put(b, size, ~0ull, 8); }, true, BundleError::Corrupt},
      {"entry offset past the payload", [&](auto& b) { Put(b, offset, ~0ull - 3, 8); }, true, BundleError::Corrupt},
      {"name leaving its folder", [&](auto& b) { std::copy_n("../land", 7, b.begin() + name); }, true,
       BundleError::Corrupt},
      {"sprite with no pixels per unit", [&](auto& b) { Put(b, payload, 0, 4); }, true, BundleError::Corrupt},
      {"sprite with a NaN pivot", [&](auto& b) { Put(b, payload + 4, 0x7FC00000, 4); }, true, BundleError::Corrupt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> bytes = good;
    c.damage(bytes);
    // The size test keeps Rehash's subspan in range should a case both shorten the file below a
    // header and ask for a rehash.
    if (c.rehash && bytes.size() >= bundleformat::kHeaderBytes) Rehash(bytes);
    BundleLoadResult r = AssetBundle::Open(bytes);
    EXPECT_FALSE(r.bundle);
    EXPECT_EQ(r.error, c.expected) << ToString(r.error) << ": " << r.message;
    EXPECT_FALSE(r.message.empty());
  }
}

TEST_F(AssetBundleTest, RepeatedNamesAndBadTemplatesAreRefusedEvenWithAFittingHash) {
  BundleWriter w;
  ASSERT_TRUE(w.AddText("a1", Bytes("x")));
  ASSERT_TRUE(w.AddText("a2", Bytes("y")));
  ASSERT_TRUE(w.AddTemplate("t", "Good"));
  std::vector<std::uint8_t> twice = w.Build();
  // The second record's name follows the first record (20 + 2 bytes) and its own fixed part.
  twice[kFirstEntry + 22 + 20 + 1] = '1';
  // Without this the hash check would answer Corrupt too, and the test would say nothing about
  // repeated names. The edit above turns "a2" into "a1".
  Rehash(twice);
  EXPECT_EQ(AssetBundle::Open(twice).error, BundleError::Corrupt);

  std::vector<std::uint8_t> badTemplate = w.Build();
  // Both strings have four characters, so all sizes stay valid and the name itself is what gets
  // refused, already at Open and not first at LoadTemplate.
  std::copy_n("../x", 4, badTemplate.end() - 4);  // the last body: "Good" becomes "../x"
  Rehash(badTemplate);
  EXPECT_EQ(AssetBundle::Open(badTemplate).error, BundleError::Corrupt);
}

TEST_F(AssetBundleTest, NoTruncationAndNoSingleByteChangeIsAccepted) {
  const std::vector<std::uint8_t> good = SmallBundle();
  for (std::size_t n = 0; n < good.size(); ++n) {
    BundleLoadResult r = AssetBundle::Open(std::vector<std::uint8_t>(good.begin(), good.begin() + n));
    EXPECT_FALSE(r.bundle) << "cut to " << n << " bytes";
  }
  for (std::size_t i = 0; i < good.size(); ++i) {
    std::vector<std::uint8_t> bytes = good;
    // XOR with a nonzero value changes the byte whatever it was. No rehash follows, so content
    // bytes fail the hash, while header fields outside the hash must be caught by their own
    // checks.
    bytes[i] ^= 0x5A;
    EXPECT_FALSE(AssetBundle::Open(bytes).bundle) << "byte " << i << " changed";
  }
}

TEST_F(AssetBundleTest, AnExpectedHashMustMatch) {
  const std::vector<std::uint8_t> file = SmallBundle();
  const Hash128 actual = AssetBundle::Open(file).bundle->hash();
  EXPECT_TRUE(AssetBundle::Open(file, actual));
  EXPECT_TRUE(AssetBundle::Open(file, Hash128{})) << "no hash given checks only integrity";
  // The file is intact but not the version asked for, hence HashMismatch and not Corrupt. The
  // message carries the hash that was found.
  BundleLoadResult r = AssetBundle::Open(file, Hash128::Of(std::string_view("another version")));
  EXPECT_FALSE(r.bundle);
  EXPECT_EQ(r.error, BundleError::HashMismatch);
  EXPECT_NE(r.message.find(actual.ToString()), std::string::npos);
}

TEST_F(AssetBundleTest, FilesAreReadWhenSoundAndOversizedOnesNeverRead) {
  WriteFile("good.bundle", SmallBundle());
  // OpenFile reports the reason in its result. LoadFromFile gives just a pointer, so on failure
  // the reason goes to the log as a warning.
  EXPECT_TRUE(AssetBundle::OpenFile(InTemp("good.bundle")));
  EXPECT_TRUE(AssetBundle::LoadFromFile(InTemp("good.bundle")));

  EXPECT_EQ(AssetBundle::OpenFile(InTemp("missing.bundle")).error, BundleError::ReadFailed);
  {
    LogCapture log;
    EXPECT_FALSE(AssetBundle::LoadFromFile(InTemp("missing.bundle")));
    EXPECT_TRUE(log.Contains(LogType::Warning, "missing.bundle"));
  }

  // Sparse, so the test costs no disk; refused by its size before any read.
  WriteFile("huge.bundle", SmallBundle());
  // One byte above the limit is the smallest size that must be refused.
  std::filesystem::resize_file(InTemp("huge.bundle"), bundleformat::kMaxBundleBytes + 1);
  EXPECT_EQ(AssetBundle::OpenFile(InTemp("huge.bundle")).error, BundleError::TooLarge);
}

TEST(Hash128Test, TextFormRoundTripsAndAnythingElseIsNoHash) {
  const Hash128 h = Hash128::Of(std::string_view("abc"));
  EXPECT_EQ(h.ToString(), "ba7816bf8f01cfea414140de5dae2223");  // SHA-256("abc"), first half
  EXPECT_EQ(Hash128::Parse(h.ToString()), h);
  EXPECT_EQ(Hash128::Parse("BA7816BF8F01CFEA414140DE5DAE2223"), h);
  EXPECT_TRUE(h.isValid());
  // The last two have the full 32 characters, so the length check cannot refuse them. The leading
  // space matters because some number parsers skip blanks.
  for (const char* bad : {"", "ba7816bf", "ba7816bf8f01cfea414140de5dae2223ff", "zz7816bf8f01cfea414140de5dae2223",
                          " a7816bf8f01cfea414140de5dae2223"}) {
    // TryParse reports the failure itself; Parse turns it into a hash that is not valid, so
    // callers of Parse must test isValid.
    EXPECT_FALSE(Hash128::TryParse(bad)) << bad;
    EXPECT_FALSE(Hash128::Parse(bad).isValid()) << bad;
  }
  EXPECT_FALSE(Hash128::Parse("00000000000000000000000000000000").isValid());
}

}  // namespace
}  // namespace bundle_tests
