// The drop stand-ins: the drop target a window becomes, the queue of drop
// notifications that PeekMessageA takes from, and the names behind a handle.
#include "drag_events.h"
#include "platform/linux/drop_queue.h"
#include "platform/linux/qt_windows.h"

#include <QTest>
#include <QUrl>
#include <QWidget>
#include <cstring>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace platform;

namespace {

// Takes each queued notification, whatever its window or kind, and releases the names behind its
// handle. The queue is shared by the tests in this program, so a leftover would be the first thing
// a later PeekMessageA finds.
void drainDropQueue()
{
    MSG msg;
    // Window 0 and the range 0 to 0 both mean no filter here.
    while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE))
        DragFinish(dropHandleOf(msg));
}

// Asks twice for each name, first for its length and then for its bytes, so that no fixed buffer
// can cut a long name.
std::vector<std::string> namesOf(HDROP drop)
{
    std::vector<std::string> names;
    const UINT count = DragQueryFileA(drop, DRAG_QUERY_COUNT, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        // Without a buffer the call returns the length without the ending zero: "/maps/a.map"
        // gives 11.
        std::string name(DragQueryFileA(drop, i, nullptr, 0), '\0');
        // The size counts the ending zero, which lands on the string's own terminator. Passing
        // name.size() alone would lose the last byte, as at most size less one bytes are copied.
        DragQueryFileA(drop, i, name.data(), static_cast<UINT>(name.size() + 1));
        names.push_back(name);
    }
    return names;
}

// Gives each test a real window on screen and a queue that is empty before and after it. The
// window starts without accepting files, so a test that wants a drop taken calls DragAcceptFiles
// first.
class DropTargetTest : public testing::Test {
  protected:
    void SetUp() override
    {
        drainDropQueue();
        window.resize(162, 191);
        window.show();
        // The drag events go to the widget's QWindow, which exists only once the widget has been
        // shown. A failure here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        hwnd = hwndOf(&window);
    }
    void TearDown() override { drainDropQueue(); }

    DragOutcome drop(const std::vector<std::string> &paths)
    {
        return dropFiles(window.windowHandle(), at, paths);
    }

    QWidget window;
    HWND hwnd = 0;
    // In window coordinates and inside the 162 by 191 window. The notification reports the same
    // point in screen coordinates.
    const QPoint at{80, 100};
};

} // namespace

TEST_F(DropTargetTest, OnlyAWindowThatAcceptsFilesTakesADrop)
{
    MSG msg;
    EXPECT_FALSE(drop({"/maps/a.map"}).dropped) << "before DragAcceptFiles";
    // A refused drag ends in a leave event instead of a drop, so nothing may be queued.
    EXPECT_FALSE(PeekMessageA(&msg, hwnd, WM_DROPFILES, WM_DROPFILES, PM_REMOVE));

    DragAcceptFiles(hwnd, 1);
    const DragOutcome taken = drop({"/maps/a.map"});
    EXPECT_TRUE(taken.dropped);
    // A move proposed by the source is taken as a copy: the dropped file stays where it is.
    EXPECT_EQ(taken.action, Qt::CopyAction);

    // Switching acceptance off stops new drops but must not discard the notification already
    // waiting, which is taken below.
    DragAcceptFiles(hwnd, 0);
    EXPECT_FALSE(drop({"/maps/b.map"}).dropped) << "after DragAcceptFiles(hwnd, 0)";

    ASSERT_TRUE(PeekMessageA(&msg, hwnd, WM_DROPFILES, WM_DROPFILES, PM_REMOVE));
    EXPECT_EQ(namesOf(dropHandleOf(msg)), std::vector<std::string>{"/maps/a.map"});
    EXPECT_FALSE(PeekMessageA(&msg, hwnd, WM_DROPFILES, WM_DROPFILES, PM_REMOVE))
        << "one notification per drop";
}

