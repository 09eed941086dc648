// What the two halves of the passenger section guide share: the go-to
// orders, and the focus order of the end screens.
#pragma once

#include "shell/catalogue.h"
#include "shell/layouts.h"
#include "shell/menu.h"

#include <string>
#include <vector>

namespace shell::section_passenger {



// The entry question "Radial" or "Bias" and the radial road; the bias road.
void declareRadial(Catalogue &c);
void declareBias(Catalogue &c);

} // namespace shell::section_passenger
