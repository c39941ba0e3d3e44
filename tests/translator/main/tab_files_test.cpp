// The files of a translation tab and the main window's file commands: opening, saving, importing,
// exporting and appending through the shared dialogs (driven as a user fills them in), the questions
// about unsaved texts, recent files, printing, mail and the hand-off to the word processor.

#include "foundation/base/ask_interface.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/product/gui_texts.h"
#include "foundation/settings/settings_collections.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/text_converters.h"
#include "platform/desktop_services.h"
#include "platform/rich_text_view.h"
#include "tests/translator/support/window_fixture.h"
#include "tests/translator/support/main_system_fake.h"
#include "translator/main/main_form.h"
#include "translator/main/translation_window.h"
#include "translator/main/word_processor.h"
#include "program-ui/trans_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// Word documents "converted" as plain text after a marker line.
class FakeWordConverters : public TextConverters {
public:
    // One name for each direction, so Converters() can take value(0) without a further check.
    QStringList ConverterNames(bool import) const override {
        return import ? QStringList{u"Word 97-2003"_s} : QStringList{u"Word 97-2003 export"_s};
    }
    QList<TTextConverterInfo> Converters(bool import) const override {
        return {TTextConverterInfo{ConverterNames(import).value(0), u"doc"_s, QString()}};
    }
    // Accepts only files that begin with the five bytes "WORD\n" and cuts them off with mid(5):
    // "WORD\nDear Anna," becomes "Dear Anna,". A file that cannot be opened or has no marker
    // returns false before document is touched, which is how the failed conversion case gets its
    // error.
    bool ImportFile(const QString&, const QString& fileName, RichTextDocument& document) override {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) return false;
        const QByteArray bytes = file.readAll();
        if (!bytes.startsWith("WORD\n")) return false;
        document = RichTextDocument::fromPlainText(QString::fromUtf8(bytes.mid(5)));
        return true;
    }
    // The inverse of ImportFile(): marker first, then the plain text as UTF-8, with formatting
    // dropped. No line break is added at the end, so a test can compare the written bytes as a
    // whole.
    bool ExportFile(const QString&, const QString& fileName, const RichTextDocument& document) override {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly)) return false;
        file.write("WORD\n" + document.plainText().toUtf8());
        return true;
    }
};

// What a file dialog was asked for, and the answer the user gives it.
struct DialogAnswer {
    QString file;        // empty: cancel
    int filterIndex = 0; // 1-based row to choose first, 0 leaves it
};
// A snapshot taken before the answer is applied, so it shows what the program had set up and not
// what the user then chose. The filter index is 1-based, as in DialogAnswer.
struct DialogSeen {
    QString title;
    QString proposed;
    int filterIndex = 0;
    QString defaultSuffix;
};

class TabFilesTest : public TranslatorWindowTest {
protected:
    // The base class comes first, since the rest builds on its window. From here on dialogs go to
    // fillIn() instead of waiting for a user, and the converters and the launcher are the
    // fixture's own.
    void SetUp() override {
        TranslatorWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // Opening a file makes its folder the current one, and that setting belongs to the whole
        // process, so the old folder is kept for TearDown().
        m_savedFolder = QDir::currentPath();
        TransDialogs().SetModalRunner([this](QDialog* dialog) { return fillIn(dialog); });
        InstallTextConverters(&converters);
        InstallShellLauncher(&launcher);
    }
    void TearDown() override {
        // The runner holds this fixture's pointer, and the converters and the launcher are members
        // of it. All three are taken back here, before the fixture is destroyed, or the next
        // dialog or import would reach dead objects.
        TransDialogs().SetModalRunner(nullptr);
        InstallQtDialogTexts(1);
        InstallTextConverters(nullptr);
        InstallShellLauncher(nullptr);
        // A test may have left the temporary folder as the current one. It is deleted with the
        // member folder after TearDown(), so the process has to move out of it first.
        QDir::setCurrent(m_savedFolder);
        TranslatorWindowTest::TearDown();
    }

    // Plays the user for a dialog that would otherwise be run modally, and returns the dialog's
    // result code as a modal run would. File dialogs are recorded in seen and answered from
    // answers; other dialogs are noted by class name and passed to printAnswer.
    int fillIn(QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (!files) {
            otherDialogs << dialog->metaObject()->className();
            return printAnswer(dialog);
        }
        TdmTransDialogs& dialogs = TransDialogs();
        // Recorded before the answers are looked at, so a dialog that gets cancelled is counted in
        // seen as well.
        seen << DialogSeen{files->windowTitle(), files->selectedFiles().value(0), dialogs.FilterIndex(files),
                           files->defaultSuffix()};
        // Without a queued answer the dialog counts as cancelled. An unexpected dialog therefore
        // cannot hang the test, and it still shows up in seen.
        if (answers.isEmpty()) return QDialog::Rejected;
        // One answer is used up per dialog, in the order the dialogs appear.
        const DialogAnswer answer = answers.takeFirst();
        if (answer.file.isEmpty()) return QDialog::Rejected;
        if (answer.filterIndex > 0) {
            dialogs.SetFilterIndex(files, answer.filterIndex);
            // Qt sends filterSelected when a user picks a filter, not when code sets one, so it is
            // sent by hand. The program's handler then sets the default suffix for the row, which
            // has to happen before the file is accepted.
            emit files->filterSelected(files->selectedNameFilter());
        }
        files->selectFile(answer.file);
        // QFileDialog declares accept() as protected, while it is public in QDialog. The cast
        // makes the call possible, and as the method is virtual QFileDialog's own version still
        // runs, which completes a name without an extension with the default suffix.
        static_cast<QDialog*>(files)->accept();
        return files->result();
    }

