/*
 * Checks the text form of a saved store layout: WriteStoreLayout turns records into JSON text and
 * ReadStoreLayout turns such text back into records, with no scene and no file on disk. The tests
 * treat two kinds of bad input differently. Text that holds no list, or more than a store can
 * hold, is refused whole with an error message, while one incomplete entry is dropped and logged
 * and its neighbours are kept. Shelf() supplies a valid record that the tests copy and then alter,
 * and ExpectSame compares what was read with what was written.
 */
#include "game/GameLevel/StoreLayoutFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// A valid record whose numbers are awkward to print: 0.1 has no exact binary form and 1e-7 tends
// to come out with an exponent. The lists have as many entries as ToplamUrun says, which copies
// must keep up when they change the count.
StoreObjectData Shelf() {
  StoreObjectData record;
  record.Name = "Nesne4";
  record.PosX = 0.1f;
  record.PosY = -2.5f;
  record.PosZ = 1e-7f;
  record.RotX = 0.0f;
  record.RotY = 0.70710677f;
  record.RotZ = 0.0f;
  record.RotW = 0.70710677f;
  record.HangiRaf = {0, 2};
  record.UrunName = {"Urun3", "KutuUrun33"};
  record.UrunPosX = {0.0f, 0.5f};
  record.ToplamUrun = 2;
  return record;
}

// The floats are compared exactly, without a tolerance, because the text form must not lose a bit.
// A NaN would fail here even against itself.
void ExpectSame(const StoreObjectData& a, const StoreObjectData& b) {
  EXPECT_EQ(a.Name, b.Name);
  EXPECT_EQ(std::vector<float>({a.PosX, a.PosY, a.PosZ, a.RotX, a.RotY, a.RotZ, a.RotW}),
            std::vector<float>({b.PosX, b.PosY, b.PosZ, b.RotX, b.RotY, b.RotZ, b.RotW}));
  EXPECT_EQ(a.HangiRaf, b.HangiRaf);
  EXPECT_EQ(a.UrunName, b.UrunName);
  EXPECT_EQ(a.UrunPosX, b.UrunPosX);
  EXPECT_EQ(a.ToplamUrun, b.ToplamUrun);
}

TEST(StoreLayoutFileTest, WritesOneIndentedArrayWithThePropertiesInFieldOrder) {
  const std::string text = WriteStoreLayout({Shelf(), StoreObjectData{}});
  const Json file = Json::parse(text);
  ASSERT_TRUE(file.is_array());
  ASSERT_EQ(file.size(), 2u);
  // The order seen here is the order in the text only because Json is ordered_json; plain
  // nlohmann::json would sort the keys by name.
  std::vector<std::string> keys;
  for (const auto& [key, value] : file[0].items()) keys.push_back(key);
  EXPECT_THAT(keys, ElementsAre("Name", "PosX", "PosY", "PosZ", "RotX", "RotY", "RotZ", "RotW",
                                "HangiRaf", "UrunName", "UrunPosX", "ToplamUrun"));
  const Json& shelf = file[0];
  EXPECT_EQ(shelf["Name"], "Nesne4");
  // The parser holds numbers as doubles, so the value is narrowed to float before comparing; the
  // double read from 0.70710677 is not equal to the widened float.
  EXPECT_EQ(shelf["PosY"].get<float>(), -2.5f);
  EXPECT_EQ(shelf["RotW"].get<float>(), 0.70710677f);
  EXPECT_EQ(shelf["HangiRaf"], Json::parse("[0, 2]"));
  EXPECT_EQ(shelf["UrunName"], Json::parse(R"(["Urun3", "KutuUrun33"])"));
  EXPECT_EQ(shelf["UrunPosX"], Json::parse("[0.0, 0.5]"));
  // The type is checked separately because the JSON library treats 2 and 2.0 as equal.
  EXPECT_TRUE(shelf["ToplamUrun"].is_number_integer());
  EXPECT_EQ(shelf["ToplamUrun"], 2);
  // An object without items still has its three lists, empty.
  EXPECT_EQ(file[1]["HangiRaf"], Json::array());
  EXPECT_EQ(file[1]["ToplamUrun"], 0);

  EXPECT_THAT(text, StartsWith("[\n    {\n        \"Name\": \"Nesne4\",\n"));
  // 32-bit numbers are written as such, not as the double nearest to them.
  EXPECT_THAT(text, HasSubstr("\"PosX\": 0.1,"));
  // Widened to a double first, this value would print as 0.7071067690849304.
  EXPECT_THAT(text, HasSubstr("\"RotY\": 0.70710677,"));
}

TEST(StoreLayoutFileTest, AnEmptyStoreIsAnEmptyArray) {
  EXPECT_EQ(WriteStoreLayout({}), "[]\n");
  // An empty list is a successful read, so the result must hold a value; a refused text gives a
  // result without one.
  const auto records = ReadStoreLayout("[]", nullptr);
  ASSERT_TRUE(records);
  EXPECT_TRUE(records->empty());
}