TEST_F(DropTargetTest, ADropPostsOneNotificationWhoseHandleOwnsTheNamesAsBytes)
{
    DragAcceptFiles(hwnd, 1);
    // setFileUrls encodes these byte for byte: "100% sure#1.map" travels as
    // "100%25%20sure%231.map". Left bare, the '#' would start a URL fragment and end the path
    // early.
    const std::vector<std::string> paths{
        "/maps/with space/日本語 の 地図.map", // UTF-8, as the file system spells it
        "/maps/\x83\x7d\x83\x62\x83\x76.map",  // Shift_JIS bytes, not valid UTF-8
        "/maps/100% sure#1.map",
    };
    ASSERT_TRUE(drop(paths).dropped);

    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, hwnd, WM_DROPFILES, WM_DROPFILES, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, hwnd);
    EXPECT_EQ(msg.message, WM_DROPFILES);
    EXPECT_NE(msg.wParam, 0u);
    // The drag was sent with a point relative to the window, so the expected position has to be
    // mapped to the screen.
    const QPoint global = window.mapToGlobal(at);
    EXPECT_EQ(msg.ptX, global.x());
    EXPECT_EQ(msg.ptY, global.y());
    // The QMimeData of the drag was destroyed when dropFiles returned, so these names can only
    // come from what the handle keeps.
    EXPECT_EQ(namesOf(dropHandleOf(msg)), paths);

    DragFinish(dropHandleOf(msg));
    EXPECT_EQ(DragQueryFileA(dropHandleOf(msg), DRAG_QUERY_COUNT, nullptr, 0), 0u)
        << "a released drop has no names";
}

