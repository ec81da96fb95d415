/*
 * Wires three click handlers that read through captured references, so each click reports the
 * values of that moment, not those at the time of wiring.
 */
#include "app/diagnostics.h"

#include "convert/messages.h"

void connectDiagnostics(HiddenControls &controls, const quenby::WorkingState &state,
                        const std::string &commandLine)
{
    controls.Command6->onClick([&commandLine] {
        toolkit::messageBox(commandLine.empty() ? std::string(quenby::msg::NO_COMMAND_LINE)
                                                : quenby::msg::commandLineIs(commandLine));
    });
    controls.Text4->onClick([&controls, &state] {
        controls.text4 = std::to_string(state.ALL);
        controls.Text4->refresh();
    });
    // A click on Text5 fills Text6 and Text7 too; those two get no handler of their own here.
    controls.Text5->onClick([&controls, &state] {
        controls.text5 = state.areaHref[1];
        controls.text6 = state.areaFrom[1];
        controls.text7 = state.areaTo[1];
        controls.Text5->refresh();
        controls.Text6->refresh();
        controls.Text7->refresh();
    });
}
