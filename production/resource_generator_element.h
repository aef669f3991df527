#pragma once
// What a resource generator asks of its offer element over it (the interface builds the element).
namespace by {

class ResourcesGenerator;

class IResourceGeneratorElement {
 public:
  virtual ~IResourceGeneratorElement() = default;
  virtual void Initialize(ResourcesGenerator& generator) = 0;
  // The cooldown is running: `seconds` left.
  virtual void ShowDelay(float seconds) = 0;
  virtual void UpdateTimer(float seconds) = 0;
  virtual void ProceedAfterTimer() = 0;
  // A whole batch fits on the pile again.
  virtual void ProceedAbleGetThing() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void HideImmediatelly() = 0;
};

}  // namespace by
