// The services Form1's logic needs from a window toolkit: one top-level window
// with its child controls, timers, the message box, the yield to pending events
// and the end of the program. The logic in app/ and intake/ is written against
// these alone. CMake picks the bindings per system: on Windows toolkit/win32;
// on Linux toolkit/headless in the program, for runs without a person, and
// toolkit/qt in the window module it loads where a person sees the screen.
//
// Layers, top to bottom: app/ (Form1's logic) and intake/ (the drop loop) ->
// toolkit/ (this seam and its bindings) -> platform/ (the system calls the
// window makes, one folder per system) -> convert/, util/ (standard C++).
#pragma once

#include "platform/platform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace toolkit {

// A handler the toolkit calls. A binding runs every handler through
// guarded(), so no exception ever leaves one into the toolkit.
using Handler = std::function<void()>;

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

// The window-wide pointer shapes, by their system values.
enum class Pointer { Arrow = 1, UpArrow = 10 };

// The mouse buttons a press reports, as bits.
inline constexpr int LEFT_BUTTON = 1;
inline constexpr int RIGHT_BUTTON = 2;
inline constexpr int MIDDLE_BUTTON = 4;

// The program's pictures; each binding knows where its toolkit keeps them.
// Both bindings show them pixel for pixel alike.
enum class Artwork { TitleStrip, FrameStrip, Icon };

// What an assistive technology is told about a part of the window: what it
// is called, and what it does or holds where the name alone does not say it.
struct Spoken {
    std::string name;
    std::string description;
};

// A child control of the window: visible and enabled, wherever it lies.
class Control {
  public:
    virtual ~Control() = default;
    // Gives the control the keyboard focus, now or, before the window is
    // first shown, once it is.
    virtual void setFocus() = 0;
    // Names the control to assistive technology. A binding that has none to
    // tell keeps this default.
    virtual void setSpoken(const Spoken &) {}
};

// The bytes behind a text field, in the caller's state: the field shows them
// (as much of them as it holds), and what a user types takes their place.
class FieldBytes {
  public:
    virtual ~FieldBytes() = default;
    virtual std::string_view bytes() const = 0;
    virtual void typed(std::string bytes) = 0;
};

// Field bytes that are a string of the caller's.
class StringBytes final : public FieldBytes {
  public:
    explicit StringBytes(std::string &text) : text(text) {}
    std::string_view bytes() const override { return text; }
    void typed(std::string bytes) override { text = std::move(bytes); }

  private:
    std::string &text;
};

// A single-line text field over bytes that live in the caller's state: it
// shows them decoded, and what a keyboard user types goes back into them.
class TextField : public Control {
  public:
    // Shows the bytes again after they were changed behind the field's back.
    virtual void refresh() = 0;
    // A left-button press and release inside the field; focus alone is no click.
    virtual void onClick(Handler handler) = 0;
};

// A list that only grows; every entry keeps its bytes exactly.
class ListBox : public Control {
  public:
    // Takes the bytes over: an entry may be megabytes long.
    virtual void append(std::string bytes) = 0;
    // False for a list that nobody can read, which keeps nothing: what it
    // would be given need not be made.
    virtual bool keepsEntries() const { return true; }
};

// A push button, clicked by Space or Enter while it holds the focus.
class Button : public Control {
  public:
    virtual void onClick(Handler handler) = 0;
};

// An invisible rectangle on a picture box: it draws nothing, and takes
// left-button clicks (press and release inside it) and pointer movements.
class HotArea {
  public:
    virtual ~HotArea() = default;
    virtual void onClick(Handler handler) = 0;
    virtual void onPointerMove(Handler handler) = 0;
    // Shows the area to assistive technology as a push button with this name,
    // whose press does what a click does. Unexposed, it is not there for it.
    // Called before the window is first shown.
    virtual void exposeAsButton(const Spoken &) {}
};

