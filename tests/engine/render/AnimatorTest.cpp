/*
 * Exercises the animator's named parameters: integers, floats, bools and triggers. A parameter
 * comes into being with its first set and keeps that kind; using it as another kind logs a message
 * and changes nothing. Reading an unset one gives zero or false. The tests check both the values
 * and the log, which is cleared before each test.
 */
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    Log::Clear();
  }
  // The order of these members matters: the scene is built from services, and the animator lives
  // in the scene.
  Services services;
  Scene scene{services};
  Animator& animator = scene.CreateObject("Customer").AddComponent<Animator>();
};

TEST_F(AnimatorTest, ParametersKeepTheirValueAndUnsetOnesReadZero) {
  EXPECT_EQ(animator.GetInteger("MoveState"), 0);
  EXPECT_EQ(animator.GetFloat("Speed"), 0.0f);
  EXPECT_FALSE(animator.GetBool("Sitting"));
  EXPECT_TRUE(animator.parameters().empty());  // reading creates nothing

  animator.SetInteger("MoveState", 4);
  animator.SetFloat("Speed", 1.5f);
  animator.SetBool("Sitting", true);
  EXPECT_EQ(animator.GetInteger("MoveState"), 4);
  EXPECT_EQ(animator.GetFloat("Speed"), 1.5f);
  EXPECT_TRUE(animator.GetBool("Sitting"));
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(AnimatorTest, UsingAParameterAsAnotherKindIsRefused) {
  animator.SetInteger("MoveState", 3);
  animator.SetFloat("MoveState", 9.0f);
  EXPECT_TRUE(
      Log::Contains("Animator on 'Customer': parameter 'MoveState' is an integer, not a float"));
  // The refused SetFloat must leave the integer as it was.
  EXPECT_EQ(animator.GetInteger("MoveState"), 3);
  Log::Clear();
  // A read of the wrong kind falls back to false, even though the stored 3 is not zero.
  EXPECT_FALSE(animator.GetBool("MoveState"));
  EXPECT_TRUE(Log::Contains("is an integer, not a bool"));
  Log::Clear();
  animator.SetBool("Pay", true);
  EXPECT_FALSE(animator.ConsumeTrigger("Pay"));
  EXPECT_TRUE(Log::Contains("is a bool, not a trigger"));
  EXPECT_TRUE(animator.GetBool("Pay"));
}

TEST_F(AnimatorTest, ATriggerIsConsumedOnce) {
  EXPECT_FALSE(animator.ConsumeTrigger("Wave"));
  // Consuming a trigger that was never set must not create it.
  EXPECT_FALSE(animator.HasParameter("Wave"));
  animator.SetTrigger("Wave");
  animator.SetTrigger("Wave");  // setting twice is still one
  EXPECT_TRUE(animator.ConsumeTrigger("Wave"));
  EXPECT_FALSE(animator.ConsumeTrigger("Wave"));
  animator.SetTrigger("Wave");
  animator.ResetTrigger("Wave");
  EXPECT_FALSE(animator.ConsumeTrigger("Wave"));
}

TEST_F(AnimatorTest, OperationsAreReachableByName) {
  const TypeInfo& type = animator.type();
  const std::vector<Value> set{Value(std::string("MoveState")), Value(5)};
  Value result;
  std::string error;
  ASSERT_TRUE(type.FindOperation("SetInteger")->CallChecked(animator, set, &result, &error))
      << error;
  const std::vector<Value> get{Value(std::string("MoveState"))};
  // Reading back through the second operation shows that both act on the same component.
  ASSERT_TRUE(type.FindOperation("GetInteger")->CallChecked(animator, get, &result, &error))
      << error;
  EXPECT_EQ(std::get<int>(result), 5);
}

}  // namespace
}  // namespace engine
