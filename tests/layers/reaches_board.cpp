// Probe: a layer that may use the planting board.
#include "board/garden_board.h"
