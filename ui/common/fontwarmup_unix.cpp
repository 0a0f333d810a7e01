#include "ui/common/fontwarmup.h"

#include <fontconfig/fontconfig.h>

// Fontconfig loads its configuration once per process and keeps it as the
// current one, which Qt's font database then finds ready. A failure here only
// means Qt tries again, and reports it, itself.
FontWarmUp::FontWarmUp()
    : m_thread([] { FcInit(); })
{}

FontWarmUp::~FontWarmUp() { wait(); }

void FontWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
