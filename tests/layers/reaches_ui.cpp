// Probe: no core layer may use the window.
#include "ui/planner/main_window.h"
