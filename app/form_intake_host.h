// Lets the drop intake serve the window: the window's handle, its drop record
// and handle, List1 and Text1 for the names, and its own progress start and
// read step for the conversion.
#pragma once

#include "intake/intake_host.h"

class Form1;

class FormIntakeHost : public intake::IntakeHost {
  public:
    explicit FormIntakeHost(Form1 &form) : form(form) {}

    platform::HWND dropWindow() override;
    platform::MSG &dropMsg() override;
    platform::HDROP &dropHandle() override;
    void appendDroppedName(const std::string &name) override;
    void setInputPath(const std::string &name) override;
    void takeFocus() override;
    void progressStart() override;
    void readStep() override;

  private:
    Form1 &form;
};
