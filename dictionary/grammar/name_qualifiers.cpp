/*
 * Translates two kinds of short dictionary notation into grammar data. Qualifier texts go through
 * an ordered table whose first matching row supplies the feature numbers to set. Conjugation-table
 * letters are combined with three verb features to give a form number. The two functions share no
 * state, but both work on a FeatureSet, one filling it and the other only reading it.
 */
#include "dictionary/grammar/name_qualifiers.h"

#include "foundation/text/text_primitives.h"

#include <initializer_list>

namespace wf {

namespace {

struct QualifierRow {
    // The backing arrays of these lists live as long as the static table. A row assembled in a
    // local variable and kept for later would point to dead storage.
    std::initializer_list<const char16_t*> texts;
    // Applies to every text of the row, so exact and prefix texts need separate rows.
    bool startsWith;
    std::initializer_list<int> elements;
};

// Rows are tried in order; the first match wins. "miasto" alone is a town name before the prefix row
// makes "miasto ..." a place name.
const QualifierRow qualifierRows[] = {
    {{u"imię kobiety", u"imię żeńskie", u"female name"}, false, {170, 181, 183}},
    {{u"imię mężczyzny", u"imię męskie", u"male name"}, false, {170, 181, 182}},
    {{u"imię", u"name", u"first name"}, false, {170, 181}},
    {{u"nazwisko", u"last name", u"surname"}, false, {170, 184}},
    {{u"imię i nazwisko", u"full name"}, false, {170, 184, 185}},
    {{u"otczestwo"}, false, {170, 186}},
    {{u"osoba"}, false, {170}},
    {{u"miasto", u"nazwa miasta"}, false, {188, 191}},
    {{u"miejscowość", u"%miejscowość", u"town", u"miasto", u"city", u"placename", u"place name"},
     true,
     {188, 189, 191}},
    {{u"departament"}, false, {188, 191}},
    {{u"nazwa geograficzna", u"nazwa miejsca"}, false, {190, 191}},
    {{u"nazwa własna", u"proper name"}, false, {191}},
    {{u"nw"}, false, {191}},
    {{u"LOWPRIOR"}, false, {4}},
    {{u"NOPRIOR"}, false, {5}},
    {{u"cenzus"}, false, {3, 170, 184}},
    {{u"adjposs"}, false, {237}},
    {{u"adjmiasto"}, false, {237, 238}},
    {{u"adjdenom"}, false, {237, 239}},
    {{u"adverbium"}, false, {240}},
    {{u"PREP"}, false, {8}},
    {{u"SHOW"}, false, {FeatureShow}},
    {{u"HIDE"}, false, {FeatureHide}},
    {{u"PERS"}, false, {PERS}},
    {{u"ANIM"}, false, {ANIM}},
    {{u"IMPERS"}, false, {IMPERS}},
};

// A prefix match checks no word boundary: "town" accepts "town hall" and also "township".
bool rowMatches(const QualifierRow& row, QStringView text) {
    for (const char16_t* rowText : row.texts) {
        const QStringView candidate(rowText);
        if (row.startsWith ? text.startsWith(candidate) : text == candidate) return true;
    }
    return false;
}

} // namespace

void ParseNameQualifiers(QStringView Qualifier, FeatureSet& Features) {
    // Cleared first, so features from an earlier call do not survive when no row matches.
    Features.reset();
    const QString text = TrimChars(Qualifier, u"([{<)]}>");
    for (const QualifierRow& row : qualifierRows) {
        if (!rowMatches(row, text)) continue;
        for (int element : row.elements)
            Features.set(element);
        // Only one row may contribute. "miasto" stops at the exact row with 188 and 191, while
        // "miasto portowe" goes on to the prefix row and gets 189 too.
        return;
    }
}

quint8 ConjugationLetterToForm(const FeatureSet& Features, QChar Letter) {
    const bool a = Features.test(ConjugationFeatureA);
    const bool b = Features.test(ConjugationFeatureB);
    const bool c = Features.test(ConjugationFeatureC);
    // "@" yields 1, 4, 6 or 8. The pair is tested before the single features, otherwise b with c
    // would end as 4 and not 8.
    if (Letter == u'@') {
        if (b && c) return 8;
        if (b) return 4;
        if (c) return 6;
        return 1;
    }
    // "A" yields 2, 5, 7 or 9 and ignores b.
    if (Letter == u'A') {
        if (a && c) return 9;
        if (a) return 5;
        if (c) return 7;
        return 2;
    }
    // The cases run from three features down to one, because each later test would also accept the
    // richer combinations. With b and c set the result is 7; with none set it is 0.
    if (a && b && c) return 9;
    if (a && b) return 5;
    if (b && c) return 7;
    if (a && c) return 6;
    if (b) return 2;
    if (a) return 1;
    if (c) return 3;
    return 0;
}

} // namespace wf
