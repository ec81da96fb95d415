// The program's one window. It owns the working state (the conversion's
// tables, the switches, the drop record) and the hidden controls, and runs
// start-up, the conversion chain (read, split, write) and the exit.
//
// Data flows one way: start-up or a drop puts a path into Text1, the read step
// fills the map lines and the staging slots, the split step the area tables,
// and the write step turns them into the page and sets sw. Each step runs the
// next as its last action.
#pragma once

#include "app/crank_animation.h"
#include "app/hidden_controls.h"
#include "app/panel.h"
#include "app/title_strip.h"
#include "app/toolkit.h"
#include "convert/working_state.h"
#include "intake/intake_loop.h"
#include "platform/platform.h"

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <string>

class Form1 : public QWidget {
    Q_OBJECT
  public:
    explicit Form1(std::string commandLine, QWidget *parent = nullptr);

    // The load event: runs once, before the window is first shown.
    void formLoad();

    // The conversion chain; each step runs the next one as its last action.
    void command3Click();
    void command4Click();
    void command5Click();

    // The drop intake loop: started once, by the first Timer1 tick after the
    // load event or by a press of Command1, and from then on it holds the
    // thread; every other handler runs inside its yield.
    void command1Click();
    // Takes the names of the drop in dropHandle into List1 and the last one
    // into Text1, and releases the drop.
    void outDropFile();
    // Tests only: intake loops started from now on return once `keepGoing`
    // gives false. The program sets none, so its loop never returns.
    static void setIntakeKeepGoing(intake::KeepGoing keepGoing);

    // Unloads the window; its unload handler ends the program.
    [[noreturn]] void exitAction(int status = toolkit::EXIT_OK);

    const std::string &commandLine() const { return commandLineText; }

    // Paints animation frame X (0 to 4) on the panel.
    void ani(std::int16_t X);
    // Enables Timer2 (or leaves it running, with its count), then starts the
    // start sound; run immediately before every conversion.
    void progressStart();

    std::int16_t Count1 = 0;
    std::int16_t sw = 0;
    quenby::WorkingState state;
    platform::MSG dropMsg;
    platform::HDROP dropHandle = 0;
    HiddenControls controls;
    TitleStrip *Picture4 = nullptr;
    Panel *Picture1 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    CrankAnimation animation;

  protected:
    // The unload handler: the program ends, whoever asked the window to close.
    void closeEvent(QCloseEvent *event) override;

  private:
    void setUpChrome();
    void applySizingRule();

    std::string commandLineText;
    std::string inputPath = "Text1";
    int exitStatus = toolkit::EXIT_OK;
    bool loaded = false;
    bool intakeStarted = false;
};
