/*
 * Calls methods and reads fields by name through the type information that DK_REFLECT sets up. Two
 * sample components, one derived from the other, supply the entries. A test takes a component's
 * type(), finds an entry by name and then calls or reads it, with arguments and results carried as
 * Value. Entries are looked up first and used with the object passed in, so one entry serves any
 * instance.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/reflect/Reflect.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

class Shelf : public Component {
  DK_COMPONENT(Shelf, Component)

 public:
  void Fill(int product, float price, bool chilled, std::string label, GameObject* spot) {
    // Puts all five arguments into one string, so a swapped or badly converted one shows up.
    // std::to_string prints six decimals, hence 1.5 becomes "1.500000".
    last = label + ":" + std::to_string(product) + ":" + std::to_string(price) +
           (chilled ? ":cold" : "") + (spot ? ":" + spot->name() : "");
  }
  int Count() const { return static_cast<int>(items.size()); }
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  std::string last;
  int capacity = 6;
  std::vector<int> items{4, 5};
  Ref<GameObject> marker;

 private:
  float depth_ = 0.4f;
};

DK_REFLECT(Shelf) {
  DK_OP(Fill);
  DK_OP(Count);
  DK_FIELD(last);
  DK_FIELD(capacity);
  DK_FIELD(items);
  DK_FIELD(marker);
  // The member depth_ is private, so this entry has to read through the public depth() getter.
  DK_FIELD(depth);
}

class Fridge : public Shelf {
  DK_COMPONENT(Fridge, Shelf)

 public:
  void Chill() {}
};

DK_REFLECT(Fridge) {
  DK_OP(Chill);
}

TEST(Reflect, OperationsCallWithTypedArgumentsAndCheckThem) {
  testsupport::TestWorld world;
  GameObject& spot = world.scene().CreateObject("Spot");
  Shelf& shelf = world.scene().CreateObject("shelf").AddComponent<Shelf>();
  const Operation* fill = shelf.type().FindOperation("Fill");
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->parameters,
            (std::vector<ValueKind>{ValueKind::Int, ValueKind::Float, ValueKind::Bool,
                                    ValueKind::Text, ValueKind::Object}));
  const Value args[] = {3, 1.5f, true, std::string("milk"), Ref<GameObject>(spot)};
  std::string error;
  ASSERT_TRUE(fill->CallChecked(shelf, args, nullptr, &error)) << error;
  EXPECT_EQ(shelf.last, "milk:3:1.500000:cold:Spot");

  // Only the first argument has the wrong kind, text where an int is due; the error counts
  // arguments from 1.
  const Value wrong[] = {std::string("x"), 1.5f, true, std::string("milk"), Ref<GameObject>()};
  EXPECT_FALSE(fill->CallChecked(shelf, wrong, nullptr, &error));
  EXPECT_NE(error.find("argument 1 must be int"), std::string::npos) << error;
  // An empty argument list is refused too, not filled up with defaults.
  EXPECT_FALSE(fill->CallChecked(shelf, {}, nullptr, &error));

  Value result;
  ASSERT_TRUE(shelf.type().FindOperation("Count")->CallChecked(shelf, {}, &result, &error));
  // The list starts as {4, 5}, so Count returns 2.
  EXPECT_EQ(std::get<int>(result), 2);
}

TEST(Reflect, FieldsReadScalarsListsObjectsAndGetters) {
  testsupport::TestWorld world;
  Shelf& shelf = world.scene().CreateObject("shelf").AddComponent<Shelf>();
  shelf.marker = Ref<GameObject>(world.scene().CreateObject("Marker"));
  const TypeInfo& t = shelf.type();
  EXPECT_EQ(std::get<int>(t.FindField("capacity")->read(shelf)), 6);
  const Field* items = t.FindField("items");
  ASSERT_TRUE(items->isList);
  EXPECT_EQ(items->size(shelf), 2u);
  EXPECT_EQ(std::get<int>(items->element(shelf, 1)), 5);
  // Index 9 is past the two elements; the result is an empty Value, not a failure.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(items->element(shelf, 9)));
  EXPECT_EQ(std::get<Ref<GameObject>>(t.FindField("marker")->read(shelf))->name(), "Marker");
  shelf.SetDepth(0.6f);
  const Field* depth = t.FindField("depth");
  EXPECT_EQ(depth->kind, ValueKind::Float);
  EXPECT_FLOAT_EQ(std::get<float>(depth->read(shelf)), 0.6f) << "read through its getter";
  EXPECT_EQ(t.FindField("nothing"), nullptr);
}

TEST(Reflect, DerivedClassesSeeTheirBasesEntries) {
  testsupport::TestWorld world;
  Fridge& fridge = world.scene().CreateObject("fridge").AddComponent<Fridge>();
  EXPECT_EQ(fridge.type().name(), "Fridge");
  EXPECT_TRUE(fridge.type().IsA("Shelf"));
  EXPECT_TRUE(fridge.type().IsA("Component"));
  EXPECT_NE(fridge.type().FindOperation("Fill"), nullptr);
  EXPECT_NE(fridge.type().FindOperation("Chill"), nullptr);
  // Lookup goes from derived to base only: an operation added by Fridge must not appear on Shelf.
  EXPECT_EQ(Shelf::StaticType().FindOperation("Chill"), nullptr);
}

}  // namespace
}  // namespace engine
