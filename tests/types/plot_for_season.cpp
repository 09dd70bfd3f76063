// Probe: a plot's index passed where a season is expected does not compile.
#include "domain/plots.h"
#include "domain/seasons.h"

namespace unenowa {

std::string_view probe(PlotIndex p) { return seasonName(p); }

}  // namespace unenowa
