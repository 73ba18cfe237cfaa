/*
 * Toggles the prompt only when its state differs from what the label calls for; an unset label
 * counts as empty.
 */
#include "content/Garage/LabelPrompt.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace content {

DK_REFLECT(LabelPrompt) {}

void LabelPrompt::LateUpdate() {
  const bool empty = !label || label->text().empty();
  if (prompt && prompt->activeSelf() != empty) prompt->SetActive(empty);
}

}  // namespace content
