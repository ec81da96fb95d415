// File drops. A window that accepts files turns each drop of local files into
// one WM_DROPFILES notification on a queue of our own, whose wParam is a drop
// handle that owns the names. Only PeekMessageA takes from that queue, so the
// general event handling can never consume a drop that the intake is to take.
#include "platform/linux/drop_queue.h"
#include "platform/linux/qt_windows.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <unistd.h>

namespace platform {
namespace {

const char *const DROP_TARGET_NAME = "quenby-drop-target";

struct Drops {
    std::deque<MSG> queue;
    std::map<HDROP, std::vector<std::string>> names;
    HDROP lastHandle = 0;
};

Drops &drops()
{
    static Drops state;
    return state;
}

// The time stamp of a notification: milliseconds of a steady clock, wrapping at 32 bits.
std::uint32_t messageTime()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// A file URI's host names this machine where it is empty, "localhost", or the
// machine's own host name, which some file managers write (RFC 8089).
bool namesThisMachine(const QString &host)
{
    if (host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return false;
    return host.compare(QString::fromLocal8Bit(name), Qt::CaseInsensitive) == 0;
}

// The name as the file system spells it. The URL's percent-encoding carries
// the original bytes even where they are not valid UTF-8, which a detour
// through QString would replace; a NUL it encodes stays, for the intake to refuse.
std::string fileNameBytes(const QUrl &url)
{
    QByteArray bytes;
    if (namesThisMachine(url.host()))
        bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    else
        bytes = QFile::encodeName(url.toLocalFile());
    return bytes.toStdString();
}

// The URIs of a text/uri-list: one a line, and a line that begins with "#" is
// a comment (RFC 2483), which Qt's own reading would take for a URI.
QList<QUrl> urisOf(const QMimeData *mime)
{
    QList<QUrl> urls;
    for (const QByteArray &line : mime->data(QStringLiteral("text/uri-list")).split('\n')) {
        const QByteArray uri = line.trimmed();
        if (!uri.isEmpty() && !uri.startsWith('#'))
            urls.push_back(QUrl::fromEncoded(uri));
    }
    return urls;
}

// The names of a drag that carries local files and nothing else.
std::optional<std::vector<std::string>> localFileNames(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = urisOf(mime);
    if (urls.isEmpty() ||
        !std::all_of(urls.begin(), urls.end(), [](const QUrl &u) { return u.isLocalFile(); }))
        return std::nullopt;
    std::vector<std::string> names;
    for (const QUrl &url : urls)
        names.push_back(fileNameBytes(url));
    return names;
}

// Copying leaves the dropped file where it is, whatever the source proposed.
bool answer(QDropEvent *event, bool carriesFiles)
{
    if (!carriesFiles || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

class DropTarget : public QObject {
  public:
    explicit DropTarget(QWidget *window) : QObject(window), window(window)
    {
        setObjectName(QLatin1String(DROP_TARGET_NAME));
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window)
            return false;
        switch (event->type()) {
        case QEvent::DragEnter:
            // Each look at the data asks the source for it again, so the
            // pointer's moves reuse what the drag's entry found.
            enteredWithFiles = localFileNames(static_cast<QDropEvent *>(event)->mimeData()).has_value();
            answer(static_cast<QDropEvent *>(event), enteredWithFiles);
            return true;
        case QEvent::DragMove:
            answer(static_cast<QDropEvent *>(event), enteredWithFiles);
            return true;
        case QEvent::Drop:
            drop(static_cast<QDropEvent *>(event));
            return true;
        default:
            return false;
        }
    }

  private:
    void drop(QDropEvent *event)
    {
        std::optional<std::vector<std::string>> names = localFileNames(event->mimeData());
        if (!answer(event, names.has_value()))
            return;
        const QPoint at = window->mapToGlobal(event->position().toPoint());
        postMessage(
            {hwndOf(window), WM_DROPFILES, storeDrop(std::move(*names)), 0, messageTime(), at.x(), at.y()});
    }

    QWidget *window;
    bool enteredWithFiles = false;
};

DropTarget *dropTargetOf(QWidget *window)
{
    return static_cast<DropTarget *>(
        window->findChild<QObject *>(QLatin1String(DROP_TARGET_NAME), Qt::FindDirectChildrenOnly));
}

} // namespace

HDROP storeDrop(std::vector<std::string> names)
{
    Drops &d = drops();
    do
        ++d.lastHandle;
    while (d.lastHandle == 0 || d.names.count(d.lastHandle));
    d.names.emplace(d.lastHandle, std::move(names));
    return d.lastHandle;
}

void postMessage(const MSG &msg)
{
    drops().queue.push_back(msg);
    if (QCoreApplication *app = QCoreApplication::instance())
        if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(app->thread()))
            dispatcher->wakeUp();
}

void DragAcceptFiles(HWND hwnd, BOOL accept)
{
    QWidget *window = windowOf(hwnd);
    if (!window)
        return;
    window->setAcceptDrops(accept != 0);
    DropTarget *target = dropTargetOf(window);
    if (accept && !target)
        window->installEventFilter(new DropTarget(window));
    else if (!accept && target)
        delete target;
}

BOOL PeekMessageA(MSG *msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags)
{
    const bool anyMessage = filterMin == 0 && filterMax == 0;
    std::deque<MSG> &queue = drops().queue;
    const auto found = std::find_if(queue.begin(), queue.end(), [&](const MSG &m) {
        return (hwnd == 0 || m.hwnd == hwnd) &&
               (anyMessage || (m.message >= filterMin && m.message <= filterMax));
    });
    if (found == queue.end())
        return 0;
    *msg = *found;
    if (removeFlags & PM_REMOVE)
        queue.erase(found);
    return 1;
}

UINT DragQueryFileA(HDROP drop, UINT index, char *buffer, UINT size)
{
    const auto found = drops().names.find(drop);
    if (found == drops().names.end())
        return 0;
    const std::vector<std::string> &names = found->second;
    if (index == DRAG_QUERY_COUNT)
        return static_cast<UINT>(names.size());
    if (index >= names.size())
        return 0;
    const std::string &name = names[index];
    if (!buffer)
        return static_cast<UINT>(name.size());
    if (size == 0)
        return 0;
    const std::size_t copied = std::min<std::size_t>(name.size(), size - 1);
    std::memcpy(buffer, name.data(), copied);
    buffer[copied] = '\0';
    return static_cast<UINT>(copied);
}

void DragFinish(HDROP drop)
{
    drops().names.erase(drop);
}

} // namespace platform
