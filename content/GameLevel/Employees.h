#pragma once

namespace game {
class GameManager;
}

// The store's employees: people of the town in the store's uniform.
namespace content {

// Points the manager's CalisanKarakter at the two employee figure templates.
void AssignEmployeeTemplates(game::GameManager& manager);

}  // namespace content
