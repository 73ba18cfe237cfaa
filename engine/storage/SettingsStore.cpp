#include "engine/storage/SettingsStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/log/Log.h"
#include "engine/storage/JsonFile.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Stamped into the file header so another program's SQLite file is never mistaken for ours.
constexpr int kApplicationId = 0x444B5354;  // "DKST"
constexpr int kSchemaVersion = 1;

// The stored type column is the variant index: 0 int, 1 float, 2 text.
using Value = std::variant<int, float, std::string>;

// A value, and whether it still has to reach the disk.
struct Entry {
  Value value;
  bool dirty = false;
};

struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using EntryMap = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

struct CloseConnection {
  void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

struct Result {
  int code = SQLITE_OK;
  int systemError = 0;  // the errno behind a failed file operation, when sqlite saw one
  std::string message;  // sqlite's own words when code is not SQLITE_OK
  std::string text;     // first column of the first row
  int number = 0;

  bool ok() const { return code == SQLITE_OK; }
};

Result Failure(sqlite3* connection, int code) {
  Result result;
  result.code = code;
  result.message = connection != nullptr ? sqlite3_errmsg(connection) : sqlite3_errstr(code);
  if (connection != nullptr) result.systemError = sqlite3_system_errno(connection);
  return result;
}

Result Prepare(sqlite3* connection, const char* sql, Statement* statement) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v2(connection, sql, -1, &raw, nullptr);
  statement->reset(raw);
  return code == SQLITE_OK ? Result{} : Failure(connection, code);
}

// Runs a prepared statement to the end, keeping the first column of its first row.
Result Run(sqlite3* connection, sqlite3_stmt* statement) {
  Result result;
  bool first = true;
  int code = SQLITE_OK;
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    if (!first) continue;
    first = false;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    if (text != nullptr) result.text = text;
    result.number = sqlite3_column_int(statement, 0);
  }
  if (code != SQLITE_DONE) result = Failure(connection, code);
  sqlite3_reset(statement);
  return result;
}

Result Run(sqlite3* connection, const char* sql) {
  Statement statement;
  Result result = Prepare(connection, sql, &statement);
  return result.ok() ? Run(connection, statement.get()) : result;
}

// The file's contents are to blame, as opposed to the folder, the disk or another process.
bool BlamesContents(int code) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:
    case SQLITE_SCHEMA:
      return true;
    default:
      return false;
  }
}

// A step of opening that did not work. Findings of our own ("it is not a settings database")
// carry SQLITE_NOTADB, so they blame the contents.
struct Stop {
  std::string doing;
  Result result;

  std::string Words() const {
    return doing.empty() ? result.message : doing + " failed: " + result.message;
  }
};

Stop Finding(std::string words) {
  Stop stop;
  stop.result.code = SQLITE_NOTADB;
  stop.result.message = std::move(words);
  return stop;
}

// What stops writing, in the terms of the folder, the file or the disk where one of them
// explains it, since sqlite's own words ("unable to open database file") rarely do.
std::string WhyNotWritable(const fs::path& file, const Stop& stop) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    return fs::exists(folder, error) ? folder.string() + " is not a folder"
                                     : "the folder " + folder.string() + " does not exist";
  }
  if (access(folder.c_str(), W_OK) != 0) {
    return "the folder " + folder.string() + " cannot be written: " + std::strerror(errno);
  }
  if (access(file.c_str(), F_OK) == 0 && access(file.c_str(), W_OK) != 0) {
    return "the file cannot be written: " + std::string(std::strerror(errno));
  }
  if ((stop.result.code & 0xff) == SQLITE_FULL || stop.result.systemError == ENOSPC) {
    return "the disk is full";
  }
  return stop.Words();
}

struct Database {
  Connection connection;
  Statement begin;
  Statement commit;
  Statement rollback;
  Statement upsert;
};

enum class Outcome {
  Opened,       // open for writing
  ReadOnly,     // read, but cannot be written
  Unreadable,   // the contents are to blame: move the file aside
  Unwritable,   // cannot be opened for writing, for a reason outside the file
  Unavailable,  // cannot be opened at all
};

struct Attempt {
  Outcome outcome = Outcome::Opened;
  std::string reason;
  std::optional<Database> database;  // when Opened
  EntryMap values;                   // when Opened or ReadOnly
};

Attempt Ended(Outcome outcome, std::string reason) {
  Attempt attempt;
  attempt.outcome = outcome;
  attempt.reason = std::move(reason);
  return attempt;
}

