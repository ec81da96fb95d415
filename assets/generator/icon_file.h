// Writes a Windows icon file (.ico) that holds the same icon at several sizes.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace icon_file {

// Images of up to 256 pixels a side; the 256-pixel one is stored as PNG, as
// Windows expects, and the smaller ones as 32-bit bitmaps with their mask.
bool write(const QString &path, const std::vector<QImage> &images);

} // namespace icon_file
