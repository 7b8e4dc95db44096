/*
 * Checks the file, folder and path helpers, the first two against a real temporary folder. Several
 * tests prepare or inspect the disk with WriteRaw and ReadRaw instead of the matching File call,
 * so a mistake shared by File's reader and writer would still show. Failures are expected as a
 * false, empty or absent result, often with a warning, so the tests look at the return value, the
 * captured log and what is left on disk. The path tests are plain string tables and need no
 * fixture.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "StorageTest.h"
#include "engine/storage/FileSystem.h"

using namespace std::string_literals;
using engine::Directory;
using engine::File;
using engine::LogCapture;
using engine::LogType;
using engine::Path;

namespace storage_tests {
namespace {

using FileSystemTest = StorageTest;

// Converting through uint8_t turns '\xFF' into 255 even where char is signed.
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST_F(FileSystemTest, TextRoundTripsAndByteOrderMarksAreHonoured) {
  struct Case {
    const char* what;
    std::string onDisk;
    std::string text;
  };
  // The s suffix keeps the NUL bytes of the UTF-16 cases; a plain literal would end at the first
  // one. The little-endian literal is split after its mark because \xFE followed by A would be
  // read as one longer hex escape. That case also ends in a surrogate pair, two 16-bit units that
  // must join into one four-byte UTF-8 character.
  const Case cases[] = {
      {"plain UTF-8", "Grüße {\"a\":1}", "Grüße {\"a\":1}"},
      {"UTF-8 mark dropped", "\xEF\xBB\xBF{\"a\":1}", "{\"a\":1}"},
      {"only the first mark", "\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},
      {"UTF-16 little endian",
       "\xFF\xFE"
       "A\0\xE9\0\x3C\xD8\x73\xDF"s,
       "A\xC3\xA9\xF0\x9F\x8D\xB3"},
      {"UTF-16 big endian", "\xFE\xFF\0A\0\xE9"s, "A\xC3\xA9"},
      {"empty file", "", ""},
  };
  for (const auto& c : cases) {
    const std::string file = InTemp("text.txt");
    WriteRaw(file, c.onDisk);
    EXPECT_EQ(File::ReadAllText(file), c.text) << c.what;
    EXPECT_EQ(File::TryReadAllText(file), c.text) << c.what;
    // The byte read does no decoding, so the mark is still there.
    EXPECT_EQ(File::ReadAllBytes(file), Bytes(c.onDisk)) << c.what;
  }

  ASSERT_TRUE(File::WriteAllText(InTemp("out.txt"), "ünï\n"));
  EXPECT_EQ(ReadRaw(InTemp("out.txt")), "ünï\n");  // written without a mark
  ASSERT_TRUE(File::WriteAllBytes(InTemp("out.bin"), Bytes("\0\xFF"s)));
  EXPECT_EQ(ReadRaw(InTemp("out.bin")), "\0\xFF"s);
}

TEST_F(FileSystemTest, MissingFilesReadEmptyAndOnlyThePlainReadsWarn) {
  LogCapture log;
  EXPECT_FALSE(File::TryReadAllText(InTemp("missing.txt")).has_value());
  EXPECT_FALSE(File::TryReadAllBytes(InTemp("no/folder/missing.txt")).has_value());
  EXPECT_EQ(log.Count(LogType::Warning), 0u);

  EXPECT_EQ(File::ReadAllText(InTemp("missing.txt")), "");
  EXPECT_TRUE(File::ReadAllBytes(InTemp("missing.txt")).empty());
  // One warning from each of the two plain reads; the Try reads above added none.
  EXPECT_EQ(log.Count(LogType::Warning), 2u);
  EXPECT_TRUE(log.Contains(LogType::Warning, InTemp("missing.txt")));

  // A folder is no file: not there for Exists, a warning for the reads.
  Directory::CreateDirectory(InTemp("folder"));
  EXPECT_FALSE(File::Exists(InTemp("folder")));
  EXPECT_FALSE(File::TryReadAllText(InTemp("folder")).has_value());
  // The third warning comes from TryReadAllText: it is silent about a missing file, but not about
  // a path that exists and cannot be read as a file.
  EXPECT_EQ(log.Count(LogType::Warning), 3u);
}

TEST_F(FileSystemTest, WritingReplacesWholeFilesAndLeavesNoTemporaryFiles) {
  const std::string file = InTemp("IAP/NewIAPConfig");
  LogCapture log;
  EXPECT_FALSE(File::WriteAllText(file, "x"));  // the folder must exist first
  EXPECT_TRUE(log.Contains(LogType::Warning, file));

  ASSERT_TRUE(Directory::CreateDirectory(InTemp("IAP")));
  ASSERT_TRUE(File::WriteAllText(file, std::string(100000, 'a')));
  // Much shorter than the 100000 bytes before it, so writing over the old file without cutting it
  // would leave a tail of 'a'.
  ASSERT_TRUE(File::WriteAllText(file, "short"));
  EXPECT_EQ(File::ReadAllText(file), "short");
  // The exact list also proves that no helper file from the writes stayed behind.
  EXPECT_EQ(Directory::GetFiles(InTemp("IAP")), std::vector<std::string>{file});

  // A write that cannot land keeps the old file as it was.
  Directory::CreateDirectory(InTemp("IAP/Busy"));
  EXPECT_FALSE(File::WriteAllText(InTemp("IAP/Busy"), "over a folder"));
  EXPECT_TRUE(Directory::Exists(InTemp("IAP/Busy")));
  EXPECT_EQ(Directory::GetFiles(InTemp("IAP")), std::vector<std::string>{file});
}

// A process killed in the middle of a write must leave either the old or the
// new contents, never a mixture or a cut-off file.
TEST_F(FileSystemTest, AKilledWriterNeverLeavesAPartialFile) {
  const std::string file = InTemp("data.txt");
  // Each content is 1 MiB of a single letter, so a cut-off file or a mixture of the two equals
  // neither string.
  const std::string a(1 << 20, 'a'), b(1 << 20, 'b');
  ASSERT_TRUE(File::WriteAllText(file, a));
  // The pipe tells the parent when the child has finished some writes, which avoids guessing with
  // a sleep.
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipeFds[0]);
    // The loop has no exit; the parent's SIGKILL ends it. Even rounds write b and odd ones a, so
    // the file keeps changing between the two.
    for (int i = 0;; ++i) {
      File::WriteAllText(file, i % 2 ? a : b);
      // Sent after the fourth write, while the loop goes on. The (void)! discards a result that
      // the compiler may insist on being used.
      if (i == 3) (void)!::write(pipeFds[1], "x", 1);
    }
  }
  ::close(pipeFds[1]);
  char ready = 0;
  // Blocks until the byte arrives. The parent has closed its own write end, so if the child died
  // early this would return 0 instead of waiting forever.
  ASSERT_EQ(::read(pipeFds[0], &ready, 1), 1);  // the child is well into its loop
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(pipeFds[0]);

  // waitpid has returned by now, so no writer is left to change the file during the read.
  std::string left = ReadRaw(file);
  EXPECT_TRUE(left == a || left == b) << "size " << left.size();
}

TEST_F(FileSystemTest, AppendAddsToTheEndAndCreatesTheFile) {
  const std::string file = InTemp("log.txt");
  ASSERT_TRUE(File::AppendAllText(file, "one\n"));
  ASSERT_TRUE(File::AppendAllText(file, "two\n"));
  EXPECT_EQ(ReadRaw(file), "one\ntwo\n");
}

TEST_F(FileSystemTest, DeletingFiles) {
  const std::string file = InTemp("f.txt");
  WriteRaw(file, "x");
  EXPECT_TRUE(File::Exists(file));
  EXPECT_TRUE(File::Delete(file));
  EXPECT_FALSE(File::Exists(file));
  LogCapture log;
  EXPECT_TRUE(File::Delete(file));  // already gone is fine
  EXPECT_EQ(log.Count(LogType::Warning), 0u);
  Directory::CreateDirectory(InTemp("dir"));
  // The folder is empty on purpose: a general remove call would delete it, while File::Delete must
  // refuse.
  EXPECT_FALSE(File::Delete(InTemp("dir")));
  EXPECT_TRUE(Directory::Exists(InTemp("dir")));
}

TEST_F(FileSystemTest, FoldersAreCreatedWithParentsAndDeletedOnlyWhenAskedToRecurse) {
  const std::string root = InTemp("infos");
  ASSERT_TRUE(Directory::CreateDirectory(root + "/Leaderboard/Deep"));
  EXPECT_TRUE(Directory::CreateDirectory(root + "/Leaderboard"));  // already there
  WriteRaw(root + "/a.bin", "1");
  WriteRaw(root + "/__list.bin", "{}");

  // Sorted by name, not by creation: '_' (0x5F) comes before 'a' (0x61), although a.bin was
  // written first.
  EXPECT_EQ(Directory::GetFiles(root), (std::vector<std::string>{root + "/__list.bin", root + "/a.bin"}));
  // Direct children only, so Leaderboard/Deep is not listed.
  EXPECT_EQ(Directory::GetDirectories(root), std::vector<std::string>{root + "/Leaderboard"});

  LogCapture log;
  // The data store clears its folder file by file and then removes the folder
  // without recursing: that must fail while a sub-folder is left.
  for (const auto& f : Directory::GetFiles(root)) EXPECT_TRUE(File::Delete(f));
  EXPECT_FALSE(Directory::Delete(root));
  EXPECT_TRUE(log.Contains(LogType::Warning, root));
  EXPECT_TRUE(Directory::Exists(root + "/Leaderboard/Deep"));

  WriteRaw(root + "/Leaderboard/Deep/x.bin", "1");
  EXPECT_FALSE(Directory::Delete(root + "/Leaderboard/Deep"));  // a file blocks it too
  EXPECT_TRUE(File::Exists(root + "/Leaderboard/Deep/x.bin"));

  EXPECT_TRUE(Directory::Delete(root, true));
  EXPECT_FALSE(Directory::Exists(root));
  // Unlike File::Delete, which reports success for a missing file, deleting a missing folder
  // returns false.
  EXPECT_FALSE(Directory::Delete(root));  // missing
  Directory::CreateDirectory(root);
  EXPECT_TRUE(Directory::Delete(root));  // empty
}

TEST_F(FileSystemTest, RecursiveDeleteDoesNotFollowLinksOutOfTheFolder) {
  Directory::CreateDirectory(InTemp("outside"));
  WriteRaw(InTemp("outside/keep.txt"), "keep");
  Directory::CreateDirectory(InTemp("cache"));
  // Recursion has to remove the link itself; stepping through it would delete keep.txt outside the
  // cache.
  std::filesystem::create_directory_symlink(InTemp("outside"), InTemp("cache/link"));
  EXPECT_TRUE(Directory::Delete(InTemp("cache"), true));
  EXPECT_TRUE(File::Exists(InTemp("outside/keep.txt")));
}

TEST(PathTest, CombineLetsARootedArgumentWin) {
  struct Case {
    std::string a, b, c, expected;
  };
  // An absolute argument discards what came before it, and an empty one adds neither text nor a
  // slash: "/data", "Events", "/x/y" gives "/x/y", while "a" with two empty parts stays "a".
  const Case cases[] = {
      {"/data", "IAP", "", "/data/IAP"},
      {"/data/", "IAP", "", "/data/IAP"},
      {"/data", "/abs/file.txt", "", "/abs/file.txt"},
      {"/data", "Events/", "data.json", "/data/Events/data.json"},
      {"/data", "", "data.json", "/data/data.json"},  // an empty cache folder adds nothing
      {"/data", "Events", "/x/y", "/x/y"},
      {"", "b", "", "b"},
      {"a", "", "", "a"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Path::Combine(c.a, c.b, c.c), c.expected) << c.a << " + " << c.b << " + " << c.c;
  EXPECT_EQ(Path::Combine("a", "b", "c", "d.txt"), "a/b/c/d.txt");
}

TEST(PathTest, NamePartsOfAPath) {
  struct Case {
    std::string path, fileName, extension, withoutExtension, directory;
  };
  // The last dot of the last name decides: "archive.tar.gz" splits into "archive.tar" and ".gz",
  // and the dot in "v1.2/file" does not count. A trailing dot gives no extension yet is dropped
  // from the bare name, while ".cfg" is all extension. The folder of "/file" is "/", but "/"
  // itself has none.
  const Case cases[] = {
      {"/data/Events/data.json", "data.json", ".json", "data", "/data/Events"},
      {"archive.tar.gz", "archive.tar.gz", ".gz", "archive.tar", ""},
      {"Bundles/abc", "abc", "", "abc", "Bundles"},
      {"v1.2/file", "file", "", "file", "v1.2"},
      {"dir/name.", "name.", "", "name", "dir"},
      {"dir/.cfg", ".cfg", ".cfg", "", "dir"},
      {"Events/", "", "", "", "Events"},
      {"a//b", "b", "", "b", "a"},
      {"/file", "file", "", "file", "/"},
      {"/", "", "", "", ""},
      {"", "", "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Path::GetFileName(c.path), c.fileName) << c.path;
    EXPECT_EQ(Path::GetExtension(c.path), c.extension) << c.path;
    EXPECT_EQ(Path::HasExtension(c.path), !c.extension.empty()) << c.path;
    EXPECT_EQ(Path::GetFileNameWithoutExtension(c.path), c.withoutExtension) << c.path;
    EXPECT_EQ(Path::GetDirectoryName(c.path), c.directory) << c.path;
  }
}

}  // namespace
}  // namespace storage_tests