// A stop that blames the contents makes the file unreadable; any other ends as `otherwise`.
Attempt Stopped(const Stop& stop, Outcome otherwise, std::string reason) {
  if (BlamesContents(stop.result.code)) return Ended(Outcome::Unreadable, stop.Words());
  return Ended(otherwise, std::move(reason));
}

std::uintmax_t SizeOrZero(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  return error ? 0 : size;
}

constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  return file.string() + std::string(suffix);
}

// An empty file with no log beside it never held a setting: a first start that ended before it
// wrote the header (its rollback journal, if any, can only restore the empty file), or a file
// something emptied. Either way there is nothing to keep aside.
bool IsEmptyDatabase(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error) && SizeOrZero(file) == 0 &&
         SizeOrZero(WithSuffix(file, "-wal")) == 0;
}

void RemoveEmptyDatabase(const fs::path& file) {
  std::error_code error;
  for (const fs::path& path : {file, WithSuffix(file, "-journal"), WithSuffix(file, "-shm")}) {
    fs::remove(path, error);
  }
  Log::Warning("Settings file " + file.string() +
               " was empty (a first start cut short, or something emptied it); starting with "
               "default settings");
}

// Something is at the path that no database can be opened from. Nothing is created through a
// dangling link nor moved away, as it may be the player's own arrangement.
std::optional<std::string> PathProblem(const fs::path& file) {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(file, error))) return std::nullopt;
  const fs::file_status target = fs::status(file, error);
  if (!fs::exists(target)) {
    return "it links to " + fs::read_symlink(file, error).string() + ", which does not exist";
  }
  if (!fs::is_regular_file(target)) return "it is not a file";
  return std::nullopt;
}

Result CreateSchema(sqlite3* connection) {
  static const std::string sql =
      "BEGIN;"
      "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
      " WITHOUT ROWID;"
      "PRAGMA application_id = " +
      std::to_string(kApplicationId) + ";PRAGMA user_version = " + std::to_string(kSchemaVersion) +
      ";COMMIT;";
  char* message = nullptr;
  const int code = sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &message);
  sqlite3_free(message);
  return code == SQLITE_OK ? Result{} : Failure(connection, code);
}

// A damaged row may hold NULL where text belongs; it reads as "".
std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  if (text == nullptr) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

Result LoadValues(sqlite3* connection, EntryMap* values) {
  Statement select;
  Result result = Prepare(connection, "SELECT key, type, value FROM settings", &select);
  if (!result.ok()) return result;
  sqlite3_stmt* row = select.get();
  int skipped = 0;
  int code = SQLITE_OK;
  while ((code = sqlite3_step(row)) == SQLITE_ROW) {
    std::string key = ColumnText(row, 0);
    switch (sqlite3_column_int(row, 1)) {
      case 0:
        values->insert_or_assign(std::move(key), Entry{sqlite3_column_int(row, 2)});
        break;
      case 1:
        values->insert_or_assign(std::move(key),
                                 Entry{static_cast<float>(sqlite3_column_double(row, 2))});
        break;
      case 2:
        values->insert_or_assign(std::move(key), Entry{ColumnText(row, 2)});
        break;
      default:
        ++skipped;
    }
  }
  if (skipped > 0) {
    Log::Warning("Ignored " + std::to_string(skipped) + " settings of unknown type");
  }
  return code == SQLITE_DONE ? Result{} : Failure(connection, code);
}

// Checks that the open database is whole and ours, then loads it. Reads only, so a file that
// turns out not to be ours is moved aside exactly as it was found. A database without tables
// is a new one: `fresh` says so.
std::optional<Stop> CheckAndLoad(sqlite3* connection, EntryMap* values, bool* fresh) {
  const Result check = Run(connection, "PRAGMA quick_check");
  if (!check.ok()) return Stop{"the integrity check", check};
  if (check.text != "ok") return Finding("the integrity check found: " + check.text);
  const Result tables = Run(connection, "SELECT count(*) FROM sqlite_schema");
  if (!tables.ok()) return Stop{"reading the schema", tables};
  *fresh = tables.number == 0;
  if (*fresh) return std::nullopt;
  const Result id = Run(connection, "PRAGMA application_id");
  const Result version = Run(connection, "PRAGMA user_version");
  if (!id.ok() || !version.ok()) return Stop{"reading the header", id.ok() ? version : id};
  if (id.number != kApplicationId) return Finding("it is not a settings database");
  if (version.number != kSchemaVersion) {
    return Finding("it has schema version " + std::to_string(version.number) +
                   ", this game reads version " + std::to_string(kSchemaVersion));
  }
  const Result loaded = LoadValues(connection, values);
  if (!loaded.ok()) return Stop{"reading the settings", loaded};
  return std::nullopt;
}

