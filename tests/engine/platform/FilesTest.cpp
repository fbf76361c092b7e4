/*
 * Exercises the file helpers on real files in a temporary folder, one for each test. Writes go to
 * a temporary file beside the target that is then renamed over it, so many tests list the folder
 * to see that nothing extra stays behind. Two static hooks play failures that are hard to cause
 * for real, a rename that fails and a read that fails, and teardown clears both. Failures are
 * expected as false or an empty optional, not as exceptions.
 */
#include "engine/platform/Files.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

namespace engine::platform {
namespace {

using testing::TempFolder;

// Hidden names are listed too, so a leftover temporary file would show. The order of a directory
// listing is unspecified, so a caller expecting several names has to sort them.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

class FilesTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The hooks are static and would go on failing the calls of later tests.
        Files::setRenameStepForTests(nullptr);
        Files::setReadFailureForTests(nullptr);
    }
    TempFolder folder;
};

TEST_F(FilesTest, WritesALineAsUtf8WithoutByteOrderMark) {
    const std::string path = folder / "user.dat";
    // C3 A9 is a single accented letter in UTF-8 and must come back as the same two bytes.
    ASSERT_TRUE(Files::writeLine(path, "{\"name\":\"\xC3\xA9\"}"));
    EXPECT_EQ(Files::readText(path), "{\"name\":\"\xC3\xA9\"}\n");
    // A byte order mark would put EF in front of the brace.
    EXPECT_EQ(Files::readBytes(path)->front(), '{');
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"user.dat"});
}

TEST_F(FilesTest, ReplacesTheWholeFile) {
    const std::string path = folder / "user.dat";
    ASSERT_TRUE(Files::writeLine(path, "a much longer first version"));
    ASSERT_TRUE(Files::writeLine(path, "short"));
    // The exact match shows that no tail of the longer first version is left.
    EXPECT_EQ(Files::readText(path), "short\n");
    ASSERT_TRUE(Files::writeBytes(path, {0, 1, 2}));
    // Bytes are written as given: the zero is kept and no line end is added.
    EXPECT_EQ(Files::readBytes(path), (std::vector<uint8_t>{0, 1, 2}));
}

TEST_F(FilesTest, AFailedRenameLeavesTheOldFileWholeAndNoTemporaryFile) {
    const std::string path = folder / "user.dat";
    ASSERT_TRUE(Files::writeLine(path, "old content"));
    std::string temporarySeen;
    // Stands in for the rename, and by returning false makes the write fail at its last step.
    Files::setRenameStepForTests([&](const std::string& from, const std::string& to) {
        temporarySeen = from;
        // The new content is complete on disk before the rename is tried.
        EXPECT_EQ(Files::readText(from), "new content\n");
        EXPECT_EQ(to, path);
        return false;
    });

    EXPECT_FALSE(Files::writeLine(path, "new content"));

    // A rename works only within one file system, so the temporary file has to be in the target's
    // own folder.
    EXPECT_EQ(std::filesystem::path(temporarySeen).parent_path(), std::filesystem::path(folder.path()));
    EXPECT_EQ(Files::readText(path), "old content\n");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"user.dat"});
}

TEST_F(FilesTest, WriteFailuresAreReportedNotThrown) {
    // The missing parent folder is not created by the write; it simply fails.
    EXPECT_FALSE(Files::writeLine(folder / "missing/user.dat", "x"));
    ASSERT_TRUE(Files::makeFolder(folder / "sub"));
    EXPECT_FALSE(Files::writeLine(folder / "sub", "x"));  // a folder is never replaced
    EXPECT_TRUE(Files::folderExists(folder / "sub"));
    EXPECT_FALSE(Files::writeText("", "x"));
}

TEST_F(FilesTest, ReadsTheFirstLineOnly) {
    // Long enough to cut lines at 64, 127 and 130 characters, on and around likely block borders.
    const std::string longLine(200, 'x');
    // LF, CR and CRLF all end a line, whichever comes first, and a byte order mark is not part of
    // the text. An empty file has an empty first line.
    const struct {
        std::string content;
        std::string firstLine;
    } cases[] = {
        {"one\ntwo\n", "one"},
        {"one\r\ntwo", "one"},
        {"one\rtwo\nthree", "one"},
        {"one\ntwo\rthree", "one"},
        {"end\r", "end"},
        {"\xEF\xBB\xBFwith mark\n", "with mark"},
        {"no line end", "no line end"},
        {"\nsecond", ""},
        {"", ""},
        // Past the first blocks of a long line, and an end in each place of a block.
        {longLine + "\n" + longLine, longLine},
        {longLine.substr(0, 130) + "\r\n", longLine.substr(0, 130)},
        {longLine.substr(0, 64) + "\r", longLine.substr(0, 64)},
        {longLine.substr(0, 127) + "\nx" + longLine, longLine.substr(0, 127)},
        {longLine, longLine},
    };
    for (const auto& c : cases) {
        const std::string path = folder / "side.dat";
        ASSERT_TRUE(Files::writeText(path, c.content));
        EXPECT_EQ(Files::readFirstLine(path), c.firstLine) << c.content;
    }
    // An absent file gives no value at all, unlike the empty string that an empty file gives.
    EXPECT_EQ(Files::readFirstLine(folder / "absent.dat"), std::nullopt);
    EXPECT_EQ(Files::readText(folder.path()), std::nullopt);
}

