// The page translator on snapshot documents: the frameset rule, the progress shares of frames, a stop
// in the title, the worker's progress spread over the page, and the checks of a page snapshot.

#include "plugin-server/page_snapshot.h"
#include "plugin-server/translator_ie.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf {
namespace {

QJsonObject json(const char* text) {
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// A refused page is reported here but still returned as null, so the translator tests assert the
// pointer before they use it.
std::unique_ptr<TPageSnapshot> snapshot(const char* text) {
    QString error;
    auto page = TPageSnapshot::FromJson(json(text), error);
    EXPECT_TRUE(page) << error.toStdString();
    return page;
}

// A translator whose worker writes its input in capitals.
struct UpperCaseTranslator : HtmlWorkerRunner {
    TTranslatorIE translator;
    QStringList inputs;
    QList<int> positions;
    int stops = 0;
    std::function<void(const QString&)> onRun;

    UpperCaseTranslator() {
        // The translator is given this object's address and the lambda below captures it too, so
        // the object must not be copied or moved after construction.
        translator.SetRunner(this);
        QObject::connect(&translator, &TTranslatorIE::progressChanged,
                         [this](int, int position, int) { positions.append(position); });
    }
    QString RunHtml(const QString& html, int, const TWorkerProgress&) override {
        inputs.append(html);
        // The hook runs after the input is logged and before the result is returned, so a Stop
        // made in it falls while the worker is busy. The capitals are still returned, and it is up
        // to the translator whether it keeps them.
        if (onRun) onRun(html);
        return html.toUpper();
    }
    void StopWorker() override { ++stops; }
};

const char FramesetPage[] = R"({"title": "page", "bodyTag": "FRAMESET", "body": "<frame src=a>",
  "frames": [{"title": "one", "bodyTag": "BODY", "body": "first"},
             {"title": "two", "bodyTag": "body", "body": "second"},
             {"title": "three", "bodyTag": "BODY", "body": "third",
              "frames": [null]}]})";

TEST(TranslatorIE, AFramesetBodyStaysAndItsFramesAreTranslated) {
    UpperCaseTranslator t;
    auto page = snapshot(FramesetPage);
    ASSERT_TRUE(page);
    t.translator.TranslateDocument(*page, 14);
    const QJsonObject out = page->ToJson();
    EXPECT_EQ(out["title"].toString(), u"PAGE"_s);
    // Had the worker been given this body, it would read <FRAME SRC=A>.
    EXPECT_EQ(out["body"].toString(), u"<frame src=a>"_s);
    const QJsonArray frames = out["frames"].toArray();
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(frames[0]["body"].toString(), u"FIRST"_s);
    EXPECT_EQ(frames[1]["body"].toString(), u"SECOND"_s);
    EXPECT_EQ(frames[2]["body"].toString(), u"THIRD"_s);
    // A frame's title is not its page's: only the top document's title is translated.
    EXPECT_EQ(frames[0]["title"].toString(), u"one"_s);
    EXPECT_TRUE(frames[2]["frames"].toArray()[0].isNull());
    // The order is part of the check: the title first, then the frames as listed. The frameset's
    // body and the frames' titles are missing because they were never sent.
    EXPECT_EQ(t.inputs, (QStringList{u"page"_s, u"first"_s, u"second"_s, u"third"_s}));
    EXPECT_FALSE(t.translator.Busy());
}

TEST(TranslatorIE, ThreeFramesShareTheRangeEqually) {
    UpperCaseTranslator t;
    QList<QList<int>> starts;
    QObject::connect(&t.translator, &TTranslatorIE::progressStarted, [&](int a, int b, int c) {
        starts.append({a, b, c});
    });
    auto page = snapshot(FramesetPage);
    ASSERT_TRUE(page);
    // A third of 1000 is 333 in whole numbers, so the frames run from 0 to 333, 333 to 666 and 666
    // to 999. The last step to 1000 comes from the page's end, not from a frame.
    t.translator.TranslateDocument(*page, 14);
    EXPECT_EQ(starts, (QList<QList<int>>{{0, 0, 1000}}));
    // The page from 0, each frame over its third (the third's frame without a document gets no share of
    // its own), the page's end and the end of the run.
    EXPECT_EQ(t.positions, (QList<int>{0, 0, 333, 333, 666, 666, 999, 1000, 1000}));
}

TEST(TranslatorIE, AStopDuringTheTitleLeavesThePageUntouched) {
    UpperCaseTranslator t;
    // The title is the first text sent to the worker, so this stops the run before the body is
    // reached.
    t.onRun = [&](const QString&) { t.translator.Stop(); };
    const char page[] = R"({"title": "page", "bodyTag": "BODY", "body": "text",
                            "frames": [{"title": "f", "bodyTag": "BODY", "body": "frame"}]})";
    auto document = snapshot(page);
    ASSERT_TRUE(document);
    t.translator.TranslateDocument(*document, 13);
    // Compared with a fresh parse of the same text: even the title the worker did return is
    // dropped.
    EXPECT_EQ(document->ToJson(), snapshot(page)->ToJson());
    EXPECT_EQ(t.inputs, QStringList{u"page"_s});
    EXPECT_EQ(t.stops, 1);
    // The stop belongs to that run: the next one translates.
    t.onRun = nullptr;
    t.translator.TranslateDocument(*document, 13);
    EXPECT_EQ(document->Title(), u"PAGE"_s);
    EXPECT_EQ(document->BodyInnerHtml(), u"TEXT"_s);
}

