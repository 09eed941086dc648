// libFuzzer target: no text crashes the leading-number reader, and on every
// text it reads what the reference reader reads.
#include "number_check.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    const QString text = reference::textOf(reinterpret_cast<const char *>(data), size);
    const std::string diff = reference::disagreement(text);
    if (!diff.empty()) {
        std::fprintf(stderr, "text \"%s\": %s\n", text.toUtf8().constData(), diff.c_str());
        std::abort();
    }
    return 0;
}
