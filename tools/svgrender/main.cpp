// svgrender <in.svg> <out.png> <width> <height>
// Renders one SVG at the given pixel size (aspect kept, centred, transparent background).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[]) {
    // No window is ever shown: the offscreen platform keeps the tool runnable without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Build machines often run without a login session; the tool needs no runtime folder.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QByteArray("/tmp/svgrender-") + QByteArray::number(::getuid()));
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: svgrender in.svg out.png width height\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svgrender: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const QSize size(args[3].toInt(), args[4].toInt());
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QSizeF drawn = renderer.defaultSize().scaled(size, Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(QPointF((size.width() - drawn.width()) / 2,
                                             (size.height() - drawn.height()) / 2),
                                     drawn));
    painter.end();
    if (!image.save(args[2], "PNG")) {
        std::fprintf(stderr, "svgrender: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
