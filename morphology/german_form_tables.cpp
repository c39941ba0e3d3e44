#include "morphology/german_form_tables.h"

#include "foundation/word_form_helpers.h"
#include "morphology/german_noun.h"

#include <QStringList>

namespace wf {

using namespace Qt::Literals::StringLiterals;

namespace {

bool isCodeSeparator(QChar c) {
    return c == u'†' || c == u'‡' || c == u'/';
}

// The note of one noun code, empty when the code is not a noun code or the noun cannot be parsed.
QString nounNote(const QString& lemma, const QString& code) {
    if (code.size() < 2 || (code.at(0) != u'1' && code.at(0) != u'2' && code.at(0) != u'3')) return {};
    if (code == u"10" || code == u"20" || code == u"30") return u"dekl. adj."_s;

    NounForms forms;
    TOdmianaRzeczDeuInfo info;
    if (ParseGermanNoun(lemma, code, forms, info) != GermanNounParsed) return {};
    const QString nominative = forms.Slots[NounForms::slotOf(1, 1)].Main;
    const NounForm& genitive = forms.Slots[NounForms::slotOf(1, 2)];
    QString note = GermanEndingNote(nominative, genitive.Main, genitive.Variant);
    if (code.size() < 3 || code.at(2) != u'0') {
        const NounForm& plural = forms.Slots[NounForms::slotOf(2, 1)];
        // A noun without a plural form gets no plural part (rather than a dangling comma).
        const QString pluralNote = GermanEndingNote(nominative, plural.Main, plural.Variant);
        if (!pluralNote.isEmpty()) note += u',' + pluralNote;
    }
    return note;
}

} // namespace

QString FormatGermanNounForms(const QString& lemma, const QString& codes, bool firstOnly) {
    QStringList notes;
    qsizetype i = 0;
    while (i < codes.size()) {
        while (i < codes.size() && isCodeSeparator(codes.at(i)))
            ++i;
        if (i >= codes.size()) break;
        QString code;
        for (; i < codes.size() && !isCodeSeparator(codes.at(i)); ++i) {
            if (codes.at(i) != u'n' && codes.at(i) != u'*') code += codes.at(i);
        }
        const QString note = nounNote(lemma, code);
        if (!note.isEmpty()) notes.append(note);
        if (firstOnly) break;
    }
    return notes.join(u" ; "_s);
}

} // namespace wf
