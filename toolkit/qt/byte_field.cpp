#include "toolkit/qt/byte_field.h"

#include <algorithm>

ByteField::ByteField(toolkit::FieldBytes &bound, QWidget *parent) : QLineEdit(parent), bound(bound)
{
    connect(this, &QLineEdit::textEdited, this, [this](const QString &text) {
        const QByteArray typed = text.toLocal8Bit();
        this->bound.typed(std::string(typed.constData(), static_cast<std::size_t>(typed.size())));
    });
    refresh();
}

void ByteField::refresh()
{
    // The field cuts its text at maxLength anyway; a line of many megabytes
    // need not be decoded whole just to be cut.
    const std::string_view bytes = bound.bytes();
    const auto shown = std::min(bytes.size(), static_cast<std::size_t>(maxLength()));
    setText(QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(shown)));
}