TEST_F(FilesTest, FolderHelpers) {
    const std::string deep = folder / "dataCache/words/audio";
    ASSERT_TRUE(Files::makeFolder(deep));
    EXPECT_TRUE(Files::makeFolder(deep));  // already there
    ASSERT_TRUE(Files::writeLine(deep + "/a.ogg", "a"));
    ASSERT_TRUE(Files::writeLine(folder / "dataCache/top.dat", "t"));
    EXPECT_TRUE(Files::exists(deep + "/a.ogg"));
    EXPECT_TRUE(Files::fileExists(deep + "/a.ogg"));
    EXPECT_FALSE(Files::fileExists(deep));
    EXPECT_TRUE(Files::folderExists(deep));

    // Clears nested folders as well as files, but keeps the folder itself.
    EXPECT_TRUE(Files::emptyFolder(folder / "dataCache"));
    EXPECT_TRUE(Files::folderExists(folder / "dataCache"));
    EXPECT_TRUE(namesIn(folder / "dataCache").empty());
    // Emptying a folder that does not exist is a failure, while deleting a tree that does not
    // exist, tested below, is a success.
    EXPECT_FALSE(Files::emptyFolder(folder / "nothing"));

    // Builds the nested folders again, so that the delete has a tree to go through.
    ASSERT_TRUE(Files::makeFolder(deep));
    EXPECT_TRUE(Files::deleteTree(folder / "dataCache"));
    EXPECT_FALSE(Files::exists(folder / "dataCache"));
    EXPECT_TRUE(Files::deleteTree(folder / "dataCache"));
}

TEST_F(FilesTest, DeleteFileRemovesFilesOnly) {
    const std::string path = folder / "offlineFlag.dat";
    ASSERT_TRUE(Files::writeLine(path, " "));
    EXPECT_TRUE(Files::deleteFile(path));
    EXPECT_FALSE(Files::exists(path));
    EXPECT_TRUE(Files::deleteFile(path));  // nothing left either way
    ASSERT_TRUE(Files::makeFolder(folder / "keep"));
    // Refused although the folder is empty and could have been removed.
    EXPECT_FALSE(Files::deleteFile(folder / "keep"));
    EXPECT_TRUE(Files::folderExists(folder / "keep"));
}

TEST_F(FilesTest, NewFilesTakeTheGivenMode) {
    const std::string path = folder / "secret.json";
    ASSERT_TRUE(Files::writeLine(path, "{}", 0600));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(FilesTest, ReadsLargeFilesWholeAsBytesAndText) {
    std::string content(3 << 20, '\0');
    // Multiplying by 7 repeats every 256 bytes, which would make all 4096-byte blocks equal.
    // Adding the block number shifts each block by one, so a block that is skipped or read twice
    // changes the content.
    for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7 + i / 4096);
    const std::string path = folder / "large.json";
    ASSERT_TRUE(Files::writeText(path, content));
    EXPECT_EQ(Files::readText(path), content);
    EXPECT_EQ(Files::readBytes(path), std::vector<uint8_t>(content.begin(), content.end()));
    auto mapped = Files::mapFile(path);
    ASSERT_TRUE(mapped);
    // Compared inside EXPECT_TRUE, so a mismatch does not print megabytes of text.
    EXPECT_TRUE(mapped->text() == content);

    // Fails reads of this path only. Each way of reading must then report no value instead of
    // partial content.
    Files::setReadFailureForTests([&](const std::string& p) { return p == path; });
    EXPECT_EQ(Files::readText(path), std::nullopt);
    EXPECT_EQ(Files::readBytes(path), std::nullopt);
    EXPECT_EQ(Files::readFirstLine(path), std::nullopt);
    EXPECT_FALSE(Files::mapFile(path));
}

