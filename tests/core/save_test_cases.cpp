/*
 * Builds fixed save records that tests fetch by name through SaveCase. Each builder fills a fresh
 * GameSaveData and returns it by value, so a test can alter its own record without touching
 * another's. The contents come from literals and loop counters alone, with no clock or randomness,
 * so asking twice for one name gives the same data.
 */
#include "save_test_cases.h"

#include <stdexcept>

namespace by::test {
namespace {

using Things = std::vector<BackPackSaveData::ThingsInfo>;
using Ints = std::vector<std::int32_t>;

GameSaveData Mixed() {
  GameSaveData d;
  d.AddPattern("House_1", {false, Ints{0, 1, 2, 5, 8}});
  d.AddPattern("Мельница", {true, Ints{}});
  d.AddPattern("Tower", {false, Ints{3}});
  d.AddFactory("Sawmill", {Ints{3, 0}, Ints{12}});
  d.AddBackPack("PlayerBpck", {Things{{"Wood", 5}, {"Wool", 2}, {"Pierre précieuse", 1}}});
  d.AddBackPack("Farmer_1Bpck", {Things{{"Wood", 3}}});
  d.AddFarm("Wool", {4});
  d.AddResourceGenerator("RGn_Wood", {7});
  // The bytes include 0 and 255, the two ends of the range of a uint8_t.
  d.AddMiningZoneSolid("Zone_A", {std::vector<std::uint8_t>{3, 3, 2, 0, 255}});
  d.AddChest("ChestSpawner", {Ints{0, 2}});
  d.AddChest("ChestSpawner2", {Ints{}});
  return d;
}

GameSaveData Nulls() {
  GameSaveData d;
  d.AddPattern("P", {true, std::nullopt});
  d.AddFactory("F", {std::nullopt, Ints{}});
  d.AddBackPack("A", {std::nullopt});
  d.AddBackPack("B", {Things{}});
  // Here the whole collection is null, while the entries around it put the null or the empty list
  // inside an entry.
  d.ResourceGenerators.reset();
  d.AddMiningZoneSolid("Z", {std::nullopt});
  d.AddMiningZoneSolid("Y", {std::vector<std::uint8_t>{}});
  d.AddChest("C", {std::nullopt});
  d.AddChest("D", {Ints{}});
  return d;
}

GameSaveData Large() {
  GameSaveData d;
  for (int i = 0; i < 300; ++i) {
    Ints indexes;
    // The remainder makes lengths jump about instead of growing: i = 0 gives an empty list, i = 18
    // gives 666 items and i = 19 gives 703 % 700 = 3.
    for (int j = 0; j < (i * 37) % 700; ++j) indexes.push_back(j * 3);
    d.AddPattern("Pattern_" + std::to_string(i), {i % 5 == 0, indexes});
  }
  Ints big;
  for (int j = 0; j < 70000; ++j) big.push_back(j);
  d.AddPattern("Big", {false, big});
  for (int i = 0; i < 20; ++i) {
    Ints in;
    for (int k = 0; k < i % 4; ++k) in.push_back(i + k);
    // For i = 3 the lists are {3, 4, 5} and {3, -6}; every fourth factory has an empty first list,
    // and the second brings in negative numbers.
    d.AddFactory("Factory_" + std::to_string(i), {in, Ints{i, -i * 2}});
  }
  for (int i = 0; i < 5; ++i) {
    Things things;
    for (int k = 0; k < 10; ++k) things.push_back({"Thing_" + std::to_string(k), k * i});
    d.AddBackPack("Unit_" + std::to_string(i) + "Bpck", {things});
  }
  for (int i = 0; i < 100; ++i) d.AddFarm("Ферма_" + std::to_string(i), {i});
  for (int i = 0; i < 40; ++i) d.AddResourceGenerator("RGn_Thing_" + std::to_string(i), {1000 * i});
  for (int i = 0; i < 10; ++i) {
    std::vector<std::uint8_t> columns(4096);
    // The product wraps at 256, so zone 0 is all zeros, zone 1 repeats 0 to 255, and i = 3, j =
    // 100 gives 300 % 256 = 44.
    for (std::size_t j = 0; j < columns.size(); ++j) columns[j] = static_cast<std::uint8_t>((i * j) % 256);
    d.AddMiningZoneSolid("Zone_" + std::to_string(i), {columns});
  }
  for (int i = 0; i < 50; ++i) d.AddChest("Chest_" + std::to_string(i), {Ints{i, i + 1}});
  return d;
}

}  // namespace

GameSaveData SaveCase(const std::string& name) {
  if (name == "mixed") return Mixed();
  if (name == "nulls") return Nulls();
  if (name == "large") return Large();
  // A misspelt name throws, so it cannot pass for an empty record.
  throw std::invalid_argument("unknown save case " + name);
}

}  // namespace by::test
