/*
 * Checks file access, property lists, pictures and settings against real files in a temporary
 * home. Tests put down good, cut off or hostile bytes, then look at the result and at the
 * complaints that were logged. Two things recur: bad input gives an empty result instead of a
 * crash, and what is written can be read back byte for byte, which is why many literals carry the
 * s suffix that keeps their zero bytes.
 */
#include <filesystem>

#include "ServiceTest.h"
#include "engine/io/Files.h"
#include "engine/io/Image.h"
#include "engine/io/Plist.h"
#include "engine/io/Settings.h"

namespace engine::test {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

using FilesTest = ServiceTest;
using PlistTest = ServiceTest;
using ImageTest = ServiceTest;
using SettingsTest = ServiceTest;

std::string repeated(std::string_view text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i) {
        result += text;
    }
    return result;
}

TEST_F(FilesTest, TheUsersFolderIsSearchedFirstAndAddedFoldersLast) {
    ASSERT_TRUE(files::write(files::writableFolder() + "pack/a/b.txt", "pack\0!"s));
    EXPECT_FALSE(files::exists("a/b.txt"));
    EXPECT_EQ(files::read("a/b.txt"), std::nullopt);
    EXPECT_THAT(complaints, HasSubstr("a/b.txt"));

    files::addSearchFolder(dataPath("pack"));
    EXPECT_EQ(files::read("a/b.txt"), "pack\0!"s);
    // There is a folder of this name in the pack, but only files count as existing.
    EXPECT_FALSE(files::exists("a"));

    home.provide("a/b.txt", "user");
    EXPECT_EQ(files::read("a/b.txt"), "user");
    // A full path goes round the search, so the user's file of the same name does not hide this
    // one.
    EXPECT_EQ(files::read(dataPath("pack/a/b.txt")), "pack\0!"s);
}

TEST_F(FilesTest, AWriteNeverTouchesTheOldFileAndLeavesNoLitter) {
    ASSERT_TRUE(files::write(dataPath("file"), "old"));
    // Both names share one file on disk. Writing into it would change the link too, so "old" there
    // proves that a new file took its place.
    std::filesystem::create_hard_link(dataPath("file"), dataPath("link"));
    ASSERT_TRUE(files::write(dataPath("file"), "new"));
    EXPECT_EQ(files::read(dataPath("file")), "new");
    EXPECT_EQ(files::read(dataPath("link")), "old");

    std::filesystem::create_directory(dataPath("folder"));
    EXPECT_FALSE(files::write(dataPath("folder"), "x"));
    // The file, the link and the folder; a fourth entry would be a temporary file left by the
    // failed write.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.dataFolder()), {}), 3);
}

TEST_F(FilesTest, NamesFromOutsideMustStayInTheirFolder) {
    // Dots are harmless as part of a longer name; only a component that is exactly ".." climbs.
    for (const char* name : {"a", "a/b.png", "..a/b..", "thẻ bài/"}) {
        EXPECT_TRUE(files::staysInFolder(name)) << name;
    }
    // "a/.." ends at the folder itself, and the backslash counts as a separator too. The last name
    // holds a zero byte, at which C functions would stop and see just "..".
    for (const auto& name : {""s, "."s, ".."s, "/etc/passwd"s, "a/../../b"s, "a/.."s, "..\\b"s, "..\0a"s}) {
        EXPECT_FALSE(files::staysInFolder(name)) << name;
    }
}

TEST_F(PlistTest, ReadsEveryKindAndConvertsBetweenThem) {
    home.provide("a.plist", R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>
        <key>text</key><string>Chắn &amp; ù</string> <key>empty</key><string/>
        <key>code</key><string>12</string> <key>minus</key><integer>-7</integer>
        <key>huge</key><real>1e300</real> <key>on</key><true/>
        <key>list</key><array><real>0.75</real><dict/></array></dict></plist>)");
    const Plist list = loadPlist("a.plist");

    EXPECT_EQ(list["text"].asString(), "Chắn & ù");
    EXPECT_TRUE(list.contains("empty"));
    EXPECT_EQ(list["code"].asInt(), 12);
    EXPECT_EQ(list["minus"].asString(), "-7");
    // A number beyond the range of int is held at its limit, since converting it directly would be
    // undefined.
    EXPECT_EQ(list["huge"].asInt(), std::numeric_limits<int>::max());
    EXPECT_TRUE(list["on"].asBool());
    ASSERT_EQ(list["list"].asArray().size(), 2U);
    EXPECT_EQ(list["list"].asArray()[0].asDouble(), 0.75);
    // Looking up a key in a string or in a null value gives null again, so chains need no checks
    // between them.
    EXPECT_TRUE(list["text"]["no"]["such"].isNull());
}

