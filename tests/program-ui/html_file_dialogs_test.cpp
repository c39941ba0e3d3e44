// The HTML file dialogs: the output file proposed for an input, the encoding chooser, the filters and
// the answers of both dialogs.

#include "program-ui/html_file_dialogs.h"
#include "tests/form_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// Only a dot inside the file name counts: the one in the folder "site.v2" is passed over, and
// README gets the suffix at its end. A dot that starts the name is no extension either, so
// ".hidden" becomes ".hidden_trans". With several dots the last one decides.
TEST(HtmlFileDialogs, TheOutputFileTakesTheSuffixBeforeTheNamesExtension) {
    const std::pair<QString, QString> cases[] = {
        {u"/home/u/page.htm"_s, u"/home/u/page_trans.htm"_s},
        {u"/home/u/site.v2/page.html"_s, u"/home/u/site.v2/page_trans.html"_s},
        {u"/home/u/site.v2/README"_s, u"/home/u/site.v2/README_trans"_s},
        {u"/home/u/.hidden"_s, u"/home/u/.hidden_trans"_s},
        {u"a.b.xml"_s, u"a.b_trans.xml"_s},
    };
    for (const auto& [input, output] : cases)
        EXPECT_EQ(HtmlOutputFileName(input, u"_trans"_s), output) << input.toStdString();
}

TEST(HtmlFileDialogs, TheChooserReportsAnEncodingOnlyAfterItsFirstEntry) {
    QComboBox chooser;
    FillHtmlEncodingChooser(&chooser);
    ASSERT_EQ(chooser.count(), 5);
    EXPECT_EQ(chooser.currentIndex(), 0);
    EXPECT_FALSE(IsHtmlEncodingChosen(&chooser));
    // The first entry still yields a code, 1, so a caller needs IsHtmlEncodingChosen to tell it
    // from a real choice.
    EXPECT_EQ(GetChosenHtmlEncoding(&chooser), 1);
    const std::pair<QString, int> entries[] = {
        {u"Windows-1250"_s, 2}, {u"Windows-1252"_s, 4}, {u"ISO-8859-2"_s, 6}, {u"UTF-8"_s, 8}};
    // Entry 0 is skipped by the i + 1. The codes are not the list positions: position 3,
    // ISO-8859-2, gives 6.
    for (int i = 0; i < 4; ++i) {
        chooser.setCurrentIndex(i + 1);
        EXPECT_EQ(chooser.currentText(), entries[i].first);
        EXPECT_TRUE(IsHtmlEncodingChosen(&chooser));
        EXPECT_EQ(GetChosenHtmlEncoding(&chooser), entries[i].second);
    }
}

// The input alternates captions and masks between bars. A mask list in the caption is replaced by
// the one built from the mask part, "*.*" turns into "*", a closing bar adds no entry, and a
// caption with an empty mask gives nothing.
TEST(HtmlFileDialogs, FiltersOfTheFormatListsBecomeFileDialogFilters) {
    const std::pair<QString, QString> cases[] = {
        {u"HTML (*.htm;*.html)|*.htm;*.html|All files (*.*)|*.*|"_s, u"HTML (*.htm *.html);;All files (*)"_s},
        {u"Pliki tekstowe|*.txt|Tekst formatowany|*.rtf|Wszystkie pliki|*.*"_s,
         u"Pliki tekstowe (*.txt);;Tekst formatowany (*.rtf);;Wszystkie pliki (*)"_s},
        // File names are case-sensitive here: an upper-case mask also matches the lower-case name.
        {u"Translator workspace file (*.ort)|*.ORT"_s, u"Translator workspace file (*.ort *.ORT)"_s},
        {u"Word (*.doc; *.dot)|*.doc; *.dot|"_s, u"Word (*.doc *.dot)"_s},
        {u"No mask|"_s, QString()},
        {QString(), QString()},
    };
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(FileDialogFilter(filter), expected) << filter.toStdString();
}

TEST(HtmlFileDialogs, PickingTheInputProposesTheOutputAndOkGivesTheEncoding) {
    TfrmTranslateHTMLFileDialog dialog;
    // The function stands in for the system's file dialog and returns the picked path at once; an
    // empty string means the pick was cancelled.
    dialog.SetFileChoosers(
        [](const QString&, const QString&, const QString&) { return u"/w/site.v2/page.htm"_s; }, nullptr);
    dialog.btnPlikInClick();
    EXPECT_EQ(FormPart<QLineEdit>(&dialog, "edtPlikIn")->text(), u"/w/site.v2/page.htm"_s);
    EXPECT_EQ(FormPart<QLineEdit>(&dialog, "edtPlikOut")->text(), u"/w/site.v2/page_trans.htm"_s);
    // A cancelled pick changes nothing.
    dialog.SetFileChoosers([](const QString&, const QString&, const QString&) { return QString(); }, nullptr);
    dialog.btnPlikInClick();
    EXPECT_EQ(FormPart<QLineEdit>(&dialog, "edtPlikIn")->text(), u"/w/site.v2/page.htm"_s);

    // Position 4 is UTF-8, which Execute must hand back as code 8.
    FormPart<QComboBox>(&dialog, "cmbKodowanie")->setCurrentIndex(4);
    // Queued before Execute, which blocks until a button closes the dialog.
    QTimer::singleShot(0, &dialog, [&] { FormPart<QPushButton>(&dialog, "btnOK")->click(); });
    bool chosen = false;
    int encoding = 0;
    EXPECT_TRUE(dialog.Execute(chosen, encoding));
    EXPECT_TRUE(chosen);
    EXPECT_EQ(encoding, 8);
    QTimer::singleShot(0, &dialog, [&] { FormPart<QPushButton>(&dialog, "btnAnuluj")->click(); });
    EXPECT_FALSE(dialog.Execute(chosen, encoding));
}

TEST(HtmlFileDialogs, TheEncodingDialogClearsApplyToAllAndReportsDontChange) {
    TfrmHTMLEncodingDialog dialog;
    // Ticked before the dialog is shown, so the check inside the timer proves that Execute clears
    // it. The second tick, made while the dialog is open, must survive OK.
    FormPart<QCheckBox>(&dialog, "chbZastosujDoWszystkich")->setChecked(true);
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_FALSE(FormPart<QCheckBox>(&dialog, "chbZastosujDoWszystkich")->isChecked());
        FormPart<QCheckBox>(&dialog, "chbZastosujDoWszystkich")->setChecked(true);
        FormPart<QPushButton>(&dialog, "btnOK")->click();
    });
    // Both start with values other than the expected ones, so the results can only come from
    // Execute.
    bool chosen = true;
    int encoding = 0;
    EXPECT_TRUE(dialog.Execute(chosen, encoding));
    EXPECT_FALSE(chosen);
    EXPECT_EQ(encoding, 1);
    EXPECT_TRUE(FormPart<QCheckBox>(&dialog, "chbZastosujDoWszystkich")->isChecked());
}

} // namespace
} // namespace wf::testing
