#pragma once
// A saved backpack: how many things of each kind it carried, kinds in order of first appearance from the
// bottom. The interleaving of kinds is not kept.
#include <string>
#include <vector>

#include "platform/core/serialize.h"

namespace by {

struct BackPackSaveData {
  struct ThingsInfo {
    std::string ThingName;  // the kind's asset name
    int Count = 0;
    template <class D> static void Describe(D& d) {
      d("ThingName", &ThingsInfo::ThingName);
      d("Count", &ThingsInfo::Count);
    }
  };
  std::vector<ThingsInfo> SavedThings;

  template <class D> static void Describe(D& d) { d("SavedThings", &BackPackSaveData::SavedThings); }
};

}  // namespace by