TEST_F(PlistTest, RefusesCorruptAndBottomlessLists) {
    const auto nested = [](int depth) {
        return "<plist>" + repeated("<array>", depth) + repeated("</array>", depth) + "</plist>";
    };
    EXPECT_TRUE(parsePlist(nested(8)));
    for (const auto& bytes :
         {""s, "junk"s, "<plist><dict><key>a</key><string>b"s, nested(100), nested(500'000)}) {
        EXPECT_FALSE(parsePlist(bytes)) << bytes.substr(0, 40);
    }
    home.provide("bad.plist", "junk");
    EXPECT_TRUE(loadPlist("bad.plist").isNull());
    EXPECT_THAT(complaints, HasSubstr("bad.plist"));
}

TEST_F(ImageTest, APngKeepsEveryPixelAndItsStraightAlpha) {
    // One pixel wide and three high, four bytes each. The last has alpha 0 but keeps its colour of
    // 1, 2, 3, which multiplying by alpha would wipe out.
    const Image image{1, 3, {255, 0, 0, 255, 10, 200, 30, 128, 1, 2, 3, 0}};
    ASSERT_TRUE(image.savePng(dataPath("icons/a.png")));
    const auto loaded = Image::load(dataPath("icons/a.png"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->height, 3);
    EXPECT_EQ(loaded->pixels, image.pixels);

    // Four pixels need 16 bytes, and only 4 are there.
    EXPECT_FALSE((Image{2, 2, {1, 2, 3, 4}}.savePng(dataPath("short.png"))));
    const std::string bytes = *files::read(dataPath("icons/a.png"));
    // Cuts at nothing, within the 8 bytes of the signature, within the header, which ends at 33,
    // and shortly after it.
    for (const std::size_t length : {0U, 7U, 20U, 45U}) {
        EXPECT_FALSE(Image::decode(bytes.substr(0, length))) << length;
    }
    // After the header, a chunk that claims two gigabytes.
    EXPECT_FALSE(Image::decode(bytes.substr(0, 33) + "\x7F\xFF\xFF\xFF"s + "bKGD" + bytes.substr(33)));
    // The chunk claims 6 bytes, but the data ends after one.
    EXPECT_FALSE(Image::decode(bytes.substr(0, 33) + "\0\0\0\x06"s + "bKGD\x01"));
}

/// A uniformly grey JPEG whose header claims the given width.
std::string greyJpeg(int width) {
    const std::string oneCode = "\x01" + std::string(16, '\0');
    return "\xFF\xD8\xFF\xDB\0\x43\0"s + std::string(64, '\x01') + "\xFF\xC0\0\x0B\x08\0\x02"s +
           static_cast<char>(width / 256) + static_cast<char>(width % 256) + "\x01\x01\x11\0"s +
           "\xFF\xC4\0\x14\0"s + oneCode + "\xFF\xC4\0\x14\x10"s + oneCode +
           "\xFF\xDA\0\x08\x01\x01\0\0\x3F\0\x3F\xFF\xD9"s;
}

TEST_F(ImageTest, DecodesJpegButNoPictureOfAbsurdSize) {
    const auto image = Image::decode(greyJpeg(3));
    ASSERT_TRUE(image);
    // Three by two makes six pixels, each opaque mid-grey in four bytes.
    EXPECT_EQ(std::string(image->pixels.begin(), image->pixels.end()), repeated("\x80\x80\x80\xFF", 6));

    // 60,000 by 2 is only 120,000 pixels, so one overlong side is enough to be refused. The claim
    // stands in the header, before any pixels are needed.
    EXPECT_FALSE(Image::decode(greyJpeg(60'000)));
    EXPECT_FALSE(Image::decode("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\x01\0\0"s));
    EXPECT_THAT(complaints,
                testing::AllOf(HasSubstr("60000x2 is too large"), HasSubstr("1x65536 is too large")));
}

TEST_F(SettingsTest, EveryChangeIsOnDiskAtOnce) {
    const std::string awkward = "Chắn \"\n\0\xFF"s;
    // "Chắn" and the byte 0xFF below matter together: JSON text must be valid UTF-8, and 0xFF
    // never is, yet the string has to come back unchanged.
    settings::setBool("sound", false);
    settings::setString("name", awkward);

    // Read without a flush, so the setters themselves must have saved.
    const std::string saved = files::read(dataPath("settings.json")).value_or("");
    // A new home stands for the next start: the values can come only from the copied file, not
    // from memory.
    const TempHome nextStart;
    ASSERT_TRUE(files::write(nextStart.dataFolder() / "settings.json", saved));
    EXPECT_FALSE(settings::getBool("sound", true));
    EXPECT_EQ(settings::getString("name"), awkward);
    // A stored bool is not turned into a string; the wrong type gives the fallback, as a missing
    // key does.
    EXPECT_EQ(settings::getString("sound", "fallback"), "fallback");
    EXPECT_TRUE(settings::getBool("absent", true));
}

TEST_F(SettingsTest, SurviveACorruptFileAndAFailedSave) {
    // A million open brackets are broken JSON and also nested deep enough to overflow the stack of
    // an unlimited recursive parser.
    ASSERT_TRUE(files::write(dataPath("settings.json"), repeated("[", 1'000'000)));
    EXPECT_TRUE(settings::getBool("sound", true));
    EXPECT_THAT(complaints, HasSubstr("corrupt"));

    std::filesystem::remove(dataPath("settings.json"));
    // A folder under the file's name makes saving fail. The value must stay in memory, so that the
    // flush after the folder is gone can still write it.
    std::filesystem::create_directory(dataPath("settings.json"));
    settings::setString("name", "kept");
    EXPECT_FALSE(settings::flush());

    std::filesystem::remove(dataPath("settings.json"));
    EXPECT_TRUE(settings::flush());
    EXPECT_THAT(files::read(dataPath("settings.json")).value_or(""), HasSubstr("kept"));
}

}  // namespace
}  // namespace engine::test