TEST(TranslatorIE, AStopInTheBodyKeepsWhatTheWorkerTranslated) {
    UpperCaseTranslator t;
    t.onRun = [&](const QString& html) {
        // The title passes through the worker first and must not trigger the stop, hence the test
        // on the text.
        if (html == u"text") t.translator.Stop();
    };
    auto document = snapshot(R"({"title": "page", "bodyTag": "BODY", "body": "text",
                                 "frames": [{"bodyTag": "BODY", "body": "frame"}]})");
    ASSERT_TRUE(document);
    t.translator.TranslateDocument(*document, 13);
    EXPECT_EQ(document->Title(), u"PAGE"_s);
    // Unlike a title, a body that comes back after the stop is still written to the page.
    EXPECT_EQ(document->BodyInnerHtml(), u"TEXT"_s);
    // The frame comes after the body and is no longer reached, so it keeps its small letters. The
    // cast relies on the frames of a snapshot being snapshots themselves.
    EXPECT_EQ(static_cast<TPageSnapshot*>(document->EmbeddedDocument(0))->BodyInnerHtml(), u"frame"_s);
}

TEST(TranslatorIE, AWorkersProgressIsSpreadOverTheWholePage) {
    TTranslatorIE translator;
    QList<int> positions;
    QObject::connect(&translator, &TTranslatorIE::progressChanged,
                     [&](int, int position, int) { positions.append(position); });
    const struct {
        int a, b, c, expected;
    } cases[] = {
        {0, 50, 100, 500}, {0, 1, 8, 125}, {0, 1, 16, 62} /* 62.5 to even */, {0, 3, 16, 188} /* 187.5 */,
        {5, 5, 5, 188} /* an empty range keeps the position */, {0, 100, 100, 1000},
    };
    // One translator serves all cases in order, and that matters: {5, 5, 5} expects the 188 left
    // by {0, 3, 16}. The position is b's share of the range from a to c in thousandths, so 1 of 8
    // gives 125.
    for (const auto& c : cases) {
        translator.MapProgress(c.a, c.b, c.c);
        EXPECT_EQ(translator.Position(), c.expected) << c.a << ' ' << c.b << ' ' << c.c;
        EXPECT_EQ(positions.last(), c.expected);
    }
}

TEST(PageSnapshot, ShapeAndTypesAreChecked) {
    QString deep = u"{\"bodyTag\": \"BODY\"}"_s;
    // Each turn wraps the page in one more parent, which puts the innermost document
    // SnapshotMaxFrameDepth levels below the top. That depth is already refused.
    for (int i = 0; i < SnapshotMaxFrameDepth; ++i) deep = u"{\"frames\": ["_s + deep + u"]}"_s;
    QString many = u"{\"frames\": ["_s;
    // The frames alone number SnapshotMaxDocuments; the page that holds them makes one document
    // more than that.
    for (int i = 0; i < SnapshotMaxDocuments; ++i) many += i ? u",{}"_s : u"{}"_s;
    many += u"]}"_s;
    const struct {
        const char* name;
        QString text;
        bool valid;
    } cases[] = {
        {"empty page", u"{}"_s, true},
        {"null fields", u"{\"title\": null, \"body\": null, \"frames\": null}"_s, true},
        {"title a number", u"{\"title\": 3}"_s, false},
        {"body an object", u"{\"bodyTag\": \"BODY\", \"body\": {}}"_s, false},
        {"tag with a blank", u"{\"bodyTag\": \"BODY X\"}"_s, false},
        {"tag with markup", u"{\"bodyTag\": \"<b>\"}"_s, false},
        {"frames an object", u"{\"frames\": {}}"_s, false},
        {"a frame a text", u"{\"frames\": [\"x\"]}"_s, false},
        {"frames too deep", deep, false},
        {"too many documents", many, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        auto page = TPageSnapshot::FromJson(QJsonDocument::fromJson(c.text.toUtf8()).object(), error);
        EXPECT_EQ(page != nullptr, c.valid);
        // The error text must be set exactly when the page is refused, so a caller can rely on
        // either sign.
        EXPECT_EQ(error.isEmpty(), c.valid);
    }
    // A page without a body takes no body.
    auto page = snapshot("{\"title\": \"t\"}");
    // The setter reports the refusal, and the next check makes sure that it did not add the field
    // anyway.
    EXPECT_FALSE(page->SetBodyInnerHtml(u"x"_s));
    EXPECT_FALSE(page->ToJson().contains(u"body"_s));

    TMailSnapshot mail;
    QString error;
    EXPECT_TRUE(TMailSnapshot::FromJson(json(R"({"subject": "s", "body": "b"})"), mail, error));
    // A list is refused as a subject, just as a number is refused as a page title.
    EXPECT_FALSE(TMailSnapshot::FromJson(json(R"({"subject": ["s"]})"), mail, error));
}

} // namespace
} // namespace wf