TEST_F(FilesTest, AMappedFileShowsItsTextUntilLetGoWhateverReplacesTheFile) {
    const std::string path = folder / "content.dat";
    ASSERT_TRUE(Files::writeText(path, "\xEF\xBB\xBF{\"a\":1}\r\nmore"));
    auto mapped = Files::mapFile(path);
    ASSERT_TRUE(mapped);
    // Only the mark at the start is skipped; the line end inside stays as CR and LF.
    EXPECT_EQ(mapped->text(), "{\"a\":1}\r\nmore");
    EXPECT_EQ(Files::firstLine(mapped->text()), "{\"a\":1}");

    // Writes replace the file, so what is mapped stays as it was read; a move hands it on.
    ASSERT_TRUE(Files::writeText(path, "new"));
    MappedFile kept = std::move(*mapped);
    // The rename gives the path a new file, while the mapping still holds the old one. A write
    // into the same file would have changed this text.
    EXPECT_EQ(kept.text(), "{\"a\":1}\r\nmore");
    EXPECT_EQ(Files::mapFile(path)->text(), "new");

    ASSERT_TRUE(Files::writeText(path, ""));
    // The system refuses to map zero bytes, yet an empty file has to give a valid result with
    // empty text, unlike an absent one.
    ASSERT_TRUE(Files::mapFile(path));
    EXPECT_EQ(Files::mapFile(path)->text(), "");
    EXPECT_FALSE(Files::mapFile(folder / "absent.dat"));
    EXPECT_FALSE(Files::mapFile(folder.path()));
}

// More pieces than the system takes in one call, empty ones among them, and pieces far longer than
// a page: the file holds them in order as one line.
TEST_F(FilesTest, WritesALineOfManyPiecesInOrder) {
    std::vector<std::string> texts;
    // Every fifth piece is empty, 500 of the 2500. With a limit of 1024 pieces for one call, as on
    // Linux, the write takes three calls.
    for (int i = 0; i < 2500; ++i) texts.push_back(i % 5 == 0 ? "" : std::to_string(i) + ",");
    // One piece spans many pages, so a call may well end in the middle of it and the write must go
    // on from there.
    texts[1234] = std::string(200000, 'x');
    // The views point into the strings above, so those must not change from here on.
    std::vector<std::string_view> pieces(texts.begin(), texts.end());
    std::string whole;
    for (const std::string& text : texts) whole += text;

    const std::string path = folder / "pieces.dat";
    ASSERT_TRUE(Files::writeLine(path, pieces, 0600));
    EXPECT_EQ(Files::readText(path), whole + "\n");
    ASSERT_TRUE(Files::writeLine(path, std::vector<std::string_view>{}));
    // No pieces at all still make a line, an empty one.
    EXPECT_EQ(Files::readText(path), "\n");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"pieces.dat"});
}

TEST_F(FilesTest, TemporaryCopiesOfInterruptedWritesAreRemovedAndNothingElse) {
    const std::string path = folder / "user.dat";
    ASSERT_TRUE(Files::writeLine(path, "kept"));
    // What a write killed before its rename leaves behind.
    for (const char* name : {".user.dat.tmp-1a2b", ".user.dat.tmp-ffff", ".other.dat.tmp-1", "user.dat.tmp-x"}) {
        ASSERT_TRUE(Files::writeText(folder / name, "partial"));
    }
    // Two names match: a dot, the file's own name and then the temporary suffix. The third belongs
    // to another file and the fourth lacks the leading dot, so both stay.
    EXPECT_EQ(Files::removeTemporaryCopies(path), 2);
    auto names = namesIn(folder.path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".other.dat.tmp-1", "user.dat", "user.dat.tmp-x"}));
    EXPECT_EQ(Files::readText(path), "kept\n");
}

TEST_F(FilesTest, MovingToAFreeNameNeverReplacesAnything) {
    const std::string path = folder / "user.dat";
    ASSERT_TRUE(Files::makeFolder(path + ".bad1"));
    ASSERT_TRUE(Files::writeText(path + ".bad2", "older copy"));
    ASSERT_TRUE(Files::writeText(path, "newest"));
    // The number 1 is taken by a folder and 2 by a file, so the first free one is 3. Either kind
    // counts as taken.
    EXPECT_EQ(Files::moveToFreeName(path, ".bad"), path + ".bad3");
    EXPECT_FALSE(Files::exists(path));
    EXPECT_EQ(Files::readText(path + ".bad2"), "older copy");
    EXPECT_EQ(Files::readText(path + ".bad3"), "newest");
    EXPECT_TRUE(Files::folderExists(path + ".bad1"));

    ASSERT_TRUE(Files::writeText(path, "stays"));
    Files::setRenameStepForTests([](const std::string&, const std::string&) { return false; });
    // When the rename fails there is no new name to return, and the file must still be at its old
    // path.
    EXPECT_EQ(Files::moveToFreeName(path, ".bad"), std::nullopt);
    EXPECT_EQ(Files::readText(path), "stays");
    EXPECT_EQ(Files::moveToFreeName(folder / "absent.dat", ".bad"), std::nullopt);
}

}  // namespace
}  // namespace engine::platform
