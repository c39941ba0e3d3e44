/*
 * Turns a one-line layout into a German sentence with words, groups and marks, and writes the
 * state of such a sentence back as short texts for comparison. The layout is read token by token:
 * a word goes into the builder at once, while groups and the closing mark are noted and applied
 * after the last word. Case codes come last, once the build has returned, because they are written
 * on the finished groups. The text functions only read the sentence, so they can be called before
 * and after a step.
 */
#include "tests/engine/support/german_clause_sentence.h"

#include "dictionary/grammar/word_types.h"
#include "foundation/language/language_table.h"

#include <QStringList>

namespace wf::testing {

using namespace Qt::StringLiterals;

namespace {

// A group noted while the layout is read; first and last are word indexes, both inside the group.
struct PendingGroup {
    int first;
    int last;
    int type;
    QString code;
    testing::TKindArg kind;
};

// The trailing homograph digits of a text.
QString trailingDigits(const QString& text) {
    // Walks back from the end to the last character that is no digit: "in2" gives "2", "Haus"
    // gives an empty text, and a text of digits alone comes back whole.
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1).isDigit())
        --n;
    return text.mid(n);
}

} // namespace

TExpressionDe& buildGermanClauseSentence(GermanSentences& g, const QString& layout) {
    std::vector<PendingGroup> groups;
    QString ending;
    TExpressionDe& s = g.build([&](SentenceBuilder& b) {
        int count = 0;
        int open = -1;
        int openType = GroupTypeNoun;
        for (const QString& token : layout.split(u' ', Qt::SkipEmptyParts)) {
            if (token == u"{"_s || token == u"["_s) {
                // The next word will get index count, as brackets are not counted. In "^er geht in
                // { das Haus }" open becomes 3 and the closing bracket finds count 5, so the group
                // is 3 to 4. There is one slot for an open group, so groups must not nest.
                open = count;
                openType = token == u"{"_s ? GroupTypeNoun : GroupTypeVerb;
                continue;
            }
            if (token.startsWith(u'}') || token == u"]"_s) {
                PendingGroup pending{open, count - 1, openType, QString(), KindNoFunction};
                QString rest = token.mid(1);
                // For "}@14n:16" the rest becomes "14n:16", which gives code "14n" and the kind of
                // 16. Without a colon the kind stays KindNoFunction.
                if (rest.startsWith(u'@')) {
                    rest.remove(0, 1);
                    const qsizetype colon = rest.indexOf(u':');
                    pending.code = colon < 0 ? rest : rest.left(colon);
                    if (colon >= 0) pending.kind = GroupKindFromCode(rest.mid(colon + 1).toInt());
                }
                groups.push_back(pending);
                continue;
            }
            if (token == u"?"_s || token == u"!"_s) {
                ending = token;
                continue;
            }
            QString head = token;
            const bool start = head.startsWith(u'^');
            if (start) head.remove(0, 1);
            const bool silent = head.size() > 1 && head.endsWith(u'~');
            if (silent) head.chop(1);
            QString cases;
            // Marks are cut off from the right, so they must be written in the order class, base,
            // features, cases. "in:241/in2+59#34" gives up cases "34", then feature 59, then base
            // "in2", then class 241, and leaves the text "in". The searches for # and / start at
            // index 1, so a word that begins with one keeps it.
            if (const qsizetype hash = head.indexOf(u'#', 1); hash > 0) {
                cases = head.mid(hash + 1);
                head.truncate(hash);
            }
            QStringList features = head.split(u'+');
            head = features.takeFirst();
            QString base;
            if (const qsizetype slash = head.indexOf(u'/', 1); slash > 0) {
                base = head.mid(slash + 1);
                head.truncate(slash);
            }
            int wordClass = -1;
            // The last colon splits off the class and must not come first: ":" alone stays a word,
            // and "::7" is a colon with class code 7.
            if (const qsizetype colon = head.lastIndexOf(u':'); colon > 0) {
                wordClass = head.mid(colon + 1).toInt();
                head.truncate(colon);
            }
            head.replace(u'_', u' ');
            const TCategory category =
                wordClass > 0 ? CategoryOfClass(WordClassFromCode(wordClass), LanguageGerman) : CatNone;
            b.word(head, WordClassFromCode(wordClass), category);
            b.set([&](TBaseExprWord& w) {
                // Without a base of its own the word takes its text, whose underscores are spaces
                // by now.
                w.BaseForm = base.isEmpty() ? head : base.replace(u'_', u' ');
                w.SentenceStart = start ? 1 : 0;
                if (silent) w.ProducesOutput = 0;
                if (auto* german = dynamic_cast<TExprWordDe*>(&w)) german->CaseCodes = cases;
                for (const QString& f : features)
                    w.AddFeature(FeatureFromCode(f.toInt()));
            });
            ++count;
        }
        for (const PendingGroup& p : groups)
            b.group(p.first, p.last, p.type, p.kind);
        if (!ending.isEmpty()) b.sentenceTexts(QString(), ending);
    });
    TExprWordsDe* words = s.GetWords();
    // The group is reached through its first word, so this has to follow the build that made the
    // groups.
    for (const PendingGroup& p : groups)
        if (!p.code.isEmpty()) words->GetWord(p.first)->GetGroup()->CaseText = p.code;
    return s;
}

QString clauseMarks(TExpressionDe& s, int i) {
    if (!s.IsValidIndex(i)) return u"(none)"_s;
    TBaseExprWord* w = s.GetWords()->WordAt(i);
    QString text = w->Text;
    const QString digits = trailingDigits(w->BaseForm);
    // The base form's digits are added only when the text ends in none: "in" with base "in2" is
    // shown as "in2", and a text "in2" is not doubled to "in22".
    if (!digits.isEmpty() && trailingDigits(text).isEmpty()) text += digits;
    QString out = text + u" ["_s + QString::number(ClassCode(w->WordClass)) + u']';
    for (TFeature f :
         {FeatClauseStart, FeatRelativeClauseStart, FeatClauseCoordination2, FeatVerbFinalClauseStart})
        if (w->HasFeature(f)) out += u" +"_s + QString::number(FeatureCode(f));
    if (!w->ProducesOutput) out += u" silent"_s;
    return out;
}

QString groupFields(TExpressionDe& s, int i) {
    // An ungrouped word has to return here, because the group pointer is used below without a null
    // check.
    if (!s.IsInNounGroup(i)) return u"none"_s;
    TBaseExprGroup* g = s.GetWords()->WordAt(i)->GetGroup();
    return u"kind:"_s + QString::number(GroupKindCode(g->Kind)) + u" fall:"_s + g->CaseText + u" lba:"_s +
           QString::number(g->Number) + u" casus:"_s + QString::number(CaseCode(g->TargetCase)) +
           u" gender:"_s + QString::number(g->Gender);
}

QString readingTexts(TExpressionDe& s) {
    QStringList out;
    TExprWordsDe* words = s.GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->WordAt(i);
        QString text = w->Text;
        const QString digits = trailingDigits(w->BaseForm);
        if (!digits.isEmpty() && trailingDigits(text).isEmpty()) text += digits;
        out << text;
    }
    return out.join(u' ');
}

} // namespace wf::testing
