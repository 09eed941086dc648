// Passenger section repair guide.
#include "shell/catalogue.h"

namespace shell {

void declareSectionPassenger(Catalogue &) {}

} // namespace shell
