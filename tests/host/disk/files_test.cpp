/*
 * Drives FileTable against a temporary folder, checking both what its calls return and the bytes
 * that end up on the disk. A file is opened on a number, and later calls use that number to reach
 * its current record, its fields or its place in the text. Record changes go through a buffer:
 * fill it, write it to a record, then close the file to save. The tests therefore read the folder
 * after the close, or before it to show that the old bytes still stand.
 */
#include "host/disk/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/headless_run.h"

namespace cobalt {
namespace {

using test::TempDisk;

TEST(RecordFiles, NeverWrittenRecordsReadAsBlanksAndGapsFillWithBlanks) {
  TempDisk disk;
  FileTable files(disk.path());
  files.openRecordFile(1, "R.DAT", 5);
  files.defineFields(1, {2, 3});
  files.setField(1, 0, "ABCD");  // cut to the field
  files.setField(1, 1, "x");     // padded
  files.writeRecord(1, 3);
  // Record 7 lies past the end, so the buffer turns blank and the file does not grow: the close
  // below leaves 15 bytes, two blank records of 5 and then record 3.
  files.readRecord(1, 7);
  EXPECT_EQ(files.recordText(1), "     ");
  files.close(1);
  EXPECT_EQ(disk.read("R.DAT"), std::string(10, ' ') + "ABx  ");
}

TEST(RecordFiles, ChangesReachTheDiskOnlyWhenClosed) {
  TempDisk disk;
  disk.write("G.DAT", "OLD01OLD02");
  FileTable files(disk.path());
  files.openRecordFile(1, "G.DAT", 5);
  files.setRecordText(1, "NEW01");
  files.writeRecord(1, 1);
  EXPECT_EQ(disk.read("G.DAT"), "OLD01OLD02");  // a crash now keeps the old file
  files.close(1);
  EXPECT_EQ(disk.read("G.DAT"), "NEW01OLD02");
}

// A record written with what it holds already (a reset of results that are reset) saves
// nothing: the file is the same one, not a copy put in its place. A file read loosely (its
// last line's end dropped) is still written out whole.
TEST(RecordFiles, ARecordWrittenWithWhatItHoldsSavesNothing) {
  // A save that puts a new file in place of the old one changes the inode number, even when the
  // bytes are equal, so this tells a skipped save from a rewrite. A failed stat gives 0.
  const auto inode = [](const std::filesystem::path& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  struct Case {
    const char* what;
    std::string before;
    std::string written;
    bool saved;
    std::string after;
  };
  // In the third case the 11 bytes are two records of 5 and a line end. Record 1 is unchanged, yet
  // the close must save, because the 10 bytes held no longer match the disk.
  for (const Case& c : {Case{"the same bytes", "00000OLD02", "00000", false, "00000OLD02"},
                        Case{"other bytes", "00000OLD02", "00001", true, "00001OLD02"},
                        Case{"the same bytes, read loosely", "00000OLD02\n", "00000", true, "00000OLD02"}}) {
    TempDisk disk;
    disk.write("G.DAT", c.before);
    const auto before = inode(disk.path() / "G.DAT");
    FileTable files(disk.path());
    files.openRecordFile(1, "G.DAT", 5);
    files.setRecordText(1, c.written);
    files.writeRecord(1, 1);
    files.close(1);
    EXPECT_EQ(inode(disk.path() / "G.DAT") != before, c.saved) << c.what;
    EXPECT_EQ(disk.read("G.DAT"), c.after) << c.what;
  }
}

TEST(RecordFiles, AbandonedChangesNeverReachTheDisk) {
  TempDisk disk;
  disk.write("G.DAT", "OLD01");
  FileTable files(disk.path());
  files.openRecordFile(1, "G.DAT", 5);
  files.setRecordText(1, "NEW01");
  files.writeRecord(1, 1);
  // Takes the place of close, which would have saved NEW01.
  files.abandonAll();
  EXPECT_EQ(disk.read("G.DAT"), "OLD01");
  EXPECT_FALSE(disk.exists("G.DAT.new"));
}

TEST(RecordFiles, AFileShorterThanARecordIsAClearErrorAndStaysAsItIs) {
  TempDisk disk;
  disk.write("ZER100.DAT", "SHORT");
  FileTable files(disk.path());
  try {
    files.openRecordFile(1, "ZER100.DAT", 39);
    // FAIL returns from the test at once, so the check after the catch runs only when the open
    // threw.
    FAIL() << "opened a damaged file";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("ZER100.DAT"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("damaged"), std::string::npos) << e.what();
  }
  EXPECT_EQ(disk.read("ZER100.DAT"), "SHORT");
}

TEST(RecordFiles, AMissingFileIsCreatedEmpty) {
  TempDisk disk;
  FileTable files(disk.path());
  files.openRecordFile(2, "NEW.DAT", 39);
  EXPECT_EQ(files.recordCount(2), 0);
  files.close(2);
  EXPECT_TRUE(disk.exists("NEW.DAT"));
}

TEST(Files, NamesAreFoundInAnyLetterCase) {
  TempDisk disk;
  disk.write("zer100.dat", std::string(39, '0'));
  FileTable files(disk.path());
  files.openRecordFile(1, "ZER100.DAT", 39);
  EXPECT_EQ(files.recordCount(1), 1);
}

TEST(Files, NamesWithAFolderPartAreRefused) {
  TempDisk disk;
  FileTable files(disk.path());
  for (const char* name : {"../ZER100.DAT", "/etc/passwd", "a/b", "..", "."})
    EXPECT_THROW(files.openRecordFile(1, name, 39), FileError) << name;
}

TEST(TextFiles, ItemsLinesAndTheEnd) {
  TempDisk disk;
  // Blanks before an item are dropped but those after it stay, as in "second ", and quotes keep a
  // comma inside an item. The last line end does not count as one more empty line.
  disk.write("QMATH1.BAT", "colour, second ,\"quoted, item\"\r\n42\nlast line\n");
  FileTable files(disk.path());
  files.openTextFile(1, "QMATH1.BAT", TextMode::Read);
  EXPECT_EQ(files.readItem(1), "colour");
  EXPECT_EQ(files.readItem(1), "second ");
  EXPECT_EQ(files.readItem(1), "quoted, item");
  EXPECT_EQ(files.readIntegerItem(1), 42);
  EXPECT_FALSE(files.atEnd(1));
  EXPECT_EQ(files.readLine(1), "last line");
  EXPECT_TRUE(files.atEnd(1));
  EXPECT_THROW(files.readLine(1), FileError);
}

TEST(TextFiles, OpeningAMissingFileForReadingIsAnError) {
  TempDisk disk;
  FileTable files(disk.path());
  EXPECT_THROW(files.openTextFile(1, "name", TextMode::Read), FileError);
}

TEST(TextFiles, WrittenLinesLandAtClose) {
  TempDisk disk;
  FileTable files(disk.path());
  files.openTextFile(1, "OUT", TextMode::Write);
  files.writeLine(1, "ONE");
  files.writeLine(1, "TWO");
  // Fails only if the whole text is already there; a missing, empty or partly written file passes
  // before the close.
  EXPECT_FALSE(disk.exists("OUT") && disk.read("OUT") == "ONE\nTWO\n");
  files.closeAll();
  EXPECT_EQ(disk.read("OUT"), "ONE\nTWO\n");
}

TEST(Files, DeletingAMissingFileIsNotAnError) {
  TempDisk disk;
  FileTable files(disk.path());
  EXPECT_NO_THROW(files.deleteFile("MESS"));
}

}  // namespace
}  // namespace cobalt

namespace cobalt {
namespace {

TEST(RecordFiles, ARefusedFieldLayoutKeepsTheOldOne) {
  test::TempDisk disk;
  FileTable files(disk.path());
  files.openRecordFile(1, "R.DAT", 6);
  files.defineFields(1, {2, 4});
  files.setRecordText(1, "ABCDEF");
  // The fields need 3 + 9 = 12 bytes but the record has 6. The refusal must leave both the 2 + 4
  // split and the buffer's text untouched.
  EXPECT_THROW(files.defineFields(1, {3, 9}), FileError);
  EXPECT_EQ(files.field(1, 0), "AB");
  EXPECT_EQ(files.field(1, 1), "CDEF");
}

}  // namespace
}  // namespace cobalt
