/*
 * Builds the small game that the console tests talk to. MakeConsole gives the console a factory,
 * which registers two scenes and loads the room, where reflected Counter components stand ready
 * for calls and field reads.
 */
#include "tests/tools/ConsoleFixture.h"

#include "engine/core/Scene.h"

namespace consoletest {

DK_REFLECT(Counter) {
  DK_OP(Add);
  DK_OP(SetWeight);
  DK_OP(SetOpen);
  DK_OP(SetLabel);
  DK_OP(Aim);
  DK_OP(Doubled);
  DK_FIELD(count);
  DK_FIELD(weight);
  DK_FIELD(open);
  DK_FIELD(label);
  DK_FIELD(history);
  DK_FIELD(target);
}

// The history keeps each amount, not the running total: adding 3 and then -1 leaves count 2 and
// history 3, -1.
void Counter::Add(int amount) {
  count += amount;
  history.push_back(amount);
}

namespace {

// Tests address children by position, so the order matters: Lid is Box/0, Base is Box/1 and Hinge
// is Box/0/0.
void BuildRoom(engine::Scene& scene) {
  engine::GameObject& box = scene.CreateObject("Box");
  box.AddComponent<Counter>();
  engine::GameObject& lid = scene.CreateObject("Lid", &box.transform());
  lid.transform().SetLocalPosition({0, 1, 0});
  scene.CreateObject("Hinge", &lid.transform());
  scene.CreateObject("Base", &box.transform());
  engine::GameObject& crate = scene.CreateObject("Crate");
  crate.SetTag("Cargo");
  crate.AddComponent<Counter>();
  scene.CreateObject("Shelf").SetTag("Cargo");
}

}  // namespace

std::unique_ptr<console::Console> MakeConsole(float frameTime) {
  return std::make_unique<console::Console>([frameTime] {
    engine::SceneRegistry scenes;
    scenes.Add(0, "Room", BuildRoom);
    scenes.Add(1, "Empty", [](engine::Scene&) {});
    engine::ApplicationOptions options;
    options.frameTime = frameTime;
    auto app = std::make_unique<engine::Application>(std::move(scenes), options);
    app->LoadScene(0);
    return app;
  });
}

}  // namespace consoletest
