#pragma once

#include <string>
#include <string_view>

#include "tests/reliability/Session.h"

namespace reliability {

// Reading the console's answers; an answer of the wrong form is a DriverError naming `what`.
int AnswerInt(std::string_view answer, std::string_view what);
float AnswerFloat(std::string_view answer, std::string_view what);
bool AnswerBool(std::string_view answer, std::string_view what);

struct Vec3Answer {
  float x = 0.0f, y = 0.0f, z = 0.0f;
};
Vec3Answer AnswerVec3(std::string_view answer, std::string_view what);

// An object value "#12 Name": its "#12" for later commands, and its name.
struct ObjectAnswer {
  std::string id;
  std::string name;
};
ObjectAnswer AnswerObject(std::string_view answer, std::string_view what);

// The only decimal digits of a name, as the game's product and object names carry their index.
int DigitsOf(std::string_view name, std::string_view what);

// The query must answer `expected`.
void Expect(Session& session, const std::string& query, const std::string& expected);

}  // namespace reliability
