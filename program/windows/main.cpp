// The program's entry on Windows: a Unicode program of the GUI subsystem,
// whose command line the binding reads itself; the window's logic runs it.
#include "app/run_program.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    return runProgram();
}
