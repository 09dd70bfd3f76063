// Probe: what the probes beside it get wrong, written right, compiles.
#include "domain/plots.h"
#include "domain/seasons.h"

namespace unenowa {

std::string_view probe(PlotIndex p, int read) {
  return bedOf(p) == 0 ? seasonName(21) : seasonName(SeasonIndex::fromNumber(read));
}

}  // namespace unenowa
