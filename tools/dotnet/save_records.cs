// The game's save records as .NET classes, for running our save files through Mono's BinaryFormatter
// (the interoperability tests and the save benchmark). Built into an assembly named "Assembly-CSharp" the
// types carry the game's library name.
using System;
using System.Collections.Generic;
using MainGame.Chests;
using MainGame.Factories;
using MainGame.ThingPart;

namespace MainGame.ThingPart {
[Serializable] public class PatternSaveData { public bool IsCompleted; public List<int> Indexes; }
}
namespace MainGame.Factories {
[Serializable] public class FactorySaveData { public int[] InCounts; public int[] OutCounts; }
}
namespace MainGame.Chests {
[Serializable] public class ChestSaveData { public List<int> ActiveChestsIndexes; }
}
namespace MainGame {
[Serializable] public class BackPackSaveData {
  [Serializable] public class ThingsInfo { public string ThingName; public int Count; }
  public ThingsInfo[] SavedThings;
}
[Serializable] public class ItemsCountSaveData { public int Count; }
[Serializable] public class MiningZoneSolidSaveData { public byte[] Indexes; }
[Serializable] public class GameSaveData {
  public Dictionary<string, PatternSaveData> Patterns = new Dictionary<string, PatternSaveData>();
  public Dictionary<string, FactorySaveData> Factories = new Dictionary<string, FactorySaveData>();
  public Dictionary<string, BackPackSaveData> BackPacks = new Dictionary<string, BackPackSaveData>();
  public Dictionary<string, ItemsCountSaveData> Farms = new Dictionary<string, ItemsCountSaveData>();
  public Dictionary<string, ItemsCountSaveData> ResourceGenerators = new Dictionary<string, ItemsCountSaveData>();
  public Dictionary<string, MiningZoneSolidSaveData> MiningZonesSolid = new Dictionary<string, MiningZoneSolidSaveData>();
  public Dictionary<string, ChestSaveData> Chests = new Dictionary<string, ChestSaveData>();
  [NonSerialized] private object gameSavesController;
  public object Controller { get { return gameSavesController; } }
}
}
