// The task-bar button, on X11 desktops: the window asks for the
// _NET_WM_STATE_SKIP_TASKBAR state, which task bars and window managers
// honour, and gives it up while it is minimized, where the task bar is the
// only way back to it. Qt keeps states it finds already set.
//
// The state is set when the toolkit makes the native window, as it shows it,
// and never by asking for the window's id sooner: a native window made before
// the widget has its place starts at 0,0, and Qt then learns the place only
// from the window manager's notes, which under openbox now and then leave it
// believing 0,0, so that the move request of a drag carries the press's place
// in the window as if it were on the screen, and the window jumps.
#include "platform/linux/qt_windows.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <xcb/xcb.h>

namespace platform {
namespace {

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// The X connection and the two atoms of the state; nothing where the desktop
// has no such state.
struct SkipTaskBar {
    xcb_connection_t *connection = nullptr;
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t skip = XCB_ATOM_NONE;
};

std::optional<SkipTaskBar> skipTaskBarOn(QWidget *window)
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The offscreen platform answers as an X11 one too, but without a connection.
    xcb_connection_t *connection = x11 && window ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    const SkipTaskBar atoms{connection, internAtom(connection, "_NET_WM_STATE"),
                            internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR")};
    if (atoms.state == XCB_ATOM_NONE || atoms.skip == XCB_ATOM_NONE)
        return std::nullopt;
    return atoms;
}

// Once the window manager has the window, it owns the window's states: they
// are asked of it with a message to the root window, as the desktop's
// conventions say.
void askForSkipTaskBar(QWidget *window, bool skip)
{
    const auto atoms = skipTaskBarOn(window);
    if (!atoms || !window->internalWinId())
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->internalWinId());
    message.type = atoms->state;
    message.data.data32[0] = skip ? 1 : 0; // add or remove
    message.data.data32[1] = atoms->skip;
    message.data.data32[3] = 1; // asked by an application
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(atoms->connection)).data->root;
    xcb_send_event(atoms->connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(atoms->connection);
}

// Not mapped yet, the window sets its own state.
void setSkipTaskBarBeforeMapping(QWidget *window)
{
    const auto atoms = skipTaskBarOn(window);
    if (!atoms)
        return;
    xcb_change_property(atoms->connection, XCB_PROP_MODE_APPEND,
                        static_cast<xcb_window_t>(window->internalWinId()), atoms->state, XCB_ATOM_ATOM, 32,
                        1, &atoms->skip);
    xcb_flush(atoms->connection);
}

// Follows the window: its native window, made as it is first shown, and its
// way into and out of the minimized state.
class TaskBarButton : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WinIdChange) {
            auto *window = static_cast<QWidget *>(watched);
            if (window->internalWinId())
                setSkipTaskBarBeforeMapping(window);
        } else if (event->type() == QEvent::WindowStateChange) {
            auto *window = static_cast<QWidget *>(watched);
            const bool minimized = (window->windowState() & Qt::WindowMinimized) != 0;
            if (minimized != wasMinimized)
                askForSkipTaskBar(window, !minimized);
            wasMinimized = minimized;
        }
        return false;
    }

  private:
    bool wasMinimized = false;
};

} // namespace

void hideTaskBarButton(QWidget *window)
{
    window->installEventFilter(new TaskBarButton(window));
    if (window->internalWinId() && !window->isVisible())
        setSkipTaskBarBeforeMapping(window);
}

} // namespace platform
