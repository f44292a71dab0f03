/*
 * Holds the formats to fixed answers and to outside programs. JSON, URL forms and line wrapping
 * are compared with literal text, while LZMA, AES and MD5 are checked against xz, openssl, base64
 * and md5sum, which RunCommand needs on the machine. Malformed input mostly has to come back as an
 * empty optional, and typed access to JSON throws JsonError.
 */
#include "engine/formats/Crypto.h"
#include "engine/formats/Json.h"
#include "engine/formats/Lzma.h"
#include "engine/formats/Strings.h"
#include "engine/formats/Url.h"
#include "support/Command.h"

#include <gmock/gmock.h>

namespace
{
using namespace engine;
using namespace std::string_literals;

TEST(Json, KeepsOrderAndKindsThroughText)
{
    Json value = Json::Object({{"z", 1}, {"a", 2.0}, {"list", Json::Array({"x", true, nullptr})}});
    // Setting z again keeps its place at the front. Edit adds the missing object and hands it
    // back, so quote lands inside inner.
    value.Set("z", INT64_MIN).Edit("inner").Set("quote", "\"é\n");

    const std::string text = R"({"z":-9223372036854775808,"a":2.0,"list":["x",true,null],"inner":{"quote":"\"é\n"}})";
    EXPECT_EQ(value.Dump(), text);
    EXPECT_EQ(Json::Parse(text)->Dump(), text);
    EXPECT_EQ(Json::Parse(value.Dump(2)), value);
    // Of two equal keys the later value wins, in the place of the earlier one.
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})")->Dump(), R"({"a":3,"b":2})");

    // The value is replaced by a part of itself, which must survive the loss of the object around
    // it.
    value = value["inner"];
    EXPECT_EQ(value.Dump(), R"({"quote":"\"é\n"})");
}

TEST(Json, ReadsKindsStrictly)
{
    // 3000000000 exceeds the 2147483647 of a 32-bit int, and the last number exceeds 64 signed
    // bits. 1.0 and "1" are refused for their kind, although their value would fit.
    const Json value = *Json::Parse(R"({"big":3000000000,"real":1.0,"text":"1","huge":18446744073709551615})");
    for (const char* key : {"big", "real", "text", "huge", "missing"})
    {
        EXPECT_THROW(value[key].AsInt(), JsonError) << key;
        EXPECT_EQ(value.TryInt(key), std::nullopt) << key;
    }
    EXPECT_EQ(value["big"].AsDouble(), 3e9);
    EXPECT_THROW(Json::Array({1})[1], JsonError);
    EXPECT_EQ(Json("text").Find("key"), nullptr);
}