std::optional<Stop> PrepareForWrites(sqlite3* connection, bool fresh, Database* db,
                                     const fs::path& file) {
  if (fresh) {
    const Result created = CreateSchema(connection);
    if (!created.ok()) return Stop{"creating the table", created};
  }
  // WAL makes a commit one append without fsync, cheap enough for every frame; a crash of the
  // process still keeps every committed write.
  const Result journal = Run(connection, "PRAGMA journal_mode = WAL");
  if (!journal.ok()) return Stop{"switching to write-ahead logging", journal};
  if (journal.text != "wal") {
    Log::Warning("Settings file " + file.string() + " stays in journal mode " + journal.text);
  }
  for (const Result& step :
       {Run(connection, "PRAGMA synchronous = NORMAL"), Prepare(connection, "BEGIN", &db->begin),
        Prepare(connection, "COMMIT", &db->commit), Prepare(connection, "ROLLBACK", &db->rollback),
        Prepare(connection,
                "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3)"
                " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                &db->upsert)}) {
    if (!step.ok()) return Stop{"preparing for writes", step};
  }
  return std::nullopt;
}

Attempt TryOpenForWriting(const fs::path& file) {
  Attempt attempt;
  Database& db = attempt.database.emplace();
  sqlite3* raw = nullptr;
  const int opened =
      sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db.connection.reset(raw);
  const auto stopped = [&file](const Stop& stop) {
    return Stopped(stop, Outcome::Unwritable, WhyNotWritable(file, stop));
  };
  if (opened != SQLITE_OK) return stopped({"opening", Failure(raw, opened)});
  sqlite3* connection = raw;
  // sqlite opens a write-protected file read-only without failing.
  if (sqlite3_db_readonly(connection, "main") == 1) {
    Stop stop{"opening for writing", {}};
    stop.result.code = SQLITE_READONLY;
    stop.result.message = "the file is read-only";
    return stopped(stop);
  }
  // Leaves a bad file's write-ahead log in place when we close it, to be moved aside with it.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  bool fresh = false;
  if (auto stop = CheckAndLoad(connection, &attempt.values, &fresh)) return stopped(*stop);
  if (auto stop = PrepareForWrites(connection, fresh, &db, file)) return stopped(*stop);
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return attempt;
}

Attempt OpenForWriting(const fs::path& file) {
  if (auto problem = PathProblem(file)) return Ended(Outcome::Unavailable, *problem);
  if (IsEmptyDatabase(file)) RemoveEmptyDatabase(file);
  std::error_code error;
  const bool existed = fs::exists(file, error);
  Attempt attempt = TryOpenForWriting(file);
  // Not worth a warning at the next start.
  if (attempt.outcome != Outcome::Opened && !existed && IsEmptyDatabase(file)) {
    fs::remove(file, error);
  }
  return attempt;
}

Attempt TryOpenForReading(const std::string& name, int flags) {
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  const Connection connection(raw);
  const auto stopped = [](const Stop& stop) {
    return Stopped(stop, Outcome::Unavailable, stop.Words());
  };
  if (opened != SQLITE_OK) return stopped({"opening", Failure(raw, opened)});
  Attempt attempt;
  bool fresh = false;
  if (auto stop = CheckAndLoad(raw, &attempt.values, &fresh)) return stopped(*stop);
  attempt.outcome = Outcome::ReadOnly;
  return attempt;
}

std::string ImmutableUri(const fs::path& file) {
  std::string uri = "file:";
  for (const char c : fs::absolute(file).string()) {
    switch (c) {
      case '%':
        uri += "%25";
        break;
      case '?':
        uri += "%3f";
        break;
      case '#':
        uri += "%23";
        break;
      default:
        uri += c;
    }
  }
  return uri + "?immutable=1";
}

// Reads a file that cannot be written, creating nothing. A write-ahead-log database wants a
// -shm index beside it, which a read-only folder or a full disk cannot make; opened as
// immutable it reads without one, missing only what is still in its -wal.
Attempt OpenForReading(const fs::path& file) {
  Attempt attempt = TryOpenForReading(file.string(), SQLITE_OPEN_READONLY);
  if (attempt.outcome != Outcome::Unavailable) return attempt;
  attempt = TryOpenForReading(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  const fs::path wal = WithSuffix(file, "-wal");
  if (attempt.outcome == Outcome::ReadOnly && SizeOrZero(wal) > 0) {
    Log::Warning("Settings file " + file.string() + ": its latest changes, in " + wal.string() +
                 ", cannot be read until it can be written");
  }
  return attempt;
}

// For writing, or failing that for reading, so a folder or disk problem never costs the
// player's saved settings.
Attempt OpenSettings(const fs::path& file) {
  Attempt attempt = OpenForWriting(file);
  if (attempt.outcome != Outcome::Unwritable) return attempt;
  std::string whyNotWritable = std::move(attempt.reason);
  attempt = OpenForReading(file);
  if (attempt.outcome != Outcome::Unreadable) attempt.reason = std::move(whyNotWritable);
  return attempt;
}

// Moves the database and its journal files together, so the copy still opens as it was and
// the fresh database cannot pick up the old one's log.
bool MoveDatabaseAside(const fs::path& file, fs::path* movedTo) {
  if (!MoveAside(file, ".corrupt", movedTo)) return false;
  for (const char* suffix : kCompanionSuffixes) {
    const fs::path companion = WithSuffix(file, suffix);
    std::error_code error;
    if (!fs::exists(companion, error)) continue;
    fs::rename(companion, WithSuffix(*movedTo, suffix), error);
    if (error) {
      Log::Error("Cannot move " + companion.string() + " aside: " + error.message());
      return false;
    }
  }
  return true;
}

}  // namespace

struct SettingsStore::Impl {
  EntryMap values;
  std::vector<EntryMap::value_type*> dirty;  // written since last saved; map nodes do not move
  fs::path file;                             // empty for InMemory() stores
  std::optional<Database> database;          // the file, open for writing
  bool refused = false;  // saving failed, or could not start; logged once until it works again
  int commitsUntilRetry = 0;
  bool held = false;  // HoldCommits

  template <typename T>
  const T* Find(std::string_view key) const {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second.value);
  }

  // The value of `key`, created if needed and marked for the next save.
  Value& Written(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) it = values.emplace(std::string(key), Entry{}).first;
    if (!it->second.dirty) {
      it->second.dirty = true;
      dirty.push_back(&*it);
    }
    return it->second.value;
  }

  void ForgetDirty() {
    for (EntryMap::value_type* entry : dirty) entry->second.dirty = false;
    dirty.clear();
  }

  bool Commit() {
    if (held) return false;
    if (file.empty()) {
      ForgetDirty();
      return false;
    }
    if (!refused) {
      if (dirty.empty()) return true;
      const Result saved = Save();
      if (saved.ok()) return true;
      Log::Error("Settings file " + file.string() + " cannot be saved (" +
                 WhyNotWritable(file, {"writing", saved}) +
                 "); keeping changes in memory and trying again every " +
                 std::to_string(kCommitsBetweenRetries) + " commits");
      StopSaving();
      return false;
    }
    if (--commitsUntilRetry > 0) return false;
    return Retry();
  }

  // From now on only every kCommitsBetweenRetries-th commit tries the disk.
  void StopSaving() {
    refused = true;
    commitsUntilRetry = kCommitsBetweenRetries;
  }

  bool Retry() {
    commitsUntilRetry = kCommitsBetweenRetries;
    if (!database && !Reopen()) return false;
    if (!Save().ok()) return false;
    refused = false;
    Log::Info("Settings file " + file.string() + " is saved again");
    return true;
  }

  // The values in memory stay what the game has seen; the file only takes the dirty ones.
  bool Reopen() {
    Attempt attempt = OpenForWriting(file);
    if (attempt.outcome != Outcome::Opened) return false;
    database = std::move(attempt.database);
    return true;
  }

  // Every dirty value in one transaction: on failure none of them is on disk and all stay dirty.
  Result Save() {
    sqlite3* connection = database->connection.get();
    Result result = Run(connection, database->begin.get());
    for (std::size_t i = 0; result.ok() && i < dirty.size(); ++i) result = Upsert(*dirty[i]);
    if (result.ok()) result = Run(connection, database->commit.get());
    if (result.ok()) {
      ForgetDirty();
    } else {
      RollBack();
    }
    return result;
  }

  Result Upsert(const EntryMap::value_type& entry) {
    sqlite3_stmt* upsert = database->upsert.get();
    const std::string& key = entry.first;
    const Value& value = entry.second.value;
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, static_cast<int>(value.index()));
    std::visit(
        [upsert](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, int>) {
            sqlite3_bind_int(upsert, 3, v);
          } else if constexpr (std::is_same_v<T, float>) {
            sqlite3_bind_double(upsert, 3, static_cast<double>(v));
          } else {
            sqlite3_bind_text(upsert, 3, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
          }
        },
        value);
    return Run(database->connection.get(), upsert);
  }

  // sqlite may already have rolled back on its own (a full disk does that), or be unable to.
  void RollBack() {
    sqlite3* connection = database->connection.get();
    if (sqlite3_get_autocommit(connection) == 0) Run(connection, database->rollback.get());
    // Still inside the transaction: the next retry opens the file afresh instead.
    if (sqlite3_get_autocommit(connection) == 0) database.reset();
  }

  void SaveBeforeClosing() {
    if (file.empty() || dirty.empty()) return;
    if (held) {
      Log::Error("Settings file " + file.string() + ": " + std::to_string(dirty.size()) +
                 " changed settings not saved: a file that goes with them could not be written");
      return;
    }
    const bool saved = refused ? Retry() : Save().ok();
    if (!saved) {
      Log::Error("Settings file " + file.string() + ": " + std::to_string(dirty.size()) +
                 " changed settings could not be saved");
    }
  }
};

