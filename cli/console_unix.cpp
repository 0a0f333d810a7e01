#include "cli/console.h"

// A program on Linux or macOS inherits its streams from whatever started it.
ConsoleAttachment::ConsoleAttachment() = default;
ConsoleAttachment::~ConsoleAttachment() = default;

bool drawingNeedsOffscreenPlatform() { return true; }
