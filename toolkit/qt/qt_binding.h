// What the Qt binding offers beyond the seam, to its own entry point and to
// the tests that drive its widgets: the widget behind the window, the choice
// of attended message boxes, the command line, and how the program ends.
#pragma once

#include "toolkit/toolkit.h"

#include <QByteArray>

class QWidget;

namespace toolkit::qt {

// The top-level widget of a window the binding made; its controls are its
// children, named as they were added, every one of them made by this call.
QWidget &widgetOf(Window &window);

// Whether a person sees the screen of the Qt platform named so (the first
// entry of QT_QPA_PLATFORM, options and all): only real screens count.
bool platformIsAttended(const QByteArray &platform);
// Message boxes are shown only when attended; otherwise they return at once.
void setAttended(bool attended);

// The platform to start for these environment values (null or empty when
// unset): the user's own choice first, else X11 whenever an X display is
// there (also through XWayland on a Wayland desktop), else Wayland; empty
// without any display.
QByteArray platformFor(const char *chosen, const char *xDisplay, const char *waylandDisplay);

// Picks the platform before the application exists: offscreen without a
// display, and offscreen with a note on standard error when the display in
// the environment cannot be reached. Returns the platform's name.
QByteArray choosePlatform();
// Lets go of the display connection that choosePlatform() tried; call it once
// the application has its own.
void closeDisplayProbe();

// The program's arguments after its own name, joined by single spaces: the
// whole text is one path, as the user gave it.
void setCommandLine(int argc, char **argv);

// Tests only: how endProgram ends the process. The default flushes the
// streams and ends at once.
using ProgramEnd = void (*)(int status);
void setProgramEnd(ProgramEnd end);

} // namespace toolkit::qt
