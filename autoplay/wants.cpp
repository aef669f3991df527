/*
 * Adds up the demand per kind, then walks the growing order and turns what is missing of each kind
 * into inputs for the first factory that makes it. The constructor does this once; later queries
 * look up the totals, and Shortfall also reads the backpack as it is then.
 */
#include "autoplay/wants.h"

#include <algorithm>

#include "things/back_pack_controller.h"

namespace by {

Wants::Wants(const std::vector<SiteNeed>& sites, const std::vector<FactoryView>& factories,
             const BackPackController& pack, const std::vector<std::pair<const ThingConfig*, int>>& extra)
    : pack_(pack) {
  for (auto& [kind, count] : extra) Add(kind, count, false);
  for (const SiteNeed& site : sites)
    for (auto& [kind, free] : site.kinds) Add(kind, free, false);
  // Inputs join the end of the order as they are asked for, so chains of factories resolve here too.
  for (size_t i = 0; i < order_.size(); ++i) AskMaker(order_[i], factories);
}

void Wants::Add(const ThingConfig* kind, int count, bool input) {
  if (count <= 0) return;
  if (input) inputs_[kind] += count;
  auto [it, fresh] = total_.emplace(kind, 0);
  it->second += count;
  // A kind enters the order only once, so the constructor's loop ends even if factories feed each
  // other in a circle.
  if (fresh) order_.push_back(kind);
}

void Wants::AskMaker(const ThingConfig* kind, const std::vector<FactoryView>& factories) {
  const FactoryView* maker = nullptr;
  int coming = pack_.CountOfThings(kind);
  for (const FactoryView& f : factories)
    if (const FactoryView::Pile* out = f.Output(kind)) {
      coming += out->count + f.CyclesReady() * out->perCycle;
      if (!maker) maker = &f;
    }
  int missing = total_[kind] - coming;
  if (!maker || missing <= 0) return;
  int perCycle = std::max(1, maker->Output(kind)->perCycle);
  // Rounds up: 5 missing at 2 per cycle takes 3 cycles, so an input that takes 3 per cycle is
  // asked for 9, or for its pile's room if that is less.
  int cycles = (missing + perCycle - 1) / perCycle;
  for (const FactoryView::Pile& in : maker->in) Add(in.kind, std::min(cycles * in.perCycle, in.room), true);
}

int Wants::Shortfall(const ThingConfig* kind) const {
  auto it = total_.find(kind);
  return (it == total_.end() ? 0 : it->second) - pack_.CountOfThings(kind);
}

int Wants::ForFactories(const ThingConfig* kind) const {
  auto it = inputs_.find(kind);
  return it == inputs_.end() ? 0 : it->second;
}

}  // namespace by
