#include "foundation/text/text_lists.h"
#include "morphology/english_word_forms.h"
#include "morphology/suffix_rules.h"

#include "tests/qstring_printer.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace wf::word_form_indexes_test {

namespace {

// Lists long enough to be indexed, with endings that share last letters, upper-case and non-ASCII endings,
// an empty item in the middle (it fits every word) and items without "=".
const char16_t* const kLists[] = {
    u"man=men,wife=wives,wolf=wolves,leaf=leaves,trix=trices,sis=ses,xis=xes,oo=oos,o=os,ay=ays,ey=eys,"
    u"y=ies,s=ses,x=xes,ch=ches,sh=shes,zz=zzes,z=zes,=s",
    u"ssen=sst,sen=st,xen=xt,zen=zt,ßen=ßt,EN=E,Ön=ön,ÄRN=ärn,tun=tue",
    u"abcdefghij=1,klmnopqrst=2,uvwxyz=3,,q=4,Q=5,rest,mehr=weniger,=leer",
    u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa=b,",
};

const char16_t* const kWords[] = {
    u"man",  u"woman",  u"Wife", u"SIS",   u"box",     u"church",   u"quiz",    u"",  u"y",     u"day",
    u"wolf", u"fressen", u"lesen", u"ESSEN", u"HÖREN", u"stÖn",     u"fÄRN",    u"tun", u"Q",  u"q",
    u"xq",   u"rest",   u"REST", u"mehr",  u"abcdefghij", u"uvwxyz", u"z",   u"ß", u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
};

} // namespace

// The indexed lists give ApplySuffixRules's answer on the whole list, both ways of comparing case, for
// words that fit an item, words that fit none and the empty word, and for a list whose text at the same
// place changes after it was indexed.
TEST(IndexedSuffixRules, GiveTheAnswersOfTheWholeList) {
    for (const char16_t* list : kLists) {
        for (const char16_t* word : kWords) {
            for (const bool caseSensitive : {false, true}) {
                QString plain = QStringLiteral("unchanged");
                QString indexed = plain;
                const bool plainFits = ApplySuffixRules(word, list, plain, caseSensitive);
                EXPECT_EQ(ApplyIndexedSuffixRules(word, list, indexed, caseSensitive), plainFits)
                    << QString::fromUtf16(word).toStdString() << " in " << QString::fromUtf16(list).toStdString();
                EXPECT_EQ(indexed, plain) << QString::fromUtf16(word).toStdString();
            }
        }
    }
    QString list = QStringLiteral("man=men,wife=wives,wolf=wolves,leaf=leaves,trix=trices,sis=ses,=s");
    QString result;
    ASSERT_TRUE(ApplyIndexedSuffixRules(u"wolf", list, result, false));
    EXPECT_EQ(result, "wolves");
    list.replace(QStringLiteral("wolves"), QStringLiteral("wolfes"));
    ASSERT_TRUE(ApplyIndexedSuffixRules(u"wolf", list, result, false));
    EXPECT_EQ(result, "wolfes");
}

namespace {

struct EnglishRequest {
    const char* text;
    int classCode, number, gender, subjectGender, person, formCode, grammaticalCase, negation, groupKind;
    int feature; // a feature set in the word's set, or -1
    quint32 entryOptions;
    quint64 groupFlags;
};

QString englishForm(const EnglishRequest& r) {
    FeatureSet features;
    if (r.feature >= 0) features.set(std::size_t(r.feature));
    return GenerateEnglishForm(QString::fromUtf8(r.text), r.classCode, r.number, r.gender, r.subjectGender,
                               r.person, r.formCode, r.grammaticalCase, r.negation, r.groupKind, features,
                               r.entryOptions, r.groupFlags);
}

// Neighbouring rows differ in one argument only, each of which changes the form.
const EnglishRequest kEnglishRequests[] = {
    {"mouse *1", 1, 1, 1, 1, 3, 0, 1, 0, 0, -1, 0, 0},
    {"mouse *1", 1, 2, 1, 1, 3, 0, 1, 0, 0, -1, 0, 0},
    {"mouse *1", 1, 2, 1, 1, 3, 0, 1, 0, 0, 149, 0, 0},
    {"go *6", 2, 1, 1, 1, 3, 1, 1, 0, 0, -1, 0, 0},
    {"go *6", 2, 1, 1, 1, 1, 1, 1, 0, 0, -1, 0, 0},
    {"go *6", 2, 1, 1, 1, 1, 2, 1, 0, 0, -1, 0, 0},
    {"go *6", 2, 1, 1, 1, 1, 2, 1, 1, 0, -1, 0, 0},
    {"go *6", 2, 1, 1, 1, 1, 2, 1, 1, 0, 212, 0, 0},
    {"go *6", 2, 1, 1, 1, 1, 2, 1, 1, EnglishPassiveGroupKind, 212, 0, 0},
    {"write *6", 2, 1, 1, 1, 3, 1, 1, 0, 0, -1, 0, 0},
    {"write *6", 2, 1, 1, 1, 3, 1, 1, 0, 0, -1, 1u << EnglishEntryOptionIngForm, 0},
    {"write *6", 2, 1, 1, 1, 3, 1, 1, 0, 0, -1, 0, 1u << 7},
    {"he", 0, 1, 1, 1, 3, 0, 1, 0, 0, -1, 0, 0},
    {"he", 0, 1, 1, 1, 3, 0, 2, 0, 0, -1, 0, 0},
    {"wash oneself *6", 2, 1, 0, 0, 3, 1, 1, 0, 0, -1, 0, 0},
    {"wash oneself *6", 2, 1, 3, 3, 3, 1, 1, 0, 0, -1, 0, 0},
};

std::vector<QString> allEnglishForms(int round) {
    std::vector<QString> forms(std::size(kEnglishRequests));
    for (std::size_t i = 0; i < std::size(kEnglishRequests); ++i) {
        const std::size_t k = (i * 5 + std::size_t(round)) % std::size(kEnglishRequests);
        forms[k] = englishForm(kEnglishRequests[k]);
    }
    return forms;
}

} // namespace

// English forms are kept per thread by every argument, the feature set, entry options and group flags
// included: each request gets its own form, and repeated or reordered requests, also after many others,
// give what a thread that never asked before gives.
TEST(EnglishFormMemory, RepeatedRequestsGiveTheFormsOfAFreshThread) {
    std::vector<QString> fresh;
    std::thread([&] { fresh = allEnglishForms(0); }).join();
    ASSERT_EQ(fresh.size(), std::size(kEnglishRequests));
    EXPECT_EQ(fresh[0], "mouse");
    EXPECT_EQ(fresh[1], "mice");
    EXPECT_EQ(fresh[3], "goes");
    EXPECT_EQ(fresh[13], "him");
    for (std::size_t i = 1; i < std::size(kEnglishRequests); ++i)
        if (QString::fromUtf8(kEnglishRequests[i].text) == QString::fromUtf8(kEnglishRequests[i - 1].text)) {
            EXPECT_NE(fresh[i], fresh[i - 1]) << "row " << i << ": " << fresh[i].toStdString();
        }
    for (int round = 0; round < 3; ++round)
        EXPECT_EQ(allEnglishForms(round), fresh) << "round " << round;
    for (int i = 0; i < 5000; ++i)
        GenerateEnglishFormDefault(QStringLiteral("table *0"), 1, 1 + i % 2, 1, 1, 3, i, 1, 0);
    EXPECT_EQ(allEnglishForms(4), fresh);
}

} // namespace wf::word_form_indexes_test
