#include "engine/storage/SettingsStore.h"

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>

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

struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using ValueMap = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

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
  std::string message;  // sqlite's own words when code is not SQLITE_OK
  std::string text;     // first column of the first row
  int number = 0;

  bool ok() const { return code == SQLITE_OK; }
};

Result Prepare(sqlite3* connection, const char* sql, Statement* statement) {
  sqlite3_stmt* raw = nullptr;
  Result result;
  result.code = sqlite3_prepare_v2(connection, sql, -1, &raw, nullptr);
  statement->reset(raw);
  if (!result.ok()) result.message = sqlite3_errmsg(connection);
  return result;
}

// Runs a prepared statement to the end, keeping the first column of its first row.
Result Run(sqlite3* connection, sqlite3_stmt* statement) {
  Result result;
  bool first = true;
  while ((result.code = sqlite3_step(statement)) == SQLITE_ROW) {
    if (!first) continue;
    first = false;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    if (text != nullptr) result.text = text;
    result.number = sqlite3_column_int(statement, 0);
  }
  if (result.code == SQLITE_DONE) result.code = SQLITE_OK;
  if (!result.ok()) result.message = sqlite3_errmsg(connection);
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

struct Database {
  fs::path file;
  Connection connection;
  Statement begin;
  Statement commit;
  Statement upsert;
  bool inTransaction = false;
};

enum class Outcome { Opened, Unreadable, Unavailable };

struct Attempt {
  Outcome outcome = Outcome::Opened;
  std::string reason;
  std::optional<Database> database;
  ValueMap values;
};

Attempt Failed(const Result& result, std::string_view doing) {
  Attempt attempt;
  attempt.outcome = BlamesContents(result.code) ? Outcome::Unreadable : Outcome::Unavailable;
  attempt.reason = std::string(doing) + " failed: " + result.message;
  return attempt;
}

Attempt Unreadable(std::string reason) {
  Attempt attempt;
  attempt.outcome = Outcome::Unreadable;
  attempt.reason = std::move(reason);
  return attempt;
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

// SQLite takes a zero-length file for a new database, but ours always has a header once
// created, so an empty one means something truncated it.
bool IsTruncatedToNothing(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error) && SizeOrZero(file) == 0 &&
         SizeOrZero(WithSuffix(file, "-wal")) == 0;
}

Result CreateSchema(sqlite3* connection) {
  static const std::string sql =
      "BEGIN;"
      "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
      " WITHOUT ROWID;"
      "PRAGMA application_id = " +
      std::to_string(kApplicationId) + ";PRAGMA user_version = " + std::to_string(kSchemaVersion) +
      ";COMMIT;";
  Result result;
  char* message = nullptr;
  result.code = sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &message);
  if (message != nullptr) result.message = message;
  sqlite3_free(message);
  return result;
}

// A damaged row may hold NULL where text belongs; it reads as "".
std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  if (text == nullptr) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

Result LoadValues(sqlite3* connection, ValueMap* values) {
  Statement select;
  Result result = Prepare(connection, "SELECT key, type, value FROM settings", &select);
  if (!result.ok()) return result;
  sqlite3_stmt* row = select.get();
  int skipped = 0;
  while ((result.code = sqlite3_step(row)) == SQLITE_ROW) {
    std::string key = ColumnText(row, 0);
    switch (sqlite3_column_int(row, 1)) {
      case 0:
        values->insert_or_assign(std::move(key), sqlite3_column_int(row, 2));
        break;
      case 1:
        values->insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(row, 2)));
        break;
      case 2:
        values->insert_or_assign(std::move(key), ColumnText(row, 2));
        break;
      default:
        ++skipped;
    }
  }
  if (result.code == SQLITE_DONE) result.code = SQLITE_OK;
  if (!result.ok()) result.message = sqlite3_errmsg(connection);
  if (skipped > 0) {
    Log::Warning("Ignored " + std::to_string(skipped) + " settings of unknown type");
  }
  return result;
}

