#include "cli/console.h"

#include <QFile>

#include <cstdio>

namespace {

std::unique_ptr<QIODevice> openStream(FILE *stream)
{
    auto file = std::make_unique<QFile>();
    if (!file->open(stream, QIODevice::WriteOnly))
        return nullptr;
    return file;
}

} // namespace

// A program on Linux or macOS inherits its streams from whatever started it.
ConsoleAttachment::ConsoleAttachment()
    : m_output(openStream(stdout))
    , m_errors(openStream(stderr))
{}

ConsoleAttachment::~ConsoleAttachment() = default;

bool drawingNeedsOffscreenPlatform() { return true; }
