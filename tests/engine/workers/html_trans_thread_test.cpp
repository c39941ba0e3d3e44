// The HTML worker: what it translates and what it copies unchanged.

#include "engine/workers/html_trans_thread.h"
#include "foundation/encodings/encodings.h"
#include "foundation/product/app_functions.h"
#include "foundation/product/language_pairs.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace wf {
namespace {

// Runs the HTML worker thread on small documents and compares the whole result text, in one
// fixture for translation and in a second for encoding detection. Both fixtures hold an in-memory
// dictionary, and their run() builds a fresh worker, lets the test adjust it, starts it, waits and
// returns the result. Most cases are table rows giving an input, the expected output and a change
// to the worker. Settings go in before Start() and results are read after WaitFor(), so the test
// thread and the worker do not use the same fields at once.
class HtmlWorker : public ::testing::Test {
protected:
    void SetUp() override { pair.main({u"house_0 Haus"_s, u"small_0 klein"_s, u"tree_0 Baum"_s}).subset(); }
    QString run(const QString& html, const std::function<void(TTransThreadHTML&)>& setUp = {}) {
        TTransThreadHTML worker;
        worker.SetLanguagePair(PairEnglishGerman);
        worker.SynchronizeEvents = false;
        worker.Settings = testing::makeSnapshot();
        worker.Html = html;
        // Applied last, so a case can override the defaults above; an empty function means no
        // change.
        if (setUp) setUp(worker);
        worker.Start();
        worker.WaitFor();
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions need a function
        // returning void.
        EXPECT_EQ(worker.ErrorCode.load(), 0);
        return worker.ResultHtml;
    }
    // Members are built in declaration order and destroyed in reverse, so the guard is in place
    // before the pair exists and outlives it.
    testing::PairFactoryGuard factory{LanguageEnglish, LanguageGerman};
    testing::InMemoryPair pair{LanguageEnglish, LanguageGerman};
};

TEST_F(HtmlWorker, TranslatesTextAndCopiesTheRest) {
    // Eleven words: six times "house" (30), five times "tree" (20) and ten spaces. The length
    // matters to the character limit case, hence the check that follows.
    const QString line60 = u"house tree house tree house tree house tree house tree house"_s; // 60 characters
    ASSERT_EQ(line60.size(), 60);
    // Has to come before the marker is read, since the copy taken on the next line goes into both
    // the input and the expected output.
    AppFunctions().InitTranslatedMarker();
    const QString marker = AppFunctions().TranslatedMarker;
    struct Case {
        const char* name;
        QString html;
        QString expected;
        std::function<void(TTransThreadHTML&)> setUp;
    };
    const Case cases[] = {
        {"script left alone, text after it translated",
         u"<p>house</p><script>var a = \"<b>house</b>\";</script> tree"_s,
         u"<p>Haus</p><script>var a = \"<b>house</b>\";</script> Baum"_s, {}},
        {"style left alone", u"<style>p > b { }</style>tree"_s, u"<style>p > b { }</style>Baum"_s, {}},
        {"two-line comment with a < in it", u"house <!-- a < b\nhouse -->tree"_s,
         u"Haus <!-- a < b\nhouse -->Baum"_s, {}},
        {"a > in a quoted attribute ends no tag", u"<a title=\"x > house\">house</a>"_s,
         u"<a title=\"x > house\">Haus</a>"_s, {}},
        {"a tag over two lines", u"<a title='x >\nhouse'>house</a>"_s, u"<a title='x >\nhouse'>Haus</a>"_s, {}},
        {"entities decoded, output escaped", u"<b>house &amp; tree</b>"_s, u"<b>Haus &amp; Baum</b>"_s, {}},
        {"marked document unchanged", u"<p>house</p>"_s + marker, u"<p>house</p>"_s + marker,
         [](TTransThreadHTML& w) { w.MarkTranslated = 1; }},
        {"char limit over 60-character lines", line60 + u"\n"_s + line60 + u"\n"_s + line60,
         u"Haus Baum Haus Baum Haus Baum Haus Baum Haus Baum Haus\n"
         "Haus Baum Haus Baum Haus Baum Haus Baum Haus Baum Haus[limit]\n"_s + line60,
         [](TTransThreadHTML& w) {
             // The first line stays below the limit with 60 characters and the second crosses it
             // at 120. The expected text shows that the crossing line is still translated to its
             // end, the notice follows it before the line break, and the third line is copied
             // untranslated.
             w.CharLimit = 100;
             w.LimitNotice = u"[limit]"_s;
         }},
        {"declaration rewritten", u"<meta charset=\"utf-8\"><p>house</p>"_s,
         // The declaration's value is written without quotes.
         u"<meta charset="_s + GetEncodingName(5) + u"><p>Haus</p>"_s,
         [](TTransThreadHTML& w) {
             // The input declares utf-8, but the result must name the output encoding, so the
             // expected text takes its name from GetEncodingName with the same number.
             w.ConvertOutput = 1;
             w.OutputEncoding = 5;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared as std::string so that a failure prints readable text.
        EXPECT_EQ(run(c.html, c.setUp).toStdString(), c.expected.toStdString());
    }
}

// The lists run parallel, one entry per word in document order, and a repeated word is listed
// again. A context is the left and right neighbour's rendering joined by a comma, with an empty
// side at the edge of the text: the first "Haus" gives ",klein", "klein" gives "Haus,Haus". The
// comma in the source text is no neighbour.
TEST_F(HtmlWorker, WordListsWithContexts) {
    QStringList targets, contexts, sources, renderings;
    // The lists belong to the test and are filled through pointers; they outlive the worker
    // because run() returns only after it has finished.
    run(u"<p>house, small house</p>"_s, [&](TTransThreadHTML& w) {
        w.WordTargets = &targets;
        w.WordContexts = &contexts;
        w.WordSources = &sources;
        w.WordRenderings = &renderings;
    });
    EXPECT_EQ(targets, (QStringList{u"Haus"_s, u"klein"_s, u"Haus"_s}));
    EXPECT_EQ(contexts, (QStringList{u",klein"_s, u"Haus,Haus"_s, u"klein,"_s}));
    EXPECT_EQ(sources, (QStringList{u"house"_s, u"small"_s, u"house"_s}));
    EXPECT_EQ(renderings, targets);
}


// Encoding detection: a document handed over byte for byte (each byte one character) is read in the
// encoding its byte-order mark or declaration names; without either its text is taken as it is. (The
// renderings begin a sentence, hence their capitals.)
class HtmlWorkerEncoding : public ::testing::Test {
protected:
    void SetUp() override { pair.main({u"Tür_0 door"_s, u"Haus_0 café"_s}).subset(); }
    QString run(const QString& html, const std::function<void(TTransThreadHTML&)>& setUp) {
        TTransThreadHTML worker;
        worker.SetLanguagePair(PairGermanEnglish);
        worker.SynchronizeEvents = false;
        worker.Settings = testing::makeSnapshot();
        worker.Html = html;
        worker.DetectEncoding = 1;
        // Called without a check, and an empty std::function would throw, so cases with nothing to
        // change pass a lambda that does nothing. Coming after DetectEncoding is set, it can also
        // switch detection off again.
        setUp(worker);
        worker.Start();
        worker.WaitFor();
        EXPECT_EQ(worker.ErrorCode.load(), 0);
        return worker.ResultHtml;
    }
    testing::PairFactoryGuard factory{LanguageGerman, LanguageEnglish};
    testing::InMemoryPair pair{LanguageGerman, LanguageEnglish};
};

// The UTF-8 bytes of a text, one character each.
QString utf8Bytes(const QString& text) {
    // Latin-1 maps each byte to the character with the same number, so no byte is lost: "Tür"
    // becomes four characters, its ü being the two bytes C3 BC.
    return QString::fromLatin1(text.toUtf8());
}

TEST_F(HtmlWorkerEncoding, DeclarationByteOrderMarkAndFallback) {
    // Three characters, EF BB BF, as opposed to the single character U+FEFF used in the case of
    // the decoded mark.
    const QString mark = utf8Bytes(u"\uFEFF"_s);
    // The dictionary knows "Tür" but not this four-character form, so "Door" in a result proves
    // that the bytes were decoded, and an unchanged word that they were not.
    const QString door = utf8Bytes(u"Tür"_s);
    const auto none = [](TTransThreadHTML&) {};
    struct Case {
        const char* name;
        QString html;
        QString expected;
        std::function<void(TTransThreadHTML&)> setUp;
    };
    const Case cases[] = {
        {"charset in meta", u"<meta charset=\"utf-8\"><p>"_s + door + u"</p>"_s,
         u"<meta charset=\"utf-8\"><p>Door</p>"_s, none},
        {"charset in the content type",
         u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\n<p>"_s + door + u"</p>"_s,
         u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\n<p>Door</p>"_s, none},
        {"XML declaration", u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>"_s + door + u"</a>"_s,
         u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>Door</a>"_s,
         [](TTransThreadHTML& w) { w.DocumentKind = 1; }},
        {"UTF-8 byte-order mark, no declaration", mark + u"<p>"_s + door + u"</p>"_s,
         mark + u"<p>Door</p>"_s, none},
        {"byte-order mark before a declaration", mark + u"<meta charset=iso-8859-1><p>"_s + door + u"</p>"_s,
         mark + u"<meta charset=iso-8859-1><p>Door</p>"_s, none},
        {"byte-order mark before text", mark + door, mark + u"Door"_s, none},
        {"decoded byte-order mark kept", u"\uFEFF<p>Tür</p>"_s, u"\uFEFF<p>Door</p>"_s,
         [](TTransThreadHTML& w) { w.DetectEncoding = 0; }},
        {"mark dropped in a Latin-1 output", mark + u"<p>"_s + door + u"</p>"_s, u"<p>Door</p>"_s,
         [](TTransThreadHTML& w) {
             // Latin-1 cannot represent U+FEFF, so the mark disappears from the result, yet it
             // must still have been used to decode the word.
             w.ConvertOutput = 1;
             w.OutputEncoding = 5;
         }},
        {"no declaration: text as it is", u"<p>Tür</p>"_s, u"<p>Door</p>"_s, none},
        {"no declaration: UTF-8 bytes stay unknown", u"<p>"_s + door + u"</p>"_s, u"<p>"_s + door + u"</p>"_s,
         none},
        {"unknown charset name: text as it is", u"<meta charset=x-nonesuch><p>Tür</p>"_s,
         u"<meta charset=x-nonesuch><p>Door</p>"_s, none},
        {"output kept in the document's encoding", u"<meta charset=utf-8><p>Haus</p>"_s,
         u"<meta charset=utf-8><p>"_s + utf8Bytes(u"Café"_s) + u"</p>"_s,
         [](TTransThreadHTML& w) {
             // The result is again one character per byte: the é of "Café" is expected as the two
             // characters C3 A9, and the declaration stays as it was.
             w.ConvertOutput = 1;
             w.KeepDocumentEncoding = 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(c.html, c.setUp).toStdString(), c.expected.toStdString());
    }
}

} // namespace
} // namespace wf
