// The one main of the Qt test programs: GoogleTest inside a QApplication, on
// the offscreen platform unless one is named, with a session runtime folder of
// its own. A program that sets more up once the application exists says so
// with a static InsideTheApplication in one of its files.
#pragma once

class InsideTheApplication {
  public:
    // `step` runs once the application exists, before the first test.
    explicit InsideTheApplication(void (*step)());
};
