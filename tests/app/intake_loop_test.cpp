// The intake loop and the taking of names out of a drop, on a host of the
// test's own that logs what the intake asks of the window.
#include "convert/failure.h"
#include "convert/messages.h"
#include "intake/intake_loop.h"
#include "intake/out_drop_file.h"
#include "platform/linux/drop_queue.h"
#include "platform/linux/qt_windows.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;
using Log = std::vector<std::string>;

namespace {

// Each step the intake asks for becomes one entry in `log`, in call order, so a test can compare
// the whole sequence at once. The three accessors log nothing.
class LoggingHost : public intake::IntakeHost {
  public:
    HWND dropWindow() override { return hwndOf(&window); }
    MSG &dropMsg() override { return record; }
    HDROP &dropHandle() override { return handle; }

    void appendDroppedName(const std::string &name) override
    {
        // Every name is posted after the drop was released.
        const bool released = DragQueryFileA(handle, DRAG_QUERY_COUNT, nullptr, 0) == 0;
        // A released handle reports a count of 0, so a name posted too early carries the suffix
        // and breaks the exact comparison of the log.
        log.push_back("List1 += " + name + (released ? "" : " (drop not released)"));
    }
    void setInputPath(const std::string &name) override
    {
        // Kept as well as logged, because readStep reports the path that stands at that moment:
        // the last name set, or the initial "Text1" if no name came.
        inputPath = name;
        log.push_back("Text1 = " + name);
    }
    void takeFocus() override { log.push_back("focus"); }
    void progressStart() override
    {
        // The message record has to be cleared before the progress starts; a message that is still
        // non-zero gives a different log entry.
        log.push_back(record.message == 0 ? "progress" : "progress (record still reads as a drop)");
    }
    void readStep() override
    {
        log.push_back("read " + inputPath);
        // Counted before duringRead runs, so the callback sees 1 during the first read.
        ++reads;
        if (duringRead)
            duringRead();
    }

    // Posts a drop of `names` for the window, as the drop target does.
    HDROP post(std::vector<std::string> names)
    {
        // The names go into the store first; the message carries only the handle to them.
        const HDROP drop = storeDrop(std::move(names));
        postMessage({dropWindow(), WM_DROPFILES, drop, 0, 0, 0, 0});
        return drop;
    }

    QWidget window;
    MSG record;
    HDROP handle = 0;
    std::string inputPath = "Text1";
    Log log;
    int reads = 0;
    // Called from inside readStep, which lets a test post a drop while a conversion is under way.
    std::function<void()> duringRead;
};

// Runs the loop until `done` holds, then two turns more, so that a drop
// handled twice would show. A watchdog bounds the wait; its tick also wakes
// the yield, so a loop that missed a drop still returns.
bool runLoopUntil(LoggingHost &host, const std::function<bool()> &done)
{
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] { timedOut = true; });
    watchdog.start(10000);
    int turnsAfterDone = 0;
    // The loop asks this predicate whether to go on. A timeout ends it too, so a drop that never
    // arrives gives a failed assertion and not a hang.
    intake::runIntakeLoop(host, [&] {
        if (timedOut)
            return false;
        if (!done())
            return true;
        QTimer::singleShot(0, [] {}); // something for the next yield to handle
        // The post-increment lets the values 0 and 1 through and stops at 2, which makes the two
        // extra turns.
        return turnsAfterDone++ < 2;
    });
    return !timedOut;
}

void clearQueue()
{
    // Pending Qt events run first, since a timer left over from a test may still post a drop.
    QCoreApplication::processEvents();
    MSG msg;
    // No window and a zero message range filter nothing out, so messages for foreign windows go as
    // well.
    while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE))
        DragFinish(dropHandleOf(msg));
}

// The queue outlives a single test, so it is emptied on both sides of each one; a leftover drop
// would otherwise show up in the next test's log.
class IntakeLoopTest : public testing::Test {
  protected:
    void SetUp() override { clearQueue(); }
    void TearDown() override { clearQueue(); }
    LoggingHost host;
};

} // namespace

TEST_F(IntakeLoopTest, AHandledDropRunsItsStepsInOrderOnce)
{
    HDROP posted = 0;
    // The zero timer fires only when events are processed, so the drop arrives while the loop is
    // already running.
    QTimer::singleShot(0, [&] { posted = host.post({"/maps/a.map", "/maps/b.map"}); });
    ASSERT_TRUE(runLoopUntil(host, [&] { return host.reads >= 1; }));
    EXPECT_TRUE(host.window.acceptDrops()) << "the loop makes the window a drop target first";
    EXPECT_EQ(host.handle, posted);
    // Each name passes through List1 and then Text1, so the last name is the one read. Handling
    // the drop again in the extra turns would lengthen this log.
    EXPECT_EQ(host.log, (Log{"List1 += /maps/a.map", "Text1 = /maps/a.map", "List1 += /maps/b.map",
                             "Text1 = /maps/b.map", "focus", "progress", "read /maps/b.map"}));
}

