/*
 * Decodes frames written as hex words and checks the values, the name each message gets and which
 * frames are refused. A frame is a list of sequence number, type and values, and the read calls
 * take the values one after another. Refusals come in two kinds: most are silent, but two also
 * raise a message box.
 */
#include "Wire.h"
#include "net/GMJsonMessage.h"
#include "support/ServicesTest.h"

namespace vedo::test {
namespace {

using Message = ServicesTest;

// For frames that must decode: value() throws on a refused one, which fails the test.
GMJsonMessage decoded(const std::string& words) {
    return GMJsonMessage::decode(bytes(words)).value();
}

// The frame itself counts as the first list, so a depth of 3 gives 93 01 05 91 91 01. The depth
// must be at least 1.
std::string nestedLists(std::size_t depth) {
    return bytes("93 01 05") + std::string(depth - 1, '\x91') + bytes("01");
}

TEST_F(Message, ValuesAreReadInOrderAndThenAsNothing) {
    // The frame also holds things to be passed over: the map's second key is binary and must not
    // replace "uid", and the ff lies behind the end of the list.
    auto message =
        decoded("98 07 06  c3 cf0000018bcfe56800 c0 cb3fb999999999999a c40141 82 'uid 'a c403756964 'b  ff");
    EXPECT_EQ(message.getCMD(), "6");
    EXPECT_EQ(message.getIndexMsg(), 7);
    EXPECT_TRUE(message.readBool());
    EXPECT_EQ(message.readInt64(), 1'700'000'000'000);
    EXPECT_EQ(message.readUTF(), "");
    // The double on the wire is 0.1, but it comes back at float precision.
    EXPECT_EQ(message.readDouble(), static_cast<double>(0.1F));
    EXPECT_EQ(message.readValue(), GMMsgPackValue());
    EXPECT_EQ(message.readValueMap(), (GMValueMap{{"uid", "a"}}));
    EXPECT_EQ(message.readInt(), 0);

    // Reading past the end gives 0 and does not move on, so a value added afterwards is still
    // found.
    message.writeInt(3);
    EXPECT_EQ(message.readInt(), 3);
}

TEST_F(Message, TheLastCmdKeyNamesIt) {
    // The last "cmd" in reading order wins, whether nested or not: 302 followed by an inner 7
    // gives ext7, the other way round ext302. Without that exact key the type is the name, as
    // "cmds" shows.
    const std::pair<const char*, const char*> cases[] = {
        {"82 'cmd cd1395 'dCS 04", "ext5013"},
        {"82 'cmd cd012e 'i 81 'cmd 07", "ext7"},
        {"82 'i 81 'cmd 07 'cmd cd012e", "ext302"},
        {"91 81 'cmd '102", "ext102"},
        {"81 'cmd c3", "ext1"},
        {"81 'cmds 01", "5"},
    };
    for (const auto& [value, name] : cases) {
        EXPECT_EQ(decoded(std::string("93 03 05 ") + value).getCMD(), name) << value;
    }
}

TEST_F(Message, BrokenFramesAreDropped) {
    // The last three claim huge lengths with no data behind them, so a length must not be believed
    // before the bytes are there.
    for (const char* words :
         {"", "c1", "07", "93 01 05", "93 '1 05 00", "93 ce80000000 05 00", "93 01 cb3ff0000000000000 00",
          "93 01 05 81 01 02", "93 01 05 cf8000000000000000", "dd ffffffff", "93 01 05 df ffffffff",
          "93 01 05 db 7fffffff"}) {
        EXPECT_FALSE(GMJsonMessage::decode(bytes(words))) << words;
    }
    EXPECT_TRUE(GMJsonMessage::decode(nestedLists(64)));
    EXPECT_FALSE(GMJsonMessage::decode(nestedLists(65)));
    // A million levels would exhaust the stack if the limit of 64 were checked only after
    // descending.
    EXPECT_FALSE(GMJsonMessage::decode(nestedLists(1'000'000)));
    EXPECT_TRUE(stage.recordedMessageBoxes().empty());
}

TEST_F(Message, NilAndShortFramesRaiseAnAlarm) {
    EXPECT_FALSE(GMJsonMessage::decode(bytes("c0")));
    EXPECT_FALSE(GMJsonMessage::decode(bytes("92 01 02")));
    EXPECT_THAT(stage.recordedMessageBoxes(),
                testing::ElementsAre(testing::FieldsAre("quorvin :: msgpack :: is_nil", "Error"),
                                     testing::FieldsAre("quorvin :: msgpack :: size < 2", "Error")));
}

}  // namespace
}  // namespace vedo::test
