/*
 * Checks the guessing of a text's subject and language from its words. Subject detection counts
 * hits from the word lists of one language and needs ten of them before it names a subject;
 * otherwise it answers 0. The choice between two languages always returns one of the pair, even
 * for empty text. Both read the text through a view on a QTextEdit.
 */
#include "foundation/ui/text_classifiers.h"

#include "platform/ui/text_edit_view.h"

#include <gtest/gtest.h>

#include <QTextEdit>

namespace wf::text_classifiers_test {

TEST(TextClassifiers, SubjectListsInTheirOrder) {
    const QList<TProfileSlowa>& lists = SubjectWordLists();
    // The tests address lists by index, so inserting or reordering entries shifts the expectations
    // below.
    ASSERT_EQ(lists.size(), 54);
    EXPECT_EQ(lists[7].Language, 1);
    EXPECT_EQ(lists[11].Subject, 19);
    EXPECT_EQ(lists[11].Words, QStringLiteral("<computer><disk><monitor><software><hardware><algorithm>"));
    EXPECT_EQ(lists[24].Subject, 116);
    EXPECT_EQ(lists[24].Language, 2);
    EXPECT_TRUE(lists[0].Words.isEmpty());
    EXPECT_EQ(lists[53].Language, 8);
    EXPECT_EQ(lists[53].Subject, 39);
    for (const TProfileSlowa& list : lists) {
        // Only languages 1 and 2 must have words in every list; others may be empty, as list 0 is.
        if (list.Language == 1 || list.Language == 2) {
            EXPECT_FALSE(list.Words.isEmpty()) << list.Language << " " << list.Subject;
        }
    }
}

TEST(TextClassifiers, TenHitsMakeTheSubject) {
    QTextEdit edit;
    TextEditView view(&edit);
    view.setText(QStringLiteral("The computer and the disk, software - hardware; a monitor.\r"
                                "Another computer, algorithm and disk; software and Computer."));
    // The hits are computer, disk, software, hardware, monitor, computer, algorithm, disk and
    // software. Matching is case-sensitive, so the capitalised last word does not count, and the
    // extra disk added next makes ten.
    EXPECT_EQ(DetectTextSubject(&view, 1), 0) << "nine hits (Computer is not computer)";
    view.setText(view.text() + QStringLiteral(" One more disk."));
    EXPECT_EQ(DetectTextSubject(&view, 1), 19);
    EXPECT_EQ(DetectTextSubject(&view, 2), 0) << "only lists of the language count";
    view.setText(QString::fromUtf8("Der Patient ging zum Arzt ins Krankenhaus. Die Diagnose: eine Infektion. "
                                   "Therapie und Behandlung, Schmerzen, Operation, Medikament."));
    EXPECT_EQ(DetectTextSubject(&view, 2), 25);
    // Beyond 200 words (after the line that reached them) nothing is read.
    QString filler;
    // The filler reaches the limit on the first line. The second line holds exactly ten hits,
    // which would give subject 19 if it were read.
    for (int i = 0; i < 200; ++i)
        filler += QStringLiteral("word ");
    view.setText(
        filler + QStringLiteral("\r") +
        QStringLiteral("computer disk software hardware monitor algorithm computer disk software hardware"));
    EXPECT_EQ(DetectTextSubject(&view, 1), 0);
}

TEST(TextClassifiers, LanguageOfPair) {
    QTextEdit edit;
    TextEditView view(&edit);
    view.setText(
        QStringLiteral("the house and the garden of the man is in the city and it was there for the people\r"
                       "of the books with the pictures, for the children of the town"));
    EXPECT_EQ(ChooseTextLanguageOfPair(&view, 2, 1, 9), 1);
    // The pair is swapped to show that the words decide, not the order of the arguments.
    EXPECT_EQ(ChooseTextLanguageOfPair(&view, 1, 2, 9), 1);
    view.setText(QString::fromUtf8("der Mann und die Frau sind in dem Haus, und das ist nicht mit der Katze "
                                   "auf dem Tisch und die Kinder sind es auch, sagte er, und sie war da"));
    EXPECT_EQ(ChooseTextLanguageOfPair(&view, 1, 2, 9), 2);
    view.setText(QString());
    // Without any words the first language of the pair is returned.
    EXPECT_EQ(ChooseTextLanguageOfPair(&view, 1, 2, 9), 1);
    // With Russian in the pair the first line alone decides.
    view.setText(QString::fromUtf8("šči žár čem\rthe the the the the the the the the the the the"));
    // The English words on the second line would win if they were counted.
    EXPECT_EQ(ChooseTextLanguageOfPair(&view, 1, 8, 9), 8);
    view.setText(QString::fromUtf8("łąka\r"));
    // Accented letters alone are not enough for language 8: this word gives the other language in
    // either order.
    EXPECT_EQ(ChooseTextLanguageOfPair(&view, 8, 1, 9), 1);
    EXPECT_EQ(ChooseTextLanguageOfPair(&view, 1, 8, 9), 1);
}

} // namespace wf::text_classifiers_test
