#include "views/familyPlan/PlanSheetExporter.h"

#include "ovriMobile.h"
#include "platform/Platform.h"
#include "sheet/PaperSize.h"
#include "sheet/PlanReader.h"
#include "sheet/SheetBuilder.h"
#include "views/familyPlan/PlanSheetFile.h"
#include "views/familyPlan/PlanSheetPdf.h"
#include "views/frame/SharedTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QBuffer>

#include <exception>
#include <filesystem>

namespace {

Q_LOGGING_CATEGORY(lcPlanSheet, "ovri.backup")

[[nodiscard]] std::string utf8(const QString& text) {
    return text.toStdString();
}

// The sheet's fixed texts in the user's language.
[[nodiscard]] sheet::SheetLabels translatedLabels() {
    sheet::SheetLabels l;
    l.title = utf8(PlanSheetExporter::tr("Family Emergency Plan"));
    l.datePrefix = utf8(PlanSheetExporter::tr("Made on "));
    l.nothingEntered = utf8(PlanSheetExporter::tr("Nothing entered yet"));
    l.members = utf8(SharedTexts::text(SharedTexts::FamilyMembers));
    l.name = utf8(PlanSheetExporter::tr("Name"));
    l.birthdate = utf8(PlanSheetExporter::tr("Birth date"));
    l.ssnumber = utf8(PlanSheetExporter::tr("Social security number"));
    l.medinfo = utf8(PlanSheetExporter::tr("Medical information"));
    l.contacts = utf8(SharedTexts::text(SharedTexts::FamilyContacts));
    l.mobilePhone = utf8(PlanSheetExporter::tr("Mobile phone"));
    l.relation = utf8(PlanSheetExporter::tr("Relation"));
    l.otherPhone = utf8(PlanSheetExporter::tr("Other phone"));
    l.outOfArea = utf8(SharedTexts::text(SharedTexts::OutOfAreaContact));
    l.outOfAreaOnCard = utf8(PlanSheetExporter::tr("Out of area: "));
    l.meetingPlaces = utf8(SharedTexts::text(SharedTexts::MeetingPlaces));
    l.placeType = utf8(PlanSheetExporter::tr("Type"));
    l.description = utf8(PlanSheetExporter::tr("Description"));
    l.phone = utf8(PlanSheetExporter::tr("Phone"));
    l.localNumbers = utf8(PlanSheetExporter::tr("Local Emergency Numbers"));
    l.numberKind = utf8(PlanSheetExporter::tr("Kind"));
    l.keyNumbers = utf8(SharedTexts::text(SharedTexts::KeyNumbers));
    l.familyNumbers = utf8(PlanSheetExporter::tr("The family's own"));
    l.shippedNumbers = utf8(PlanSheetExporter::tr("Shipped with the app"));
    l.locations = utf8(SharedTexts::text(SharedTexts::FamilyLocations));
    l.address = utf8(PlanSheetExporter::tr("Address"));
    l.evacuation = utf8(PlanSheetExporter::tr("Evacuation information"));
    l.policies = utf8(PlanSheetExporter::tr("Insurance Policies"));
    l.insuranceType = utf8(PlanSheetExporter::tr("Insurance", "the kind of a policy, a column heading"));
    l.policyNumber = utf8(PlanSheetExporter::tr("Policy number"));
    l.additionalInfo = utf8(PlanSheetExporter::tr("Additional information"));
    l.utilities = utf8(SharedTexts::text(SharedTexts::Utilities));
    l.utilityType = utf8(PlanSheetExporter::tr("Utility"));
    l.utilityInformation = utf8(PlanSheetExporter::tr("Information"));
    l.supplies = utf8(SharedTexts::text(SharedTexts::EmergencySupplyKit));
    l.checked = utf8(PlanSheetExporter::tr("Checked"));
    l.notChecked = utf8(PlanSheetExporter::tr("Not checked"));
    l.notApplicable = utf8(PlanSheetExporter::tr("N/A"));
    l.stillToGet = utf8(PlanSheetExporter::tr("Not checked yet"));
    l.item = utf8(PlanSheetExporter::tr("Item"));
    l.allChecked = utf8(PlanSheetExporter::tr("Every item is checked or N/A"));
    l.walletCard = utf8(PlanSheetExporter::tr("Wallet Card"));
    l.cutAndFold = utf8(PlanSheetExporter::tr(
        "Cut out along the solid line, fold along the dashed line, and keep it in your wallet."));
    l.callEmergency = utf8(PlanSheetExporter::tr("In an emergency call 911"));
    l.moreOnThePlan = utf8(PlanSheetExporter::tr("more on the plan"));
    l.cardNumbers = utf8(SharedTexts::text(SharedTexts::EmergencyNumbers));
    return l;
}

// Letter where the locale's territory uses it, A4 elsewhere.
[[nodiscard]] sheet::Paper paperOfLocale(const QLocale& locale) {
    return sheet::paperForTerritory(utf8(QLocale::territoryToCode(locale.territory())));
}

} // namespace

