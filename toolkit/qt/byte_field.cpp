#include "toolkit/qt/byte_field.h"

#include <algorithm>

ByteField::ByteField(std::string &bound, QWidget *parent) : QLineEdit(parent), bound(bound)
{
    connect(this, &QLineEdit::textEdited, this, [this](const QString &text) {
        const QByteArray typed = text.toLocal8Bit();
        this->bound.assign(typed.constData(), static_cast<std::size_t>(typed.size()));
    });
    refresh();
}

void ByteField::refresh()
{
    // The field cuts its text at maxLength anyway; a line of many megabytes
    // need not be decoded whole just to be cut.
    const auto shown = std::min(bound.size(), static_cast<std::size_t>(maxLength()));
    setText(QString::fromLocal8Bit(bound.data(), static_cast<qsizetype>(shown)));
}
