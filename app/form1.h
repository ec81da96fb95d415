// The program's one window, written once against the toolkit seam
// (toolkit/toolkit.h, which also gives the layers and the bindings).
//
// Form1 owns the conversion chain (the working state and the input path), the
// switches, the drop record and the hidden controls, and runs start-up, the
// chain and the exit. Data flows one way: start-up or a drop puts a path into
// Text1, the read step fills the map lines and the staging slots, the split
// step the area tables, and the write step turns them into the page and sets sw.
#pragma once

#include "app/chrome.h"
#include "app/crank_animation.h"
#include "app/hidden_controls.h"
#include "convert/conversion_chain.h"
#include "intake/intake_loop.h"
#include "platform/platform.h"
#include "toolkit/failure_boundary.h"
#include "toolkit/toolkit.h"

#include <cstdint>
#include <memory>
#include <string>

class Form1 : private quenby::ChainHost {
  public:
    explicit Form1(std::string commandLine);

    // The load event: runs once, before the window is first shown.
    void formLoad();

    // The conversion chain; each step runs the next one as its last action.
    void command3Click() { chain.readStep(); }
    void command4Click() { chain.splitStep(); }
    void command5Click() { chain.writeStep(); }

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
    [[noreturn]] void exitAction();

    const std::string &commandLine() const { return commandLineText; }
    toolkit::Window &window() { return *form; }

    // Paints animation frame X (0 to 4) on the panel.
    void ani(std::int16_t X) { animation.ani(X); }
    // Enables Timer2 (or leaves it running, with its count), then starts the
    // start sound; run immediately before every conversion.
    void progressStart();

    std::int16_t Count1 = 0;
    quenby::ConversionChain chain{*this};
    // The chain's switch: 1 once a page has been written.
    const std::int16_t &sw = chain.sw;
    platform::MSG dropMsg;
    platform::HDROP dropHandle = 0;

  private:
    std::unique_ptr<toolkit::Window> form;

  public:
    HiddenControls controls;
    Chrome chrome;
    toolkit::Timer *Timer1 = nullptr;
    toolkit::Timer *Timer2 = nullptr;
    CrankAnimation animation;

  private:
    void stateRead() override;
    bool showsPreview() const override;
    void previewLine(std::string line) override;

    std::string commandLineText;
    bool loaded = false;
    bool intakeStarted = false;
};
