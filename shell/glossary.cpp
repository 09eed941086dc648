// The glossary and its term pages.
#include "catalogue.h"

namespace shell {

void declareGlossary(Catalogue &) {}

} // namespace shell
