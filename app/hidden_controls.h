// The window's hidden working storage and buttons. They are real, focusable
// controls that lie outside the visible client area or beneath the panel, so
// the pointer never reaches them but the keyboard does.
#pragma once

#include "app/byte_field.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <string>

struct HiddenControls {
    QPushButton *Command1 = nullptr;     // starts the drop intake
    QPushButton *Command2 = nullptr;     // the exit action
    QPushButton *Command3 = nullptr;     // the read step
    QPushButton *Command4 = nullptr;     // the split step
    QPushButton *Command5 = nullptr;     // the write step
    QPushButton *Command6 = nullptr;     // reports the command-line text
    ByteField *Text1 = nullptr;          // the input path
    std::array<ByteField *, 13> Text2{}; // the staging stagingSlots
    std::array<QLineEdit *, 5> Text3{};
    ByteField *Text4 = nullptr;
    ByteField *Text5 = nullptr;
    ByteField *Text6 = nullptr;
    ByteField *Text7 = nullptr;
    QListWidget *List1 = nullptr; // every dropped name
    QListWidget *List2 = nullptr;
    QListWidget *List3 = nullptr; // one preview line per written area
    QWidget *Picture3 = nullptr;
};

// Creates the controls on `form` in keyboard focus order: Tab follows the
// order of creation. Text1 shows `inputPath`, Text2(k) shows `stagingSlots[k]`.
HiddenControls createHiddenControls(QWidget *form, std::string *inputPath,
                                    std::array<std::string, 13> &stagingSlots);

// Appends an entry that shows `bytes` decoded and keeps them exactly (Qt::UserRole).
void appendEntry(QListWidget *list, const std::string &bytes);
