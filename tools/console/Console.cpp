/*
 * Runs automation commands against an application the console owns. Execute splits a line into
 * words, picks a handler from commands_ (or Expect) and turns its answer or exception into one
 * line. Handlers check their word count with Need, reach objects through scene() and Object(), and
 * report bad input by throwing through Fail. Commands that advance time share RunFrames, which
 * goes through the window when one is set. passed_ counts expectations that held; failed_ counts
 * those that did not, together with commands that ended in an error.
 */
#include "tools/console/Console.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/storage/SettingsStore.h"
#include "tools/console/Arguments.h"
#include "tools/console/CommandSupport.h"
#include "tools/console/ObjectPath.h"
#include "tools/console/ValueFormat.h"

namespace console {

namespace {

// Expect ends its query at the first word that matches here, so a query cannot itself contain one
// of these words.
bool IsOperator(std::string_view w) {
  return w == "==" || w == "!=" || w == "<" || w == "<=" || w == ">" || w == ">=" || w == "~=" ||
         w == "contains";
}

// Numbers separated by spaces (a number, a vector, a colour), or nullopt. A value is read as
// it is: no quotes, escapes or comments, so a label "3 # left" is text, not the number 3.
std::optional<std::vector<double>> Numbers(std::string_view text) {
  std::vector<double> numbers;
  while (!text.empty()) {
    // Without a further space the piece runs to the end of the text. Doubled or leading spaces
    // give empty pieces, which are skipped, so two spaces between 1 and 2 still give two numbers.
    const std::size_t space = std::min(text.find(' '), text.size());
    if (space > 0) {
      const auto v = ParseNumber(text.substr(0, space));
      if (!v) return std::nullopt;
      numbers.push_back(*v);
    }
    // The last piece has no space after it; the min keeps remove_prefix within the text, as
    // removing more than its size is undefined.
    text.remove_prefix(std::min(space + 1, text.size()));
  }
  if (numbers.empty()) return std::nullopt;
  return numbers;
}

// Values are compared as numbers when both sides parse completely and hold the same count, so
// `2.50 == 2.5` holds. Otherwise == and != compare the text exactly, and `contains` always looks
// at the text.
bool Compare(const std::string& found, std::string_view op, const std::string& expected) {
  if (op == "contains") return found.find(expected) != std::string::npos;
  const auto a = Numbers(found);
  const auto b = Numbers(expected);
  const bool numeric = a && b && a->size() == b->size();
  if (op == "~=") {
    if (!numeric) return false;
    for (std::size_t i = 0; i < a->size(); ++i) {
      // Each component is tested on its own: `1 2 3` matches `1 2 3.00005` but not `1 2 3.001`.
      if (std::abs((*a)[i] - (*b)[i]) > 1e-4) return false;
    }
    return true;
  }
  if (op == "==") return numeric ? *a == *b : found == expected;
  if (op == "!=") return numeric ? *a != *b : found != expected;
  // Ordering text or vectors is an error, not a false result. Expect calls Compare outside its try
  // block, so this reaches Execute, which counts the failure.
  if (!numeric || a->size() != 1) Fail("'" + std::string(op) + "' compares single numbers only");
  const double x = a->front();
  const double y = b->front();
  if (op == "<") return x < y;
  if (op == "<=") return x <= y;
  if (op == ">") return x > y;
  return x >= y;
}

}  // namespace

// makeApp_ must stay declared before app_ in the class: members are initialised in declaration
// order, and app_ is made by calling it. `expect` is missing from the table because Execute
// handles it by itself.
Console::Console(AppFactory makeApp) : makeApp_(std::move(makeApp)), app_(makeApp_()) {
  commands_ = {
      {"scene", &Console::SceneCommand},         {"step", &Console::StepCommand},
      {"wait", &Console::WaitCommand},           {"call", &Console::CallCommand},
      {"click", &Console::ClickCommand},         {"type", &Console::TypeCommand},
      {"slide", &Console::SlideCommand},         {"toggle", &Console::ToggleCommand},
      {"press", &Console::PressCommand},         {"drag", &Console::DragCommand},
      {"release", &Console::ReleaseCommand},     {"wheel", &Console::WheelCommand},
      {"touch", &Console::TouchCommand},         {"key", &Console::KeyCommand},
      {"axis", &Console::AxisCommand},           {"move", &Console::MoveCommand},
      {"shift", &Console::ShiftCommand},         {"turn", &Console::TurnCommand},
      {"pref", &Console::PrefCommand},           {"get", &Console::GetCommand},
      {"timescale", &Console::TimeScaleCommand}, {"seed", &Console::SeedCommand},
      {"quit", &Console::QuitCommand},           {"restart", &Console::RestartCommand},
      {"pause", &Console::PauseCommand},         {"screenshot", &Console::ScreenshotCommand},
  };
}

// Defined here, where Application is a complete type. The header only forward-declares it, and
// unique_ptr needs the full type to delete it.
Console::~Console() = default;

std::optional<std::string> Console::Execute(std::string_view line, int lineNumber) {
  const auto words = SplitArguments(line);
  const std::string where = "line " + std::to_string(lineNumber) + ": ";
  if (!words) {
    // This return happens before the try block, so the failure is counted on the spot.
    ++failed_;
    return "error: " + where + "unclosed quote";
  }
  if (words->empty()) return std::nullopt;
  std::string answer;
  try {
    // Thrown inside the try, so a command after `quit`, even `restart`, is answered and counted
    // like other errors. Blank and comment lines have already returned without an answer.
    if (finished_) Fail("the game has quit");
    if ((*words)[0] == "expect") {
      answer = Expect(*words);
    } else {
      const auto it = commands_.find((*words)[0]);
      if (it == commands_.end()) Fail("unknown command '" + (*words)[0] + "'");
      answer = (this->*(it->second))(*words);
    }
  } catch (const CommandError& e) {
    // CommandError derives from std::exception through runtime_error, so this handler must come
    // before the general one, which would otherwise take it.
    ++failed_;
    answer = "error: " + where + e.what();
  } catch (const std::exception& e) {
    ++failed_;
    answer = "error: " + where + "the command failed: " + e.what();
  }
  // Values, names and quoted words may hold line breaks; escaped here, once, for every answer.
  return OneLine(answer);
}

// Do not keep the reference across commands: `restart` destroys the application it came from.
engine::Scene& Console::scene() {
  engine::Scene* s = app_->scene();
  if (!s) Fail("no scene is loaded (use: scene N)");
  return *s;
}

engine::GameObject& Console::Object(const std::string& path) {
  std::string why;
  engine::GameObject* object = ResolveObject(scene(), path, &why);
  if (!object) Fail(why);
  return *object;
}

// `least` and `most` count arguments without the command word, hence the + 1: `move` allows 4 to
// 5, which is 5 or 6 words.
void Console::Need(const Words& w, std::size_t least, std::size_t most, std::string_view usage) {
  if (w.size() < least + 1 || w.size() > most + 1) Fail("usage: " + std::string(usage));
}

std::string Console::Expect(const Words& w) {
  // In `expect get Type.Name == 3` the search stops at index 3. Stopping at 1 means the query is
  // empty; having nothing after `op` means either the operator or the value is absent.
  std::size_t op = 1;
  while (op < w.size() && !IsOperator(w[op])) ++op;
  if (op < 2 || op + 1 >= w.size()) Fail("usage: expect QUERY OP VALUE");
  const std::string query = Join(Words(w.begin() + 1, w.begin() + static_cast<long>(op)));
  // The remaining words are joined by single spaces, so a vector can be written unquoted: `== 1 2
  // 3` expects the value `1 2 3`.
  const std::string expected = Join(w, op + 1);
  std::string found;
  try {
    // Passes only the words before the operator and skips `expect` itself. A query that cannot run
    // is counted and answered below without rethrowing, so Execute does not count it a second
    // time.
    found = Query(Words(w.begin(), w.begin() + static_cast<long>(op)), 1);
  } catch (const CommandError& e) {
    ++failed_;
    return "FAIL: " + query + " " + w[op] + " " + expected + ": " + e.what();
  }
  // The splitter has read VALUE's escapes, so comparing the values as they are compares what
  // the script wrote with the escaped answer `get` prints.
  if (Compare(found, w[op], expected)) {
    ++passed_;
    return "pass";
  }
  ++failed_;
  return "FAIL: expected " + query + " " + w[op] + " " + expected + ", found " + found;
}

// The command word is kept at index 0 of `rest`, so GetCommand sees the same layout as when
// Execute calls it. Other commands are refused.
std::string Console::Query(const Words& w, std::size_t from) {
  const Words rest(w.begin() + static_cast<long>(from), w.end());
  if (!rest.empty() && rest[0] == "get") return GetCommand(rest);
  if (rest.size() == 3 && rest[0] == "pref" && rest[1] == "get") return GetPref(rest[2]);
  Fail("a query is a get or pref get command");
}

std::string Console::SceneCommand(const Words& w) {
  Need(w, 1, 1, "scene N");
  if (!app_->LoadScene(Integer(w[1], "the build index"))) Fail("no scene has build index " + w[1]);
  return "ok";
}

std::string Console::StepCommand(const Words& w) {
  Need(w, 0, 1, "step [N]");
  const int frames = w.size() > 1 ? Integer(w[1], "the frame count") : 1;
  // 0 is accepted and asks for no frames; the upper limit is 60 * 60 * 60 = 216000.
  if (frames < 0 || frames > kMaxFramesPerCommand) {
    Fail("the frame count must be between 0 and " + std::to_string(kMaxFramesPerCommand));
  }
  RunFrames(frames);
  return "ok";
}

std::string Console::WaitCommand(const Words& w) {
  Need(w, 1, 1, "wait SECONDS");
  const double seconds = Number(w[1], "the time");
  if (seconds < 0 || seconds > kMaxWaitSeconds) {
    Fail("the time must be between 0 and " + FormatNumber(kMaxWaitSeconds) + " seconds");
  }
  const float frameTime = app_->options().frameTime;
  // Rounds up so the frames cover the whole wait: 0.3 s at a frame time of 0.25 s is 1.2, so 2
  // frames. The small subtraction keeps a quotient just above a whole number from adding a frame,
  // and a wait of 0 still gives 0.
  const double frames = std::ceil(seconds / frameTime - 1e-6);
  // A tiny --dt turns even a short wait into more frames than a command may run.
  if (frames > kMaxFramesPerCommand) {
    Fail(w[1] + " seconds at a frame time of " + FormatNumber(frameTime) + " s are " +
         FormatNumber(frames) + " frames; a command runs at most " +
         std::to_string(kMaxFramesPerCommand));
  }
  // The limit was tested on the double, so the cast only sees counts that fit an int.
  RunFrames(static_cast<int>(frames));
  return "ok";
}

void Console::RunFrames(int frames) {
  if (window_) {
    window_->RunFrames(*app_, frames);
  } else {
    app_->Step(frames);
  }
}

// `at` is the next unread word: it moves past the optional @OBJECT, then the operation's name,
// then the words of each argument. All arguments are converted before the operation is called, so
// a bad one leaves it uncalled.
std::string Console::CallCommand(const Words& w) {
  Need(w, 1, 64, "call [@OBJECT] Type.Operation [ARGS]");
  std::size_t at = 1;
  engine::GameObject* on = nullptr;
  if (w[1].starts_with('@')) {
    on = &Object(w[1].substr(1));
    ++at;
  }
  // Need only counts words, so `call @door` gets past it; the missing operation is caught here.
  if (at >= w.size()) Fail("usage: call [@OBJECT] Type.Operation [ARGS]");
  const MemberName name = SplitMember(w[at++]);
  // Without @OBJECT, `on` is null and the whole scene is searched, which works only while it holds
  // exactly one live component of that type.
  engine::Component& target = SingleComponent(scene(), name.type, on);
  const engine::Operation* op = target.type().FindOperation(name.member);
  if (!op) Fail(name.type + " has no operation " + name.member);

  std::vector<engine::Value> args;
  for (engine::ValueKind kind : op->parameters) {
    // A vector is written as three words. Testing for all of them here keeps the w[at + 1] and
    // w[at + 2] below within range.
    const std::size_t wordsNeeded = kind == engine::ValueKind::Vector ? 3 : 1;
    if (at + wordsNeeded > w.size()) Fail(name.member + " needs more arguments");
    const std::string& word = w[at];
    switch (kind) {
      case engine::ValueKind::Int:
        args.emplace_back(Integer(word, "an int argument"));
        break;
      case engine::ValueKind::Float:
        args.emplace_back(static_cast<float>(Number(word, "a float argument")));
        break;
      case engine::ValueKind::Bool: {
        const auto b = ParseBool(word);
        if (!b) Fail("a bool argument must be true or false, not '" + word + "'");
        args.emplace_back(*b);
        break;
      }
      case engine::ValueKind::Text:
        args.emplace_back(word);
        break;
      case engine::ValueKind::Object:
        // `none` passes an empty reference and is not looked up as a path.
        args.emplace_back(word == "none" ? engine::Ref<engine::GameObject>()
                                         : engine::Ref<engine::GameObject>(Object(word)));
        break;
      case engine::ValueKind::Vector:
        args.emplace_back(
            engine::Vec3(Number(w[at], "x"), Number(w[at + 1], "y"), Number(w[at + 2], "z")));
        break;
      case engine::ValueKind::None:
        // Fail does not return, so this case needs no break.
        Fail(name.member + " has a parameter tools cannot pass");
    }
    at += wordsNeeded;
  }
  // Leftover words are an error, so a surplus argument is reported and not ignored.
  if (at != w.size()) Fail(name.member + " takes fewer arguments");
  engine::Value result;
  std::string why;
  if (!op->CallChecked(target, args, &result, &why)) Fail(why);
  // A result holding monostate carries no value to print, so the answer is a plain `ok`.
  return std::holds_alternative<std::monostate>(result) ? "ok" : FormatValue(result);
}

std::string Console::TouchCommand(const Words& w) {
  Need(w, 4, 4, "touch ID x y began|moved|stationary|ended");
  static const std::map<std::string, engine::TouchPhase, std::less<>> phases = {
      {"began", engine::TouchPhase::Began},
      {"moved", engine::TouchPhase::Moved},
      {"stationary", engine::TouchPhase::Stationary},
      {"ended", engine::TouchPhase::Ended},
      {"canceled", engine::TouchPhase::Canceled}};
  const auto phase = phases.find(w[4]);
  if (phase == phases.end()) Fail("a touch phase is began, moved, stationary or ended");
  // The numbers are parsed before FeedTouch is entered, so a malformed id or position feeds no
  // touch.
  app_->input().FeedTouch(Integer(w[1], "the touch id"),
                          engine::Vec2(Number(w[2], "x"), Number(w[3], "y")), phase->second);
  return "ok";
}

std::string Console::KeyCommand(const Words& w) {
  Need(w, 2, 2, "key NAME down|up");
  // The call below treats any word but `down` as a release, so other words have to be refused
  // first.
  if (w[2] != "down" && w[2] != "up") Fail("a key is down or up");
  app_->input().SetKey(w[1], w[2] == "down");
  return "ok";
}

std::string Console::AxisCommand(const Words& w) {
  Need(w, 2, 2, "axis NAME VALUE");
  app_->input().SetAxis(w[1], static_cast<float>(Number(w[2], "the axis value")));
  return "ok";
}

std::string Console::MoveCommand(const Words& w) {
  Need(w, 4, 5, "move OBJECT x y z [yaw]");
  engine::Transform& t = Object(w[1]).transform();
  t.SetPosition({Number(w[2], "x"), Number(w[3], "y"), Number(w[4], "z")});
  // Without a yaw the rotation is left alone; with one, the x and z angles are set to 0.
  if (w.size() > 5) t.SetEulerAngles({0.0f, static_cast<float>(Number(w[5], "the yaw")), 0.0f});
  return "ok";
}

std::string Console::ShiftCommand(const Words& w) {
  Need(w, 4, 4, "shift OBJECT dx dy dz");
  Object(w[1]).transform().Translate({Number(w[2], "dx"), Number(w[3], "dy"), Number(w[4], "dz")});
  return "ok";
}

std::string Console::TurnCommand(const Words& w) {
  Need(w, 2, 2, "turn OBJECT DEGREES");
  Object(w[1]).transform().RotateYaw(static_cast<float>(Number(w[2], "the angle")));
  return "ok";
}

std::string Console::PrefCommand(const Words& w) {
  // The get form has three words and the set form five, so get is answered before Need insists on
  // five.
  if (w.size() == 3 && w[1] == "get") return GetPref(w[2]);
  Need(w, 4, 4, "pref get KEY | pref set int|float|text KEY VALUE");
  if (w[1] != "set") Fail("usage: pref get KEY | pref set int|float|text KEY VALUE");
  engine::SettingsStore& s = app_->settings();
  if (w[2] == "int") {
    s.SetInt(w[3], Integer(w[4], "the value"));
  } else if (w[2] == "float") {
    s.SetFloat(w[3], static_cast<float>(Number(w[4], "the value")));
  } else if (w[2] == "text") {
    // A text value is a single word, so one with blanks must be quoted in the script.
    s.SetString(w[3], w[4]);
  } else {
    Fail("a settings type is int, float or text");
  }
  // Reached only after a value was set: a bad type or number throws before this point.
  s.Commit();
  return "ok";
}

std::string Console::TimeScaleCommand(const Words& w) {
  Need(w, 1, 1, "timescale X");
  const double scale = Number(w[1], "the time scale");
  // Both bounds are accepted, 0 included.
  if (scale < 0 || scale > 100) Fail("the time scale must be between 0 and 100");
  app_->clock().SetTimeScale(static_cast<float>(scale));
  return "ok";
}

std::string Console::SeedCommand(const Words& w) {
  Need(w, 1, 1, "seed N");
  const double seed = Number(w[1], "the seed");
  if (seed < 0 || seed != std::floor(seed)) Fail("the seed is a whole number from 0");
  app_->random().Seed(static_cast<std::uint64_t>(seed));
  return "ok";
}

std::string Console::QuitCommand(const Words& w) {
  Need(w, 0, 0, "quit");
  app_->Quit();
  finished_ = true;
  return "ok";
}

std::string Console::RestartCommand(const Words& w) {
  Need(w, 0, 0, "restart");
  // The pass and fail counts and the window carry over to the new application. Scenes, objects and
  // components obtained from the old one are gone once app_ is reset.
  app_->Quit();
  app_.reset();  // closes the settings store before the new one opens it
  app_ = makeApp_();
  return "ok";
}

std::string Console::PauseCommand(const Words& w) {
  Need(w, 1, 1, "pause true|false");
  const auto paused = ParseBool(w[1]);
  // `paused` is an optional, so this asks whether the word was readable; the answer itself is
  // `*paused`. With `pause false` the test passes and false is handed on.
  if (!paused) Fail("pause takes true or false");
  app_->Pause(*paused);
  return "ok";
}

std::string Console::ScreenshotCommand(const Words& w) {
  Need(w, 1, 1, "screenshot FILE");
  if (!window_) Fail("screenshot needs a window; this run has no window");
  std::string why;
  // The reason the window writes to `why` becomes the command's error, which Execute prefixes with
  // the line number.
  if (!window_->SaveScreenshot(*app_, w[1], &why)) Fail(why);
  return "ok";
}

}  // namespace console