SettingsStore::SettingsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SettingsStore::~SettingsStore() {
  impl_->SaveBeforeClosing();
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory() {
  return std::unique_ptr<SettingsStore>(new SettingsStore(std::make_unique<Impl>()));
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const fs::path& file) {
  Attempt attempt = OpenSettings(file);
  if (attempt.outcome == Outcome::Unreadable) {
    const std::string reason = std::move(attempt.reason);
    attempt = {};  // closes the file before it is renamed
    fs::path movedTo;
    if (!MoveDatabaseAside(file, &movedTo)) {
      Log::Error("Settings file " + file.string() + " cannot be read (" + reason +
                 ") nor moved aside; keeping settings in memory only");
      return InMemory();
    }
    Log::Error("Settings file " + file.string() + " cannot be read (" + reason + "); moved it to " +
               movedTo.string() + " and started with default settings");
    attempt = OpenSettings(file);
  }
  auto impl = std::make_unique<Impl>();
  impl->file = file;
  impl->values = std::move(attempt.values);
  switch (attempt.outcome) {
    case Outcome::Opened:
      impl->database = std::move(attempt.database);
      break;
    case Outcome::ReadOnly:
      Log::Error("Settings file " + file.string() + " cannot be written (" + attempt.reason +
                 "); read the saved settings, changes stay in memory until it can be written");
      impl->StopSaving();
      break;
    default:
      Log::Error("Cannot open settings file " + file.string() + " (" + attempt.reason +
                 "); started with default settings, changes stay in memory until it opens");
      impl->StopSaving();
  }
  return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(impl)));
}

