#include "views/lists/ListProfile.h"

#include "store/Checkmark.h"
#include "store/FamilyContacts.h"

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
    p.fields = {
        {QStringLiteral("g"), QStringLiteral("name"), tr("Name")},
        {QStringLiteral("d"), QStringLiteral("phone"), tr("Phone number"), Field::Keyboard::Phone}};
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
    p.helpText =
        tr("This list contains key emergency numbers that you may find useful.  You can add "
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
    p.fields = {
        {QStringLiteral("g"), QStringLiteral("webname"), tr("Site name")},
        {QStringLiteral("d"), QStringLiteral("webadd"), tr("Web address"), Field::Keyboard::Url}};
    p.values = {{Value::Source::Field, QStringLiteral("g")},
                {Value::Source::Field, QStringLiteral("d"), Value::Rule::AddressCompletion},
                {Value::Source::Constant, QStringLiteral("assets//images/star.png")}};
    p.pictureColumn = QStringLiteral("originalItem");
    p.shippedPictures = {QStringLiteral("assets//images/favoriteStar.png")};
    p.pictureDescriptions = {{p.shippedPictures.first(), tr("Shipped website")},
                             {QStringLiteral("assets//images/star.png"), tr("Your website")}};
    p.linkColumn = QStringLiteral("webadd");
    p.helpText =
        tr("This list contains key emergency websites that you may find useful.  You can add "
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
    p.helpText =
        tr("To create checklists mark a selection with either a checkmark or N/A. Emergency kits "
           "should include supplies to last a minimum of three days.  Kits should contain multiple "
           "use items and readily available at multiple locations e.g.  home, car, work.  Kelvo!");
    return p;
}

const auto kPrivacyHelp =
    "Information stored is not protected nor transferred to any location outside of this device. "
    "However, you should ensure you safe guard your device to protect your privacy.";
const auto kNumbersHelp =
    "Select option button to add or edit content. Load pertinent emergency phone numbers. Use "
    "Edit List and Reset List buttons to edit or clear information.  Kelvo!";

// What the five family record pages share: a back button, a row shown in the detail pane, every
// tap counting, the editor opened on an empty list, and no pictures or shipped rows.
ListProfile familyRecordPage(const char* screenName, const char* title, const char* table) {
    ListProfile p;
    p.screenName = QString::fromLatin1(screenName);
    p.title = tr(title);
    p.table = QString::fromLatin1(table);
    p.rowAction = ListProfile::RowAction::ShowDetail;
    p.hasLinkJump = false;
    p.hasBackButton = true;
    p.everyTapCounts = true;
    p.editsWhenEmpty = true;
    p.viewCaption = tr("Tap an entry in the list to see all of it.");
    return p;
}

// Each entry field bound as typed, in field order.
QVector<Value> asTyped(const QVector<Field>& fields) {
    QVector<Value> values;
    for (const Field& field : fields)
        values.append({Value::Source::Field, field.name});
    return values;
}

// The optional phone number of the two location pages.
Value optionalPhone(const char* field) {
    return {Value::Source::Field, QString::fromLatin1(field), Value::Rule::PhoneNumber,
            rules::PhoneForm::Optional};
}

ListProfile familyMembers() {
    ListProfile p = familyRecordPage("familyPlanMemberInfo", "Family Members", "fpmembers");
    p.fields = {{QStringLiteral("g"), QStringLiteral("name"), tr("Name")},
                {QStringLiteral("d"), QStringLiteral("birthdate"), tr("Birth date")},
                {QStringLiteral("d0"), QStringLiteral("ssnumber"), tr("Social security number")},
                {QStringLiteral("d1"), QStringLiteral("medinfo"), tr("Medical information")}};
    p.values = asTyped(p.fields);
    p.detailSlots = {
        {QStringLiteral("nameLabelIn"), tr("Name"), QStringLiteral("name")},
        {QStringLiteral("numberLabelIn"), tr("Birth date"), QStringLiteral("birthdate")},
        {QStringLiteral("numberLabelIn0"),
         tr("Social security number"),
         QStringLiteral("ssnumber"),
         {},
         false,
         false,
         false,
         true},
        {QStringLiteral("numberLabelIn1"),
         tr("Medical information"),
         QStringLiteral("medinfo"),
         {},
         true}};
    p.privacyNotice = true;
    p.helpText = tr("Select option button to add or edit content. Load pertinent family "
                    "information, to have readily available in case of emergency. ") +
                 tr(kPrivacyHelp);
    return p;
}

ListProfile insurancePolicies() {
    ListProfile p = familyRecordPage("familyPlanInsurancePolicies", "Insurance Policies",
                                     "fpinsurancepolicies");
    p.fields = {
        {QStringLiteral("g"), QStringLiteral("insurancetype"), tr("Kind of insurance")},
        {QStringLiteral("d"), QStringLiteral("policynumber"), tr("Policy number")},
        {QStringLiteral("d0"), QStringLiteral("additionalinfo"), tr("Additional information")}};
    p.values = asTyped(p.fields);
    p.detailSlots = {
        {QStringLiteral("numberLabelIn1"), {}, {}, tr("Family Insurance Policies")},
        {QStringLiteral("nameLabelIn"), tr("Insurance"), QStringLiteral("insurancetype")},
        {QStringLiteral("numberLabelIn"),
         tr("Policy number"),
         QStringLiteral("policynumber"),
         {},
         true},
        {QStringLiteral("numberLabelIn0"), tr("Additional information"),
         QStringLiteral("additionalinfo")}};
    p.privacyNotice = true;
    p.entryCaption = tr("An insurance policy");
    p.helpText = tr("Select a policy, use the option button to add or edit content. Use Edit List "
                    "and Reset List buttons to edit or clear information. ") +
                 tr(kPrivacyHelp);
    return p;
}

ListProfile meetingPlaces() {
    ListProfile p =
        familyRecordPage("familyPlanMeetingPlaces", "Meeting Places", "fpmeetingplaces");
    p.fields = {{QStringLiteral("g"), QStringLiteral("locationtype"), tr("Kind of place")},
                {QStringLiteral("d"), QStringLiteral("locationdescription"), tr("Description")},
                {QStringLiteral("d0"), QStringLiteral("locationphone"), tr("Phone (optional)"),
                 Field::Keyboard::Phone}};
    p.values = {{Value::Source::Field, QStringLiteral("g")},
                {Value::Source::Field, QStringLiteral("d")},
                optionalPhone("d0")};
    p.detailSlots = {{QStringLiteral("numberLabelIn1"), {}, {}, tr("Family Meeting Places")},
                     {QStringLiteral("nameLabelIn"), tr("Place"), QStringLiteral("locationtype")},
                     // The number to call stands before the long description.
                     {QStringLiteral("numberLabelIn0"),
                      tr("Phone"),
                      QStringLiteral("locationphone"),
                      {},
                      false,
                      true},
                     {QStringLiteral("numberLabelIn"),
                      tr("Description"),
                      QStringLiteral("locationdescription"),
                      {},
                      true,
                      false,
                      true}};
    p.hasLinkJump = true;
    p.linkPrefix = QStringLiteral("tel:");
    p.entryCaption = tr("A meeting place");
    p.helpText = tr("Select a location, use the option button to add or edit content. Prior to "
                    "an emergency, sit down with your family then decide what to do and where to "
                    "go in the event of an emergency happens.  Keep a copy of your plan readily "
                    "available or in your emergency supply kit.  Kelvo!");
    return p;
}

ListProfile familyLocations() {
    ListProfile p =
        familyRecordPage("familyPlanFamilyLocations", "Family Locations", "fplocations");
    p.fields = {
        {QStringLiteral("g"), QStringLiteral("locationname"), tr("Name of the place")},
        {QStringLiteral("d"), QStringLiteral("locationaddress"), tr("Address")},
        {QStringLiteral("d0"), QStringLiteral("locationphone"), tr("Phone (optional)"),
         Field::Keyboard::Phone},
        {QStringLiteral("d1"), QStringLiteral("locationevacuation"), tr("Evacuation information")}};
    p.values = {{Value::Source::Field, QStringLiteral("g")},
                {Value::Source::Field, QStringLiteral("d")},
                optionalPhone("d0"),
                {Value::Source::Field, QStringLiteral("d1")}};
    p.detailSlots = {
        {QStringLiteral("nameLabelIn"), tr("Place"), QStringLiteral("locationname")},
        {QStringLiteral("numberLabelIn"),
         tr("Address"),
         QStringLiteral("locationaddress"),
         {},
         false,
         false,
         true},
        {QStringLiteral("numberLabelIn0"),
         tr("Phone"),
         QStringLiteral("locationphone"),
         {},
         false,
         true},
        {QStringLiteral("numberLabelIn1"),
         tr("Evacuation information"),
         QStringLiteral("locationevacuation"),
         {},
         true}};
    p.hasLinkJump = true;
    p.linkPrefix = QStringLiteral("tel:");
    p.helpText = tr("Select a location, use the option button to add or edit content. Ensure your "
                    "family is familiar with the emergency procedures and evacuation areas for "
                    "places your family spends the most time.  Kelvo!");
    return p;
}

ListProfile utilities() {
    ListProfile p = familyRecordPage("familyPlanUtilities", "Utilities", "fputilities");
    p.fields = {{QStringLiteral("g"), QStringLiteral("utilitytype"), tr("Utility")},
                {QStringLiteral("d"), QStringLiteral("utilityinformation"), tr("Information")}};
    p.values = asTyped(p.fields);
    p.detailSlots = {{QStringLiteral("numberLabelIn1"), {}, {}, tr("Utilities")},
                     {QStringLiteral("nameLabelIn"), tr("Utility"), QStringLiteral("utilitytype")},
                     {QStringLiteral("numberLabelIn"),
                      tr("Information"),
                      QStringLiteral("utilityinformation"),
                      {},
                      true}};
    p.entryCaption = tr("A utility");
    p.helpText = tr(kNumbersHelp);
    return p;
}

// The family's phones, read in their own order with the out-of-area contact first; the list
// marks that one, and its menu chooses it and opens the "I'm safe" message.
ListProfile familyContacts() {
    ListProfile p = familyRecordPage("familyPlanContacts", "Family Contacts", "fpcontacts");
    p.order = text(store::kContactsOrder);
    p.fields = {{QStringLiteral("g"), QStringLiteral("name"), tr("Name")},
                {QStringLiteral("d"), QStringLiteral("mobilephone"), tr("Mobile phone"),
                 Field::Keyboard::Phone},
                {QStringLiteral("d0"), QStringLiteral("relation"), tr("Relation (optional)")},
                {QStringLiteral("d1"), QStringLiteral("otherphone"), tr("Other phone (optional)"),
                 Field::Keyboard::Phone}};
    p.values = {{Value::Source::Field, QStringLiteral("g")},
                optionalPhone("d"),
                {Value::Source::Field, QStringLiteral("d0")},
                optionalPhone("d1")};
    p.detailSlots = {{QStringLiteral("nameLabelIn"), tr("Name"), QStringLiteral("name")},
                     {QStringLiteral("numberLabelIn"),
                      tr("Mobile phone"),
                      QStringLiteral("mobilephone"),
                      {},
                      false,
                      true},
                     {QStringLiteral("numberLabelIn0"), tr("Relation"), QStringLiteral("relation")},
                     {QStringLiteral("numberLabelIn1"), tr("Other phone"),
                      QStringLiteral("otherphone")}};
    p.hasLinkJump = true;
    p.linkPrefix = QStringLiteral("tel:");
    p.entryCaption = tr("A family contact");
    p.helpText = tr("Enter a mobile number for everyone in the family and one out-of-area contact: "
                    "a relative or friend far away whom everyone calls or texts, since local "
                    "lines jam in a disaster while long-distance calls often get through. Tap a "
                    "contact, then choose \u201CMake Out-of-Area Contact\u201D in the options. "
                    "Text, don't talk: \u201CSend I'm Safe\u201D writes one message to all of "
                    "them. ") +
                 tr(kPrivacyHelp);
    return p;
}

// Key Numbers' pattern on the family's local numbers: shipped rows can be changed but not
// deleted, and short numbers such as 911 are stored bare.
ListProfile localNumbers() {
    ListProfile p;
    p.screenName = QStringLiteral("familyPlanLocalNumbers");
    p.title = tr("Emergency Numbers");
    p.table = QStringLiteral("fplocalnumbers");
    p.fields = {{QStringLiteral("g"), QStringLiteral("emergencytype"), tr("Kind of number")},
                {QStringLiteral("d"), QStringLiteral("emergencyphone"), tr("Phone number"),
                 Field::Keyboard::Phone}};
    Value picture{Value::Source::Constant, QStringLiteral("assets//images/phone.png")};
    picture.shippedRowKeepsItsOwn = true;
    p.values = {{Value::Source::Field, QStringLiteral("g")},
                {Value::Source::Field, QStringLiteral("d"), Value::Rule::PhoneNumber,
                 rules::PhoneForm::ShortNumber},
                picture};
    p.pictureColumn = QStringLiteral("originalItem");
    p.shippedPictures = {QStringLiteral("assets//images/favoritePhone.png")};
    p.pictureDescriptions = {{p.shippedPictures.first(), tr("Shipped number")},
                             {QStringLiteral("assets//images/phone.png"), tr("Your number")}};
    p.shippedRows = ListProfile::ShippedRows::UpdatableNotDeletable;
    p.linkPrefix = QStringLiteral("tel:");
    p.linkColumn = QStringLiteral("emergencyphone");
    p.hasBackButton = true;
    p.focusField = QStringLiteral("d");
    p.helpText = tr(kNumbersHelp);
    return p;
}
} // namespace

std::optional<ListProfile> ListProfile::forScreen(const QString& screenName) {
    for (ListProfile (*make)() :
         {keyNumbers, keyWebsites, supplyChecklist, familyContacts, familyMembers, insurancePolicies,
          meetingPlaces, localNumbers, familyLocations, utilities}) {
        ListProfile profile = make();
        if (profile.screenName == screenName)
            return profile;
    }
    return std::nullopt;
}