TEST(Json, SurvivesHostileText)
{
    // The s suffix keeps the zero byte, so the x behind it is seen. 1e999 is too large for a
    // double, and the brackets nest 100,000 deep.
    for (const std::string& text :
         {""s, "{"s, "1 2"s, "1\0x"s, "1e999"s, "\"\xFF\""s, std::string(100'000, '[') + std::string(100'000, ']')})
        EXPECT_EQ(Json::Parse(text), std::nullopt) << text.substr(0, 10);
    EXPECT_EQ(Json("a\xFF").Dump(), "\"a\xEF\xBF\xBD\"");
}

std::string Prose()
{
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += fmt::format("tile {} matches tile {}; ", i, i * i % 144);
    return text;
}

// The stand-alone .lzma layout differs from a frame only in the byte order of the length.
std::string SwapLength(std::string frame)
{
    std::reverse(frame.begin() + 5, frame.begin() + 13);
    return frame;
}

std::string FrameByXz(const std::string& bytes, const std::string& settings)
{
    // Bytes 5 to 12 hold the length. Whatever xz wrote there gives way to the true length, highest
    // byte first.
    return RunCommand("xz --format=lzma --lzma1=" + settings, bytes).replace(5, 8, Lzma::ToBigEndian(bytes.size()));
}

TEST(Lzma, WritesFramesThatXzReads)
{
    for (const std::string& bytes : {""s, std::string(300, 'x'), Prose()})
    {
        const std::string frame = Lzma::CompressFrame(bytes);
        // 5d packs xz's usual lc=3, lp=0, pb=2 as (2 * 5 + 0) * 9 + 3 = 93. The dictionary size is
        // little-endian, 0x00400000 or 4 MiB. For 300 bytes the length ends in 012c.
        EXPECT_EQ(Crypto::ToHex(frame.substr(0, 13)), fmt::format("5d00004000{:016x}", bytes.size()));
        EXPECT_EQ(RunCommand("xz --format=lzma -d", SwapLength(frame)), bytes);
        EXPECT_EQ(Lzma::DecompressFrame(frame), bytes);
    }
}

TEST(Lzma, ReadsWhatXzWritesWithOtherSettings)
{
    EXPECT_EQ(Lzma::DecompressFrame(FrameByXz(Prose(), "lc=1,lp=2,pb=0,dict=64KiB")), Prose());

    // The second copy of the noise refers further back than the usual dictionary reaches.
    const std::string noise = Crypto::RandomBytes(1000);
    // The copies start 5 * 1048576 + 1000 = 5243880 bytes apart, more than the 4194304 of a 4 MiB
    // dictionary.
    const std::string farApart = noise + std::string(5 << 20, '\0') + noise;
    EXPECT_TRUE(Lzma::DecompressFrame(FrameByXz(farApart, "preset=1,dict=16MiB")) == farApart);
}

TEST(Lzma, DoesNotTrustTheHeader)
{
    const std::string frame = Lzma::CompressFrame(Prose());
    const auto claiming = [&](std::int64_t length) {
        return std::string(frame).replace(5, 8, Lzma::ToBigEndian(length));
    };
    // The first text is one byte short of the 13-byte header. The others are cut in half, carry an
    // impossible first byte, or claim a length that is negative, 100 too long or too large.
    for (const std::string& bad : {frame.substr(0, 12), frame.substr(0, frame.size() / 2), "\xFF" + frame.substr(1),
                                   claiming(-1), claiming(Prose().size() + 100), claiming(std::int64_t{1} << 31),
                                   claiming(Lzma::kLargestOutput).replace(1, 4, "\xFF\xFF\xFF\xFF")})
        EXPECT_EQ(Lzma::DecompressFrame(bad), std::nullopt);
    EXPECT_EQ(Lzma::DecompressFrame(frame, 1000), std::nullopt);
    // An exaggerated dictionary size alone does no harm when the length is true.
    EXPECT_EQ(Lzma::DecompressFrame(std::string(frame).replace(1, 4, "\xFF\xFF\xFF\xFF")), Prose());
    // The set bit is the top one of a 32-bit number, so the result must be built in 64 bits to
    // stay positive.
    EXPECT_EQ(Lzma::FromBigEndian("\0\0\0\0\x80\0\0\0"s), 2147483648);
}

TEST(Crypto, AgreesWithOpenssl)
{
    const std::string key = Crypto::RandomBytes(Crypto::kAesKeySize);
    const std::string vector = Crypto::RandomBytes(Crypto::kAesBlockSize);
    const std::string command =
        fmt::format("openssl enc -aes-256-cbc -K {} -iv {} | base64 -w0", Crypto::ToHex(key), Crypto::ToHex(vector));
    // Padding always adds something: the empty text becomes one block, 16 bytes become 32, and 40
    // become 48.
    for (const std::string& plain : {""s, "sixteen bytes..."s, Crypto::RandomBytes(40)})
    {
        const std::string stored = RunCommand(command, plain);
        EXPECT_EQ(Crypto::ToBase64(Crypto::AesEncrypt(plain, key, vector)), stored);
        EXPECT_EQ(Crypto::AesDecrypt(Crypto::FromBase64(stored).value(), key, vector), plain);
        EXPECT_EQ(Crypto::Md5Hex(plain), RunCommand("md5sum", plain).substr(0, 32));
    }
    // Seventeen bytes, one more than a block.
    EXPECT_EQ(Crypto::AesDecrypt("not a whole block", key, vector), std::nullopt);
}

TEST(Crypto, RefusesMalformedText)
{
    for (const char* text : {"abc", "ab=c", "a===", "====", "ab!d", "abcd----"})
        EXPECT_EQ(Crypto::FromBase64(text), std::nullopt) << text;
    for (const char* text : {"a", "0g", "-1", "0x"})
        EXPECT_EQ(Crypto::FromHex(text), std::nullopt) << text;
    EXPECT_THAT(Crypto::NewGuid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST(Url, EncodesForms)
{
    const FormFields fields = {{"name", "é &=+"}, {"empty", ""}};
    // The é is two bytes and so two escapes. A space is written as %20, though Unescape also reads
    // a plus as one and leaves broken escapes as they stand.
    EXPECT_EQ(Url::EncodeForm(fields), "name=%C3%A9%20%26%3D%2B&empty=");
    EXPECT_EQ(Url::DecodeForm(Url::EncodeForm(fields)), fields);
    EXPECT_EQ(Url::Unescape("a+b%zz%4"), "a b%zz%4");
}

TEST(Strings, WrapsLongWordsToo)
{
    EXPECT_EQ(WrapLines("the game is already running", 12), "the game is\nalready\nrunning");
    // Long words break after a slash or comma where they can: "folder/name/" fills the 12 exactly.
    // The alphabet below has no such place and is cut at the limit.
    EXPECT_EQ(WrapLines("in /very/long/folder/name/content", 12), "in\n/very/long/\nfolder/name/\ncontent");
    EXPECT_EQ(WrapLines("not in {English,French,German}", 16), "not in\n{English,French,\nGerman}");
    EXPECT_EQ(WrapLines("abcdefghijklmnopqrstuvwxyz", 10), "abcdefghij\nklmnopqrst\nuvwxyz");
    // A character of several bytes stays whole.
    EXPECT_EQ(WrapLines("aééé", 4), "aé\néé");
}

TEST(Strings, KeepsTheFirstLines)
{
    EXPECT_EQ(FirstLines("a\nb\nc", 3), "a\nb\nc");
    EXPECT_EQ(FirstLines("a\nb\nc", 5), "a\nb\nc");
    // The dots count as a line, so a limit of 3 leaves two lines of text and a limit of 1 none.
    EXPECT_EQ(FirstLines("a\nb\nc\nd", 3), "a\nb\n...");
    EXPECT_EQ(FirstLines("a\nb", 1), "...");
    EXPECT_EQ(FirstLines("", 1), "");
}
} // namespace
