// Probe: a layer that may use the domain.
#include "domain/crops.h"
