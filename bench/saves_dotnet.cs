// The save benchmark's .NET side: times Mono's BinaryFormatter on the record in FILE.
//   mono Assembly-CSharp.exe FILE ITERATIONS
// Reads FILE once, then after a warm-up serialises the record and deserialises FILE's bytes ITERATIONS
// times each, in memory, and prints the microseconds per operation and whether the serialised bytes are
// FILE's:
//   serialize_us 812.5
//   deserialize_us 903.1
//   same_bytes 1
// Built as "Assembly-CSharp" with tools/dotnet/save_records.cs, so the types carry the game's library name.
using System;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

namespace MainGame {
static class SaveBenchmark {
  static void Serialize(BinaryFormatter formatter, MemoryStream stream, object record) {
    stream.SetLength(0);
    formatter.Serialize(stream, record);
  }

  static bool SameBytes(MemoryStream stream, byte[] bytes) {
    byte[] written = stream.ToArray();
    if (written.Length != bytes.Length) return false;
    for (int i = 0; i < bytes.Length; i++)
      if (written[i] != bytes[i]) return false;
    return true;
  }

  static object Deserialize(BinaryFormatter formatter, byte[] bytes) {
    using (var stream = new MemoryStream(bytes, false)) return formatter.Deserialize(stream);
  }

  static double MicrosecondsPerOp(int iterations, Action op) {
    for (int i = 0; i < Math.Max(iterations / 4, 1); i++) op();
    var clock = Stopwatch.StartNew();
    for (int i = 0; i < iterations; i++) op();
    return clock.Elapsed.TotalMilliseconds * 1000.0 / iterations;
  }

  static void Print(string name, double value) {
    Console.WriteLine(name + " " + value.ToString("F1", CultureInfo.InvariantCulture));
  }

  static int Main(string[] args) {
    int iterations;
    if (args.Length != 2 || !int.TryParse(args[1], out iterations) || iterations < 1) {
      Console.Error.WriteLine("usage: FILE ITERATIONS");
      return 2;
    }
    byte[] bytes = File.ReadAllBytes(args[0]);
    var formatter = new BinaryFormatter();
    var record = (GameSaveData)Deserialize(formatter, bytes);
    var stream = new MemoryStream();
    Serialize(formatter, stream, record);
    bool same = SameBytes(stream, bytes);
    Print("serialize_us", MicrosecondsPerOp(iterations, () => Serialize(formatter, stream, record)));
    Print("deserialize_us", MicrosecondsPerOp(iterations, () => Deserialize(formatter, bytes)));
    Console.WriteLine("same_bytes " + (same ? 1 : 0));
    return 0;
  }
}
}
