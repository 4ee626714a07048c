/*
 * Pins down the byte format of a pack and what is refused of it. Entries are appended to a string
 * and closed with the end mark, then go to Read, which takes a pack whole or not at all, or to
 * Judge, which also applies limits and gives a reason when it refuses. RelativePathOf is tried by
 * itself on names that lead out of a folder or name no file.
 */
#include "gamedata/save/save_pack.h"

#include <gmock/gmock.h>

namespace wf {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Optional;

TEST(SavePackTest, WritesTheDocumentedBytes) {
    std::string pack;
    ASSERT_TRUE(SavePack::Append(pack, {"GameSaves/a_GameSave.xml", "abc"}));
    // A mark, the name's length (0x18 is 24), the name, the data's size in four bytes, lowest
    // first, then the data. The s suffix keeps the zero bytes, which would otherwise end the
    // literal.
    EXPECT_EQ(pack, "\x01\x18GameSaves/a_GameSave.xml\x03\0\0\0abc"s);

    pack.clear();
    ASSERT_TRUE(SavePack::Append(pack, {std::string(300, 'n'), std::string(0x1ff, 'd')}));
    // Name lengths go seven bits at a time, lowest first, the top bit set while more follow: 300
    // is 2 * 128 + 44, hence 0x80 + 44 = 0xac, then 2. The size comes after 1 + 2 + 300 = 303
    // bytes.
    EXPECT_EQ(pack.substr(0, 3), "\x01\xac\x02");
    EXPECT_EQ(pack.substr(303, 4), "\xff\x01\0\0"s);
}

TEST(SavePackTest, ReadsOnlyAWholePack) {
    const std::string longName(200, 'n');
    std::string pack = "\x07\x01x\0\0\0\0"s;  // Any mark but zero begins an entry.
    ASSERT_TRUE(SavePack::Append(pack, {longName, "\0\1\2"s}));
    pack += SavePack::kEndMark;

    const std::string data = "\0\1\2"s;
    EXPECT_THAT(SavePack::Read(pack), Optional(ElementsAre(SavePack::Entry{"x", ""}, SavePack::Entry{longName, data})));
    // The last size tried lacks nothing but the end mark.
    for (size_t size = 0; size < pack.size(); ++size) EXPECT_FALSE(SavePack::Read(pack.substr(0, size))) << size;
}

TEST(SavePackTest, RefusesImpossibleLengths) {
    // Two data sizes far beyond the pack, then a name length of 35 set bits and one that still
    // continues after five bytes.
    for (const std::string& pack : {"\x01\x01x\xff\xff\xff\xff\0"s, "\x01\x01x\xff\xff\xff\x7f\0"s,
                                    "\x01\xff\xff\xff\xff\x7fx\0\0\0\0\0"s, "\x01\x80\x80\x80\x80\x80\0\0\0\0\0\0"s}) {
        EXPECT_FALSE(SavePack::Read(pack)) << testing::PrintToString(pack);
    }
}

TEST(SavePackTest, NoNameLeadsOutOfTheBaseFolder) {
    EXPECT_EQ(SavePack::RelativePathOf("Textures\\a_wall.png"), Path("Textures/a_wall.png"));
    for (const std::string& name : {""s, "/etc/x"s, "\\x"s, "../x"s, "a\\..\\..\\x"s, "a/.."s, "a/"s, "a\0b"s}) {
        EXPECT_FALSE(SavePack::RelativePathOf(name)) << name;
    }
}

std::string PackOf(std::initializer_list<SavePack::Entry> entries) {
    std::string pack;
    for (const SavePack::Entry& entry : entries) EXPECT_TRUE(SavePack::Append(pack, entry));
    return pack + SavePack::kEndMark;
}

TEST(SavePackTest, AJudgedPackHoldsOnlyPlainFilesWithinTheirBounds) {
    const SavePack::Limits limits{.MaxBytes = 400, .MaxEntries = 3, .Folders = {{"GameSaves", 10}, {"Textures", 4}}};
    std::string fault;
    // What is judged points into the pack, which must outlive it.
    const std::string pack = PackOf({{"GameSaves\\a_GameSave.xml", "0123456789"}, {"Textures/a_w.png", "png"}});
    const auto judged = SavePack::Judge(pack, limits, fault);
    ASSERT_TRUE(judged) << fault;
    ASSERT_EQ(judged->size(), 2u);
    EXPECT_EQ((*judged)[0].File, Path("GameSaves/a_GameSave.xml"));
    EXPECT_EQ((*judged)[1].Data, "png");

    // Empty files leave only the name or the count to object to. The truncated pack stops after 1
    // + 1 + 10 = 12 bytes, just behind the name.
    const std::pair<std::string, std::string> refused[] = {
        {"too large", PackOf({{"Textures/a", std::string(390, 'x')}})},
        {"too many", PackOf({{"Textures/a", ""}, {"Textures/b", ""}, {"Textures/c", ""}, {"Textures/d", ""}})},
        {"a large file", PackOf({{"Textures/a", "12345"}})},
        {"named twice", PackOf({{"Textures/a", ""}, {"Textures\\a", ""}})},
        {"outside any folder", PackOf({{"a_GameSave.xml", ""}})},
        {"in another folder", PackOf({{"Shared/a", ""}})},
        {"too deep", PackOf({{"Textures/x/a", ""}})},
        {"climbing", PackOf({{"Textures/../a", ""}})},
        {"hidden", PackOf({{"Textures/.a.png.partial", ""}})},
        {"a control character", PackOf({{"Textures/a\nb", ""}})},
        {"a long name", PackOf({{"Textures/" + std::string(256, 'n'), ""}})},
        {"truncated", PackOf({{"Textures/a", "png"}}).substr(0, 12)},
        {"bytes after its end", PackOf({{"Textures/a", "png"}}) + "x"},
    };
    for (const auto& [name, pack] : refused) {
        // A reason left over from the case before would satisfy the second check.
        fault.clear();
        EXPECT_FALSE(SavePack::Judge(pack, limits, fault)) << name;
        EXPECT_FALSE(fault.empty()) << name;
    }
}

}  // namespace
}  // namespace wf
