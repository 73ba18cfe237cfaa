// The store layout file: the placed store objects and the product items on their sections.

#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/storage/JsonFile.h"
#include "engine/text/NameDigits.h"
#include "game/Common/Tags.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/RafKontrol.h"
#include "game/GameLevel/StoreLayoutFile.h"
#include "game/GameLevel/StoreObjectParts.h"
#include "game/Progress/Keys.h"

namespace game {

namespace {

constexpr std::string_view kFileName = "store_data.json";
constexpr std::string_view kUnreadableSuffix = ".unreadable";

// In-memory runs keep no files; each file operation says so instead of failing obscurely.
void NoDataFolder(std::string_view operation) {
  engine::Log::Warning("No persistent data folder: the store layout is not " +
                       std::string(operation) + ".");
}

bool InRange(std::size_t size, std::optional<int> index) {
  return index && *index >= 0 && static_cast<std::size_t>(*index) < size;
}

const engine::Template* TemplateAt(const TemplateList& list, std::optional<int> index) {
  return InRange(list.size(), index) ? list[static_cast<std::size_t>(*index)] : nullptr;
}

engine::GameObject* ObjectAt(const ObjectList& list, std::optional<int> index) {
  return InRange(list.size(), index) ? list[static_cast<std::size_t>(*index)].get() : nullptr;
}

StoreObjectData RecordOf(const engine::GameObject& object, engine::Vec3 position,
                         engine::Quat rotation) {
  StoreObjectData record;
  record.Name = object.name();
  record.PosX = position.x;
  record.PosY = position.y;
  record.PosZ = position.z;
  record.RotX = rotation.x;
  record.RotY = rotation.y;
  record.RotZ = rotation.z;
  record.RotW = rotation.w;
  const RafKontrol* shelves = object.GetComponent<RafKontrol>();
  if (!shelves) return record;
  for (std::size_t j = 0; j < shelves->Raflar.size(); ++j) {
    const engine::GameObject* section = shelves->Raflar[j].get();
    if (!section) continue;
    for (const engine::Transform* item : section->transform().children()) {
      // An item taken off this frame still hangs on the section until the frame ends.
      if (item->gameObject().destroying()) continue;
      record.HangiRaf.push_back(static_cast<int>(j));
      record.UrunName.push_back(item->gameObject().name());
      record.UrunPosX.push_back(item->localPosition().x);
      ++record.ToplamUrun;
    }
  }
  return record;
}

bool ItemListsMatch(const StoreObjectData& record) {
  const auto count = static_cast<std::size_t>(record.ToplamUrun);
  return record.ToplamUrun >= 0 && record.HangiRaf.size() == count &&
         record.UrunName.size() == count && record.UrunPosX.size() == count;
}

// Restores the record's product items; returns how many were skipped.
int RestoreItems(const GameManager& manager, const StoreObjectData& record,
                 engine::GameObject& object) {
  int skipped = 0;
  const RafKontrol* shelves = object.GetComponent<RafKontrol>();
  const bool boxShelf = shelves && shelves->KutuRafMi;
  const TemplateList& products = boxShelf ? manager.Urunler : manager.KuruluUrunler;
  for (std::size_t k = 0; k < record.UrunName.size(); ++k) {
    const engine::Template* product =
        TemplateAt(products, engine::DigitsOfName(record.UrunName[k]));
    engine::GameObject* section = shelves ? ObjectAt(shelves->Raflar, record.HangiRaf[k]) : nullptr;
    if (!product || !section) {
      engine::Log::Warning("Product item \"" + record.UrunName[k] + "\" of \"" + record.Name +
                           "\" skipped: " +
                           (product ? "no shelf section " + std::to_string(record.HangiRaf[k])
                                    : std::string("no product of that index")));
      ++skipped;
      continue;
    }
    PutShelfItem(*product, section->transform(), record.UrunPosX[k]);
  }
  return skipped;
}

// A copy of the record's template where the record says it stood, with its items; a record
// that does not describe a store object this scene can build in `area` is skipped with a
// warning. Returns how many records and items were skipped.
int RestoreObject(GameManager& manager, const StoreObjectData& record, engine::Transform* store,
                  const std::optional<engine::Aabb>& area) {
  const std::string skipped = "Store object \"" + record.Name + "\" skipped: ";
  const engine::Template* recipe =
      TemplateAt(manager.MagazaNesne, engine::DigitsOfName(record.Name));
  if (!recipe) {
    engine::Log::Warning(skipped + "no store object of that type");
    return 1;
  }
  if (!ItemListsMatch(record)) {
    engine::Log::Warning(skipped + "its item lists do not hold ToplamUrun entries each");
    return 1;
  }
  const engine::Vec3 position{record.PosX, record.PosY, record.PosZ};
  if (area && !area->Contains(position)) {
    engine::Log::Warning(skipped + "it stands outside the store");
    return 1;
  }
  engine::Quat rotation;
  rotation.x = record.RotX;
  rotation.y = record.RotY;
  rotation.z = record.RotZ;
  rotation.w = record.RotW;
  const float length = glm::length(rotation);
  if (!(length > 1e-6f) || !std::isfinite(length)) {
    engine::Log::Warning(skipped + "its rotation is zero or too large");
    return 1;
  }
  engine::GameObject& object =
      manager.scene().Instantiate(*recipe, store, position, glm::normalize(rotation));
  manager.SanalNesne = ObjectRef(&object);
  ShowPlacementVisual(object, false);
  return RestoreItems(manager, record, object);
}

void KeepUnreadableFile(const std::string& path, const std::string& reason) {
  std::filesystem::path keptAs;
  const std::string message = "Store data file could not be read (" + reason + ")";
  if (engine::MoveAside(path, kUnreadableSuffix, &keptAs)) {
    engine::Log::Error(message + "; kept as " + keptAs.string() + ", the store starts empty.");
  } else {
    engine::Log::Error(message + "; the store starts empty.");
  }
}

}  // namespace

DK_REFLECT_PART(GameManager, Layout) {
  DK_OP(SaveStoreChanges);
  DK_OP(LoadStoreChanges);
  DK_OP(ClearStoreData);
}

std::string GameManager::StoreDataPath() const {
  const engine::Application* app = services().app;
  if (!app || app->options().dataFolder.empty()) return {};
  return (app->options().dataFolder / kFileName).string();
}

engine::CommittedFile* GameManager::StoreData() {
  if (!layoutFile_) {
    const std::string path = StoreDataPath();
    if (path.empty()) return nullptr;
    layoutFile_.emplace(settings(), path, std::string(keys::MagazaVeriOzeti));
    layoutFile_->Recover();
  }
  return &*layoutFile_;
}

bool GameManager::StoreDataExists() {
  std::error_code error;
  return StoreData() && std::filesystem::exists(layoutFile_->path(), error);
}

void GameManager::SaveStoreChanges() {
  layoutDirty_ = false;
  if (!StoreData()) {
    NoDataFolder("saved");
    return;
  }
  engine::GameObject* moved = movedObjectHome_.get();
  if (moved && moved->destroying()) moved = nullptr;
  std::vector<StoreObjectData> records;
  for (const engine::GameObject* object : scene().FindGameObjectsWithTag(tags::KayitNesne)) {
    if (object == moved) continue;
    records.push_back(
        RecordOf(*object, object->transform().position(), object->transform().rotation()));
  }
  // Carried objects are untagged; one that was already placed is saved where it stood.
  if (moved) records.push_back(RecordOf(*moved, movedFromPosition_, movedFromRotation_));
  switch (layoutFile_->Save(WriteStoreLayout(records))) {
    case engine::CommittedFile::SaveResult::Saved:
      LogLayoutSaved();
      break;
    case engine::CommittedFile::SaveResult::WaitingForSettings:
      break;  // Update finishes it once the settings can be written
    case engine::CommittedFile::SaveResult::Failed:
      layoutRetryFrames_ = kLayoutRetryFrames;
      break;
  }
}

void GameManager::RetryStoreDataSave() {
  if (!layoutFile_) return;
  if (layoutFile_->waiting()) {
    // A layout changed this frame is staged anew at its end; committing now would save this
    // frame's settings with the old layout.
    if (!layoutDirty_ && layoutFile_->FinishPending()) LogLayoutSaved();
  } else if (layoutRetryFrames_ > 0 && --layoutRetryFrames_ == 0) {
    MarkLayoutChanged();
  }
}

void GameManager::LogLayoutSaved() const {
  engine::Log::Info("Store changes saved to: " + layoutFile_->path().string());
}

void GameManager::LoadStoreChanges() {
  if (!StoreData()) {
    NoDataFolder("loaded");
    return;
  }
  const std::string path = layoutFile_->path().string();
  if (!StoreDataExists()) {
    engine::Log::Warning("Store data file not found.");
    return;
  }
  const std::optional<std::string> text = engine::ReadTextFile(path);
  if (!text) {
    // Logged; the store starts empty, and the file it could not read is not saved over.
    layoutFile_->KeepCurrentFileAs(std::string(kUnreadableSuffix));
    return;
  }
  std::string reason;
  int skipped = 0;
  const std::optional<std::vector<StoreObjectData>> records =
      ReadStoreLayout(*text, &reason, &skipped);
  if (!records) {
    KeepUnreadableFile(path, reason);
    return;
  }
  engine::GameObject* building = ObjectAt(Magazalar, SeciliMagaza());
  if (!building) {
    // Keep the objects in the world rather than lose them at the next save.
    engine::Log::Warning("No building for store " + std::to_string(SeciliMagaza()) +
                         ": restored store objects stand at the scene's root");
  }
  engine::Transform* store = building ? &building->transform() : nullptr;
  const std::optional<engine::Aabb> area = StoreArea(kRestoreMargin);
  for (const StoreObjectData& record : *records) {
    skipped += RestoreObject(*this, record, store, area);
  }
  SanalNesne = {};
  // The next save would drop what was skipped: the file as it stands is kept once.
  if (skipped > 0) layoutFile_->KeepCurrentFileAs(std::string(kUnreadableSuffix));
  engine::Log::Info("Store data loaded successfully.");
}

void GameManager::ClearStoreData() {
  if (!StoreData()) {
    NoDataFolder("cleared");
    return;
  }
  std::error_code error;
  std::filesystem::remove(layoutFile_->path(), error);
  if (error) {
    engine::Log::Error("Cannot delete " + layoutFile_->path().string() + ": " + error.message());
  }
}

void GameManager::RememberMovedObject(engine::GameObject& object) {
  movedObjectHome_ = ObjectRef(&object);
  movedFromPosition_ = object.transform().position();
  movedFromRotation_ = object.transform().rotation();
}

void GameManager::ForgetMovedObject() {
  movedObjectHome_ = {};
}

void GameManager::MarkLayoutChanged() {
  if (!StoreData()) return;  // nothing to keep up to date
  layoutDirty_ = true;
  if (scene().routines().IsRunning(layoutSave_)) return;  // one save covers the whole frame
  layoutSave_ = StartRoutine(SaveLayoutAtFrameEnd());
}

engine::Routine GameManager::SaveLayoutAtFrameEnd() {
  co_await engine::EndOfFrame{};
  // A save point of its own (pause, scene change) may already have written this frame's state.
  if (layoutDirty_) SaveStoreChanges();
}

}  // namespace game