int SettingsStore::GetInt(std::string_view key) const {
  const int* value = impl_->Find<int>(key);
  return value != nullptr ? *value : 0;
}

SettingsStore::Type SettingsStore::TypeOf(std::string_view key) const {
  const auto it = impl_->values.find(key);
  if (it == impl_->values.end()) return Type::Absent;
  return static_cast<Type>(it->second.value.index() + 1);  // Value is int, float, text in order
}

float SettingsStore::GetFloat(std::string_view key) const {
  const float* value = impl_->Find<float>(key);
  return value != nullptr ? *value : 0.0f;
}

const std::string& SettingsStore::GetString(std::string_view key) const {
  static const std::string kEmpty;
  const std::string* value = impl_->Find<std::string>(key);
  return value != nullptr ? *value : kEmpty;
}

void SettingsStore::SetInt(std::string_view key, int value) {
  impl_->Written(key) = value;
}

void SettingsStore::SetFloat(std::string_view key, float value) {
  impl_->Written(key) = value;
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  Value& slot = impl_->Written(key);
  if (auto* text = std::get_if<std::string>(&slot)) {
    text->assign(value);
  } else {
    slot = std::string(value);
  }
}

bool SettingsStore::Commit() {
  return impl_->Commit();
}

void SettingsStore::HoldCommits(bool held) {
  impl_->held = held;
}

bool SettingsStore::HasPendingWrites() const {
  return !impl_->dirty.empty();
}

bool SettingsStore::persistent() const {
  return impl_->database.has_value();
}

}  // namespace engine
