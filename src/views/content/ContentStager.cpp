/*
 * Gathers a content page and its assets into one flat folder. plan works out the list of source
 * and target names, looking at the disk only to find the page's pictures, and stage carries it
 * out. pagePath and pageUrl build names without checking that the page was staged.
 */
#include "views/content/ContentStager.h"

#include <QDir>
#include <QFile>

namespace {
// Files are numbered from 1, so blue with 9 means blue1.png to blue9.png.
struct IconSeries {
    const char* name;
    int count;
};
// Step markers that every page may use; the red series belongs to the threat pages.
constexpr IconSeries kBlue{"blue", 9};
constexpr IconSeries kRust{"rust", 8};
constexpr IconSeries kRed{"red", 8};
} // namespace

ContentStager::ContentStager(QString applicationFolder, QString targetFolder)
    : m_content(std::move(applicationFolder) + QStringLiteral("/assets/threatPages/")),
      m_target(std::move(targetFolder)) {}

QString ContentStager::shipped(const QString& relative) const {
    // m_content already ends in a slash; m_target does not, so its users add one.
    return m_content + relative;
}

QList<ContentStager::Copy> ContentStager::plan(const Request& request) const {
    QList<Copy> copies;
    copies.append({shipped(request.stylesheet), QString::fromLatin1(kStylesheetName)});
    auto addSeries = [&](const IconSeries& series) {
        for (int n = 1; n <= series.count; ++n) {
            const QString name = QStringLiteral("%1%2.png").arg(QLatin1String(series.name)).arg(n);
            copies.append({shipped(QStringLiteral("images/icons/") + name), name});
        }
    };
    addSeries(kBlue);
    addSeries(kRust);
    if (request.redIcons)
        addSeries(kRed);
    // The page's pictures are numbered from 0; the first gap ends the series.
    for (int n = 0;; ++n) {
        // With Floods0.png and Floods1.png present and Floods2.png missing, two pictures are
        // planned and a Floods3.png is never looked for. Without the red icons that makes 1 + 9 +
        // 8 + 2 + 1 = 21 files.
        const QString name = QStringLiteral("%1%2.png").arg(request.pageName).arg(n);
        const QString source = shipped(QStringLiteral("images/") + name);
        if (!QFile::exists(source))
            break;
        copies.append({source, name});
    }
    const QString page = request.pageName + QStringLiteral(".html");
    copies.append({shipped(page), page});
    return copies;
}

QStringList ContentStager::stage(const Request& request) const {
    // QFile::copy does not create folders, so this comes first.
    QDir().mkpath(m_target);
    QStringList copied;
    for (const Copy& copy : plan(request)) {
        const QString target = m_target + QLatin1Char('/') + copy.name;
        // Files skipped here are left out of the result, so a second run may return an empty list.
        if (QFile::exists(target))
            continue;
        if (QFile::copy(copy.source, target)) {
            // Shipped assets may be read-only; the copy must stay deletable with its folder.
            QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
            copied.append(copy.name);
        }
    }
    return copied;
}

QString ContentStager::pagePath(const QString& pageName) const {
    return m_target + QLatin1Char('/') + pageName + QStringLiteral(".html");
}

QString ContentStager::pageUrl(const QString& pageName) const {
    return QStringLiteral("file://") + pagePath(pageName);
}

bool ContentStager::exists() const {
    return QDir(m_target).exists();
}

void ContentStager::remove() const {
    QDir folder(m_target);
    if (folder.exists())
        folder.removeRecursively();
}
