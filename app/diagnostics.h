// The hidden diagnostic controls: Command6 reports the command-line text in a
// message box, a click on Text4 shows ALL, and a click on Text5 shows area
// entry 1 in Text5, Text6 and Text7. Nothing in the program runs them: the
// keyboard reaches Command6, and only a real mouse click on the two fields
// runs theirs (focus moved onto a field runs nothing).
#pragma once

#include "app/hidden_controls.h"
#include "convert/working_state.h"

#include <string>

// Wires the three handlers to the controls; `state` and `commandLine` must
// outlive the controls.
void connectDiagnostics(HiddenControls &controls, const quenby::WorkingState &state,
                        const std::string &commandLine);
