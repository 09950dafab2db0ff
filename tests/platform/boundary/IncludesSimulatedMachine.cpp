// Built only by the boundary test, with the include folders that the production libraries use
// and hand on: it must fail, because production code cannot reach the simulated machine.
#include "sim/World.h"
