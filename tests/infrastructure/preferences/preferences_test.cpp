/*
 * Checks stored preferences from plain values up to whole records, with restarts in between to see
 * what really reached the disk. One store over the player settings serves as the base, and the
 * scrambling service and the binary writer and reader work on top of it. Bytes pass through the
 * store as base64 text. A record has no field names, so it must be read in the order in which it
 * was written.
 */
#include "core/errors.h"
#include "core/text.h"
#include "engine/storage/player_settings.h"
#include "infrastructure/preferences/binary_record.h"
#include "infrastructure/preferences/default_user_preference_service.h"
#include "infrastructure/preferences/encrypted_user_preference_service.h"
#include "support/engine_test.h"

namespace halcyra::preferences {
namespace {

using core::Bytes;

class PreferencesTest : public support::EngineTest {
protected:
    std::shared_ptr<UserPreferenceService> store = std::make_shared<DefaultUserPreferenceService>();
};

TEST_F(PreferencesTest, EveryWriteOutlastsTheRunButARemovalWaitsForOne) {
    store->SaveValue("text", "a,b\nc,d");
    restart();
    store->SaveValue("number", -7);
    restart();
    store->DeleteKey("number");
    restart();
    EXPECT_EQ(store->LoadString("text"), "a,b\nc,d");
    // The removal was never written, so the restart brought the old number back.
    EXPECT_EQ(store->LoadInt("number", 3), -7);

    store->DeleteKey("number");
    // This write carries the pending removal to the disk along with its own value.
    store->SaveValue("text", "");
    restart();
    EXPECT_EQ(store->LoadInt("number", 3), 3);
    EXPECT_EQ(store->LoadString("text"), std::nullopt);
    EXPECT_EQ(store->LoadBinaryValue("text"), std::nullopt);
}

TEST_F(PreferencesTest, BytesAreKeptAsBase64) {
    // The pair 251, 255 splits into the six-bit groups 62, 63 and 60, which gives "+/8" and covers
    // both special characters of the alphabet.
    const std::pair<Bytes, const char*> cases[] = {{{0}, "AA=="}, {{251, 255}, "+/8="}, {{1, 2, 3, 0}, "AQIDAA=="}};
    for (const auto& [bytes, text] : cases) {
        store->SaveValue("key", bytes);
        EXPECT_EQ(store->LoadString("key"), text);
        EXPECT_EQ(store->LoadBinaryValue("key"), bytes);
    }
    // In turn: a length that is no multiple of four, padding in the middle, nothing but padding,
    // and a character outside the alphabet.
    for (const char* text : {"AAA", "A=AA", "====", "AA!A"}) {
        store->SaveValue("key", text);
        EXPECT_THROW(store->LoadBinaryValue("key"), core::FormatError) << text;
    }
}

TEST_F(PreferencesTest, ScrambledValuesReadBackOnlyWithTheirKeyText) {
    EncryptedUserPreferenceService scrambled(store, "clé");
    const std::string text = "a visible text, longer than the thirty-two bytes of the key";
    scrambled.SaveValue("greeting", text);
    scrambled.SaveValue("bytes", Bytes{0, 1, 255});

    const std::string stored = core::readFile(engine::playerSettings().path());
    EXPECT_FALSE(core::contains(stored, "greeting") || core::contains(stored, "visible"));
    // Another key text finds no value at all, rather than a garbled one.
    EXPECT_EQ(EncryptedUserPreferenceService(store, "other").LoadString("greeting"), std::nullopt);
    EXPECT_EQ(scrambled.LoadString("greeting"), text);
    EXPECT_EQ(scrambled.LoadBinaryValue("bytes"), (Bytes{0, 1, 255}));

    scrambled.DeleteKey("bytes");
    EXPECT_EQ(scrambled.LoadBinaryValue("bytes"), std::nullopt);
    EXPECT_THROW(scrambled.SaveValue("number", 1), core::InvalidOperationError);
    EXPECT_THROW(EncryptedUserPreferenceService(store, ""), core::ArgumentError);
}

TEST_F(PreferencesTest, TheTransformGoesOnInItsKeyAndStopsAtEitherEnd) {
    EncryptedUserPreferenceService::XORCryptoTransform transform({1, 2, 4});
    Bytes output(3);
    // Nine bytes are asked for, but the output has room for two after its offset. They become 8^1
    // = 9 and 8^2 = 10.
    EXPECT_EQ(transform.TransformBlock({8, 8, 8}, 0, 9, output, 1), 2);
    EXPECT_EQ(output, (Bytes{0, 9, 10}));
    // The key goes on at its third byte and then wraps, giving 0^4 = 4 and 0^1 = 1. The input ends
    // there, so the third byte of the result stays 0.
    EXPECT_EQ(transform.TransformFinalBlock({7, 0, 0}, 1, 3), (Bytes{4, 1, 0}));
    transform.Dispose();
    // Disposing moves the key back to its start, hence 0^1 = 1.
    EXPECT_EQ(transform.TransformFinalBlock({0}, 0, 1), Bytes{1});
}

TEST_F(PreferencesTest, ARecordHasItsLayoutAndReadsBackUnderAnotherVersion) {
    const std::string text(300, 'x');
    UserPreferenceBinaryWriter writer(store, "record", 2);
    writer.WriteInt(-2);
    writer.WriteLong(0x0102030405060708);
    writer.WriteFloat(1.5f);
    writer.WriteBoolean(true);
    writer.WriteBytes({9, 8});
    writer.WriteString(std::nullopt);
    writer.WriteString(text);
    writer.Save();

    // The version comes first, and numbers have their lowest byte in front. Raw bytes carry no
    // length, so the reader must know it. A string starts with 0 if absent or 1 if present,
    // followed by its length in groups of seven bits: 300 = 2 * 128 + 44, where 44 with the
    // continuation bit is 0xAC.
    Bytes expected = {2, 0, 0, 0, 254, 255, 255, 255, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0xC0, 0x3F, 1, 9, 8, 0, 1, 0xAC, 2};
    expected.insert(expected.end(), text.size(), 'x');
    EXPECT_EQ(store->LoadBinaryValue("record"), expected);

    UserPreferenceBinaryReader reader(*store, "record", 3);
    // Another version is reported but does not stop the reading, so callers can still take in
    // older records.
    EXPECT_EQ(console.take("invalid save format : 2. Expecting 3"), 1);
    EXPECT_EQ(reader.ReadInt(), -2);
    EXPECT_EQ(reader.ReadLong(), 0x0102030405060708);
    EXPECT_EQ(reader.ReadFloat(), 1.5f);
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_EQ(reader.ReadBytes(2), (Bytes{9, 8}));
    EXPECT_EQ(reader.ReadString(), std::nullopt);
    EXPECT_EQ(reader.ReadString(), text);
    EXPECT_THROW(reader.ReadBoolean(), core::FormatError);
}

TEST_F(PreferencesTest, AMissingOrDamagedRecordIsAnError) {
    EXPECT_THROW(UserPreferenceBinaryReader(*store, "record", 1), core::IoError);
    // The first string announces five bytes and has one. The second has a length whose
    // continuation bits run on past the five bytes that a 32-bit number can need.
    for (const Bytes& record : {Bytes{1, 0, 0, 0, 1, 5, 'x'}, Bytes{1, 0, 0, 0, 1, 255, 255, 255, 255, 255, 1}}) {
        store->SaveValue("record", record);
        EXPECT_THROW(UserPreferenceBinaryReader(*store, "record", 1).ReadString(), core::FormatError);
    }
}

}  // namespace
}  // namespace halcyra::preferences
