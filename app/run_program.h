// The program, as every toolkit's entry point runs it once the toolkit is up.
#pragma once

// Makes the window, runs its load event (which may convert the command line's
// map file) and shows it, then runs the event loop until the program ends.
// Started where nobody can drop a file and with nothing to convert, it gives
// the usage on standard error and returns EXIT_USAGE.
int runProgram();
