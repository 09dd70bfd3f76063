// Probe: a season number written in the code that names no season does not
// compile.
#include "domain/seasons.h"

namespace unenowa {

std::string_view probe() { return seasonName(22); }

}  // namespace unenowa
