// Probe: a season passed where a plot's index is expected does not compile.
#include "domain/plots.h"
#include "domain/seasons.h"

namespace unenowa {

int probe(SeasonIndex k) { return bedOf(k); }

}  // namespace unenowa