TEST_F(IntakeLoopTest, ADropOfNoFilesStillConvertsThePathAlreadyThere)
{
    QTimer::singleShot(0, [&] { host.post({}); });
    // With no names to post, inputPath keeps its initial "Text1", yet the focus, progress and read
    // steps still run.
    ASSERT_TRUE(runLoopUntil(host, [&] { return host.reads >= 1; }));
    EXPECT_EQ(host.log, (Log{"focus", "progress", "read Text1"}));
}

TEST_F(IntakeLoopTest, ADropPostedOutsideTheEventLoopWakesTheWaitingYield)
{
    // Nothing else is pending, so only the post itself can end the first wait.
    host.post({"/maps/a.map"});
    // If the post did not wake the yield, only the watchdog's tick after 10 seconds would, and
    // runLoopUntil would then return false.
    ASSERT_TRUE(runLoopUntil(host, [&] { return host.reads >= 1; }))
        << "the yield went on waiting although a drop was queued";
    EXPECT_EQ(host.log.back(), "read /maps/a.map");
}

TEST_F(IntakeLoopTest, ADropDuringAConversionWaitsForTheNextTurn)
{
    host.duringRead = [&] {
        // Only the first read posts; without the condition each conversion would queue another
        // drop.
        if (host.reads == 1)
            host.post({"/maps/second.map"});
    };
    QTimer::singleShot(0, [&] { host.post({"/maps/first.map"}); });
    ASSERT_TRUE(runLoopUntil(host, [&] { return host.reads >= 2; }));
    EXPECT_EQ(host.log, (Log{"List1 += /maps/first.map", "Text1 = /maps/first.map", "focus", "progress",
                             "read /maps/first.map", "List1 += /maps/second.map", "Text1 = /maps/second.map",
                             "focus", "progress", "read /maps/second.map"}));
}

TEST_F(IntakeLoopTest, NotificationsForOtherWindowsOrOfOtherKindsStayQueued)
{
    // One above the host's own handle is enough to name a different window.
    const HWND other = host.dropWindow() + 1;
    // Both foreign messages are queued ahead of the host's own drop, so the loop has to select by
    // window and kind and cannot just take the front of the queue.
    postMessage({other, WM_DROPFILES, storeDrop({"/maps/other.map"}), 0, 0, 0, 0});
    postMessage({host.dropWindow(), WM_DROPFILES + 1, storeDrop({"/maps/kind.map"}), 0, 0, 0, 0});
    host.post({"/maps/mine.map"});
    ASSERT_TRUE(runLoopUntil(host, [&] { return host.reads >= 1; }));
    EXPECT_EQ(host.log.back(), "read /maps/mine.map");
    MSG msg;
    // Window and message range are both exact here, so each of the two peeks can find only the
    // message that was meant to stay.
    EXPECT_TRUE(PeekMessageA(&msg, other, WM_DROPFILES, WM_DROPFILES, PM_REMOVE));
    EXPECT_TRUE(PeekMessageA(&msg, host.dropWindow(), WM_DROPFILES + 1, WM_DROPFILES + 1, PM_REMOVE));
}

TEST(OutDropFile, PostsEveryNameAndLeavesTheLastAsTheInputPath)
{
    // One byte of the buffer goes to the terminating NUL, so the longest name that fits has 2047
    // bytes.
    const std::string longest(intake::NAME_BUFFER_SIZE - 1, 'n');
    std::vector<std::string> eleven;
    // Eleven names, 0.map to 10.map, are the most a drop may hold.
    for (int i = 0; i < intake::DROP_NAME_COUNT; ++i)
        eleven.push_back("/maps/" + std::to_string(i) + ".map");
    struct Case {
        const char *name;
        std::vector<std::string> dropped;
        std::vector<std::string> posted;
    };
    const Case cases[] = {
        {"one file", {"/maps/a.map"}, {"/maps/a.map"}},
        {"two files", {"/maps/a.map", "/maps/b.map"}, {"/maps/a.map", "/maps/b.map"}},
        {"eleven files", eleven, eleven},
        {"bytes unchanged",
         {"/地図/a b.map", "/\x83\x7d\x83\x62.map"},
         {"/地図/a b.map", "/\x83\x7d\x83\x62.map"}},
        {"posting stops at an empty name", {"/maps/a.map", "", "/maps/c.map"}, {"/maps/a.map"}},
        {"a name that fills the buffer", {longest}, {longest}},
    };
    for (const Case &c : cases) {
        LoggingHost host;
        // The handle is set directly, so outDropFile runs without the queue or the loop. It
        // releases the drop itself, which the missing "(drop not released)" suffix confirms.
        host.handle = storeDrop(c.dropped);
        intake::outDropFile(host);
        Log expected;
        for (const std::string &name : c.posted)
            expected.insert(expected.end(), {"List1 += " + name, "Text1 = " + name});
        EXPECT_EQ(host.log, expected) << c.name;
    }
}

