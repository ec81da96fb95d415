// A single-line text field that holds a byte string: the program's texts are
// paths and map-file lines, whose bytes must come out exactly as they went in,
// whatever encoding they are in. The field shows them decoded; what a keyboard
// user types into it goes back into the bytes.
#pragma once

#include "toolkit/toolkit.h"

#include <QLineEdit>
#include <string>

class ByteField : public QLineEdit {
    Q_OBJECT
  public:
    // A field over bytes that live elsewhere (in the window's state).
    ByteField(toolkit::FieldBytes &bound, QWidget *parent);

    std::string_view bytes() const { return bound.bytes(); }
    // Shows the bytes again after they were changed behind the field's back.
    void refresh();

  private:
    toolkit::FieldBytes &bound;
};
