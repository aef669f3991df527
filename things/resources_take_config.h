#pragma once
// Whether a moving character may hand things to buildings, take them, and mine: the editor values in
// "Configs/ResourcesTakeConfig", replaced by the remote "resourcesTakeInfo" document when it has one.
#include "platform/core/registry.h"

namespace by {

struct ResourcesTakeRemoteData {
  bool placeToFactoryOnRun = true;
  bool takeFromFactoryOnRun = true;
  bool mineOnRun = false;

  template <class D> static void Describe(D& d) {
    d("placeToFactoryOnRun", &ResourcesTakeRemoteData::placeToFactoryOnRun);
    d("takeFromFactoryOnRun", &ResourcesTakeRemoteData::takeFromFactoryOnRun);
    d("mineOnRun", &ResourcesTakeRemoteData::mineOnRun);
  }
};

struct ResourcesTakeConfig : Asset {
  bool UseRemoteData = true;  // kept for the editor; the remote document always applies
  ResourcesTakeRemoteData ResourcesTakeData;

  template <class D> static void Describe(D& d) {
    d("UseRemoteData", &ResourcesTakeConfig::UseRemoteData);
    d("ResourcesTakeData", &ResourcesTakeConfig::ResourcesTakeData);
  }
};

}  // namespace by
