#pragma once

#include <imgui.h>

#include <memory>
#include <vector>

namespace engine::paintertest {

// ImGui draw data built by hand, without an ImGui frame: one draw list of plain triangles per
// AddList, each triangle its own command unless Triangle is told to join the last one.
class HandMadeDrawData {
 public:
  explicit HandMadeDrawData(ImVec2 displaySize) {
    data_.Valid = true;
    data_.DisplaySize = displaySize;
    data_.FramebufferScale = ImVec2(1.0f, 1.0f);
  }

  ImDrawList& AddList() {
    lists_.push_back(std::make_unique<ImDrawList>(nullptr));
    Refresh();
    return *lists_.back();
  }

  // Adds a triangle to the last list, clipped to `clip` (x0, y0, x1, y1).
  ImDrawCmd& Triangle(ImVec2 a, ImVec2 b, ImVec2 c, ImVec4 clip, ImU32 colour = 0xffffffffu) {
    ImDrawList& list = *lists_.back();
    const auto first = static_cast<ImDrawIdx>(list.VtxBuffer.Size);
    for (ImVec2 corner : {a, b, c}) list.VtxBuffer.push_back(ImDrawVert{corner, {0, 0}, colour});
    ImDrawCmd command;
    command.ClipRect = clip;
    command.IdxOffset = static_cast<unsigned>(list.IdxBuffer.Size);
    command.ElemCount = 3;
    for (int i = 0; i < 3; ++i) list.IdxBuffer.push_back(static_cast<ImDrawIdx>(first + i));
    list.CmdBuffer.push_back(command);
    Refresh();
    return list.CmdBuffer.back();
  }

  ImDrawData& data() { return data_; }
  ImDrawList& list(std::size_t i) { return *lists_[i]; }

 private:
  void Refresh() {
    pointers_.clear();
    data_.TotalVtxCount = 0;
    for (const auto& list : lists_) {
      pointers_.push_back(list.get());
      data_.TotalVtxCount += list->VtxBuffer.Size;
    }
    data_.CmdLists = pointers_.data();
    data_.CmdListsCount = static_cast<int>(pointers_.size());
  }

  ImDrawData data_;
  std::vector<std::unique_ptr<ImDrawList>> lists_;
  std::vector<ImDrawList*> pointers_;
};

}  // namespace engine::paintertest