    // Creates or overwrites a file in the temporary folder and returns its full path. The file is
    // flushed and closed when the local QFile goes out of scope, so the caller can open it at
    // once.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // A file that does not exist gives an empty array, the same as an empty file. Tests that need
    // to tell the two apart check QFileInfo::exists() as well.
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The 1-based row of the save list that has the type.
    static int saveRow(int type) { return TransSettings->DocumentSaveFormats.IndexOfType(type) + 1; }
    // The same for the open list. Rows count from 1 for SetFilterIndex() and FilterIndex(), so
    // code that indexes the format list or nameFilters() directly takes 1 off again.
    static int openRow(int type) { return TransSettings->DocumentOpenFormats.IndexOfType(type) + 1; }

    QTemporaryDir folder;
    // Used from the front by fillIn(). {{path}} is one answer that picks that file and leaves the
    // filter row alone; {{QString()}} is one cancelled dialog.
    QList<DialogAnswer> answers;
    QList<DialogSeen> seen;
    QStringList otherDialogs;
    // Decides the result of a dialog that is not a file dialog. Unless a test replaces it, such a
    // dialog is cancelled.
    std::function<int(QDialog*)> printAnswer = [](QDialog*) { return int(QDialog::Rejected); };
    FakeWordConverters converters;
    RecordingShellLauncher launcher;

private:
    QString m_savedFolder;
};

// ---- the shared dialogs ----

TEST_F(TabFilesTest, TheSharedDialogsFollowTheInterfaceLanguage) {
    tab();
    TdmTransDialogs& dialogs = TransDialogs();
    struct Case {
        QFileDialog* dialog;
        TGuiText title;
    };
    // The pointers are taken once, before the language changes, so the loop checks that the
    // existing dialogs are given new texts and not that new dialogs are made.
    const Case cases[] = {{dialogs.FileDialog(TransFileDialog::PlikOtworz), TGuiText::OpenFile},
                          {dialogs.FileDialog(TransFileDialog::PlikZapisz), TGuiText::SaveFileAs},
                          {dialogs.FileDialog(TransFileDialog::Import), TGuiText::ImportFileTitle},
                          {dialogs.FileDialog(TransFileDialog::Eksport), TGuiText::ExportFileTitle},
                          {dialogs.FileDialog(TransFileDialog::WorkplaceOpen), TGuiText::OpenWorkplace},
                          {dialogs.FileDialog(TransFileDialog::WorkplaceSave), TGuiText::SaveWorkplace}};
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        TransSettings->SetGuiLanguage(language);
        for (const Case& c : cases) EXPECT_EQ(c.dialog->windowTitle(), GetGuiText(language, c.title));
        // The filters are the format lists' in that language; the workplace ones text 266.
        const TFormatPliku* text = TransSettings->DocumentOpenFormats.GetItem(openRow(4) - 1);
        ASSERT_NE(text, nullptr);
        // A filter reads "Name (*.ext)", so the name is compared together with the space and the
        // opening bracket; a longer name with the same beginning would not pass.
        EXPECT_TRUE(dialogs.FileDialog(TransFileDialog::PlikOtworz)
                        ->nameFilters()
                        .value(openRow(4) - 1)
                        .startsWith(text->Name + u" ("_s));
        // One filter per format: the row numbers are only usable as list positions while both have
        // the same length and order.
        EXPECT_EQ(dialogs.FileDialog(TransFileDialog::PlikOtworz)->nameFilters().size(),
                  TransSettings->DocumentOpenFormats.Count());
        EXPECT_EQ(dialogs.Filter(dialogs.FileDialog(TransFileDialog::WorkplaceOpen)),
                  GetGuiText(language, TGuiText::WorkplaceFilter));
        EXPECT_EQ(dialogs.FileDialog(TransFileDialog::WorkplaceSave)->defaultSuffix(), u"ort"_s);
    }
    // The loop ended with language 2, so this is the German title. It is spelled out because the
    // comparison in the loop takes its expected value from the text table and would not notice a
    // wrong entry there.
    EXPECT_EQ(dialogs.FileDialog(TransFileDialog::PlikOtworz)->windowTitle(), u"Datei öffnen"_s);
    TransSettings->SetGuiLanguage(1);
    // The saving dialogs have to ask before overwriting, hence the option DontConfirmOverwrite
    // must be off. They are Qt's own dialogs and not the system's, which is also what lets
    // fillIn() operate them from code.
    for (QFileDialog* dialog :
         {dialogs.FileDialog(TransFileDialog::PlikZapisz), dialogs.FileDialog(TransFileDialog::Eksport),
          dialogs.FileDialog(TransFileDialog::WorkplaceSave),
          dialogs.FileDialog(TransFileDialog::SlownikEksport)}) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    }
    EXPECT_EQ(dialogs.FileDialog(TransFileDialog::Import)->fileMode(), QFileDialog::ExistingFile);
}

