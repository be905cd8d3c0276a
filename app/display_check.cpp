/*
 * Finds out before Qt starts whether there is a display, and words the line that says why not.
 * With VEMSA_X11 defined, the server named by DISPLAY is tried by connecting to it, while
 * WAYLAND_DISPLAY only has to be set.
 */
#include "app/display_check.h"

#include <cstdlib>
#ifdef VEMSA_X11
#include <xcb/xcb.h>
#endif

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

#ifdef VEMSA_X11
namespace {

bool xServerAnswers(const std::string& display)
{
    // xcb_connect() returns an object even when it fails, so failure shows only in the error code,
    // and the disconnect is needed in both cases.
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

std::string xvfbHint(const std::string& startCommand)
{
    return "; to run it without a desktop, start it under Xvfb (Debian's xvfb package): xvfb-run -a " + startCommand
        + "\n";
}

}  // namespace

std::string displayProblem(const std::string& startCommand)
{
    // Asked directly, not through environment(), which gives the same result for unset and empty:
    // here an empty value counts as set.
    if (std::getenv("QT_QPA_PLATFORM"))
        return {};
    const std::string x11 = environment("DISPLAY");
    if (!x11.empty()) {
        if (xServerAnswers(x11))
            return {};
        return "vemsa: cannot open the display " + x11 + " named by DISPLAY" + xvfbHint(startCommand);
    }
    if (!environment("WAYLAND_DISPLAY").empty())
        return {};
    return "vemsa: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)" + xvfbHint(startCommand);
}
#else
// Windows always has its desktop.
std::string displayProblem(const std::string&)
{
    return {};
}
#endif

std::string startCommand(const char* argv0)
{
    const std::string named = environment("VEMSA_START_COMMAND");
    if (!named.empty())
        return named;
    return argv0 ? argv0 : "vemsa";
}