TEST(OutDropFile, ANameThatDoesNotComeWholeFailsBeforeAnythingIsPosted)
{
    using namespace std::string_literals;
    using quenby::Failure;
    using quenby::FailureFacts;
    using quenby::FailureKind;
    // Cut to the buffer, the long name would be that of the file beside it.
    std::string folder = "/maps/";
    // The folder starts at 6 bytes and "photo.map" has 9. Adding 2 at a time from 15 lands exactly
    // on 2047, so a cut there would leave a complete, plausible file name.
    while (folder.size() + std::string("photo.map").size() < intake::NAME_BUFFER_SIZE - 1)
        folder += "d/";
    const std::string cutToAnother = folder + "photo.map.v2.map";
    const std::string longest(intake::NAME_BUFFER_SIZE - 1, 'n');
    struct Case {
        const char *name;
        std::vector<std::string> dropped;
        FailureKind kind;
        FailureFacts facts;
    };
    // The count is the size of the whole name, not of a cut one: 2048 for the name one byte too
    // long, 2054 for cutToAnother.
    const auto tooLong = [](const std::string &name) {
        return FailureFacts{.path = name, .count = static_cast<long long>(name.size()), .limit = 2047};
    };
    const Case cases[] = {
        {"one byte too long", {longest + "x"}, FailureKind::droppedNameTooLong, tooLong(longest + "x")},
        {"a cut that lands on another file's name",
         {"/maps/a.map", cutToAnother},
         FailureKind::droppedNameTooLong,
         tooLong(cutToAnother)},
        {"a NUL in the name",
         {"/maps/a.map\0zzz"s},
         FailureKind::droppedNameHoldsNul,
         {.path = "/maps/a.map\0zzz"s}},
        {"a NUL at the end",
         {"/maps/b.map"s, "/maps/a.map\0"s},
         FailureKind::droppedNameHoldsNul,
         {.path = "/maps/a.map\0"s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LoggingHost host;
        host.handle = storeDrop(c.dropped);
        try {
            intake::outDropFile(host);
            // Reached only when nothing was thrown. ADD_FAILURE does not leave the test, so the
            // drop is still finished and the remaining cases run.
            ADD_FAILURE() << "the name was taken";
        } catch (const quenby::Failure &failure) {
            EXPECT_EQ(failure.kind(), c.kind);
            EXPECT_EQ(failure.facts(), c.facts);
        }
        // Two of the cases put a good name first, so an empty log shows that the names are checked
        // before the first one is posted.
        EXPECT_TRUE(host.log.empty());
        DragFinish(host.handle);
    }
    // The message says why, and names the file by its beginning and its end.
    const std::string shown =
        quenby::msg::failureText(Failure(FailureKind::droppedNameTooLong, tooLong(cutToAnother)));
    EXPECT_NE(shown.find("photo.map.v2.map」"), std::string::npos) << shown;
    EXPECT_NE(shown.find("2047 バイト"), std::string::npos) << shown;
    // The NUL is shown as a backslash and a zero, and the text behind it stays visible.
    EXPECT_NE(quenby::msg::failureText(Failure(FailureKind::droppedNameHoldsNul, {.path = "a.map\0zzz"s}))
                  .find("「a.map\\0zzz」"),
              std::string::npos);
}

TEST(OutDropFile, TwelveFilesFailBeforeTheDropIsReleasedOrAnythingPosted)
{
    std::vector<std::string> twelve;
    // The `<=` makes one name more than the limit: 0.map to 11.map, twelve in all.
    for (int i = 0; i <= intake::DROP_NAME_COUNT; ++i)
        twelve.push_back("/maps/" + std::to_string(i) + ".map");
    LoggingHost host;
    host.handle = storeDrop(twelve);
    try {
        intake::outDropFile(host);
        FAIL() << "twelve files were taken";
    } catch (const quenby::Failure &failure) {
        EXPECT_EQ(failure.kind(), quenby::FailureKind::tooManyDroppedFiles);
        EXPECT_EQ(failure.facts(), (quenby::FailureFacts{.count = 12, .limit = 11}));
    }
    EXPECT_TRUE(host.log.empty());
    // A released handle would answer 0. Since the failure leaves the drop held, the test has to
    // finish it.
    EXPECT_EQ(DragQueryFileA(host.handle, DRAG_QUERY_COUNT, nullptr, 0), 12u) << "the drop was released";
    DragFinish(host.handle);
}