TEST_F(TabFilesTest, ChoosingAFileTypeGivesTheNameThatTypesExtension) {
    tab();
    TdmTransDialogs& dialogs = TransDialogs();
    const TFormatyPlikow& formats = TransSettings->DocumentSaveFormats;
    // With a single row the loop below would not change the type at all and would prove little.
    ASSERT_GE(formats.Count(), 2);
    for (int row = formats.Count(); row >= 1; --row) {
        dialogs.SetFilterIndex(dialogs.FileDialog(TransFileDialog::PlikZapisz), row);
        // Setting the row from code does not count as a user's choice for Qt, so the signal is
        // sent by hand, as in fillIn().
        emit dialogs.FileDialog(TransFileDialog::PlikZapisz)
            ->filterSelected(dialogs.FileDialog(TransFileDialog::PlikZapisz)->selectedNameFilter());
        EXPECT_EQ(dialogs.FilterIndex(dialogs.FileDialog(TransFileDialog::PlikZapisz)), row);
        EXPECT_EQ(dialogs.FileDialog(TransFileDialog::PlikZapisz)->defaultSuffix(),
                  formats.GetItem(row - 1)->DefaultExtension);
    }
    // The dictionary export dialog takes the extensions of its own list.
    TFormatyPlikow dictionaryFormats;
    for (const auto& [name, extension] : {std::pair{u"Text"_s, u"txt"_s}, std::pair{u"Table"_s, u"csv"_s}}) {
        TFormatPliku* format = dictionaryFormats.GetItem(dictionaryFormats.Add());
        format->Name = name;
        format->Mask = u"*."_s + extension;
        format->DefaultExtension = extension;
    }
    // The dialogs get a pointer to a list that lives only in this test; the list has to stay in
    // place until the call at the end that takes it back.
    dialogs.SetDictionaryFormats(nullptr, &dictionaryFormats);
    dialogs.ApplyLanguage();
    // Row 2 counted from 1 is the second entry, "Table" with the mask "*.csv", so the suffix must
    // become "csv" and not the "txt" of the first entry.
    dialogs.SetFilterIndex(dialogs.FileDialog(TransFileDialog::SlownikEksport), 2);
    emit dialogs.FileDialog(TransFileDialog::SlownikEksport)
        ->filterSelected(dialogs.FileDialog(TransFileDialog::SlownikEksport)->selectedNameFilter());
    EXPECT_EQ(dialogs.FileDialog(TransFileDialog::SlownikEksport)->defaultSuffix(), u"csv"_s);
    EXPECT_EQ(dialogs.FileDialog(TransFileDialog::SlownikEksport)->nameFilters(),
              (QStringList{u"Text (*.txt)"_s, u"Table (*.csv)"_s}));
    // The shared dialogs outlive dictionaryFormats, so the pointer is withdrawn before the list
    // goes out of scope.
    dialogs.SetDictionaryFormats(nullptr, nullptr);
}

// ---- opening ----

TEST_F(TabFilesTest, OpeningFilesThroughTheOpenDialog) {
    const QString utf16 = QString::fromUtf8("Grüße aus Köln.");
    // The mark FF FE followed by the string's own 16-bit units, two bytes each. The 15 characters
    // of the text make 30 bytes, 32 with the mark. The copied units match the mark on a
    // little-endian machine.
    const QByteArray utf16Bytes =
        QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2);
    struct Case {
        const char* name;
        QString file;
        QByteArray bytes;
        QList<int> questionAnswers; // answers to text 138
        bool opens;
        // Left empty where the text is not to be compared, as in the row that reads the bytes as
        // they are.
        QString text;
        int format;
        int encoding;
    };
    // Format 4 goes with the text files and 3 with RTF; encoding 1 is what a file with the FF FE
    // mark gets and 2 one without a mark. The bytes FC and DF are ü and ß in Latin-1 and are not
    // valid UTF-8 in this place. The format and encoding of the cancelled row are not compared,
    // since the loop goes on to the next case before that.
    const Case cases[] = {
        {"UTF-16 with a mark", u"marked.txt"_s, utf16Bytes, {}, true, utf16, 4, 1},
        {"no mark, converted", u"latin.txt"_s, "Gr\xfc\xdf Gott.", {AskResultYes}, true, u"Grüß Gott."_s, 4, 2},
        {"no mark, read as it is", u"latin2.txt"_s, "Gr\xfc\xdf Gott.", {AskResultNo}, true, QString(), 4, 2},
        {"no mark, cancelled", u"latin3.txt"_s, "Gr\xfc\xdf Gott.", {AskResultCancel}, false, QString(), 3, 0},
        {"RTF", u"styled.rtf"_s, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 The {\\b house}.\\par}", {}, true,
         u"The house."_s, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(c.file, c.bytes);
        answers = {{path}};
        // answer() sets the replies and also starts the list of questions afresh, so the count
        // checked below belongs to this pass alone.
        answer(c.questionAnswers);
        EXPECT_EQ(tab().OpenFile(), c.opens);
        EXPECT_EQ(questions().size(), c.questionAnswers.size());
        if (!c.questionAnswers.isEmpty()) {
            EXPECT_EQ(questions()[0].text, GetGuiText(TransSettings->GUILang, TGuiText::ConvertQuestion));
        }
        const TDaneOkna& source = tab().editorData(0);
        // Cancelling the conversion question does not bring the previous pass's file back: its
        // text is gone, and the editor holds an unnamed document that has no file on disk.
        if (!c.opens) {
            // Nothing was opened: a new document.
            EXPECT_EQ(tab().SourceView().length(), 0);
            EXPECT_FALSE(source.FileKnown);
            EXPECT_TRUE(source.FileName.startsWith(u"Document"_s));
            continue;
        }
        if (!c.text.isEmpty()) {
            // Trimmed because a loaded text may end in a paragraph break, as the RTF case does
            // with its \par.
            EXPECT_EQ(tab().SourceView().text().trimmed(), c.text);
        }
        EXPECT_EQ(source.FileName, path);
        EXPECT_TRUE(source.FileKnown);
        EXPECT_EQ(source.FileFormat, c.format);
        EXPECT_EQ(source.Encoding, c.encoding);
        // The file opened last stands first in the list.
        EXPECT_EQ(TransSettings->RecentFiles.value(0), path);
        // The file's folder became the current one.
        EXPECT_EQ(QDir::currentPath(), QFileInfo(path).absolutePath());
    }
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen[0].title, GetGuiText(TransSettings->GUILang, TGuiText::OpenFile));
}

