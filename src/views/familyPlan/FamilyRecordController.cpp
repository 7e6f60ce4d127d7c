#include "views/familyPlan/FamilyRecordController.h"

#include "views/familyPlan/DetailPane.h"
#include "views/frame/ovriMobile.h"
#include "platform/Platform.h"
#include "views/frame/LogCategories.h"
#include "views/frame/PopupHost.h"
#include "views/lists/RecordListModel.h"

FamilyRecordController::FamilyRecordController(QObject* parent)
    : RecordListController(parent), m_detail(new DetailPane(this)) {
    connect(this, &RecordListController::profileChanged, this,
            [this] { m_detail->setSlots(profile().detailSlots); });
    connect(popups(), &PopupHost::changed, this, &FamilyRecordController::titleBarVisibleChanged);
}

bool FamilyRecordController::titleBarVisible() const {
    return !popups()->ackOpen();
}

void FamilyRecordController::onCreated() {
    RecordListController::onCreated();
    if (profile().privacyNotice)
        popups()->ackAlert_callHandler(
            {}, tr("Information stored is not protected nor transferred to any location outside "
                   "of this device. However, you should ensure you safe guard your device to "
                   "protect your privacy."));
}

void FamilyRecordController::showDetail(int index) {
    if (index < 0) {
        setShown(-1);
        m_detail->clear();
        return;
    }
    m_detail->showRow(*model(), index);
    // Nothing stays selected, so the same row can be tapped again; the shown row stays marked.
    setSelected(-1);
    setShown(index);
}

void FamilyRecordController::reloaded() {
    if (profile().editsWhenEmpty && model()->rowCount() == 0) {
        setState(QString::fromLatin1(kEditState));
        m_detail->hideLogoAndCall();
    }
}

void FamilyRecordController::editingEntered() {
    m_detail->hideLogoAndCall();
}

void FamilyRecordController::editingDone() {
    m_detail->clear();
}

void FamilyRecordController::resetting() {
    m_detail->clear();
}

void FamilyRecordController::makeCall_clickHandler(const QVariant& /*tap*/) {
    const QString number = m_detail->phoneText();
    if (number.isEmpty())
        return;
    launchLink(number);
}

void FamilyRecordController::openMap_clickHandler(const QVariant& tap) {
    const QString address = m_detail->addressText().trimmed();
    if (address.isEmpty())
        return;
    if (!frame().platform().openMap(address)) {
        qCWarning(lcViews) << "no maps application took an address of" << profile().screenName;
        popups()->helpAlert_clickHandler(
            tap, tr("No maps application on this device can show this address."));
    }
}
