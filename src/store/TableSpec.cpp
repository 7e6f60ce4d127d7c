#include "store/TableSpec.h"

#include <stdexcept>
#include <string>

namespace store {

const std::vector<TableSpec>& listTables() {
    static const std::vector<TableSpec> tables{
        {"keynum",
         "keynum1",
         "ORDER BY name COLLATE NOCASE ASC",
         {"name", "phone", "originalItem"},
         "INSERT into keynum values(:numName,:phoneNum,:favorite)",
         "UPDATE keynum SET name = :numName, phone = :phoneNum, originalItem = :favorite WHERE "
         "ROWID = ",
         "DELETE FROM keynum WHERE ROWID = ",
         {":numName", ":phoneNum", ":favorite"}},
        {"keyweb",
         "keyweb1",
         "ORDER BY webname COLLATE NOCASE ASC",
         {"webname", "webadd", "originalItem"},
         "INSERT into keyweb values(:webName,:webAddress,:favorite)",
         "UPDATE keyweb SET webname = :webName, webadd = :webAddress, originalItem = :favorite "
         "WHERE ROWID = ",
         "DELETE FROM keyweb WHERE ROWID = ",
         {":webName", ":webAddress", ":favorite"}},
        {"checklist",
         "checklist1",
         "ORDER BY checkmark, description COLLATE NOCASE ASC",
         {"label", "description", "checkmark"},
         "INSERT into checklist values(:item,:describe,:checkbox)",
         "UPDATE checklist SET label = :item, description = :describe, checkmark = :checkbox "
         "WHERE ROWID = ",
         "DELETE FROM checklist WHERE ROWID = ",
         {":item", ":describe", ":checkbox"}},
        {"fpmembers",
         "fpmembers1",
         "ORDER BY name COLLATE NOCASE ASC",
         {"name", "birthdate", "ssnumber", "medinfo"},
         "INSERT into fpmembers values(:memName,:memBD,:memSSN,:memMedInfo)",
         "UPDATE fpmembers SET name = :memName, birthdate = :memBD, ssnumber = :memSSN, medinfo "
         "= :memMedInfo WHERE ROWID = ",
         "DELETE FROM fpmembers WHERE ROWID = ",
         {":memName", ":memBD", ":memSSN", ":memMedInfo"}},
        {"fpinsurancepolicies",
         "fpinsurancepolicies1",
         "ORDER BY insurancetype COLLATE NOCASE ASC",
         {"insurancetype", "policynumber", "additionalinfo"},
         "INSERT into fpinsurancepolicies values(:insType,:policyNumber,:insInfo)",
         "UPDATE fpinsurancepolicies SET insurancetype = :insType, policynumber = :policyNumber, "
         "additionalinfo = :insInfo WHERE ROWID = ",
         "DELETE FROM fpinsurancepolicies WHERE ROWID = ",
         {":insType", ":policyNumber", ":insInfo"}},
        {"fpmeetingplaces",
         "fpmeetingplaces1",
         "ORDER BY locationtype, locationdescription COLLATE NOCASE ASC",
         {"locationtype", "locationdescription", "locationphone"},
         "INSERT into fpmeetingplaces values(:locType,:locDesc,:locPhone)",
         "UPDATE fpmeetingplaces SET locationtype = :locType, locationdescription = :locDesc, "
         "locationphone = :locPhone WHERE ROWID = ",
         "DELETE FROM fpmeetingplaces WHERE ROWID = ",
         {":locType", ":locDesc", ":locPhone"}},
        {"fplocalnumbers",
         "fplocalnumbers1",
         "ORDER BY emergencytype COLLATE NOCASE ASC",
         {"emergencytype", "emergencyphone", "originalItem"},
         "INSERT into fplocalnumbers values(:emerType,:emerPhone,:favorite)",
         "UPDATE fplocalnumbers SET emergencytype = :emerType, emergencyphone = :emerPhone, "
         "originalItem = :favorite WHERE ROWID = ",
         "DELETE FROM fplocalnumbers WHERE ROWID = ",
         {":emerType", ":emerPhone", ":favorite"}},
        {"fplocations",
         "fplocations1",
         "ORDER BY locationname COLLATE NOCASE ASC",
         {"locationname", "locationaddress", "locationphone", "locationevacuation"},
         "INSERT into fplocations values(:locName,:locAddress,:locPhone,:locEvac)",
         "UPDATE fplocations SET locationname = :locName, locationaddress = :locAddress, "
         "locationPhone = :locPhone, locationevacuation = :locEvac WHERE ROWID = ",
         "DELETE FROM fplocations WHERE ROWID = ",
         {":locName", ":locAddress", ":locPhone", ":locEvac"}},
        {"fputilities",
         "fputilities1",
         "ORDER BY utilitytype COLLATE NOCASE ASC",
         {"utilitytype", "utilityinformation"},
         "INSERT into fputilities values(:utilType,:utilInfo)",
         "UPDATE fputilities SET utilitytype = :utilType, utilityinformation = :utilInfo WHERE "
         "ROWID = ",
         "DELETE FROM fputilities WHERE ROWID = ",
         {":utilType", ":utilInfo"}},
    };
    return tables;
}

const TableSpec& tableSpec(std::string_view name) {
    for (const TableSpec& spec : listTables()) {
        if (spec.name == name) {
            return spec;
        }
    }
    throw std::out_of_range("no list table named " + std::string(name));
}

const std::vector<std::string_view>& acceptanceTables() {
    static const std::vector<std::string_view> tables{
        "keynum",         "keyweb",      "checklist",           "fpmeetingplaces", "fpmembers",
        "fplocalnumbers", "fplocations", "fpinsurancepolicies", "fputilities",     "version"};
    return tables;
}

} // namespace store
