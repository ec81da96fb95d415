#include "app/form1.h"

#include "app/diagnostics.h"
#include "app/form_intake_host.h"
#include "convert/area_splitter.h"
#include "convert/map_reader.h"
#include "convert/messages.h"
#include "convert/page_builder.h"
#include "convert/page_file.h"
#include "intake/out_drop_file.h"

#include "assets/artwork.h"

#include <QCloseEvent>
#include <QIcon>

namespace {

constexpr int kClientWidth = 162;
constexpr int kClientHeight = 191;
constexpr QPoint kInitialPosition{277, 203};
constexpr QPoint kPanelPosition{0, 18};
constexpr int kTimer2IntervalMs = 50;
constexpr int kTimer1IntervalMs = 1;

intake::KeepGoing &intakeKeepGoing()
{
    static intake::KeepGoing keepGoing;
    return keepGoing;
}

} // namespace

Form1::Form1(std::string commandLine, QWidget *parent)
    : QWidget(parent), Picture4(new TitleStrip(this)), Picture1(new Panel(this)),
      animation(*Picture1, Count1, sw,
                [this] {
                    platform::sndPlaySoundA("2.wav", platform::SND_SYNC);
                    exitAction();
                }),
      commandLineText(std::move(commandLine))
{
    setWindowTitle(QStringLiteral("Quenby V2"));
    controls = createHiddenControls(this, &inputPath, state.stagingSlots);
    setUpChrome();
    toolkit::onSignal(controls.Command2, &QPushButton::clicked, this, [this] { exitAction(); });
    toolkit::onSignal(controls.Command3, &QPushButton::clicked, this, [this] { command3Click(); });
    toolkit::onSignal(controls.Command4, &QPushButton::clicked, this, [this] { command4Click(); });
    toolkit::onSignal(controls.Command5, &QPushButton::clicked, this, [this] { command5Click(); });
    toolkit::onSignal(controls.Command1, &QPushButton::clicked, this, [this] { command1Click(); });
    connectDiagnostics(controls, state, commandLineText);

    Timer1 = new QTimer(this);
    Timer1->setInterval(kTimer1IntervalMs);
    // A tick while the load event is still running (inside its message box)
    // must not start the intake, or the exit after that message would never come.
    toolkit::onSignal(Timer1, &QTimer::timeout, this, [this] {
        if (loaded)
            command1Click();
    });
    Timer1->start();
}

void Form1::setUpChrome()
{
    // Without a frame the window has no caption bar and no maximize box. A
    // tool window would stay off the task bar by itself, but under a window
    // manager Qt then loses track of where it is once its id is taken before
    // it is shown, and every drag jumps; so it is an ordinary window kept off
    // the task bar by its state.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    platform::hideTaskBarButton(this);
    setWindowIcon(QIcon(QString::fromLatin1(assets::kIcon)));
    move(kInitialPosition);
    // The storage controls under the panel must never get the pointer.
    Picture4->raise();
    Picture1->raise();
    toolkit::onSignal(Picture4->Image1, &HotArea::clicked, this,
                      [] { toolkit::endProgram(toolkit::EXIT_OK); });
    toolkit::onSignal(Picture4->Image2, &HotArea::clicked, this, [this] { showMinimized(); });
    toolkit::onSignal(Picture1->Label1, &HotArea::clicked, this, [this] { exitAction(); });

    Timer2 = new QTimer(this);
    Timer2->setInterval(kTimer2IntervalMs);
    Timer2->setTimerType(Qt::PreciseTimer);
    toolkit::onSignal(Timer2, &QTimer::timeout, this, [this] { animation.tick(); });
}

void Form1::applySizingRule()
{
    Picture1->setGeometry(QRect(kPanelPosition, QSize(Panel::kWidth, Panel::kHeight)));
    // Qt sizes a window by its client area, so whatever frame allowance the
    // window has (none, borderless) stays out of the sum; fixed, it cannot be resized.
    setFixedSize(kClientWidth, kClientHeight);
}

void Form1::ani(std::int16_t X)
{
    animation.ani(X);
}

void Form1::progressStart()
{
    // A running timer is left alone: restarting it would shift its ticks.
    if (!Timer2->isActive())
        Timer2->start();
    platform::sndPlaySoundA("1.wav", platform::SND_ASYNC);
}

void Form1::formLoad()
{
    applySizingRule();
    ani(0);
    sw = 0;
    controls.Command1->setFocus();
    if (!commandLineText.empty()) {
        controls.Text1->setBytes(commandLineText);
        progressStart();
        command3Click();
    }
    loaded = true;
}

void Form1::command1Click()
{
    // A later tick or press arrives inside the running loop's yield.
    if (intakeStarted)
        return;
    intakeStarted = true;
    // Timer1 has done its one job. Left running while a keyboard press started
    // the loop, its ticks would wake the waiting loop a thousand times a second.
    Timer1->stop();
    FormIntakeHost host(*this);
    const intake::KeepGoing keepGoing = intakeKeepGoing();
    intake::runIntakeLoop(host, keepGoing);
}

void Form1::outDropFile()
{
    FormIntakeHost host(*this);
    intake::outDropFile(host);
}

void Form1::setIntakeKeepGoing(intake::KeepGoing keepGoing)
{
    intakeKeepGoing() = std::move(keepGoing);
}

void Form1::command3Click()
{
    quenby::readMapFile(controls.Text1->bytes(), state);
    for (ByteField *slot : controls.Text2)
        slot->refresh();
    command4Click();
}

void Form1::command4Click()
{
    quenby::splitAreas(state, controls.Text1->bytes());
    command5Click();
}

void Form1::command5Click()
{
    // The preview goes into List3 before the header is tested, so a refused
    // file still leaves its preview behind.
    for (int k = 0; k <= state.ALL; ++k)
        appendEntry(controls.List3, quenby::areaLine(state, k));
    const std::string &mapPath = controls.Text1->bytes();
    if (!quenby::hasMapHeader(state)) {
        platform::MsgBox(QString::fromUtf8(quenby::msg::HEADER_REFUSAL));
        exitAction(toolkit::EXIT_FAILED);
    }
    quenby::writePageFile(quenby::pagePathFor(mapPath), quenby::buildPage(state, mapPath), mapPath);
    sw = 1;
}

void Form1::exitAction(int status)
{
    exitStatus = status;
    close();
    toolkit::endProgram(exitStatus);
}

void Form1::closeEvent(QCloseEvent *event)
{
    event->accept();
    toolkit::endProgram(exitStatus);
}
