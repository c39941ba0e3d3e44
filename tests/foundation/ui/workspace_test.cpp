/*
 * Saves a pair of editors with their word tracks to a workspace file and loads them into fresh
 * ones. A TWorkspace works on the two tracks and two views it is given, so a round trip uses one
 * object for saving and another, over empty targets, for loading. The file has a 16-byte header,
 * then four blocks, each led by its 32-bit length: both tracks first, then both editors as RTF. A
 * damaged file has to throw StreamError and leave all four targets as they were.
 */
#include "foundation/ui/workspace.h"

#include "foundation/io/stream_routines.h"
#include "foundation/product/product_record.h"
#include "platform/ui/text_edit_view.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtEndian>

#include <memory>
#include <vector>

namespace wf::workspace_test {

namespace {

class Workspace : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QByteArray read(const QString& name) {
        QFile file(path(name));
        // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile
        // in a function that returns one.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Builds texts of 18 and 19 characters with two segments each. Segment ends are exclusive:
    // "The house." is 0 to 10, and "A tree." runs from 11 to 18. The CR LF in the second text
    // counts as one character, so its second segment starts at 10.
    void fillTab() {
        RichTextDocument source;
        RichTextCharFormat bold;
        bold.bold = true;
        source.append(QStringLiteral("The house. "), {});
        source.append(QStringLiteral("A tree."), bold);
        m_firstView.setDocument(source);
        m_secondView.setText(QString::fromUtf8("Das Haus.\r\nEin Baum."));
        TTrackWord word;
        word.start = 0;
        word.end = 3;
        word.number = 0;
        m_firstTrack.AddSegment(0, 10, {word});
        m_firstTrack.AddSegment(11, 18, {word});
        // The same word object is reused, so only the second track carries these extra fields.
        word.baseText = QStringLiteral("das");
        word.sourceText = QStringLiteral("the");
        word.formData[3] = 7;
        m_secondTrack.AddSegment(0, 9, {word});
        // A segment without words, which has to survive the round trip as well.
        m_secondTrack.AddSegment(10, 19, {});
        m_firstTrack.SetTextLength(m_firstView.length());
        m_secondTrack.SetTextLength(m_secondView.length());
    }

