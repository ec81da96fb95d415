#include "app/form_intake_host.h"

#include "app/form1.h"

platform::HWND FormIntakeHost::dropWindow()
{
    return form.window().handle();
}

platform::MSG &FormIntakeHost::dropMsg()
{
    return form.dropMsg;
}

platform::HDROP &FormIntakeHost::dropHandle()
{
    return form.dropHandle;
}

void FormIntakeHost::appendDroppedName(const std::string &name)
{
    form.controls.List1->append(name);
}

void FormIntakeHost::setInputPath(const std::string &name)
{
    form.chain.inputPath = name;
    form.controls.Text1->refresh();
}

void FormIntakeHost::takeFocus()
{
    // The window becomes the active one; inside it the focus stays on the
    // control that last had it, so the keyboard goes on where it was.
    form.window().activate();
}

void FormIntakeHost::progressStart()
{
    form.progressStart();
}

void FormIntakeHost::readStep()
{
    form.command3Click();
}
