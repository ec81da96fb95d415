// Writes the title strip, the frame strip, the icon (with its theme sizes in
// icons/) and the two sounds into a folder, and the Windows program's forms of
// the pictures: the strips as bitmaps of the very same pixels and the icon's
// theme sizes as one .ico.
#include "frames.h"
#include "icon.h"
#include "icon_file.h"
#include "palette.h"
#include "sounds.h"
#include "title_strip.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

namespace {

bool fail(const QString &path)
{
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// The picture as PNG and, where a bitmap is named, as that bitmap too.
bool save(const QImage &image, int maxColours, const QString &path, const QString &bitmapPath = {})
{
    const QImage indexed = toIndexed(image, maxColours);
    if (!indexed.save(path, "PNG", 100))
        return fail(path);
    if (!bitmapPath.isEmpty() && !indexed.save(bitmapPath, "BMP"))
        return fail(bitmapPath);
    return true;
}

bool saveSound(const std::vector<float> &samples, const QString &path)
{
    if (sounds::writeWav(path, samples))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// The desktop theme's icons: icons/quenby-<size>.png and icons/quenby.svg.
bool saveThemeIcons(const QDir &out)
{
    if (!out.mkpath("icons")) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(out.filePath("icons")));
        return false;
    }
    for (const int size : icon::kThemeSizes) {
        const QString path = out.filePath(QString("icons/quenby-%1.png").arg(size));
        if (!icon::paintAt(size).save(path, "PNG", 100)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    const QString scalable = out.filePath("icons/quenby.svg");
    if (icon::writeScalable(scalable))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(scalable));
    return false;
}

// The Windows program's icon: the theme's drawing at the sizes the shell asks for.
bool saveIconFile(const QString &path)
{
    std::vector<QImage> sizes;
    for (const int size : {16, 32, 48, 256})
        sizes.push_back(icon::paintAt(size));
    return icon_file::write(path, sizes) || fail(path);
}

} // namespace

int main(int argc, char **argv)
{
    // Nothing is shown; the offscreen platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets OUTPUT-FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const bool ok = save(title_strip::paint(), 25, out.filePath("title.png"), out.filePath("title.bmp")) &&
                    save(frameStrip(), 256, out.filePath("frames.png"), out.filePath("frames.bmp")) &&
                    save(icon::paint(), 256, out.filePath("icon.png")) && saveThemeIcons(out) &&
                    saveIconFile(out.filePath("icon.ico")) &&
                    saveSound(sounds::grind(), out.filePath("1.wav")) &&
                    saveSound(sounds::chime(), out.filePath("2.wav"));
    return ok ? 0 : 1;
}