TEST_F(TabFilesTest, AWordDocumentOpensThroughItsConverterAndTheNextSaveAsks) {
    const QString path = write(u"report.doc"_s, "WORD\nThe annual report.");
    answers = {{path}};
    ASSERT_TRUE(tab().OpenFile());
    EXPECT_EQ(tab().SourceView().text().trimmed(), u"The annual report."_s);
    const TDaneOkna& source = tab().editorData(0);
    // The text is held as RTF from now on, so the editor takes the name report.rtf beside the
    // original. That file does not exist yet, so FileKnown stays false and Save() has to ask; the
    // recent files list keeps the .doc that was really opened.
    EXPECT_EQ(source.FileName, folder.filePath(u"report.rtf"_s));
    EXPECT_EQ(source.FileFormat, 3);
    EXPECT_FALSE(source.FileKnown);
    EXPECT_EQ(TransSettings->RecentFiles.value(0), path);

    // Save asks where the RTF goes, proposing its name and the RTF row.
    seen.clear();
    answers = {{QString()}};
    tab().Save();
    ASSERT_EQ(seen.size(), 1);
    // The name without its extension, which the dialog completes with the row's.
    EXPECT_EQ(QFileInfo(seen[0].proposed).fileName(), u"report.rtf"_s);
    EXPECT_EQ(seen[0].filterIndex, saveRow(3));
    EXPECT_EQ(seen[0].defaultSuffix, u"rtf"_s);
    // The dialog was cancelled, so nothing may have been written under the proposed name.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(u"report.rtf"_s)));
}

TEST_F(TabFilesTest, AFailedConversionIsAnImportError) {
    const QString path = write(u"broken.doc"_s, "not a document");
    // The reply only closes the error message. OpenFileNamed() takes the path directly, so no file
    // dialog answer is needed.
    answer({AskResultYes});
    EXPECT_FALSE(tab().OpenFileNamed(path));
    ASSERT_EQ(questions().size(), 1);
    EXPECT_EQ(questions()[0].text, GetGuiText(TransSettings->GUILang, TGuiText::ImportFailed));
}

TEST_F(TabFilesTest, AFileWithBinaryDataIsRefusedByName) {
    // A program named like a document: the start of an ELF file.
    const QByteArray program("\x7F" "ELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00>\x00", 20);
    // Refusal must come from the content and not from the name, so the same bytes are tried as
    // RTF, as text and without an extension.
    for (const QString& name : {u"program.rtf"_s, u"program.txt"_s, u"program"_s}) {
        const QString path = write(name, program);
        // Two replies are queued although one message is expected: a second question would be
        // answered too and then show up in the count.
        answer({AskResultYes, AskResultYes});
        EXPECT_FALSE(tab().OpenFileNamed(path)) << name.toStdString();
        ASSERT_EQ(questions().size(), 1) << name.toStdString();
        // The message names the file alone, without its folder.
        EXPECT_EQ(questions()[0].text,
                  FormatGuiText(GetGuiText(TransSettings->GUILang, TGuiText::NotADocument), {name}));
        EXPECT_TRUE(tab().SourceView().text().isEmpty());
    }
    // UTF-16 text is full of NUL bytes and still text.
    const QByteArray utf16("\xFF\xFEH\x00i\x00", 6);
    answer({});
    EXPECT_TRUE(tab().OpenFileNamed(write(u"wide.txt"_s, utf16)));
    EXPECT_EQ(tab().SourceView().text(), u"Hi"_s);
}

TEST_F(TabFilesTest, AMissingRecentFileIsReportedAndLeavesTheList) {
    // Whatever folder an earlier case left current, the root one must not cut the names.
    const QString before = QDir::currentPath();
    QDir::setCurrent(QStringLiteral("/"));
    const QString kept = write(u"kept.txt"_s, "Kept.");
    const QString gone = folder.filePath(u"gone.txt"_s);
    TransSettings->RecentFiles = {gone, kept};
    answer({AskResultYes});
    // The entries count from 1, so this is gone.txt, the first in the list.
    window().OpenRecentFile(1);
    ASSERT_EQ(questions().size(), 1);
    EXPECT_EQ(questions()[0].text,
              FormatGuiText(GetGuiText(TransSettings->GUILang, TGuiText::FileMissing), {u"gone.txt"_s}));
    EXPECT_EQ(TransSettings->RecentFiles, QStringList{kept});
    // The remaining file moves up to the first place, and the second action, now without an entry,
    // is hidden. With the root as the current folder the caption shows the full path.
    EXPECT_EQ(part<QAction>(window(), "actPlikLastOpen1")->text(), u"&1 "_s + kept);
    EXPECT_FALSE(part<QAction>(window(), "actPlikLastOpen2")->isVisible());
    QDir::setCurrent(before);
}

TEST_F(TabFilesTest, ImportingGoesThroughTheChosenConverter) {
    const QString path = write(u"letter.doc"_s, "WORD\nDear Anna,");
    answers = {{path}};
    ASSERT_TRUE(tab().ImportFile());
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].title, GetGuiText(TransSettings->GUILang, TGuiText::ImportFileTitle));
    EXPECT_EQ(tab().SourceView().text().trimmed(), u"Dear Anna,"_s);
    // As with a Word file opened directly, the editor gets an RTF name that is not on disk yet, so
    // the next save will ask.
    EXPECT_EQ(tab().editorData(0).FileName, folder.filePath(u"letter.rtf"_s));
    EXPECT_FALSE(tab().editorData(0).FileKnown);
}

TEST_F(TabFilesTest, OpeningATranslationAsksOnlyAboutTheTarget) {
    tab().SourceView().setText(u"The house."_s);
    tab().TargetView().setText(u"Das Haus."_s);
    // The UTF-8 mark spares the question about converting, so the only question left is the one
    // about the unsaved target. The literal is split because D is a hex digit and would be joined
    // to \xBF.
    const QString path = write(u"haus.txt"_s, "\xEF\xBB\xBF" "Das Haus ist rot.");
    answers = {{path}};
    // No discards the unsaved "Das Haus." and lets the new file replace it.
    answer({AskResultNo});
    ASSERT_TRUE(tab().OpenTranslation());
    ASSERT_EQ(questions().size(), 1);
    // The question has to name this language, which tells a question about the translation from
    // one about the source.
    EXPECT_TRUE(questions()[0].text.contains(TransSettings->Texts.LanguageNamesIn[2]));
    EXPECT_EQ(tab().TargetView().text().trimmed(), u"Das Haus ist rot."_s);
    // Opening a translation works on editor 1 only; the unsaved source stays as it was, without a
    // question.
    EXPECT_EQ(tab().SourceView().text().trimmed(), u"The house."_s);
    EXPECT_EQ(tab().editorData(1).FileName, path);
    // Only the source's files are recent ones.
    EXPECT_FALSE(TransSettings->RecentFiles.contains(path));
}

