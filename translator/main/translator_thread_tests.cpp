// The translator worker's displays of test builds: the counts of the code display with the report that
// replaces the target, and the analysis written after each paragraph.

#include "translator/main/translator_thread.h"

#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/settings/trans_settings.h"
#include "platform/ui/text_edit_view.h"
#include "translator/main/sentence_output.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace wf {

namespace {

bool HasLetter(const QString& text) {
    for (const QChar c : text)
        if (c.isLetter()) return true;
    return false;
}

} // namespace

// Level 1 counts the words without meanings: unknown words, words beginning with a capital, the rest.
// Level 2 counts every word, nouns, adjectives and verbs with their class mark in front ("N-", "A-",
// "V-", a verb's mark followed by "T" transitive, "I" intransitive, "N" negated as they apply, and "-"):
// words without meanings in the first list, words with meanings in the second.
void TTranslatorThread::countCodeWords(TBaseExpression& sentence) {
    TBaseExprWords* words = sentence.GetWords();
    if (!words || CodeFrequencies.Count() < 3) return;
    for (int i = 0; i < words->GetCount(); ++i) {
        const TBaseExprWord* word = words->WordAt(i);
        if (!word || !HasLetter(word->Text)) continue;
        const bool meanings = word->Meanings.GetCount() > 0;
        if (CodeDisplayLevel == 1) {
            if (meanings) continue;
            const int list = word->Guessed != 0 ? 0 : word->Text.at(0).isUpper() ? 1 : 2;
            CodeFrequencies.GetList(list)->AddWord(word->Text);
        } else {
            CodeFrequencies.GetList(meanings ? 1 : 0)->AddWord(ClassMark(*word) + word->Text);
        }
    }
}

QString TTranslatorThread::ClassMark(const TBaseExprWord& word) {
    switch (word.Category) {
    case CatNoun:
        return QStringLiteral("N-");
    case CatAdjective:
        return QStringLiteral("A-");
    case CatVerb: {
        QString mark = QStringLiteral("V-");
        if (word.HasFeature(FeatTransitive)) mark += u'T';
        if (word.HasFeature(FeatIntransitive)) mark += u'I';
        if (word.Negation1 > 0) mark += u'N';
        return mark + u'-';
    }
    default:
        return {};
    }
}

void TTranslatorThread::writeCodeReport() {
    QStringList lines;
    for (int n = 0; n < CodeFrequencies.Count(); ++n) {
        lines << QStringLiteral("Frequency: %1").arg(n + 1) << QString();
        CodeFrequencies.GetList(n)->ReportLines(lines, true, QStringLiteral("%s - %d"));
        lines << QString() << QString(37, u'=');
    }
    m_target->setText(lines.join(u'\r'));
}

// An empty line, then the codes: bold after "{", italic after "<", the target's own style again after
// ">" and "}".
void TTranslatorThread::writeCollectedCodes() {
    const QString codes = CollectedCodes;
    CollectedCodes.clear();
    if (!TargetEdit) return;
    TTargetWriter writer(*m_target, ParagraphFormat, *Settings);
    writer.AppendLineBreak();
    QTextCursor cursor(TargetEdit->document());
    cursor.movePosition(QTextCursor::End);
    const QTextCharFormat plain = cursor.charFormat();
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    bold.setFontItalic(false);
    QTextCharFormat italic = plain;
    italic.setFontItalic(true);
    italic.setFontWeight(plain.fontWeight());
    QTextCharFormat current = plain;
    QString run;
    for (const QChar c : codes) {
        run += c;
        const QTextCharFormat* next = c == u'{' ? &bold : c == u'<' ? &italic : (c == u'>' || c == u'}') ? &plain : nullptr;
        if (!next) continue;
        cursor.insertText(run, current);
        run.clear();
        current = *next;
    }
    if (!run.isEmpty()) cursor.insertText(run, current);
    TargetEdit->setTextCursor(cursor);
}

} // namespace wf
