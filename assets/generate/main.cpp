// korvu_assetgen <outdir>: draws the built-in pictures, the style backgrounds, the sound
// effects and the help document of the program, all from code, into outdir.
#include "artwork.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvu_assetgen <outdir>\n");
        return 2;
    }
    // Text is drawn with the font machinery of Qt's GUI module, which wants an application;
    // the offscreen platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString directory = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(directory)) {
        std::fprintf(stderr, "korvu_assetgen: cannot create %s\n", argv[1]);
        return 1;
    }
    assetgen::Output out(directory);
    assetgen::makeTextures(out);
    assetgen::makeIcons(out);
    assetgen::makeSlotPictures(out);
    assetgen::makeFigurePictures(out);
    assetgen::makeCreditsPictures(out);
    assetgen::makeSounds(out);
    assetgen::makeHelp(out);
    return out.ok() ? 0 : 1;
}
