#include "views/content/ThreatListController.h"

#include "views/content/StagedContent.h"
#include "views/frame/ovriMobile.h"
#include "views/frame/LogCategories.h"

#include <array>

namespace {
struct Threat {
    const char* label;
    const char* icon;
    const char* bandKey; // nullptr: a plain row
    const char* pageName;
};

constexpr std::array<Threat, 18> kThreats{{
    {"Thunderstorms and Lightning", "tlIcon", nullptr, "ThunderLightning"},
    {"Tornadoes", "tornIcon", nullptr, "Tornadoes"},
    {"Floods", "floodIcon", nullptr, "Floods"},
    {"Hurricanes/Typhoons", "hurricaneIcon", nullptr, "HurricanesTyphoons"},
    {"Earthquakes", "earthquakeIcon", nullptr, "Earthquakes"},
    {"Tsunamis", "tsunamiIcon", nullptr, "Tsunamis"},
    {"Volcanoes", "volcanoeIcon", nullptr, "Volcanoes"},
    {"Landslides and Mudflows", "landslideIcon", nullptr, "LandslidesMudflows"},
    {"Extreme Heat", "heatIcon", nullptr, "ExtremeHeat"},
    {"Wildfires", "wildfireIcon", nullptr, "Wildfires"},
    {"Winter Storms and Extreme Cold", "winterIcon", nullptr, "WinterStorms"},
    {"Major Accidents", "accidentIcon", "section", "MajorAccidents"},
    {"Home Fires", "fireIcon", "section2", "HomeFires"},
    {"Terrorism", "terrorismIcon", "section", "Terrorism"},
    {"Nuclear Explosion", "nuclearYellowIcon", "section2", "NuclearExplosion"},
    {"Active Shooter", "shooterIcon", "section", "ActiveShooter"},
    {"Hazardous Materials Incidents", "hazmatIcon", "section2", "HazMat"},
    {"Nuclear Power Plants", "nuclearIcon", "section3", "Radiological"},
}};

const auto kViewer = QStringLiteral("threatsPageView");
} // namespace

ThreatListController::ThreatListController(QObject* parent)
    : ScreenController(parent), m_rows(this) {
    setScreenName(QStringLiteral("threatsListPage"));
    setTitle(tr("Threats"));
    setHelpText(tr("Select a threat from the list to view more information on each event."));
}

void ThreatListController::onCreated() {
    // Filled once per screen: the list survives the viewer pushed over it.
    QList<ThreatListModel::Row> rows;
    rows.reserve(kThreats.size());
    for (const Threat& threat : kThreats)
        rows.append({QString::fromUtf8(threat.label), QString::fromLatin1(threat.icon),
                     threat.bandKey ? QString::fromLatin1(threat.bandKey) : QString()});
    m_rows.setRows(std::move(rows));
}

QString ThreatListController::pageNameFor(const QString& label) {
    for (const Threat& threat : kThreats)
        if (label == QLatin1String(threat.label))
            return QString::fromLatin1(threat.pageName);
    return {};
}

void ThreatListController::onThreatSelect(int index) {
    if (index < 0 || index >= m_rows.rowCount()) {
        qCWarning(lcContent) << "threat row" << index << "tapped outside the list of"
                             << m_rows.rowCount();
        return;
    }
    setSelectedIndex(index);
    // The shown title decides the page, as the row's label is what a person picked.
    const QString label = m_rows.label(index);
    const QString page = pageNameFor(label);
    if (page.isEmpty())
        qCWarning(lcContent) << "no page ships for threat row" << index;
    else
        frame().slideView(kViewer, label, page);
    setSelectedIndex(-1);
}

void ThreatListController::setSelectedIndex(int index) {
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

bool ThreatListController::keyDown(Key key) {
    return leaveContentHubOnBack(*this, key) || ScreenController::keyDown(key);
}
