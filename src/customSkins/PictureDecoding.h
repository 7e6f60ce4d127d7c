#pragma once

#include <QHash>
#include <QObject>
#include <QRectF>
#include <QSize>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The size at which Picture asks Qt Quick to decode its file: the size it is drawn at, so that
// neither the decoded copy nor the texture holds pixels no one sees.
class PictureDecoding : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The decode size for `source` drawn in a box of the given device pixels with an Image's
    // `fillMode`: the file's own size where that is no larger, 0 x 0 while the box is empty or the
    // file's size cannot be read, and an invalid size for a tiled or padded picture.
    Q_INVOKABLE [[nodiscard]] QSize decodeSize(const QUrl& source, qreal boxWidth, qreal boxHeight,
                                               int fillMode);

    // For a cropped picture (`fillMode` PreserveAspectCrop) the part of the decoded picture that
    // its box shows, so that only that part is kept; a null rectangle (all of it) otherwise.
    Q_INVOKABLE [[nodiscard]] QRectF shownPart(const QUrl& source, qreal boxWidth, qreal boxHeight,
                                               int fillMode);

private:
    // A file's own size, and whether it is drawn to any size (SVG).
    struct FileSize {
        QSize size;
        bool scalable = false;
    };
    // Read once per address: the header only, never the pixels.
    [[nodiscard]] FileSize fileSize(const QUrl& source);

    QHash<QUrl, FileSize> m_fileSizes;
};
