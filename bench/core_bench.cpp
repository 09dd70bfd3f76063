// Benchmarks of the planner's core: reading a season file against a plain read
// of the same bytes, saving a season, one full check, the injury relation.
// Run alone, it also says how many plain reads one season-file read costs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "bench/aborting_ui_services.h"
#include "board/season_file.h"
#include "checks/injury_checks.h"
#include "domain/crops.h"

namespace unenowa {
namespace {

// A full season: a catalogue name in every plot.
SeasonColumn fullSeason(int shift) {
  SeasonColumn crops;
  auto names = plantingCrops();
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    crops[slot(p)] = std::string(names[static_cast<std::size_t>(p + shift) % names.size()]);
  }
  return crops;
}

class SeasonFileOnDisk {
 public:
  SeasonFileOnDisk() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "unenowa-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
    path_ = (dir_ / "season.txt").string();
    bytes_ = std::get<std::string>(formatSeasonFile(7, fullSeason(0)));
    int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 ||
        ::write(fd, bytes_.data(), bytes_.size()) != static_cast<ssize_t>(bytes_.size())) {
      std::abort();
    }
    ::close(fd);
  }
  ~SeasonFileOnDisk() { std::filesystem::remove_all(dir_); }
  const std::string& path() const { return path_; }
  std::string scratch() const { return (dir_ / "saved.txt").string(); }

 private:
  std::filesystem::path dir_;
  std::string path_;
  std::string bytes_;
};

const SeasonFileOnDisk& seasonFile() {
  static SeasonFileOnDisk file;
  return file;
}

// The floor: open, read the whole file, close.
void BM_PlainRead(benchmark::State& state) {
  const std::string& path = seasonFile().path();
  char buffer[8192];
  for (auto _ : state) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ssize_t total = 0;
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) total += got;
    ::close(fd);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_PlainRead);

void BM_Inputpsd(benchmark::State& state) {
  bench::AbortingUiServices ui;
  PlannerState s{ui};
  const std::string& path = seasonFile().path();
  for (auto _ : state) {
    std::optional<SeasonRecord> record = inputpsd(s, path);
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_Inputpsd);

void BM_FileSave(benchmark::State& state) {
  bench::AbortingUiServices ui;
  PlannerState s{ui};
  const SeasonColumn crops = fullSeason(3);
  const std::string path = seasonFile().scratch();
  for (auto _ : state) {
    const std::optional<std::string> bytes = seasonFileBytes(s, 7, crops);
    bool ok = bytes && FileSave(s, path, *bytes);
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK(BM_FileSave)->Unit(benchmark::kMicrosecond);

// One whole continuous-cropping check of 33 plots against four past seasons.
void BM_FullCheck(benchmark::State& state) {
  bench::AbortingUiServices ui;
  PlannerState s{ui};
  const SeasonColumn plan = fullSeason(0);
  for (PlotIndex p = 0; p < kPlotCount; ++p) s.board.setCrop(p, plan[slot(p)]);
  std::array<PastSeason, 4> pasts;
  const std::array<SeasonIndex, 4> seasons = pastSeasons(7);
  for (std::size_t i = 0; i < pasts.size(); ++i) {
    pasts[i] = {seasons[i], fullSeason(seasons[i].number())};
  }
  for (auto _ : state) {
    s.board.delsyougai();
    for (std::size_t i = 0; i < 3; ++i) chkrensaku(s, plan, pasts[i]);
    chkrensaku0(s, 7, plan, pasts[3]);
    benchmark::DoNotOptimize(s.board.plot(0).label.size());
  }
}
BENCHMARK(BM_FullCheck);

void BM_CausesInjuryAllPairs(benchmark::State& state) {
  auto names = plantingCrops();
  for (auto _ : state) {
    int injured = 0;
    for (auto planned : names) {
      for (auto past : names) injured += causesInjury(planned, past);
    }
    benchmark::DoNotOptimize(injured);
  }
}
BENCHMARK(BM_CausesInjuryAllPairs);

// The season-file read may take at most this many plain reads of the same
// file, both measured in the same run.
constexpr double kReadRatioTarget = 3.0;

// Reports as the chosen format does, and afterwards, on the error stream so
// that a program reading the report is not disturbed, the read's ratio to
// its floor: of the medians where runs are repeated, else of the single runs.
template <class Base>
class WithReadRatio : public Base {
 public:
  using Run = benchmark::BenchmarkReporter::Run;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if ((median || single) && !run.error_occurred) {
        cpu_[run.run_name.function_name] = run.GetAdjustedCPUTime();
      }
    }
    Base::ReportRuns(runs);
  }

  void Finalize() override {
    Base::Finalize();
    const auto read = cpu_.find("BM_Inputpsd");
    const auto plain = cpu_.find("BM_PlainRead");
    if (read == cpu_.end() || plain == cpu_.end() || plain->second <= 0) return;
    const double ratio = read->second / plain->second;
    std::fprintf(stderr, "read a season file (inputpsd) / plain read: %.2f, target <= %.0f: %s\n",
                 ratio, kReadRatioTarget, ratio <= kReadRatioTarget ? "ok" : "MISSED");
  }

 private:
  std::map<std::string, double> cpu_;
};

int run(int argc, char** argv) {
  // The format as asked for, read before the library takes its flags.
  bool csv = false;
  bool json = false;
  for (int i = 1; i < argc; ++i) {
    csv = csv || std::strcmp(argv[i], "--benchmark_format=csv") == 0;
    json = json || std::strcmp(argv[i], "--benchmark_format=json") == 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (csv) {
// The CSV reporter is deprecated upstream, but it is what the start-up bench
// reads this program's figures from.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    WithReadRatio<benchmark::CSVReporter> reporter;
#pragma GCC diagnostic pop
    benchmark::RunSpecifiedBenchmarks(&reporter);
  } else if (json) {
    WithReadRatio<benchmark::JSONReporter> reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
  } else {
    WithReadRatio<benchmark::ConsoleReporter> reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
  }
  benchmark::Shutdown();
  return 0;
}

}  // namespace
}  // namespace unenowa

int main(int argc, char** argv) { return unenowa::run(argc, argv); }
