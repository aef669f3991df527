#pragma once
// What the level still asks for, kind by kind: the free nodes of the open buildings, and the inputs the
// factories need to make the produced kinds those buildings take.
#include <map>
#include <vector>

#include "autoplay/screen_reading.h"

namespace by {

class Wants {
 public:
  // `extra`: things asked for beyond the buildings' (a quest's), in backpack totals.
  Wants(const std::vector<SiteNeed>& sites, const std::vector<FactoryView>& factories,
        const BackPackController& pack, const std::vector<std::pair<const ThingConfig*, int>>& extra = {});

  // Things of the kind still to fetch beyond what is carried (negative: carried beyond what is asked).
  int Shortfall(const ThingConfig* kind) const;
  // Things of the kind the factories still need as input.
  int ForFactories(const ThingConfig* kind) const;
  // The kinds asked for: the buildings' in building order (the main building last), then the factories'
  // inputs.
  const std::vector<const ThingConfig*>& Order() const { return order_; }

 private:
  void Add(const ThingConfig* kind, int count, bool input);
  // Asks the factory making `kind` for what is still missing of it after what is carried and on its way.
  void AskMaker(const ThingConfig* kind, const std::vector<FactoryView>& factories);

  const BackPackController& pack_;
  std::map<const ThingConfig*, int> total_, inputs_;
  std::vector<const ThingConfig*> order_;
};

}  // namespace by
