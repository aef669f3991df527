#pragma once
// Builds scene objects from their JSON descriptions:
//   { "name": "Player", "tag": "Player", "layer": 8, "active": true,
//     "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//     "template": "Templates/Character",          (start from a template, then apply the rest)
//     "components": [ { "type": "PlayerMovement", "speed": 5 } ],
//     "children": [ ... ] }
// A component entry whose type the object already has (from its template) fills that component.
#include <string>
#include <vector>

#include "platform/core/resources.h"

namespace by {

class SceneBuilder {
 public:
  explicit SceneBuilder(std::string file) : file_(std::move(file)) {}
  // Builds one object tree under parent; nothing wakes until Finish.
  GameObject* Build(const json& desc, Transform* parent);
  GameObject* BuildTemplate(const Template& t, Transform* parent);
  // Resolves references, then activates the built roots: Awake and OnEnable in pre-order.
  void Finish();
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  void Apply(const json& desc, GameObject& go, const std::string& file, GameObject* scope);
  void ApplyComponents(const json& list, GameObject& go, const std::string& file, GameObject* scope);

  std::string file_;
  std::vector<GameObject*> created_;
  std::vector<GameObject*> roots_;
  std::vector<std::function<void()>> deferred_;
  std::vector<std::string> errors_;
  int depth_ = 0;
};

}  // namespace by
