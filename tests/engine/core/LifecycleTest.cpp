/*
 * Pins down when the engine calls a component's lifecycle methods, and when created, moved and
 * destroyed objects show up in a scene or leave it. Recorder components append "label.Method"
 * strings to one shared list, and the tests step a TestWorld and compare that list with the exact
 * sequence expected. The list is emptied before each test and again midway, so that a comparison
 * covers only what happened since. Searches, Ref handles and the scene's object list are checked
 * beside it, because destruction has to show in all of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/reflect/Reflect.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// Lives outside the components so that entries outlast them: an OnDestroy entry is read after its
// recorder is gone.
std::vector<std::string> calls;

// The label tells several recorders in one scene apart; without one the entries read "r.Awake",
// "r.OnEnable" and so on.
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
  // Label "a" and "OnDisable" give "a.OnDisable". Some tests filter on ".OnD" or on an ending of
  // ".Update", so the dot is part of the format they depend on.
  void Note(const char* what) { calls.push_back(label_ + "." + what); }
  std::string label_;
};

DK_REFLECT(Recorder) {}

class Lifecycle : public ::testing::Test {
 protected:
  // gtest builds a new fixture, and so a new world, for each test, but the list is global and
  // would still hold the previous test's entries.
  void SetUp() override { calls.clear(); }
  testsupport::TestWorld world;
};

TEST_F(Lifecycle, AwakeAndEnableAtOnceStartBeforeFirstUpdateNextFrame) {
  GameObject& o = world.scene().CreateObject("o");
  o.AddComponent<Recorder>();
  // No frame has run yet, so both calls must have come from inside AddComponent.
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  calls.clear();
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
  calls.clear();
  world.Step();
  // Start is missing from the second frame because it runs once per component.
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnlyWhenActivated) {
  GameObject& parent = world.scene().CreateObject("parent");
  // Must come before the recorder is added: on an active object AddComponent would wake it at once
  // and there would be nothing left to test.
  parent.SetActive(false);
  GameObject& child = world.scene().CreateObject("child", &parent.transform());
  child.AddComponent<Recorder>();
  world.Step(3);
  EXPECT_TRUE(calls.empty());
  // The child's own flag stays true; only the state worked out through its parents is false.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());

  parent.SetActive(true);
  // Activating the parent reaches down to the child's component at once, without a step.
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  parent.SetActive(false);
  // No frame ran between waking and this, so Start is still owed when the component is disabled.
  EXPECT_EQ(calls.back(), "r.OnDisable");
  calls.clear();
  world.Step();
  EXPECT_TRUE(calls.empty()) << "no Start or Update while inactive";
  parent.SetActive(true);
  world.Step();
  // Awake is not repeated, while OnEnable is. The Start still owed from the first activation comes
  // now, ahead of the first Update.
  EXPECT_EQ(calls, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, DisabledComponentGetsNoUpdateButKeepsItsObjectActive) {
  GameObject& o = world.scene().CreateObject("o");
  Recorder& r = o.AddComponent<Recorder>();
  // Uses up Start, so that the list below can hold only what disabling causes.
  world.Step();
  calls.clear();
  r.SetEnabled(false);
  world.Step();
  // The single entry shows two things: the component was disabled once, and the step added no
  // Update or LateUpdate.
  EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable"}));
  EXPECT_TRUE(o.activeInHierarchy());
  EXPECT_FALSE(r.isActiveAndEnabled());
}

TEST_F(Lifecycle, DestroyTakesEffectAtFrameEndAndRefsReadEmptyAfter) {
  GameObject& parent = world.scene().CreateObject("parent");
  GameObject& child = world.scene().CreateObject("child", &parent.transform());
  child.AddComponent<Recorder>();
  // One handle each for the parent, the child and the child's component, since destroying the
  // parent has to empty all three.
  Ref<GameObject> parentRef(parent);
  Ref<GameObject> childRef(child);
  Ref<Recorder> recorderRef(child.GetComponent<Recorder>());
  world.Step();
  calls.clear();

  world.scene().Destroy(parent);
  EXPECT_TRUE(parentRef) << "still there until the frame ends";
  EXPECT_TRUE(parent.destroying());
  // Only the parent was passed to Destroy, yet its child is hidden from searches too.
  EXPECT_EQ(world.scene().Find("child"), nullptr) << "searches skip it at once";
  // Past this step the references parent and child are dangling; only the handles may be asked.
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
  // The search by type must now find b, the recorder that was added second.
  ASSERT_NE(o.GetComponent<Recorder>(), nullptr);
  calls.clear();
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"b.Update", "b.LateUpdate"}));
}

// Destroys another object when it is destroyed itself.
class Chain : public Recorder {
 public:
  Chain(std::string label, Ref<GameObject> next) : Recorder(std::move(label)), next_(next) {}
  void OnDestroy() override {
    Recorder::OnDestroy();
    // The handle reads null if the target is already gone, and then nothing is destroyed. This
    // runs while the scene is carrying out destructions, so it adds to work in progress.
    if (GameObject* next = next_.get()) next->scene().Destroy(*next);
  }

 private:
  Ref<GameObject> next_;
};

TEST_F(Lifecycle, DestroyedGoInCreationOrderAndWhatTheirOnDestroyDestroysGoesTheSameFrame) {
  Scene& s = world.scene();
  GameObject& a = s.CreateObject("a");
  GameObject& b = s.CreateObject("b");
  GameObject& c = s.CreateObject("c");
  b.AddComponent<Recorder>("b");
  a.AddComponent<Chain>("a", Ref<GameObject>(b));
  c.AddComponent<Recorder>("c");
  world.Step();
  calls.clear();
  // Destroyed in the reverse of creation order on purpose: a still goes before c below. b is not
  // marked until a's OnDestroy runs, so it gets its normal updates in this frame.
  s.Destroy(c);
  s.Destroy(a);
  world.Step();
  // b was made before a, yet goes after it: a's OnDestroy destroys it.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"b.Update", "b.LateUpdate", "a.OnDisable", "a.OnDestroy",
                                      "c.OnDisable", "c.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
  EXPECT_TRUE(s.objects().empty());
}

TEST_F(Lifecycle, WhatIsUnderADestroyedObjectAtTheFrameEndGoesAndWhatWasMovedOutGoesToo) {
  Scene& s = world.scene();
  GameObject& doomed = s.CreateObject("doomed");
  GameObject& movedOut = s.CreateObject("movedOut", &doomed.transform());
  GameObject& keeper = s.CreateObject("keeper");
  GameObject& movedIn = s.CreateObject("movedIn");
  movedOut.AddComponent<Recorder>("out");
  movedIn.AddComponent<Recorder>("in");
  world.Step();
  s.Destroy(doomed);
  // Leaving after Destroy was called does not save the object: it was under doomed when that was
  // marked.
  movedOut.transform().SetParent(&keeper.transform());
  // Joins only after the marking, but is under doomed when the frame ends, so it goes as well.
  movedIn.transform().SetParent(&doomed.transform());
  doomed.AddComponent<Recorder>("late");
  // Placed after the last AddComponent so that the Awake and OnEnable entries of "late" are
  // dropped.
  calls.clear();
  world.Step();
  std::erase_if(calls,
                [](const std::string& call) { return call.find(".OnD") == std::string::npos; });
  // doomed is the oldest of the three, yet its own recorder comes last: the two objects that go
  // because of it are torn down first.
  EXPECT_EQ(calls, (std::vector<std::string>{"out.OnDisable", "out.OnDestroy", "in.OnDisable",
                                             "in.OnDestroy", "late.OnDisable", "late.OnDestroy"}));
  ASSERT_EQ(s.objects().size(), 1u);
  EXPECT_EQ(s.objects()[0].get(), &keeper);
  // The object moved here must also leave its new parent's list of children.
  EXPECT_EQ(keeper.transform().childCount(), 0u);
}

// Eight objects with a recorder each; some are destroyed, the rest keep their order.
struct RemovalCase {
  // Becomes part of the gtest test name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  // Indexes from 0 to 7, in the order Destroy is called. Some cases are unsorted to show that this
  // order does not matter.
  std::vector<int> destroyed;
};

class RemovalTest : public Lifecycle, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalTest, TheRestKeepTheirOrderInSearchesAndUpdates) {
  constexpr int kObjects = 8;
  Scene& s = world.scene();
  std::vector<GameObject*> objects;
  for (int i = 0; i < kObjects; ++i) {
    objects.push_back(&s.CreateObject(std::to_string(i)));
    // Objects 1, 4 and 7 get this extra component, so that components and updating components do
    // not match one to one.
    if (i % 3 == 1) objects.back()->AddComponent<Component>();  // one that never updates
  }
  // Components made in the reverse order of their objects: updates follow the components.
  for (int i = kObjects - 1; i >= 0; --i) objects[i]->AddComponent<Recorder>(std::to_string(i));
  world.Step();
  for (int i : GetParam().destroyed) s.Destroy(*objects[i]);
  // The pointers to destroyed objects dangle from here on, so the code below works with indexes
  // instead.
  world.Step();

  std::vector<std::string> names;
  std::vector<std::string> updates;
  for (int i = 0; i < kObjects; ++i) {
    const auto& gone = GetParam().destroyed;
    if (std::find(gone.begin(), gone.end(), i) != gone.end()) continue;
    names.push_back(std::to_string(i));
    // Inserting at the front reverses the order. With 3, 2 and 4 destroyed, names is 0, 1, 5, 6, 7
    // and updates runs 7, 6, 5, 1, 0.
    updates.insert(updates.begin(), std::to_string(i) + ".Update");
  }
  std::vector<std::string> objectNames;
  for (const auto& o : s.objects()) objectNames.push_back(o->name());
  EXPECT_EQ(objectNames, names);
  std::vector<std::string> found;
  // Searches by type follow the order of the objects, although the recorders were added in
  // reverse.
  for (Recorder* r : s.FindObjectsOfType<Recorder>()) found.push_back(r->gameObject().name());
  EXPECT_EQ(found, names);
  calls.clear();
  world.Step();
  // The leading dot matters: "7.LateUpdate" ends in "Update" but not in ".Update", so it is
  // dropped.
  std::erase_if(calls, [](const std::string& call) { return !call.ends_with(".Update"); });
  EXPECT_EQ(calls, updates);
}

INSTANTIATE_TEST_SUITE_P(Patterns, RemovalTest,
                         ::testing::Values(RemovalCase{"None", {}}, RemovalCase{"First", {0}},
                                           RemovalCase{"Last", {7}},
                                           RemovalCase{"ARunInTheMiddle", {3, 2, 4}},
                                           RemovalCase{"EveryOther", {6, 0, 4, 2}},
                                           RemovalCase{"All", {0, 1, 2, 3, 4, 5, 6, 7}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lifecycle, InstantiatedTreeIsCompleteBeforeAnyComponentWakes) {
  // A count the test cannot produce, so an Awake that never ran fails the check.
  std::size_t childrenSeenInAwake = 99;
  struct Probe : Component {
    explicit Probe(std::size_t* seen) : seen_(seen) {}
    void Awake() override { *seen_ = transform().childCount(); }
    std::size_t* seen_;
  };
  Template recipe("Shelf3", [&](GameObject& root) {
    // Added before the two parts exist. If it woke here it would count 0 children; 2 shows that
    // Awake waits until the recipe has finished.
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
  // Inactive objects are skipped unless the second argument asks for them, as the next check does.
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
      // The flag limits this to one recorder, so the second frame's list stays free of new Awake
      // entries.
      if (!spawned) gameObject().AddComponent<Recorder>("late");
      spawned = true;
    }
    bool spawned = false;
  };
  world.scene().CreateObject("o").AddComponent<Spawner>();
  world.Step();
  // LateUpdate was still to come in this frame, but the new component does not get it before its
  // Start.
  EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  calls.clear();
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

}  // namespace
}  // namespace engine