// Opens `file` and reads it whole. Checks everything before writing anything, so a file that
// turns out not to be ours is moved aside exactly as it was found.
Attempt TryOpen(const fs::path& file) {
  if (IsTruncatedToNothing(file)) return Unreadable("the file is empty");
  Attempt attempt;
  Database& db = attempt.database.emplace();
  db.file = file;
  sqlite3* raw = nullptr;
  const int opened =
      sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db.connection.reset(raw);
  if (opened != SQLITE_OK) {
    Result result;
    result.code = opened;
    result.message = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(opened);
    return Failed(result, "opening");
  }
  sqlite3* connection = raw;
  // Leaves a bad file's write-ahead log in place when we close it, to be moved aside with it.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  const Result check = Run(connection, "PRAGMA quick_check");
  if (!check.ok()) return Failed(check, "the integrity check");
  if (check.text != "ok") return Unreadable("the integrity check found: " + check.text);
  const Result tables = Run(connection, "SELECT count(*) FROM sqlite_schema");
  if (!tables.ok()) return Failed(tables, "reading the schema");
  if (tables.number == 0) {
    const Result created = CreateSchema(connection);
    if (!created.ok()) return Failed(created, "creating the table");
  } else {
    const Result id = Run(connection, "PRAGMA application_id");
    const Result version = Run(connection, "PRAGMA user_version");
    if (!id.ok() || !version.ok()) return Failed(id.ok() ? version : id, "reading the header");
    if (id.number != kApplicationId) return Unreadable("it is not a settings database");
    if (version.number != kSchemaVersion) {
      return Unreadable("it has schema version " + std::to_string(version.number) +
                        ", this game reads version " + std::to_string(kSchemaVersion));
    }
  }
  const Result loaded = LoadValues(connection, &attempt.values);
  if (!loaded.ok()) return Failed(loaded, "reading the settings");

  // WAL makes a commit one append without fsync, cheap enough for every frame; a crash of the
  // process still keeps every committed write.
  const Result journal = Run(connection, "PRAGMA journal_mode = WAL");
  if (!journal.ok()) return Failed(journal, "switching to write-ahead logging");
  if (journal.text != "wal") {
    Log::Warning("Settings file " + file.string() + " stays in journal mode " + journal.text);
  }
  for (const Result& step :
       {Run(connection, "PRAGMA synchronous = NORMAL"), Prepare(connection, "BEGIN", &db.begin),
        Prepare(connection, "COMMIT", &db.commit),
        Prepare(connection,
                "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3)"
                " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                &db.upsert)}) {
    if (!step.ok()) return Failed(step, "preparing for writes");
  }
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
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
  ValueMap values;
  std::optional<Database> database;  // empty when the store lives in memory only
  bool pending = false;
  bool held = false;

  template <typename T>
  const T* Find(std::string_view key) const {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
  }

  Value& Slot(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) it = values.emplace(std::string(key), Value{}).first;
    return it->second;
  }

  void Persist(std::string_view key, const Value& value) {
    pending = true;
    if (!database) return;
    Database& db = *database;
    if (!db.inTransaction) {
      const Result begun = Run(db.connection.get(), db.begin.get());
      if (!begun.ok()) return GiveUpOnDisk(begun, "starting a transaction");
      db.inTransaction = true;
    }
    sqlite3_stmt* upsert = db.upsert.get();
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
    const Result written = Run(db.connection.get(), upsert);
    if (!written.ok()) GiveUpOnDisk(written, "writing " + std::string(key));
  }

  bool Commit() {
    if (held) return false;
    pending = false;
    if (!database) return false;
    if (!database->inTransaction) return true;
    const Result committed = Run(database->connection.get(), database->commit.get());
    if (!committed.ok()) {
      GiveUpOnDisk(committed, "committing");
      return false;
    }
    database->inTransaction = false;
    return true;
  }

  // One error line instead of one per frame; the game keeps its settings for this session.
  void GiveUpOnDisk(const Result& result, const std::string& doing) {
    Log::Error("Settings file " + database->file.string() + ": " + doing +
               " failed: " + result.message + "; keeping settings in memory only from now on");
    database.reset();
  }
};

SettingsStore::SettingsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SettingsStore::~SettingsStore() {
  Commit();
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory() {
  return std::unique_ptr<SettingsStore>(new SettingsStore(std::make_unique<Impl>()));
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const fs::path& file) {
  Attempt attempt = TryOpen(file);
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
    attempt = TryOpen(file);
  }
  if (attempt.outcome != Outcome::Opened) {
    Log::Error("Cannot open settings file " + file.string() + " (" + attempt.reason +
               "); keeping settings in memory only, changes will not be saved");
    return InMemory();
  }
  auto impl = std::make_unique<Impl>();
  impl->values = std::move(attempt.values);
  impl->database = std::move(attempt.database);
  return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(impl)));
}

int SettingsStore::GetInt(std::string_view key) const {
  const int* value = impl_->Find<int>(key);
  return value != nullptr ? *value : 0;
}

SettingsStore::Type SettingsStore::TypeOf(std::string_view key) const {
  const auto it = impl_->values.find(key);
  if (it == impl_->values.end()) return Type::Absent;
  return static_cast<Type>(it->second.index() + 1);  // Value is int, float, text in that order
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
  Value& slot = impl_->Slot(key);
  slot = value;
  impl_->Persist(key, slot);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
  Value& slot = impl_->Slot(key);
  slot = value;
  impl_->Persist(key, slot);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  Value& slot = impl_->Slot(key);
  if (auto* text = std::get_if<std::string>(&slot)) {
    text->assign(value);
  } else {
    slot = std::string(value);
  }
  impl_->Persist(key, slot);
}

bool SettingsStore::Commit() {
  return impl_->Commit();
}

void SettingsStore::HoldCommits(bool held) {
  impl_->held = held;
}

bool SettingsStore::HasPendingWrites() const {
  return impl_->pending;
}

bool SettingsStore::persistent() const {
  return impl_->database.has_value();
}

}  // namespace engine