    QTemporaryDir m_dir;
    QTextEdit m_firstEdit, m_secondEdit;
    TextEditView m_firstView{&m_firstEdit}, m_secondView{&m_secondEdit};
    TTrackWindow m_firstTrack, m_secondTrack;
};

} // namespace

TEST_F(Workspace, RoundTripWithHeader) {
    fillTab();
    TWorkspace(m_firstTrack, m_secondTrack, m_firstView, m_secondView).SaveToFile(path("tab.wsp"), 4);
    const TWorkspaceHeader header = TWorkspace::ReadHeader(path("tab.wsp"));
    EXPECT_EQ(header.ProductId, CurrentProductId());
    EXPECT_EQ(header.Pair, 4);
    EXPECT_EQ(header.VersionMajor, CurrentAppConst().VersionMajor);
    EXPECT_EQ(header.VersionMinor, CurrentAppConst().VersionMinor);

    QTextEdit edit1, edit2;
    TextEditView view1(&edit1), view2(&edit2);
    TTrackWindow track1, track2;
    TWorkspace(track1, track2, view1, view2).LoadFromFile(path("tab.wsp"));
    EXPECT_EQ(view1.document(), m_firstView.document());
    EXPECT_EQ(view2.text(), QStringLiteral("Das Haus.\rEin Baum."));
    // Offset 12 lies in the bold second part, which begins at 11.
    EXPECT_TRUE(view1.formatAt(12).bold);
    ASSERT_EQ(track1.Count(), 2);
    ASSERT_EQ(track2.Count(), 2);
    EXPECT_EQ(track1.SegmentOfList(1).start, 11);
    EXPECT_EQ(track2.WordOfSegment(0, 0).sourceText, QStringLiteral("the"));
    EXPECT_EQ(track2.WordOfSegment(0, 0).formData[3], 7);
    EXPECT_EQ(track1.TextLength(), view1.length());
    EXPECT_EQ(track2.TextLength(), view2.length());
}

// A bulleted list keeps its text however often the tab is saved and loaded again.
TEST_F(Workspace, BulletedListsSurviveRepeatedSaves) {
    RichTextDocument source;
    const RichTextParagraphFormat bullet{RichTextAlignment::Left, 0, true};
    source.newParagraph(bullet);
    source.append(QStringLiteral("The house."), {});
    source.newParagraph(bullet);
    source.append(QStringLiteral("A tree."), {});
    m_firstView.setDocument(source);
    m_secondView.setText(QStringLiteral("Das Haus."));
    const QString before = m_firstView.text();
    // Makes sure the bullet got through the view in the first place; otherwise the comparisons
    // below would pass without testing lists.
    ASSERT_TRUE(m_firstView.document().paragraphs().last().format.bullet);

    RichTextView* first = &m_firstView;
    RichTextView* second = &m_secondView;
    // Declared before the views, so that the edits outlive the views that point to them.
    QTextEdit edits[4];
    std::vector<std::unique_ptr<TextEditView>> views;
    TTrackWindow tracks[4];
    // The second pass saves what the first one loaded, so an error that grows with each save would
    // show. The pointers move to the new views only after saving.
    for (int save = 0; save < 2; ++save) {
        TWorkspace(tracks[2 * save], tracks[2 * save + 1], *first, *second).SaveToFile(path("list.wsp"), 1);
        views.push_back(std::make_unique<TextEditView>(&edits[2 * save]));
        views.push_back(std::make_unique<TextEditView>(&edits[2 * save + 1]));
        first = views[2 * save].get();
        second = views[2 * save + 1].get();
        TWorkspace(tracks[2 * save], tracks[2 * save + 1], *first, *second).LoadFromFile(path("list.wsp"));
        EXPECT_EQ(first->text(), before) << "save " << save + 1;
        EXPECT_EQ(first->document(), m_firstView.document()) << "save " << save + 1;
        EXPECT_EQ(second->text(), QStringLiteral("Das Haus.")) << "save " << save + 1;
    }
}

TEST_F(Workspace, EmptyWindowsRoundTripAndLengthsFollowTheEditors) {
    m_firstTrack.SetTextLength(55); // stale: the loaded length is the editor's
    TWorkspace(m_firstTrack, m_secondTrack, m_firstView, m_secondView).SaveToFile(path("empty.wsp"), 1);
    QTextEdit edit1, edit2;
    TextEditView view1(&edit1), view2(&edit2);
    // Old text and an old segment, so that loading empty blocks has to clear the targets.
    view1.setText(QStringLiteral("old text"));
    TTrackWindow track1, track2;
    track1.AddSegment(0, 3, {});
    TWorkspace(track1, track2, view1, view2).LoadFromFile(path("empty.wsp"));
    EXPECT_EQ(view1.text(), QString());
    EXPECT_EQ(track1.Count(), 0);
    EXPECT_EQ(track1.TextLength(), 0);
    EXPECT_EQ(track2.TextLength(), 0);
}

TEST_F(Workspace, DamagedFilesAreRefusedWholly) {
    fillTab();
    TWorkspace(m_firstTrack, m_secondTrack, m_firstView, m_secondView).SaveToFile(path("good.wsp"), 4);
    const QByteArray good = read("good.wsp");
    // The length of the first block follows the header at offset 16 and its data starts at 20, so
    // the second block's length stands at 20 + block1.
    const qint32 block1 = qFromLittleEndian<qint32>(good.constData() + 16);
    const qsizetype block2At = 20 + block1;
    // Overwrites bytes in place, so the file keeps its size and only the patched field is wrong.
    const auto patched = [&](qsizetype at, QByteArray bytes) {
        QByteArray copy = good;
        copy.replace(at, bytes.size(), bytes);
        return copy;
    };
    const auto int32 = [](qint32 value) {
        QByteArray bytes(4, 0);
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Offset 24 is four bytes into the first block and holds a marker byte; 24 + 1 + 12 + 1 + 12 =
    // 50 holds a string length. Setting that to block1 cannot fit, as part of the block is already
    // used up.
    const Case cases[] = {
        {"short header", good.left(10)},
        {"block count beyond the file", patched(16, int32(0x7FFFFFF0))},
        {"second block count beyond the file", patched(block2At, int32(good.size()))},
        {"marker other than 0 and 1", patched(24, QByteArray(1, 2))},
        {"string beyond its block", patched(24 + 1 + 12 + 1 + 12, int32(block1))},
        {"truncated in the last block", good.left(good.size() - 5)},
        {"editor block that is not RTF",
         [&] {
             // Keeps the header and both track blocks valid and replaces the editor blocks with
             // "hello" and an empty one. The error thus turns up only after the tracks have been
             // read, which shows that they are not applied early.
             QByteArray bytes = good.left(block2At);
             const QByteArray track2 =
                 good.mid(block2At, 4 + qFromLittleEndian<qint32>(good.constData() + block2At));
             bytes += track2 + int32(5) + "hello" + int32(0);
             return bytes;
         }()},
    };
    for (const Case& c : cases) {
        write("bad.wsp", c.bytes);
        QTextEdit edit1, edit2;
        TextEditView view1(&edit1), view2(&edit2);
        view1.setText(QStringLiteral("first"));
        view2.setText(QStringLiteral("second"));
        TTrackWindow track1, track2;
        // The targets start with known content, so that a partial load would be noticed.
        track1.AddSegment(0, 5, {});
        track1.SetTextLength(5);
        EXPECT_THROW(TWorkspace(track1, track2, view1, view2).LoadFromFile(path("bad.wsp")), StreamError)
            << c.name;
        EXPECT_EQ(view1.text(), QStringLiteral("first")) << c.name;
        EXPECT_EQ(view2.text(), QStringLiteral("second")) << c.name;
        EXPECT_EQ(track1.Count(), 1) << c.name;
        EXPECT_EQ(track1.TextLength(), 5) << c.name;
        EXPECT_EQ(track2.Count(), 0) << c.name;
    }
    // A file that cannot be opened raises the same error as a damaged one.
    EXPECT_THROW(TWorkspace::ReadHeader(path("missing.wsp")), StreamError);
}

} // namespace wf::workspace_test
