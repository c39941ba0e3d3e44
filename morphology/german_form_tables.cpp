/*
 * Turns German noun and verb paradigms into display text: a compact note of noun endings, or a
 * table of full forms. The note accepts several codes in one string and looks at each by itself;
 * the table takes one code, whose first character picks the verb or the noun builder. Both
 * builders only append rows, so the table must be emptied before they run, and a failed parse adds
 * no row.
 */
#include "morphology/german_form_tables.h"

#include "dictionary/grammar/tense_names.h"
#include "foundation/language/language_table.h"
#include "foundation/language/word_form_helpers.h"
#include "morphology/german_noun.h"
#include "morphology/german_verb.h"
#include "morphology/german_word_forms.h"

#include <QStringList>

namespace wf {

using namespace Qt::Literals::StringLiterals;

namespace {

bool isCodeSeparator(QChar c) {
    return c == u'†' || c == u'‡' || c == u'/';
}

// The note of one noun code, empty when the code is not a noun code or the noun cannot be parsed.
QString nounNote(const QString& lemma, const QString& code) {
    // The length test comes first so that at(0) is not reached on an empty code. Plural-only codes
    // (first digit 0) are refused because they have no genitive singular to show.
    if (code.size() < 2 || (code.at(0) != u'1' && code.at(0) != u'2' && code.at(0) != u'3')) return {};
    if (code == u"10" || code == u"20" || code == u"30") return u"dekl. adj."_s;

    NounForms forms;
    TOdmianaRzeczDeuInfo info;
    if (ParseGermanNoun(lemma, code, forms, info) != GermanNounParsed) return {};
    const QString nominative = forms.Slots[NounForms::slotOf(1, 1)].Main;
    const NounForm& genitive = forms.Slots[NounForms::slotOf(1, 2)];
    QString note = GermanEndingNote(nominative, genitive.Main, genitive.Variant);
    // Code "12" has no third character and gets the plural part; "120" gives the genitive alone.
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
            // The marks n and * are dropped before the code is read: "12*" is handled as "12",
            // while "1n" shrinks to one character and gives no note.
            if (codes.at(i) != u'n' && codes.at(i) != u'*') code += codes.at(i);
        }
        const QString note = nounNote(lemma, code);
        if (!note.isEmpty()) notes.append(note);
        if (firstOnly) break;
    }
    return notes.join(u" ; "_s);
}

namespace {

// This is the order of the sections in the table. A kind added here gets three rows of persons
// unless buildVerbTable names it in one of its special cases.
constexpr int kVerbTableKinds[] = {1, 2, 8, 6, 4, 5, 3, 10, 17, 19, 30, 25};

void buildVerbTable(const QString& lemma, const QString& code, TConjugatorTabArray& table) {
    ConjugationTable conjugation;
    TOdmianaCzasDeuInfo info;
    if (ParseGermanVerb(lemma, code, conjugation, info) != 0) return;

    AddConjugatorRow(table, QString(), u"Singular"_s, u"Plural"_s);
    for (const int kind : kVerbTableKinds) {
        // Active voice, nominative, singular masculine, undeclined participles.
        auto form = [&](int person) {
            // Without an infinitive the generator is not called and each requested cell shows this
            // placeholder; the section headings stay.
            if (!info.Available[VerbInf]) return u"(brak formy)"_s;
            return GermanVerbFormText(lemma, code, conjugation, info, kind, 1, person, 1, -1, -1, 0, 0, 0,
                                      true);
        };
        AddConjugatorRow(table, TenseName(LanguageGerman, kind), QString(), QString());
        // Persons 4 to 6 are the plurals of 1 to 3. The imperative has no first person singular,
        // hence the dashes beside form(4).
        if (kind == 3) {
            AddConjugatorRow(table, u"1"_s, u"---"_s, form(4));
            AddConjugatorRow(table, u"2"_s, form(2), form(5));
        } else if (kind == 19 || kind == 30 || kind == 25) {
            AddConjugatorRow(table, QString(), form(1), QString());
        } else {
            for (int person = 1; person <= 3; ++person)
                AddConjugatorRow(table, QString::number(person), form(person), form(person + 3));
        }
    }
}

void buildNounTable(const QString& lemma, const QString& code, TConjugatorTabArray& table) {
    NounForms forms;
    TOdmianaRzeczDeuInfo info;
    if (ParseGermanNoun(lemma, code, forms, info) != GermanNounParsed) return;

    // The article column: the plural column for a plural-only noun, else the gender.
    const QChar gender = code.isEmpty() ? QChar() : code.at(0);
    const int column = gender == u'0' ? 4 : gender == u'1' ? 1 : gender == u'2' ? 2 : gender == u'3' ? 3 : 0;
    auto slotText = [&](int number, int grammaticalCase) {
        const NounForm& f = forms.Slots[NounForms::slotOf(number, grammaticalCase)];
        // An empty slot gets no article, so a noun without a plural shows blank cells there
        // instead of bare articles.
        QString text = f.Main;
        if (!text.isEmpty() && column != 0)
            text = DeclineGermanPronoun(u"der"_s, u"60"_s, column, number, grammaticalCase, 0, 0, 0, 0) +
                   u' ' + text;
        // The variant follows without an article: "Tisch" with code "11" has the dative "Tisch"
        // and the variant "Tische", shown as "dem Tisch (Tische)".
        if (!f.Variant.isEmpty()) text += u" ("_s + f.Variant + u')';
        return text;
    };

    static const char16_t* const caseNames[] = {u"Nominativ", u"Genitiv", u"Dativ", u"Akkusativ"};
    AddConjugatorRow(table, QString(), u"Singular"_s, u"Plural"_s);
    for (int k = 1; k <= 4; ++k)
        AddConjugatorRow(table, QString::fromUtf16(caseNames[k - 1]), slotText(1, k), slotText(2, k));
}

} // namespace

bool BuildGermanInflectionTable(const QString& lemma, const QString& code, TConjugatorTabArray& table) {
    table.clear();
    const QChar first = code.isEmpty() ? QChar() : code.at(0);
    if (first == u'4' || first == u'5' || first == u'8' || first == u'9') {
        buildVerbTable(lemma, code, table);
        return true;
    }
    if (first == u'0' || first == u'1' || first == u'2' || first == u'3') {
        buildNounTable(lemma, code, table);
        return true;
    }
    return false;
}

} // namespace wf
