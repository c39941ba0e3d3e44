#pragma once

// Constant tables of the Spanish, French, Italian and Portuguese word forms (form slot names, articles,
// personal pronouns, auxiliary verbs) and the French and Italian irregular plurals. Each unit is built once,
// on first use.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace wf {

class TInflectionPortuguese;

struct LanguageDataUnit {
    // Table name -> rows; each row a list of texts.
    QHash<QString, QList<QStringList>> tables;
    // singular -> plural, alternatives separated by "/" (French and Italian units only).
    QHash<QString, QString> plurals;

    const QList<QStringList> Table(const QString& name) const { return tables.value(name); }
    // The plural of a listed singular; empty when the word is not listed.
    QString Plural(const QString& singular) const { return plurals.value(singular); }
};

const LanguageDataUnit& SpanishDataUnit();
const LanguageDataUnit& FrenchDataUnit();
const LanguageDataUnit& ItalianDataUnit();
const LanguageDataUnit& PortugueseDataUnit();
// The French contraction pairs ("à le1" -> "au", ...).
const LanguageDataUnit& FrenchContractionsUnit();
// The Portuguese unit's inflector.
TInflectionPortuguese& PortugueseDataUnitInflector();

} // namespace wf
