// Drags files onto a window the way the platform's drag and drop delivers
// them: enter and move, then the drop when the window took the drag, or leave
// when it did not. The drag carries a URI list, as file managers send it.
#pragma once

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWindow>
#include <string>
#include <vector>

inline constexpr Qt::DropActions ANY_DROP_ACTION = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

// File URLs for `paths` (bytes), percent-encoded byte for byte.
inline void setFileUrls(QMimeData &mime, const std::vector<std::string> &paths)
{
    QByteArray list;
    for (const std::string &path : paths)
        list += "file://" + QByteArray::fromStdString(path).toPercentEncoding("/") + "\r\n";
    mime.setData(QStringLiteral("text/uri-list"), list);
}

struct DragOutcome {
    bool dropped = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

inline DragOutcome dragOnto(QWindow *window, QPoint at, const QMimeData &mime,
                            Qt::DropActions actions = ANY_DROP_ACTION)
{
    QDragEnterEvent enter(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    if (!move.isAccepted() || move.dropAction() == Qt::IgnoreAction) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(window, &leave);
        return {};
    }
    QDropEvent drop(at, actions, &mime, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    return {drop.isAccepted(), drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction};
}

inline DragOutcome dropFiles(QWindow *window, QPoint at, const std::vector<std::string> &paths)
{
    QMimeData mime;
    setFileUrls(mime, paths);
    return dragOnto(window, at, mime);
}