TEST_F(TabFilesTest, AppendingAddsTheFormattedFileWithoutTheClipboard) {
    // The clipboard gets a known content first, so the comparison at the end shows whether
    // appending made use of it.
    QApplication::clipboard()->setText(u"the user's clipboard"_s);
    tab().SourceView().setText(u"First."_s);
    const QString path = write(u"more.rtf"_s, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 {\\b Second}.\\par}");
    answers = {{path}};
    ASSERT_TRUE(tab().AppendFile());
    const QString text = tab().SourceView().text();
    EXPECT_TRUE(text.startsWith(u"First."_s));
    const qsizetype second = text.indexOf(u"Second"_s);
    ASSERT_GT(second, 0);
    // One position past the start of "Second" lies inside the bold word, clear of the border to
    // the plain text before it.
    EXPECT_TRUE(tab().SourceView().formatAt(int(second) + 1).bold);
    EXPECT_EQ(QApplication::clipboard()->text(), u"the user's clipboard"_s);
    // Nothing of the appended file may be left behind in this other text edit of the tab.
    EXPECT_EQ(part<QTextEdit>(tab(), "redUkryty")->toPlainText(), QString());
    EXPECT_TRUE(tab().editorData(0).Modified);
}

// ---- saving ----

TEST_F(TabFilesTest, SaveAndReopenKeepTextAndFormatting) {
    RichTextDocument document = RichTextDocument::fromPlainText(u"Plain "_s);
    RichTextCharFormat bold;
    bold.bold = true;
    document.append(u"bold"_s, bold);
    tab().SourceView().setDocument(document);
    const QString path = folder.filePath(u"saved.rtf"_s);
    // The name is given without an extension. Choosing the RTF row sets the default suffix "rtf",
    // so "saved" is written as saved.rtf, the name in path.
    answers = {{folder.filePath(u"saved"_s), saveRow(3)}};
    tab().SaveAs();
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(read(path).startsWith("{\\rtf"));
    // Unlike an export, SaveAs() ties the editor to the new file: it takes over the name, counts
    // as known and is no longer modified.
    EXPECT_EQ(tab().editorData(0).FileName, path);
    EXPECT_TRUE(tab().editorData(0).FileKnown);
    EXPECT_FALSE(tab().editorData(0).Modified);

    ASSERT_TRUE(tab().OpenFileNamed(path));
    EXPECT_EQ(tab().SourceView().text().trimmed(), u"Plain bold"_s);
    EXPECT_FALSE(tab().SourceView().formatAt(1).bold);
    // "Plain " takes up positions 0 to 5 and "bold" 6 to 9, so 8 lies inside the bold word and 1
    // inside the plain one.
    EXPECT_TRUE(tab().SourceView().formatAt(8).bold);
}

TEST_F(TabFilesTest, TheChosenFilterRowSetsTheSavedFormat) {
    struct Case {
        int type;
        const char* extension;
        QByteArray starts;
    };
    const Case cases[] = {
        {4, "txt", "\xEF\xBB\xBFSome text."},
        {3, "rtf", "{\\rtf"},
        {6, "doc", "WORD\nSome text."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension);
        tab().SourceView().setText(u"Some text."_s);
        // The encoding is put back to 0 for each pass, so that it does not depend on what came
        // before. With 0 the text file is written as UTF-8 with its mark, the bytes EF BB BF.
        TranslationWindowTestAccess::editor(tab(), 0).Encoding = 0;
        // The name carries no extension, only a part that looks like one: "out_txt" with the text
        // row has to become "out_txt.txt".
        answers = {{folder.filePath(u"out_"_s + QString::fromLatin1(c.extension)), saveRow(c.type)}};
        tab().SaveAs();
        // arg() replaces both places marked %1, which gives out_rtf.rtf for the RTF case.
        const QString path = folder.filePath(u"out_%1.%1"_s.arg(QString::fromLatin1(c.extension)));
        ASSERT_TRUE(QFileInfo::exists(path));
        EXPECT_TRUE(read(path).startsWith(c.starts)) << read(path).left(20).toStdString();
        EXPECT_EQ(tab().editorData(0).FileFormat, c.type);
    }
}

