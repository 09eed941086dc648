// The information pages opened from the menu, the "!" buttons and the start
// screen's banner.
#include "catalogue.h"

namespace shell {

void declarePages(Catalogue &) {}

} // namespace shell
