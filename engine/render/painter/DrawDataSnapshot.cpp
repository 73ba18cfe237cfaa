/*
 * Flattens a frame's draw lists into one array each of vertices, indices and commands, with the
 * per-list sizes kept beside them. Update compares new data against these arrays through Matches
 * and, on a difference, has Take overwrite them, so each call is measured against the last data
 * taken.
 */
#include "engine/render/painter/DrawDataSnapshot.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Compares raw bytes, so T must have no padding, and 0.0 against -0.0 counts as a change. The
// caller must have checked that `held` has enough items past `from`. The count test keeps a null
// Data pointer of an empty buffer away from memcmp.
template <typename T>
bool SameItems(const ImVector<T>& items, const std::vector<T>& held, std::size_t from) {
  const auto count = static_cast<std::size_t>(items.Size);
  return count == 0 || std::memcmp(items.Data, held.data() + from, count * sizeof(T)) == 0;
}

template <typename T>
void Append(const ImVector<T>& items, std::vector<T>& held) {
  held.insert(held.end(), items.Data, items.Data + items.Size);
}

}  // namespace

DrawDataSnapshot::Command DrawDataSnapshot::CommandOf(const ImDrawCmd& command) {
  return {{command.ClipRect.x, command.ClipRect.y, command.ClipRect.z, command.ClipRect.w},
          command.TextureId,
          command.VtxOffset,
          command.IdxOffset,
          command.ElemCount,
          command.UserCallback,
          command.UserCallbackData};
}

DrawDataSnapshot::Display DrawDataSnapshot::DisplayOf(const ImDrawData& data) {
  return {{data.DisplayPos.x, data.DisplayPos.y},
          {data.DisplaySize.x, data.DisplaySize.y},
          {data.FramebufferScale.x, data.FramebufferScale.y}};
}

bool DrawDataSnapshot::Update(const ImDrawData& data) {
  if (held_ && Matches(data)) return false;
  Take(data);
  return true;
}

bool DrawDataSnapshot::Matches(const ImDrawData& data) const {
  if (!(DisplayOf(data) == display_) ||
      static_cast<std::size_t>(data.CmdListsCount) != lists_.size()) {
    return false;
  }
  std::size_t vertexFrom = 0;
  std::size_t indexFrom = 0;
  std::size_t commandFrom = 0;
  for (int i = 0; i < data.CmdListsCount; ++i) {
    const ImDrawList& list = *data.CmdLists[i];
    const ListSizes sizes{list.VtxBuffer.Size, list.IdxBuffer.Size, list.CmdBuffer.Size};
    // Sizes have to agree before any contents are read, or the comparisons below could run past
    // the held arrays.
    if (!(sizes == lists_[static_cast<std::size_t>(i)])) return false;
    // Commands hold padding, so they are compared field by field.
    const bool sameCommands = std::equal(
        list.CmdBuffer.begin(), list.CmdBuffer.end(),
        commands_.begin() + static_cast<std::ptrdiff_t>(commandFrom),
        [](const ImDrawCmd& command, const Command& held) { return CommandOf(command) == held; });
    if (!sameCommands || !SameItems(list.VtxBuffer, vertices_, vertexFrom) ||
        !SameItems(list.IdxBuffer, indices_, indexFrom)) {
      return false;
    }
    // Moves to where the next list starts in the flat arrays: after lists of 100 and 40 vertices,
    // the third begins at 140.
    vertexFrom += static_cast<std::size_t>(sizes.vertices);
    indexFrom += static_cast<std::size_t>(sizes.indices);
    commandFrom += static_cast<std::size_t>(sizes.commands);
  }
  return true;
}

void DrawDataSnapshot::Take(const ImDrawData& data) {
  held_ = true;
  display_ = DisplayOf(data);
  // Clearing keeps the vectors' capacity, so frames of similar size refill them without
  // allocating.
  lists_.clear();
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  for (int i = 0; i < data.CmdListsCount; ++i) {
    const ImDrawList& list = *data.CmdLists[i];
    lists_.push_back({list.VtxBuffer.Size, list.IdxBuffer.Size, list.CmdBuffer.Size});
    Append(list.VtxBuffer, vertices_);
    Append(list.IdxBuffer, indices_);
    for (const ImDrawCmd& command : list.CmdBuffer) commands_.push_back(CommandOf(command));
  }
}

}  // namespace engine