TEST_F(TabFilesTest, SavingAKnownFileKeepsItsEncodingWithoutAsking) {
    const QString text = QString::fromUtf8("Zażółć gęślą");
    // UTF-16 with its mark, built as in the opening test. The Polish letters do not all exist in
    // Latin-1, so a save in a one-byte western encoding would lose some.
    const QString path = write(u"utf16.txt"_s,
                               QByteArray("\xFF\xFE", 2) +
                                   QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
    ASSERT_TRUE(tab().OpenFileNamed(path));
    tab().SourceView().setText(text + u" jaźń"_s);
    // The file is known and can be written, so no dialog may appear; seen staying empty shows it.
    tab().Save();
    EXPECT_TRUE(seen.isEmpty());
    ASSERT_TRUE(tab().OpenFileNamed(path));
    EXPECT_EQ(tab().SourceView().text().trimmed(), text + u" jaźń"_s);
    // Encoding 1 after reopening means that the saved file carried the mark again and was not
    // turned into another encoding.
    EXPECT_EQ(tab().editorData(0).Encoding, 1);
}

TEST_F(TabFilesTest, AReadOnlyFileStaysUntouchedAndSaveAsksForAName) {
    const QString path = write(u"locked.txt"_s, "\xEF\xBB\xBFOriginal.");
    ASSERT_TRUE(tab().OpenFileNamed(path));
    // Takes away the write permission after the file has been opened, so the editor still knows it
    // as its own file when Save() is called.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser);
    tab().SourceView().setText(u"Changed."_s);

    // First round: the user cancels. The file, its read-only state and the unsaved change must all
    // stay as they are.
    answers = {{QString()}};
    tab().Save();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(read(path), QByteArray("\xEF\xBB\xBFOriginal."));
    EXPECT_FALSE(QFileInfo(path).permissions() & QFile::WriteOwner);
    EXPECT_TRUE(tab().editorData(0).Modified);

    const QString copy = folder.filePath(u"copy.txt"_s);
    // Second round: with a name given, the text goes into the copy, the editor moves over to it,
    // and the locked file still has its old content.
    answers = {{copy}};
    tab().Save();
    EXPECT_EQ(read(path), QByteArray("\xEF\xBB\xBFOriginal."));
    EXPECT_TRUE(read(copy).contains("Changed."));
    EXPECT_EQ(tab().editorData(0).FileName, copy);
    EXPECT_FALSE(tab().editorData(0).Modified);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(TabFilesTest, ExportingWritesThroughTheConverterAndKeepsTheEditorsFile) {
    tab().SourceView().setText(u"Exported text."_s);
    // Kept from before the export, to show that the editor's name does not follow the exported
    // file.
    const QString name = tab().editorData(0).FileName;
    answers = {{folder.filePath(u"exported"_s)}};
    ASSERT_TRUE(tab().ExportFile());
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].title, GetGuiText(TransSettings->GUILang, TGuiText::ExportFileTitle));
    // The only converter has the extension "doc", so "exported" becomes exported.doc.
    // FakeWordConverters adds nothing after the text, which allows the full comparison.
    EXPECT_EQ(read(folder.filePath(u"exported.doc"_s)), QByteArray("WORD\nExported text."));
    EXPECT_EQ(tab().editorData(0).FileName, name);
    // An export is not a save: the text still counts as modified and would be asked about on
    // closing.
    EXPECT_TRUE(tab().editorData(0).Modified);
}

// ---- closing ----

