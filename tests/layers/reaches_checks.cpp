// Probe: a layer that may use the checks.
#include "checks/check_sequence.h"
