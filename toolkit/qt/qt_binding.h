// What the Qt binding offers beyond the seam, to its own entry point and to
// the tests that drive its widgets: the widget behind the window, the choice
// of attended message boxes, the command line, and how the program ends.
#pragma once

#include "toolkit/linux/window_entry.h"
#include "toolkit/toolkit.h"

#include <QByteArray>

class QWidget;

namespace toolkit::qt {

// The top-level widget of a window the binding made; its controls are its
// children, named as they were added, every one of them made by this call.
QWidget &widgetOf(Window &window);

// Message boxes are shown only when attended; otherwise they return at once.
void setAttended(bool attended);

// The program's arguments after its own name, joined by single spaces: the
// whole text is one path, as the user gave it.
void setCommandLine(int argc, char **argv);

// The pipe to the launcher that runs this window (-1, as in the tests: none),
// and what the window tells it there.
void setLauncher(int fd);
void tellLauncher(linux_start::WindowNews news, int status = 0);
// Tells the launcher that the window, or a box, is shown, once the events
// after its showing are handled: a show that hangs in the desktop's services
// tells nothing.
void tellLauncherShown();
// Tells the launcher once when a person first acts on the window: a key, a
// click or a drop. Call once the application is made.
void watchForThePerson();

// Tests only: how endProgram ends the process. The default flushes the
// streams and ends at once.
using ProgramEnd = void (*)(int status);
void setProgramEnd(ProgramEnd end);

} // namespace toolkit::qt
