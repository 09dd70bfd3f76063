// Probe: a layer that may use the file plumbing.
#include "files/season_format.h"