TEST_F(DropTargetTest, ListsAsOtherFileManagersWriteThemGiveTheirLocalNames)
{
    using namespace std::string_literals;
    DragAcceptFiles(hwnd, 1);
    // The zeroed array and the size less one keep the last byte zero, so the name is terminated
    // even if gethostname fills all the room it is given.
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    // Host names in URLs ignore case, so both spellings have to count as this machine.
    const QByteArray here(host), HERE = QByteArray(host).toUpper();
    struct Case {
        const char *name;
        QByteArray uriList;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"this machine's host name", "file://" + here + "/maps/a.map\r\n", {"/maps/a.map"}},
        {"the host name in capitals", "file://" + HERE + "/maps/a.map\r\n", {"/maps/a.map"}},
        {"localhost", "file://localhost/maps/a%20b.map\r\n", {"/maps/a b.map"}},
        {"another machine names its own path",
         "file://elsewhere.invalid/maps/a.map\r\n",
         {"//elsewhere.invalid/maps/a.map"}},
        {"comment lines are skipped",
         "# from a file manager\r\nfile:///maps/a.map\r\n#file:///b.map\r\n",
         {"/maps/a.map"}},
        {"lines ended by LF alone",
         "file:///maps/a.map\nfile:///maps/b.map\n",
         {"/maps/a.map", "/maps/b.map"}},
        // Cut at the NUL, the name would be another file's: the intake refuses it whole.
        {"a NUL stays in the name", "file:///maps/a.map%00zzz\r\n", {"/maps/a.map\0zzz"s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QMimeData mime;
        mime.setData(QStringLiteral("text/uri-list"), c.uriList);
        ASSERT_TRUE(dragOnto(window.windowHandle(), at, mime).dropped);
        MSG msg;
        ASSERT_TRUE(PeekMessageA(&msg, hwnd, WM_DROPFILES, WM_DROPFILES, PM_REMOVE));
        EXPECT_EQ(namesOf(dropHandleOf(msg)), c.names);
        // Every case takes its own notification and releases it, so the next peek finds the next
        // case's drop.
        DragFinish(dropHandleOf(msg));
    }
}

TEST_F(DropTargetTest, DragsWithoutLocalFilesAreRefused)
{
    DragAcceptFiles(hwnd, 1);
    struct Case {
        const char *name;
        QByteArray uriList;
        QString text;
        Qt::DropActions actions;
    };
    // One address that is not a local file refuses the whole drag, even beside a good file. The
    // last case has a good file but offers no copy, the action with which the window takes drops.
    const Case cases[] = {
        {"plain text", {}, QStringLiteral("/maps/a.map"), ANY_DROP_ACTION},
        {"a web address", "https://example.org/a.map\r\n", {}, ANY_DROP_ACTION},
        {"a file and a web address",
         "file:///maps/a.map\r\nhttps://example.org/b.map\r\n",
         {},
         ANY_DROP_ACTION},
        {"an empty list", "", {}, ANY_DROP_ACTION},
        {"comments only", "# nothing here\r\n#file:///maps/a.map\r\n", {}, ANY_DROP_ACTION},
        {"files that may only be moved", "file:///maps/a.map\r\n", {}, Qt::MoveAction},
    };
    for (const Case &c : cases) {
        QMimeData mime;
        // Null and empty differ here: {} leaves the URI list out of the drag altogether, while ""
        // offers a list with nothing in it.
        if (!c.uriList.isNull())
            mime.setData(QStringLiteral("text/uri-list"), c.uriList);
        if (!c.text.isNull())
            mime.setText(c.text);
        EXPECT_FALSE(dragOnto(window.windowHandle(), at, mime, c.actions).dropped) << c.name;
    }
    MSG msg;
    // Checked once after all the cases, without a filter, so a notification from any of them would
    // show.
    EXPECT_FALSE(PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) << "a refused drag posts nothing";
}

TEST(DropQueue, PeekTakesTheFirstNotificationForTheWindowInTheRange)
{
    drainDropQueue();
    // The queue compares plain window numbers, so no real window is needed. The third field of
    // each message, 1 to 4, only tells the notifications apart.
    const HWND mine = 7, other = 8;
    postMessage({other, WM_DROPFILES, 1, 0, 0, 0, 0});
    postMessage({mine, WM_DROPFILES - 1, 2, 0, 0, 0, 0});
    postMessage({mine, WM_DROPFILES, 3, 0, 0, 0, 0});
    postMessage({mine, WM_DROPFILES, 4, 0, 0, 0, 0});

    MSG msg;
    // Passes over 1, which is for another window, and 2, whose message lies one below the range,
    // and finds 3.
    ASSERT_TRUE(PeekMessageA(&msg, mine, WM_DROPFILES, WM_DROPFILES, 0));
    EXPECT_EQ(msg.wParam, 3u) << "without PM_REMOVE";
    ASSERT_TRUE(PeekMessageA(&msg, mine, WM_DROPFILES, WM_DROPFILES, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u) << "still there after a peek without PM_REMOVE";
    ASSERT_TRUE(PeekMessageA(&msg, mine, WM_DROPFILES, WM_DROPFILES, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 4u);

    // Nothing more of its kind waits: the record is left exactly as it was.
    const MSG before{99, 98, 97, 96, 95, -94, -93};
    // Every field gets a distinct value, so a peek that writes to the record before finding
    // nothing shows up in the comparison.
    msg = before;
    EXPECT_FALSE(PeekMessageA(&msg, mine, WM_DROPFILES, WM_DROPFILES, PM_REMOVE));
    EXPECT_EQ(std::memcmp(&msg, &before, sizeof msg), 0);

    // The others still wait for whoever asks for them.
    ASSERT_TRUE(PeekMessageA(&msg, mine, 0, 0, PM_REMOVE));
    // The range 0 to 0 lets every message through, so the one just below WM_DROPFILES comes out
    // now.
    EXPECT_EQ(msg.wParam, 2u);
    ASSERT_TRUE(PeekMessageA(&msg, 0, WM_DROPFILES, WM_DROPFILES, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 1u);
}

TEST(DropQueue, QueryingANameCopiesAtMostSizeLessOneBytesAndAZero)
{
    // The second name is empty, which gives a valid index whose length is 0, the same result as an
    // index past the end.
    const HDROP drop = storeDrop({"abcdef", ""});
    struct Case {
        const char *name;
        UINT index;
        UINT size;
        UINT result;
        std::string buffer; // what the buffer of 8 'x' holds afterwards
    };
    // With size 6, "abcdef" gives five letters and a zero at index 5, the last two 'x' stay, and
    // the result is 5, as the zero is not counted. With size 0 not even the zero is written.
    const Case cases[] = {
        {"room for all", 0, 8, 6, std::string("abcdef\0x", 8)},
        {"room for the name but not its zero", 0, 6, 5, std::string("abcde\0xx", 8)},
        {"room for the zero only", 0, 1, 0, std::string("\0xxxxxxx", 8)},
        {"no room", 0, 0, 0, "xxxxxxxx"},
        {"an empty name", 1, 8, 0, std::string("\0xxxxxxx", 8)},
        {"an index past the last name", 2, 8, 0, "xxxxxxxx"},
    };
    for (const Case &c : cases) {
        std::string buffer(8, 'x');
        EXPECT_EQ(DragQueryFileA(drop, c.index, buffer.data(), c.size), c.result) << c.name;
        EXPECT_EQ(buffer, c.buffer) << c.name;
    }
    EXPECT_EQ(DragQueryFileA(drop, DRAG_QUERY_COUNT, nullptr, 0), 2u);
    EXPECT_EQ(DragQueryFileA(drop, 0, nullptr, 0), 6u) << "without a buffer: the name's length";
    EXPECT_EQ(DragQueryFileA(drop + 1000, DRAG_QUERY_COUNT, nullptr, 0), 0u) << "an unknown handle";
    DragFinish(drop);
    // A fresh buffer, so that any byte written for the released handle would be seen.
    std::string buffer(8, 'x');
    EXPECT_EQ(DragQueryFileA(drop, 0, buffer.data(), 8), 0u) << "a released handle";
    EXPECT_EQ(buffer, "xxxxxxxx");
}
