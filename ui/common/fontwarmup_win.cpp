#include "ui/common/fontwarmup.h"

// Windows keeps its fonts in the system; there is no configuration to read.
FontWarmUp::FontWarmUp() = default;

FontWarmUp::~FontWarmUp() = default;

void FontWarmUp::wait() {}
