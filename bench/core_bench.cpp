// Benchmarks of the planner's core: reading a season file against a plain read
// of the same bytes, saving a season, one full check, the injury relation.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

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
    crops[static_cast<std::size_t>(p)] =
        std::string(names[static_cast<std::size_t>(p + shift) % names.size()]);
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
  s.tables.fname = seasonFile().path();
  for (auto _ : state) {
    bool ok = inputpsd(s);
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK(BM_Inputpsd);

void BM_FileSave(benchmark::State& state) {
  bench::AbortingUiServices ui;
  PlannerState s{ui};
  s.tables.setKakodataColumn(7, fullSeason(3));
  s.tables.datanendo = 7;
  const std::string path = seasonFile().scratch();
  for (auto _ : state) {
    const std::optional<std::string> bytes = seasonFileBytes(s);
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
  for (PlotIndex p = 0; p < kPlotCount; ++p) s.board.setCrop(p, plan[static_cast<std::size_t>(p)]);
  s.tables.snapshotPlan(s.board, 7);
  for (SeasonIndex k = 3; k <= 6; ++k) s.tables.setKakodataColumn(k, fullSeason(k));
  for (auto _ : state) {
    s.board.delsyougai();
    for (SeasonIndex k = 3; k <= 5; ++k) {
      s.tables.datanendo = k;
      chkrensaku(s);
    }
    s.tables.datanendo = 6;
    chkrensaku0(s);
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

}  // namespace
}  // namespace unenowa

BENCHMARK_MAIN();
