/*
 * Turns the console's text answers into typed values and refuses text that is not exactly of the
 * expected form. The number readers share one strict parser, and a malformed answer ends in a
 * DriverError that quotes it whole. Expect sends its query itself and compares the raw text.
 */
#include "tests/reliability/Answers.h"

#include <charconv>
#include <sstream>

namespace reliability {

namespace {

[[noreturn]] void Bad(std::string_view answer, std::string_view what) {
  throw DriverError(std::string(what) + ": unexpected answer `" + std::string(answer) + "`");
}

// The whole of `text` must be the number: "12 " or "12abc" fails on the end check, and a value out
// of range on the error code. `answer` serves only the message, since `text` may be a piece of it.
template <class T>
T Number(std::string_view text, std::string_view answer, std::string_view what) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) Bad(answer, what);
  return value;
}

}  // namespace

int AnswerInt(std::string_view answer, std::string_view what) {
  return Number<int>(answer, answer, what);
}

float AnswerFloat(std::string_view answer, std::string_view what) {
  return Number<float>(answer, answer, what);
}

bool AnswerBool(std::string_view answer, std::string_view what) {
  if (answer != "true" && answer != "false") Bad(answer, what);
  return answer == "true";
}

Vec3Answer AnswerVec3(std::string_view answer, std::string_view what) {
  const std::size_t first = answer.find(' ');
  // Without a first space `second` becomes npos too, so one check covers both. A fourth number
  // stays in the last piece, where Number refuses it.
  const std::size_t second = first == std::string_view::npos ? first : answer.find(' ', first + 1);
  if (second == std::string_view::npos) Bad(answer, what);
  return {Number<float>(answer.substr(0, first), answer, what),
          Number<float>(answer.substr(first + 1, second - first - 1), answer, what),
          Number<float>(answer.substr(second + 1), answer, what)};
}

ObjectAnswer AnswerObject(std::string_view answer, std::string_view what) {
  const std::size_t space = answer.find(' ');
  if (!answer.starts_with('#') || space == std::string_view::npos) Bad(answer, what);
  return {std::string(answer.substr(0, space)), std::string(answer.substr(space + 1))};
}

int DigitsOf(std::string_view name, std::string_view what) {
  const std::size_t first = name.find_first_of("0123456789");
  if (first == std::string_view::npos) Bad(name, what);
  // For digits at the end of the name this is npos, and substr then takes the rest.
  const std::size_t end = name.find_first_not_of("0123456789", first);
  return Number<int>(name.substr(first, end - first), name, what);
}

void Expect(Session& session, const std::string& query, const std::string& expected) {
  const std::string answer = session.Ask(query);
  if (answer != expected) {
    throw DriverError("`" + query + "` answered `" + answer + "`, expected `" + expected + "`");
  }
}

}  // namespace reliability