TEST(StoreLayoutFileTest, RecordsReadBackBitForBit) {
  StoreObjectData extreme = Shelf();
  extreme.PosX = -123.456f;
  // The largest finite float: a digit lost upwards in the text would read back as out of range.
  extreme.PosY = 3.4028235e38f;
  extreme.PosZ = 1e-40f;  // subnormal
  extreme.UrunPosX = {2.5f, 0.1f + 0.2f};
  const std::vector<StoreObjectData> written = {Shelf(), extreme, StoreObjectData{}};
  const auto read = ReadStoreLayout(WriteStoreLayout(written), nullptr);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), written.size());
  for (std::size_t i = 0; i < written.size(); ++i) ExpectSame((*read)[i], written[i]);
}

TEST(StoreLayoutFileTest, TextThatHoldsNoListOfRecordsIsRefused) {
  for (const char* text : {"", "[{\"Name\": ", "{\"Name\": \"Nesne0\"}", "42", "not json"}) {
    std::string error;
    EXPECT_FALSE(ReadStoreLayout(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

// JSON has no notation for infinity or NaN. Writing 0 costs one coordinate, where an unreadable
// number would cost the whole object on the next load.
TEST(StoreLayoutFileTest, ANumberThatIsNotFiniteIsWrittenAsZeroSoTheRecordStaysReadable) {
  StoreObjectData record = Shelf();
  record.PosX = std::numeric_limits<float>::infinity();
  record.UrunPosX[1] = std::numeric_limits<float>::quiet_NaN();
  const auto read = ReadStoreLayout(WriteStoreLayout({record}), nullptr);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 1u);
  EXPECT_EQ((*read)[0].PosX, 0.0f);
  EXPECT_EQ((*read)[0].UrunPosX[1], 0.0f);
}

// A file beyond what a store can hold was not written by the game; building it all would keep
// the game from starting for minutes.
TEST(StoreLayoutFileTest, AFileBeyondTheLimitsIsRefusedWhole) {
  // Exactly kMaxStoreObjects records must still be accepted, so the limit is inclusive.
  const std::vector<StoreObjectData> atLimit(kMaxStoreObjects, Shelf());
  EXPECT_TRUE(ReadStoreLayout(WriteStoreLayout(atLimit), nullptr));

  StoreObjectData crowded = Shelf();
  // Each crowded record stays within kMaxShelfItems by itself and only two together exceed it.
  // With a limit of 100 each would hold 51 items, 102 in all, so items must be counted across the
  // file.
  crowded.ToplamUrun = static_cast<int>(kMaxShelfItems / 2 + 1);
  crowded.HangiRaf.assign(crowded.ToplamUrun, 0);
  crowded.UrunName.assign(crowded.ToplamUrun, "Urun3");
  crowded.UrunPosX.assign(crowded.ToplamUrun, 0.0f);
  const std::vector<std::vector<StoreObjectData>> tooMuch = {
      std::vector<StoreObjectData>(kMaxStoreObjects + 1, Shelf()), {crowded, crowded}};
  for (const auto& records : tooMuch) {
    std::string error;
    EXPECT_FALSE(ReadStoreLayout(WriteStoreLayout(records), &error));
    EXPECT_THAT(error, HasSubstr("a store can hold"));
  }
}

TEST(StoreLayoutFileTest, AnIncompleteRecordIsLeftOutAndTheOthersAreRead) {
  struct Case {
    const char* what;
    std::function<void(Json&)> spoil;
    const char* property;
  };
  // The numeric cases are valid JSON that the field cannot hold: 1e39 is above the float maximum
  // of about 3.4e38, 3000000000 is above the int maximum of 2147483647, and 1.5 must not be cut to
  // section 1.
  const Case cases[] = {
      {"not an object", [](Json& r) { r = 5; }, "the entry itself"},
      {"name missing", [](Json& r) { r.erase("Name"); }, "Name"},
      {"position as text", [](Json& r) { r["PosX"] = "1.5"; }, "PosX"},
      {"beyond 32-bit range", [](Json& r) { r["PosY"] = 1e39; }, "PosY"},
      {"fractional section", [](Json& r) { r["HangiRaf"] = Json::parse("[1.5, 0]"); }, "HangiRaf"},
      {"section list not a list", [](Json& r) { r["HangiRaf"] = 0; }, "HangiRaf"},
      {"number among names", [](Json& r) { r["UrunName"] = Json::parse("[\"Urun3\", 3]"); },
       "UrunName"},
      {"count beyond int", [](Json& r) { r["ToplamUrun"] = 3000000000u; }, "ToplamUrun"},
      {"count missing", [](Json& r) { r.erase("ToplamUrun"); }, "ToplamUrun"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Log::Clear();
    Json file = Json::parse(WriteStoreLayout({Shelf(), Shelf(), Shelf()}));
    // The new name makes the middle record differ from its neighbours, so keeping the wrong one
    // would show. It is set before spoiling because a spoiler may replace the entry by a number or
    // erase its name.
    file[1]["Name"] = "Nesne9";
    c.spoil(file[1]);
    int skipped = 0;
    const auto read = ReadStoreLayout(file.dump(), nullptr, &skipped);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ(skipped, 1);
    ExpectSame((*read)[0], Shelf());
    ExpectSame((*read)[1], Shelf());
    // Entries are counted from zero in the message, so the second record is entry 1.
    EXPECT_TRUE(engine::Log::Contains(std::string("Store data entry 1 skipped: ") + c.property));
  }
}

}  // namespace
}  // namespace game
