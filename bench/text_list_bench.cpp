// Reading one large field of a text-list file (the menu instructions, a help
// text): the time must grow in step with the field's size, never faster, so
// that a long text costs milliseconds, not seconds. Google Benchmark fits the
// times to O(N) over fields of 64 KiB to 4 MiB; a 4 MiB field should read in
// well under a second.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "core/OpenDataFile.h"
#include "core/TextListFile.h"

namespace {

namespace fs = std::filesystem;

const fs::path& scratchFolder() {
  static const fs::path dir = fs::temp_directory_path() / ("quillora-text-list-bench-" + std::to_string(::getpid()));
  return dir;
}

// A quoted field of `bytes` characters: words, line breaks (CR, as the help
// files keep them) and a few Windows-1252 letters, then a second field.
fs::path writeFieldFile(std::size_t bytes) {
  fs::create_directories(scratchFolder());
  fs::path file = scratchFolder() / ("field-" + std::to_string(bytes) + ".Fil");
  std::string text;
  text.reserve(bytes);
  const std::string line = "Choose a game from the Activities menu, caf\xE9 and na\xEFve, \x93quoted\x94.\r";
  while (text.size() + line.size() <= bytes) text += line;
  text.append(bytes - text.size(), 'x');
  std::ofstream(file, std::ios::binary) << '"' << text << "\",\"next\"\r\n";
  return file;
}

void readOneLargeField(benchmark::State& state) {
  const auto bytes = static_cast<std::size_t>(state.range(0));
  const std::string file = writeFieldFile(bytes).string();
  for (auto _ : state) {
    core::TextListFile list;
    if (!list.open(file)) {
      state.SkipWithError("cannot open the field file");
      break;
    }
    std::string field = list.readField();
    benchmark::DoNotOptimize(field);
    if (field.size() < bytes) state.SkipWithError("field read short");
    core::closeAllFiles();
  }
  fs::remove(file);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
  state.SetComplexityN(static_cast<std::int64_t>(bytes));
}

BENCHMARK(readOneLargeField)
    ->RangeMultiplier(4)
    ->Range(64 << 10, 4 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  fs::remove_all(scratchFolder(), ignored);
  return 0;
}
