// Probe: no core layer may use the window.
#include "ui/main_window.h"
