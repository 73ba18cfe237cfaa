/*
 * Runs the game manager's saving and loading of the store layout against a small store scene and a
 * real file in a temporary folder. A typical test places objects and items, saves, inspects the
 * JSON, then starts a new world over the same folder and loads it again; others write the file
 * themselves to see how bad content is handled. Objects are found for saving by their KayitNesne
 * tag, except one being moved, which the manager has been told to remember. Log lines serve as
 * evidence of saves and skipped entries, so the log is cleared before anything is counted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <tuple>

#include "engine/log/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/storage/SettingsStore.h"
#include "game/GameLevel/StoreLayoutFile.h"
#include "tests/game/GameLevel/Layout/StoreFixture.h"
#include "tests/support/TempDir.h"

namespace layouttest {

// Runs one piece of test code inside the next frame's updates, where the game's edits happen.
class FrameScript : public engine::Component {
  DK_COMPONENT(FrameScript, engine::Component)
 public:
  std::function<void()> next;
  void Update() override {
    // The slot is emptied before the call, so a script runs in one frame only and may set a
    // follow-up in next while it runs.
    if (next) std::exchange(next, nullptr)();
  }
};

DK_REFLECT(FrameScript) {}

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Quat;
using engine::Vec3;
using game::StoreObjectData;
using Json = nlohmann::ordered_json;
using Item = std::tuple<int, std::string, float>;  // section, name, local x
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Start of the log line a save to disk writes, followed by the file's path. Counting the lines
// that contain it counts the saves.
constexpr std::string_view kSaved = "Store changes saved to: ";

// Replaces any earlier content. The stream is a temporary, so it is flushed and closed when the
// statement ends, before the game opens the file.
void WriteAll(const fs::path& file, const std::string& text) {
  std::ofstream(file) << text;
}

// Counts lines, not occurrences: a line that contains the fragment twice adds one.
int LinesWith(std::string_view fragment) {
  int count = 0;
  for (const engine::LogLine& line : engine::Log::Lines()) {
    if (line.text.find(fragment) != std::string::npos) ++count;
  }
  return count;
}

// Lists the items section by section and, within a section, in child order, which is also the
// order a save writes them in. The object must have a RafKontrol; one without sections gives an
// empty list.
std::vector<Item> ItemsOf(const GameObject& object) {
  std::vector<Item> items;
  const auto* shelves = object.GetComponent<game::RafKontrol>();
  for (std::size_t j = 0; j < shelves->Raflar.size(); ++j) {
    for (const engine::Transform* item : shelves->Raflar[j]->transform().children()) {
      // A destroyed item stays among the children until the scene flushes, but no longer counts as
      // stock.
      if (item->gameObject().destroying()) continue;
      items.emplace_back(static_cast<int>(j), item->gameObject().name(), item->localPosition().x);
    }
  }
  return items;
}

// A quaternion and its negative describe the same rotation, so the absolute value of the dot
// product is compared with 1. This expects both to have unit length.
void ExpectSameRotation(Quat actual, Quat expected) {
  EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

// Builds a record with one item per entry of `sections`; `products` should be as long unless a
// test wants a mismatch. The x positions run on over the whole list instead of restarting per
// section: sections {0, 1} give 0.0 and 0.5, so the item in section 1 sits at 0.5 although it is
// the first one there.
StoreObjectData Record(std::string name, std::vector<int> sections = {},
                       std::vector<std::string> products = {}) {
  StoreObjectData record;
  record.Name = std::move(name);
  record.PosX = 3.0f;
  record.PosZ = -1.0f;
  record.ToplamUrun = static_cast<int>(sections.size());
  for (std::size_t k = 0; k < sections.size(); ++k) {
    record.UrunPosX.push_back(0.5f * static_cast<float>(k));
  }
  // Moved last, because the count and the positions above are taken from its size.
  record.HangiRaf = std::move(sections);
  record.UrunName = std::move(products);
  return record;
}

// Gives each test its own data folder with a first world already running on it, and keeps the
// expected warnings off stderr.
class StoreLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoToStderr(false);
    engine::Log::Clear();
  }
  void TearDown() override { engine::Log::SetEchoToStderr(true); }

  // A new run of the level over the same data folder.
  void Restart() {
    // The old world is destroyed first, so two applications are not open on the same folder at
    // once. References into it, such as a placed shelf, are dead from here on.
    world_.reset();
    world_ = std::make_unique<StoreWorld>(folder_.path());
  }
  StoreWorld& world() { return *world_; }
  game::GameManager& manager() { return world_->manager(); }
  // The name is spelled out here instead of being taken from the game, so a change of file name,
  // which would leave existing layouts behind, makes the tests fail.
  fs::path file() const { return folder_.path() / "store_data.json"; }
  Json Saved() const { return Json::parse(testsupport::ReadFile(file())); }
  void WriteRecords(const std::vector<StoreObjectData>& records) {
    WriteAll(file(), game::WriteStoreLayout(records));
  }
  // Restores the file's records in a fresh run; the restored objects in file order.
  std::vector<GameObject*> Load() {
    // The returned pointers belong to this new world and last until the next restart.
    Restart();
    manager().LoadStoreChanges();
    return world().Placed();
  }

  // Declared before world_, whose initialiser needs the path; members are destroyed in reverse, so
  // the world closes before the folder goes.
  testsupport::TempDir folder_;
  std::unique_ptr<StoreWorld> world_ = std::make_unique<StoreWorld>(folder_.path());
};

TEST_F(StoreLayoutTest, SavesItemsSectionBySectionAndRestoresThem) {
  const Quat turned = engine::QuatFromEuler({0.0f, 75.0f, 0.0f});
  GameObject& shelf = world().Place(kDisplayShelf, {1.5f, 0.25f, -2.0f}, turned);
  // PutItem spaces items 0.5 apart and starts again at 0 in each section. Three items in section 0
  // and two in section 2 therefore give 0, 0.5, 1, 0, 0.5, and section 1 stays empty to show that
  // section numbers are saved, not just a running order.
  for (int product : {3, 4, 5}) world().PutItem(shelf, 0, product);
  for (int product : {7, 33}) world().PutItem(shelf, 2, product);
  // Pose and items are copied now because Load() below destroys this world together with the
  // shelf.
  const Vec3 position = shelf.transform().position();
  const Quat rotation = shelf.transform().rotation();
  const std::vector<Item> items = ItemsOf(shelf);

  manager().SaveStoreChanges();

  EXPECT_TRUE(engine::Log::Contains(std::string(kSaved) + file().string()));
  const Json saved = Saved();
  ASSERT_EQ(saved.size(), 1u);
  const Json& record = saved[0];
  EXPECT_EQ(record["Name"], "Nesne0");
  EXPECT_EQ(record["PosX"].get<float>(), position.x);
  EXPECT_EQ(record["PosY"].get<float>(), position.y);
  EXPECT_EQ(record["PosZ"].get<float>(), position.z);
  EXPECT_EQ(record["RotX"].get<float>(), rotation.x);
  EXPECT_EQ(record["RotY"].get<float>(), rotation.y);
  EXPECT_EQ(record["RotZ"].get<float>(), rotation.z);
  EXPECT_EQ(record["RotW"].get<float>(), rotation.w);
  EXPECT_EQ(record["HangiRaf"], Json::parse("[0, 0, 0, 2, 2]"));
  EXPECT_EQ(record["UrunName"], Json::parse(R"(["Urun3", "Urun4", "Urun5", "Urun7", "Urun33"])"));
  EXPECT_EQ(record["UrunPosX"], Json::parse("[0.0, 0.5, 1.0, 0.0, 0.5]"));
  EXPECT_EQ(record["ToplamUrun"], 5);

  const std::vector<GameObject*> restored = Load();
  ASSERT_EQ(restored.size(), 1u);
  GameObject& copy = *restored[0];
  EXPECT_EQ(copy.name(), "Nesne0");
  // No store was selected in the settings, so the object goes under store 0.
  EXPECT_EQ(copy.transform().parent(), &world().store(0).transform());
  const Vec3 at = copy.transform().position();
  // A tolerance is needed here, unlike in the file: the world pose is converted to one relative to
  // the turned building and back, which rounds.
  EXPECT_NEAR(at.x, position.x, 1e-4f);
  EXPECT_NEAR(at.y, position.y, 1e-4f);
  EXPECT_NEAR(at.z, position.z, 1e-4f);
  ExpectSameRotation(copy.transform().rotation(), rotation);
  // The template starts with the placement visual on and the two normal ones off, so these states
  // show that the load finished the placement.
  EXPECT_FALSE(copy.child(0).activeSelf());
  EXPECT_TRUE(copy.child(1).activeSelf());
  EXPECT_TRUE(copy.child(2).activeSelf());
  EXPECT_EQ(ItemsOf(copy), items);
  const auto& sections = copy.GetComponent<game::RafKontrol>()->Raflar;
  // A record keeps only the x position of an item. The zero y and z and the quarter turn that
  // PutItem gives have to be supplied by the load itself.
  const engine::Transform& item = sections[2]->transform().GetChild(1);
  EXPECT_EQ(item.localPosition(), Vec3(0.5f, 0.0f, 0.0f));
  ExpectSameRotation(item.localRotation(), engine::QuatFromEuler({0.0f, 90.0f, 0.0f}));
  EXPECT_FALSE(manager().SanalNesne);
  EXPECT_TRUE(engine::Log::Contains("Store data loaded successfully."));
}

// A type 2 object has an empty Raflar. Its lists must be written as [] with a count of 0, and the
// record must still restore the object.
TEST_F(StoreLayoutTest, AnObjectWithoutSectionsSavesEmptyLists) {
  world().Place(kBareFixture, {0.0f, 0.0f, 4.0f}, Quat(1.0f, 0.0f, 0.0f, 0.0f));
  manager().SaveStoreChanges();
  const Json saved = Saved();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0]["HangiRaf"], Json::array());
  EXPECT_EQ(saved[0]["UrunName"], Json::array());
  EXPECT_EQ(saved[0]["UrunPosX"], Json::array());
  EXPECT_EQ(saved[0]["ToplamUrun"], 0);
  const std::vector<GameObject*> restored = Load();
  ASSERT_EQ(restored.size(), 1u);
  EXPECT_EQ(restored[0]->name(), "Nesne2");
}

// Digits are collected from anywhere in the name and read as one decimal number: "Ra1f1" gives 11,
// and "Dolap012" gives 12 because the leading zero drops out. The restored object takes the
// template's name, not the one in the record.
TEST_F(StoreLayoutTest, TheDigitsOfTheNameJoinedGiveTheObjectType) {
  WriteRecords({Record("Ra1f1"), Record("Nesne7 kopya"), Record("Dolap012")});
  std::vector<std::string> names;
  for (GameObject* object : Load()) names.push_back(object->name());
  EXPECT_THAT(names, ElementsAre("Nesne11", "Nesne7", "Nesne12"));
}

TEST_F(StoreLayoutTest, BoxShelvesRestoreBoxProductsAndDisplayShelvesDisplayProducts) {
  // Both records name the same product; only the restored object's kind tells them apart.
  WriteRecords({Record("Nesne1", {0, 1}, {"Urun5", "Urun33"}),
                Record("Nesne0", {0, 1}, {"Urun5", "Urun33"})});
  // The product name contributes only its number: "Urun5" becomes entry 5 of Urunler on the box
  // shelf and entry 5 of KuruluUrunler on the display shelf.
  const std::vector<GameObject*> restored = Load();
  ASSERT_EQ(restored.size(), 2u);
  EXPECT_THAT(ItemsOf(*restored[0]),
              ElementsAre(Item{0, "KutuUrun5", 0.0f}, Item{1, "KutuUrun33", 0.5f}));
  EXPECT_THAT(ItemsOf(*restored[1]), ElementsAre(Item{0, "Urun5", 0.0f}, Item{1, "Urun33", 0.5f}));
}

TEST_F(StoreLayoutTest, RestoresIntoTheSelectedStoreAtTheSavedWorldPose) {
  StoreObjectData record = Record("Nesne3");
  // Store 2 stands at x 80, z 10 and is turned by 90 degrees. Treating 85, 0.5, 12 as a position
  // relative to the building would put the object far from where it is expected.
  record.PosX = 85.0f;
  record.PosY = 0.5f;
  record.PosZ = 12.0f;
  const Quat rotation = engine::QuatFromEuler({0.0f, 200.0f, 0.0f});
  record.RotX = rotation.x;
  record.RotY = rotation.y;
  record.RotZ = rotation.z;
  record.RotW = rotation.w;
  WriteRecords({record});
  Restart();
  // The setting belongs to the new application, so it is set after the restart and before the
  // load. That is why Load() is not used here.
  world().app().settings().SetInt("SeciliMagaza", 2);
  manager().LoadStoreChanges();
  ASSERT_EQ(world().Placed().size(), 1u);
  const engine::Transform& restored = world().Placed()[0]->transform();
  EXPECT_EQ(restored.parent(), &world().store(2).transform());
  EXPECT_NEAR(restored.position().x, 85.0f, 1e-4f);
  EXPECT_NEAR(restored.position().y, 0.5f, 1e-4f);
  EXPECT_NEAR(restored.position().z, 12.0f, 1e-4f);
  ExpectSameRotation(restored.rotation(), rotation);
}

TEST_F(StoreLayoutTest, AMissingFileLeavesTheStoreEmpty) {
  manager().LoadStoreChanges();
  EXPECT_TRUE(world().Placed().empty());
  ASSERT_FALSE(engine::Log::Lines().empty());
  EXPECT_EQ(engine::Log::Lines().back().level, engine::LogLevel::Warning);
  EXPECT_EQ(engine::Log::Lines().back().text, "Store data file not found.");
}

// The texts are a record cut short, an object where a list belongs and an empty file. The load
// moves such a file to a name ending in ".unreadable", so that the next save cannot overwrite what
// might still be recovered by hand.
TEST_F(StoreLayoutTest, AFileThatCannotBeParsedIsKeptAsideAndTheStoreStartsEmpty) {
  for (const std::string text :
       {"[{\"Name\": \"Nesne0\", \"PosX\": ", "{\"Name\": \"Nesne0\"}", ""}) {
    SCOPED_TRACE(text);
    const fs::path keptAs = file().string() + ".unreadable";
    // The previous round left a kept copy under the same name, which would let this round pass
    // without one being made.
    fs::remove(keptAs);
    engine::Log::Clear();
    WriteAll(file(), text);

    EXPECT_TRUE(Load().empty());

    EXPECT_FALSE(fs::exists(file()));
    ASSERT_TRUE(fs::exists(keptAs));
    EXPECT_EQ(testsupport::ReadFile(keptAs), text);
    EXPECT_EQ(LinesWith("Store data file could not be read"), 1);
    EXPECT_FALSE(engine::Log::Contains("Store data loaded successfully."));
    // The next save writes a fresh file and leaves the kept copy alone.
    manager().SaveStoreChanges();
    // Nothing was restored, so the save describes an empty store.
    EXPECT_EQ(Saved(), Json::array());
    EXPECT_EQ(testsupport::ReadFile(keptAs), text);
  }
}

// These records are well-formed JSON with valid property types, so they pass the reader and are
// turned down by the load when it tries to build them.
TEST_F(StoreLayoutTest, ARecordThatDescribesNoBuildableObjectIsSkipped) {
  struct Case {
    const char* what;
    StoreObjectData record;
    const char* warning;
  };
  StoreObjectData zeroRotation = Record("Nesne3");
  // A quaternion of length zero cannot be normalised into any rotation.
  zeroRotation.RotW = 0.0f;
  StoreObjectData tooFewItems = Record("Nesne0", {0}, {"Urun1"});
  // The count promises two items but the lists hold one; trusting it would read past their end.
  tooFewItems.ToplamUrun = 2;
  StoreObjectData shortPositions = Record("Nesne0", {0, 0}, {"Urun1", "Urun2"});
  shortPositions.UrunPosX.pop_back();
  StoreObjectData negativeCount = Record("Nesne0");
  negativeCount.ToplamUrun = -1;
  // Type 12 restores in the test of name digits and 13 is refused here, so this is the first
  // number past the templates. 99999999999 does not fit an int and must be refused like a missing
  // type instead of stopping the load.
  const Case cases[] = {
      {"type past the templates", Record("Nesne13"), "no store object of that type"},
      {"no digits in the name", Record("Nesne"), "no store object of that type"},
      {"number too large for an int", Record("Nesne99999999999"), "no store object of that type"},
      {"count above the lists", tooFewItems, "item lists"},
      {"lists of different lengths", shortPositions, "item lists"},
      {"negative count", negativeCount, "item lists"},
      {"zero rotation", zeroRotation, "rotation"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Log::Clear();
    // The bad record stands between two good ones, so the test also shows that the load carries on
    // after skipping it.
    WriteRecords({Record("Nesne4", {1}, {"Urun6"}), c.record, Record("Nesne5")});
    std::vector<std::string> names;
    for (GameObject* object : Load()) names.push_back(object->name());
    EXPECT_THAT(names, ElementsAre("Nesne4", "Nesne5"));
    EXPECT_EQ(LinesWith("Store object \"" + c.record.Name + "\" skipped: "), 1);
    EXPECT_TRUE(engine::Log::Contains(c.warning));
    EXPECT_TRUE(engine::Log::Contains("Store data loaded successfully."));
  }
}

TEST_F(StoreLayoutTest, AnItemWithoutProductOrSectionIsSkippedAndTheObjectKeepsTheRest) {
  struct Case {
    const char* what;
    std::string product;
    int section;
    const char* warning;
  };
  // There are 34 products, numbered 0 to 33, and three sections, numbered 0 to 2, so "Urun34" and
  // section 3 are each just one too far.
  const Case cases[] = {
      {"product past the templates", "Urun34", 1, "no product of that index"},
      {"no digits in the product", "Kutu", 1, "no product of that index"},
      {"section past the last", "Urun8", kSections, "no shelf section 3"},
      {"negative section", "Urun8", -1, "no shelf section -1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Log::Clear();
    WriteRecords({Record("Nesne6", {0, c.section, 2}, {"Urun1", c.product, "Urun2"})});
    const std::vector<GameObject*> restored = Load();
    ASSERT_EQ(restored.size(), 1u);
    // The third item keeps its own saved x of 1.0; it does not move up to 0.5 to fill the gap of
    // the skipped one.
    EXPECT_THAT(ItemsOf(*restored[0]), ElementsAre(Item{0, "Urun1", 0.0f}, Item{2, "Urun2", 1.0f}));
    EXPECT_EQ(LinesWith("Product item \"" + c.product + "\" of \"Nesne6\" skipped: "), 1);
    EXPECT_TRUE(engine::Log::Contains(c.warning));
  }
  // A fixture has no sections to put anything on.
  engine::Log::Clear();
  // With no sections at all even section 0 is out of range, yet the fixture itself is still
  // restored.
  WriteRecords({Record("Nesne2", {0}, {"Urun1"})});
  EXPECT_EQ(Load().size(), 1u);
  EXPECT_TRUE(engine::Log::Contains("no shelf section 0"));
}

TEST_F(StoreLayoutTest, ANewObjectStillBeingCarriedIsNotSaved) {
  world().Place(kDisplayShelf, {1.0f, 0.0f, 1.0f}, Quat(1.0f, 0.0f, 0.0f, 0.0f));
  GameObject& carried = world().Place(kBoxShelf, {2.0f, 0.0f, 1.0f}, Quat(1.0f, 0.0f, 0.0f, 0.0f));
  // The template tags an object as placed from the start, so the test takes the tag away to
  // imitate one still in hand. It has no earlier place to be saved at, unlike an object that is
  // being moved.
  carried.SetTag("Untagged");
  manager().SaveStoreChanges();
  const Json saved = Saved();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0]["Name"], "Nesne0");
}

TEST_F(StoreLayoutTest, AnObjectBeingMovedIsSavedWhereItStoodWithItsItems) {
  const Vec3 home{2.0f, 0.0f, -3.0f};
  const Quat homeTurn = engine::QuatFromEuler({0.0f, 45.0f, 0.0f});
  GameObject& shelf = world().Place(kDisplayShelf, home, homeTurn);
  world().PutItem(shelf, 1, 9);
  world().PutItem(shelf, 1, 10);
  // The file holds world poses, so these are what the saved record is compared with.
  const Vec3 homeWorld = shelf.transform().position();
  const Quat homeWorldTurn = shelf.transform().rotation();
  GameObject& carryPoint = world().scene().CreateObject("NesneUretKonum");

  // Picked up: untagged and hanging from the carry point, somewhere else.
  manager().RememberMovedObject(shelf);
  // The pose was remembered before this line on purpose: what gets saved is the pose at the time
  // of RememberMovedObject, so calling it after the move would record the carry position.
  shelf.SetTag("Untagged");
  shelf.transform().SetParent(&carryPoint.transform(), true);
  shelf.transform().SetPosition({9.0f, 1.0f, 9.0f});
  shelf.transform().SetRotation(engine::QuatFromEuler({0.0f, 180.0f, 0.0f}));
  // The shelf has lost its tag, so the search by tag misses it and the record comes from the
  // remembered object. Its items moved along as children and are saved with it.
  manager().SaveStoreChanges();
  Json saved = Saved();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0]["PosX"].get<float>(), homeWorld.x);
  EXPECT_EQ(saved[0]["PosZ"].get<float>(), homeWorld.z);
  EXPECT_EQ(saved[0]["RotY"].get<float>(), homeWorldTurn.y);
  EXPECT_EQ(saved[0]["RotW"].get<float>(), homeWorldTurn.w);
  EXPECT_EQ(saved[0]["UrunName"], Json::parse(R"(["Urun9", "Urun10"])"));

  // Placing code that tags the object before forgetting it must not save it twice.
  shelf.SetTag("KayitNesne");
  // The shelf is now both tagged and remembered. It must give one record, and the remembered pose
  // wins until the object is forgotten.
  manager().SaveStoreChanges();
  saved = Saved();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0]["PosX"].get<float>(), homeWorld.x);

  // Placed again: saved at its new place.
  manager().ForgetMovedObject();
  // With nothing remembered, the shelf is found by its tag and its current pose is written.
  manager().SaveStoreChanges();
  saved = Saved();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_FLOAT_EQ(saved[0]["PosX"].get<float>(), 9.0f);
  EXPECT_FLOAT_EQ(saved[0]["PosZ"].get<float>(), 9.0f);
}

// Covers both stages of a deletion: first the object is marked but still present, then it is gone.
// The manager's memory of it must yield no record in either.
TEST_F(StoreLayoutTest, AMovedObjectDeletedWhileCarriedIsNotSaved) {
  GameObject& shelf = world().Place(kDisplayShelf, {2.0f, 0.0f, -3.0f}, Quat(1, 0, 0, 0));
  manager().RememberMovedObject(shelf);
  shelf.SetTag("Untagged");
  world().scene().Destroy(shelf);
  manager().SaveStoreChanges();  // still in the scene until the frame ends
  EXPECT_EQ(Saved(), Json::array());
  world().scene().FlushDestroyed();
  manager().SaveStoreChanges();
  EXPECT_EQ(Saved(), Json::array());
}

TEST_F(StoreLayoutTest, ASaveReplacesTheFileWholeInsteadOfRewritingIt) {
  GameObject& shelf = world().Place(kDisplayShelf, {1.0f, 0.0f, 1.0f}, Quat(1, 0, 0, 0));
  manager().SaveStoreChanges();
  const std::string before = testsupport::ReadFile(file());
  // A second name for the old file: rewriting in place would change it too, and a crash
  // half-way would leave a torn layout.
  const fs::path previous = folder_.path() / "previous.json";
  // Both names refer to the same file data. Replacing store_data.json with a new file leaves
  // `previous` on the old data. The file system must support hard links, otherwise this call
  // throws.
  fs::create_hard_link(file(), previous);

  world().PutItem(shelf, 0, 4);
  manager().SaveStoreChanges();

  EXPECT_EQ(testsupport::ReadFile(previous), before);
  EXPECT_EQ(Saved()[0]["ToplamUrun"], 1);
  // The folder is searched for leftovers as well, since a finished save must not leave a temporary
  // file behind.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_.path())) {
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
  }
}

TEST_F(StoreLayoutTest, ChangesAreSavedOnceAtTheEndOfTheFrameTheyHappenIn) {
  GameObject& shelf = world().Place(kDisplayShelf, {1.0f, 0.0f, 1.0f}, Quat(1, 0, 0, 0));
  GameObject& other = world().Place(kBoxShelf, {3.0f, 0.0f, 1.0f}, Quat(1, 0, 0, 0));
  auto& script = world().scene().CreateObject("Script").AddComponent<FrameScript>();
  auto saves = [] { return LinesWith(kSaved); };
  // Placing objects does not by itself request a save; MarkLayoutChanged does, and it has not been
  // called yet.
  world().app().Step();
  ASSERT_EQ(saves(), 0);

  // Thirty edits in one frame, each marked: i % 3 puts ten items in each section, and i % 33 stays
  // among the goods, below the cargo box at 33. One save at the end of the frame has to contain
  // all of them.
  script.next = [&] {
    for (int i = 0; i < 30; ++i) {
      world().PutItem(shelf, i % kSections, i % 33);
      manager().MarkLayoutChanged();
    }
  };
  world().app().Step();
  EXPECT_EQ(saves(), 1);
  EXPECT_EQ(Saved()[0]["ToplamUrun"], 30);

  // The save must have cleared the mark, or it would repeat in every later frame.
  world().app().Step();
  EXPECT_EQ(saves(), 1) << "a frame without changes saves nothing";

  script.next = [&] {
    engine::Transform& section = shelf.GetComponent<game::RafKontrol>()->Raflar[0]->transform();
    // The last item of section 0 is only marked as destroyed while the script runs. The save must
    // leave it out in any case, which brings the count from 30 to 29.
    world().scene().Destroy(section.GetChild(section.childCount() - 1).gameObject());
    manager().MarkLayoutChanged();
    world().PutItem(other, 0, 33);
    manager().MarkLayoutChanged();
  };
  world().app().Step();
  // The log is not cleared within this test, so the counts add up: one save from the first edit
  // frame and one from this.
  EXPECT_EQ(saves(), 2);
  const Json saved = Saved();
  EXPECT_EQ(saved[0]["ToplamUrun"], 29) << "the item taken off is not saved";
  EXPECT_EQ(saved[1]["UrunName"], Json::parse(R"(["KutuUrun33"])"));

  // A save point of its own later in the frame already holds the change.
  script.next = [&] {
    world().PutItem(other, 0, 33);
    manager().MarkLayoutChanged();
    manager().SaveStoreChanges();
  };
  // The explicit save also clears the mark set just before it. If it did not, the end of the frame
  // would save again and the count would be 4.
  world().app().Step();
  EXPECT_EQ(saves(), 3);
}

// Even an empty store writes a file, so there is something to delete. Clearing a second time finds
// no file and must stay silent, since that is no error.
TEST_F(StoreLayoutTest, ClearingDeletesTheFile) {
  manager().SaveStoreChanges();
  ASSERT_TRUE(fs::exists(file()));
  manager().ClearStoreData();
  EXPECT_FALSE(fs::exists(file()));
  engine::Log::Clear();
  manager().ClearStoreData();
  EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST(StoreLayoutInMemoryTest, WithoutADataFolderNothingIsWrittenAndEachOperationSaysSo) {
  // This test does not use the fixture class, so it silences the log echo itself and turns it back
  // on at the end.
  engine::Log::SetEchoToStderr(false);
  engine::Log::Clear();
  StoreWorld world{fs::path{}};
  GameObject& shelf = world.Place(kDisplayShelf, {1.0f, 0.0f, 1.0f}, Quat(1, 0, 0, 0));
  world.PutItem(shelf, 0, 1);
  // A marked change is dropped quietly at the end of the frame, because a warning here would come
  // up after each edit. Operations called directly, below, do warn.
  world.manager().MarkLayoutChanged();
  world.app().Step();
  EXPECT_TRUE(engine::Log::Lines().empty()) << "edits in memory need no saving";

  // Each call must leave exactly one warning, reading "not saved", "not loaded" or "not cleared".
  const std::pair<std::function<void()>, const char*> operations[] = {
      {[&] { world.manager().SaveStoreChanges(); }, "saved"},
      {[&] { world.manager().LoadStoreChanges(); }, "loaded"},
      {[&] { world.manager().ClearStoreData(); }, "cleared"},
  };
  for (const auto& [operation, word] : operations) {
    engine::Log::Clear();
    operation();
    ASSERT_EQ(engine::Log::Lines().size(), 1u) << word;
    EXPECT_EQ(engine::Log::Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_THAT(engine::Log::Lines()[0].text, HasSubstr(std::string("not ") + word));
  }
  // The refused load and clear left the shelf in the scene as it was.
  EXPECT_EQ(world.Placed().size(), 1u);
  engine::Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace layouttest
