// OTR and giant radial section repair guide.
#include "shell/catalogue.h"

namespace shell {

void declareSectionOtrRadial(Catalogue &) {}

} // namespace shell
