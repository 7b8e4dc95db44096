/*
 * Checks how a clip name becomes a clip: where its file is found, which source gives its length,
 * and what is left when something is wrong. AudioClips::Get consults the folder's length table and
 * hands a found file to the back end, a recording one whose load count shows what reached the
 * decoder. Since a folder is read once a process, tests write their files and table before the
 * first lookup. A clip without usable audio is still returned, silent and with a length.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "AudioTestSupport.h"
#include "engine/core/Log.h"

using namespace engine;
using Op = NullAudioBackend::Op;

using ClipTest = audiotest::AudioTest;

TEST_F(ClipTest, EachNameLoadsOnceAndGivesTheSameClip) {
  AddFile("SFX/Tap", ".ogg");
  auto a = AudioClips::Get("SFX/Tap");
  auto b = AudioClips::Get("SFX/Tap");
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(a->name(), "SFX/Tap");
  EXPECT_TRUE(a->hasAudio());
  EXPECT_EQ(backend().Count(Op::Load), 1u) << "the registry decodes a file once";
}

TEST_F(ClipTest, LengthComesFromTheTableThenTheDecoderThenOneSecond) {
  WriteTable(R"({"listed": 0.75, "listedAndDecoded": 2.5})");
  AddFile("listedAndDecoded");
  AddFile("decodedOnly");
  // The decoder's 2.4 differs from the table's 2.5 on purpose, so the result shows which of the
  // two was used.
  backend().SetDecodedLength("listedAndDecoded", 2.4);
  backend().SetDecodedLength("decodedOnly", 3.25);

  struct Case {
    const char* name;
    float length;
    bool hasAudio;
  } cases[] = {
      {"listed", 0.75f, false},          // no file: silent, but timed like the real sound
      {"listedAndDecoded", 2.5f, true},  // the table wins, so headless runs time effects the same
      {"decodedOnly", 3.25f, true},
      {"unknown", 1.0f, false},
  };
  for (const Case& c : cases) {
    auto clip = AudioClips::Get(c.name);
    EXPECT_FLOAT_EQ(clip->length(), c.length) << c.name;
    EXPECT_EQ(clip->hasAudio(), c.hasAudio) << c.name;
  }
}

TEST_F(ClipTest, FilesAreLookedUpAsOggThenWavThenMp3) {
  AddFile("both", ".mp3");
  // The .mp3 is written first, so the .wav wins by the order of extensions and not by which file
  // came first.
  AddFile("both", ".wav");
  auto where = AudioClips::Locate("both");
  ASSERT_TRUE(where);
  EXPECT_TRUE(where->ends_with("audio/both.wav")) << *where;
  EXPECT_FALSE(AudioClips::Locate("absent"));
}

TEST_F(ClipTest, BadFilesNamesAndTablesLeaveSilentClipsWithAWarning) {
  LogCapture log;
  AddFile("broken");
  // The failure has to be arranged before Get, because that call does the decoding.
  backend().FailLoad("broken");
  auto broken = AudioClips::Get("broken");
  EXPECT_FALSE(broken->hasAudio());
  EXPECT_TRUE(log.Contains(LogType::Warning, "broken"));

  auto outside = AudioClips::Get("../secrets");
  EXPECT_FALSE(outside->hasAudio());
  EXPECT_FLOAT_EQ(outside->length(), AudioClip::kDefaultLength);
  EXPECT_TRUE(log.Contains(LogType::Warning, "Rejected clip name"));
  // The single load is the failed try at "broken", as failed loads are recorded too.
  EXPECT_EQ(backend().Count(Op::Load), 1u) << "a rejected name never reaches the file system or the decoder";
}

TEST_F(ClipTest, AMalformedTableEntryIsSkippedAndTheRestIsUsed) {
  LogCapture log;
  WriteTable(R"({"good": 0.5, "bad": "long", "negative": -1})");
  EXPECT_FLOAT_EQ(AudioClips::Get("good")->length(), 0.5f);
  EXPECT_FLOAT_EQ(AudioClips::Get("bad")->length(), 1.0f);
  EXPECT_FLOAT_EQ(AudioClips::Get("negative")->length(), 1.0f);
  // One warning for the text value and one for the negative length; both names then fall back to 1
  // s.
  EXPECT_EQ(log.Count(LogType::Warning), 2u);
}

// A process reads an audio folder once: a later engine's service on the same
// folder (each test case, each start-up makes one) times and finds its clips
// as the first did without reading the folder again, and another folder is
// read on its own.
TEST_F(ClipTest, AFolderIsReadOnceAProcessAndAnotherFolderOnItsOwn) {
  WriteTable(R"({"tap": 0.5})");
  AddFile("tap");
  EXPECT_FLOAT_EQ(AudioClips::Get("tap")->length(), 0.5f);
  EXPECT_FALSE(AudioClips::Locate("late"));

  // Both changes come after the folder was read, so neither the 2.0 nor the new file may show up
  // below.
  WriteTable(R"({"tap": 2.0})");
  AddFile("late");
  auto fresh = std::make_shared<NullAudioBackend>();
  AudioService::Install(engine(), fresh);
  auto again = AudioClips::Get("tap");
  EXPECT_FLOAT_EQ(again->length(), 0.5f) << "the table as first read";
  EXPECT_TRUE(again->hasAudio()) << "a new service decodes the file again";
  EXPECT_EQ(fresh->Count(Op::Load), 1u);
  EXPECT_FALSE(AudioClips::Locate("late")) << "the folder's files as first looked up";

  const std::filesystem::path other = assets_ / "other";
  std::filesystem::create_directories(other / "audio");
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // service reads it.
  std::ofstream(other / "audio" / "clips.json") << R"({"tap": 3.0})";
  std::ofstream(other / "audio" / "late.wav") << "not really audio";
  Paths::set_assetsPath(other.string());
  // The path is switched before the new service is installed, so its lookups go to the other
  // folder. There "late" is found although it was reported absent in the first one.
  AudioService::Install(engine(), std::make_shared<NullAudioBackend>());
  EXPECT_FLOAT_EQ(AudioClips::Get("tap")->length(), 3.0f);
  EXPECT_TRUE(AudioClips::Locate("late"));
}
