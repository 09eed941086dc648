// Puncture repair guide.
#include "shell/catalogue.h"

namespace shell {

void declarePuncture(Catalogue &) {}

} // namespace shell
