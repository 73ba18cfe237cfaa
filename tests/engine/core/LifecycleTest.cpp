#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/reflect/Reflect.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

std::vector<std::string> calls;

class Recorder : public Component {
  DK_COMPONENT(Recorder, Component)

 public:
  explicit Recorder(std::string label = "r") : label_(std::move(label)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { calls.push_back(label_ + "." + what); }
  std::string label_;
};

DK_REFLECT(Recorder) {}

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  testsupport::TestWorld world;
};

TEST_F(Lifecycle, AwakeAndEnableAtOnceStartBeforeFirstUpdateNextFrame) {
  GameObject& o = world.scene().CreateObject("o");
  o.AddComponent<Recorder>();
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  calls.clear();
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
  calls.clear();
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnlyWhenActivated) {
  GameObject& parent = world.scene().CreateObject("parent");
  parent.SetActive(false);
  GameObject& child = world.scene().CreateObject("child", &parent.transform());
  child.AddComponent<Recorder>();
  world.Step(3);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());

  parent.SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  parent.SetActive(false);
  EXPECT_EQ(calls.back(), "r.OnDisable");
  calls.clear();
  world.Step();
  EXPECT_TRUE(calls.empty()) << "no Start or Update while inactive";
  parent.SetActive(true);
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, DisabledComponentGetsNoUpdateButKeepsItsObjectActive) {
  GameObject& o = world.scene().CreateObject("o");
  Recorder& r = o.AddComponent<Recorder>();
  world.Step();
  calls.clear();
  r.SetEnabled(false);
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable"}));
  EXPECT_TRUE(o.activeInHierarchy());
  EXPECT_FALSE(r.isActiveAndEnabled());
}

TEST_F(Lifecycle, DestroyTakesEffectAtFrameEndAndRefsReadEmptyAfter) {
  GameObject& parent = world.scene().CreateObject("parent");
  GameObject& child = world.scene().CreateObject("child", &parent.transform());
  child.AddComponent<Recorder>();
  Ref<GameObject> parentRef(parent);
  Ref<GameObject> childRef(child);
  Ref<Recorder> recorderRef(child.GetComponent<Recorder>());
  world.Step();
  calls.clear();

  world.scene().Destroy(parent);
  EXPECT_TRUE(parentRef) << "still there until the frame ends";
  EXPECT_TRUE(parent.destroying());
  EXPECT_EQ(world.scene().Find("child"), nullptr) << "searches skip it at once";
  world.Step();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(recorderRef);
  // Marked for destruction, it gets no more updates; it is disabled and destroyed at the end.
  EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
  EXPECT_TRUE(world.scene().objects().empty());
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
  GameObject& o = world.scene().CreateObject("o");
  Recorder& a = o.AddComponent<Recorder>("a");
  o.AddComponent<Recorder>("b");
  Ref<Recorder> aRef(a);
  world.Step();
  world.scene().Destroy(a);
  world.Step();
  EXPECT_FALSE(aRef);
  ASSERT_NE(o.GetComponent<Recorder>(), nullptr);
  calls.clear();
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"b.Update", "b.LateUpdate"}));
}

TEST_F(Lifecycle, InstantiatedTreeIsCompleteBeforeAnyComponentWakes) {
  std::size_t childrenSeenInAwake = 99;
  struct Probe : Component {
    explicit Probe(std::size_t* seen) : seen_(seen) {}
    void Awake() override { *seen_ = transform().childCount(); }
    std::size_t* seen_;
  };
  Template recipe("Shelf3", [&](GameObject& root) {
    root.AddComponent<Probe>(&childrenSeenInAwake);
    root.scene().CreateObject("part", &root.transform());
    root.scene().CreateObject("part", &root.transform());
  });
  GameObject& shelf =
      world.scene().Instantiate(recipe, nullptr, Vec3(1, 2, 3), QuatFromEuler({0, 90, 0}));
  EXPECT_EQ(childrenSeenInAwake, 2u);
  EXPECT_EQ(shelf.name(), "Shelf3");
  EXPECT_NEAR(shelf.transform().position().z, 3.0f, 1e-5f);
  EXPECT_NEAR(shelf.transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(Lifecycle, SearchesFollowCreationOrderAndSkipInactive) {
  Scene& s = world.scene();
  GameObject& a = s.CreateObject("a");
  a.SetTag("Musteri");
  GameObject& b = s.CreateObject("b");
  b.SetTag("Musteri");
  GameObject& c = s.CreateObject("c");
  c.SetTag("Musteri");
  b.SetActive(false);
  a.AddComponent<Recorder>("x");
  c.AddComponent<Recorder>("y");
  EXPECT_EQ(s.FindGameObjectsWithTag("Musteri"), (std::vector<GameObject*>{&a, &c}));
  EXPECT_EQ(s.FindWithTag("Musteri"), &a);
  EXPECT_EQ(s.Find("b"), nullptr);
  EXPECT_EQ(s.Find("b", true), &b);
  EXPECT_EQ(s.FindObjectOfType<Recorder>(), a.GetComponent<Recorder>());
  EXPECT_EQ(s.FindObjectsOfType<Recorder>().size(), 2u);
  a.SetActive(false);
  EXPECT_EQ(s.FindObjectOfType<Recorder>(), c.GetComponent<Recorder>());
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    void Update() override {
      if (!spawned) gameObject().AddComponent<Recorder>("late");
      spawned = true;
    }
    bool spawned = false;
  };
  world.scene().CreateObject("o").AddComponent<Spawner>();
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  calls.clear();
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

}  // namespace
}  // namespace engine
