// The homograph labels of the reference lines follow the written dictionary line: the lookup keeps a
// found entry's subentries by the label of the reference line it came by, so a class must come with the
// label of the subentry of that class ("every" the determiner with "jeder", not with the adverb
// "jeweils").

#include "dictionary/lookup/reference_line.h"
#include "foundation/language/language_table.h"
#include "tools/dictionary-import/dictionary_import.h"
#include "tools/dictionary-import/reference_forms.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// "class label" of the base form's own line ("99 ÷2"), empty when there is none.
QString ownLine(const QStringList& lines, const QString& lemma, int wordClass) {
    for (const QString& line : lines) {
        const qsizetype sep = line.indexOf(u'\\');
        if (sep < 0 || line.left(sep) != lemma || CharToClass(line[sep + 1]) != wordClass) continue;
        const qsizetype mark = line.indexOf(u'÷', sep);
        return QString::number(wordClass) + u' ' + (mark < 0 ? QString() : line.mid(mark));
    }
    return QString();
}

TEST(ReferenceLabels, GivenLabelsStandForTheirCodes) {
    const struct {
        const char* name;
        TReferenceHeadword headword;
        int wordClass;
        const char16_t* expected;
    } rows[] = {
        // Codes counted in their own order.
        {"counted", {u"every"_s, {u"5"_s, u"56"_s}}, 99, u"99 ÷1"},
        {"counted, second", {u"every"_s, {u"5"_s, u"56"_s}}, 80, u"80 ÷2"},
        // The lexicon's code first, the written line's labels kept.
        {"given", {u"every"_s, {u"5"_s, u"56"_s}, 0, {}, {2, 1}}, 99, u"99 ÷2"},
        {"given, second", {u"every"_s, {u"5"_s, u"56"_s}, 0, {}, {2, 1}}, 80, u"80 ÷1"},
        // A code after the given ones counts on from the highest.
        {"after the given", {u"every"_s, {u"5"_s, u"56"_s, u"1"_s}, 0, {}, {2, 1}}, 1, u"1 ÷3"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const QStringList lines = ReferenceLinesForHeadword(r.headword, LanguageEnglish);
        EXPECT_EQ(ownLine(lines, r.headword.Lemma, r.wordClass), QString::fromUtf16(r.expected));
    }
}

TEST(ReferenceLabels, WrittenLineLabelsSurviveTheLexiconOrder) {
    TDictionaryImport import;
    import.importLines({u"jeweils {adv} :: every"_s});
    // The written line puts the core's determiner first; the lexicon's adverb code still leads the
    // reference codes, and each keeps the label of its own subentry.
    const QStringList written = {u"every_56 jeder *60#5 jeweils *69"_s};
    const QList<TReferenceHeadword> headwords = import.referenceHeadwords(ImportStore::EnglishGerman, written);
    ASSERT_EQ(headwords.size(), 1);
    EXPECT_EQ(headwords.first().Codes, (QStringList{u"5"_s, u"56"_s}));
    EXPECT_EQ(headwords.first().Labels, (QList<int>{2, 1}));
    const QStringList lines = BuildReferenceLines(headwords, LanguageEnglish);
    EXPECT_EQ(ownLine(lines, u"every"_s, 80), u"80 ÷1"_s);
    EXPECT_EQ(ownLine(lines, u"every"_s, 99), u"99 ÷2"_s);
}

} // namespace
} // namespace wf
