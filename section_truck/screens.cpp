// Truck section repair guide.
#include "shell/catalogue.h"

namespace shell {

void declareSectionTruck(Catalogue &) {}

} // namespace shell
