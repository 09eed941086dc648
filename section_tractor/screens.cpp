// Skidder and tractor section repair guide.
#include "shell/catalogue.h"

namespace shell {

void declareSectionTractor(Catalogue &) {}

} // namespace shell