PlanSheetExporter::PlanSheetExporter(QObject* parent)
    : QObject(parent), m_today([] { return QDate::currentDate(); }) {}

PlanSheetExporter::PlanSheetExporter(Platform& platform, store::StoreFiles files, QObject* parent)
    : QObject(parent), m_platform(&platform), m_files(std::move(files)),
      m_today([] { return QDate::currentDate(); }) {}

void PlanSheetExporter::setFrame(OvriMobile* frame) {
    if (m_frame == frame)
        return;
    m_frame = frame;
    if (frame) {
        m_platform = &frame->platform();
        m_files = frame->storeFiles();
    }
    emit frameChanged();
}

void PlanSheetExporter::tightenEarlierSheets(const Platform& platform) {
    // "Family Emergency Plan " with any date and number after it.
    const QString base = QString::fromStdString(sheet::planFileName({})).chopped(4);
    const int tightened = PlanSheetFile::tightenEarlierSheets(platform.documentsFolder(), base);
    if (tightened > 0)
        qCInfo(lcPlanSheet) << "made" << tightened << "earlier plan sheets private";
}

QString PlanSheetExporter::targetPath(QDate date) const {
    const QString name =
        QString::fromStdString(sheet::planFileName(utf8(date.toString(Qt::ISODate))));
    return m_platform ? QDir(m_platform->documentsFolder()).filePath(name) : name;
}

QString PlanSheetExporter::finish(const QString& message) {
    emit finished(message);
    return message;
}

QString PlanSheetExporter::sharePlan(bool privateDetails) {
    const QString unreadable =
        tr("The family plan could not be read. Please exit the app and try again.");
    if (!m_platform) {
        qCWarning(lcPlanSheet) << "sharing the family plan without a platform";
        return finish(unreadable);
    }

    // Before any list screen has run, the plan is what ships with the application.
    const std::filesystem::path source = std::filesystem::exists(m_files.userDatabase())
                                             ? m_files.userDatabase()
                                             : m_files.seedDatabase();
    sheet::PlanRows plan;
    try {
        plan = sheet::readPlan(source);
    } catch (const std::exception& failure) {
        qCWarning(lcPlanSheet) << "reading the family plan failed:" << failure.what();
        return finish(unreadable);
    }

    const QDate today = m_today();
    const QLocale locale;
    const sheet::Sheet sheet =
        sheet::buildSheet(plan, utf8(locale.toString(today, QLocale::LongFormat)),
                          translatedLabels(), {.membersPrivateDetails = privateDetails});
    const QFileInfo target(targetPath(today));
    const QString notWritten =
        tr("The family plan could not be saved in the directory - %1. The device may be full, "
           "or the app may not be allowed to write there.")
            .arg(target.absolutePath());

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    if (!PlanSheetPdf::write(sheet, paperOfLocale(locale), pdf)) {
        qCWarning(lcPlanSheet) << "the PDF writer could not start";
        return finish(notWritten);
    }
    // A new file every time: a sheet already there (or a link planted at its name) is left as
    // it is, and this one takes " (2)", " (3)", ...
    const QString savedPath = PlanSheetFile::writeNew(target.absolutePath(),
                                                      target.completeBaseName(), pdf.data());
    if (savedPath.isEmpty())
        return finish(notWritten);

    if (!m_platform->shareFile(savedPath))
        qCWarning(lcPlanSheet) << "the system took no hand-over of the family plan sheet";
    emit written(savedPath);
    const QFileInfo saved(savedPath);
    return finish(tr("Your family plan was saved as - %1 in the directory - %2")
                      .arg(saved.fileName(), saved.absolutePath()));
}
