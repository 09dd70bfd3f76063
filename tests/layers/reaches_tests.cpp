// Probe: no core layer may use the tests' support.
#include "tests/support/temp_dir.h"
