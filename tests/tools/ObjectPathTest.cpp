/*
 * Checks how a path made of names, child numbers and # ids leads to an object in a console's
 * scene. WithIds first puts live ids in place of the {Name} marks, then ResolveObject takes the
 * finished path and gives back an object or fills in a reason. One table holds both outcomes, so
 * the wording of the reasons is tested along with the lookups.
 */
#include "tools/console/ObjectPath.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "tests/tools/ConsoleFixture.h"

namespace console {
namespace {

// "{Name}" in a path stands for that object's id, which shifts whenever objects are added.
std::string WithIds(engine::Scene& scene, std::string path) {
  // The search starts from the front after each replacement, and it ends because a number brings
  // in no new brace. In "#{Box}/1" open is 1 and close is 5, so the name is the 3 characters from
  // index 2, and an id of 7 gives "#7/1".
  for (std::size_t open; (open = path.find('{')) != std::string::npos;) {
    const std::size_t close = path.find('}', open);
    const std::string name = path.substr(open + 1, close - open - 1);
    // The name must belong to an object in the scene, as the result of Find is used at once.
    path.replace(open, close - open + 1, std::to_string(scene.Find(name, true)->instanceId()));
  }
  return path;
}

TEST(ResolveObject, NamesAndIdsTakeTheSameChildSteps) {
  struct Case {
    const char* path;
    const char* found;  // the object's name, or the reason it is not found
  };
  const Case cases[] = {
      {"Box", "Box"},
      {"Box/1", "Base"},
      {"Box/0/0", "Hinge"},
      {"#{Box}", "Box"},
      {"#{Box}/1", "Base"},
      {"#{Box}/0/0", "Hinge"},
      {"#{Lid}/0", "Hinge"},
      {"Box/2", "'Box' has no child 2 (it has 2)"},
      {"#{Box}/2", "'Box' has no child 2 (it has 2)"},
      {"#{Box}/0/1", "'Lid' has no child 1 (it has 1)"},
      {"#{Box}/-1", "'Box' has no child -1 (it has 2)"},
      {"#{Box}/x", "'Box' has no child x (it has 2)"},
      {"#{Box}/", "'Box' has no child  (it has 2)"},
      {"#{Hinge}/0", "'Hinge' has no child 0 (it has 0)"},
      {"#0/1", "'#0' is not an object id"},
      {"#", "'#' is not an object id"},
      {"#1.5", "'#1.5' is not an object id"},
      {"#+3", "'#+3' is not an object id"},
      {"#99999999999999999999/0", "'#99999999999999999999' is not an object id"},
      {"#999999/0", "no live object has id #999999"},
      {"Nobody/0", "no object named 'Nobody'"},
      {"", "an object name is missing"},
  };
  auto console = consoletest::MakeConsole();
  engine::Scene& scene = *console->app().scene();
  for (const Case& c : cases) {
    const std::string path = WithIds(scene, c.path);
    std::string why;
    const engine::GameObject* object = ResolveObject(scene, path, &why);
    EXPECT_EQ(object ? object->name() : why, c.found) << c.path;
  }
}

}  // namespace
}  // namespace console