// A borderless picture box that shows its persistent back image, also what
// was painted into it while the window was minimized.
class PictureBox : public Control {
  public:
    // The back image as a device context for BitBlt.
    virtual platform::HDC deviceContext() = 0;
    // Shows the back image on screen now.
    virtual void repaint() = 0;
    virtual void setGeometry(const Rect &where) = 0;
    // Puts the box above every other child, so that the pointer never
    // reaches the controls beneath it.
    virtual void raise() = 0;
    virtual HotArea &addHotArea(const Rect &where) = 0;
    // A mouse press on the box outside its hot areas, with the button bits.
    virtual void onPress(std::function<void(int buttons)> handler) = 0;
    // Pointer movement over the box outside its hot areas.
    virtual void onPointerMove(Handler handler) = 0;
    // Words the picture shows in `where`, given to assistive technology as
    // text to read; the pointer passes through them to the box.
    virtual void addReadableText(const Rect &, const std::string &) {}
};

// A timer on the user-interface thread. Its ticks come about every interval
// while it is enabled, each through a TickGate (toolkit/failure_boundary.h).
class Timer {
  public:
    virtual ~Timer() = default;
    virtual void setEnabled(bool enabled) = 0;
};

// Whether an empty picture box is a tab stop.
enum class PictureFocus { None, TabStop };

// The program's one top-level window: borderless, no task-bar button, not
// resizable. Children lie where they are put, also outside the client area.
class Window {
  public:
    virtual ~Window() = default;

    // Child controls, in keyboard focus order: Tab follows the order of
    // creation. `name` is the control's name in the program (Command1, Text2(3)),
    // for tests and tools that look for it.
    virtual Button &addButton(const std::string &name, const std::string &caption, const Rect &where) = 0;
    // The field keeps `bytes` and uses them for its life.
    virtual TextField &addTextField(const std::string &name, FieldBytes &bytes, const Rect &where) = 0;
    virtual ListBox &addList(const std::string &name, const Rect &where) = 0;
    // A picture box showing `picture`, sized by it; it takes no focus.
    virtual PictureBox &addPicture(const std::string &name, Artwork picture, int x, int y) = 0;
    // An empty picture box with a white back image.
    virtual PictureBox &addPictureBox(const std::string &name, const Rect &where, PictureFocus focus) = 0;
    // A timer, disabled until setEnabled(true).
    virtual Timer &addTimer(int intervalMs, Handler onTick) = 0;

    // A picture kept off screen for the life of the window, as a device
    // context BitBlt copies from.
    virtual platform::HDC loadPicture(Artwork picture) = 0;

    virtual platform::HWND handle() = 0;
    virtual Size outerSize() const = 0;
    virtual Size clientSize() const = 0;
    virtual void setOuterSize(const Size &size) = 0;
    virtual void show() = 0;
    virtual void minimize() = 0;
    // Makes the window the active one, with the input focus.
    virtual void activate() = 0;
    // The one pointer shape over the whole client area.
    virtual void setPointer(Pointer shape) = 0;
    // The unload handler runs when the window is unloaded: by unload(), or
    // by a close command of the system.
    virtual void onUnload(Handler handler) = 0;
    virtual void unload() = 0;
};

// Creates the window, not yet shown, at x, y on the screen.
std::unique_ptr<Window> createWindow(const std::string &title, Artwork icon, int x, int y);

// A modal message box: the prompt (UTF-8) with one OK button, no icon, and
// the application title as its caption. Returns when the user has closed it;
// where nobody can see a screen, returns at once.
void messageBox(const std::string &prompt);
// Whether a person can see the screen and answer a message box.
bool attended();

// Handles every event that waits; when none waits, sleeps until one arrives.
void yieldToPendingEvents();
// Runs the event loop until the program ends.
int runEventLoop();
// Ends the process at once: no handler runs afterwards, no caller regains control.
[[noreturn]] void endProgram(int status);

// The text that follows the program's own name on its command line, as UTF-8
// (or the bytes the system gave, where names are bytes). On Windows, the path
// it names: without the quotes and trailing blanks that the system's shells
// put around and after a path, which no file name there can hold.
std::string commandLineText();

} // namespace toolkit
