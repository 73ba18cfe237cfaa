#pragma once

#include <imgui.h>

#include <vector>

namespace engine {

// A copy of the last frame's ImGui draw data, kept to tell whether the next frame's differs:
// the UI rarely changes between frames, and while it does not, the picture painted from it
// last time still holds. Texture ids are compared, not texture contents.
class DrawDataSnapshot {
 public:
  // True when `data` differs from the snapshot, and always the first time or after Forget();
  // the snapshot then holds `data`.
  bool Update(const ImDrawData& data);
  // The next Update reports a change whatever it is given.
  void Forget() { held_ = false; }

 private:
  struct Command {
    float clip[4];
    ImTextureID texture;
    unsigned int vertexOffset;
    unsigned int indexOffset;
    unsigned int elementCount;
    ImDrawCallback callback;
    void* callbackData;
    bool operator==(const Command&) const = default;
  };
  struct ListSizes {
    int vertices;
    int indices;
    int commands;
    bool operator==(const ListSizes&) const = default;
  };
  struct Display {
    float pos[2];
    float size[2];
    float framebufferScale[2];
    bool operator==(const Display&) const = default;
  };

  static Command CommandOf(const ImDrawCmd& command);
  static Display DisplayOf(const ImDrawData& data);
  bool Matches(const ImDrawData& data) const;
  void Take(const ImDrawData& data);

  bool held_ = false;
  Display display_{};
  std::vector<ListSizes> lists_;
  std::vector<ImDrawVert> vertices_;
  std::vector<ImDrawIdx> indices_;
  std::vector<Command> commands_;
};

}  // namespace engine