TEST_F(TabFilesTest, ClosingBothTextsAsksAboutBothBeforeClearingEither) {
    struct Case {
        const char* name;
        QList<int> answers;
        // 1 when the texts were closed after asking, -1 when the user cancelled. The call without
        // questions at the end of the test gives 0.
        int result;
        bool cleared;
        bool sourceSaved;
    };
    // In the third case the source has already been answered with No when the target is cancelled.
    // Neither text may be cleared then, so the clearing has to wait until both questions are
    // answered.
    const Case cases[] = {
        {"No, No", {AskResultNo, AskResultNo}, 1, true, false},
        {"Cancel on the source", {AskResultCancel}, -1, false, false},
        {"No, then Cancel on the target", {AskResultNo, AskResultCancel}, -1, false, false},
        {"Yes saves the source, No", {AskResultYes, AskResultNo}, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cancelled cases leave their texts in place, so each pass starts from a new tab.
        tab().InitNewTab();
        tab().SourceView().setText(u"The house."_s);
        tab().TargetView().setText(u"Das Haus."_s);
        // The position in the table makes the name, closed_0.rtf to closed_3.rtf, so a file
        // written in one pass cannot satisfy the check in another.
        const QString saved = folder.filePath(u"closed_%1.rtf"_s.arg(int(&c - cases)));
        // Used only where the source is answered with Yes: it has no file of its own, so saving
        // opens the dialog. In the other cases the answer stays unused and is replaced in the next
        // pass.
        answers = {{saved}};
        answer(c.answers);
        // -1 stands for both editors; false lets the questions be asked, while true at the end of
        // the test leaves them out.
        EXPECT_EQ(tab().CloseEditorText(-1, false), c.result);
        EXPECT_EQ(questions().size(), c.answers.size());
        EXPECT_EQ(tab().SourceView().length() == 0, c.cleared);
        EXPECT_EQ(tab().TargetView().length() == 0, c.cleared);
        EXPECT_EQ(QFileInfo::exists(saved), c.sourceSaved);
    }
    // Without asking nothing is saved and both go.
    tab().SourceView().setText(u"The house."_s);
    answer({});
    EXPECT_EQ(tab().CloseEditorText(-1, true), 0);
    EXPECT_TRUE(questions().isEmpty());
    EXPECT_EQ(tab().SourceView().length(), 0);
}

// ---- the main window's commands ----

TEST_F(TabFilesTest, RecentFilesShowTheirNameInTheCurrentFolderAndTheFullPathElsewhere) {
    QDir::setCurrent(folder.path());
    const QString here = folder.filePath(u"a.txt"_s);
    // The first entry lies in the current folder and is shown as "a.txt"; the second does not and
    // keeps its path. b.txt need not exist, since only the captions are built here.
    TransSettings->RecentFiles = {here, u"/srv/other/b.txt"_s};
    window().UpdateRecentFileActions();
    EXPECT_EQ(part<QAction>(window(), "actPlikLastOpen1")->text(), u"&1 a.txt"_s);
    EXPECT_EQ(part<QAction>(window(), "actPlikLastOpen2")->text(), u"&2 /srv/other/b.txt"_s);
    EXPECT_TRUE(part<QAction>(window(), "actPlikLastOpen2")->isVisible());
    EXPECT_FALSE(part<QAction>(window(), "actPlikLastOpen3")->isVisible());
    EXPECT_FALSE(part<QAction>(window(), "actPlikLastOpen4")->isEnabled());
    EXPECT_TRUE(
        part<QMenu>(window(), "mniPlik")->actions().contains(part<QAction>(window(), "actPlikLastOpen1")));

    // A third entry that is not there does nothing.
    tab().SourceView().setText(u"Unsaved."_s);
    // No reply is prepared: the command has to stop before it asks about the unsaved text.
    answer({});
    window().OpenRecentFile(3);
    EXPECT_TRUE(questions().isEmpty());
    EXPECT_EQ(tab().SourceView().text(), u"Unsaved."_s);

    // The current folder is cut off whatever the letter case of the entry.
    TransSettings->RecentFiles = {folder.path().toUpper() + u"/D.TXT"_s};
    window().UpdateRecentFileActions();
    EXPECT_EQ(part<QAction>(window(), "actPlikLastOpen1")->text(), u"&1 D.TXT"_s);

    // Opening a file puts it first and the captions follow.
    TransSettings->RecentFiles = {here};
    const QString opened = write(u"c.txt"_s, "\xEF\xBB\xBF" "C.");
    // The editor still holds "Unsaved.", so opening asks first, and No lets it go.
    answer({AskResultNo});
    ASSERT_TRUE(tab().OpenFileNamed(opened));
    EXPECT_EQ(part<QAction>(window(), "actPlikLastOpen1")->text(), u"&1 c.txt"_s);
    EXPECT_EQ(part<QAction>(window(), "actPlikLastOpen2")->text(), u"&2 a.txt"_s);
}

TEST_F(TabFilesTest, PrintingWithoutAPrinterSaysSoBeforeAnyDialog) {
    // Replaces the lookup of installed printers, so the result does not depend on the machine the
    // test runs on.
    FakeSystem(window()).PrintersInstalled = [] { return false; };
    // One reply for each of the two commands, printing and printer setup, which are both expected
    // to show the message.
    answer({AskResultYes, AskResultYes});
    part<QAction>(window(), "actDrukuj")->trigger();
    part<QAction>(window(), "actUstawieniaDrukarki")->trigger();
    ASSERT_EQ(questions().size(), 2);
    EXPECT_EQ(questions()[0].text, GetGuiText(TransSettings->GUILang, TGuiText::NoPrinters));
    EXPECT_EQ(questions()[1].text, GetGuiText(TransSettings->GUILang, TGuiText::NoPrinters));
    EXPECT_TRUE(otherDialogs.isEmpty());
}

TEST_F(TabFilesTest, PrintingPrintsTheActiveEditorAfterThePrintDialog) {
    FakeSystem(window()).PrintersInstalled = [] { return true; };
    const QString pdf = folder.filePath(u"printed.pdf"_s);
    // Plays the user in the print dialog by redirecting the shared printer to a PDF file. This has
    // to happen before the dialog is accepted, as printing starts once it returns. A dialog of
    // another kind is cancelled.
    printAnswer = [pdf](QDialog* dialog) {
        if (!qobject_cast<QPrintDialog*>(dialog)) return int(QDialog::Rejected);
        QPrinter& printer = TransDialogs().Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return int(QDialog::Accepted);
    };
    tab().SourceView().setText(u"A page to print."_s);
    part<QAction>(window(), "actDrukuj")->trigger();
    ASSERT_EQ(otherDialogs.size(), 1);
    EXPECT_TRUE(read(pdf).startsWith("%PDF"));

    // A cancelled dialog prints nothing.
    QFile::remove(pdf);
    printAnswer = [](QDialog*) { return int(QDialog::Rejected); };
    part<QAction>(window(), "actDrukuj")->trigger();
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(TabFilesTest, MailingTheTranslationHandsTheWholeTargetToTheMailProgram) {
    // The characters &, #, ? and = have a meaning of their own in a URL and would cut the text
    // short if they were not encoded. The two kinds of line break have to arrive alike.
    const QString body = u"Tom & Jerry #1\nZweite Zeile\r\nDritte?=Zeile"_s;
    tab().TargetView().setText(body);
    part<QAction>(window(), "actWyslijTlumaczenie")->trigger();
    ASSERT_EQ(launcher.Urls.size(), 1u);
    const QUrl url = launcher.Urls[0];
    EXPECT_EQ(url.scheme(), u"mailto"_s);
    // No address and no subject are filled in; both are left to the user in the mail program.
    EXPECT_EQ(url.path(), QString());
    const QString encoded = QString::fromLatin1(url.toEncoded());
    EXPECT_FALSE(encoded.contains(u"subject="_s));
    const QUrlQuery query(url);
    // The editor keeps paragraphs as CR; every break reaches the mail program as CR LF.
    EXPECT_EQ(query.queryItemValue(u"body"_s, QUrl::FullyDecoded),
              u"Tom & Jerry #1\r\nZweite Zeile\r\nDritte?=Zeile"_s);
    EXPECT_TRUE(questions().isEmpty());

    // The launcher now refuses the URL, which has to end in a message and not in silence.
    launcher.Accept = false;
    answer({AskResultYes});
    part<QAction>(window(), "actWyslijTlumaczenie")->trigger();
    ASSERT_EQ(questions().size(), 1);
    EXPECT_EQ(questions()[0].text, GetGuiText(TransSettings->GUILang, TGuiText::MailFailed));
}

// A stand-in for the suite and its bridge: "office" is /bin/true, and the bridge script records each call
// (its arguments, then its input) and fails while the file "closed" exists.
class WordExportTest : public TabFilesTest {
protected:
    // The base class first: it sets up the folder check and the window that this part uses.
    void SetUp() override {
        TabFilesTest::SetUp();
        log = folder.filePath(u"calls.log"_s);
        closed = folder.filePath(u"closed"_s);
        // Creating the file closed makes each call end with code 2 before anything is logged.
        // Otherwise the arguments, the input and a line break are appended to the log. For filenew
        // the script also prints doc-7, the name that the following insert has to pass on with
        // --document.
        script = write(u"bridge.sh"_s, QStringLiteral("if [ -e '%1' ]; then exit 2; fi\n"
                                                      "echo \"$@\" >> '%2'\n"
                                                      "cat >> '%2'\n"
                                                      "echo >> '%2'\n"
                                                      "case \"$*\" in *filenew) echo doc-7 ;; esac\n")
                                           .arg(closed, log)
                                           .toUtf8());
        // Called when the window needs a word processor and keeps none. made counts the attempts,
        // including those that give nothing because noSuite is set.
        FakeSystem(window()).CreateWordProcessor = [this]() -> std::unique_ptr<TWordProcessor> {
            ++made;
            if (noSuite) return nullptr;
            auto processor = std::make_unique<TOfficeWordProcessor>(u"/bin/true"_s, u"/bin/sh"_s, script);
            processor->SetStartWait(1000);
            return processor;
        };
    }
    // The log as lines. CR becomes a line feed because the editor separates paragraphs with CR,
    // and empty lines are skipped, which removes those the script adds after each call.
    QStringList calls() const {
        return QString::fromUtf8(read(log)).replace(u'\r', u'\n').split(u'\n', Qt::SkipEmptyParts);
    }
    QString log, closed, script;
    int made = 0;
    bool noSuite = false;
};

TEST_F(WordExportTest, TheSelectionOrElseTheWholeTextGoesIntoANewDocument) {
    tab().SourceView().setText(u"Hello world.\rSecond line."_s);
    // "Hello " is six characters long, so five from position 6 select "world".
    tab().SourceView().setSelection(6, 5);
    part<QAction>(window(), "actWordEksport")->trigger();
    EXPECT_TRUE(questions().isEmpty());
    ASSERT_EQ(made, 1);
    QStringList lines = calls();
    // Three calls, which are appshow, filenew and insert, and one line of inserted text.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith(u" appshow"_s)) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(u"--pipe wrenfield-"_s));
    EXPECT_TRUE(lines[1].endsWith(u" filenew"_s));
    EXPECT_TRUE(lines[2].endsWith(u"--document doc-7 insert"_s)) << lines[2].toStdString();
    EXPECT_EQ(lines[3], u"world"_s);

    // Without a selection the whole text; the kept word processor is used again.
    QFile::remove(log);
    tab().SourceView().setSelection(0, 0);
    part<QAction>(window(), "actWordEksport")->trigger();
    EXPECT_EQ(made, 1);
    lines = calls();
    // Three calls again, and now two lines of text, as the whole text has two paragraphs.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].endsWith(u" appshow"_s));
    EXPECT_EQ(lines.mid(3), (QStringList{u"Hello world."_s, u"Second line."_s}));
}

TEST_F(WordExportTest, AClosedWordProcessorIsMadeAnewOnceAndFailuresSayCommunicationError) {
    tab().SourceView().setText(u"Text."_s);
    part<QAction>(window(), "actWordEksport")->trigger();
    ASSERT_EQ(made, 1);
    // Closed: the kept one fails, a new one is made, and it fails too.
    write(u"closed"_s, "");
    answer({AskResultYes});
    part<QAction>(window(), "actWordEksport")->trigger();
    // One more than before: a failed export is tried again with a single new word processor and
    // then given up, with one message for both failures.
    EXPECT_EQ(made, 2);
    ASSERT_EQ(questions().size(), 1);
    EXPECT_EQ(questions()[0].text, GetGuiText(TransSettings->GUILang, TGuiText::CommunicationError));
    // The one that failed is not kept, so the next export starts with a new one.
    EXPECT_EQ(window().wordProcessor(), nullptr);
    // Open again: the next export makes one and succeeds.
    QFile::remove(closed);
    answer({});
    part<QAction>(window(), "actWordEksport")->trigger();
    EXPECT_EQ(made, 3);
    EXPECT_TRUE(questions().isEmpty());
    // No suite at all.
    window().ReleaseWordProcessor();
    noSuite = true;
    answer({AskResultYes});
    part<QAction>(window(), "actWordEksport")->trigger();
    ASSERT_EQ(questions().size(), 1);
    EXPECT_EQ(questions()[0].text, GetGuiText(TransSettings->GUILang, TGuiText::CommunicationError));
}

TEST(WordProcessorBridge, AHeadlessSuiteReceivesTheTextInANewDocument) {
    // Runs against a real office suite, without the fixture and its script, and is skipped where
    // none is found.
    auto processor = TOfficeWordProcessor::Detect();
    if (!processor) GTEST_SKIP() << "no office suite installed";
    QProcess probe;
    // The bridge needs Python's uno module. Trying the import in a process of its own tells
    // whether it is there, and its absence skips the test instead of failing it.
    probe.start(u"/usr/bin/python3"_s, {u"-c"_s, u"import uno"_s});
    if (!probe.waitForFinished(20000) || probe.exitCode() != 0) GTEST_SKIP() << "no UNO bridge for python3";
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    // Detected again after the variable is set, so the one under test is made with the temporary
    // cache folder in force.
    processor = TOfficeWordProcessor::Detect();
    processor->SetHeadless(true);
    ASSERT_TRUE(processor->Start());
    // Kept to show further down that the second export did not start another process.
    const qint64 pid = processor->ProcessId();
    EXPECT_TRUE(processor->AppShow());
    EXPECT_TRUE(processor->FileNew());
    EXPECT_TRUE(processor->Insert(u"Erste Zeile\rzweite Zeile"_s));
    // The suite may return its own kind of line break. CR LF is replaced first; if single CRs went
    // first, each pair would turn into two line feeds.
    EXPECT_EQ(processor->DocumentText().replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n'),
              u"Erste Zeile\nzweite Zeile"_s);
    // The second export reuses the running suite.
    EXPECT_TRUE(processor->AppShow());
    EXPECT_TRUE(processor->FileNew());
    EXPECT_TRUE(processor->Insert(u"Noch ein Text"_s));
    // Only the second text: FileNew() has to open a document of its own and Insert() has to go
    // there, not into the first one.
    EXPECT_EQ(processor->DocumentText(), u"Noch ein Text"_s);
    EXPECT_EQ(processor->ProcessId(), pid);
    // The suite is ended before the temporary cache folder is deleted at the end of the test.
    EXPECT_TRUE(processor->Terminate());
    qunsetenv("XDG_CACHE_HOME");
}

} // namespace
} // namespace wf::testing
