// The window's hidden working storage and buttons: real, focusable controls
// that lie outside the visible client area or beneath the panel, so that the
// pointer never reaches them but the keyboard does. One table gives their
// names, captions, places, tab order and what assistive technology is told
// about them to every toolkit.
#pragma once

#include "convert/conversion_chain.h"
#include "toolkit/toolkit.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// One row of the table, in tab order.
struct HiddenControlRow {
    enum class Kind { Button, TextField, List, PictureBox };
    Kind kind;
    std::string name;
    std::string caption; // a button's caption or a field's initial text
    toolkit::Rect where;
    // In Japanese, as every other text of the window: what the control holds
    // or does, in the words of a person who has never seen the program's source.
    toolkit::Spoken spoken;
};

// The rows in keyboard focus order: Tab follows the order of creation.
const std::vector<HiddenControlRow> &hiddenControlTable();

// The controls, made on a window, with the bytes of the fields that are not
// the chain's. It must stay where it is made: the fields show its members.
struct HiddenControls {
    HiddenControls() = default;
    HiddenControls(const HiddenControls &) = delete;
    HiddenControls &operator=(const HiddenControls &) = delete;

    // Makes every control of the table on `window`, in its order. Text1 shows
    // the chain's input path, Text2(k) its staging slot k.
    void create(toolkit::Window &window, quenby::ConversionChain &chain);

    toolkit::Button *Command1 = nullptr;                                  // starts the drop intake
    toolkit::Button *Command2 = nullptr;                                  // the exit action
    toolkit::Button *Command3 = nullptr;                                  // the read step
    toolkit::Button *Command4 = nullptr;                                  // the split step
    toolkit::Button *Command5 = nullptr;                                  // the write step
    toolkit::Button *Command6 = nullptr;                                  // reports the command-line text
    toolkit::TextField *Text1 = nullptr;                                  // the input path
    std::array<toolkit::TextField *, quenby::STAGING_SLOT_COUNT> Text2{}; // the staging slots
    std::array<toolkit::TextField *, 5> Text3{};
    toolkit::TextField *Text4 = nullptr;
    toolkit::TextField *Text5 = nullptr;
    toolkit::TextField *Text6 = nullptr;
    toolkit::TextField *Text7 = nullptr;
    toolkit::ListBox *List1 = nullptr; // every dropped name
    toolkit::ListBox *List2 = nullptr;
    toolkit::ListBox *List3 = nullptr; // one preview line per written area
    toolkit::PictureBox *Picture3 = nullptr;

    // What the fields other than Text1 and Text2 hold.
    std::array<std::string, 5> text3;
    std::string text4, text5, text6, text7;

  private:
    // The bytes behind each field, by the field's name.
    std::vector<std::unique_ptr<toolkit::FieldBytes>> fieldBytes;
};
