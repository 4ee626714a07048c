/*
 * Checks the text and byte formats used for network data: JSON, ISO times, Base64 and DES. Valid
 * input is converted and compared with exact output, mostly in both directions, and malformed
 * input has to give an empty result. The tests share no state; the JSON ones use Parcel as their
 * sample type.
 */
#include <gmock/gmock.h>

#include "engine/net/crypto.h"
#include "engine/net/iso_time.h"
#include "engine/net/json.h"

namespace wf {
namespace {

// Several defaults are not empty or zero, which lets a test tell a field that was left alone from
// one that was read. It contains itself, so nested objects are covered too.
struct Parcel {
    std::string Name = "unnamed";
    std::optional<std::string> Note = "none";
    int Count = 0;
    float Weight = 0.1f;
    bool Fragile = false;
    std::vector<Parcel> Inside;

    // The same list serves reading and writing, and the order of the calls is the order of the
    // members in the output.
    void Describe(Fields& f) {
        f("name", Name);
        f("note", Note);
        f("count", Count);
        f("weight", Weight);
        f("fragile", Fragile);
        f("inside", Inside);
    }
};

TEST(JsonTest, WritesFieldsInOrderAndReadsThemBack) {
    const Parcel parcel{
        .Name = "\"é\"\n", .Note = std::nullopt, .Count = -2, .Fragile = true, .Inside = {{.Name = "7"}}};
    const std::string text = Json::Write(parcel);
    EXPECT_EQ(text, R"({"name":"\"é\"\n","note":null,"count":-2,"weight":0.1,"fragile":true,"inside":[)"
                    R"({"name":"7","note":"none","count":0,"weight":0.1,"fragile":false,"inside":[]}]})");
    // Parcel has no equality operator, so the value read back is compared by writing it again.
    EXPECT_EQ(Json::Write(Json::Read<Parcel>(text).value()), text);
    // A lone 0xFF byte is not valid UTF-8 and is written as the replacement character.
    EXPECT_EQ(Json::Write(std::string("\xff")), "\"\uFFFD\"");
}

TEST(JsonTest, ToleratesAbsentAndUnknownMembersButNoWrongType) {
    // A null or absent member leaves the default in place, an unknown one is skipped, and a whole
    // number is accepted for a float.
    const auto sparse = Json::Read<Parcel>(R"({"name":null,"weight":2,"extra":[1]})");
    ASSERT_TRUE(sparse);
    EXPECT_EQ(sparse->Name, "unnamed");
    EXPECT_EQ(sparse->Note, "none");
    EXPECT_EQ(sparse->Weight, 2);

    // One bad member fails the whole read. The number 4294967296 is 2^32 and does not fit an int,
    // and null is refused as a list element although it is tolerated as a member.
    for (const char* text : {"", "null", "[]", "{", "<!DOCTYPE html>", R"({"name":1})", R"({"count":"1"})",
                             R"({"count":1.5})", R"({"count":4294967296})", R"({"inside":[null]})"}) {
        EXPECT_FALSE(Json::Read<Parcel>(text)) << text;
    }
    // Nesting 100000 deep must end in a refusal, not in an exhausted stack.
    EXPECT_FALSE(Json::Read<Parcel>(std::string(100000, '[') + std::string(100000, ']')));
}

TEST(JsonTest, ReadsNamesOfAnyCaseOnlyWhenAsked) {
    const char* text = R"({"NAME":"box","Count":3,"inside":[{"Count":1}],"count":5})";
    EXPECT_EQ(Json::Read<Parcel>(text)->Name, "unnamed");
    const auto parcel = Json::ReadIgnoringCase<Parcel>(text);
    ASSERT_TRUE(parcel);
    EXPECT_EQ(parcel->Name, "box");
    // An exact match wins over one that differs in case.
    EXPECT_EQ(parcel->Count, 5);
    ASSERT_EQ(parcel->Inside.size(), 1u);
    EXPECT_EQ(parcel->Inside[0].Count, 1);
}

TEST(IsoTimeTest, ReadsAnyZoneAndWritesUtc) {
    // An offset is subtracted to get UTC: 01:00 at +05:30 is 19:30 on the day before, here in the
    // previous year. Digits beyond microseconds are cut, not rounded, so .0500009 becomes .050000.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29T23:59:59Z", "2024-02-29T23:59:59Z"},
        {"2024-01-01T01:00:00+05:30", "2023-12-31T19:30:00Z"},
        {"2024-01-01T20:00:00.0500009-08:00", "2024-01-02T04:00:00.050000Z"},
        {"0001-01-01T00:00:00Z", "0001-01-01T00:00:00Z"},
    };
    for (const auto& [text, utc] : cases) EXPECT_EQ(ToText(ParseAs<IsoTime>(text).value()), utc);
    for (const char* text : {"", "2024-01-01T00:00:00", "2023-02-29T00:00:00Z", "2024-01-01T00:00:00Z\n"}) {
        EXPECT_FALSE(ParseAs<IsoTime>(text)) << text;
    }
}

TEST(CryptoTest, Base64HandlesEveryPadding) {
    // The explicit length of 3 keeps the zero byte, which a plain C string would end at.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {{"\xfb\xff\0", 3}, "+/8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    for (const char* text : {"Zg", "Z===", "Z=g=", "-_8A", "Zg=\n"}) EXPECT_FALSE(Base64::Decode(text)) << text;
}

TEST(CryptoTest, DesMatchesThePublishedExampleAndRejectsAnotherKey) {
    const Des::Block key{0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
    const Des::Block start{0x12, 0x34, 0x56, 0x78, 0x90, 0xab, 0xcd, 0xef};
    const std::string plain = "Now is the time for all ";
    const std::string cipher = Des::Encrypt(plain, key, start).value();
    EXPECT_THAT(cipher, testing::StartsWith("\xe5\xc7\xcd\xde\x87\x2b\xf2\x7c\x43\xe9\x34"));
    // The text is 24 bytes, exactly three blocks, and padding still adds a whole block of 8,
    // giving 32.
    EXPECT_EQ(cipher.size(), 32u);
    EXPECT_EQ(Des::Decrypt(cipher, key, start), plain);
    EXPECT_FALSE(Des::Decrypt(cipher, start, start));
    // Without its first byte the cipher text is 31 bytes long, which is no multiple of the block
    // size.
    EXPECT_FALSE(Des::Decrypt(cipher.substr(1), key, start));
}

}  // namespace
}  // namespace wf
