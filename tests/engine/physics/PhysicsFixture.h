#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Clock.h"

namespace physicstest {

using engine::Vec3;

// Writes every trigger message its object hears to a shared list, as
// "<label> <Enter|Stay|Exit> <other object's name>/<its tag>".
class TriggerLog : public engine::Component {
 public:
  TriggerLog(std::vector<std::string>& lines, std::string label)
      : lines_(lines), label_(std::move(label)) {}

  void OnTriggerEnter(engine::Collider& other) override { Note("Enter", other); }
  void OnTriggerStay(engine::Collider& other) override { Note("Stay", other); }
  void OnTriggerExit(engine::Collider& other) override { Note("Exit", other); }

 private:
  void Note(const char* phase, engine::Collider& other) {
    lines_.push_back(label_ + " " + phase + " " + other.gameObject().name() + "/" +
                     other.gameObject().tag());
  }

  std::vector<std::string>& lines_;
  std::string label_;
};

// A bare scene with a clock, run frame by frame the way the frame loop does: fixed steps
// (FixedUpdate, then physics), the after-fixed-steps hook, Start, Update, end-of-frame
// destruction.
class PhysicsFixture : public ::testing::Test {
 protected:
  engine::PhysicsWorld& physics() { return scene_.System<engine::PhysicsWorld>(); }

  void Frame(int count = 1, float seconds = engine::Clock::kFixedDeltaTime) {
    for (int i = 0; i < count; ++i) {
      clock_.BeginFrame(seconds);
      while (clock_.TakeFixedStep()) {
        clock_.SetInFixedStep(true);
        scene_.RunFixedUpdates();
        if (auto* world = scene_.FindSystem<engine::PhysicsWorld>()) {
          world->Step(clock_.fixedDeltaTime());
        }
        clock_.SetInFixedStep(false);
      }
      if (auto* world = scene_.FindSystem<engine::PhysicsWorld>()) {
        world->OnFixedStepsDone(clock_.fixedStepFraction());
      }
      scene_.RunStarts();
      scene_.RunUpdates();
      scene_.FlushDestroyed();
    }
  }

  engine::GameObject& Object(std::string name, Vec3 position, std::string tag = "Untagged") {
    engine::GameObject& object = scene_.CreateObject(std::move(name));
    object.transform().SetPosition(position);
    object.SetTag(std::move(tag));
    return object;
  }

  engine::BoxCollider& Box(std::string name, Vec3 position, Vec3 size, bool trigger = false) {
    auto& box = Object(std::move(name), position).AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return box;
  }

  // Sees the lines written since the last call.
  std::vector<std::string> TakeLog() {
    std::vector<std::string> taken;
    taken.swap(log_);
    return taken;
  }

  engine::Clock clock_;
  engine::Services services_{&clock_};
  engine::Scene scene_{services_};
  std::vector<std::string> log_;
};

}  // namespace physicstest
