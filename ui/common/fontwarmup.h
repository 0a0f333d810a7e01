#pragma once

#include <thread>

// The first text a window lays out makes Qt read the system's font
// configuration, a few milliseconds of parsing before the window can be
// painted. Started before the application connects to the display, that
// reading runs on a thread of its own while the main thread waits for the
// display; wait() is called before the first widget asks for a font. Where the
// platform reads no font configuration (Windows), it does nothing.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    void wait();

private:
    std::thread m_thread;
};
