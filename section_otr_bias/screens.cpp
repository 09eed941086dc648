// OTR and giant bias section repair guide.
#include "shell/catalogue.h"

namespace shell {

void declareSectionOtrBias(Catalogue &) {}

} // namespace shell
