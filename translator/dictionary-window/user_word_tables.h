#pragma once

// The grammar choices of the user word dialog: for a language and a word class the genders (or aspects)
// a word can be filed under, and for a gender the inflection patterns its translation can follow. Both
// tables are data files of the program; their captions come in Polish, English and German and are shown
// in the interface language (Polish for any other).

#include <QList>
#include <QString>

namespace wf {

struct TSlowoRodzajInfo {
    quint8 Language = 0;
    quint8 WordClass = 0;
    QString Code;
    QString Captions[3]; // Polish, English, German

    QString Caption(int interfaceLanguage) const;
};

struct TSlowoOdmianaInfo {
    quint8 Language = 0;
    quint8 WordClass = 0;
    QString GenderCode;
    QString InflectionCode;
    QString Captions[3];

    QString Caption(int interfaceLanguage) const;
};

// The tables in file order (read once).
const QList<TSlowoRodzajInfo>& GenderChoices();
const QList<TSlowoOdmianaInfo>& InflectionChoices();

// The caption of the row every inflection list ends with.
QString DoNotInflectCaption(int interfaceLanguage);

} // namespace wf
