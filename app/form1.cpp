#include "app/form1.h"

#include "app/diagnostics.h"
#include "app/form_intake_host.h"
#include "intake/out_drop_file.h"

namespace {

constexpr int kInitialX = 277;
constexpr int kInitialY = 203;
constexpr int kTimer2IntervalMs = 50;
constexpr int kTimer1IntervalMs = 1;

intake::KeepGoing &intakeKeepGoing()
{
    static intake::KeepGoing keepGoing;
    return keepGoing;
}

std::unique_ptr<toolkit::Window> createForm()
{
    return toolkit::createWindow(WINDOW_TITLE, toolkit::Artwork::Icon, kInitialX, kInitialY);
}

} // namespace

Form1::Form1(std::string commandLine)
    : form(createForm()), chrome(createChrome(*form)),
      animation(*chrome.Picture1, form->loadPicture(toolkit::Artwork::FrameStrip), Count1, chain.sw,
                [this] {
                    // Ticks go on under a failure's box; the program ends once
                    // it is closed, with the failure's status.
                    if (toolkit::reportingFailure())
                        return;
                    platform::sndPlaySoundA("2.wav", SND_SYNC);
                    exitAction();
                }),
      commandLineText(std::move(commandLine))
{
    controls.create(*form, chain);
    wireChrome(*form, chrome, [this] { exitAction(); });
    form->onUnload([] { toolkit::endProgram(toolkit::EXIT_OK); });
    controls.Command2->onClick([this] { exitAction(); });
    controls.Command3->onClick([this] { command3Click(); });
    controls.Command4->onClick([this] { command4Click(); });
    controls.Command5->onClick([this] { command5Click(); });
    controls.Command1->onClick([this] { command1Click(); });
    connectDiagnostics(controls, chain.state, commandLineText);

    Timer2 = &form->addTimer(kTimer2IntervalMs, [this] { animation.tick(); });
    // A tick while the load event is still running (inside its message box)
    // must not start the intake, or the exit after that message would never come.
    Timer1 = &form->addTimer(kTimer1IntervalMs, [this] {
        if (loaded)
            command1Click();
    });
    Timer1->setEnabled(true);
}

void Form1::progressStart()
{
    // A running timer is left alone: restarting it would shift its ticks.
    Timer2->setEnabled(true);
    platform::sndPlaySoundA("1.wav", SND_ASYNC);
}

void Form1::formLoad()
{
    applySizingRule(*form, chrome);
    ani(0);
    chain.sw = 0;
    controls.Command1->setFocus();
    if (!commandLineText.empty()) {
        chain.inputPath = commandLineText;
        controls.Text1->refresh();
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
    Timer1->setEnabled(false);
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

void Form1::stateRead()
{
    for (toolkit::TextField *slot : controls.Text2)
        slot->refresh();
}

bool Form1::showsPreview() const
{
    return controls.List3->keepsEntries();
}

void Form1::previewLine(std::string line)
{
    controls.List3->append(std::move(line));
}

void Form1::exitAction()
{
    form->unload();
    toolkit::endProgram(toolkit::EXIT_OK);
}
