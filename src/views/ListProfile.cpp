#include "views/ListProfile.h"

#include "store/Checkmark.h"

#include <QCoreApplication>

namespace {
using Field = ListProfile::Field;
using Value = ListProfile::Value;

QString tr(const char* source) {
    return QCoreApplication::translate("ListProfile", source);
}

QString text(std::string_view value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

ListProfile keyNumbers() {
    ListProfile p;
    p.screenName = QStringLiteral("numberResources");
    p.title = tr("Key Numbers");
    p.table = QStringLiteral("keynum");
    p.fields = {{QStringLiteral("g"), QStringLiteral("name"), tr("Name")},
                {QStringLiteral("d"), QStringLiteral("phone"), tr("Phone number"),
                 Field::Keyboard::Phone}};
    p.values = {{Value::Source::Field, QStringLiteral("g")},
                {Value::Source::Field, QStringLiteral("d"), Value::Rule::PhoneNumber,
                 rules::PhoneForm::Required},
                {Value::Source::Constant, QStringLiteral("assets//images/phone.png")}};
    p.pictureColumn = QStringLiteral("originalItem");
    p.shippedPictures = {QStringLiteral("assets//images/favoritePhone.png")};
    p.pictureDescriptions = {{p.shippedPictures.first(), tr("Shipped number")},
                             {QStringLiteral("assets//images/phone.png"), tr("Your number")}};
    p.linkPrefix = QStringLiteral("tel:");
    p.linkColumn = QStringLiteral("phone");
    p.helpText = tr(
        "This list contains key emergency numbers that you may find useful.  You can add "
        "additional numbers by selecting the \u201COPTION\u201D button and then choose "
        "\u201CEdit List\u201D.  Note: if you select \u201CReset List\u201D the page will reset "
        "to its original state.");
    return p;
}

ListProfile keyWebsites() {
    ListProfile p;
    p.screenName = QStringLiteral("webResources");
    p.title = tr("Key Websites");
    p.table = QStringLiteral("keyweb");
    p.fields = {{QStringLiteral("g"), QStringLiteral("webname"), tr("Site name")},
                {QStringLiteral("d"), QStringLiteral("webadd"), tr("Web address"),
                 Field::Keyboard::Url}};
    p.values = {{Value::Source::Field, QStringLiteral("g")},
                {Value::Source::Field, QStringLiteral("d"), Value::Rule::AddressCompletion},
                {Value::Source::Constant, QStringLiteral("assets//images/star.png")}};
    p.pictureColumn = QStringLiteral("originalItem");
    p.shippedPictures = {QStringLiteral("assets//images/favoriteStar.png")};
    p.pictureDescriptions = {{p.shippedPictures.first(), tr("Shipped website")},
                             {QStringLiteral("assets//images/star.png"), tr("Your website")}};
    p.linkColumn = QStringLiteral("webadd");
    p.helpText = tr(
        "This list contains key emergency websites that you may find useful.  You can add "
        "additional websites by selecting the \u201COPTION\u201D button and then choose "
        "\u201CEdit List\u201D.  Note: if you select \u201CReset List\u201D the page will reset "
        "to its original state.");
    return p;
}

ListProfile supplyChecklist() {
    ListProfile p;
    p.screenName = QStringLiteral("checklist");
    p.title = tr("Emergency Supply Kit");
    p.table = QStringLiteral("checklist");
    p.fields = {{QStringLiteral("d"), QStringLiteral("description"), tr("Item")}};
    p.values = {{Value::Source::Constant, QString()},
                {Value::Source::Field, QStringLiteral("d")},
                {Value::Source::Constant, QStringLiteral("assets//images/boxUncheckedMy.png")}};
    p.pictureColumn = QStringLiteral("checkmark");
    p.shippedPictures = {QStringLiteral("assets//images/boxUncheckedFav.png"),
                         QStringLiteral("assets//images/checkedBoxFav.png"),
                         QStringLiteral("assets//images/naBoxFav.png")};
    for (std::string_view open : {store::kOpenShipped, store::kOpenUser})
        p.pictureDescriptions.insert(text(open), tr("Not done"));
    for (std::string_view done : {store::kDoneShipped, store::kDoneUser}) {
        p.pictureDescriptions.insert(text(done), tr("Done"));
        p.tickedPictures.append(text(done));
    }
    for (std::string_view notApplicable : {store::kNotApplicableShipped, store::kNotApplicableUser})
        p.pictureDescriptions.insert(text(notApplicable), tr("Not applicable"));
    p.rowAction = ListProfile::RowAction::AdvanceCheckmark;
    p.hasLinkJump = false;
    p.helpText = tr(
        "To create checklists mark a selection with either a checkmark or N/A. Emergency kits "
        "should include supplies to last a minimum of three days.  Kits should contain multiple "
        "use items and readily available at multiple locations e.g.  home, car, work.  Kelvo!");
    return p;
}
} // namespace

std::optional<ListProfile> ListProfile::forScreen(const QString& screenName) {
    for (ListProfile (*make)() : {keyNumbers, keyWebsites, supplyChecklist}) {
        ListProfile profile = make();
        if (profile.screenName == screenName)
            return profile;
    }
    return std::nullopt;
}
